// The ways into a battle.

#include "app/game_app.h"
#include "app/save_info.h"
#include "app/ui_mgr.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "engine/render/camera.h"
#include "input/camera_follow.h"
#include "levels/init_board.h"
#include "levels/init_zombie_list.h"
#include "modes/eve_btn.h"
#include "modes/travel_mgr.h"
#include "plants/core/plant.h"

namespace {

constexpr const char* kZombieSideLawn = "Background/backgroundIZE";
constexpr const char* kZombieSideHud = "UI/InGameMenu/IZE/InGameUIIZE";

// Call this before PlaceMap, since the board reads the current level while it is being added.
void SetLevel(LevelType type, int number) {
  GameAPP::theBoardType = type;
  GameAPP::theBoardLevel = number;
}

/// The board sets itself up for the current level as it is added.
Ref<Board> PlaceMap(std::string_view path) {
  GameAPP::board = Place(path);
  GameAPP::board->name = "Background";
  return GameAPP::board->Add<Board>();
}

// `boxType` is indexed by column first, so one row is painted by setting the same index in each
// column.
void CoverRow(Ref<Board> board, int row, BoxType ground) {
  for (auto& column : board->boxType) column[row] = ground;
}

// Rows 2 and 3 are the middle two of six. The road and the cells are stored apart, so both have to
// be turned to water.
void DigPool(Ref<Board> board) {
  board->rowNum = 6;
  for (const int row : {2, 3}) {
    board->roadType[row] = RoadType::Water;
    CoverRow(board, row, BoxType::Water);
  }
}

// Changes the cells of rows 0 to `rows` - 1 and leaves `roadType` alone. `EnterIZGame` passes 5,
// while the travel roofs cover `kMostRows`.
void LayRoof(Ref<Board> board, int rows) {
  for (int row = 0; row < rows; ++row) CoverRow(board, row, BoxType::Roof);
}

// The tests overlap on purpose: NightPool gets both the water and the night flag, and
// Travel_roof_night both the roof and the night flag. A scene in none of the lists changes only
// `sceneType`.
void SetTravelScene(Ref<Board> board, SceneType scene) {
  using enum SceneType;
  board->sceneType = scene;
  if (OneOf(scene, Pool, NightPool)) DigPool(board);
  if (OneOf(scene, Night_6, NightPool, Travel_roof_night)) board->boardTag.isNight = true;
  if (OneOf(scene, Travel_roof, Travel_roof_dusk, Travel_roof_night)) {
    board->rowNum = 6;
    LayRoof(board, kMostRows);
  }
}

// The manager hangs on the application node and not on the board, so replacing the board between
// travel rounds does not take it away.
Ref<TravelMgr> AddTravelMgr() { return TravelMgr::Instance = GameAPP::gameAPP->Add<TravelMgr>(); }

// The exception has to come after the fill, which would otherwise switch `PlantColumn` on again.
void GrantEveryBuff(Ref<TravelMgr> travel) {
  travel->advancedUpgrades.Fill(true);
  travel->ultimateUpgrades.Fill(true);
  travel->debuff.Fill(true);
  travel->advancedUpgrades[AdvancedBuff::PlantColumn] = false;
}

// On Travel2 this needs `TravelMgr::Instance` to be set already.
void GrantLevelBuffs() {
  if (GameAPP::IsLevel(SurvivalLevel::Travel2))
    TravelMgr::Instance->advancedUpgrades[AdvancedBuff::CardsInBattle] = true;
}

// Empty both when there is no record and when the record holds no saved board, so callers need
// only one test.
std::optional<int> SavedRound(int level) {
  const auto saved = SaveInfo::GetSurvivalData(level);
  if (!saved || !saved->boardData.isBoardSaved) return std::nullopt;
  return saved->boardData.theCurrentSurvivalRound;
}

// `InitBoard` is added to `GameAPP::board`, so the map must be placed first.
void BeginIntro() {
  GameAPP::theGameStatus = GameStatus::InInterlude;
  GameAPP::SetCanvasLayer("Default");
  GameAPP::board->Add<InitBoard>();
}

Ref<Node> PlaceZombieSideHud() {
  if (!UIMgr::HasScreen(kZombieSideHud)) return {};
  const Ref<Node> hud = Place(kZombieSideHud, {.parent = GameAPP::canvas});
  hud->SetDepth(-1);
  return hud;
}

}  // namespace

