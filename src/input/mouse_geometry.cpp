// Where the cells of the current board lie in the world.

#include <algorithm>

#include "board/board.h"
#include "input/mouse.h"

namespace {

constexpr float kColumnWidth = 1.35f;
constexpr float kLeftEdge = -5.6f;

bool OnRoof() { return Board::Instance && Board::Instance->boardTag.isRoof; }

// Menus and tools ask too, and get the plain lawn's answers.
int Rows() { return Board::Instance ? Board::Instance->rowNum : 5; }
int Columns() { return Board::Instance ? Board::Instance->columnNum : 10; }

float RowHeight() { return OnRoof() || Rows() == 6 ? 1.45f : 1.67f; }

/// The whole part of `cells`, held to 0 .. `count` - 1 before it can overflow.
int IndexIn(float cells, int count) {
  return cells > 0 ? static_cast<int>(std::min(cells, static_cast<float>(count - 1))) : 0;
}

}  // namespace

float Mouse::GetBoxXFromColumn(int theColumn) { return theColumn * kColumnWidth - 4.8f; }

float Mouse::GetBoxYFromRow(int theRow) { return 2.3f - theRow * RowHeight(); }

float Mouse::GetLandY(float x, int theRow) {
  const float y = GetBoxYFromRow(theRow);
  return x <= kRoofRidge && OnRoof() ? y + kRoofSlope * x - 0.33f : y;
}

int Mouse::GetColumnFromX(float x) { return IndexIn((x - kLeftEdge) / kColumnWidth, Columns()); }

int Mouse::GetRowFromY(float x, float y) {
  if (!OnRoof()) return IndexIn((kBankEdge - y) / RowHeight(), Rows());
  if (x > kRoofRidge) return IndexIn((4 - y) / 1.45f, Rows());
  const float level = y - kRoofSlope * x - 0.5f;
  return level > 1.6f ? 0 : std::min(1 + IndexIn((1.6f - level) / 1.4f, Rows()), Rows() - 1);
}
