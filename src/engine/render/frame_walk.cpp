// The walk of a view: each node's drawables draw their quads into the walk's list, and each sorting group is sorted as
// the walk leaves it.

#include "engine/core/crew.h"
#include "engine/render/camera.h"
#include "engine/render/frame_builder.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/scene.h"

namespace engine {

void FrameBuilder::WalkView(const Camera& camera, const std::function<int()>& settleShapes) {
  settleShapes_ = &settleShapes;
  shapesBefore_ = kNone;
  walkedInParts_ = false;
  clips_.clear();
  isMainCamera_ = Camera::Main() == &camera;
  nearestDepth_ = camera.node->Depth();
  main_.Clear();
  partsUsed_ = 0;
  partRuns_.clear();
  sharesUsed_ = 0;
  masks_.clear();
  layers_.clear();
  drawnLarge_.clear();
  largeRanges_.clear();

  view_ = {camera.ViewBox(), camera.PixelBox(), camera.background};
  main_.list.visible_ = view_.world;
  main_.list.pattern_.clip = 0;
  Visit(main_, Scene::Top(), {});
  settleShapes_ = nullptr;
}

/// Notes in a group's item what it holds.
inline void FrameBuilder::Sum(Item& item, bool flatten, std::span<const Item> items) {
  int quadCount = 0;
  bool large = false, flattens = flatten;
  for (const Item& inner : items) {
    quadCount += inner.quadCount;
    large = large || inner.large;
    flattens = flattens || inner.flattens;
  }
  item.quadCount = quadCount;
  item.large = large;
  item.flattens = flattens;
}

/// Sums up a group of the main walk, and the groups in it, as parts do while they walk.
void FrameBuilder::SumUp(Item& item) {
  if (item.group == kNone) return;
  const Group& group = main_.groups[item.group];
  const std::span items = std::span(main_.sortedItems).subspan(group.firstItem, group.itemCount);
  for (Item& inner : items) SumUp(inner);
  Sum(item, group.flatten, items);
}

inline void FrameBuilder::VisitContents(Walk& walk, const Node& node, const Inherited& state) {
  if (node.IsDecorated() && node.Mask()) {
    if (!OnMain(walk)) return Refuse(walk);
    AddMask(*node.Mask(), state);
  }
  // The first child is asked for while this node's own are drawn.
  const Node* child = node.FirstChild();
  if (child) AskFor(*child);
  if (state.depth >= nearestDepth_) {
    for (Drawable* drawable = node.drawables; drawable; drawable = drawable->NextOnNode()) {
      Draw(walk, *drawable, state);
    }
  }
  if (OnMain(walk) && state.group == kRootGroup && Frame::partsFrom > 0 && node.ChildCount() >= Frame::partsFrom &&
      Crew::Get().Size() > 0) {
    return VisitInParts(node, state);
  }
  for (; child && !walk.refused; child = child->NextSibling()) {
    // The next sibling is asked for while this one is visited.
    if (const Node* next = child->NextSibling()) AskFor(*next);
    if (child->IsActive()) VisitChild(walk, *child, state);
  }
}

inline void FrameBuilder::VisitGroup(Walk& walk, const Node& node, Inherited& state) {
  const SortingGroup& group = *node.Group();
  if (group.mainCameraOnly && !isMainCamera_) return;
  const int outer = group.sortAtRoot ? kRootGroup : state.group;
  // Sorted at the root from within another group, it leaves the order in which it was drawn.
  if (outer != state.group) walk.inTreeOrder = false;
  if (!group.flatten && !node.FirstChild() && !node.Mask() && node.drawables && !node.drawables->NextOnNode()) {
    // Alone on its node, its drawable sorts with the group's key, as a group of one does. Nothing is numbered
    // between the group and the drawable, so the drawable's own place in the tree serves.
    ++walk.treeOrder;
    if (state.depth < nearestDepth_) return;
    std::vector<Item>& items = ItemsOf(walk, outer);
    const size_t before = items.size();
    state.group = outer;
    Draw(walk, *node.drawables, state);
    if (items.size() == before) return;
    const SortKey key = SortKey::Of(group, state.depth);
    items.back().rank = key.rank;
    items.back().depth = key.depth;
    return;
  }
  Item item{SortKey::Of(group, state.depth), walk.treeOrder++, walk.OpenGroup(group.flatten)};
  item.walk = walk.number;
  if (group.flatten) walk.plain = false;
  state.group = item.group;

  const size_t start = walk.openItems.size();
  const int maskedBefore = walk.masked;
  VisitContents(walk, node, state);
  const std::span items = std::span(walk.openItems).subspan(start);
  if (items.empty() || walk.refused) return;
  if (items.size() == 1 && items[0].group == kNone && !group.flatten && walk.groups[item.group].firstMask == kNone) {
    // A group of one drawable, with no mask of its own, sorts and is copied out as the drawable would be with the
    // group's key.
    Item only = items[0];
    only.rank = item.rank;
    only.depth = item.depth;
    only.treeOrder = item.treeOrder;
    walk.openItems.pop_back();
    ItemsOf(walk, outer).push_back(only);
    return;
  }
  if (walk.masked != maskedBefore) {
    for (const Item& inner : items) item.mask = std::max<MaskRule>(item.mask, inner.mask);
  }
  // The rest counts only where the root is copied out on the crew, and the main walk's groups are summed up then.
  if (!OnMain(walk)) Sum(item, group.flatten, items);
  Close(walk, item.group, items);
  walk.openItems.erase(walk.openItems.begin() + static_cast<std::ptrdiff_t>(start), walk.openItems.end());
  ItemsOf(walk, outer).push_back(item);
}

void FrameBuilder::Visit(Walk& walk, const Node& node, Inherited state) {
  state.opacity *= node.opacity;
  if (state.opacity <= 0) return;
  state.offset += node.drawOffset;
  Affine pose;
  PoseBelow(state, node, pose);
  if (!node.IsDecorated()) return VisitContents(walk, node, state);
  state.depth += node.LocalDepth();
  if (!node.Clip()) return node.Group() ? VisitGroup(walk, node, state) : VisitContents(walk, node, state);
  if (!OnMain(walk)) return Refuse(walk);
  DrawList& list = walk.list;
  const Box visible = list.visible_;
  const uint16_t clip = list.pattern_.clip;
  Clip(node.Clip()->ClipBox(), state.offset, list);
  node.Group() ? VisitGroup(walk, node, state) : VisitContents(walk, node, state);
  list.visible_ = visible;
  list.pattern_.clip = clip;
}

void FrameBuilder::Draw(Walk& walk, Drawable& drawable, const Inherited& state) {
  DrawList& list = walk.list;
  const int first = static_cast<int>(list.quads_.size());
  list.offset_ = state.offset;
  list.pose_ = state.pose;
  list.watched_ = state.watched;
  list.Begin(drawable, state.opacity);
  const int largeBefore = list.largeCount_;
  if (OnMain(walk)) {
    RunStep(drawable, "drawing", [&] { drawable.Draw(list); });
  } else {
    if (!drawable.DrawsOnAnyThread()) return Refuse(walk);
    // A fault is left to the main thread, which draws this part again.
    try {
      drawable.Draw(list);
    } catch (...) {
      return Refuse(walk);
    }
  }
  const int count = static_cast<int>(list.quads_.size()) - first;
  if (count == 0) return;
  if (drawable.mask != MaskRule::None) {
    walk.inTreeOrder = false;
    walk.plain = false;
    ++walk.masked;
  }
  Item& item = ItemsOf(walk, state.group)
                   .emplace_back(SortKey::Of(drawable, state.depth), walk.treeOrder++, kNone, first, count,
                                 drawable.mask, walk.number);
  if (list.largeCount_ > largeBefore) {
    item.large = true;
    if (OnMain(walk)) drawnLarge_.push_back({first, first + count});
  }
}

/// Narrows what the list sees to the box, moved by `offset`, and has its quads clipped to that.
void FrameBuilder::Clip(const Box& box, Vec2 offset, DrawList& list) {
  // The walk keeps its clips, which the close puts into the frame first, numbered as if they were there already.
  if (shapesBefore_ == kNone) shapesBefore_ = (*settleShapes_)();
  const size_t shapes = shapesBefore_ + clips_.size();
  if (shapes >= kMostShapes) return;
  const Vec2 min = box.min + offset, max = box.max + offset;
  Box& visible = list.visible_;
  visible.min = {std::max(visible.min.x, min.x), std::max(visible.min.y, min.y)};
  visible.max = {std::max(visible.min.x, std::min(visible.max.x, max.x)),
                 std::max(visible.min.y, std::min(visible.max.y, max.y))};
  list.pattern_.clip = static_cast<uint16_t>(shapes);
  clips_.push_back(ShapeOf(visible, {}));
}

}  // namespace engine
