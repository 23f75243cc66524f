#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Keeps released nodes for reuse, the last released first.
class Pool {
 public:
  struct Rules {
    std::function<Ref<Node>()> create;
    std::function<void(Ref<Node>)> onGet, onRelease, onDestroy;
    int capacity = 10;
    /// A node released beyond this many goes to `onDestroy`.
    int mostKept = 1000;
  };

  Pool() = default;
  explicit Pool(Rules rules);

  Ref<Node> Get();
  /// Each node that `Get` gave may be released once.
  void Release(Ref<Node> node);
  int KeptCount() const { return static_cast<int>(kept_.size()); }

 private:
  Rules rules_;
  std::vector<Ref<Node>> kept_;
};

}  // namespace engine
