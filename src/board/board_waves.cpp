// When each wave of the schedule is released and where its zombies enter; the rounds of a survival level.

#include "app/game_app.h"
#include "app/save_info.h"
#include "app/sound.h"
#include "app/ui_mgr.h"
#include "board/board.h"
#include "board/create_item.h"
#include "board/create_zombie.h"
#include "board/lawnf.h"
#include "engine/ui/text.h"
#include "input/in_game_text.h"
#include "input/in_game_ui_mgr.h"
#include "input/mouse.h"
#include "levels/init_board.h"
#include "levels/init_zombie_list.h"
#include "modes/tower_mgr.h"
#include "modes/travel_mgr.h"
#include "zombies/core/zombie.h"
#include "zombies/special/bungi_zombie.h"

namespace {

using enum ZombieType;

constexpr int kWavesPerFlag = 10;
constexpr float kHugeWaveHold = 5;
constexpr float kPunishDelay = 180;
// A wave can't be cut short before the first of these has passed; after that, the second, times
// Error_Value, is the most that is left of its countdown.
constexpr float kShortestWave = 4.2f, kEarlyRelease = 1.8f;
constexpr int kLoopedWaves = 12;
constexpr int kTemporaryBuffWaves = 30;
// AnnounceFinalWave adds bosses only when the difficulty is this one and the level has at least
// this many waves.
constexpr int kHardest = 5, kFewestWavesForBosses = 40;

constexpr float kRoundBreak = 3, kLaterRoundFirstWave = 6;
constexpr float kRoundPoints = 600;
constexpr int kRoundsPerShop = 3;
constexpr int kLastEndlessRound = 21, kEndlessRestartSun = 5000;
constexpr float kFogRestX = 12;

// Only the body's fraction is dropped: 89.9 health with armours of 100 and 0 counts as 189.
float TotalHealth(Ref<Zombie> zombie) {
  return std::trunc(zombie->theHealth) + zombie->theFirstArmorHealth + zombie->theSecondArmorHealth;
}

// The new maximum is taken from the scaled current health, so this suits a zombie still at full
// health; a hurt one would lose part of its maximum. The second armour is left to the callers,
// which treat it differently.
void ScaleBodyAndHelmet(Ref<Zombie> z, float factor) {
  z->theHealth *= factor;
  z->theMaxHealth = ToInt(z->theHealth);
  z->theFirstArmorMaxHealth = z->theFirstArmorHealth = ToInt(z->theFirstArmorHealth * factor);
}

// Empty when no row from firstRow down has the wanted ground, so each caller picks its own
// fallback. Any road type other than Water is taken as land.
std::optional<int> RandomRow(const Board& board, RoadType road, int firstRow = 0) {
  List<int> rows;
  for (int row = firstRow; row < board.rowNum; ++row) {
    if (board.IsWaterRow(row) == (road == RoadType::Water)) rows.push_back(row);
  }
  return rows.empty() ? std::nullopt : std::optional(Random::Pick(rows));
}

/// The row that suits the kind, starting from the one drawn for it.
int CorrectRow(Board& board, ZombieType kind, int row) {
  if (OneOf(kind, SubmarineZombie, SnorkleZombie, Dolphinrider, SnowDolphinrider, DolphinPeaZombie, SuperSubmarine,
            DolphinGatlingZombie))
    return board.IsWaterRow(row) ? row : board.GetRandomWaterRow();
  const bool crossesWater = OneOf(kind, NormalZombie, ConeZombie, BucketZombie, BalloonZombie, IronBallonZombie,
                                  IronBallonZombie2, KirovZombie);
  // Comes before the test for the top row, because the land row drawn here can itself be row 0.
  if (board.IsWaterRow(row) && !crossesWater) row = board.GetRandomLandRow();

  // The tallest kinds would reach out of the top of the view.
  if (row != 0 || board.boardTag.isEndless) return row;
  if (OneOf(kind, KirovZombie, SuperKirov)) return Random::Int(1, board.rowNum - 1);
  // Looks for land below the top row, and keeps row 0 if there is none.
  if (OneOf(kind, Gargantuar, RedGargantuar, IronGargantuar, IronRedGargantuar, SuperGargantuar, UltimateGargantuar,
            UltimateKirovZombie))
    return RandomRow(board, RoadType::Land, 1).value_or(row);
  return row;
}

void TurnIntoDrop(Ref<Zombie> bungee) {
  // The leading colons pick the class, since the enumerator of the same name hides it in this
  // namespace.
  if (const auto dropper = bungee.As<::BungiZombie>()) dropper->SetZombie();
}

// Creates one zombie of a wave: settles its row, swaps its kind if needed, then scales its health.
// Tower defence replaces the corrected row with one of its own. Returns an empty reference when
// creation fails.
Ref<Zombie> SendZombie(Board& board, ZombieType kind, int row) {
  const BoardTag& tag = board.boardTag;
  row = CorrectRow(board, kind, row);
  // Has to follow CorrectRow, because the ice is looked up by row. Without an ice road the plain
  // driver is sent.
  if (kind == SuperDriver && board.iceRoadX[row] == Board::kNoIceRoad) kind = DriverZombie;
  if (tag.isTowerDefence)
    row = TowerMgr::GetZombieRow(GameAPP::theBoardLevel, board.theWave, board.theCurrentSurvivalRound, kind);
  const auto zombie = CreateZombie::SetZombie(row, kind);
  if (!zombie) {
    Log::Warning("错误：尝试在{}行放置{}类型的僵尸", row, EnumName(kind));
    return {};
  }
  if (tag.isTowerDefence) {
    TowerMgr::SetZombiePosition(GameAPP::theBoardLevel, zombie, board.theWave);
    board.SetTowerDefanceZombieHealth(zombie);
  }
  if (tag.isTravel) board.SetHealthInTravel(zombie);
  // About nine bungees in ten are turned into drops in this mode.
  if (tag.bungiBattle && zombie->theZombieType == BungiZombie && !Random::OneIn(10)) TurnIntoDrop(zombie);
  return zombie;
}

void ShowBanner(Board& board, std::string_view path, std::string_view whenMissing) {
  const Template banner = Template::Find(path);
  if (!banner) return Log::Error("{}", whenMissing);
  banner.Copy({.parent = board.node});
}

// Runs once a round, while theWave is still 0. The gargantuars are made directly and not through
// SendZombie, so they aren't part of the first wave's zombieTotalHealth.
void BeforeFirstWave(const Board& board) {
  if (const auto hud = InGameUIMgr::Instance) {
    hud->LevProgress->SetActive(true);
    hud->LevelName2->SetActive(false);
    hud->LevelName3->SetActive(true);
  }
  if (!board.boardTag.isObsidianImp) return;
  for (int row = 0; row < board.rowNum; ++row) CreateZombie::SetZombie(row, UltimateGargantuar);
}

// ReleaseWave calls this after raising theWave and before reading the slots, so bosses written
// into the list here come out in this same wave.
void AnnounceFinalWave(Board& board) {
  GameAPP::PlaySound(Sound::FinalWave);
  ShowBanner(board, "Board/RSP/FinalWavePrefab", "finalWavePrefab预制体加载错误");
  if (GameAPP::difficulty != kHardest || board.theMaxWave < kFewestWavesForBosses ||
      board.boardTag.isUltimateSuperRandom)
    return;
  const auto bosses = GameAPP::advantureZhouMu >= 2 ? std::vector{CherryPaperZ95, VantrelDriver, BlackFootball}
                                                    : std::vector{SuperGargantuar};
  // Bosses overwrite the slots from 3 on: three of them fill 3, 4 and 5, a single one only 3.
  int slot = 3;
  for (const ZombieType boss : bosses) InitZombieList::zombieList[slot++][board.theWave] = boss;
}

void EndTemporaryBuffs() {
  const auto buffs = TravelMgr::Instance;
  if (!buffs) return;
  buffs->advancedUpgrades[AdvancedBuff::TrueCherryBomb] = buffs->advancedUpgrades[AdvancedBuff::TrueDoom] = false;
  InGameText::Show("临时词条已失效", 5);
}

/// The pay of the modes in which no sun falls.
void DropSunHeap(ItemType sun) {
  constexpr int kSuns = 60, kColumn = 9, kRow = 2;
  // freeSet is needed because SetCoin otherwise refuses sun on an indestructible board, which is
  // one place these heaps are dropped.
  for (int left = kSuns; left > 0; --left) CreateItem::SetCoin(kColumn, kRow, sun, {.freeSet = true});
}

void KillAll(RefList<Zombie> zombies, ZombieDeath reason) {
  for (const auto zombie : zombies) zombie->Die(reason);
}

/// They go without a death, which could drop things or end the round again.
void DiscardZombies(Board& board) {
  for (const auto zombie : board.zombieArray) {
    // Each zombie is unlinked from its neighbours before its node goes. As Die isn't called, the
    // lists and counters are reset by hand below.
    zombie->pre = zombie->next = nullptr;
    Destroy(zombie->node);
  }
  board.zombieArray.clear();
  board.zombieHead.clear();
  board.enermyCount = board.ultimateGargantuarCount = board.ultimateFootBallDrownCount = 0;
}

void ClearScreensButMessage() {
  for (const auto child : GameAPP::canvasUp->Children()) {
    if (child->name != "Tutor") Destroy(child);
  }
  GameAPP::canvas->DestroyChildren();
}

}  // namespace

