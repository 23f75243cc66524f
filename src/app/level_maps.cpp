// Which map each level is played on.

#include "app/game_app.h"
#include "app/ui_mgr.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "side/custom_block_mgr.h"

namespace {

using enum SceneType;
using C = ChallengeLevel;
using S = SurvivalLevel;
using E = ExploreLevel;
using T = TravelAdvanture;

/// The maps of the levels that are not played on the day lawn, for each sort of level.
template <class Level>
struct SceneLevels {
  // The scene shared by all the levels in the list beside it.
  SceneType scene;
  List<Level> levels;
};

// `SceneIn` returns the first row that holds a level, so one listed twice would take the earlier
// scene. A level in no row, such as `TowerDefense`, gets the day lawn as its scene, even where
// `GetMapName` gives it a maze background.
const SceneLevels<ChallengeLevel> kChallengeScenes[] = {
    {Night, {C::Travel3,   C::Travel4,    C::FlagNight,      C::SuperHypno,  C::SuperHypno2, C::SuperHypno3,
             C::SuperFume, C::SuperFume2, C::SuperFume3,     C::ScaredDream, C::FlagDream,   C::FlagElite,
             C::PolDance,  C::PuffTime,   C::GoldMagnet,     C::Garden2,     C::Travel14,    C::MatchThree,
             C::ScaryPot,  C::ScaryPot2,  C::UltimateBattle, C::ScaryPot3}},
    {Pool,
     {C::Travel5, C::Travel6, C::SuperKelp, C::FlagPool, C::DriverBattle, C::Garden3, C::Travel15, C::TravelAll,
      C::UltimateRandom, C::Shooting5}},
    {NightPool,
     {C::SeedRain, C::Indestructible, C::AirBattle, C::Travel7, C::Travel8, C::Travel9, C::SuperStar, C::SuperPumpkin,
      C::FlagFog, C::Garden4}},
    {Roof,
     {C::Explosion, C::PogoParty, C::Travel10, C::Gargantuar, C::SuperMelon, C::SuperUmbrella, C::Boss, C::FlagRoof,
      C::Garden5, C::BungiBattle}},
    {Day_6,
     {C::Column, C::SuperPresent, C::Squalour, C::Mirror, C::FlagExchange, C::FlagExchange2, C::Travel13, C::FlagConvey,
      C::ObsidianImp, C::ShootingAll, C::ImitaterRandom, C::ImitaterRandom2, C::DisMix, C::RandomMix, C::RandomMix2,
      C::GloveZombie, C::HappyRandom, C::OppositeRandom, C::UltimateRandom2}},
    {Night_6, {C::TowerDefense2, C::HypnoNut, C::PuffTime2, C::Single}},
    {BigDay,
     {C::BigMapDay, C::UltimatePresent, C::TowerDefense3, C::CustomMapEditor, C::RandomTower, C::TowerDefense4,
      C::TowerDefense5, C::TowerDefense6}},
    {BigPool, {C::BigMapPool}},
    {Travel_roof, {C::Travel12}},
    {MidDay, {C::NewGarden}},
    {BilliardBallDay, {C::BilliardBall, C::BilliardBall2}},
    {BilliardBallMidDay, {C::BilliardBall3}},
    {PVPScaryPot, {C::PVPScaryPot}},
};
// `EndlessTower` gets its scene here, but its background comes from a special case in
// `GetMapName`.
const SceneLevels<SurvivalLevel> kSurvivalScenes[] = {
    {Night, {S::NightNormal, S::NightHard, S::NightEndless}}, {Pool, {S::PoolNormal, S::PoolHard, S::PoolEndless}},
    {NightPool, {S::FogNormal, S::FogHard, S::FogEndless}},   {BigDay, {S::EndlessTower}},
    {Roof, {S::RoofNormal, S::RoofHard, S::RoofEndless}},     {Day_6, {S::EndlessSuperRandom}},
};
const SceneLevels<ExploreLevel> kExploreScenes[] = {
    {Day_6, {E::MorePotatoMine}}, {NightPool, {E::BigPumpkin, E::BigSeashroom}},
    {Night_6, {E::PotatoPuff}},   {Night, {E::ScaredyPotato, E::GarlicFume, E::HypnoBlover}},
    {Pool, {E::CaltropNut}},
};
// `DoomGatling` and `SuperSunNut` have no row, so the lookup finds nothing for them.
const SceneLevels<TravelAdvanture> kTravelAdvantureScenes[] = {
    {Night, {T::SnowGatlingPuff, T::HypnoEmperor, T::SuperHypnoDoom}},
    {Pool, {T::SuperThreePeater, T::ObsidianSpike}},
    {NightPool, {T::CattailLour, T::IFVPumpkin, T::LaserUmbrella}},
    {Travel_roof, {T::EmeraldUmbrella, T::GoldThreeTorch, T::SolarPot}},
};

// Callers must spell out `Level`, since it cannot be deduced through the conversion from an array
// to a span. Empty means that no row lists the level, which leaves the default to the caller.
template <class Level>
std::optional<SceneType> SceneIn(std::span<const SceneLevels<Level>> scenes, int theLevelNumber) {
  for (const auto& [scene, levels] : scenes) {
    if (levels.Contains(Level{theLevelNumber})) return scene;
  }
  return std::nullopt;
}

// `Day`, `NightRoof`, `Travel_roof_dusk` and `Travel_roof_night` have no row and end up with the
// fallback at the end of `GetMapName`.
constexpr std::pair<SceneType, const char*> kMaps[] = {
    {Night, "Background/background2"},
    {Pool, "Background/background3"},
    {NightPool, "Background/background4"},
    {Roof, "Background/background5/BackgroundPrefab2"},
    {Day_6, "Background/SixRow/Day"},
    {Night_6, "Background/SixRow/Night"},
    {BigDay, "Background/SuperMap/SuperMapDay"},
    {BigPool, "Background/SuperMap/SuperMapPool"},
    {Travel_roof, "Background/TravelRoof/Roof_travel"},
    {Test_green, "Background/backgroundGreen"},
    {MidDay, "Background/SuperMap/MidDay"},
    {BilliardBallDay, "Background/BilliardBallBackground"},
    {BilliardBallMidDay, "Background/BilliardBallBackground2"},
    {PVPScaryPot, "Background/SixRow/NightPVP"},
};

// Maze numbers are not unique: `TowerDefense3` and `RandomTower` both use 3.
constexpr std::pair<ChallengeLevel, int> kMazes[] = {
    {ChallengeLevel::TowerDefense, 1},  {ChallengeLevel::TowerDefense2, 2}, {ChallengeLevel::TowerDefense3, 3},
    {ChallengeLevel::RandomTower, 3},   {ChallengeLevel::TowerDefense4, 4}, {ChallengeLevel::TowerDefense5, 5},
    {ChallengeLevel::TowerDefense6, 6},
};

SceneType AdventureScene(int level) {
  constexpr Table<SceneType, 5> kWorlds{Day, Night, Pool, NightPool, Roof};
  constexpr int kLevelsInWorld = 9;
  // Levels count from 1, hence the subtraction: 9 gives 8 / 9 = 0, `Day`; 10 gives 1, `Night`; 45
  // gives 4, `Roof`. The range test comes first so that 46 or a negative number yields `Day`
  // instead of indexing past the table.
  return level >= 1 && level <= kWorlds.size() * kLevelsInWorld ? kWorlds[(level - 1) / kLevelsInWorld] : Day;
}

SceneType CustomMapScene() {
  const auto custom = CustomBlockMgr::GetBlockData();
  // Without custom map data this falls back to the scene that the editor level itself has.
  return custom ? custom->sceneType : BigDay;
}

}  // namespace

