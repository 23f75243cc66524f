#pragma once

#include "app/layers.h"
#include "app/prelude.h"
#include "board/board_enums.h"

/// Gives the current board's rows their mowers.
class CreateMower {
 public:
  static void SetMower(const Table<RoadType, kMostRows>& roadtype);

 private:
  static void SetMowerOnRoad(int theRow, RoadType type);
};
