#pragma once

#include <memory>

#include "bake/sources.h"

namespace bake {

/// A node of a template, with all that it inherits merged in.
struct TreeNode {
  /// As a path from the root; empty for the root.
  std::string Path() const;
  /// The node that a field or a track of this one means, even if it was removed; null if there is none.
  const TreeNode* Resolve(std::string_view path) const;
  /// It or a node above it was removed.
  bool IsGone() const { return removed || (parent && parent->IsGone()); }

  /// With its suffix.
  std::string name;
  /// They may still hold nulls. `behaviour` is a list of maps.
  Data keys;
  TreeNode* parent = nullptr;
  std::vector<std::unique_ptr<TreeNode>> children;
  /// The root of the template or of one that it uses: paths are also tried from here.
  bool isRoot = false;
  /// It stays in the tree, because siblings are placed by it and inherited tracks name it.
  bool removed = false;
};

/// Carries out `extends`, `vars`, `repeat`, `use`, removal and ordering.
std::unique_ptr<TreeNode> GrowTree(const Sources& sources, const std::string& path, Mistakes& mistakes);

}  // namespace bake
