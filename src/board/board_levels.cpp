// What each scene and level switches on when its board is created.

#include "app/game_app.h"
#include "app/ui_mgr.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "board/roof.h"
#include "board/type_mgr.h"
#include "levels/tutor_manager.h"
#include "modes/tower_mgr.h"
#include "modes/travel_mgr.h"
#include "side/billiard_manager.h"
#include "side/custom_block_mgr.h"

namespace {

using Tag = BoardTag;
using Flags = std::vector<bool BoardTag::*>;

// Chosen changes nothing, Given clears cardSelectable, and NoBank clears both cardSelectable and
// cardBank. Apply() has no way to set them again, so a later entry cannot undo an earlier one.
enum class Cards { Chosen, Given, NoBank };

/// What a row leaves out stays as it is.
struct Settings {
  bool maze = false;
  // Pointers to the members of BoardTag that Apply() sets to true. An entry can switch a tag on
  // but not off.
  Flags flags;
  Cards cards = Cards::Chosen;
  // Optional, so that 0 is a real setting: match-three asks for a sun of 0, while an entry without
  // one keeps the sun it finds.
  std::optional<int> rows, columns, sun;
  std::optional<float> firstWave;
  std::vector<int> waterRows;
  bool tiled = false;      // every cell is roof
  bool travelMgr = false;  // implied by the buffs
  std::vector<AdvancedBuff> advanced;
  // Read only when travelMgr is set or advanced has an entry, which holds for each table entry
  // that lists one.
  std::vector<UltimateBuff> ultimate;
  std::vector<Name> parts;
  // Runs last in Apply(), so it sees the ground, tags, sun, buffs and parts of its own entry and
  // can override them.
  void (*then)(Board&) = nullptr;
};

template <class Id>
struct Entry {
  // A level may be named in several entries. They are laid over each other in table order, which
  // lets a shared entry be followed by one with just the differences.
  std::vector<Id> ids;
  Settings settings;
};
template <class Id>
using Entries = std::vector<Entry<Id>>;

constexpr int kShootingLight = 3;

/// By its registered name, so that the tables need no header of the rules that run on their own.
void AddLevelPart(Node& map, Name className) {
  const ComponentClass* part = ComponentClass::Named(className);
  // A misspelt name is logged and the level starts without that part; nothing else stops.
  if (!part) return Log::Error("no level part named {}", className.Text());
  // The node takes ownership of the new component.
  map.Attach(std::unique_ptr<Component>(part->make()), part->steps);
}

void MarkRoof(Board& board) { board.node->Add<RoofMgr>(); }
// Used as a last step by the indestructible levels, and called directly for custom maps that carry
// the same tag.
void HoldWaves(Board& board) { board.allowSummonZombie = false; }
void WheatField(Board& board) { board.boardGame = BoardGame::WheatProtection; }

void NoIntro(Board& board) {
  board.startMove = false;
  board.cardBank = false;
}

void OpenEditor(Board& board) {
  // Only now, so that the editor's parts start from the map's own ground rather than the saved one.
  board.boardTag.isCustom = board.boardTag.isEditor = true;
  // Starts the travel manager and turns on the zombies' debuffs along with the plants' buffs.
  board.EnableTravelBuff(true, true);
}

void ObsidianBuffs(Board& board) {
  board.EnableTravelBuff(true, false);
  // Must follow EnableTravelBuff(), which fills every advanced upgrade with true and would switch
  // this one back on.
  TravelMgr::Instance->advancedUpgrades[AdvancedBuff::Corruption] = false;
}

void FastCrowd(Board& board) {
  board.moreMultiplier = 3;
  board.zombieSpeedAdder = 2;
}

void RackBalls(Board&) {
  using enum BilliardBallType;
  struct Ball {
    int column, row;
    BilliardBallType type;
  };
  static const std::vector<Ball> racks[] = {{{6, 1, Cherry}, {6, 2, Iron}, {6, 3, Ice}},
                                            {{6, 0, Hypno}, {6, 1, Cherry}, {6, 2, Iron}, {6, 3, Ice}, {6, 4, Sun}},
                                            {{9, 2, Hypno},
                                             {10, 1, Sun},
                                             {10, 2, Cherry},
                                             {10, 3, Ice},
                                             {11, 0, Iron},
                                             {11, 1, Hypno},
                                             {11, 2, Sun},
                                             {11, 3, Cherry},
                                             {11, 4, Ice}}};
  // The rack is chosen by the distance from BilliardBall, so BilliardBall, BilliardBall2 and
  // BilliardBall3 must keep consecutive values in that order. The first gives index 0, three balls
  // in column 6, and the third gives index 2, nine balls.
  for (const auto& [column, row, type] : racks[GameAPP::theBoardLevel - static_cast<int>(ChallengeLevel::BilliardBall)])
    BilliardManager::SetBall(column, row, type);
}

void StartTutorial(Board& board) {
  // The tutorial runs only while it is not disabled and advantureZhouMu is 1. Otherwise neither
  // the manager nor the tag is set.
  if (GameAPP::disablelevelTutor || GameAPP::advantureZhouMu != 1) return;
  board.node->Add<TutorManager>();
  board.boardTag.isTutor = true;
}

// clang-format off
const Entries<SceneType>& Scenes() {
  using enum SceneType;
  // These go on before the level's own entries, so they act as defaults. Water rows count from 0:
  // a pool of six rows has its water in rows 2 and 3. A scene without an entry leaves the board as
  // it was created.
  static const Entries<SceneType> table{
      {{Night}, {.flags = {&Tag::isNight}, .sun = 150}},
      {{Pool}, {.rows = 6, .sun = 300, .waterRows = {2, 3}}},
      {{NightPool}, {.flags = {&Tag::isNight}, .rows = 6, .sun = 150, .waterRows = {2, 3}}},
      {{Roof}, {.flags = {&Tag::isRoof}, .sun = 300, .tiled = true, .then = MarkRoof}},
      {{Day_6}, {.rows = 6}},
      {{Night_6, PVPScaryPot}, {.flags = {&Tag::isNight}, .rows = 6, .sun = 150}},
      {{BigDay}, {.flags = {&Tag::isBigMap}, .rows = 12, .columns = 24}},
      {{BigPool, Test_green}, {.flags = {&Tag::isBigMap}, .rows = 12, .columns = 24, .waterRows = {4, 5, 6, 7}}},
      {{Travel_roof}, {.rows = 6, .sun = 300, .tiled = true}},
      {{MidDay}, {.flags = {&Tag::isMidMap}, .rows = 8, .columns = 12}},
      {{BilliardBallDay}, {.flags = {&Tag::disableMower}, .firstWave = 3}},
      {{BilliardBallMidDay},
       {.flags = {&Tag::isMidMap, &Tag::isMidMap2, &Tag::disableMower}, .rows = 8, .columns = 17, .firstWave = 3}},
  };
  return table;
}

// Shared by the adventure, challenge and explore tables and by custom maps saved with a conveyor,
// so a change here reaches all of them.
const Settings kConveyor{.flags = {&Tag::isConvey}, .cards = Cards::NoBank};

const Entries<int>& AdventureLevels() {
  // Levels not listed need nothing beyond their scene.
  static const Entries<int> table{
      {{1, 4, 7, 8, 10, 13, 15, 22, 24, 30, 35, 42}, {.then = StartTutorial}},
      {{27, 36, 45}, kConveyor},
  };
  return table;
}

const Entries<ChallengeLevel>& ChallengeLevels() {
  using enum ChallengeLevel;
  using enum Cards;
  using A = AdvancedBuff;
  using U = UltimateBuff;
  constexpr auto allTravel = &Tag::enableAllTravelPlant, superRandom = &Tag::isSuperRandom;
  // Order matters where a level appears more than once. TowerDefense5 first gets the maze, free
  // card choice and 2000 sun from the group, then its quest part. Shooting5 matches three entries:
  // the shooting tag with its light, the newShooting tag, and its own buffs. For sun, size and
  // first wave the last entry that gives a value wins, while tags, parts and buffs add up.
  static const Entries<ChallengeLevel> table{
      {{FlagRandomPlant, FlagRandomAll, Explosion, Gargantuar}, {.sun = 1000}},
      {{ScaredDream, FlagDream}, {.flags = {&Tag::isScaredyDream}}},
      {{TowerDefense}, {.maze = true, .flags = {&Tag::isTowerDefence}, .rows = 5, .firstWave = 3}},
      {{TowerDefense2}, {.maze = true, .flags = {&Tag::isTowerDefence}, .rows = 6, .firstWave = 3}},
      {{TowerDefense3, TowerDefense4, TowerDefense5, TowerDefense6},
       {.maze = true, .flags = {&Tag::isFreeCardSelect, &Tag::isTowerDefence}, .sun = 2000, .firstWave = 3}},
      {{TowerDefense5}, {.parts = {"Tower5_quest"}}},
      {{TowerDefense6}, {.parts = {"Tower6_quest"}}},
      {{RandomTower}, {.maze = true, .flags = {allTravel, superRandom, &Tag::isTowerDefence}, .sun = 3000}},
      {{Column, Travel12}, {.flags = {&Tag::isColumn}}},
      {{SuperPresent}, {.flags = {superRandom}, .sun = 1500}},
      {{UltimatePresent}, {.flags = {superRandom}, .sun = 3000}},
      {{Shooting, FlagShooting, Shooting2, FlagShooting2, Shooting3, FlagShooting3, ShootingAll, Shooting4, Shooting5},
       {.flags = {&Tag::isShooting}, .then = [](Board& board) { board.SetMaxLightLevel(kShootingLight); }}},
      {{Shooting3, FlagShooting3},
       {.advanced = {A::SuperFirePeaPierce, A::ObsidianSpike_health},
        .ultimate = {U::Pumpkin_threeMinions, U::Pumpkin_damage}}},
      {{ShootingAll},
       {.advanced = {A::SuperFirePeaPierce, A::ObsidianSpike_health, A::CardsInBattle},
        .ultimate = {U::Pumpkin_threeMinions, U::Pumpkin_damage}}},
      {{Shooting4, Shooting5}, {.flags = {&Tag::newShooting}}},
      {{Shooting5},
       {.advanced = {A::LaserUmbrella_shield, A::LaserUmbrella_ray},
        .ultimate = {U::SolarCabbage_sunShots, U::SolarCabbage_damage}}},
      {{SeedRain},
       {.flags = {&Tag::isSeedRain}, .sun = 300,
        .then = [](Board& board) { Place("Image/Rain/RainPrefab", {board.node, Vec2{5, 10}}); }}},
      {{Indestructible}, {.flags = {&Tag::isIndestructible}, .sun = 7500, .then = HoldWaves}},
      {{CustomMapEditor}, {.parts = {"CustomBlockMgr", "CustomData"}, .then = OpenEditor}},
      {{CustomMap}, {.then = [](Board& board) { board.CustomMapSettings(); }}},
      {{PogoParty}, {.firstWave = 30}},
      {{Garden1, Garden2, Garden3, Garden4, Garden5}, {.flags = {&Tag::isGarden}, .cards = Given}},
      {{WheatProtection, DisMix}, {.flags = {allTravel}, .cards = NoBank, .firstWave = 3, .then = WheatField}},
      {{DisMix}, {.flags = {&Tag::isDixMix, superRandom}}},
      {{Squalour, HypnoNut, Boss, FlagConvey, BungiBattle, GloveZombie}, kConveyor},
      {{Boss}, {.flags = {&Tag::isBoss}}},
      {{FlagConvey, FlagExchange2}, {.flags = {allTravel, superRandom}}},
      {{BungiBattle}, {.flags = {&Tag::bungiBattle}}},
      {{GloveZombie}, {.flags = {&Tag::freeGloveZombie}}},
      {{Mirror}, {.flags = {&Tag::isMirror}}},
      {{FlagExchange, FlagExchange2}, {.flags = {&Tag::isExchange}, .cards = Given, .firstWave = 3}},
      {{Loon}, {.flags = {&Tag::shooting_loon, allTravel}, .then = [](Board& board) { board.theMoney = 100000; }}},
      {{ObsidianImp}, {.flags = {allTravel, &Tag::isObsidianImp}, .firstWave = 30, .then = ObsidianBuffs}},
      {{ImitaterRandom, ImitaterRandom2}, {.flags = {allTravel, superRandom}, .cards = Given}},
      {{Single}, {.flags = {&Tag::isSingle}, .cards = Given, .travelMgr = true, .parts = {"SingleBuffManager"}}},
      {{MatchThree}, {.flags = {&Tag::isMatchThree}, .cards = Given, .sun = 0, .firstWave = 3}},
      {{ScaryPot, ScaryPot2, ScaryPot3}, {.flags = {&Tag::isScaryPot}, .sun = 0, .then = NoIntro}},
      {{NewGarden}, {.flags = {&Tag::isGardenBattle}, .cards = Given, .firstWave = 3, .parts = {"GardenBattleManager"}}},
      {{TravelAll}, {.flags = {allTravel}, .sun = 3000}},
      {{UltimateBattle},
       {.flags = {allTravel, &Tag::isBoss2}, .then = [](Board&) { Lawnf::FastBuffs(TravelMgr::Begin()); }}},
      {{LookStar}, {.flags = {&Tag::isLookStar}, .parts = {"LookingStar"}}},
      {{RandomMix, RandomMix2},
       {.flags = {superRandom, allTravel}, .sun = 1000, .advanced = {A::FastCards, A::FreeGlove, A::RicherSun}}},
      {{RandomMix}, {.flags = {&Tag::isRandomMix}}},
      {{RandomMix2}, {.flags = {&Tag::isRandomMix2}, .then = [](Board& board) { board.UpdateRandomData(false); }}},
      {{UltimateRandom, OppositeRandom, UltimateRandom2}, {.flags = {superRandom, allTravel}, .sun = 1500}},
      {{UltimateRandom, UltimateRandom2},
       {.flags = {&Tag::isUltimateSuperRandom, &Tag::disableMower}, .advanced = {A::FreeGlove}}},
      {{UltimateRandom}, {.cards = Given}},
      {{OppositeRandom, UltimateRandom2}, {.flags = {&Tag::oppsiteBuff}}},
      {{HappyRandom},
       {.flags = {&Tag::isHappyRandom, superRandom, allTravel}, .cards = Given, .sun = 3000,
        .then = [](Board& board) { board.fallSun = false; }}},
      {{BilliardBall}, {.cards = NoBank, .then = RackBalls}},
      {{BilliardBall2, BilliardBall3}, {.cards = Given, .sun = 0, .then = RackBalls}},
      {{PVPScaryPot},
       {.flags = {&Tag::enableTravelPlant, allTravel, &Tag::pvpScaryPot, &Tag::isScaryPot, superRandom},
        .then = [](Board& board) { board.startMove = false; }}},
  };
  return table;
}

const Entries<int>& ZombieSideLevels() {
  // The night tag is already set for the whole level type in SetUniqueLevel(), so these add just
  // the roof and, for 25 and 26, the drop count.
  static const Entries<int> table{
      {{25, 26}, {.flags = {&Tag::isRoof}, .then = [](Board& board) { board.izDropCount = 2; }}},
      {{28, 29, 30}, {.flags = {&Tag::isRoof}}},
  };
  return table;
}

const Entries<SurvivalLevel>& SurvivalLevels() {
  using enum SurvivalLevel;
  // Travel2 takes the travel tags from the group first and then its own sun, cards and halted
  // waves.
  static const Entries<SurvivalLevel> table{
      {{PoolEndless, DayEndless, NightEndless, FogEndless, RoofEndless}, {.flags = {&Tag::isEndless}}},
      {{Travel, Travel2, Travel3, Travel4}, {.flags = {&Tag::enableTravelPlant, &Tag::isTravel}}},
      {{Travel2}, {.flags = {&Tag::isIndestructible}, .cards = Cards::Given, .sun = 5000, .then = HoldWaves}},
      {{EndlessTower}, {.maze = true, .flags = {&Tag::isTowerDefence}, .sun = 1000, .firstWave = 3}},
      {{EndlessSuperRandom}, {.flags = {&Tag::isSuperRandom, &Tag::isEndless}, .sun = 3000}},
  };
  return table;
}

const Entries<ExploreLevel>& ExploreLevels() {
  using enum ExploreLevel;
  static const Entries<ExploreLevel> table{
      {{MorePotatoMine, BigChomper, HypnoBlover, CherryJalapeno}, kConveyor},
      {{CherryJalapeno}, {.firstWave = 6, .then = FastCrowd}},
  };
  return table;
}
// clang-format on

void LayGround(Board& board, const Settings& settings) {
  // Called while rowNum and columnNum still hold the values from before this entry.
  if (settings.maze) TowerMgr::SetBox(GameAPP::theBoardLevel);
  board.rowNum = settings.rows.value_or(board.rowNum);
  board.columnNum = settings.columns.value_or(board.columnNum);
  // Water is recorded twice, once for the row as a whole and once for its cells below. Both must
  // agree.
  for (const int row : settings.waterRows) board.roadType[row] = RoadType::Water;
  // Goes over every column the array has, not only the first columnNum. Roof is laid before water,
  // so a tiled entry with water rows would keep its water.
  for (auto& column : board.boxType) {
    if (settings.tiled) column.Fill(BoxType::Roof);
    for (const int row : settings.waterRows) column[row] = BoxType::Water;
  }
}

void Apply(Board& board, const Settings& settings) {
  LayGround(board, settings);
  // Tags that earlier entries switched on stay on, so the tags of a scene and of its level add up.
  for (const auto flag : settings.flags) board.boardTag.*flag = true;
  if (settings.cards != Cards::Chosen) board.cardSelectable = false;
  if (settings.cards == Cards::NoBank) board.cardBank = false;
  board.theSun = settings.sun.value_or(board.theSun);
  board.newZombieWaveCountDown = settings.firstWave.value_or(board.newZombieWaveCountDown);
  // Begin() is called only for entries that need the manager, and the buffs below are set on the
  // instance it returns.
  if (settings.travelMgr || !settings.advanced.empty()) {
    const Ref<TravelMgr> buffs = TravelMgr::Begin();
    for (const auto buff : settings.advanced) buffs->advancedUpgrades[buff] = true;
    for (const auto buff : settings.ultimate) buffs->ultimateUpgrades[buff] = true;
  }
  // Parts are attached before the last step. OpenEditor() depends on this, as it sets the custom
  // and editor tags only once the parts are there.
  for (const Name part : settings.parts) AddLevelPart(*board.node, part);
  if (settings.then) settings.then(board);
}

/// Every entry that names `id`, in order.
template <class Id>
void ApplyAll(Board& board, const Entries<Id>& table, auto id) {
  for (const auto& [ids, settings] : table) {
    // The count serves as a yes or no, so an id listed twice in one entry still applies it once.
    // The cast lets a plain level number be compared with the enum of the table. An id found
    // nowhere changes nothing.
    if (std::ranges::count(ids, static_cast<Id>(id))) Apply(board, settings);
  }
}

/// Numbers from a file, so any.
void SwitchOn(auto& flags, const List<int>& numbers) {
  for (const int number : numbers) {
    // Numbers outside the array are skipped rather than written past its end, and entries already
    // on stay on.
    if (flags.InRange(number)) flags[number] = true;
  }
}

void ApplyCustomLevel(Board& board, const CustomBlockData& saved) {
  BoardTag& tag = board.boardTag;
  board.theSun = saved.startSun;
  // These tags are assigned, not just switched on, so a false in the saved map clears one that was
  // set before.
  tag.enableAllTravelPlant = saved.enableTravelPlant;
  tag.enableTravelBuff = saved.enableTravelBuff;
  tag.isSeedRain = saved.isSeedRain;
  tag.isIndestructible = saved.isIndestructible;
  tag.isColumn = saved.isColumn;
  tag.isScaredyDream = saved.isScaredyDream;
  tag.isSuperRandom = saved.isSuperRandom;
  // Goes through the shared conveyor settings, so that the card bank and card choice are closed
  // along with setting the tag.
  if (saved.isConvey) Apply(board, kConveyor);
  // A saved health of 0 or less counts as 1.
  board.zombieHealthAdder = saved.zombieHealth > 0 ? saved.zombieHealth : 1;
  // Needs a live TravelMgr, which is why CustomMapSettings() calls Begin() before coming here.
  SwitchOn(TravelMgr::Instance->advancedUpgrades, saved.advBuffs);
  SwitchOn(TravelMgr::Instance->ultimateUpgrades, saved.ultiBuffs);
  SwitchOn(TravelMgr::Instance->debuff, saved.debuffs);
}

}  // namespace

