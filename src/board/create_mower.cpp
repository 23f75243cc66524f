/*
 * Gives the rows of the current board their mowers, by the kind of road in each. SetMower walks
 * the rows and leaves the work on one row to SetMowerOnRoad, which passes over bare ones. A board
 * must exist, as its node becomes the parent.
 */
#include "board/create_mower.h"

#include "board/board.h"
#include "engine/render/sorting_group.h"
#include "input/mouse.h"
#include "input/mower.h"

void CreateMower::SetMower(const Table<RoadType, kMostRows>& roadtype) {
  for (int row = 0; row < Board::Instance->rowNum; ++row) SetMowerOnRoad(row, roadtype[row]);
}

void CreateMower::SetMowerOnRoad(int theRow, RoadType type) {
  if (type == RoadType::Bare) return;
  const auto board = Board::Instance;
  const auto object =
      Place(type == RoadType::Water ? "Mower/pool/PoolCleanerPrefab" : "Mower/lawn/LawnMower", {.parent = board->node});
  const auto mower = object->Add<Mower>();
  mower->theMowerRow = theRow;
  mower->theMowerType = type;
  // Bare rows use no slot, so a mower's index here need not equal its row; theMowerRow tells the
  // row.
  const auto slot = std::ranges::find_if(board->mowerArray, [](Ref<Node> taken) { return !taken; });
  if (slot != board->mowerArray.end()) *slot = object;

  // Moving by the gap between ground and shadow puts the shadow, not the node's origin, on the
  // ground line.
  const float ground = Mouse::GetLandY(-6.6f, theRow) + (board->boardTag.isRoof ? 0.3f : 0.1f);
  object->Move({0, ground - mower->shadow->Position().y});
  // The intro rolls it in from here.
  object->SetLocalPosition({3, object->LocalPosition().y});

  const auto group = object->GetOrAdd<SortingGroup>();
  group->sortingLayer = RowLayer(Row::Zombie, theRow);
  group->sortingOrder = 32767;
}
