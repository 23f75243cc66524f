/*
 * Keeps each box in one cell of a repeating grid, or in the oversize cell if it is wider or higher
 * than 3. Home records where an id sits in its cell and in the member list, so both give it up
 * without a search: the last entry fills the gap, and its Home is corrected.
 */
#include "engine/physics/grid.h"

namespace engine {
namespace {

constexpr float kLargestOrdinary = 3;
// Covers the rounding of a size and of the cell that a search starts from.
constexpr float kSlack = 0.01f;

}  // namespace

void Grid::Put(int id, const Box& box) {
  if (cells_.empty()) cells_.resize(kOversize + 1);
  if (id >= static_cast<int>(homes_.size())) homes_.resize(id + 1);

  const Vec2 size = box.Size();
  int cell = kOversize;
  if (size.x <= kLargestOrdinary && size.y <= kLargestOrdinary) {
    cell = CellAt(CellOf(box.min.x), CellOf(box.min.y));
    // This grows with the largest box and shrinks only in Remove, once the grid is empty.
    reach_ = {std::max(reach_.x, size.x + kSlack), std::max(reach_.y, size.y + kSlack)};
  }

  Home& home = homes_[id];
  if (home.cell == cell) {
    cells_[cell][home.inCell].box = box;
    return;
  }
  if (home.cell >= 0) {
    LeaveCell(home);
  } else {
    home.inMembers = Count();
    members_.push_back(id);
  }
  home.cell = cell;
  home.inCell = static_cast<int>(cells_[cell].size());
  cells_[cell].push_back({box, id});
  // Cell 130, for example, is bit 2 of word 2.
  occupied_[cell / 64] |= uint64_t{1} << cell % 64;
}

void Grid::Remove(int id) {
  if (id >= static_cast<int>(homes_.size()) || homes_[id].cell < 0) return;
  Home& home = homes_[id];
  LeaveCell(home);
  // LeaveCell still needs the old cell number, so it goes first.
  home.cell = -1;
  members_[home.inMembers] = members_.back();
  homes_[members_.back()].inMembers = home.inMembers;
  members_.pop_back();
  if (members_.empty()) reach_ = {};
}

void Grid::LeaveCell(const Home& home) {
  auto& entries = cells_[home.cell];
  entries[home.inCell] = entries.back();
  homes_[entries.back().id].inCell = home.inCell;
  entries.pop_back();
  if (entries.empty()) occupied_[home.cell / 64] &= ~(uint64_t{1} << home.cell % 64);
}

}  // namespace engine
