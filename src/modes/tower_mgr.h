#pragma once

#include "app/prelude.h"
#include "zombies/core/zombie_type.h"

/// The mazes of the tower-defence levels.
class TowerMgr {
 public:
  /// Marks the maze's path on the current board.
  static void SetBox(int level);
  static int GetZombieRow(int level, int wave, int theCurrentSurvivalRound, ZombieType theZombieType);
  /// Moves a new zombie to the maze's entrance.
  static void SetZombiePosition(int level, Ref<Zombie> zombie, int theWave);
};