// Summed afresh from the list, leaving out mind-controlled zombies. NewZombieUpdate compares the
// result with the last wave's total to see whether the next may come early.
void Board::UpdateZombieHealth() {
  zombieCurrentHealth = 0;
  for (const auto zombie : zombieArray) {
    if (!zombie->isMindControlled) zombieCurrentHealth += TotalHealth(zombie);
  }
}

// Drives the waves frame by frame: counts down, shortens the wait when the lawn is nearly cleared,
// holds before a flag wave, then releases. After the last wave only the survival punishment still
// ticks.
void Board::NewZombieUpdate() {
  if (theWave >= theMaxWave) {
    if (GameAPP::theBoardType == LevelType::Survival && !boardTag.isTowerDefence && enermyCount > 0) SurvivalPunish();
    return;
  }
  // These two are won by their puzzle, so their waves never run out.
  const bool loops = boardTag.isMatchThree || boardTag.isLookStar;
  // With 40 waves, theWave goes from 39 back to 28, so wave 29 follows and the final one is not
  // reached. Shorter schedules of 12 waves or fewer don't loop, as the result would not be
  // positive.
  if (loops && theMaxWave > kLoopedWaves && theWave > theMaxWave - 2) theWave = theMaxWave - kLoopedWaves;

  // Refilled on each frame until the last wave is out, so the punishment counts from then.
  punishTime = kPunishDelay;
  newZombieWaveCountDown -= Clock::Delta();
  holdOnTime += Clock::Delta();
  // The divisor is drawn anew each frame: for a wave of 1000 health the threshold lies between 250
  // and about 286.
  if (theWave >= 1 && holdOnTime > kShortestWave && zombieCurrentHealth < zombieTotalHealth / Random::Float(3.5f, 4)) {
    holdOnTime = 0;
    // The minimum makes sure that a wave already due sooner isn't put off.
    newZombieWaveCountDown = std::min(newZombieWaveCountDown, kEarlyRelease * GameAPP::Error_Value());
  }
  if (newZombieWaveCountDown >= 0) return;
  if (theWave == 0) BeforeFirstWave(*this);
  // Looks at the wave about to come, so the hold falls between waves 9 and 10. The countdown stays
  // below zero meanwhile, which brings control back here each frame.
  if ((theWave + 1) % kWavesPerFlag == 0 && HoldHugeWave()) return;
  ReleaseWave();
}

