// Which map each level is played on.

#include "app/game_app.h"
#include "app/ui_mgr.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "side/custom_block_mgr.h"

namespace {

using enum SceneType;

struct SceneLevels {
  LevelType type;
  SceneType scene;
  List<int> levels;
};

const SceneLevels kScenes[] = {
    {LevelType::Challenge, Night, {3,  4,  18, 19, 20, 21, 22,  23,  24,  25,  26,
                                   27, 28, 29, 78, 89, 94, 100, 102, 103, 106, 115}},
    {LevelType::Challenge, Pool, {5, 6, 32, 33, 34, 90, 101, 105, 112, 121}},
    {LevelType::Challenge, NightPool, {42, 43, 44, 45, 46, 51, 54, 55, 57, 91}},
    {LevelType::Challenge, Roof, {58, 59, 60, 62, 74, 75, 77, 87, 92, 99}},
    {LevelType::Challenge, Day_6, {38, 39, 65, 66, 68, 69, 79, 80, 86, 88, 93, 95, 96, 109, 110, 111, 114, 119, 120}},
    {LevelType::Challenge, Night_6, {36, 67, 82, 98}},
    {LevelType::Challenge, BigDay, {47, 48, 50, 52, 56, 81, 83, 97}},
    {LevelType::Challenge, BigPool, {49}},
    {LevelType::Challenge, Travel_roof, {71}},
    {LevelType::Challenge, MidDay, {104}},
    {LevelType::Challenge, BilliardBallDay, {116, 117}},
    {LevelType::Challenge, BilliardBallMidDay, {118}},
    {LevelType::Challenge, PVPScaryPot, {122}},
    {LevelType::Survival, Night, {2, 5, 18}},
    {LevelType::Survival, Pool, {3, 6, 7}},
    {LevelType::Survival, NightPool, {9, 10, 19}},
    {LevelType::Survival, BigDay, {11}},
    {LevelType::Survival, Roof, {13, 14, 20}},
    {LevelType::Survival, Day_6, {15}},
    {LevelType::Explore, Day_6, {2}},
    {LevelType::Explore, NightPool, {3, 12}},
    {LevelType::Explore, Night_6, {4}},
    {LevelType::Explore, Night, {5, 7, 8}},
    {LevelType::Explore, Pool, {11}},
    {LevelType::TravelAdvanture, Night, {3, 4, 5}},
    {LevelType::TravelAdvanture, Pool, {6, 7}},
    {LevelType::TravelAdvanture, NightPool, {8, 9, 13}},
    {LevelType::TravelAdvanture, Travel_roof, {10, 11, 12}},
};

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

constexpr std::pair<ChallengeLevel, int> kMazes[] = {
    {ChallengeLevel::TowerDefense, 1},  {ChallengeLevel::TowerDefense2, 2}, {ChallengeLevel::TowerDefense3, 3},
    {ChallengeLevel::RandomTower, 3},   {ChallengeLevel::TowerDefense4, 4}, {ChallengeLevel::TowerDefense5, 5},
    {ChallengeLevel::TowerDefense6, 6},
};

SceneType AdventureScene(int level) {
  constexpr Table<SceneType, 5> kWorlds{Day, Night, Pool, NightPool, Roof};
  constexpr int kLevelsInWorld = 9;
  return level >= 1 && level <= kWorlds.size() * kLevelsInWorld ? kWorlds[(level - 1) / kLevelsInWorld] : Day;
}

SceneType CustomMapScene() {
  const auto custom = CustomBlockMgr::GetBlockData();
  return custom ? custom->sceneType : BigDay;
}

}  // namespace

SceneType UIMgr::GetSceneType(LevelType theLevelType, int theLevelNumber) {
  if (theLevelType == LevelType::Advanture) return AdventureScene(theLevelNumber);
  if (theLevelType == LevelType::Challenge && ChallengeLevel{theLevelNumber} == ChallengeLevel::CustomMap) {
    return CustomMapScene();
  }
  if (Lawnf::IsTravelLevel(theLevelType, theLevelNumber)) {
    return Lawnf::GetTravelSceneType(Board::Instance ? Board::Instance->theCurrentSurvivalRound : 1);
  }
  for (const auto& [type, scene, levels] : kScenes) {
    if (type == theLevelType && levels.Contains(theLevelNumber)) return scene;
  }
  return Day;
}

std::optional<std::string> UIMgr::GetTowerDefenceMap(int theLevelNumber) {
  for (const auto& [level, maze] : kMazes) {
    if (level == ChallengeLevel{theLevelNumber}) return fmt::format("Background/TowerMaps/Tower{}", maze);
  }
  return std::nullopt;
}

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
  return "Background/background1";
}
