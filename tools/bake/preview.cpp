/*
 * Turns a template's tree of nodes into one flat list of pictures, back to front. `Collect` walks
 * down from the root, multiplying each child's pose onto its parent's, and gathers stacks that
 * `Sorted` then joins by order. A node with a sorting group collects its subtree apart and hands
 * it up as a single stack, so that no picture from outside comes between its own.
 */
#include "bake/preview.h"

#include <algorithm>

namespace bake {
namespace {

using engine::Affine;
using engine::Vec2;

/// A picture, or all the pictures of a group.
struct Stack {
  double order;
  std::vector<PlacedPicture> layers;
};

double NumberOr(const Data& data, double fallback) { return data ? data.Number() : fallback; }
bool IsFalse(const Data& flag) { return flag && !flag.Flag(); }

Affine PoseOf(const Data& node) {
  const Vec2 heading = Vec2::AtAngle(static_cast<float>(NumberOr(node["angle"], 0)));
  const Vec2 scale = PairOf(node["scale"], 1);
  // Mirroring negates x after the turn: at heading (1, 0) with scale (2, 3) the axes become (-2,
  // 0) and (0, 3).
  const float side = node["mirrored"] && node["mirrored"].Flag() ? -1 : 1;
  return {Vec2{heading.x * side, heading.y} * scale.x, Vec2{-heading.y * side, heading.x} * scale.y,
          PairOf(node["at"], 0)};
}

Data ComponentOf(const Data& node, std::string_view type) {
  for (const Data& component : node["components"].Items()) {
    if (component["class"].Text() == type && !IsFalse(component["enabled"])) return component;
  }
  return {};
}

std::vector<PlacedPicture> Sorted(std::vector<Stack> stacks) {
  // Stable, so that stacks of equal order stay as the walk met them, a node's own picture before
  // its children's.
  std::ranges::stable_sort(stacks, {}, &Stack::order);
  std::vector<PlacedPicture> layers;
  for (const Stack& stack : stacks) layers.insert(layers.end(), stack.layers.begin(), stack.layers.end());
  return layers;
}

void Collect(const Sources& sources, const Data& node, const Affine& pose, std::vector<Stack>& outer) {
  const Data group = ComponentOf(node, "SortingGroup"), picture = ComponentOf(node, "SpriteRenderer");
  std::vector<Stack> own;
  std::vector<Stack>& stacks = group ? own : outer;
  if (picture["sprite"]) {
    const PlacedPicture layer{picture["sprite"].Text(), pose, ColorOf(sources, picture["color"])};
    if (layer.tint.a > 0) stacks.push_back({NumberOr(picture["sortingOrder"], 0), {layer}});
  }
  for (const auto& [name, child] : node["children"].Entries()) {
    // The name counts only up to a `~`: `shadow~2` is left out like `shadow`, with all below it.
    const std::string_view plain = std::string_view(name).substr(0, name.find('~'));
    if (plain == "shadow" || plain == "Shadow" || IsFalse(child["active"])) continue;
    Collect(sources, child, pose * PoseOf(child), stacks);
  }
  if (group) outer.push_back({NumberOr(group["sortingOrder"], 0), Sorted(std::move(own))});
}

}  // namespace

std::vector<PlacedPicture> Flatten(const Sources& sources, const Data& baked) {
  std::vector<Stack> stacks;
  Collect(sources, baked, PoseOf(Without(baked, {"at"})), stacks);
  if (Sorted(stacks).empty()) RaiseFault("the figure shows no picture");
  return Sorted(std::move(stacks));
}

}  // namespace bake
