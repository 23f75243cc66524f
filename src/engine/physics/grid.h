#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Finds the numbered boxes that overlap an area. Internal to physics.
///
/// A box lies in the one cell of its lower left corner, so moving it is cheap and no search meets it twice; a search
/// looks further left and down to make up for that. The cells repeat, so the world has no edge.
class Grid {
 public:
  /// Adds or moves a box.
  void Put(int id, const Box& box);
  void Remove(int id);
  int Count() const { return static_cast<int>(members_.size()); }

  template <class Visit>
  void Search(const Box& area, Visit visit) const {
    if (members_.empty()) return;
    const int left = CellOf(area.min.x - reach_.x), bottom = CellOf(area.min.y - reach_.y);
    const int columns = std::min(CellOf(area.max.x) - left + 1, kColumns);
    const int rows = std::min(CellOf(area.max.y) - bottom + 1, kRows);
    if (columns * rows > Count()) {
      for (const int id : members_) {
        if (cells_[homes_[id].cell][homes_[id].inCell].box.Overlaps(area)) visit(id);
      }
      return;
    }
    for (int row = bottom; row < bottom + rows; ++row) {
      for (int column = left; column < left + columns; ++column) SearchCell(CellAt(column, row), area, visit);
    }
    SearchCell(kOversize, area, visit);
  }

 private:
  static constexpr int kColumns = 64, kRows = 64;
  /// The extra cell for boxes so large that they would make every search look far.
  static constexpr int kOversize = kColumns * kRows;

  struct Entry {
    Box box;
    int id;
  };
  struct Home {
    int cell = -1, inCell = 0, inMembers = 0;
  };

  /// Cells are one world unit wide and high.
  static int CellOf(float coordinate) {
    constexpr float kFar = 16384;
    return coordinate > -kFar ? static_cast<int>(std::min(coordinate, kFar) + kFar) : 0;
  }
  static int CellAt(int column, int row) { return (row & (kRows - 1)) * kColumns + (column & (kColumns - 1)); }

  template <class Visit>
  void SearchCell(int cell, const Box& area, Visit& visit) const {
    // Most cells that a search covers are empty: the marks say so without reading the cells.
    if (!(occupied_[cell / 64] >> cell % 64 & 1)) return;
    for (const auto& [box, id] : cells_[cell]) {
      // One branch in place of four that cannot be predicted.
      const int sides =
          (box.min.x <= area.max.x) + (area.min.x <= box.max.x) + (box.min.y <= area.max.y) + (area.min.y <= box.max.y);
      if (sides == 4) visit(id);
    }
  }
  void LeaveCell(const Home& home);

  std::vector<std::vector<Entry>> cells_;
  /// A bit for each cell that holds a box.
  std::array<uint64_t, kOversize / 64 + 1> occupied_{};
  std::vector<Home> homes_;
  std::vector<int> members_;
  /// The largest size that the ordinary cells have held since the grid was last empty.
  Vec2 reach_;
};

}  // namespace engine
