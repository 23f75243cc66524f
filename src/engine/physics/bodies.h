#pragma once

#include "engine/physics/body.h"

namespace engine {

/// The bodies that are switched on. Internal to physics.
class Bodies {
 public:
  /// Moves those that the solver has not, by one physics step.
  static void Step();
  /// Sets where each is drawn in this frame.
  static void Glide();
  /// A body's own move in this step, which its drawing then follows.
  static void Stride(Body& body, Vec2 to);

 private:
  static void Accelerate(Body& body);
};

/// Counter-clockwise as it is seen, which a mirrored node's own angle is not.
inline float SeenAngle(const Node& node) { return node.IsMirrored() ? -node.Angle() : node.Angle(); }
inline void SetSeenAngle(Node& node, float degrees) { node.SetAngle(node.IsMirrored() ? -degrees : degrees); }

inline float MassOf(const Body& body) { return std::max(body.mass, 1e-4f); }

}  // namespace engine
