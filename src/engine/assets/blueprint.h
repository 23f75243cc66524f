#pragma once

#include <string>
#include <vector>

#include "engine/assets/component_class.h"

namespace engine {

/// A template with every name resolved and every value read, so that a copy only allocates and assigns.
struct Blueprint {
  struct NodePlan {
    Name name, tag;
    /// Among `nodes`; -1 for the root.
    int parent = -1;
    Vec2 position, scale{1, 1};
    float angle = 0, depth = 0;
    bool mirrored = false, active = true;
    Layer layer;
  };
  struct FieldPlan {
    void* (*address)(Component&);
    FieldSetter set;
  };
  struct ComponentPlan {
    int node;
    const ComponentClass* type;
    bool enabled = true;
    std::vector<FieldPlan> fields;
  };
  struct MissingClass {
    std::string name, message;
  };

  /// From what the baker made of the template at that path. It raises no fault, but notes them all.
  static Blueprint Prepare(std::string_view path, const Data& baked);
  /// A copy that is whole, and waits for `Wake`.
  Node* Assemble(Node* parent) const;

  /// Parents before children.
  std::vector<NodePlan> nodes;
  std::vector<ComponentPlan> components;
  std::vector<std::string> mistakes;
  /// The behaviours that were left out.
  std::vector<MissingClass> missingClasses;
};

}  // namespace engine