// Returns true while the flag wave must still wait. isHugeWave lets the sound and banner happen
// only once per hold; ReleaseWave clears it, and the timer is zeroed here for the next hold.
bool Board::HoldHugeWave() {
  if (!isHugeWave) {
    isHugeWave = true;
    GameAPP::PlaySound(Sound::HugeWave);
    ShowBanner(*this, "Board/RSP/HugeWavePrefab", "hugeWavePrefab预制体加载错误");
  }
  hugeWaveCountDown += Clock::Delta();
  if (hugeWaveCountDown <= kHugeWaveHold) return true;
  hugeWaveCountDown = 0;
  return false;
}

void Board::ReleaseWave() {
  isHugeWave = false;
  // Raised before the slots are read, so the first wave released in a round uses index 1 of each
  // slot.
  ++theWave;
  const bool flagWave = theWave % kWavesPerFlag == 0;
  if (theWave == 1) GameAPP::PlaySound(Sound::Awooga);
  if (theWave == kTemporaryBuffWaves && GameAPP::IsLevel(ChallengeLevel::TravelAll)) EndTemporaryBuffs();
  if (theWave == theMaxWave) AnnounceFinalWave(*this);
  if (flagWave) GameAPP::PlaySound(Sound::Siren);

  // The final wave's bosses can leave gaps between the slots, so rows are dealt to the kinds found.
  List<ZombieType> kinds;
  for (const auto& slot : InitZombieList::zombieList) {
    if (slot[theWave] != Nothing) kinds.push_back(slot[theWave]);
  }
  const List<int> rows = PickUniqueRandomNumbers(0, rowNum - 1, kinds.size());
  zombieTotalHealth = 0;
  for (int i = 0; i < kinds.size(); ++i) {
    const auto zombie = SendZombie(*this, kinds[i], rows[i]);
    if (!zombie) return;
    zombieTotalHealth += TotalHealth(zombie);
  }
  newZombieWaveCountDown = nextZombieWaveCountDown;
  // Added to what earlier waves have left, whereas zombieTotalHealth covers this wave alone.
  zombieCurrentHealth += zombieTotalHealth;
  // Summoning stops after a flag wave and CheckZombieNum waits for the lawn to clear. The final
  // wave is left out, as nothing follows it.
  if (boardTag.isIndestructible && flagWave && theWave != theMaxWave) {
    allowSummonZombie = false;
    Start(CheckZombieNum());
  }
}

