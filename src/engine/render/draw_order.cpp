/*
 * Tells which of two nodes is drawn over the other from the tree alone, with no frame built. Each
 * node becomes a path of sort steps, outermost group first. The first step where the paths part
 * decides, by key and then by tree place.
 */
#include <algorithm>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sort_key.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

struct Step {
  const Node* node;
  SortKey key;
};

const Node* FirstDrawn(const Node& node) {
  if (node.Group() || node.drawables) return &node;
  for (const Node* child : node.RawChildren()) {
    if (const Node* found = FirstDrawn(*child)) return found;
  }
  return nullptr;
}

/// The groups that a node sorts in, the outermost first, and then the node itself.
std::vector<Step> StepsTo(const Node& node) {
  std::vector<Step> steps;
  if (!node.Group()) {
    const Node* drawn = FirstDrawn(node);
    // The key is that of the first thing drawn, but the step keeps `node` itself, so ties go by
    // its own place.
    steps.push_back({&node, !drawn           ? SortKey{0, node.Depth()}
                            : drawn->Group() ? SortKey::Of(*drawn->Group(), drawn->Depth())
                                             : SortKey::Of(*drawn->drawables, drawn->Depth())});
  }
  for (const Node* above = &node; above; above = above->Parent().Pointer()) {
    if (!above->Group()) continue;
    steps.push_back({above, SortKey::Of(*above->Group(), above->Depth())});
    // Groups further up are left out, so this one competes at the root.
    if (above->Group()->sortAtRoot) break;
  }
  std::ranges::reverse(steps);
  return steps;
}

std::vector<int> PlaceInTree(const Node* node) {
  std::vector<int> place;
  for (; node; node = node->Parent().Pointer()) place.insert(place.begin(), node->SiblingIndex());
  return place;
}

}  // namespace

bool DrawsOnTop(const Node& a, const Node& b) {
  const std::vector<Step> toA = StepsTo(a), toB = StepsTo(b);
  const auto [stepA, stepB] = std::ranges::mismatch(toA, toB, {}, &Step::node, &Step::node);
  // One path begins the other: what lies in a group is over that group, and no node is over
  // itself.
  if (stepA == toA.end() || stepB == toB.end()) return stepA != toA.end();
  if (stepA->key != stepB->key) return stepB->key.IsBehind(stepA->key);
  // Lexicographic: {0, 2} is over {0, 1, 5}, and a child {0, 2, 0} over its parent {0, 2}.
  return PlaceInTree(stepA->node) > PlaceInTree(stepB->node);
}

}  // namespace engine
