/*
 * Runs the award that ends a level, from its fall to the change of screen. Frame lets it drop
 * until it lands and waits for a click; Click records the win and Take starts the closing
 * sequence, in which MoveAndScaleObject brings the award to the middle while LightOutT fades it.
 * The fake flag splits the path: a real award is recorded and leaves through GoBack, while a fake
 * one records nothing and leads into RestartBoss2 on the same board.
 */
#include "levels/prize_mgr.h"

#include "app/game_app.h"
#include "app/save_info.h"
#include "app/sound.h"
#include "app/ui_mgr.h"
#include "board/board.h"
#include "board/create_zombie.h"
#include "board/lawnf.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/pointer.h"
#include "input/card_ui.h"
#include "input/convey_belt.h"
#include "input/mouse.h"
#include "input/tools.h"
#include "levels/init_board.h"
#include "modes/travel_mgr.h"
#include "plants/core/create_plant.h"
#include "plants/core/plant.h"
#include "side/achievement_manager.h"
#include "zombies/core/zombie.h"

COMPONENT(PrizeMgr, Component, FIELD(horizontalSpeed), FIELD(verticalSpeed), FIELD(gravity), FIELD(fake));

namespace {

// The award's children.
enum { kTrophy, kRays, kLight };

constexpr int kLastAdventureLevel = 45;
constexpr int kFastRunSeconds = 40 * 60;

}  // namespace

void PrizeMgr::FirstFrame() {
  startPosition = node->Position();
  velocity = {-horizontalSpeed, verticalSpeed};
}

void PrizeMgr::Frame() {
  if (!isLand) Fall(Board::Instance->boardMinY);
  if (!isClicked && Input::ButtonDown()) Click();
}

// The award lands once it is more than 0.5 below its starting height or under the floor, so the
// upward part of the throw does not end it. Below the floor it is lifted to one above it.
void PrizeMgr::Fall(float floor) {
  velocity.y -= gravity * Clock::Delta();
  node->Move(velocity * Clock::Delta());
  const float y = node->Position().y;
  isLand = y < startPosition.y - 0.5f || y < floor;
  if (y < floor) node->SetY(floor + 1);
}

bool PrizeMgr::IsUnderPointer() const {
  return !Pointer::IsBlocked() && node->Get<Collider>()->Contains(Pointer::WorldPosition());
}

void PrizeMgr::Click() {
  if (IsUnderPointer()) {
    if (Mouse::Instance) Mouse::Instance->DiscardItem();
    if (!fake) RecordWin();
    Take();
  }
  // Comes after RecordWin, so that the saved data includes the win.
  SaveInfo::Instance->SavePlayerData();
  Board::Instance->ClearTheBoard();
}

void PrizeMgr::Take() {
  if (!fake) {
    GameAPP::PlaySound(Sound::WinMusic);
    node->Child(kRays)->SetActive(true);
  }
  // Setting isLand stops an award caught in mid-air, whose fall would otherwise pull against
  // MoveAndScaleObject; isClicked shuts out further clicks.
  isLand = isClicked = true;
  node->Get<Animator>()->SetTrigger("taken");
  GameAPP::music->Stop();
  GameAPP::musicDrum->Stop();
  GameAPP::prelude->Stop();
  Start(MoveAndScaleObject());
}

void PrizeMgr::RecordWin() {
  const int level = GameAPP::theBoardLevel;
  switch (GameAPP::theBoardType) {
    case LevelType::Advanture:
      GameAPP::advLevelCompleted[level] = true;
      // Progress moves on only when the level won is the one the player had reached, so replaying
      // an earlier level does not advance it.
      if (level == GameAPP::advantureLevel) AdvantureSettings();
      break;
    case LevelType::Challenge: GameAPP::clgLevelCompleted[level] = true; break;
    case LevelType::IZ: GameAPP::gameLevelCompleted[level] = true; break;
    case LevelType::Survival:
      GameAPP::survivalLevelCompleted[level] = true;
      TravelAchievement();
      break;
    case LevelType::Explore: GameAPP::exploreLevelCompleted.insert(level); break;
    case LevelType::TravelAdvanture: GameAPP::travelLevelCompleted.insert(level); break;
    default: break;
  }
}

void PrizeMgr::AdvantureSettings() {
  // GoBack reads this, and false sends the player straight into the next adventure level.
  selectAdv = false;
  // Winning level 45 makes the number 46, which wraps to 1 and counts one more playthrough.
  if (++GameAPP::advantureLevel > kLastAdventureLevel) {
    GameAPP::advantureLevel = 1;
    GameAPP::advantureZhouMu = SaturatingAdd(GameAPP::advantureZhouMu, 1);
  }
  if (GameAPP::advantureZhouMu >= 2) InitBoard::DrawRandomPlants(GameAPP::theBoardLevel);
}