// Sends the ball chain, IZ and travel levels to their own entries and sets up the remaining ones
// here. The ball chain leaves before `ClearCanvas`, because its entry first checks that its screen
// exists.
void UIMgr::EnterGame(LevelType levelType, int levelNumber) {
  if (levelType == LevelType::Challenge && ChallengeLevel{levelNumber} == ChallengeLevel::BallChainGame) {
    return EnterBallChain(levelType, levelNumber);
  }
  ClearCanvas();
  CamaraFollowMouse::ResetCamera();
  // A narrow window shows more above and below and keeps the last column, also on levels without the intro.
  Camera::Main()->leastAspect = 16.0f / 9;
  Clock::SetScale(GameAPP::gameSpeed);
  SetLevel(levelType, levelNumber);
  // `Instance` becomes null before the old manager is destroyed, so a level that adds none does
  // not see the last run's buffs.
  Destroy(std::exchange(TravelMgr::Instance, nullptr));

  if (levelType == LevelType::IZ) return EnterIZGame(levelNumber);
  // A saved round 4 is passed on as 4, which makes `EnterTravelGame` load the board; without a
  // save the run starts at round 1.
  if (Lawnf::IsTravelLevel(levelType, levelNumber)) {
    AddTravelMgr();
    GrantLevelBuffs();
    return EnterTravelGame(levelType, levelNumber, SavedRound(levelNumber).value_or(1), false);
  }
  if (GameAPP::IsLevel(SurvivalLevel::EndlessSuperRandom)) AddTravelMgr();
  if (GameAPP::IsLevel(ChallengeLevel::TravelAll)) GrantEveryBuff(AddTravelMgr());

  const Ref<Board> board = PlaceMap(GetMapName(levelType, levelNumber));
  int round = 0;
  // The round is set to 1 before loading and read back afterwards, so a restored round reaches
  // `InitZombie`. Other level types pass 0.
  if (levelType == LevelType::Survival) {
    board->theCurrentSurvivalRound = 1;
    if (SavedRound(levelNumber)) SaveMgr::LoadBoard(levelNumber);
    round = board->theCurrentSurvivalRound;
  }
  InitZombieList::InitZombie(levelType, levelNumber, SceneType::Day, round);
  GameAPP::ChangeMusic(MusicType::SelectCard);
  BeginIntro();
}

// Keeps the existing `TravelMgr`, so buffs carry over when a later round is entered directly. The
// caller must have added one.
void UIMgr::EnterTravelGame(LevelType levelType, int levelNumber, int theRound, bool round) {
  Clock::SetScale(GameAPP::gameSpeed);
  GameAPP::ChangeMusic(MusicType::SelectCard);
  SetLevel(levelType, levelNumber);

  const Ref<Board> board = PlaceMap(Lawnf::GetTravelMapPath(theRound));
  SetTravelScene(board, Lawnf::GetTravelSceneType(theRound));
  board->theCurrentSurvivalRound = theRound;
  // Round 1 starts fresh unless `round` is true; a later round loads the board in either case.
  if (theRound != 1 || round) SaveMgr::LoadBoard(levelNumber);
  // Repeated after the load, so the buff is on whatever the load did to the upgrades.
  GrantLevelBuffs();
  InitZombieList::InitZombie(levelType, levelNumber, board->sceneType, theRound);
  BeginIntro();
}

// Levels below 13 use the lawn, 13 to 18 the pool, 19 to 24 the night pool, and 25 upwards the
// roof. Level 27 is the exception: its number falls among the roofs, but `lawn` is tested first.
// There is no intro, so the game status goes straight to `InGame`.
void UIMgr::EnterIZGame(int levelNumber) {
  constexpr int kFirstPool = 13, kFirstNightPool = 19, kFirstRoof = 25, kPlayersOwn = 27;
  const bool lawn = levelNumber < kFirstPool || levelNumber == kPlayersOwn;
  const bool roof = !lawn && levelNumber >= kFirstRoof;
  const char* const pool =
      levelNumber < kFirstNightPool ? "Background/backgroundIZPool" : "Background/backgroundIZNightPool";

  GameAPP::ChangeMusic(MusicType::IZE);
  const Ref<Board> board = PlaceMap(lawn ? kZombieSideLawn : roof ? "Background/backgroundIZRoof" : pool);
  board->isIZ = true;
  if (roof) LayRoof(board, 5);
  if (!lawn && !roof) DigPool(board);

  PlaceZombieSideHud();
  GameAPP::SetCanvasLayer("Default");
  GameAPP::theGameStatus = GameStatus::InGame;
  AddTravelMgr();
}

// Plays on the map that the plain IZ levels use, without calling `SetLevel`, so the previous level
// type and number stay current.
void UIMgr::EVEAuto(int road) {
  constexpr int kLightLevel = 3, kSandboxButtons = 5;
  GameAPP::SetCanvasLayer("Default");
  const Ref<Board> board = PlaceMap(kZombieSideLawn);
  board->isIZ = board->isAutoEve = board->isEveStarted = board->isEveStart = true;
  for (auto& column : board->boxInfos) {
    for (BoxInfo& cell : column) cell.currentLightLevel = kLightLevel;
  }
  GameAPP::theGameStatus = GameStatus::InGame;

  // The button is found by position in the HUD template, so reordering its children breaks this
  // lookup. The plants are loaded next, and those outside `road` are removed before `SetPlant` and
  // `AutoGame` run.
  PlaceZombieSideHud()->Child(kSandboxButtons)->Child(0)->Get<EveBtn>()->OpenEveGame();
  EveBtn::LoadPlants();
  for (const auto plant : board->plantArray) {
    if (plant->thePlantRow != road) plant->Die();
  }
  EveBtn::SetPlant();
  EveBtn::AutoGame();
}

void UIMgr::EnterBallChain(LevelType levelType, int levelNumber) {
  constexpr const char* kTable = "BallChain/Background/Background";
  // Checked before anything changes, so a missing table leaves the player on the present screen.
  if (!HasScreen(kTable)) return;
  ClearCanvas();
  SetLevel(levelType, levelNumber);
  CamaraFollowMouse::ResetCamera();
  GameAPP::theGameStatus = GameStatus::InGame;
  GameAPP::ChangeMusic(MusicType::Loon);
  Place(kTable);
  Place("BallChain/BallChainUI", {.parent = GameAPP::canvasUp});
  Clock::SetScale(GameAPP::gameSpeed);
}
