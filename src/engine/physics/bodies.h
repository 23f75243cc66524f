#pragma once

#include "engine/physics/body.h"

namespace engine {

/// The bodies that are switched on. Internal to physics.
class Bodies {
 public:
  /// With at least this many bodies, they are moved, and set gliding, in parts on the crew of threads where that cannot
  /// change what anything sees. Fewer are faster on one thread, as waking the crew costs more than it shares.
  static inline int movedInPartsFrom = 3000;
  /// The steps that have moved them in parts.
  static inline int stepsInParts = 0;

  /// Moves those that the solver has not, by one physics step.
  static void Step();
  /// Sets where each is drawn in this frame.
  static void Glide();
  /// A body's own move in this step, which its drawing then follows.
  static void Stride(Body& body, Vec2 to);
  /// It is among those switched on.
  static bool IsListed(const Body& body) { return body.place_ >= 0; }

 private:
  /// Moves them on the crew and the main thread in that many parts, if that is sure to do what one thread would; false
  /// if it is not, having moved none.
  static bool StepInParts(int parts);
  static void Move(Body& body);
  static void Accelerate(Body& body);
};

/// Counter-clockwise as it is seen, which a mirrored node's own angle is not.
inline float SeenAngle(const Node& node) { return node.IsMirrored() ? -node.Angle() : node.Angle(); }
inline void SetSeenAngle(Node& node, float degrees) { node.SetAngle(node.IsMirrored() ? -degrees : degrees); }

inline float MassOf(const Body& body) { return std::max(body.mass, 1e-4f); }

}  // namespace engine
