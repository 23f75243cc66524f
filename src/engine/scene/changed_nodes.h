#pragma once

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
  static ChangedNodes& OfScene();
  /// With every change that raises the scene's revision.
  void Note(Node& node);
  /// Keeps the memory.
  void Clear() {
    nodes.clear();
    overflowed = false;
  }
};

}  // namespace engine
