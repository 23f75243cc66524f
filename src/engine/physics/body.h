#pragma once

#include "engine/core/named_enum.h"
#include "engine/scene/node.h"

namespace engine {

/// A kinematic body moves only by its velocity, a dynamic one also by gravity, forces and collisions.
NAMED_ENUM(BodyType, Kinematic, Dynamic, Static);

/// Moves its node in each physics step, and owns the colliders at and below it. Every field may be set at any time,
/// and code may still move or turn the node directly.
class Body : public Component {
 public:
  static constexpr bool kBuiltIn = true;

  BodyType type = BodyType::Kinematic;
  /// World units a second.
  Vec2 velocity;
  /// Degrees a second, counter-clockwise.
  float angularVelocity = 0;
  float gravityScale = 1;
  float damping = 0;
  float angularDamping = 0.05f;
  float mass = 1;
  /// Never passes through another moving solid, however fast.
  bool continuous = false;
  bool freezeRotation = false;
  /// Drawn gliding between its physics steps.
  bool interpolate = true;
  /// Its colliders have no contact with those on these layers. Queries are not affected.
  LayerMask excludedLayers;

  /// Pushes a dynamic body throughout the next physics step.
  void AddForce(Vec2 force) { force_ += force; }
  /// Changes a dynamic body's velocity at once.
  void AddImpulse(Vec2 impulse);

  void SwitchedOn() override;
  void SwitchedOff() override;

 private:
  friend class Bodies;
  friend class Solids;

  Vec2 force_;
  /// Where the last physics step left it, and how far that step took it.
  Vec2 landed_, stride_;
  int place_ = -1;
  /// The solver moves it in this step.
  bool solved_ = false;
};

/// Pins its node's `Body` to another so that it can only turn. The two are joined as they stand in the next physics
/// step, and do not collide with each other.
class Hinge : public Component {
 public:
  static constexpr bool kBuiltIn = true;

  /// With none, the hinge holds nothing.
  Ref<Body> connectedBody;
  /// In its node's own units.
  Vec2 anchor;
  bool useMotor = false;
  /// Degrees a second, clockwise: a wheel with a positive speed drives to the right.
  float motorSpeed = 0;
  float maxTorque = 10000;

  void SwitchedOn() override;
  void SwitchedOff() override;
};

}  // namespace engine
