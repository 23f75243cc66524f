// Stand-ins that give way to the real definitions. Delete this file once InitZombieList is built.

#include "levels/init_zombie_list.h"

// clang-format off
[[gnu::weak]] void InitZombieList::InitZombie(LevelType theLevelType, int theLevelNumber, SceneType sceneType, int theSurvivalRound) { NotBuilt("InitZombieList::InitZombie"); }
// The ordinary definition in levels/waves.cpp wins over this weak one. That holds only while both
// signatures match; a changed parameter would make them two different functions.
[[gnu::weak]] void InitZombieList::InitList() { NotBuilt("InitZombieList::InitList"); }
// InitZombie calls this for round 0, after InitList has set every entry of `allow` to false.
// Whatever fills in for it has to mark the allowed kinds, or PickZombie finds none and gives
// NormalZombie.
[[gnu::weak]] void InitZombieList::SetAllowZombieTypeSpawn(LevelType theLevelType, int theLevelNumber) { NotBuilt("InitZombieList::SetAllowZombieTypeSpawn"); }
// The counterpart for any other round, with the same duty towards `allow`.
[[gnu::weak]] void InitZombieList::SurvivalZombieTypeSpawn(int theLevelNumber, int theRound, SceneType sceneType) { NotBuilt("InitZombieList::SurvivalZombieTypeSpawn"); }
[[gnu::weak]] ZombieType InitZombieList::PickZombie() { NotBuilt("InitZombieList::PickZombie"); return {}; }
// The empty braces make the cost 0, whereas the definition in waves.cpp gives at least 1, which
// FillWave needs to use up its budget.
[[gnu::weak]] int InitZombieList::AddZombieToList(ZombieType zombieType, int wave) { NotBuilt("InitZombieList::AddZombieToList"); return {}; }
[[gnu::weak]] void InitZombieList::InitAdvWave(int theLevelNumber) { NotBuilt("InitZombieList::InitAdvWave"); }
[[gnu::weak]] void InitZombieList::InitChallengeWave(int theLevelNumber) { NotBuilt("InitZombieList::InitChallengeWave"); }
[[gnu::weak]] void InitZombieList::InitSurvivalWave(int theLevelNumber) { NotBuilt("InitZombieList::InitSurvivalWave"); }
[[gnu::weak]] void InitZombieList::InitExplorWave(int theLevelNumber) { NotBuilt("InitZombieList::InitExplorWave"); }
[[gnu::weak]] void InitZombieList::InitTravelAdvWave(int theLevelNumber) { NotBuilt("InitZombieList::InitTravelAdvWave"); }
// False means that the kind is not refused, here and in the two limits below.
[[gnu::weak]] bool InitZombieList::ShootingLimit(ZombieType theZombieType, int wave) { NotBuilt("InitZombieList::ShootingLimit"); return {}; }
[[gnu::weak]] bool InitZombieList::TowerLimit(ZombieType theZombieType, int wave) { NotBuilt("InitZombieList::TowerLimit"); return {}; }
[[gnu::weak]] bool InitZombieList::WheatProtectionLimit(ZombieType theZombieType, int wave) { NotBuilt("InitZombieList::WheatProtectionLimit"); return {}; }
[[gnu::weak]] void InitZombieList::UltimateBoss(int currentWave) { NotBuilt("InitZombieList::UltimateBoss"); }
[[gnu::weak]] void InitZombieList::TryAddBoss(ZombieType zombieType, int currentWave, int minWave) { NotBuilt("InitZombieList::TryAddBoss"); }