// Tests run from the most specific source to the tables: adventure by arithmetic, the custom map
// by its data, travel levels by round, and the rest by list. A level that `IsTravelLevel` accepts
// therefore never reaches its row in the tables.
SceneType UIMgr::GetSceneType(LevelType theLevelType, int theLevelNumber) {
  if (theLevelType == LevelType::Advanture) return AdventureScene(theLevelNumber);
  if (theLevelType == LevelType::Challenge && ChallengeLevel{theLevelNumber} == ChallengeLevel::CustomMap) {
    return CustomMapScene();
  }
  if (Lawnf::IsTravelLevel(theLevelType, theLevelNumber)) {
    // The answer can change during a run, because it follows the board's current round. With no
    // board yet, round 1 is assumed.
    return Lawnf::GetTravelSceneType(Board::Instance ? Board::Instance->theCurrentSurvivalRound : 1);
  }
  std::optional<SceneType> scene;
  switch (theLevelType) {
    case LevelType::Challenge: scene = SceneIn<ChallengeLevel>(kChallengeScenes, theLevelNumber); break;
    case LevelType::Survival: scene = SceneIn<SurvivalLevel>(kSurvivalScenes, theLevelNumber); break;
    case LevelType::Explore: scene = SceneIn<ExploreLevel>(kExploreScenes, theLevelNumber); break;
    case LevelType::TravelAdvanture: scene = SceneIn<TravelAdvanture>(kTravelAdvantureScenes, theLevelNumber); break;
    // `IZ` has no table, so `scene` stays empty and becomes `Day` below.
    default: break;
  }
  return scene.value_or(Day);
}

// Compares the number alone, so the caller must already know that the level is a challenge; 35 of
// another type would match `TowerDefense` too.
std::optional<std::string> UIMgr::GetTowerDefenceMap(int theLevelNumber) {
  for (const auto& [level, maze] : kMazes) {
    if (level == ChallengeLevel{theLevelNumber}) return fmt::format("Background/TowerMaps/Tower{}", maze);
  }
  return std::nullopt;
}

// Mazes are checked before the scene because their levels have scenes with maps of their own:
// `TowerDefense3` is a `BigDay` level, yet must load Tower3 and not SuperMapDay.
std::string UIMgr::GetMapName(LevelType theLevelType, int theLevelNumber) {
  if (theLevelType == LevelType::Survival && SurvivalLevel{theLevelNumber} == SurvivalLevel::EndlessTower) {
    return "Background/TowerMaps/Tower3";
  }
  if (theLevelType == LevelType::Challenge) {
    if (const auto maze = GetTowerDefenceMap(theLevelNumber)) return *maze;
  }
  const SceneType wanted = GetSceneType(theLevelType, theLevelNumber);
  for (const auto& [scene, map] : kMaps) {
    if (scene == wanted) return map;
  }
  // Reached for `Day` and for the other scenes without a row in `kMaps`, so the result is never
  // empty.
  return "Background/background1";
}