void PrizeMgr::TravelAchievement() {
  using enum PlantType;
  const auto grantIf = [](bool earned, Achievement achievement) {
    if (earned) AchievementManager::UnlockAchievement(achievement);
  };
  grantIf(GameAPP::IsLevel(SurvivalLevel::Travel3), Achievement::Travel3);
  grantIf(GameAPP::IsLevel(SurvivalLevel::Travel2), Achievement::Travel2);
  // The achievements below belong to this one level and judge how the run was played.
  if (!GameAPP::IsLevel(SurvivalLevel::Travel)) return;

  const Board& board = *Board::Instance;
  const auto run = TravelMgr::Instance;
  const auto any = [](const auto& flags) { return std::ranges::count(flags, true) > 0; };
  const auto isGreatWall = [](const PlantStatistics& entry) {
    return OneOf(entry.thePlantType, UltimateChomper, SuperSunNut, UltimateTallNut, ObsidianWallNut, SuperMachineNut);
  };
  grantIf(true, Achievement::Travel);
  // A run without a travel manager counts as one without upgrades.
  grantIf(!run || (!any(run->advancedUpgrades) && !any(run->ultimateUpgrades)), Achievement::Travel_noBuff);
  grantIf(board.theUsedSun > 1000000, Achievement::Travel_sun);
  // For a run of forty minutes at most, as its description promises.
  grantIf(board.startTime >= GameAPP::GetTime() - kFastRunSeconds, Achievement::Travel_fast);
  grantIf(std::ranges::none_of(board.plantStatistics, isGreatWall), Achievement::Travel_noNut);
}

Sequence PrizeMgr::MoveAndScaleObject() {
  // The map's root stands at (-10, 5), so this is a little above the middle of the usual view.
  constexpr Vec2 kShowPlace{10, -3}, kShowScale{0.5f, 0.5f};
  const Vec2 place = node->LocalPosition(), scale = node->Scale();
  // At 0.8 a second the move takes 1.25 seconds.
  for (float t = 0; t < 1; t += 0.8f * Clock::Delta()) {
    node->SetLocalPosition(Lerp(place, kShowPlace, t));
    node->SetScale(Lerp(scale, kShowScale, t));
    co_await NextFrame();
  }
  Start(LightOutT());
  if (!fake) GameAPP::PlaySound(Sound::LightFill);
  // The fade runs alongside and needs 4 seconds. A fake award waits it out, while a real one
  // leaves after 3, with the trophy about three quarters faded.
  co_await Wait(fake ? 4 : 3);
  fake ? RestartBoss2() : GoBack();
}

Sequence PrizeMgr::LightOutT() {
  const Vec2 scale = node->Scale();
  for (float t = 0; t < 1; t += 0.25f * Clock::Delta()) {
    node->Child(kTrophy)->Get<SpriteRenderer>()->color = Colors::White.WithAlpha(1 - t);
    node->Child(kLight)->SetScale(Lerp(scale, Vec2{500, 500}, t));
    co_await NextFrame();
  }
}

void PrizeMgr::GoBack() {
  // Read before the board is destroyed, as the choice of screen below depends on it.
  const bool fromGarden = Board::Instance->boardTag.isGardenBattle;
  SaveInfo::Instance->SavePlayerData();
  Destroy(GameAPP::board);
  if (fromGarden) {
    UIMgr::EnterGarden();
  } else if (GameAPP::theBoardType == LevelType::Advanture && !selectAdv) {
    UIMgr::EnterGame(LevelType::Advanture, GameAPP::advantureLevel);
  } else {
    GameAPP::TravelMenu ? UIMgr::EnterMainMenu() : UIMgr::EnterAdvantureMenu();
  }
}

void PrizeMgr::RestartBoss2() {
  constexpr int kPottedColumns = 5;
  const auto board = Board::Instance;
  Destroy(node);
  board->boss2 = true;
  Destroy(board->node->Find("ZombieBoss"));
  CreateZombie::SetZombie(0, ZombieType::ZombieBoss2, 0);
  GameAPP::ChangeMusic(MusicType::Boss2);

  // Clears the lawn before the pots are set, since this would remove them as well.
  for (const auto plant : Lawnf::GetAllPlants()) plant->Die();
  if (const auto belt = ConveyBeltMgr::Instance) {
    belt->cardCount = 0;
    // Walks a copy of the list, so that a card leaving droppedCards as it dies cannot disturb the
    // loop.
    for (const auto card : RefList(belt->droppedCards)) card->Die();
  }
  for (int column = 0; column < kPottedColumns; ++column) {
    for (int row = 0; row < board->rowNum; ++row) CreatePlant::SetPlant(column, row, PlantType::Pot);
  }
  if (GloveMgr::Instance) GloveMgr::Instance->node->SetActive(false);
  if (HammerMgr::Instance) HammerMgr::Instance->node->SetActive(false);

  // Swaps the scenery by child position: the first picture goes off and the second comes on, so
  // their order in the map matters.
  const auto scenery = board->node->Child(0);
  scenery->Child(0)->SetActive(false);
  scenery->Child(1)->SetActive(true);
}
