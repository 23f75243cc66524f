// The board's life, its frame step and its sun.

#include "board/board.h"

#include "app/game_app.h"
#include "board/create_bullet.h"
#include "board/create_item.h"
#include "board/create_zombie.h"
#include "board/lawnf.h"
#include "board/magnet_system.h"
#include "board/screen_effects.h"
#include "engine/platform/input.h"
#include "engine/ui/text.h"
#include "input/card_ui.h"
#include "input/grid_item.h"
#include "input/in_game_text.h"
#include "input/in_game_ui_mgr.h"
#include "input/mouse.h"
#include "modes/scary_pot_manager.h"
#include "plants/attack/solar.h"
#include "plants/core/mix_data.h"
#include "plants/core/plant.h"
#include "zombies/core/zombie.h"

namespace {

// Brings a battle into being, steps it once a frame and keeps its bank of sun. Created publishes
// the board as Instance and works out edges and layers, and FirstFrame then lays out what the
// level starts with. Frame moves the clocks only while the game is in play, handing the
// self-spawning sandbox to EveUpdate and other levels, except the editor, to LevelUpdate. Most
// steps share one pattern: a float timer is drawn down by Clock::Delta() and refilled when it runs
// out.
constexpr int kSunCap = 50000, kWindfallSunCap = 100000;
constexpr int kSunPerCharge = 50, kMostCharge = 200;  // of a gold sunflower
constexpr float kSunFallInterval = 7.5f, kSeedFallInterval = 6;
constexpr float kSolarSunRate = 10;
constexpr float kRecipeInterval = 150;
constexpr int kDuelMoney = 1000000, kDuelSun = 10000;
constexpr int kHardest = 5;

int SunsPerFall(const BoardTag& tag) {
  using enum ChallengeLevel;
  // The level number is read as a ChallengeLevel only past this test, since the same number under
  // another board type could match one of these by accident.
  if (GameAPP::theBoardType != LevelType::Challenge) return 1;
  const ChallengeLevel level{GameAPP::theBoardLevel};
  if (OneOf(level, FlagExchange, FlagExchange2)) return 3;
  if (OneOf(level, FlagRandomPlant, FlagRandomAll, SuperPresent, RandomTower, UltimateRandom, OppositeRandom,
            UltimateRandom2))
    return 4;
  if (level == UltimatePresent) return 8;
  if (level == CustomMap && tag.isSuperRandom) return tag.isBigMap ? 8 : 4;
  return 1;
}

/// What finds no room is lost.
void ChargeGoldSunflowers(int units) {
  for (auto plant = Lawnf::FirstOfKind(PlantType::GoldSunflower); plant && units > 0; plant = plant->next) {
    // Takes the room left, but no more than is still to be handed out: with 190 stored and 30
    // units in hand, 10 go in and 20 pass to the next plant. The lower bound of 0 keeps a plant
    // above kMostCharge from being drained.
    const int taken = std::clamp(kMostCharge - plant->attributeCount, 0, units);
    plant->attributeCount += taken;
    units -= taken;
  }
}

void ShowHealthLabels(const auto& owners, bool shown) {
  for (const auto owner : owners) {
    if (owner->healthText) owner->healthText->node->SetActive(shown);
  }
}

}  // namespace

// Ice lies to the right of iceRoadX, so a row left at 0 would count as iced from x = 0 onwards.
Board::Board() { iceRoadX.Fill(kNoIceRoad); }
Board::~Board() = default;

void Board::Created() {
  Instance = this;
  startTime = GameAPP::GetTime();
  fog = node->Find("Fog");
  node->Add<Mouse>();
  node->Add<MagnetLineMgr>();
  node->Add<BulletPoolManager>();
  Place("UI/InGameMenu/Tutor", {.parent = GameAPP::canvasUp});
  // The level comes first: SetBoundaries reads rowNum and columnNum, and GetPlane reads
  // boardTag.isRoof, so a level that changes them must have done so by then.
  SetUniqueLevel();
  InitSeedPool();
  SetDeviation();
  SetBoundaries();
  SetLayerMask();
  GetPlane();
}

void Board::FirstFrame() {
  SetPrePlants();
  if (boardTag.isScaryPot) {
    // A vase level stands at its last wave from the start; LevelUpdate releases no waves for it.
    theWave = theMaxWave;
    ScaryPotManager::SetPots(GameAPP::theBoardType, ChallengeLevel{GameAPP::theBoardLevel});
  }
  if (isIZ) InitIZSettings();
  if (boardTag.isTravel) TravelSettings();
}

void Board::Destroyed() {
  // The glow from TempAddLightLevel is ended by a delayed call, which may still be pending when
  // the board goes.
  if (ScreenShine::Instance) ScreenShine::Instance->EndEmit();
  plantArray.clear();
  zombieArray.clear();
  bulletArray.clear();
  for (auto& column : boxInfos) {
    for (BoxInfo& box : column) box.plants.clear();
  }
}

void Board::SetDeviation() {
  for (auto& column : boxInfos) {
    // A random phase for each cell, in radians, keeps the water from bobbing in step across the
    // lawn.
    for (BoxInfo& box : column) box.waterBoxYDeviation = Random::Float(-90, 90);
  }
}

