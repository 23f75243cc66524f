// Stand-ins that give way to the real definitions. Delete this file once Lawnf is built.

#include "board/lawnf.h"

// clang-format off
[[gnu::weak]] Ref<Plant> Lawnf::GetPlant(int theColumn, int theRow) { NotBuilt("Lawnf::GetPlant"); return {}; }
// The cell and the type are not looked at, so an occupied cell and an empty one give the same
// default Ref.
[[gnu::weak]] Ref<Plant> Lawnf::GetCertainPlant(int theColumn, int theRow, PlantType thePlantType) { NotBuilt("Lawnf::GetCertainPlant"); return {}; }
// Gives a default-made list, as Get3x3Plants and GetAllPlants do. A loop over it takes no turns,
// so effects applied to plants nearby reach none of them.
[[gnu::weak]] RefList<Plant> Lawnf::Get1x1Plants(int theColumn, int theRow) { NotBuilt("Lawnf::Get1x1Plants"); return {}; }
[[gnu::weak]] RefList<Plant> Lawnf::Get3x3Plants(int theColumn, int theRow) { NotBuilt("Lawnf::Get3x3Plants"); return {}; }
[[gnu::weak]] RefList<Plant> Lawnf::GetAllPlants() { NotBuilt("Lawnf::GetAllPlants"); return {}; }
// Zero for every kind, so a cap tested as count < limit passes each time: with a limit of 10, 0 <
// 10 holds however many are planted.
[[gnu::weak]] int Lawnf::GetPlantCount(PlantType theSeedType) { NotBuilt("Lawnf::GetPlantCount"); return {}; }
[[gnu::weak]] int Lawnf::GetScaryPotNum() { NotBuilt("Lawnf::GetScaryPotNum"); return {}; }
[[gnu::weak]] Cell Lawnf::GetRandomBox() { NotBuilt("Lawnf::GetRandomBox"); return {}; }
// `row` and `Row` are two parameters that differ only in case. `Row` is a reference through which
// a result can go back to the caller, but it is not written here: a variable holding 2 still holds
// 2 afterwards, so give it a value before the call.
[[gnu::weak]] Vec2 Lawnf::GetRandomGrid(int column, int row, int& Row, int columnRange, int rowRange) { NotBuilt("Lawnf::GetRandomGrid"); return {}; }
[[gnu::weak]] RefList<Plant> Lawnf::GetMatchThreeConnect(Ref<Plant> plant) { NotBuilt("Lawnf::GetMatchThreeConnect"); return {}; }
[[gnu::weak]] void Lawnf::ExchangePlant(Ref<Plant> plant1, Ref<Plant> plant2) { NotBuilt("Lawnf::ExchangePlant"); }
[[gnu::weak]] void Lawnf::ConnectPlant(int column) { NotBuilt("Lawnf::ConnectPlant"); }
[[gnu::weak]] void Lawnf::ClearPlant(PlantType thePlantType) { NotBuilt("Lawnf::ClearPlant"); }
// `pos` is not handed back. Passing (4, 1) still returns Vec2{}.
[[gnu::weak]] Vec2 Lawnf::GetPlantPosition(int theColumn, int theRow, PlantType theSeedType, Vec2 pos) { NotBuilt("Lawnf::GetPlantPosition"); return {}; }
// The times are not used in any arithmetic, so equal t1 and t2 or a flightTime of 0 cause no
// division by zero here. The Lob returned is the default one and does not depend on the target.
[[gnu::weak]] Lob Lawnf::CalculateProjectileParameters(Vec2 A, float t1, Vec2 v1, float t2, Vec2 v2, float flightTime) { NotBuilt("Lawnf::CalculateProjectileParameters"); return {}; }
[[gnu::weak]] Lob Lawnf::CalculateProjectileWithSpeed(Vec2 projetilePosition, Vec2 targetVelocity, Vec2 targetCurrentPosition, float flightTime) { NotBuilt("Lawnf::CalculateProjectileWithSpeed"); return {}; }
[[gnu::weak]] void Lawnf::ZombieExplode(Vec2 position, bool isMindControlled, int theRow, DamageType damageType) { NotBuilt("Lawnf::ZombieExplode"); }
[[gnu::weak]] void Lawnf::SetZombieHealth(Ref<Zombie> zombie, float ratio) { NotBuilt("Lawnf::SetZombieHealth"); }
[[gnu::weak]] bool Lawnf::ZombieWithIron(Ref<Zombie> zombie) { NotBuilt("Lawnf::ZombieWithIron"); return {}; }
[[gnu::weak]] ZombieType Lawnf::GetRandomBungiType(bool ultimate) { NotBuilt("Lawnf::GetRandomBungiType"); return {}; }
[[gnu::weak]] Ref<Node> Lawnf::SetWaterSplat(Vec2 position, Vec2 scale, int row) { NotBuilt("Lawnf::SetWaterSplat"); return {}; }
[[gnu::weak]] void Lawnf::SetAward(Vec2 position, bool killZombie) { NotBuilt("Lawnf::SetAward"); }
[[gnu::weak]] void Lawnf::SetMusic() { NotBuilt("Lawnf::SetMusic"); }
[[gnu::weak]] RefList<SpriteRenderer> Lawnf::GetSprites(Ref<Node> root) { NotBuilt("Lawnf::GetSprites"); return {}; }
[[gnu::weak]] RefList<Node> Lawnf::GetChilds(Ref<Node> root) { NotBuilt("Lawnf::GetChilds"); return {}; }
// Always false, so code that waits for this to turn true goes on waiting, whatever the animator is
// doing.
[[gnu::weak]] bool Lawnf::IsCurrentAnimationComplete(Ref<Animator> animator, int layer) { NotBuilt("Lawnf::IsCurrentAnimationComplete"); return {}; }
[[gnu::weak]] Ref<CardUI> Lawnf::CreateCard(PlantType theSeedType, Vec2 position) { NotBuilt("Lawnf::CreateCard"); return {}; }
[[gnu::weak]] Ref<DroppedCard> Lawnf::SetDroppedCard(Vec2 position, PlantType theSeedType, int theSeedCost) { NotBuilt("Lawnf::SetDroppedCard"); return {}; }
[[gnu::weak]] bool Lawnf::CheckIfPlantUnlock(PlantType thePlantType) { NotBuilt("Lawnf::CheckIfPlantUnlock"); return {}; }
[[gnu::weak]] bool Lawnf::PresentLim(PlantType thePlantType) { NotBuilt("Lawnf::PresentLim"); return {}; }
[[gnu::weak]] PlantClass Lawnf::CheckPlantClass(PlantType thePlantType) { NotBuilt("Lawnf::CheckPlantClass"); return {}; }
// The cost is 0 at every level, as it is in GetUpgradedPlantCost. A test such as funds >= cost
// then passes even with funds at 0.
[[gnu::weak]] int Lawnf::GetPlantUpgradeCost(PlantType thePlantType, int targetLevel) { NotBuilt("Lawnf::GetPlantUpgradeCost"); return {}; }
[[gnu::weak]] int Lawnf::GetUpgradedPlantCost(PlantType thePlantType, int targetLevel) { NotBuilt("Lawnf::GetUpgradedPlantCost"); return {}; }
// The result is a List and not a single kind, so a caller has to allow for it holding no entries,
// as it does here.
[[gnu::weak]] List<PlantType> Lawnf::GetRandomPlant() { NotBuilt("Lawnf::GetRandomPlant"); return {}; }
[[gnu::weak]] PlantType Lawnf::GetHappyRandomPlantType() { NotBuilt("Lawnf::GetHappyRandomPlantType"); return {}; }
[[gnu::weak]] int Lawnf::GetRandomPlantLevel() { NotBuilt("Lawnf::GetRandomPlantLevel"); return {}; }
// The float comes back as 0, so a timer compared against it with >= counts as run out from the
// start.
[[gnu::weak]] float Lawnf::GetGloveCD() { NotBuilt("Lawnf::GetGloveCD"); return {}; }
[[gnu::weak]] int Lawnf::GetMagnetValue(BucketType bucketType) { NotBuilt("Lawnf::GetMagnetValue"); return {}; }
// The four travel queries from here to TravelDebuff answer false for every entry. Each takes its
// own enum, and C++ does not convert one enum to another by itself, so a Debuff passed to
// TravelAdvanced does not compile.
[[gnu::weak]] bool Lawnf::TravelUnlockedPlant(TravelUnlock i) { NotBuilt("Lawnf::TravelUnlockedPlant"); return {}; }
[[gnu::weak]] bool Lawnf::TravelAdvanced(AdvancedBuff i) { NotBuilt("Lawnf::TravelAdvanced"); return {}; }
[[gnu::weak]] bool Lawnf::TravelUltimate(UltimateBuff i) { NotBuilt("Lawnf::TravelUltimate"); return {}; }
[[gnu::weak]] bool Lawnf::TravelDebuff(Debuff i) { NotBuilt("Lawnf::TravelDebuff"); return {}; }
[[gnu::weak]] void Lawnf::FastBuffs(Ref<TravelMgr> travel) { NotBuilt("Lawnf::FastBuffs"); }
[[gnu::weak]] bool Lawnf::IsTravelLevel(LevelType theLevelType, int theLevelNumber) { NotBuilt("Lawnf::IsTravelLevel"); return {}; }
[[gnu::weak]] bool Lawnf::WithTravelBuff(LevelType theLevelType, int theLevelNumber) { NotBuilt("Lawnf::WithTravelBuff"); return {}; }
[[gnu::weak]] bool Lawnf::TravelHell() { NotBuilt("Lawnf::TravelHell"); return {}; }
[[gnu::weak]] bool Lawnf::TravelEndless() { NotBuilt("Lawnf::TravelEndless"); return {}; }
// An empty string, not a null one, so it is valid to join or measure. Joined to a folder name it
// leaves the folder alone, which is not the path of a map.
[[gnu::weak]] std::string Lawnf::GetTravelMapPath(int theRound) { NotBuilt("Lawnf::GetTravelMapPath"); return {}; }
// The zero value of SceneType for every round, so the scene does not change as rounds go by.
[[gnu::weak]] SceneType Lawnf::GetTravelSceneType(int theRound) { NotBuilt("Lawnf::GetTravelSceneType"); return {}; }
[[gnu::weak]] bool Lawnf::EveBalaced() { NotBuilt("Lawnf::EveBalaced"); return {}; }
// The card is passed as a Ref and comes out untouched, still showing whatever it showed before.
[[gnu::weak]] void Lawnf::ChangeCardSprite(PlantType theSeedType, Ref<CardUI> card) { NotBuilt("Lawnf::ChangeCardSprite"); }
