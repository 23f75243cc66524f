#pragma once

#include <utility>
#include <vector>

namespace engine {

/// The components that a system walks each frame, in the order in which they joined. They may join and leave during
/// a walk; one that joins waits for the next.
template <class T>
class Roster {
 public:
  /// `place` is the member's own note of where it is, or -1; the roster keeps it right.
  void Add(T& member, int& place) {
    place = static_cast<int>(entries_.size());
    entries_.push_back({&member, &place});
  }
  void Remove(int& place) {
    if (place >= 0) entries_[std::exchange(place, -1)] = {};
  }

  template <class Call>
  void ForEach(Call&& call) {
    const size_t count = entries_.size();
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
      walkAt_ = i;
      const Entry entry = entries_[i];
      if (!entry.member) continue;
      if (kept != i) {
        *entry.place = static_cast<int>(kept);
        entries_[kept] = std::exchange(entries_[i], {});
      }
      ++kept;
      if (i < count) call(*entry.member);
    }
    entries_.resize(kept);
    walkAt_ = 0;
  }

  /// The entries, including those left empty since the last walk.
  size_t Size() const { return entries_.size(); }

  /// During a walk, the member that it reaches `distance` entries on, or null: so that a member's memory can be
  /// asked for before it is needed.
  T* Ahead(size_t distance) const {
    const size_t at = walkAt_ + distance;
    return at < entries_.size() ? entries_[at].member : nullptr;
  }

 private:
  struct Entry {
    T* member = nullptr;
    int* place = nullptr;
  };

  std::vector<Entry> entries_;
  size_t walkAt_ = 0;
};

}  // namespace engine
