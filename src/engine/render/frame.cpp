#include "engine/render/frame.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <thread>

#include "engine/core/crew.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/picture_pack.h"
#include "engine/render/sort_key.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr int kNone = -1, kRootGroup = 0;
constexpr Affine kUnmoved;
constexpr size_t kMostShapes = UINT16_MAX;
/// The room for groups that a walk starts with.
constexpr size_t kLeastGroups = 64;

/// The quads of a drawable, or a whole group. Its sort key is laid out flat, so that an item fills 32 bytes.
struct Item {
  Item() = default;
  Item(SortKey key, int treeOrder, int group, int firstQuad = 0, int quadCount = 0, MaskRule mask = MaskRule::None,
       uint8_t walk = 0)
      : rank(key.rank),
        depth(key.depth),
        treeOrder(treeOrder),
        group(group),
        firstQuad(firstQuad),
        quadCount(quadCount),
        mask(mask),
        walk(walk) {}

  /// The order of `SortKey::IsBehind`, with ties left to the tree's order.
  bool operator<(const Item& other) const {
    if (rank != other.rank) return rank < other.rank;
    if (depth != other.depth) return depth > other.depth;
    return treeOrder < other.treeOrder;
  }

  int64_t rank = 0;
  float depth = 0;
  int treeOrder = 0;
  int group = kNone;
  /// For a group, once summed up (`FrameBuilder::Sum`), `quadCount` is that of all the quads in it.
  int firstQuad = 0, quadCount = 0;
  /// For a group: not `None` if that is so of anything in it.
  MaskRule mask : 8 = MaskRule::None;
  /// The walk whose list holds the quads: 0 for the main one.
  unsigned walk : 8 = 0;
  /// Whether any of the quads shows a large picture (for a group, once summed up).
  unsigned large : 1 = 0;
  /// For a group, once summed up: whether it, or a group in it, is flattened.
  unsigned flattens : 1 = 0;
};

static_assert(sizeof(Item) == 32);

struct Group {
  int firstItem = 0, itemCount = 0;
  int firstMask = kNone;
  bool flatten = false;
};

struct Mask {
  Shape shape;
  Box bounds;
  int64_t back = INT64_MIN, front = INT64_MAX;
  /// Of the same group.
  int next = kNone;
};

/// What a node takes from those above it. The box that is visible and the clip are kept in the walk's list.
struct Inherited {
  Vec2 offset;
  float depth = 0, opacity = 1;
  int group = kRootGroup;
  /// The node's world pose: kept in the node, or worked out as the walk goes and kept in the walk's own frame.
  const Affine* pose = &kUnmoved;
  /// The nearest stale node at or above it that a component watches: the first drawable below it that reads its
  /// pose brings that one up to date, as reading the pose through the node would have.
  const Node* watched = nullptr;
};

/// Takes on the pose of a node below, worked out in `room` if the node keeps none.
[[gnu::always_inline]] inline void PoseBelow(Inherited& state, const Node& node, Affine& room) {
  state.pose = &node.WorldBelow(*state.pose, room);
  state.watched = !node.IsStale() ? nullptr : node.IsWatched() ? &node : state.watched;
}

struct QuadRange {
  int first, end;
};

struct ItemRange {
  int first, end;
};

Shape ShapeOf(const Box& area, const Affine& pose) {
  const Affine fromUnit{pose.right * area.Size().x, pose.up * -area.Size().y, pose.Point({area.min.x, area.max.y})};
  const float determinant = Cross(fromUnit.right, fromUnit.up);
  if (determinant == 0) return {{{}, {}, {-1, -1}}};
  Affine toUnit{Vec2{fromUnit.up.y, -fromUnit.right.y} / determinant,
                Vec2{-fromUnit.up.x, fromUnit.right.x} / determinant};
  toUnit.origin = -toUnit.Direction(fromUnit.origin);
  return {toUnit};
}

/// Takes the quads in order, the first corner of the first being where the box starts.
void Grow(Box& box, const Quad& quad) {
  for (const Vec2 corner : quad.corners) {
    box = {{std::min(box.min.x, corner.x), std::min(box.min.y, corner.y)},
           {std::max(box.max.x, corner.x), std::max(box.max.y, corner.y)}};
  }
}

Box BoundsOf(std::span<const Quad> quads) {
  Box box{quads[0].corners[0], quads[0].corners[0]};
  for (const Quad& quad : quads) Grow(box, quad);
  return box;
}

constexpr size_t kInsertionSortMost = 64;

/// Whether anything moved.
bool InsertionSort(std::span<Item> items) {
  bool moved = false;
  for (size_t i = 1; i < items.size(); ++i) {
    if (!(items[i] < items[i - 1])) continue;
    moved = true;
    const Item moving = items[i];
    size_t j = i;
    for (; j > 0 && moving < items[j - 1]; --j) items[j] = items[j - 1];
    items[j] = moving;
  }
  return moved;
}

/// Sorts `items` as `std::sort` would: by insertion while that moves fewer than `most` items in all, or by turning them
/// round if they come in reverse, as some rows' do.
void SortNearly(std::span<Item> items, size_t most) {
  if (items.size() > 2 && items[1] < items[0]) {
    size_t i = 2;
    while (i < items.size() && items[i] < items[i - 1]) ++i;
    if (i == items.size()) {
      std::ranges::reverse(items);
      return;
    }
  }
  size_t moved = 0;
  for (size_t i = 1; i < items.size(); ++i) {
    if (!(items[i] < items[i - 1])) continue;
    const Item moving = items[i];
    size_t j = i;
    for (; j > 0 && moving < items[j - 1]; --j) items[j] = items[j - 1];
    items[j] = moving;
    moved += i - j;
    if (moved > most) return std::sort(items.begin(), items.end());
  }
}

/// The most buckets of `SortMany`, each of one value of a rank's upper half.
constexpr int64_t kMostBuckets = 1024;
/// A bucket of `SortMany` up to this size is sorted by insertion.
constexpr int kLeastSpread = 32;