void Board::SetBoundaries() {
  // The left and top edges are fixed, while the right and bottom ones follow the column and row
  // counts. Zombies may stand 2.15 further right than boardMaxX.
  const float lastColumnX = Mouse::GetBoxXFromColumn(columnNum - 1);
  boardMinX = zombieMinX = -10;
  boardMaxX = plantMaxVisionX = lastColumnX + 1.85f;
  zombieMaxX = lastColumnX + 4;
  boardMinY = Mouse::GetBoxYFromRow(rowNum - 1) - 0.6f;
  boardMaxY = 6.5f;
}

void Board::SetLayerMask() {
  zombieBulletCallBack = LayerMaskMgr::MindControlledZombie;
  plantBulletCallBack = LayerMaskMgr::enemies;
}

void Board::GetPlane() {
  for (const auto child : node->Children()) {
    // Floors are known by their FloorMgr and kept in child order. On a roof each floor must have a
    // first child, which gets the same index in planeRoof as its floor has in plane.
    if (!child->Get<FloorMgr>()) continue;
    plane.Add(child);
    if (boardTag.isRoof) planeRoof.Add(child->Child(0));
  }
}

void Board::StatisticsPlant(PlantType thePlantType) {
  const auto entry = std::ranges::find(plantStatistics, thePlantType, &PlantStatistics::thePlantType);
  if (entry == plantStatistics.end()) return plantStatistics.push_back({thePlantType, 1});
  entry->useTimes = SaturatingAdd(entry->useTimes, 1);
}

void Board::Frame() {
  if (GameAPP::InGame()) {
    time += Clock::Delta();
    IceRoadUpdate();
    WaterYUpdate();
    // While the sandbox spawns by itself it replaces the level step, so no sun, waves or
    // meteorites come from LevelUpdate.
    if (isIZ && isEveStart) {
      EveUpdate();
    } else if (!boardTag.isEditor) {
      LevelUpdate();
    }
    if (controledPlant) ControledPlantUpdate();
    if (Lawnf::TravelHell()) GameAPP::difficulty = kHardest;
    if (boardTag.isMatchThree) Clock::SetScale(GameAPP::gameSpeed = 1);
    if (randomCard) RandomCardUpdate();
  }
  // This stands outside the InGame test, so the totals are restored on every frame, whatever was
  // spent.
  if (boardTag.pvpScaryPot) {
    freeCD = true;
    theMoney = kDuelMoney;
    theSun = kDuelSun;
  }
  theMoney = std::max(theMoney, 0);
  if (Input::KeyDown(Key::Q)) ShowPlantHealth();
  // W steers the plant in these two games.
  if (Input::KeyDown(boardTag.isSingle || boardTag.isHappyRandom ? Key::R : Key::W)) ShowZombieHealth();
}

void Board::LevelUpdate() {
  const BoardTag& tag = boardTag;
  zombieHealthUpdater += Clock::Delta();
  CountDown(lastRandomBuffTime);
  if (zombieHealthUpdater > 1) {
    zombieHealthUpdater = 0;
    UpdateZombieHealth();
  }
  if (tag.isSeedRain) {
    SeedRainUpdate();
  } else if (fallSun && !tag.isNight && !tag.isTowerDefence && !tag.isIndestructible && !tag.isConvey) {
    SunUpdate();
  }
  MeteoriteUpdate();
  if (!uniqueTrigger) UniqueEvent();
  if (tag.isHappyRandom) HappyRandomUpdate();
  if (tag.isSingle) SinglePresentUpdate();
  if (tag.isMatchThree) MatchThreeUpdate();
  if (tag.isRandomMix2 && CountDown(randomDataUpdateTimer)) {
    randomDataUpdateTimer = kRecipeInterval;
    UpdateRandomData(true);
  }
  // Holds back only the waves: sun, meteorites and the games' own steps above have already run.
  // The freeze is drawn down here, so NewZombieUpdate resumes once it is used up.
  if (iceDoomFreezeTime > 0 || !allowSummonZombie || tag.isBoss || tag.isTutor || tag.isScaryPot) {
    CountDown(iceDoomFreezeTime);
    return;
  }
  NewZombieUpdate();
  // Wave 25 adds 0.5 to the basic speed.
  if (tag.isTowerDefence && tag.isBigMap) zombieSpeedAdder = zombieBasicSpeed + theWave / 50.f;
}

void Board::IceRoadUpdate() {
  for (int row = 0; row < kMostRows; ++row) {
    if (iceRoadFadeTime[row] > 0) {
      iceRoadFadeTime[row] -= Clock::Delta();
    } else {
      // The edge is reset on every frame without fade time left, so whoever sets iceRoadX must set
      // iceRoadFadeTime too or the ice is gone at the next update.
      iceRoadFadeTime[row] = 0;
      iceRoadX[row] = kNoIceRoad;
    }
  }
}

