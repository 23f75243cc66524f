#include "side/achievement_manager.h"

#include "app/save_info.h"
#include "app/start.h"

namespace {

void ForgetAchievements() { AchievementManager::achievements.clear(); }
RESET_ON_START(ForgetAchievements);

}  // namespace

void AchievementManager::UnlockAchievement(Achievement index) {
  if (CheckAchievement(index)) return;
  achievements.push_back(index);
  SaveInfo::Instance->SavePlayerData();
}
