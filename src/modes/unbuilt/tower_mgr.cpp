// Stand-ins that give way to the real definitions. Delete this file once TowerMgr is built.

#include "modes/tower_mgr.h"

// clang-format off
[[gnu::weak]] void TowerMgr::SetBox(int level) { NotBuilt("TowerMgr::SetBox"); }
[[gnu::weak]] int TowerMgr::GetZombieRow(int level, int wave, int theCurrentSurvivalRound, ZombieType theZombieType) { NotBuilt("TowerMgr::GetZombieRow"); return {}; }
[[gnu::weak]] void TowerMgr::SetZombiePosition(int level, Ref<Zombie> zombie, int theWave) { NotBuilt("TowerMgr::SetZombiePosition"); }
