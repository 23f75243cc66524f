// The walk in parts: a node with many children outside any group, such as a full lawn's board, has them walked in
// ranges on the drawing crew as well as on the main thread, and the parts are joined to the main walk in order.

#include "engine/core/crew.h"
#include "engine/render/frame_builder.h"

namespace engine {

/// Asks to write the lines of a list up to `bytes` past `used`, where it wrote in its last walk: each line was read
/// by another core as the frame was closed, and must first be taken back from it. Asked for ahead, they come while
/// the walk is busy, instead of one after another as it writes.
template <class T>
inline void FrameBuilder::AskToWrite(const T* data, size_t count, Walk::Ahead& ahead, size_t bytes) {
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

inline void FrameBuilder::AskToWrite(Walk& walk) {
  AskToWrite(walk.list.quads_.data(), walk.list.quads_.size(), walk.quadsAhead, kQuadBytesAhead);
  AskToWrite(walk.rootItems.data(), walk.rootItems.size(), walk.rootAhead, kItemBytesAhead);
  AskToWrite(walk.sortedItems.data(), walk.sortedItems.size(), walk.sortedAhead, kItemBytesAhead);
}

inline void FrameBuilder::StartAsking(Walk& walk) {
  walk.quadsAhead.asked = walk.rootAhead.asked = walk.sortedAhead.asked = 0;
}

inline void FrameBuilder::EndAsking(Walk& walk) {
  walk.quadsAhead.last = walk.list.quads_.size() * sizeof(Quad);
  walk.rootAhead.last = walk.rootItems.size() * sizeof(Item);
  walk.sortedAhead.last = walk.sortedItems.size() * sizeof(Item);
}

/// Visits a range of children in order, asking for the nodes well ahead: on the crew, they mostly come from the core
/// that ran the step, which takes far longer than from this core's own caches. What lies below a child, its first
/// child and its first drawable, is asked for once the child itself has come.
void FrameBuilder::VisitRange(Walk& walk, std::span<Node* const> children, const Inherited& state) {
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

/// Adds a part to the main walk as if it had walked it itself. Its items stay in the part: those within its groups,
/// since only their order among themselves counts, and those at the root, since they are sorted already and only
/// merged with the others, numbered as one walk would have numbered them.
inline void FrameBuilder::Join(const Walk& part) {
  if (!part.rootItems.empty()) {
    partRuns_.push_back({part.rootItems.data(), static_cast<int>(part.rootItems.size()), main_.treeOrder});
  }
  main_.treeOrder += part.treeOrder;
  main_.inTreeOrder = main_.inTreeOrder && part.inTreeOrder;
  main_.list.largeCount_ += part.list.largeCount_;
}

/// Walks the children in parts on the crew, and joins the parts to the main walk in order.
void FrameBuilder::VisitInParts(const Node& node, const Inherited& state) {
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

}  // namespace engine
