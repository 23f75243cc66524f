/*
 * Runs two chains of missions, each a switch on progress that moves one step at a time. Most
 * missions take two steps: one waits for a wave and announces the goal, the next tests the goal on
 * each update and pays the reward. Frame drives the chain and holds it back while timer is above
 * zero. Tower6_quest has its own switch but shares the counters and helpers. Rewards are dropped
 * seed cards, or flags in the travel state and on the board.
 */
#include "modes/tower_quests.h"

#include "app/game_app.h"
#include "board/board.h"
#include "board/create_zombie.h"
#include "board/lawnf.h"
#include "input/in_game_text.h"
#include "input/mouse.h"
#include "modes/travel_mgr.h"
#include "plants/core/plant.h"
#include "zombies/core/zombie.h"

namespace {

using enum PlantType;

// An announcement has to stay up while the player works at the goal, so it lasts far longer than
// praise.
constexpr float kAnnounceSeconds = 300, kPraiseSeconds = 7;
constexpr float kMissionSeconds = 30;
constexpr float kBossX = 9.9f;
constexpr int kCardRow = 6, kCardRow6 = 5;

// Takes the travel state in use or begins one, so a reward can be written even on a board where
// none was running.
Ref<TravelMgr> Travel() { return TravelMgr::Instance ? TravelMgr::Instance : TravelMgr::Begin(); }

// Sets the flags directly, and granting a buff that is already owned changes nothing.
void Advanced(std::initializer_list<AdvancedBuff> buffs) {
  for (const AdvancedBuff buff : buffs) Travel()->advancedUpgrades[buff] = true;
}
void Ultimate(std::initializer_list<UltimateBuff> buffs) {
  for (const UltimateBuff buff : buffs) Travel()->ultimateUpgrades[buff] = true;
}
/// Opens recipes for this board whatever the travel rules say: the mission's text has promised them.
void Allow(std::initializer_list<PlantType> kinds) {
  for (const PlantType kind : kinds) Travel()->ulockTemp.insert(kind);
}

}  // namespace

void Tower5_quest::Created() {
  board = Board::Instance;
  progress = 0;
  timer = kPause;
}

void Tower5_quest::Frame() {
  // Neither counter moves while the game is not in play, so time spent outside play does not use
  // up a kill mission's 30 seconds.
  if (!GameAPP::InGame() || !board) return;
  timer -= Clock::Delta();
  time += Clock::Delta();
  if (timer <= 0) MissionUpdate();
}

// Counts the plants standing now, by a fresh scan of the board. Plants lost before the goal is
// reached no longer count.
int Tower5_quest::GetPlantCount(PlantType theSeedType) const {
  if (!board) return 0;
  return board->plantArray.Where([theSeedType](Ref<Plant> plant) { return plant->thePlantType == theSeedType; })
      .Count();
}

void Tower5_quest::SetMissionCard(int theColumn, int theRow, PlantType theSeedType) {
  Lawnf::SetDroppedCard({Mouse::GetBoxXFromColumn(theColumn), Mouse::GetBoxYFromRow(theRow)}, theSeedType, 0);
}

void Tower5_quest::Announce(std::string_view text) { InGameText::Show(text, kAnnounceSeconds, true); }
void Tower5_quest::Praise(std::string_view text) { InGameText::Show(text, kPraiseSeconds, true); }

// Returns true when the mission has ended, won or lost, so the caller moves on either way; only a
// win runs reward. The caller must have set time to 0 and temp to the board's kill count
// beforehand.
bool Tower5_quest::KillMission(int goal, const std::function<void()>& reward) {
  // The deadline is tested before the kills, so reaching the goal in the very update that passes
  // 30 seconds still fails. The goal also selects the text: 50 points to the fourth flag, any
  // other to the eighth.
  if (time >= kMissionSeconds) {
    Praise(goal == 50 ? "任务失败！\n下一个任务：4旗" : "任务失败！\n下一个任务：8旗");
    timer = kPause;
    return true;
  }
  const int kills = board->killZombieCount - temp;
  // Rewritten on every update as a countdown. With goal 50, time 12.4 and 18 kills it shows 30 -
  // 12 = 18 seconds and 50 - 18 = 32 zombies left.
  InGameText::Show(fmt::format("任务目标：在{}秒内击杀{}个僵尸\n任务奖励：究极加农炮x1",
                               static_cast<int>(kMissionSeconds) - static_cast<int>(time), goal - kills),
                   kAnnounceSeconds, true);
  if (kills < goal) return false;
  reward();
  timer = kPause;
  return true;
}

