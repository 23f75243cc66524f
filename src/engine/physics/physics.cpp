/*
 * Answers overlap and ray queries, and sets the order of the physics step. A query takes
 * candidates from the grids of the wanted layers, keeps those for which its measure gives a
 * distance, and copies them in order into Hits. All queries share one static list, so it must be
 * copied out before the next one runs.
 */
#include "engine/physics/physics.h"

#include <bit>

#include "engine/physics/bodies.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/contacts.h"
#include "engine/physics/solids.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// Stands in for an unlimited length, which has no end point.
constexpr float kLongestRay = 1e6f;

struct Found {
  float distance;
  uint64_t serial;
  Collider* collider;
};

/// The colliders in an area to which `measure` gives a distance, by that and then by age. Good until the next call.
template <class Measure>
const std::vector<Found>& Search(const Box& area, LayerMask layers, Measure measure) {
  static std::vector<Found> found;
  found.clear();
  ColliderIndex& index = ColliderIndex::Instance();
  index.Refresh();
  // Each round takes the lowest set bit and then clears it: a mask of binary 1010 searches grid 1,
  // then grid 3.
  for (uint32_t bits = layers.bits; bits; bits &= bits - 1) {
    index.GridOf(std::countr_zero(bits)).Search(area, [&](int slot) {
      const Proxy& proxy = index[slot];
      if (const auto distance = measure(proxy.shape)) found.push_back({*distance, proxy.serial, proxy.collider});
    });
  }
  // Overlaps all measure 0, so for them the serial alone decides the order.
  std::ranges::sort(found, {}, [](const Found& hit) { return std::pair(hit.distance, hit.serial); });
  return found;
}

void Collect(const std::vector<Found>& found, Hits& hits) {
  hits.Slots().reserve(found.size());
  for (const Found& hit : found) hits.Add(hit.collider);
}

Hits Overlapping(const Shape& area, LayerMask layers) {
  const auto measure = [&](const Shape& shape) { return shape.Overlaps(area) ? std::optional(0.f) : std::nullopt; };
  Hits hits;
  Collect(Search(area.Bounds(), layers, measure), hits);
  return hits;
}

void Simulate() {
  ColliderIndex::Instance().Survey();
  Solids::Step();
  Bodies::Step();
  Contacts::Step();
  // This compares the touches that Solids::Step gathered, so it must follow that call.
  Solids::TellCollisions();
}
ENGINE_SYSTEM(Simulation, Simulate);

void GlideBodies() { Bodies::Glide(); }
ENGINE_SYSTEM(Late, GlideBodies);

// Slots decide the order of lasting contacts, so every scene must start with the same ones.
void ClearPhysics() {
  Solids::Clear();
  ColliderIndex::Instance() = {};
}
ENGINE_SYSTEM(Stop, ClearPhysics);

}  // namespace

Hits Physics::OverlapPoint(Vec2 point, LayerMask layers) { return OverlapCircle(point, 0, layers); }

Hits Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers) {
  Shape circle;
  // A shape reads its center back from its bounds, and infinite bounds have none.
  circle.SetCircle(center, std::min(radius, kLongestRay));
  return Overlapping(circle, layers);
}

Hits Physics::OverlapBox(Vec2 center, Vec2 size, LayerMask layers) { return OverlapBox(center, size, 0, layers); }

Hits Physics::OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask layers) {
  const Vec2 right = Vec2::AtAngle(degrees);
  Shape box;
  box.SetBox({right, {-right.y, right.x}, center}, {}, size);
  return Overlapping(box, layers);
}

RayHits Physics::Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
  direction = direction.Normalized();
  // The default length is infinite, and infinity times a zero component of the direction would be
  // no number. A negative length becomes 0.
  length = std::clamp(length, 0.f, kLongestRay);
  const Vec2 end = origin + direction * length;
  const Box area{{std::min(origin.x, end.x), std::min(origin.y, end.y)},
                 {std::max(origin.x, end.x), std::max(origin.y, end.y)}};
  const auto& found = Search(area, layers, [&](const Shape& shape) -> std::optional<float> {
    if (direction == Vec2{}) return shape.Contains(origin) ? std::optional(0.f) : std::nullopt;
    const auto distance = shape.DistanceAlong(origin, direction);
    // The area is the box around the whole ray, so it also yields colliders that the ray misses or
    // meets beyond its end.
    return distance && *distance <= length ? distance : std::nullopt;
  });
  RayHits hits;
  Collect(found, hits);
  // The points follow the order of the sorted list, as the colliders do, so that an index fits
  // both.
  for (const Found& hit : found) hits.points.push_back(origin + direction * hit.distance);
  return hits;
}

void Physics::IgnorePair(Ref<Collider> a, Ref<Collider> b, bool ignore) {
  if (!a || !b || a == b) return;
  const int first = ColliderIndex::SlotOf(*a), second = ColliderIndex::SlotOf(*b);
  if (first >= 0 && second >= 0) ColliderIndex::Instance().Ignore(first, second, ignore);
}

}  // namespace engine
