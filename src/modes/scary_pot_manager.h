#pragma once

#include "app/level_ids.h"
#include "app/prelude.h"
#include "zombies/core/zombie_type.h"

/// The vases of the vase-breaker levels.
class ScaryPotManager {
 public:
  /// Lays them out on the current board.
  static void SetPots(LevelType theBoardType, ChallengeLevel theBoardLevel);
  /// What a vase placed by hand in the duel holds.
  static ZombieType GetRandomZombieType();
};
