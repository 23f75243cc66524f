#pragma once

// What the files of a frame's building share; only they include it. A view is walked (frame_walk.cpp, and on a large
// board frame_walk_parts.cpp), its items sorted (frame_sort.cpp), its quads copied out in order (frame_copy_out.cpp,
// which applies frame_masks.cpp and frame_flatten.cpp) and batched (frame_batches.cpp); frame.cpp leads the way.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/frame.h"
#include "engine/render/sort_key.h"
#include "engine/scene/node.h"

namespace engine {

class Camera;
class SpriteMask;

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

/// Takes the quads in order, the first corner of the first being where the box starts.
inline void Grow(Box& box, const Quad& quad) {
  for (const Vec2 corner : quad.corners) {
    box = {{std::min(box.min.x, corner.x), std::min(box.min.y, corner.y)},
           {std::max(box.max.x, corner.x), std::max(box.max.y, corner.y)}};
  }
}

/// The shape that maps `area`, posed, onto the unit square (frame_masks.cpp).
Shape ShapeOf(const Box& area, const Affine& pose);

/// Sorts the items of a large group as `std::sort` would (frame_sort.cpp).
void SortMany(std::span<Item> items, std::vector<int>& counts, std::vector<Item>& spare);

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
///
/// Each member is defined in the file named above its declarations (`WalkView` in frame_walk.cpp, `CloseView` in
/// frame.cpp). Those declared `inline` are used in that file alone, where the compiler may take them into their
/// callers; the few that two files take in are defined at the end of this header.
class FrameBuilder {
 public:
  /// Walks the tree for a camera, into this builder's own state, which only `CloseView` reads next. `settleShapes`
  /// gives how many shapes the frame holds once the views before this one are closed; it is asked only if a clip is
  /// met, and may close those views itself.
  void WalkView(const Camera& camera, const std::function<int()>& settleShapes);

  /// Whether closing the view may add shapes to the frame besides its clips.
  bool Masks() const { return !masks_.empty(); }
  int ClipCount() const { return static_cast<int>(clips_.size()); }

  /// Adds the walked view to the frame: sorts the items at the root, copies the quads out in order and batches them.
  /// It reads only what the walk wrote into this builder, not the scene. On a drawing thread of the frame's own
  /// (`onCrew` false), it never runs the crew, which the main thread may be running meanwhile; each round that the crew
  /// would share is then taken share by share in order, with the same result.
  void CloseView(Frame& frame, bool onCrew);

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
  static std::vector<Item>& ItemsOf(Walk& walk, int group) {
    return group == kRootGroup ? walk.rootItems : walk.openItems;
  }
  static void Refuse(Walk& walk) { walk.refused = true; }

  /// Asks for the two lines of a node that the walk reads, so that they come while it is busy with others: each
  /// node's address is known a step before it is reached, and the walk would otherwise wait for node after node.
  static void AskFor(const Node& node) {
    const char* const start = reinterpret_cast<const char*>(&node);
    __builtin_prefetch(start);
    __builtin_prefetch(start + 64);
  }

  // frame_walk.cpp
  void Visit(Walk& walk, const Node& node, Inherited state);
  [[gnu::always_inline]] inline void VisitGroup(Walk& walk, const Node& node, Inherited& state);
  [[gnu::always_inline]] inline void VisitContents(Walk& walk, const Node& node, const Inherited& state);
  /// Defined below, as the walk of a range in parts takes it in too.
  [[gnu::always_inline]] inline void VisitChild(Walk& walk, const Node& child, const Inherited& state);
  static inline void Sum(Item& item, bool flatten, std::span<const Item> items);
  void SumUp(Item& item);
  void Draw(Walk& walk, Drawable& drawable, const Inherited& state);
  void Clip(const Box& box, Vec2 offset, DrawList& list);

  // frame_walk_parts.cpp
  void VisitInParts(const Node& node, const Inherited& state);
  void VisitRange(Walk& walk, std::span<Node* const> children, const Inherited& state);
  inline void Join(const Walk& part);
  template <class T>
  [[gnu::always_inline]] static inline void AskToWrite(const T* data, size_t count, Walk::Ahead& ahead, size_t bytes);
  static inline void AskToWrite(Walk& walk);
  static inline void StartAsking(Walk& walk);
  static inline void EndAsking(Walk& walk);

  // frame_sort.cpp
  void CloseRoot();
  static inline Item Numbered(Item item, int shift);
  static inline void MergeRuns(std::span<Item> items, std::span<Item> spare, std::vector<ItemRange>& runs);
  static inline bool Sort(std::span<Item> items, std::vector<int>& counts, std::vector<Item>& spare);
  static void Close(Walk& walk, int group, std::span<Item> items);

  // frame_copy_out.cpp, but for the two defined below, as flattening takes them in too
  inline void LeavePlace();
  void EmitGroup(const Walk& walk, const Group& group, bool withinFlattened, std::span<const Item> items);
  [[gnu::always_inline]] inline void EmitQuads(const Item& item);
  static inline void Plan(Share& share, std::span<Quad> quads, int to);
  void SurveyShare(Share& share) const;
  inline std::span<const Item> ItemsOf(const Share& share) const;
  void EmitOnCrew();
  inline Quad* CopyOut(const Item& item, Quad* to, const Quad* base, std::vector<QuadRange>& large) const;
  template <bool kMainOnly = false>
  Quad* CopyOut(std::span<const Item> items, Quad* to, const Quad* base, std::vector<QuadRange>& large) const;
  void EmitPlain();

  // frame_masks.cpp
  void AddMask(const SpriteMask& source, const Inherited& state);
  void AddMasksThatReach(const Item& item, const Group& group);
  bool ApplyMasks(std::span<Quad> quads, MaskRule rule);

  // frame_flatten.cpp
  template <class Visitor>
  void ForEachPlaced(int first, Visitor&& visit);
  void Flatten(int first);

  // frame_batches.cpp
  void AddBatches(int first);
  void AddBatches(QuadRange range, Batch::Target target);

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

/// Visits an active child as `Visit` does; a plain one without children of its own, as most are, without a call.
[[gnu::always_inline]] inline void FrameBuilder::VisitChild(Walk& walk, const Node& child, const Inherited& state) {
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

/// Copies the quads that were in place into the frame, which from now on takes each one.
inline void FrameBuilder::LeavePlace() {
  frame_->quads.clear();
  frame_->quads.Append(std::span(main_.list.quads_).first(inPlace_));
  inPlace_ = kNone;
}

/// Notes that the quads are to come at `to` in the share.
inline void FrameBuilder::Plan(Share& share, std::span<Quad> quads, int to) {
  const int count = static_cast<int>(quads.size());
  std::vector<Copy>& copies = share.copies;
  if (!copies.empty() && copies.back().from && copies.back().from + copies.back().count == quads.data()) {
    copies.back().count += count;
  } else {
    copies.push_back({.from = quads.data(), .to = to, .count = count});
  }
}

}  // namespace engine