void Board::SetUniqueLevel() {
  const int level = GameAPP::theBoardLevel;
  sceneType = UIMgr::GetSceneType(GameAPP::theBoardType, level);
  // The scene goes first so that the level can override it. With a night scene's 150 sun, a level
  // asking for 1000 ends at 1000, and one without a sun of its own keeps 150.
  NormalSceneSettings(sceneType);
  switch (GameAPP::theBoardType) {
    case LevelType::Advanture: return ApplyAll(*this, AdventureLevels(), level);
    case LevelType::Challenge: return ApplyAll(*this, ChallengeLevels(), level);
    case LevelType::Survival: return ApplyAll(*this, SurvivalLevels(), level);
    case LevelType::Explore: return ApplyAll(*this, ExploreLevels(), level);
    case LevelType::IZ: boardTag.isNight = true; return ApplyAll(*this, ZombieSideLevels(), level);
    case LevelType::TravelAdvanture:
      // The sun is doubled after the scene has set it, so a pool's 300 becomes 600.
      return Apply(*this, {.flags = {&Tag::enableTravelPlant}, .sun = theSun * 2, .travelMgr = true});
  }
}

void Board::NormalSceneSettings(SceneType type) { ApplyAll(*this, Scenes(), type); }

void Board::CustomMapSettings() {
  boardTag.isCustom = true;
  // May be null when there is no saved map. The board is then still marked custom and the travel
  // manager started, but the level keeps the settings it has.
  const auto saved = CustomBlockMgr::GetBlockData();
  if (saved && saved->sceneType == SceneType::BigDay) AddLevelPart(*node, "CustomBlockMgr");
  TravelMgr::Begin();
  if (saved) ApplyCustomLevel(*this, *saved);
  // Tested after the saved tags are in, because the saved map decides whether waves are held.
  if (boardTag.isIndestructible) HoldWaves(*this);
  // Also after the saved buffs: this fills both upgrade lists, then turns off its three exceptions
  // even if the map had saved them. The saved debuffs stay as they are.
  if (boardTag.enableTravelBuff) EnableTravelBuff(false, false);
}

