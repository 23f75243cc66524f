#pragma once

#include "app/prelude.h"
#include "side/achievement.h"

/// The achievements that the player has earned.
class AchievementManager {
 public:
  /// Each once, in the order earned.
  static inline List<Achievement> achievements;

  /// Saves the player's data if it is new.
  static void UnlockAchievement(Achievement index);
  static bool CheckAchievement(Achievement index) { return achievements.Contains(index); }
};
