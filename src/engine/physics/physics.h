#pragma once

#include <limits>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace engine {

/// What a query found: a snapshot, so the loop over it may move, switch off or destroy anything.
class Hits : public RefList<Collider> {
 public:
  /// The `T` on each collider's node, in the same order and each once.
  template <class T>
  RefList<T> Carrying() const {
    RefList<T> found;
    for (const Ref<Collider> collider : *this) {
      const Ref<T> component = collider->Get<T>();
      if (component && !(collider->HasSiblings() && found.Contains(component))) found.Add(component);
    }
    return found;
  }
};

class RayHits : public Hits {
 public:
  /// Where the ray enters the collider of the same index; its origin if it starts inside.
  List<Vec2> points;
};

/// Queries see triggers and solids where they are at this moment, also while paused, and skip those switched off.
/// Overlaps come in the order in which the colliders were switched on.
namespace Physics {

constexpr float kGravity = 9.8f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

Hits OverlapPoint(Vec2 point, LayerMask layers = LayerMask::All());
Hits OverlapCircle(Vec2 center, float radius, LayerMask layers = LayerMask::All());
/// `size` is the whole width and height.
Hits OverlapBox(Vec2 center, Vec2 size, LayerMask layers = LayerMask::All());
Hits OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask layers = LayerMask::All());
/// Everything along the ray, nearest first. Without a direction it finds what is at the origin.
RayHits Raycast(Vec2 origin, Vec2 direction, float length = kUnlimited, LayerMask layers = LayerMask::All());

/// `for (auto zombie : Physics::InCircle<Zombie>(at, 1.5f, zombieLayer))`.
template <class T>
RefList<T> InCircle(Vec2 center, float radius, LayerMask layers = LayerMask::All()) {
  return OverlapCircle(center, radius, layers).Carrying<T>();
}
template <class T>
RefList<T> InBox(Vec2 center, Vec2 size, LayerMask layers = LayerMask::All()) {
  return OverlapBox(center, size, layers).Carrying<T>();
}
template <class T>
RefList<T> AtPoint(Vec2 point, LayerMask layers = LayerMask::All()) {
  return OverlapPoint(point, layers).Carrying<T>();
}
template <class T>
RefList<T> AlongRay(Vec2 origin, Vec2 direction, float length = kUnlimited, LayerMask layers = LayerMask::All()) {
  return Raycast(origin, direction, length, layers).Carrying<T>();
}

/// The two have no contact until either is switched off. Nothing happens if one is off or gone.
void IgnorePair(Ref<Collider> a, Ref<Collider> b, bool ignore = true);

}  // namespace Physics
}  // namespace engine