/// Sorts the items of a large bucket of `SortMany`, whose ranks share their upper half, from `items` into `sorted`,
/// counting from `counts[at]` on. They fall first into at most as many buckets again, in one pass, by the upper bits of
/// the lower half of their rank (the order within the layer), which leaves them nearly sorted: the bullets of a row,
/// say, come in a few dozen runs in the tree's order, but lie along the row by their orders. An insertion sort
/// finishes it, which ties of order leave to the depth and the tree's order, as one sort would.
void SpreadAndSort(std::span<const Item> items, std::span<Item> sorted, std::vector<int>& counts, size_t at) {
  const auto lower = [](const Item& item) { return static_cast<uint32_t>(item.rank); };
  uint32_t least = lower(items[0]), most = least;
  for (const Item& item : items) {
    least = std::min(least, lower(item));
    most = std::max(most, lower(item));
  }
  const uint32_t count = static_cast<uint32_t>(items.size());
  int shift = 0;
  while (((most - least) >> shift) >= count) ++shift;
  const size_t buckets = ((most - least) >> shift) + 1;
  counts.resize(at + buckets + 1);
  const std::span starts = std::span(counts).subspan(at);
  std::ranges::fill(starts, 0);
  for (const Item& item : items) ++starts[((lower(item) - least) >> shift) + 1];
  for (size_t bucket = 1; bucket <= buckets; ++bucket) starts[bucket] += starts[bucket - 1];
  for (const Item& item : items) sorted[starts[(lower(item) - least) >> shift]++] = item;
  SortNearly(sorted, 4 * items.size());
}

/// Sorts the items of a large group as `std::sort` would. They fall first, in one pass, into buckets by the upper half
/// of their rank, which orders them before the rest of the key does (most often the sorting layer), and then each
/// bucket is sorted alone: the same order, in fewer comparisons. Ranks too far apart are sorted in one. A large bucket
/// out of order is spread again by the order within the layer, so that few comparisons fail to come out as predicted.
void SortMany(std::span<Item> items, std::vector<int>& counts, std::vector<Item>& spare) {
  const auto upper = [](const Item& item) { return item.rank >> 32; };
  int64_t least = upper(items[0]), most = least;
  for (const Item& item : items) {
    least = std::min(least, upper(item));
    most = std::max(most, upper(item));
  }
  if (most - least >= kMostBuckets) return std::sort(items.begin(), items.end());
  const int buckets = static_cast<int>(most - least) + 1;
  counts.assign(buckets + 1, 0);
  for (const Item& item : items) ++counts[upper(item) - least + 1];
  for (int bucket = 1; bucket <= buckets; ++bucket) counts[bucket] += counts[bucket - 1];
  spare.resize(items.size());
  // `counts[b]` becomes where bucket b ends, the next one's start.
  for (const Item& item : items) spare[counts[upper(item) - least]++] = item;
  for (int bucket = 0, begin = 0; bucket < buckets; begin = counts[bucket++]) {
    const int count = counts[bucket] - begin;
    const std::span from = std::span(spare).subspan(begin, count);
    const std::span to = items.subspan(begin, count);
    if (count <= kLeastSpread) {
      std::ranges::copy(from, to.begin());
      SortNearly(to, 4 * count);
    } else if (std::is_sorted(from.begin(), from.end())) {
      std::ranges::copy(from, to.begin());
    } else {
      SpreadAndSort(from, to, counts, buckets + 1);
    }
  }
}

}  // namespace

/// What one walk over the tree, or over a part of it, has drawn and gathered.
struct Walk {
  DrawList list;
  /// `openItems` is a stack of the items of the groups that the walk is in.
  std::vector<Item> rootItems, openItems, sortedItems;
  /// Room for sorting large groups.
  std::vector<int> counts;
  std::vector<Item> spare;
  /// The first `groupCount` are the walk's: the root's, and then those of the groups met, in the order met. The rest
  /// is room, so that opening a group only writes it.
  std::vector<Group> groups;
  int groupCount = 1;
  int treeOrder = 0;
  /// No group has been reordered or flattened, nor anything masked or sorted at the root from within a group.
  bool inTreeOrder = true;
  /// Nothing drawn is masked and no group is flattened, so that the quads are copied out as they are.
  bool plain = true;
  /// How many drawables with a mask rule it has drawn.
  int masked = 0;
  /// A walk on a drawing thread stops at what only the main thread may do, which then walks that part again.
  bool refused = false;
  /// As its items name it: 0 for the main walk.
  uint8_t number = 0;
  /// For a part: how far into one of its lists it has asked to write, and how far it wrote in its last walk, in bytes.
  struct Ahead {
    size_t asked = 0, last = 0;
  };
  Ahead quadsAhead, rootAhead, sortedAhead;

  /// Returns the new group's number.
  int OpenGroup(bool flatten) {
    if (groupCount >= static_cast<int>(groups.size())) [[unlikely]]
      groups.resize(std::max(2 * groups.size(), kLeastGroups));
    groups[groupCount] = {.flatten = flatten};
    return groupCount++;
  }

  void Clear() {
    list.quads_.clear();
    list.largeCount_ = 0;
    rootItems.clear();
    openItems.clear();
    sortedItems.clear();
    if (groups.empty()) groups.resize(kLeastGroups);
    groups[kRootGroup] = {};
    groupCount = 1;
    treeOrder = 0;
    inTreeOrder = true;
    plain = true;
    masked = 0;
    refused = false;
  }
};

