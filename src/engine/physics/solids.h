#pragma once

#include "engine/physics/body.h"

namespace engine {

/// Colliders that push each other, and hinges: all that Box2D is used for. Internal to physics.
///
/// Nodes and components hold the truth. Each step mirrors them into the solver and copies its results back.
class Solids {
 public:
  static void Add(Hinge& hinge);
  static void Remove(Hinge& hinge);
  /// Moves the dynamic bodies that have a solid collider or a hinge. It calls no game code.
  static void Step();
  static void TellCollisions();
  static void Clear();

 private:
  class Solver;
  static std::unique_ptr<Solver> solver_;
};

}  // namespace engine
