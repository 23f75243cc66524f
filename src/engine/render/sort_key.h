#pragma once

#include <cstdint>

#include "engine/core/layers.h"

namespace engine {

/// A layer and an order as one number that grows towards the viewer.
constexpr int64_t SortRank(SortingLayer layer, int order) { return layer.Rank() * (int64_t{1} << 32) + order; }

/// Where a drawable or a group sorts among those of its own group. The tree's order settles ties.
struct SortKey {
  int64_t rank = 0;
  float depth = 0;

  template <class Sorted>
  static SortKey Of(const Sorted& sorted, float depth) {
    return {SortRank(sorted.sortingLayer, sorted.sortingOrder), depth};
  }
  bool operator==(const SortKey&) const = default;
  bool IsBehind(const SortKey& other) const { return rank != other.rank ? rank < other.rank : depth > other.depth; }
};

}  // namespace engine
