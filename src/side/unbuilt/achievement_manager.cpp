// Stand-ins that give way to the real definitions. Delete this file once AchievementManager is built.

#include "side/achievement_manager.h"

// clang-format off
[[gnu::weak]] void AchievementManager::UnlockAchievement(Achievement index) { NotBuilt("AchievementManager::UnlockAchievement"); }
