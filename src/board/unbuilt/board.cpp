// Stand-ins that give way to the real definitions. Delete this file once Board is built.

#include "board/board.h"

// The `co_return` is what makes this a coroutine, so the Sequence it returns is built by the
// coroutine machinery and ends without waiting for anything. With an empty body it would be an
// ordinary function that runs off its end without a value. `static` keeps the name private to this
// file.
static Sequence Nothing() { co_return; }

// clang-format off
[[gnu::weak]] void Board::Created() { NotBuilt("Board::Created"); }
// Weakness belongs to each function, not to the class. A strong definition of this one method
// replaces it at link time with no duplicate symbol error, while its neighbours stay in force, so
// the methods can move over one at a time.
[[gnu::weak]] void Board::FirstFrame() { NotBuilt("Board::FirstFrame"); }
[[gnu::weak]] void Board::Frame() { NotBuilt("Board::Frame"); }
[[gnu::weak]] void Board::Destroyed() { NotBuilt("Board::Destroyed"); }
[[gnu::weak]] void Board::SetUniqueLevel() { NotBuilt("Board::SetUniqueLevel"); }
// The text given to NotBuilt is a plain string that no compiler checks against the function, so a
// rename has to change both.
[[gnu::weak]] void Board::NormalSceneSettings(SceneType type) { NotBuilt("Board::NormalSceneSettings"); }
[[gnu::weak]] void Board::CustomMapSettings() { NotBuilt("Board::CustomMapSettings"); }
[[gnu::weak]] void Board::InitIZSettings() { NotBuilt("Board::InitIZSettings"); }
[[gnu::weak]] void Board::TravelSettings() { NotBuilt("Board::TravelSettings"); }
[[gnu::weak]] void Board::EnableTravelBuff(bool add, bool zombie) { NotBuilt("Board::EnableTravelBuff"); }
[[gnu::weak]] void Board::InitSeedPool() { NotBuilt("Board::InitSeedPool"); }
[[gnu::weak]] void Board::SetPrePlants() { NotBuilt("Board::SetPrePlants"); }
[[gnu::weak]] void Board::SetSuperTorch() { NotBuilt("Board::SetSuperTorch"); }
[[gnu::weak]] void Board::SetSuperKelp() { NotBuilt("Board::SetSuperKelp"); }
[[gnu::weak]] void Board::ShowPlantHealth() { NotBuilt("Board::ShowPlantHealth"); }
[[gnu::weak]] void Board::ShowZombieHealth() { NotBuilt("Board::ShowZombieHealth"); }
[[gnu::weak]] void Board::StatisticsPlant(PlantType thePlantType) { NotBuilt("Board::StatisticsPlant"); }
[[gnu::weak]] void Board::UseSun(int count) { NotBuilt("Board::UseSun"); }
// Parameter types are part of the linked symbol. Only a definition taking (int, int, bool)
// replaces this one, and if the declaration in the header changes, this line must change with it
// or it no longer matches a member of Board.
[[gnu::weak]] void Board::GetSun(int count, int r, bool save) { NotBuilt("Board::GetSun"); }
[[gnu::weak]] void Board::NewZombieUpdate() { NotBuilt("Board::NewZombieUpdate"); }
// Gives 0, as GetRandomWaterRow does. That is an ordinary int and no marker of failure, so the
// caller cannot tell from the value that no row was picked.
[[gnu::weak]] int Board::GetRandomLandRow() { NotBuilt("Board::GetRandomLandRow"); return {}; }
[[gnu::weak]] int Board::GetRandomWaterRow() { NotBuilt("Board::GetRandomWaterRow"); return {}; }
// The list is default-made whatever is asked: min 1, max 5 and count 3 still yield no numbers.
// Check its size before indexing it.
[[gnu::weak]] List<int> Board::PickUniqueRandomNumbers(int min, int max, int count) { NotBuilt("Board::PickUniqueRandomNumbers"); return {}; }
[[gnu::weak]] void Board::SetTowerDefanceZombieHealth(Ref<Zombie> z) { NotBuilt("Board::SetTowerDefanceZombieHealth"); }
[[gnu::weak]] void Board::SetHealthInTravel(Ref<Zombie> z) { NotBuilt("Board::SetHealthInTravel"); }
[[gnu::weak]] void Board::EnterNextRound() { NotBuilt("Board::EnterNextRound"); }
[[gnu::weak]] void Board::StartNextRound() { NotBuilt("Board::StartNextRound"); }
[[gnu::weak]] void Board::Travel() { NotBuilt("Board::Travel"); }
[[gnu::weak]] void Board::ShowChoice(int round) { NotBuilt("Board::ShowChoice"); }
[[gnu::weak]] void Board::TravelNextRound() { NotBuilt("Board::TravelNextRound"); }
[[gnu::weak]] void Board::ClearTheBoard() { NotBuilt("Board::ClearTheBoard"); }
// The options are borrowed by const reference for the length of the call, and no copy is kept
// here.
[[gnu::weak]] void Board::SetDoom(int theColumn, int theRow, const DoomOptions& options) { NotBuilt("Board::SetDoom"); }
[[gnu::weak]] void Board::CreateCherryExplode(Vec2 v, int theRow, BombType bombType) { NotBuilt("Board::CreateCherryExplode"); }
[[gnu::weak]] void Board::CreateFreeze(Vec2 pos) { NotBuilt("Board::CreateFreeze"); }
[[gnu::weak]] void Board::CreateFireLine(int theFireRow, const FireLineOptions& options) { NotBuilt("Board::CreateFireLine"); }
[[gnu::weak]] void Board::FireSnowPea(Ref<Bullet> bullet, Ref<Plant> torch) { NotBuilt("Board::FireSnowPea"); }
// The flag `fromThreeTorch` makes no difference to the false returned. RedFirePea, FirePuffPea and
// FireCherry answer the same way, whereas FireSnowPea and OrangeFirePea return nothing for a
// caller to test.
[[gnu::weak]] bool Board::YellowFirePea(Ref<Bullet> bullet, Ref<Plant> torch, bool fromThreeTorch) { NotBuilt("Board::YellowFirePea"); return {}; }
[[gnu::weak]] void Board::OrangeFirePea(Ref<Bullet> bullet, Ref<Plant> torch) { NotBuilt("Board::OrangeFirePea"); }
[[gnu::weak]] bool Board::RedFirePea(Ref<Bullet> bullet, Ref<Plant> torch) { NotBuilt("Board::RedFirePea"); return {}; }
[[gnu::weak]] bool Board::FirePuffPea(Ref<Bullet> bullet, Ref<Plant> torch) { NotBuilt("Board::FirePuffPea"); return {}; }
[[gnu::weak]] bool Board::FireCherry(Ref<Bullet> bullet, Ref<Plant> torch) { NotBuilt("Board::FireCherry"); return {}; }
[[gnu::weak]] void Board::SetMaxLightLevel(int level) { NotBuilt("Board::SetMaxLightLevel"); }
[[gnu::weak]] void Board::TempAddLightLevel(float time) { NotBuilt("Board::TempAddLightLevel"); }
[[gnu::weak]] void Board::ActiveCreateMeteorite() { NotBuilt("Board::ActiveCreateMeteorite"); }
// Returns a default Ref. No plant has been made for it to refer to, so the caller must test it
// before use.
[[gnu::weak]] Ref<Plant> Board::SetEvePlants(int theColumn, int theRow, bool fromWheat) { NotBuilt("Board::SetEvePlants"); return {}; }
[[gnu::weak]] bool Board::WheatLimit(PlantType plantType) { NotBuilt("Board::WheatLimit"); return {}; }
[[gnu::weak]] void Board::SetRandomZombies(float t) { NotBuilt("Board::SetRandomZombies"); }
// `{}` gives the enum its zero value, whichever kind carries the number 0. It is not a random
// pick, and repeated calls give the same kind.
[[gnu::weak]] PlantType Board::GetMatchThreePlant() { NotBuilt("Board::GetMatchThreePlant"); return {}; }
[[gnu::weak]] void Board::SetMatchThreePlant() { NotBuilt("Board::SetMatchThreePlant"); }
[[gnu::weak]] void Board::RefrashMatchThreePlant() { NotBuilt("Board::RefrashMatchThreePlant"); }
[[gnu::weak]] void Board::GetHappyRandomCard() { NotBuilt("Board::GetHappyRandomCard"); }
[[gnu::weak]] void Board::UpdateRandomData(bool showText) { NotBuilt("Board::UpdateRandomData"); }
[[gnu::weak]] void Board::InitBoxInfo() { NotBuilt("Board::InitBoxInfo"); }
[[gnu::weak]] void Board::SetDeviation() { NotBuilt("Board::SetDeviation"); }
[[gnu::weak]] void Board::SetBoundaries() { NotBuilt("Board::SetBoundaries"); }
[[gnu::weak]] void Board::SetLayerMask() { NotBuilt("Board::SetLayerMask"); }
[[gnu::weak]] void Board::GetPlane() { NotBuilt("Board::GetPlane"); }
// A weak definition is enough to satisfy the linker. If the real one sits in a static library, its
// object is not pulled in for this symbol's sake alone, so it has to be linked directly or be
// needed for something else.
[[gnu::weak]] void Board::LevelUpdate() { NotBuilt("Board::LevelUpdate"); }
[[gnu::weak]] void Board::SunUpdate() { NotBuilt("Board::SunUpdate"); }
[[gnu::weak]] void Board::SeedRainUpdate() { NotBuilt("Board::SeedRainUpdate"); }
[[gnu::weak]] void Board::IceRoadUpdate() { NotBuilt("Board::IceRoadUpdate"); }
[[gnu::weak]] void Board::WaterYUpdate() { NotBuilt("Board::WaterYUpdate"); }
[[gnu::weak]] void Board::EveUpdate() { NotBuilt("Board::EveUpdate"); }
[[gnu::weak]] void Board::UpdateZombieHealth() { NotBuilt("Board::UpdateZombieHealth"); }
[[gnu::weak]] void Board::UniqueEvent() { NotBuilt("Board::UniqueEvent"); }
[[gnu::weak]] void Board::RandomCardUpdate() { NotBuilt("Board::RandomCardUpdate"); }
[[gnu::weak]] void Board::ControledPlantUpdate() { NotBuilt("Board::ControledPlantUpdate"); }
[[gnu::weak]] void Board::SurvivalPunish() { NotBuilt("Board::SurvivalPunish"); }
// This is an ordinary function, since it has no `co_` keyword of its own. NotBuilt therefore runs
// at the call itself, before the Sequence exists. With a `co_return` written here instead, the
// moment of the report would depend on how Sequence starts its coroutines.
[[gnu::weak]] Sequence Board::CheckZombieNum() { NotBuilt("Board::CheckZombieNum"); return Nothing(); }
// Returns a finished-on-first-run coroutine from Nothing() instead of `{}`, so whoever runs the
// Sequence has a real one to step through and does not depend on what a default-made Sequence
// would do.
[[gnu::weak]] Sequence Board::DelayNextRound() { NotBuilt("Board::DelayNextRound"); return Nothing(); }
[[gnu::weak]] void Board::SetPit(int theColumn, int theRow) { NotBuilt("Board::SetPit"); }
[[gnu::weak]] void Board::CreateFireAnim(int row) { NotBuilt("Board::CreateFireAnim"); }
[[gnu::weak]] void Board::KillSprite(Ref<Bullet> bullet) { NotBuilt("Board::KillSprite"); }
[[gnu::weak]] void Board::DecreaseLightLevel() { NotBuilt("Board::DecreaseLightLevel"); }
[[gnu::weak]] void Board::MeteoriteUpdate() { NotBuilt("Board::MeteoriteUpdate"); }
[[gnu::weak]] void Board::PassiveCreateMeteorite() { NotBuilt("Board::PassiveCreateMeteorite"); }
[[gnu::weak]] void Board::PassiveUltimateMeteorite() { NotBuilt("Board::PassiveUltimateMeteorite"); }
[[gnu::weak]] void Board::CreateSolar() { NotBuilt("Board::CreateSolar"); }
[[gnu::weak]] void Board::CreatePassiveMateorite() { NotBuilt("Board::CreatePassiveMateorite"); }
[[gnu::weak]] void Board::CreateActiveMateorite() { NotBuilt("Board::CreateActiveMateorite"); }
[[gnu::weak]] void Board::CreateUltimateMateorite() { NotBuilt("Board::CreateUltimateMateorite"); }
[[gnu::weak]] void Board::MatchThreeUpdate() { NotBuilt("Board::MatchThreeUpdate"); }
// False for every plant, with or without `tip`, so a caller that loops until no match is left
// stops at its first check.
[[gnu::weak]] bool Board::CheckMatch(Ref<Plant> plant, bool tip) { NotBuilt("Board::CheckMatch"); return {}; }
// The list comes by const reference: its entries cannot be swapped or removed through it, and
// nothing holds on to it after the call.
[[gnu::weak]] void Board::HeighLightPlant(const RefList<Plant>& plants) { NotBuilt("Board::HeighLightPlant"); }
[[gnu::weak]] void Board::HappyRandomUpdate() { NotBuilt("Board::HappyRandomUpdate"); }
[[gnu::weak]] void Board::RefreshHappyRandomCards() { NotBuilt("Board::RefreshHappyRandomCards"); }
[[gnu::weak]] void Board::MoveControlPlant(Direction index) { NotBuilt("Board::MoveControlPlant"); }
[[gnu::weak]] void Board::SinglePresentUpdate() { NotBuilt("Board::SinglePresentUpdate"); }
[[gnu::weak]] void Board::CreateRandomPresent() { NotBuilt("Board::CreateRandomPresent"); }
// The zero value again, as in GetMatchThreePlant. No pool is read or drawn down, so the call
// leaves the seeds as they were.
[[gnu::weak]] PlantType Board::GetSeedInPool() { NotBuilt("Board::GetSeedInPool"); return {}; }
