// Sorting: each group as the walk leaves it, and the items at the root as the view is closed, merged on the crew from
// the runs that the parts sorted.

#include <algorithm>

#include "engine/core/crew.h"
#include "engine/render/frame_builder.h"

namespace engine {
namespace {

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

}  // namespace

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

/// As the main walk would have numbered it.
inline Item FrameBuilder::Numbered(Item item, int shift) {
  item.treeOrder += shift;
  return item;
}

/// Merges sorted runs that lie one after the other in `items`, in pairs, with the room of `spare` at the same places.
inline void FrameBuilder::MergeRuns(std::span<Item> items, std::span<Item> spare, std::vector<ItemRange>& runs) {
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
inline bool FrameBuilder::Sort(std::span<Item> items, std::vector<int>& counts, std::vector<Item>& spare) {
  // The tree's order breaks every tie, so any sort gives the same order. A group is mostly a few dozen items whose
  // order changes little from frame to frame, which an insertion sort handles without the overhead of a full sort.
  if (items.size() <= kInsertionSortMost) return InsertionSort(items);
  if (std::is_sorted(items.begin(), items.end())) return false;
  SortMany(items, counts, spare);
  return true;
}

/// Sorts a group's items as the walk leaves it, and keeps them, sorted, among the walk's.
void FrameBuilder::Close(Walk& walk, int group, std::span<Item> items) {
  if (Sort(items, walk.counts, walk.spare)) walk.inTreeOrder = false;
  if (walk.groups[group].flatten) walk.inTreeOrder = false;
  walk.groups[group].firstItem = static_cast<int>(walk.sortedItems.size());
  walk.groups[group].itemCount = static_cast<int>(items.size());
  walk.sortedItems.insert(walk.sortedItems.end(), items.begin(), items.end());
}

/// Sorts the items at the root. Those of parts walked on the crew come sorted already, each part's as a run, and the
/// main walk's own make one more run once sorted. The runs are merged on the crew: the order is cut at items taken at
/// even steps through the runs, and each share of it is merged on its own, its pieces of the runs in pairs. No two
/// items are in the same place in the tree, so the order is the one of a single sort.
///
/// They are sorted in the close's own room, `root_`, not where the walk keeps its items: the close may run on another
/// thread than the next walk, which would then find the lines it writes in that thread's cache.
void FrameBuilder::CloseRoot() {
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

}  // namespace engine
