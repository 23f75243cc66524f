// Questions about the travel run, and the level's music.

#include "app/game_app.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "input/in_game_ui_mgr.h"
#include "modes/travel_mgr.h"

namespace {

// One stage of the run, with its map and its scene in the same row, so that GetTravelMapPath and
// GetTravelSceneType cannot disagree about a round.
struct TravelStage {
  std::string_view map;
  SceneType scene;
};
constexpr int kRoundsPerStage = 3;
// The rows stand in playing order, because StageOf turns the round number into an index here.
constexpr Table<TravelStage, 7> kStages{{
    {"Background/SixRow/Day", SceneType::Day_6},
    {"Background/SixRow/Night", SceneType::Night_6},
    {"Background/background3", SceneType::Pool},
    {"Background/background4", SceneType::NightPool},
    {"Background/TravelRoof/Roof_travel", SceneType::Travel_roof},
    {"Background/TravelRoof/Roof_travel2", SceneType::Travel_roof_dusk},
    {"Background/TravelRoof/Roof_travel3", SceneType::Travel_roof_night},
}};

const TravelStage& StageOf(int round) {
  // Rounds count from 1, and anything lower is taken as 1. Rounds 1 to 3 give index 0 and round 4
  // gives (4 - 1) / 3 = 1. Round 22 would give 7, so it is held at 6, and the last stage goes on
  // for good.
  return kStages[std::min((std::max(round, 1) - 1) / kRoundsPerStage, kStages.size() - 1)];
}

// Empty for a scene with no track listed, in which case SetMusic leaves the music as it is.
std::optional<MusicType> MusicOf(SceneType scene) {
  using enum SceneType;
  if (OneOf(scene, Day, Day_6, BigDay, MidDay)) return MusicType::Day;
  if (OneOf(scene, Night, Night_6)) return MusicType::Night;
  if (OneOf(scene, SceneType::Pool, BigPool, Test_green)) return MusicType::Pool;
  if (scene == NightPool) return MusicType::Fog;
  if (OneOf(scene, Roof, Travel_roof, Travel_roof_dusk, Travel_roof_night)) return MusicType::Roof2;
  if (OneOf(scene, BilliardBallDay, BilliardBallMidDay)) return MusicType::Loon;
  return {};
}

}  // namespace

// Instance is tested first, so this and the three queries below answer false when there is no
// travel manager.
bool Lawnf::TravelUnlockedPlant(TravelUnlock i) { return TravelMgr::Instance && TravelMgr::Instance->unlockPlant[i]; }
bool Lawnf::TravelAdvanced(AdvancedBuff i) { return TravelMgr::Instance && TravelMgr::Instance->advancedUpgrades[i]; }
bool Lawnf::TravelUltimate(UltimateBuff i) { return TravelMgr::Instance && TravelMgr::Instance->ultimateUpgrades[i]; }
bool Lawnf::TravelDebuff(Debuff i) { return TravelMgr::Instance && TravelMgr::Instance->debuff[i]; }

void Lawnf::FastBuffs(Ref<TravelMgr> travel) {
  using enum AdvancedBuff;
  for (const auto buff : {RicherSun, FastGlove, CardsInBattle, FreeGlove, FastHammer, FastCards})
    travel->advancedUpgrades[buff] = true;
}

bool Lawnf::IsTravelLevel(LevelType theLevelType, int theLevelNumber) {
  using enum SurvivalLevel;
  // The type is checked first, since the number is read as a SurvivalLevel and means that only
  // among survival levels.
  return theLevelType == LevelType::Survival && OneOf(SurvivalLevel{theLevelNumber}, Travel, Travel2, Travel3, Travel4);
}

bool Lawnf::WithTravelBuff(LevelType theLevelType, int theLevelNumber) {
  return IsTravelLevel(theLevelType, theLevelNumber) ||
         (theLevelType == LevelType::Survival && SurvivalLevel{theLevelNumber} == SurvivalLevel::EndlessSuperRandom);
}

bool Lawnf::TravelHell() { return GameAPP::IsLevel(SurvivalLevel::Travel3); }
bool Lawnf::TravelEndless() { return GameAPP::IsLevel(SurvivalLevel::Travel4); }
std::string Lawnf::GetTravelMapPath(int theRound) { return std::string(StageOf(theRound).map); }
SceneType Lawnf::GetTravelSceneType(int theRound) { return StageOf(theRound).scene; }

bool Lawnf::EveBalaced() {
  const Ref<Board> board = Board::Instance;
  return board && board->isEveBalanced && board->isEveStarted;
}

void Lawnf::SetMusic() {
  const BoardTag& tag = Board::Instance->boardTag;
  // The order of these tests decides: isBoss2 leaves everything alone, a conveyor level ignores
  // shooting_loon, and the scene counts only when none of the three is set.
  if (tag.isBoss2) return;
  if (tag.isConvey) {
    InGameUIMgr::Instance->ConveyorBelt->SetActive(true);
    // A boss level still gets its belt but keeps the music already playing.
    if (!tag.isBoss) GameAPP::ChangeMusic(MusicType::UltimateBattle);
  } else if (tag.shooting_loon) {
    GameAPP::ChangeMusic(MusicType::Loon);
  } else if (const auto music = MusicOf(Board::Instance->sceneType)) {
    GameAPP::ChangeMusic(*music);
  }
}
