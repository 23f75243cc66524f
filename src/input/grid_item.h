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
};
