// Stand-ins that give way to the real definitions. Delete this file once ScaryPotManager is built.

#include "modes/scary_pot_manager.h"

// clang-format off
[[gnu::weak]] void ScaryPotManager::SetPots(LevelType theBoardType, ChallengeLevel theBoardLevel) { NotBuilt("ScaryPotManager::SetPots"); }
[[gnu::weak]] ZombieType ScaryPotManager::GetRandomZombieType() { NotBuilt("ScaryPotManager::GetRandomZombieType"); return {}; }