// Draws from min to max, both included, repeating a number only once all have been used. From 0 to
// 4 with a count of 7 it gives five different numbers, reshuffles, then gives two more.
List<int> Board::PickUniqueRandomNumbers(int min, int max, int count) {
  List<int> picked, deck;
  for (int number = min; number <= max; ++number) deck.push_back(number);
  for (int i = 0; i < count && !deck.empty(); ++i) {
    if (i % deck.size() == 0) Random::Shuffle(deck);
    picked.push_back(deck[i % deck.size()]);
  }
  return picked;
}

// With no land at all it logs an error and falls back to row 0; GetRandomWaterRow falls back
// silently to any row.
int Board::GetRandomLandRow() {
  const auto row = RandomRow(*this, RoadType::Land);
  if (!row) Log::Error("无法找到陆地");
  return row.value_or(0);
}

int Board::GetRandomWaterRow() {
  const auto row = RandomRow(*this, RoadType::Water);
  return row ? *row : Random::Below(rowNum);
}

void Board::SetTowerDefanceZombieHealth(Ref<Zombie> z) {
  // At wave 10 of round 3 the bonus is 0.5 + 1 = 1.5, so health is multiplied by 2.5, or by 1.75
  // on a big map. The cap of 19 limits the factor to 20.
  float bonus = theWave / 20.f + std::max(theCurrentSurvivalRound - 1, 0) * 0.5f;
  if (boardTag.isBigMap) bonus /= 2;
  z->theSecondArmorHealth = z->theSecondArmorMaxHealth;
  ScaleBodyAndHelmet(z, std::min(bonus, 19.f) + 1);
}

void Board::SetHealthInTravel(Ref<Zombie> z) {
  // In round 5 this gives 2.5 at the hardest setting and 2 at the others.
  const float factor = 1 + theCurrentSurvivalRound * (GameAPP::difficulty == kHardest ? 0.3f : 0.2f);
  ScaleBodyAndHelmet(z, factor);
  z->theSecondArmorMaxHealth = z->theSecondArmorHealth = ToInt(z->theSecondArmorHealth * factor);
}

void Board::SurvivalPunish() {
  if (CountDown(punishTime)) KillAll(zombieArray, ZombieDeath::Mown);
}

