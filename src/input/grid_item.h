#pragma once

#include "app/prelude.h"
#include "plants/core/plant_type.h"
#include "zombies/core/zombie_type.h"

/// A crater, ladder or vase on a cell.
class GridItem : public Component {
 public:
  GridItemType theItemType = GridItemType::CraterDay;
  int theItemColumn = 0, theItemRow = 0;
  Ref<Board> board;
  float existTime = 0;
  // What a vase holds.
  PlantType thePlantType = PlantType::Nothing;
  ZombieType theZombieType = ZombieType::Nothing;
  Ref<SpriteRenderer> r;
  Sprite crater, crater_fading;

  static Ref<GridItem> SetGridItem(int theColumn, int theRow, GridItemType theType);

  void Created() override;
  void Frame() override;

  /// Starts to break a vase; `OnHitted` follows.
  void Hitted();
  void OnHitted();
  void Die();

  bool IsCrater() const { return OneOf(theItemType, GridItemType::CraterDay, GridItemType::CraterNight); }
  bool IsVase() const { return theItemType >= GridItemType::ScaryPot && theItemType <= GridItemType::ScaryPot_zombie; }

 private:
  void CraterUpdate();
  void ScatterShards();

  bool struck_ = false, gone_ = false;
};

class GridLadder : public GridItem {};

/// A row's floor, on which particles land. Its child is the same floor on a roof's slope.
class FloorMgr : public Component {
 public:
  int theFloorRow = 0;

  void FirstFrame() override;
};