void Board::WaterYUpdate() {
  for (int column = 0; column < kMostColumns; ++column) {
    for (int row = 0; row < kMostRows; ++row) {
      if (boxType[column][row] != BoxType::Water) continue;
      BoxInfo& box = boxInfos[column][row];
      // One bob takes about 9 seconds (2π / 0.7) and moves the water 0.07 either way.
      box.waterBoxY = std::sin(box.waterBoxYDeviation + time * 0.7f) * 0.07f;
    }
  }
}

void Board::SunUpdate() {
  // With a Solar present the 7.5 seconds between falls shrink to 0.75.
  theFallingSunCountDown -= Clock::Delta() * (Solar::Current() ? kSolarSunRate : 1);
  if (theFallingSunCountDown >= 0) return;
  theFallingSunCountDown = kSunFallInterval;
  const int column = Random::Int(3, 8);
  for (int left = SunsPerFall(boardTag); left > 0; --left)
    CreateItem::SetCoin(column, -1, ItemType::NormalSun, {.theMoveType = CoinMove::FlyAtOnce});
}

void Board::SeedRainUpdate() {
  theFallingSunCountDown -= Clock::Delta();
  // The timer is shared with SunUpdate, of which LevelUpdate runs one or the other. With an empty
  // pool it goes on below zero, so a card drops as soon as the pool has seeds.
  if (theFallingSunCountDown >= 0 || seedPool.empty()) return;
  theFallingSunCountDown = kSeedFallInterval;
  const Vec2 start{static_cast<float>(Random::Int(-3, 4)), 6};
  const auto card = Lawnf::SetDroppedCard(start, GetSeedInPool());
  card->movingWay = CardMove::Falling;
  card->onCardBank = true;
}

PlantType Board::GetSeedInPool() { return Random::Pick(seedPool); }

void Board::UniqueEvent() {
  if (theWave <= 70 || !GameAPP::IsLevel(ChallengeLevel::TowerDefense4)) return;
  uniqueTrigger = true;
  InGameText::Show("你证明了你的实力，为了迎接血量不断增加的僵尸，现在可以使用究极植物了", 5);
  boardTag.enableAllTravelPlant = true;
  zombieHealthAdder = 1.5f;
}

void Board::UpdateRandomData(bool showText) {
  const List<PlantType> results = Lawnf::GetRandomPlant();
  // Without results there is nothing to pick from, and the old recipes stay.
  if (results.empty()) return;
  const List<PlantType> kinds = Lawnf::KindsWithTemplate();
  for (const PlantType first : kinds) {
    // Every ordered pair has its own draw, so first with second and second with first may be given
    // different results.
    for (const PlantType second : kinds) MixData::randomData.Set(first, second, Random::Pick(results));
  }
  if (showText) InGameText::Show("配方已更新", 5);
}

void Board::RandomCardUpdate() {
  const List<PlantType> kinds = Lawnf::GetRandomPlant();
  for (const auto card : InGameUIMgr::Instance->cardOnBank) {
    if (!card) continue;
    card->thePlantType = Random::Pick(kinds);
    card->ChangeCardSprite();
  }
}

void Board::EveUpdate() {
  constexpr float kRampSeconds = 1200;
  eveCountDown -= Clock::Delta();
  eveCurrentTime += Clock::Delta();
  if (eveCountDown >= 0) return;
  // Pace and mix follow one ramp of 20 minutes: after 600 seconds t is 0.5, so a wave comes every
  // 3 seconds and about half its zombies are of the plus kind.
  const float t = Clamp01(eveCurrentTime / kRampSeconds);
  eveCountDown = Lerp(5.f, 1.f, t);
  SetRandomZombies(t);
}

void Board::SetRandomZombies(float t) {
  for (int row = 0; row < disAllowSetZombie.size(); ++row) {
    if (disAllowSetZombie[row]) continue;
    CreateZombie::SetZombie(row, Random::Float(0, 1) < t ? ZombieType::RandomPlusZombie : ZombieType::RandomZombie);
  }
}

void Board::UseSun(int count) {
  theSun = SaturatingSubtract(theSun, count);
  theUsedSun = SaturatingAdd(theUsedSun, count);
}

void Board::GetSun(int count, int r, bool save) {
  const int cap = Lawnf::TravelAdvanced(AdvancedBuff::SunWindfall) ? kWindfallSunCap : kSunCap;
  // With 49990 in the bank, a gain of 50 totals 50040: the bank stops at 50000 and 40 wait in
  // extraSun. A further 25 makes that 65, which gives one unit of charge and leaves 15. The
  // saturating steps keep a large r from wrapping the total.
  const int total = SaturatingMultiply(SaturatingAdd(theSun, count), r);
  theSun = std::min(total, cap);
  if (!save) return;
  extraSun = SaturatingAdd(extraSun, total - theSun);
  ChargeGoldSunflowers(extraSun / kSunPerCharge);
  extraSun %= kSunPerCharge;
}

void Board::ShowPlantHealth() { ShowHealthLabels(plantArray, showPlantHealth = !showPlantHealth); }
void Board::ShowZombieHealth() { ShowHealthLabels(zombieArray, showZombieHealth = !showZombieHealth); }

COMPONENT(Board, Component);