void Tower5_quest::MissionUpdate() {
  if (!board) return;
  const int wave = board->theWave;
  // Each step ends with this, and the new step first runs on a later update.
  const auto done = [this] { ++progress; };
  switch (progress) {
    case 0: Announce("当前任务：融合一个超级大喷菇\n任务奖励：手套无cd"); return done();
    case 1:
      if (GetPlantCount(SuperFume) < 1) return;
      Praise("干得好！\n下一个任务：1旗");
      TravelMgr::Begin();
      Advanced({AdvancedBuff::FastGlove, AdvancedBuff::FreeGlove});
      // Without the pause the next step could announce its goal one update later if its wave has
      // already come, leaving the praise no time to be read.
      timer = kPause;
      return done();
    case 2:
      // The wave thresholds follow the flags named in the praise, ten waves to a flag: the first
      // flag is wave 10, the second wave 20.
      if (wave < 10) return;
      Announce("任务目标：存储5000阳光\n任务奖励：樱桃南瓜x2+究极忧郁菇x1");
      return done();
    case 3:
      // The sun only has to be in hand at one update; nothing is taken from it.
      if (board->theSun < 5000) return;
      Praise("干得好！\n下一个任务：2旗");
      SetMissionCard(11, kCardRow, CherryUltimatePumpkin);
      SetMissionCard(12, kCardRow, UltimateGloom);
      SetMissionCard(13, kCardRow, CherryUltimatePumpkin);
      timer = kPause;
      return done();
    case 4:
      if (wave < 20) return;
      Announce("任务目标：击败地图右侧出现的武装巨人！\n任务奖励：究极樱桃战神x2");
      missionZombie = CreateZombie::SetZombie(1, ZombieType::SuperGargantuar, kBossX);
      return done();
    case 5:
      // The reference turns empty once the giant is gone, and that is the whole test for the kill.
      if (missionZombie) return;
      Praise("干得好！\n下一个任务：3旗");
      SetMissionCard(11, kCardRow, UltimateChomper);
      SetMissionCard(12, kCardRow, UltimateChomper);
      timer = kPause;
      return done();
    case 6:
      if (wave < 30) return;
      Announce("任务目标：在30秒内击杀50个僵尸\n任务奖励：究极加农炮x1");
      time = 0;
      // Kills are measured from this count, so zombies killed earlier do not help.
      temp = board->killZombieCount;
      return done();
    case 7:
      if (!KillMission(50, [] {
            Praise("干得好！\n下一个任务：4旗");
            SetMissionCard(12, kCardRow, UltimateCannon);
          })) {
        return;
      }
      return done();
    case 8:
      if (wave < 40) return;
      Announce("任务目标：种植8个究极投手（已开放究极投手配方）\n任务奖励：究极忧郁菇*6");
      Travel()->unlockPlant[TravelUnlock::UltimateMelon] = true;
      Allow({UltimateMelon});
      return done();
    case 9:
      if (GetPlantCount(UltimateMelon) < 8) return;
      Praise("干得好！\n下一个任务：5旗");
      // Columns 10 to 15 take one card each, the six that the announcement promised.
      for (int column = 10; column <= 15; ++column) SetMissionCard(column, kCardRow, UltimateGloom);
      timer = kPause;
      return done();
    case 10:
      if (wave < 50) return;
      Announce("任务目标：击杀地图右侧出现的武装巨人\n任务奖励：究极加农炮x1");
      // Adding a value to itself doubles it, and the saturating form stops at the type's limit
      // instead of wrapping. Current and maximum armour are doubled alike, so the giant still
      // starts with the same fraction of its armour.
      if ((missionZombie = CreateZombie::SetZombie(1, ZombieType::SuperGargantuar, kBossX))) {
        missionZombie->theFirstArmorHealth =
            SaturatingAdd(missionZombie->theFirstArmorHealth, missionZombie->theFirstArmorHealth);
        missionZombie->theFirstArmorMaxHealth =
            SaturatingAdd(missionZombie->theFirstArmorMaxHealth, missionZombie->theFirstArmorMaxHealth);
      }
      // The second giant comes in at row 10, the mirror of row 1, with normal armour but one and a
      // half times the speed.
      if ((missionZombie2 = CreateZombie::SetZombie(10, ZombieType::SuperGargantuar, kBossX))) {
        missionZombie2->theOriginSpeed *= 1.5f;
      }
      return done();
    case 11:
      // Both giants must be gone, in whichever order they fall.
      if (missionZombie || missionZombie2) return;
      Praise("干得好！\n下一个任务：6旗");
      SetMissionCard(12, kCardRow, UltimateCannon);
      timer = kPause;
      return done();
    case 12:
      if (wave < 60) return;
      Announce("任务目标：种植6个樱桃机枪射手\n任务奖励：解锁究极樱桃射手配方以及他的两个词条");
      return done();
    case 13:
      if (GetPlantCount(CherryGatling) < 6) return;
      InGameText::Show("干得好！\n下一个任务：7旗", kAnnounceSeconds, true);
      Travel()->unlockPlant[TravelUnlock::UltimateGatling] = true;
      Allow({UltimateGatling});
      Ultimate({UltimateBuff::Gatling_damage, UltimateBuff::Gatling_faster});
      timer = kPause;
      return done();
    case 14:
      if (wave < 70) return;
      Announce("任务目标：在30秒内击杀100个僵尸\n任务奖励：解锁全部究极植物");
      time = 0;
      temp = board->killZombieCount;
      timer = kPause;
      return done();
    case 15:
      if (!KillMission(100, [this] {
            Praise("干得好！\n下一个任务：8旗");
            board->boardTag.enableAllTravelPlant = true;
          })) {
        return;
      }
      return done();
    case 16:
      if (wave < 80) return;
      Announce("【僵尸血量获得大幅提升】任务目标：献祭你的全部究极加农炮\n任务奖励：解锁全部旅行词条");
      board->zombieHealthAdder = 4;
      return done();
    case 17: {
      // Met when no cannon stands, so a player who has none passes at the next update.
      if (GetPlantCount(UltimateCannon) > 0) return;
      // Repeats for as long as no cannon stands.
      Praise("已经完成全部任务，解锁全部旅行词条，祝你好运！");
      const Ref<TravelMgr> travel = Travel();
      for (auto& buff : travel->advancedUpgrades) buff = true;
      for (auto& buff : travel->ultimateUpgrades) buff = true;
      // Must come after the loops, which have just switched on every advanced buff, these two
      // included.
      travel->advancedUpgrades[AdvancedBuff::TrueCherryBomb] = travel->advancedUpgrades[AdvancedBuff::TrueDoom] = false;
      return;
    }
    default: return;
  }
}

