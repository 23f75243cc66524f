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
  /// Where a zombie of the row enters.
  static float GetZombieX(int level, int row);
  /// Late in the fifth maze the footballers come in black.
  static ZombieType GetZombieType(int wave, ZombieType theZombieType);
  /// False for the kinds that never enter the fifth maze from the left.
  static bool LeftZombie(ZombieType theZombieType);
};
