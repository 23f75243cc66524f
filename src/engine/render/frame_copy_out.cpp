// Copying the quads out: in the order of the sorted items, into the frame, masked and flattened on the way. Where the
// walk drew them in that order already, they stay where they are; where it was walked in parts, they are planned here
// and copied in shares on the crew.

#include <cstring>

#include "engine/core/crew.h"
#include "engine/render/frame_builder.h"

namespace engine {

inline std::span<const Item> FrameBuilder::ItemsOf(const Share& share) const {
  return std::span(root_).subspan(share.items.first, share.items.end - share.items.first);
}

inline void FrameBuilder::EmitQuads(const Item& item) {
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

/// Emits those of the group's items.
void FrameBuilder::EmitGroup(const Walk& walk, const Group& group, bool withinFlattened, std::span<const Item> items) {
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

/// Counts the quads of a share, and whether nothing in it is masked or flattened, so that nothing in it depends on
/// what came before and the crew copies it out item by item as `EmitGroup` would.
void FrameBuilder::SurveyShare(Share& share) const {
  share.plain = true;
  share.quads = 0;
  share.large.clear();
  for (const Item& item : ItemsOf(share)) {
    share.plain = share.plain && item.mask == MaskRule::None && !item.flattens;
    share.quads += item.quadCount;
  }
}

/// Copies an item's quads to `to` in order, as `EmitGroup` would place them if nothing in it were masked or
/// flattened, and notes where those of large pictures went from `base` on. Returns where the next item's go.
inline Quad* FrameBuilder::CopyOut(const Item& item, Quad* to, const Quad* base, std::vector<QuadRange>& large) const {
  return CopyOut({&item, 1}, to, base, large);
}

/// `kMainOnly`: all the items are the main walk's.
template <bool kMainOnly>
Quad* FrameBuilder::CopyOut(std::span<const Item> items, Quad* to, const Quad* base,
                            std::vector<QuadRange>& large) const {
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

/// Emits the groups as `EmitGroup` does, but first only plans, item by item in order, where each item's quads go
/// (masks and flattened groups are applied to the quads where they were drawn), and then copies them all there in
/// shares on the crew: the quads that the parts drew are then read by several cores, not all by the main one. The
/// crew counted the quads of each share of the items at the root as it merged them; it copies out those shares in
/// which nothing is masked or flattened item by item, and the others are planned here, in order.
void FrameBuilder::EmitOnCrew() {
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

/// Copies out the main walk's quads, in which nothing is masked or flattened, as `EmitGroup` would: each quad that it
/// drew belongs to one item, so that the frame grows by all of them at once.
void FrameBuilder::EmitPlain() {
  inPlace_ = kNone;
  QuadBuffer& quads = frame_->quads;
  const size_t first = quads.size();
  quads.Extend(main_.list.quads_.size());
  const Quad* const base = quads.data();
  Quad* to = quads.data() + first;
  to = CopyOut<true>(std::span<const Item>(root_), to, base, largeRanges_);
  quads.Shrink(to - base);
}

}  // namespace engine