// Even steps wait for a wave, apart from the opening one, and odd steps test the goal. After step
// 9 progress is 10, which no case matches, so the chain stays finished.
void Tower6_quest::MissionUpdate() {
  if (!board) return;
  const int wave = board->theWave;
  const auto done = [this] { ++progress; };
  switch (progress) {
    case 0: Announce("当前任务：融合2个超级火炬\n任务奖励：4樱桃机枪"); return done();
    case 1:
      if (GetPlantCount(SuperTorch) < 2) return;
      Praise("干得好！\n下一个任务：1旗");
      TravelMgr::Begin();
      SetMissionCard(5, kCardRow6, CherryGatling);
      SetMissionCard(6, kCardRow6, CherryGatling);
      return done();
    case 2:
      if (wave < 10) return;
      Announce("任务目标：融合4个火炮\n任务奖励：浴火三线x2");
      return done();
    case 3:
      if (GetPlantCount(FireCannon) < 4) return;
      Praise("干得好！\n下一个任务：2旗");
      SetMissionCard(5, kCardRow6, SuperThreePeater);
      SetMissionCard(6, kCardRow6, SuperThreePeater);
      return done();
    case 4:
      if (wave < 20) return;
      Announce("任务目标：融合4个焦黑三线\n任务奖励：浴火三线的配方和他的两个词条");
      return done();
    case 5:
      if (GetPlantCount(DarkThreePeater) < 4) return;
      Praise("干得好！\n下一个任务：3旗");
      // Both recipes are opened before the two buffs are granted, and none of this needs a card,
      // so the player has to fuse the plants.
      Allow({SuperThreePeater, AshThreePeater});
      Advanced({AdvancedBuff::FiercerBurning, AdvancedBuff::SuperFirePeaPierce});
      return done();
    case 6:
      if (wave < 30) return;
      Announce("任务目标：存储5000阳光\n任务奖励：连连看词条和模仿者减cd词条");
      return done();
    case 7:
      if (board->theSun < 5000) return;
      Praise("干得好！\n下一个任务：4旗");
      Advanced({AdvancedBuff::Connect, AdvancedBuff::FastImitater});
      return done();
    case 8:
      if (wave < 40) return;
      Announce("任务目标：合成8个寒冰机枪\n任务奖励：手套无cd+究极窝炬+他的两个词条");
      return done();
    case 9:
      if (GetPlantCount(SnowGatling) < 8) return;
      Praise("你已经完成全部任务，祝你好运！");
      Allow({UltimateTorch});
      Advanced({AdvancedBuff::FreeGlove});
      Ultimate({UltimateBuff::Torch_cheaper, UltimateBuff::Torch_burnRow});
      return done();
    default: return;
  }
}

COMPONENT(Tower5_quest, Component);
COMPONENT(Tower6_quest, Tower5_quest);
