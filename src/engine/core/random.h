#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "engine/core/containers.h"
#include "engine/core/math.h"

namespace engine {

/// A seeded stream of numbers, the same on every machine.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : state_(seed) {}

  uint64_t Next();
  int Int(int low, int high);
  float Float(float low, float high);

 private:
  uint64_t state_;
};

/// The stream that the rules draw from. What is only for show keeps a stream of its own, so that it cannot change play.
namespace Random {

void Seed(uint64_t seed);
/// From `low` to `high`, both included; `low` if the range is empty.
int Int(int low, int high);
/// From 0 up to but not including `count`; 0 if the range is empty.
inline int Below(int count) { return count > 0 ? Int(0, count - 1) : 0; }
/// From `low` to `high`, both included.
float Float(float low, float high);
inline bool OneIn(int count) { return Below(count) == 0; }
/// The x and y of a point inside the unit sphere.
Vec2 InUnitSphere();

/// An enumerator from `first` to `last`, both included.
template <class E>
requires std::is_enum_v<E> E Between(E first, E last) {
  return static_cast<E>(Int(static_cast<int>(first), static_cast<int>(last)));
}

/// One of the items. Drawing from nothing is a fault: test for that first.
template <class Items>
auto Pick(const Items& items) {
  const int count = static_cast<int>(std::size(items));
  return *std::next(std::begin(items), detail::Checked(Below(count), count));
}
template <class T>
T Pick(std::initializer_list<T> items) {
  return Pick<std::initializer_list<T>>(items);
}
/// One of the live objects, or none.
template <class T>
Ref<T> Pick(const RefList<T>& items) {
  int skip = Below(items.Count());
  return items.FirstWhere([&](Ref<T>) { return skip-- == 0; });
}

template <class Items>
void Shuffle(Items& items) {
  const auto first = std::begin(items);
  for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::iter_swap(first + i, first + Int(0, i));
}

}  // namespace Random
}  // namespace engine