/// Walks the tree once for a camera, sorting each group as it leaves it, and then copies the quads out in order. As
/// long as that order is the one in which they were drawn, as it mostly is, they stay where they are and none are
/// copied. A node with many children outside any group, such as the board, has them walked in parts on the drawing
/// crew as well; the parts are then joined in order, so that the items, their order and the quads are those of a walk
/// on one thread.
class FrameBuilder {
 public:
  /// Walks the tree for a camera, into this builder's own state, which only `CloseView` reads next. `settleShapes`
  /// gives how many shapes the frame holds once the views before this one are closed; it is asked only if a clip is
  /// met, and may close those views itself.
  void WalkView(const Camera& camera, const std::function<int()>& settleShapes) {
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

  /// Whether closing the view may add shapes to the frame besides its clips.
  bool Masks() const { return !masks_.empty(); }
  int ClipCount() const { return static_cast<int>(clips_.size()); }

  /// Adds the walked view to the frame: sorts the items at the root, copies the quads out in order and batches them.
  /// It reads only what the walk wrote into this builder, not the scene. On a drawing thread of the frame's own
  /// (`onCrew` false), it never runs the crew, which the main thread may be running meanwhile; each round that the crew
  /// would share is then taken share by share in order, with the same result.
  void CloseView(Frame& frame, bool onCrew) {
    frame_ = &frame;
    onCrew_ = onCrew;
    // The clips come first, as the walk numbered them.
    frame.shapes.insert(frame.shapes.end(), clips_.begin(), clips_.end());
    View view = view_;
    view.firstBatch = frame.DrawCalls();
    CloseRoot();
    inPlace_ = frame.quads.empty() ? 0 : kNone;
    const int firstQuad = QuadCount();
    if (inPlace_ == 0 && main_.inTreeOrder && masks_.empty() && partsUsed_ == 0) {
      // Every group is in the order in which it was drawn, so the quads are too.
      inPlace_ = static_cast<int>(main_.list.quads_.size());
      largeRanges_.swap(drawnLarge_);
    } else if (partsUsed_ > 0) {
      EmitOnCrew();
    } else if (main_.plain) {
      EmitPlain();
    } else {
      EmitGroup(main_, main_.groups[kRootGroup], false, root_);
    }
    if (inPlace_ != kNone) {
      // The drawn quads are the frame's; its old buffer takes the next drawing.
      main_.list.quads_.Shrink(inPlace_);
      frame.quads.swap(main_.list.quads_);
      inPlace_ = kNone;
    }
    AddBatches(firstQuad);
    view.batchCount = frame.DrawCalls() - view.firstBatch;
    frame.views.push_back(view);
  }

  bool WalkedInParts() const { return walkedInParts_; }

 private:
  /// Each part has at least `kLeastPart` children: a board as large as `Frame::partsFrom` is cut in `kMostParts`, and
  /// the same parts go to the same threads frame after frame, as the board's children mostly stay where they were.
  static constexpr int kLeastPart = 48, kMostParts = 32;
  /// How many children ahead a range of them asks for the nodes, and for what lies below them.
  static constexpr size_t kChildrenAhead = 8, kBelowAhead = 2;
  /// How far ahead of where they write, in bytes, parts ask for the lines of their quads and of their items.
  static constexpr size_t kQuadBytesAhead = 24 * 64, kItemBytesAhead = 8 * 64;
  /// Walks are told apart in an item by a byte, the main one being 0.
  static constexpr int kMostWalks = UINT8_MAX;
  /// How far ahead in its copies a share asks for the quads that it is to copy.
  static constexpr size_t kCopiesAhead = 8;

  /// The items at the root are merged in up to `kMostMerges` shares of at least `kLeastMerged`, cut at items taken
  /// at `kStepsAShare` steps a share.
  static constexpr int kLeastMerged = 128, kMostMerges = 16, kStepsAShare = 8;

  /// A part's items at the root, sorted, numbered in the tree's order from `shift` on.
  struct Run {
    const Item* items;
    int count, shift;
  };

  /// Where quads are to be copied from, and to which place in the frame: those drawn from `from` on, or if that is
  /// null, those of a whole group.
  struct Copy {
    Quad* from = nullptr;
    const Item* group = nullptr;
    int to = 0, count = 0;
  };

  /// A share of the items at the root, merged and copied out by one task of the crew. Each fills cache lines of its
  /// own, as the tasks write to theirs item by item.
  struct alignas(64) Share {
    /// In the sorted items at the root.
    ItemRange items{};
    /// Nothing in it is masked or flattened, so that the crew copies it out item by item without a plan.
    bool plain = false;
    /// How many quads it holds, and where the first goes in the frame.
    int quads = 0, base = 0;
    /// The runs of items being merged.
    std::vector<ItemRange> pieces;
    /// The plan of a share that is not plain, from its first quad on.
    std::vector<Copy> copies;
    std::vector<QuadRange> large;
  };

  int QuadCount() const {
    return planning_ ? planned_ : inPlace_ != kNone ? inPlace_ : static_cast<int>(frame_->quads.size());
  }
  std::span<Quad> Quads() { return inPlace_ != kNone ? std::span(main_.list.quads_).first(inPlace_) : frame_->quads; }
  bool OnMain(const Walk& walk) const { return &walk == &main_; }
  Walk& WalkOf(unsigned number) { return number == 0 ? main_ : parts_[number - 1]; }
  const Walk& WalkOf(unsigned number) const { return number == 0 ? main_ : parts_[number - 1]; }

  /// Copies the quads that were in place into the frame, which from now on takes each one.
  void LeavePlace() {
    frame_->quads.clear();
    frame_->quads.Append(std::span(main_.list.quads_).first(inPlace_));
    inPlace_ = kNone;
  }
  static std::vector<Item>& ItemsOf(Walk& walk, int group) {
    return group == kRootGroup ? walk.rootItems : walk.openItems;
  }

  void Visit(Walk& walk, const Node& node, Inherited state) {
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

  [[gnu::always_inline]] void VisitGroup(Walk& walk, const Node& node, Inherited& state) {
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

  /// Notes in a group's item what it holds.
  static void Sum(Item& item, bool flatten, std::span<const Item> items) {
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
  void SumUp(Item& item) {
    if (item.group == kNone) return;
    const Group& group = main_.groups[item.group];
    const std::span items = std::span(main_.sortedItems).subspan(group.firstItem, group.itemCount);
    for (Item& inner : items) SumUp(inner);
    Sum(item, group.flatten, items);
  }

  [[gnu::always_inline]] void VisitContents(Walk& walk, const Node& node, const Inherited& state) {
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

  /// Asks for the two lines of a node that the walk reads, so that they come while it is busy with others: each
  /// node's address is known a step before it is reached, and the walk would otherwise wait for node after node.
  static void AskFor(const Node& node) {
    const char* const start = reinterpret_cast<const char*>(&node);
    __builtin_prefetch(start);
    __builtin_prefetch(start + 64);
  }

  /// Visits an active child as `Visit` does; a plain one without children of its own, as most are, without a call.
  [[gnu::always_inline]] void VisitChild(Walk& walk, const Node& child, const Inherited& state) {
    if (child.IsDecorated() || child.FirstChild()) return Visit(walk, child, state);
    const float opacity = state.opacity * child.opacity;
    if (opacity <= 0 || !child.drawables || state.depth < nearestDepth_) return;
    Inherited own = state;
    own.opacity = opacity;
    own.offset += child.drawOffset;
    Affine pose;
    PoseBelow(own, child, pose);
    for (Drawable* drawable = child.drawables; drawable; drawable = drawable->NextOnNode()) Draw(walk, *drawable, own);
  }

  /// Asks to write the lines of a list up to `bytes` past `used`, where it wrote in its last walk: each line was read
  /// by another core as the frame was closed, and must first be taken back from it. Asked for ahead, they come while
  /// the walk is busy, instead of one after another as it writes.
  template <class T>
  [[gnu::always_inline]] static void AskToWrite(const T* data, size_t count, Walk::Ahead& ahead, size_t bytes) {
    const size_t used = count * sizeof(T), until = std::min(used + bytes, ahead.last);
    const char* const base = reinterpret_cast<const char*>(data);
    for (ahead.asked = std::max(ahead.asked, used & ~size_t{63}); ahead.asked < until; ahead.asked += 64) {
#if defined(__x86_64__)
      asm volatile("prefetchw %0" : : "m"(base[ahead.asked]));
#else
      __builtin_prefetch(base + ahead.asked, 1);
#endif
    }
  }
  static void AskToWrite(Walk& walk) {
    AskToWrite(walk.list.quads_.data(), walk.list.quads_.size(), walk.quadsAhead, kQuadBytesAhead);
    AskToWrite(walk.rootItems.data(), walk.rootItems.size(), walk.rootAhead, kItemBytesAhead);
    AskToWrite(walk.sortedItems.data(), walk.sortedItems.size(), walk.sortedAhead, kItemBytesAhead);
  }
  static void StartAsking(Walk& walk) { walk.quadsAhead.asked = walk.rootAhead.asked = walk.sortedAhead.asked = 0; }
  static void EndAsking(Walk& walk) {
    walk.quadsAhead.last = walk.list.quads_.size() * sizeof(Quad);
    walk.rootAhead.last = walk.rootItems.size() * sizeof(Item);
    walk.sortedAhead.last = walk.sortedItems.size() * sizeof(Item);
  }

  /// Visits a range of children in order, asking for the nodes well ahead: on the crew, they mostly come from the core
  /// that ran the step, which takes far longer than from this core's own caches. What lies below a child, its first
  /// child and its first drawable, is asked for once the child itself has come.
  void VisitRange(Walk& walk, std::span<Node* const> children, const Inherited& state) {
    for (size_t i = 0; i < std::min(kChildrenAhead, children.size()); ++i) AskFor(*children[i]);
    for (size_t i = 0; i < children.size(); ++i) {
      if (walk.refused) return;
      if (!OnMain(walk)) AskToWrite(walk);
      if (i + kChildrenAhead < children.size()) AskFor(*children[i + kChildrenAhead]);
      if (i + kBelowAhead < children.size()) {
        const Node& soon = *children[i + kBelowAhead];
        if (soon.FirstChild()) AskFor(*soon.FirstChild());
        if (soon.drawables) __builtin_prefetch(soon.drawables);
      }
      const Node* child = children[i];
      if (child->IsActive()) VisitChild(walk, *child, state);
    }
  }

  /// Walks the children in parts on the crew, and joins the parts to the main walk in order.
  void VisitInParts(const Node& node, const Inherited& state) {
    const std::span<Node* const> children = node.RawChildren();
    // At least one, even below `kLeastPart` children, which would otherwise go unwalked.
    const int count = std::clamp(static_cast<int>(children.size()) / kLeastPart, 1, kMostParts);
    if (partsUsed_ + count > kMostWalks - 1) return VisitRange(main_, children, state);
    // The poses above the children are worked out here, so that the parts only read them and bring up to date only
    // watched nodes among their own children.
    node.World();
    Inherited inherited = state;
    inherited.watched = nullptr;
    const int first = partsUsed_;
    partsUsed_ += count;
    walkedInParts_ = true;
    while (static_cast<int>(parts_.size()) < partsUsed_) parts_.emplace_back();
    const auto range = [&](int part) {
      const size_t begin = children.size() * part / count, end = children.size() * (part + 1) / count;
      return children.subspan(begin, end - begin);
    };
    Crew::Get().Run(count, [&](int part) {
      Walk& walk = parts_[first + part];
      walk.Clear();
      walk.number = static_cast<uint8_t>(first + part + 1);
      walk.list.visible_ = main_.list.visible_;
      walk.list.pattern_.clip = main_.list.pattern_.clip;
      StartAsking(walk);
      VisitRange(walk, range(part), inherited);
      EndAsking(walk);
      // Sorted here, its items need only be merged with the others at the root.
      if (!walk.refused && !walk.rootItems.empty()) SortMany(walk.rootItems, walk.counts, walk.spare);
    });
    // The root is closed on the crew as soon as the walk is done.
    Crew::Get().Call();
    for (int part = 0; part < count; ++part) {
      Walk& walk = parts_[first + part];
      walk.refused ? VisitRange(main_, range(part), inherited) : Join(walk);
    }
  }

  /// Adds a part to the main walk as if it had walked it itself. Its items stay in the part: those within its groups,
  /// since only their order among themselves counts, and those at the root, since they are sorted already and only
  /// merged with the others, numbered as one walk would have numbered them.
  void Join(const Walk& part) {
    if (!part.rootItems.empty()) {
      partRuns_.push_back({part.rootItems.data(), static_cast<int>(part.rootItems.size()), main_.treeOrder});
    }
    main_.treeOrder += part.treeOrder;
    main_.inTreeOrder = main_.inTreeOrder && part.inTreeOrder;
    main_.list.largeCount_ += part.list.largeCount_;
  }

  static void Refuse(Walk& walk) { walk.refused = true; }

  void Draw(Walk& walk, Drawable& drawable, const Inherited& state) {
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
  void Clip(const Box& box, Vec2 offset, DrawList& list) {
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

  void AddMask(const SpriteMask& source, const Inherited& state) {
    Affine pose = source.node->World();
    pose.origin += state.offset;
    const SpriteData* picture = source.sprite.Baked();
    const Box area = picture ? picture->pixelBounds : Box::Around(source.offset, source.size);
    Mask mask{ShapeOf(area, pose), BoundsOf(area, pose)};
    // The shader finds masks only in the atlas, so a large picture masks as its rectangle.
    if (picture && !picture->IsLarge()) mask.shape.picture = picture->number;
    if (source.customRange) {
      mask.back = SortRank(source.backLayer, source.backOrder);
      mask.front = SortRank(source.frontLayer, source.frontOrder);
    }
    mask.next = std::exchange(main_.groups[source.global ? kRootGroup : state.group].firstMask, masks_.size());
    masks_.push_back(mask);
  }

  /// Sorts the items at the root. Those of parts walked on the crew come sorted already, each part's as a run, and the
  /// main walk's own make one more run once sorted. The runs are merged on the crew: the order is cut at items taken at
  /// even steps through the runs, and each share of it is merged on its own, its pieces of the runs in pairs. No two
  /// items are in the same place in the tree, so the order is the one of a single sort.
  ///
  /// They are sorted in the close's own room, `root_`, not where the walk keeps its items: the close may run on another
  /// thread than the next walk, which would then find the lines it writes in that thread's cache.
  void CloseRoot() {
    std::vector<Item>& own = main_.rootItems;
    if (partsUsed_ > 0) {
      for (Item& item : own) SumUp(item);
    }
    if (partRuns_.empty()) {
      root_.assign(own.begin(), own.end());
      if (Sort(root_, rootCounts_, rootSpare_)) main_.inTreeOrder = false;
      return;
    }
    ownSorted_.assign(own.begin(), own.end());
    if (!own.empty()) SortMany(ownSorted_, rootCounts_, rootSpare_);
    std::vector<Run>& runs = partRuns_;
    if (!own.empty()) runs.push_back({ownSorted_.data(), static_cast<int>(own.size()), 0});
    int total = 0;
    for (const Run& run : runs) total += run.count;
    // The parts are there, so the quads are copied out whatever the order.
    main_.inTreeOrder = false;
    std::vector<Item>& sorted = root_;
    constexpr int first = 0;
    sorted.resize(total);
    merged_.resize(total);

    const int shares = std::clamp(total / kLeastMerged, 1, kMostMerges);
    cuts_.clear();
    for (int i = 0, run = 0, before = 0; shares > 1 && i < shares * kStepsAShare; ++i) {
      const int at = static_cast<int>(int64_t{total} * i / (shares * kStepsAShare));
      for (; at >= before + runs[run].count; ++run) before += runs[run].count;
      cuts_.push_back(Numbered(runs[run].items[at - before], runs[run].shift));
    }
    std::sort(cuts_.begin(), cuts_.end());
    for (int share = 1; share < shares; ++share) cuts_[share - 1] = cuts_[share * kStepsAShare];
    cuts_.resize(std::max(shares - 1, 0));
    sharesUsed_ = shares;
    while (static_cast<int>(shares_.size()) < shares) shares_.emplace_back();

    const auto merge = [&](int share) {
      // Where each run's piece of this share begins: the items before the share's cut.
      const auto cut = [&](const Run& run, int at) {
        if (at == 0) return 0;
        if (at == shares) return run.count;
        const Item& bound = cuts_[at - 1];
        return static_cast<int>(
            std::partition_point(run.items, run.items + run.count,
                                 [&](const Item& item) { return Numbered(item, run.shift) < bound; }) -
            run.items);
      };
      int to = 0;
      for (const Run& run : runs) to += cut(run, share);
      Share& mine = shares_[share];
      mine.items.first = first + to;
      std::vector<ItemRange>& pieces = mine.pieces;
      pieces.clear();
      for (const Run& run : runs) {
        const int begin = cut(run, share), end = cut(run, share + 1);
        if (begin == end) continue;
        pieces.push_back({to, to + end - begin});
        for (int i = begin; i < end; ++i) sorted[first + to++] = Numbered(run.items[i], run.shift);
      }
      MergeRuns(std::span(sorted).subspan(first), merged_, pieces);
      mine.items.end = first + to;
      SurveyShare(mine);
    };
    if (shares == 1) return merge(0);
    if (!onCrew_) {
      for (int share = 0; share < shares; ++share) merge(share);
      return;
    }
    Crew::Get().Run(shares, merge);
    // The quads are copied out on the crew next.
    Crew::Get().Call();
  }

  /// As the main walk would have numbered it.
  static Item Numbered(Item item, int shift) {
    item.treeOrder += shift;
    return item;
  }

  /// Merges sorted runs that lie one after the other in `items`, in pairs, with the room of `spare` at the same places.
  static void MergeRuns(std::span<Item> items, std::span<Item> spare, std::vector<ItemRange>& runs) {
    if (runs.empty()) return;
    const ItemRange all{runs.front().first, runs.back().end};
    std::span<Item> from = items, to = spare;
    while (runs.size() > 1) {
      size_t kept = 0;
      for (size_t i = 0; i < runs.size(); i += 2, ++kept) {
        const auto begin = from.begin();
        if (i + 1 == runs.size()) {
          std::copy(begin + runs[i].first, begin + runs[i].end, to.begin() + runs[i].first);
          runs[kept] = runs[i];
          continue;
        }
        std::merge(begin + runs[i].first, begin + runs[i].end, begin + runs[i + 1].first, begin + runs[i + 1].end,
                   to.begin() + runs[i].first);
        runs[kept] = {runs[i].first, runs[i + 1].end};
      }
      runs.resize(kept);
      std::swap(from, to);
    }
    if (from.data() != items.data()) {
      std::copy(from.begin() + all.first, from.begin() + all.end, items.begin() + all.first);
    }
  }

  /// Returns whether anything moved.
  static bool Sort(std::span<Item> items, std::vector<int>& counts, std::vector<Item>& spare) {
    // The tree's order breaks every tie, so any sort gives the same order. A group is mostly a few dozen items whose
    // order changes little from frame to frame, which an insertion sort handles without the overhead of a full sort.
    if (items.size() <= kInsertionSortMost) return InsertionSort(items);
    if (std::is_sorted(items.begin(), items.end())) return false;
    SortMany(items, counts, spare);
    return true;
  }

  static void Close(Walk& walk, int group, std::span<Item> items) {
    if (Sort(items, walk.counts, walk.spare)) walk.inTreeOrder = false;
    if (walk.groups[group].flatten) walk.inTreeOrder = false;
    walk.groups[group].firstItem = static_cast<int>(walk.sortedItems.size());
    walk.groups[group].itemCount = static_cast<int>(items.size());
    walk.sortedItems.insert(walk.sortedItems.end(), items.begin(), items.end());
  }

  void EmitGroup(const Walk& walk, const Group& group, bool withinFlattened) {
    EmitGroup(walk, group, withinFlattened, std::span(walk.sortedItems).subspan(group.firstItem, group.itemCount));
  }

  /// Emits those of the group's items.
  void EmitGroup(const Walk& walk, const Group& group, bool withinFlattened, std::span<const Item> items) {
    const int first = QuadCount();
    const size_t outerMasks = reachingMasks_.size();
    for (const Item& item : items) {
      if (item.mask != MaskRule::None) AddMasksThatReach(item, group);
      if (item.group == kNone) {
        EmitQuads(item);
      } else if (planning_ && !withinFlattened && !group.flatten && item.mask == MaskRule::None && !item.flattens &&
                 !item.large) {
        // Nothing in it depends on what came before, so the crew copies it whole.
        share_->copies.push_back({.group = &item, .to = planned_ - share_->base, .count = item.quadCount});
        planned_ += item.quadCount;
      } else {
        const Walk& inner = WalkOf(item.walk);
        const Group& innerGroup = inner.groups[item.group];
        EmitGroup(inner, innerGroup, withinFlattened || group.flatten,
                  std::span(inner.sortedItems).subspan(innerGroup.firstItem, innerGroup.itemCount));
      }
      reachingMasks_.resize(outerMasks);
    }
    if (group.flatten && !withinFlattened) Flatten(first);
  }

  void AddMasksThatReach(const Item& item, const Group& group) {
    for (int i = group.firstMask; i != kNone; i = masks_[i].next) {
      if (item.rank > masks_[i].back && item.rank <= masks_[i].front) reachingMasks_.push_back(&masks_[i]);
    }
  }

  void EmitQuads(const Item& item) {
    const std::span quads = std::span(WalkOf(item.walk).list.quads_).subspan(item.firstQuad, item.quadCount);
    if (item.mask != MaskRule::None && !ApplyMasks(quads, item.mask)) return;
    if (planning_) {
      const int to = planned_ - share_->base;
      if (item.large) share_->large.push_back({to, to + item.quadCount});
      Plan(*share_, quads, to);
      planned_ += item.quadCount;
      return;
    }
    if (item.large) largeRanges_.push_back({QuadCount(), QuadCount() + item.quadCount});
    if (item.walk == 0 && item.firstQuad == inPlace_) {
      inPlace_ += item.quadCount;
      return;
    }
    if (inPlace_ != kNone) LeavePlace();
    frame_->quads.Append(quads);
  }

  /// Notes that the quads are to come at `to` in the share.
  static void Plan(Share& share, std::span<Quad> quads, int to) {
    const int count = static_cast<int>(quads.size());
    std::vector<Copy>& copies = share.copies;
    if (!copies.empty() && copies.back().from && copies.back().from + copies.back().count == quads.data()) {
      copies.back().count += count;
    } else {
      copies.push_back({.from = quads.data(), .to = to, .count = count});
    }
  }

  /// Counts the quads of a share, and whether nothing in it is masked or flattened, so that nothing in it depends on
  /// what came before and the crew copies it out item by item as `EmitGroup` would.
  void SurveyShare(Share& share) const {
    share.plain = true;
    share.quads = 0;
    share.large.clear();
    for (const Item& item : ItemsOf(share)) {
      share.plain = share.plain && item.mask == MaskRule::None && !item.flattens;
      share.quads += item.quadCount;
    }
  }
  std::span<const Item> ItemsOf(const Share& share) const {
    return std::span(root_).subspan(share.items.first, share.items.end - share.items.first);
  }

  /// Emits the groups as `EmitGroup` does, but first only plans, item by item in order, where each item's quads go
  /// (masks and flattened groups are applied to the quads where they were drawn), and then copies them all there in
  /// shares on the crew: the quads that the parts drew are then read by several cores, not all by the main one. The
  /// crew counted the quads of each share of the items at the root as it merged them; it copies out those shares in
  /// which nothing is masked or flattened item by item, and the others are planned here, in order.
  void EmitOnCrew() {
    QuadBuffer& quads = frame_->quads;
    inPlace_ = kNone;
    layerQuads_.clear();
    if (sharesUsed_ == 0) {
      // The items at the root were sorted here, as no part had any.
      sharesUsed_ = 1;
      if (shares_.empty()) shares_.emplace_back();
      shares_[0].items = {0, static_cast<int>(root_.size())};
      shares_[0].plain = false;
    }
    planned_ = static_cast<int>(quads.size());
    const std::span shares = std::span(shares_).first(sharesUsed_);
    for (Share& share : shares) {
      share.base = planned_;
      if (share.plain) {
        planned_ += share.quads;
        continue;
      }
      share.copies.clear();
      share.large.clear();
      share_ = &share;
      planning_ = true;
      EmitGroup(main_, main_.groups[kRootGroup], false, ItemsOf(share));
      planning_ = false;
    }
    // Each quad is written once, by its copy.
    quads.Extend(planned_ - quads.size());
    const auto copy = [&](int index) {
      Share& share = shares[index];
      Quad* const base = quads.data() + share.base;
      if (share.plain) {
        const std::span items = ItemsOf(share);
        Quad* to = base;
        for (size_t i = 0; i < items.size(); ++i) {
          // The quads mostly lie in other cores' caches: asking for them ahead lets several come at once. A group
          // is asked for first, and its items once it has come.
          if (i + kCopiesAhead < items.size()) {
            const Item& later = items[i + kCopiesAhead];
            const Walk& walk = WalkOf(later.walk);
            later.group == kNone ? __builtin_prefetch(walk.list.quads_.data() + later.firstQuad)
                                 : __builtin_prefetch(&walk.groups[later.group]);
          }
          if (const size_t next = i + kCopiesAhead / 2; next < items.size() && items[next].group != kNone) {
            const Walk& walk = WalkOf(items[next].walk);
            __builtin_prefetch(&walk.sortedItems[walk.groups[items[next].group].firstItem]);
          }
          to = CopyOut(items[i], to, base, share.large);
        }
        return;
      }
      for (const Copy& each : share.copies) {
        if (each.from) {
          std::memcpy(base + each.to, each.from, sizeof(Quad) * each.count);
        } else {
          CopyOut(*each.group, base + each.to, base, share.large);
        }
      }
    };
    if (shares.size() == 1 || !onCrew_) {
      for (int share = 0; share < static_cast<int>(shares.size()); ++share) copy(share);
    } else {
      Crew::Get().Run(static_cast<int>(shares.size()), copy);
    }
    for (const Share& share : shares) {
      for (const QuadRange large : share.large) {
        largeRanges_.push_back({share.base + large.first, share.base + large.end});
      }
    }
  }

  /// Copies an item's quads to `to` in order, as `EmitGroup` would place them if nothing in it were masked or
  /// flattened, and notes where those of large pictures went from `base` on. Returns where the next item's go.
  Quad* CopyOut(const Item& item, Quad* to, const Quad* base, std::vector<QuadRange>& large) const {
    return CopyOut({&item, 1}, to, base, large);
  }
  /// `kMainOnly`: all the items are the main walk's.
  template <bool kMainOnly = false>
  Quad* CopyOut(std::span<const Item> items, Quad* to, const Quad* base, std::vector<QuadRange>& large) const {
    for (const Item& item : items) {
      const Walk& walk = kMainOnly ? main_ : WalkOf(item.walk);
      if (item.group != kNone) {
        const Group& group = walk.groups[item.group];
        to = CopyOut<kMainOnly>(std::span(walk.sortedItems).subspan(group.firstItem, group.itemCount), to, base, large);
        continue;
      }
      if (item.large) large.push_back({static_cast<int>(to - base), static_cast<int>(to - base) + item.quadCount});
      const Quad* const from = walk.list.quads_.data() + item.firstQuad;
      // Mostly a single quad: copied here, without a call.
      item.quadCount == 1 ? void(*to = *from) : void(std::memcpy(to, from, sizeof(Quad) * item.quadCount));
      to += item.quadCount;
    }
    return to;
  }

  /// Copies out the main walk's quads, in which nothing is masked or flattened, as `EmitGroup` would: each quad that it
  /// drew belongs to one item, so that the frame grows by all of them at once.
  void EmitPlain() {
    inPlace_ = kNone;
    QuadBuffer& quads = frame_->quads;
    const size_t first = quads.size();
    quads.Extend(main_.list.quads_.size());
    const Quad* const base = quads.data();
    Quad* to = quads.data() + first;
    to = CopyOut<true>(std::span<const Item>(root_), to, base, largeRanges_);
    quads.Shrink(to - base);
  }

  /// Calls `visit` for each quad that was placed from `first` on, in order: in the frame, or where it was drawn while
  /// the quads are only planned.
  template <class Visitor>
  void ForEachPlaced(int first, Visitor&& visit) {
    if (!planning_) {
      for (Quad& quad : Quads().subspan(first)) visit(quad);
      return;
    }
    if (first >= planned_) return;
    // Within a flattened group nothing is copied whole, so these all come from where they were drawn.
    const std::vector<Copy>& copies = share_->copies;
    const int from = first - share_->base;
    for (auto at = std::ranges::upper_bound(copies, from, {}, &Copy::to) - 1; at != copies.end(); ++at) {
      const int skip = std::max(0, from - at->to);
      for (Quad& quad : std::span(at->from + skip, at->count - skip)) visit(quad);
    }
  }

  /// False if nothing of them is left to see.
  bool ApplyMasks(std::span<Quad> quads, MaskRule rule) {
    auto& shapes = frame_->shapes;
    const size_t first = shapes.size(), most = std::min(first + UINT8_MAX, kMostShapes);
    const Box bounds = BoundsOf(quads);
    for (const Mask* mask : reachingMasks_) {
      if (shapes.size() < most && mask->bounds.Overlaps(bounds)) shapes.push_back(mask->shape);
    }
    for (Quad& quad : quads) {
      quad.firstMask = static_cast<uint16_t>(first);
      quad.maskCount = static_cast<uint8_t>(shapes.size() - first);
      quad.insideMasks = rule == MaskRule::Inside;
    }
    return shapes.size() > first || rule == MaskRule::Outside;
  }

  /// Has the quads from `first` on drawn solid on a layer, and adds one that shows the layer as faint as they were.
  void Flatten(int first) {
    uint8_t alpha = 0;
    ForEachPlaced(first, [&](const Quad& quad) { alpha = std::max({alpha, quad.leftColor.a, quad.rightColor.a}); });
    if (QuadCount() - first < 2 || alpha == 0 || alpha == UINT8_MAX) return;
    if (inPlace_ != kNone) LeavePlace();
    std::optional<Box> bounds;
    ForEachPlaced(first, [&](Quad& quad) {
      for (Rgba* color : {&quad.leftColor, &quad.rightColor}) color->a = color->a * UINT8_MAX / alpha;
      if (!bounds) bounds = Box{quad.corners[0], quad.corners[0]};
      Grow(*bounds, quad);
    });
    const auto [min, max] = *bounds;
    const Rgba faint = Rgba::Of(Colors::White.WithAlpha(alpha / 255.f));
    layers_.push_back({first, QuadCount()});
    const Quad layer{.corners = {min, {max.x, min.y}, {min.x, max.y}, max},
                     .leftColor = faint,
                     .rightColor = faint,
                     .paint = Paint::Layer};
    if (planning_) {
      Plan(*share_, {&layerQuads_.emplace_back(layer), 1}, planned_++ - share_->base);
    } else {
      frame_->quads.push_back(layer);
    }
  }

  void AddBatches(int first) {
    for (const QuadRange layer : layers_) {
      AddBatches({first, layer.first}, Batch::Target::Screen);
      AddBatches(layer, Batch::Target::Layer);
      first = layer.end;
    }
    AddBatches({first, QuadCount()}, Batch::Target::Screen);
  }

  void AddBatches(QuadRange range, Batch::Target target) {
    // Only a large picture ends a batch, so only the quads of items that show one are read again: the others may no
    // longer be in the cache.
    Batch batch{.first = range.first, .target = target};
    for (const QuadRange large : largeRanges_) {
      for (int i = std::max(large.first, range.first); i < std::min(large.end, range.end); ++i) {
        const Quad& quad = frame_->quads[i];
        if (quad.paint != Paint::LargePicture || quad.picture == batch.largePicture) continue;
        if (batch.largePicture != kNone) {
          batch.count = i - batch.first;
          frame_->batches.push_back(std::exchange(batch, {.first = i, .target = target}));
        }
        batch.largePicture = quad.picture;
      }
    }
    batch.count = range.end - batch.first;
    if (batch.count > 0) frame_->batches.push_back(batch);
  }

  /// The frame that the view is being closed into; while it is, whether the crew may be run.
  Frame* frame_ = nullptr;
  bool onCrew_ = true;
  /// What the walk found of the camera; the close adds where its batches are.
  View view_;
  /// The clips that the walk met, to go into the frame's shapes from `shapesBefore_` on: `kNone` until the first.
  std::vector<Shape> clips_;
  int shapesBefore_ = kNone;
  const std::function<int()>* settleShapes_ = nullptr;
  bool isMainCamera_ = true;
  float nearestDepth_ = 0;
  /// While not `kNone`, the frame's quads are this many at the start of the main walk's, which are drawn in order.
  int inPlace_ = kNone;
  Walk main_;
  /// The walks of parts, of which this camera has used so many; they keep their quads until the next camera.
  std::deque<Walk> parts_;
  int partsUsed_ = 0;
  /// The items at the root of the parts joined to the main walk, each part's sorted; and room to merge them.
  std::vector<Run> partRuns_;
  std::vector<Item> merged_, cuts_;
  /// The items at the root, sorted by the close; the main walk's own, sorted apart while there are parts; and room
  /// for sorting them.
  std::vector<Item> root_, ownSorted_, rootSpare_;
  std::vector<int> rootCounts_;
  /// The shares of the items at the root, of which this camera uses so many; `share_` is being planned.
  std::vector<Share> shares_;
  int sharesUsed_ = 0;
  Share* share_ = nullptr;
  bool walkedInParts_ = false;
  std::vector<Mask> masks_;
  std::vector<const Mask*> reachingMasks_;
  std::vector<QuadRange> layers_;
  /// The quads of items that show a large picture: as the main walk drew them, and as they were placed in the frame.
  std::vector<QuadRange> drawnLarge_, largeRanges_;
  /// While the quads are being planned, as `EmitOnCrew` does, the frame is to hold `planned_` of them; the quads that
  /// show flattened layers are kept here meanwhile.
  bool planning_ = false;
  int planned_ = 0;
  std::deque<Quad> layerQuads_;
};

/// The builders of the frames' views, one for each camera, and the drawing thread that closes the views of a started
/// frame. All but that thread's loop run on the main thread.
///
/// Handing over: `Start` walks every view into its own builder, then publishes the job by raising `job_` (release);
/// the thread takes it by raising `taken_` (acquire and release), closes the views in order into the frame, and raises
/// `done_` (release), which `Finish` waits for (acquire). If `Finish` comes first, it takes the job itself, and the
/// thread, failing to, leaves it alone. While the thread has the job, the main thread touches neither the builders,
/// nor the frame, nor `frame_`, `walked_`, `closed_` and `fault_`: every path that would (`Build`, `Start`, `Finish`)
/// first waits for `done_`. The close reads only what the walk wrote into the builders, so that the step may change
/// the scene under it.
class Drawing {
 public:
  /// Never freed: the thread may still be closing a frame as the program ends.
  static Drawing& Get() {
    static auto& drawing = *new Drawing;
    return drawing;
  }

  void Build(Frame& frame) {
    Finish();
    Begin(frame);
    for (const Ref<Camera> camera : Camera::All()) {
      Walk(*camera);
      CloseViews(true);
    }
  }

  /// Whether the close was left to the drawing thread.
  bool Start(Frame& frame) {
    Finish();
    if (!Frame::closesBehind || kOneCore) {
      Build(frame);
      return false;
    }
    Begin(frame);
    for (const Ref<Camera> camera : Camera::All()) Walk(*camera);
    // A frame walked on the main thread alone has its quads and items in that thread's caches: read from another core,
    // and then written again by the next walk, they would cost about as much as the close saves. A frame walked in
    // parts lies in the crew's caches already.
    if (!walkedInParts_) {
      CloseViews(true);
      return false;
    }
    if (!threadStarted_) {
      std::thread([this] { CloseStarted(); }).detach();
      threadStarted_ = true;
    }
    pending_ = &frame;
    job_.store(++jobs_, std::memory_order_release);
    job_.notify_one();
    return true;
  }

  /// Waits for the started frame, if there is one, or for `frame` alone if given.
  void Finish(const Frame* frame = nullptr) {
    if (!pending_ || (frame && frame != pending_)) return;
    if (Take(jobs_)) {
      // The drawing thread has not come to it yet, as when the machine's cores are all busy: closing it here is
      // quicker than waiting for that thread to be run.
      pending_ = nullptr;
      return CloseViews(true);
    }
    // The close mostly ended during the step; if not, it mostly ends soon.
    for (const auto until = std::chrono::steady_clock::now() + kWaitAwake;
         done_.load(std::memory_order_acquire) != jobs_ && std::chrono::steady_clock::now() < until;) {
#if defined(__x86_64__) || defined(__i386__)
      __builtin_ia32_pause();
#endif
    }
    for (uint32_t done = done_.load(std::memory_order_acquire); done != jobs_;
         done = done_.load(std::memory_order_acquire)) {
      done_.wait(done, std::memory_order_acquire);
    }
    pending_ = nullptr;
    if (fault_) std::rethrow_exception(std::exchange(fault_, nullptr));
  }

 private:
  static constexpr std::chrono::microseconds kWaitAwake{100};
  /// With one core, a thread of its own would only take turns with the main one.
  static inline const bool kOneCore = std::thread::hardware_concurrency() < 2;

  Drawing() = default;

  void Begin(Frame& frame) {
    // If the last frame was walked in parts, so will this one most likely be: the crew wakes while the walk reaches
    // the node.
    if (walkedInParts_) Crew::Get().Call();
    walkedInParts_ = false;
    frame.views.clear();
    frame.batches.clear();
    frame.quads.clear();
    frame.shapes.assign(1, {});
    frame_ = &frame;
    walked_ = closed_ = 0;
  }

  FrameBuilder& Builder(int view) { return builders_[view]; }

  void Walk(const Camera& camera) {
    if (walked_ == static_cast<int>(builders_.size())) builders_.emplace_back();
    FrameBuilder& builder = Builder(walked_);
    builder.WalkView(camera, settleShapes_);
    walkedInParts_ = walkedInParts_ || builder.WalkedInParts();
    ++walked_;
  }

  void CloseViews(bool onCrew) {
    for (; closed_ < walked_; ++closed_) Builder(closed_).CloseView(*frame_, onCrew);
  }

  /// How many shapes the frame holds once the views walked so far are closed. Only a mask makes a close add more than
  /// the clips of the walk: if one of those views has one, they are closed now.
  int SettleShapes() {
    size_t shapes = frame_->shapes.size();
    for (int view = closed_; view < walked_; ++view) {
      if (Builder(view).Masks()) {
        CloseViews(true);
        return static_cast<int>(frame_->shapes.size());
      }
      shapes += Builder(view).ClipCount();
    }
    return static_cast<int>(shapes);
  }

  /// Takes the close of the frame numbered `job`, unless the other thread has: the drawing thread as it wakes, or the
  /// main thread if it comes to wait for the frame first.
  bool Take(uint32_t job) {
    uint32_t last = job - 1;
    return taken_.compare_exchange_strong(last, job, std::memory_order_acq_rel, std::memory_order_acquire);
  }

  /// The drawing thread's loop: it sleeps until a frame is started.
  void CloseStarted() {
    for (uint32_t seen = 0;;) {
      job_.wait(seen, std::memory_order_acquire);
      seen = job_.load(std::memory_order_acquire);
      if (!Take(seen)) continue;
      try {
        CloseViews(false);
      } catch (...) {
        fault_ = std::current_exception();
      }
      done_.store(seen, std::memory_order_release);
      done_.notify_one();
    }
  }

  /// One for each view, which keeps its buffers from frame to frame.
  std::deque<FrameBuilder> builders_;
  const std::function<int()> settleShapes_ = [this] { return SettleShapes(); };
  Frame* frame_ = nullptr;
  int walked_ = 0, closed_ = 0;
  bool walkedInParts_ = false;
  std::exception_ptr fault_;

  bool threadStarted_ = false;
  /// The frame being closed on the thread, and the number of frames started.
  Frame* pending_ = nullptr;
  uint32_t jobs_ = 0;
  /// The last frame started, the last whose close was taken, and the last that the drawing thread closed.
  std::atomic<uint32_t> job_{0}, taken_{0}, done_{0};
};

void Frame::Build() { Drawing::Get().Build(*this); }

bool Frame::Start() { return Drawing::Get().Start(*this); }

void Frame::Finish() { Drawing::Get().Finish(this); }

}  // namespace engine