// Looks once per frame until no enemies are left, then pays the sun and shows the start button. It
// doesn't set allowSummonZombie back itself.
Sequence Board::CheckZombieNum() {
  while (enermyCount > 0) co_await NextFrame();
  DropSunHeap(boardTag.isTravel ? ItemType::BigSun : ItemType::NormalSun);
  InGameUIMgr::Instance->StartBattle->SetActive(true);
  GameAPP::PlaySound(Sound::HugeWave);
  InGameText::Show("更多的僵尸要来了", 3);
}

void Board::EnterNextRound() {
  GameAPP::PlaySound(Sound::HugeWave);
  GameAPP::music->Stop();
  GameAPP::musicDrum->Stop();
  GameAPP::prelude->Stop();
  InGameText::Show("更多的僵尸要来了！", kRoundBreak);
  thePoints += kRoundPoints;
  KillAll(zombieArray, ZombieDeath::Removed);
  // The break matches the time the message stays up. Travel boards go to a choice menu, others
  // straight to the next round.
  After(kRoundBreak, [this] { boardTag.isTravel ? Travel() : StartNextRound(); });
  if (boardTag.isTravel && boardTag.isIndestructible) DropSunHeap(ItemType::BigSun);
}

// Resets the same board for another round. The round number is raised before the zombie list is
// built from it, hence the minus one in the title, and the save comes last so that it holds the
// new state.
void Board::StartNextRound() {
  newZombieWaveCountDown = kLaterRoundFirstWave;
  theWave = 0;
  ++theCurrentSurvivalRound;
  GameAPP::theGameStatus = GameStatus::InInterlude;
  GameAPP::ChangeMusic(MusicType::SelectCard);
  InitZombieList::InitZombie(GameAPP::theBoardType, GameAPP::theBoardLevel, SceneType::Day, theCurrentSurvivalRound);

  ClearScreensButMessage();
  DiscardZombies(*this);
  Lawnf::ClearPlant(PlantType::PresentZombie);
  if (fog) fog->SetX(kFogRestX);
  Clock::SetScale(GameAPP::gameSpeed);
  Mouse::Instance->ClearItemOnMouse(true);
  Destroy(Mouse::Instance->preview);

  InitBoard::Instance->InitSelectUI();
  InitBoard::Instance->StartInit();
  const std::string title = fmt::format("第{}已完成", theCurrentSurvivalRound - 1);
  for (const auto label : InGameUIMgr::Instance->LevelName1->GetAllInTree<Text>()) label->SetText(title);
  SaveMgr::SaveBoard(GameAPP::theBoardLevel);
}

void Board::Travel() { ShowChoice(theCurrentSurvivalRound); }

void Board::ShowChoice(int round) {
  // Uses the round just finished, passed by value before the counter is raised: round 3 opens the
  // store, round 4 the menu.
  Place(round % kRoundsPerShop == 0 ? "UI/InGameMenu/Travel/TravelStore" : "UI/InGameMenu/Travel/TravelMenu",
        {.parent = GameAPP::canvasUp});
  ++theCurrentSurvivalRound;
  Clock::SetScale(0);
  GameAPP::theGameStatus = GameStatus::InInterlude;
}

void Board::TravelNextRound() { Start(DelayNextRound()); }

Sequence Board::DelayNextRound() {
  co_await Wait(2);
  Place("UI/DarkQuit");
  // The counter was already raised by ShowChoice. Resetting round, plants and sun has to come
  // before the save, from which the restarted run is meant to continue.
  if (Lawnf::TravelEndless() && theCurrentSurvivalRound > kLastEndlessRound) {
    theCurrentSurvivalRound = 2;
    plantArray.clear();  // so that the save holds no plants
    theSun = kEndlessRestartSun;
  }
  SaveMgr::SaveBoard(GameAPP::theBoardLevel);

  co_await Wait(1);
  Place("UI/DarkEnter");
  GameAPP::ClearItemInCanvas();
  // The whole board goes, unlike in StartNextRound, and the travel game is entered anew with the
  // current round.
  Destroy(node);
  UIMgr::EnterTravelGame(GameAPP::theBoardType, GameAPP::theBoardLevel, theCurrentSurvivalRound, false);
}

void Board::ClearTheBoard() {
  if (GameAPP::theBoardType == LevelType::Survival) SaveMgr::ClearBoard(GameAPP::theBoardLevel);
}