void Board::EnableTravelBuff(bool add, bool zombie) {
  // Without add the existing instance is used, so one must have been started before.
  const Ref<TravelMgr> buffs = add ? TravelMgr::Begin() : TravelMgr::Instance;
  buffs->advancedUpgrades.Fill(true);
  buffs->ultimateUpgrades.Fill(true);
  if (zombie) buffs->debuff.Fill(true);
  SetMaxLightLevel(kBrightLawnLight);
  // Cleared after the fill, which would otherwise turn them on with the rest.
  for (const auto buff : {AdvancedBuff::TrueCherryBomb, AdvancedBuff::TrueDoom, AdvancedBuff::PlantColumn})
    buffs->advancedUpgrades[buff] = false;
}

void Board::TravelSettings() {
  // The light is raised only if the buff is held when this is called.
  if (Lawnf::TravelAdvanced(AdvancedBuff::BrightLawn)) SetMaxLightLevel(kBrightLawnLight);
}

void Board::InitSeedPool() {
  using enum PlantType;
  // The scene type and the tags are read here, so this must run after SetUniqueLevel() has set
  // them. Water plants are judged by the scene's type, not by the rows actually under water.
  const bool hasPool = OneOf(sceneType, SceneType::Pool, SceneType::NightPool, SceneType::BigPool);
  seedPool = Lawnf::KindsWithTemplate();
  // Starts from all kinds with a template and strikes out the listed ones, the ultimates unless
  // the level is super random, and the water plants where the scene has no pool.
  std::erase_if(seedPool, [&](PlantType kind) {
    return OneOf(kind, SunFlower, EndoFlameGirl, PresentZombie, BigSunNut, CattailGirl, BigWallNut, CustomPeashooter,
                 TallNut, SunShroom, TwinFlower, SpikeRock, GloomShroom, SeaSunShroom, CobCannon, SuperMachineNut) ||
           (Lawnf::CheckPlantClass(kind) == PlantClass::Ultimate && !boardTag.isSuperRandom) ||
           (TypeMgr::IsWaterPlant(kind) && !hasPool);
  });
}
