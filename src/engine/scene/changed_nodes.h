#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Node;

/// Where the scene has changed since physics last looked: each node at which a component was added, switched on or
/// off or doomed, or that was itself doomed or moved to another parent. What a node has on, and where it finds its
/// parents' components, can only have changed at or below one of these. Internal to the engine.
struct ChangedNodes {
  /// In the order noted, a node twice in a row only once.
  std::vector<Ref<Node>> nodes;
  /// So many were noted that they are no longer kept: anything may have changed.
  bool overflowed = false;

  /// The scene's, which physics empties at each step.
  static ChangedNodes& OfScene() { return scene_; }
  /// With every change that raises the scene's revision.
  void Note(Node& node);
  /// False only if it has not been noted; sometimes true when it has not, but never false when it has.
  bool MayHaveChanged(const Node& node) const {
    const unsigned bit = BitOf(node);
    return overflowed || (noted_[bit / 64] >> bit % 64 & 1);
  }
  /// Keeps the memory.
  void Clear() {
    nodes.clear();
    overflowed = false;
    noted_ = {};
  }

 private:
  static ChangedNodes scene_;
  static constexpr int kBits = 4096;
  static unsigned BitOf(const Node& node) {
    return static_cast<unsigned>((reinterpret_cast<uintptr_t>(&node) * 0x9E3779B97F4A7C15u) >> (64 - 12));
  }
  /// A bit for each node noted, shared with others.
  std::array<uint64_t, kBits / 64> noted_{};
};

}  // namespace engine
