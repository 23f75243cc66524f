/*
 * Plays five challenge boards inside the running game and checks the mode logic that sits on each
 * board's node. A test opens a level, fetches its mode component, then moves the mode on by
 * placing plants, by writing the board's counters (wave, sun, kills) or by removing zombies, and
 * lets frames pass before it looks at the outcome. The mode notices such changes only while frames
 * run, so an expectation placed right after an action would read the old state. The two maze tests
 * walk one progress number upward, and their steps depend on each other's order.
 */
#include "app/game_app.h"
#include "app/level_ids.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "input/card_ui.h"
#include "input/mouse.h"
#include "modes/looking_star.h"
#include "modes/single_buff_manager.h"
#include "modes/tower_quests.h"
#include "modes/travel_mgr.h"
#include "plants/core/create_plant.h"
#include "plants/core/plant.h"
#include "support/game.h"
#include "zombies/core/zombie.h"

namespace {

using enum PlantType;
using Level = ChallengeLevel;

class ChallengeModes : public Game {
 protected:
  // Plants flagged dieMeansLose stay standing, so that clearing the lawn does not lose the level
  // before the test begins. The single frame lets the removals take effect.
  void Open(Level level) {
    EmptyLevel(LevelType::Challenge, static_cast<int>(level));
    for (const auto plant : Plants()) {
      if (!plant->dieMeansLose) plant->Die(DieReason::ByShovel);
    }
    RunFrames(1);
  }
  // Takes column before row, like SetPlant. The result can be empty when nothing was planted,
  // which is why the star test asserts on it.
  static Ref<Plant> Force(PlantType kind, int column, int row) {
    return CreatePlant::SetPlant(column, row, kind, {.isFreeSet = true, .withEffect = false});
  }
  template <class T>
  static Ref<T> Part() {
    return TheBoard().node->Get<T>();
  }
  // Counts the cards lying in the tree at this moment, not those dropped since the last call, so
  // an expected number includes earlier drops of the same kind.
  static int DroppedCards(PlantType kind) {
    int count = 0;
    for (const auto card : GameAPP::canvasUp->GetAllInTree<DroppedCard>()) count += card->thePlantType == kind;
    return count;
  }
};

TEST_F(ChallengeModes, TheStarPuzzleIsWonOnceEveryGhostIsFilled) {
  Open(Level::LookStar);
  const auto puzzle = Part<LookingStar>();
  ASSERT_TRUE(puzzle);
  ASSERT_EQ(puzzle->preStars.size(), 14);
  for (const auto& star : puzzle->preStars) ASSERT_TRUE(star.preview && star.preview->IsActiveSelf());

  // A wrong kind leaves the ghost; the right one hides it, and shovelling it brings the ghost back.
  const auto& first = puzzle->preStars[0];
  // The two frames give the puzzle time to look at the cell. The wrong plant is then shovelled,
  // because the same cell has to take the right one later.
  const auto wrong = Force(SuperStar, first.theColumn, first.theRow);
  RunFrames(2);
  EXPECT_TRUE(first.preview->IsActiveSelf());
  wrong->Die(DieReason::ByShovel);
  RunFrames(1);
  // Starts at 1 so that ghost 0 stays open: thirteen of fourteen are filled, which must hide ghost
  // 5 yet leave the puzzle unsolved.
  for (int i = 1; i < 14; ++i) {
    const auto& star = puzzle->preStars[i];
    ASSERT_TRUE(Force(star.thePlantType, star.theColumn, star.theRow));
  }
  RunFrames(2);
  EXPECT_FALSE(puzzle->preStars[5].preview->IsActiveSelf());
  EXPECT_FALSE(puzzle->over);
  const auto last = Force(first.thePlantType, first.theColumn, first.theRow);
  RunFrames(2);
  EXPECT_TRUE(puzzle->over);
  EXPECT_FALSE(TheBoard().allowSummonZombie);
  // Solved is final.
  last->Die(DieReason::ByShovel);
  RunFrames(2);
  EXPECT_FALSE(first.preview->IsActiveSelf());
  EXPECT_TRUE(puzzle->over);
}

TEST_F(ChallengeModes, PresentBuffsRunOutSeparatelyAndOnlyOnTheirOwnBoard) {
  using Buff = SingleBuffManager::BuffType;
  Open(Level::Shooting);
  EXPECT_FALSE(SingleBuffManager::CheckBuff(Buff::Damage));

  Open(Level::Single);
  ASSERT_TRUE(Part<SingleBuffManager>());
  // A present lasts 15 seconds, and a second one restarts the time instead of adding to it. Taken
  // at 0 and again at 10, the buff still holds at 20, past the first end at 15, and is gone at 26,
  // past the second end at 25. Added times would have run to 30.
  SingleBuffManager::AddNewBuff(Buff::Damage, {0, 0}, 2);
  EXPECT_EQ(Message(), "僵尸受到伤害x2，持续15秒！");
  RunFor(10);
  SingleBuffManager::AddNewBuff(Buff::Damage, {0, 0}, 2);
  RunFor(10);
  EXPECT_TRUE(SingleBuffManager::CheckBuff(Buff::Damage));
  EXPECT_FALSE(SingleBuffManager::CheckBuff(Buff::StealHealth));
  RunFor(6);
  EXPECT_FALSE(SingleBuffManager::CheckBuff(Buff::Damage));

  // Helpers in every row, fighting for the player; suns where the present was.
  const Vec2 present = Mouse::CellGround(6, 3) + Vec2{0, 0.5f};
  SingleBuffManager::AddNewBuff(Buff::ZombieSupport, present, 3);
  // Counts charmed zombies of the one helper kind over the whole board; equality with rowNum
  // stands for one in each row.
  const auto helpers = Zombies().Where([](Ref<Zombie> zombie) {
    return zombie->isMindControlled && zombie->theZombieType == ZombieType::IronPeaDoorZombie;
  });
  EXPECT_EQ(helpers.Count(), TheBoard().rowNum);
  const int suns = TheBoard().theTotalNumOfCoin;
  SingleBuffManager::AddNewBuff(Buff::SunSupport, present, 3);
  EXPECT_EQ(TheBoard().theTotalNumOfCoin - suns, 4);
  EXPECT_EQ(Message(), "意外之喜！");
  SingleBuffManager::AddNewBuff(Buff::WallNut, present, 3);
  // A rolling nut leaves its cell at once.
  EXPECT_TRUE(GameAPP::board->GetAllInTree<Plant>().FirstWhere(
      [](Ref<Plant> nut) { return nut->thePlantType == BigWallNut && nut->thePlantRow == 3; }));
}

TEST_F(ChallengeModes, TheFifthMazesMissionsRunToTheirEndAndOpenWhatTheyPromise) {
  Open(Level::TowerDefense5);
  auto& board = TheBoard();
  const auto quest = Part<Tower5_quest>();
  ASSERT_TRUE(quest);
  // Keeps the board from sending zombies of its own, so wave and kill counts change only as the
  // test writes them.
  board.allowSummonZombie = false;
  // Acts, then waits for progress to reach the given number. A step that times out is reported
  // with that number but does not stop the test, so the first failure in the output is the one to
  // read; later ones may just follow from it.
  const auto step = [&](const std::function<void()>& act, int progress, double seconds = 4) {
    act();
    EXPECT_TRUE(RunUntil([&] { return quest->progress >= progress; }, seconds)) << "to step " << progress;
  };
  EXPECT_TRUE(RunUntil([&] { return quest->progress == 1; }, 3.5));
  EXPECT_EQ(Message(), "当前任务：融合一个超级大喷菇\n任务奖励：手套无cd");

  step([&] { Force(SuperFume, 0, 0); }, 2);
  EXPECT_TRUE(Lawnf::TravelAdvanced(AdvancedBuff::FastGlove));
  // Missions alternate with waits for a wave: reaching wave 10 moves step 2 to 3 and announces the
  // mission that 5000 sun then completes.
  step([&] { board.theWave = 10; }, 3);
  step([&] { board.theSun = 5000; }, 4);
  EXPECT_EQ(DroppedCards(CherryUltimatePumpkin), 2);
  step([&] { board.theWave = 20; }, 5);
  ASSERT_TRUE(quest->missionZombie);
  step([&] { quest->missionZombie->Die(ZombieDeath::Removed); }, 6);
  step([&] { board.theWave = 30; }, 7);
  EXPECT_THAT(Message(), testing::HasSubstr("30秒内击杀50个僵尸"));
  // Raises the counter by fifty instead of setting it, so that the kills count from wherever it
  // stood when the mission began.
  step([&] { board.killZombieCount += 50; }, 8);
  EXPECT_EQ(DroppedCards(UltimateCannon), 1);

  // The promised recipe opens even on this board, which is no travel run.
  EXPECT_TRUE(CreatePlant::LimTravel(UltimateMelon));
  step([&] { board.theWave = 40; }, 9);
  EXPECT_FALSE(CreatePlant::LimTravel(UltimateMelon));
  // Rows 2 to 9 of column 20 give eight plants, and step 10 is reached only with them in place.
  step(
      [&] {
        for (int row = 2; row < 10; ++row) Force(UltimateMelon, 20, row);
      },
      10);
  step([&] { board.theWave = 50; }, 11);
  // Wave 50 brings two mission zombies, and both are taken away before step 12 is expected.
  ASSERT_TRUE(quest->missionZombie && quest->missionZombie2);
  step(
      [&] {
        quest->missionZombie->Die(ZombieDeath::Removed);
        quest->missionZombie2->Die(ZombieDeath::Removed);
      },
      12);
  step([&] { board.theWave = 60; }, 13);
  EXPECT_TRUE(CreatePlant::LimTravel(UltimateGatling));
  step(
      [&] {
        for (int row = 0; row < 6; ++row) Force(CherryGatling, 1, row);
      },
      14);
  EXPECT_FALSE(CreatePlant::LimTravel(UltimateGatling));
  step([&] { board.theWave = 70; }, 15);
  // Too slow: the mission fails after its thirty seconds, counted from its announcement.
  step([] {}, 16, 32);
  // The empty step above waits 32 seconds, two more than the mission allows, and a failed mission
  // still moves progress on to 16.
  EXPECT_EQ(Message(), "任务失败！\n下一个任务：8旗");
  // The failed mission must not hand out its reward.
  EXPECT_FALSE(board.boardTag.enableAllTravelPlant);
  step([&] { board.theWave = 80; }, 17);
  EXPECT_EQ(board.zombieHealthAdder, 4);

  // The last step repeats while no ultimate cannon stands.
  const auto cannon = Force(UltimateCannon, 2, 0);
  // The cannon is up when step 17 runs, so four seconds pass without the final unlock. Once it is
  // shovelled, two frames are enough for the unlock, while progress stays at 17.
  RunFor(4);
  EXPECT_FALSE(Lawnf::TravelAdvanced(AdvancedBuff{20}));
  cannon->Die(DieReason::ByShovel);
  RunFrames(2);
  EXPECT_EQ(quest->progress, 17);
  EXPECT_TRUE(Lawnf::TravelAdvanced(AdvancedBuff{20}) && Lawnf::TravelUltimate(UltimateBuff{25}));
  // Numbers 36 and 37 are left out of the final unlock, although the message speaks of all buffs.
  EXPECT_FALSE(Lawnf::TravelAdvanced(AdvancedBuff{36}) || Lawnf::TravelAdvanced(AdvancedBuff{37}));
  EXPECT_EQ(Message(), "已经完成全部任务，解锁全部旅行词条，祝你好运！");
}

TEST_F(ChallengeModes, TheSixthMazesMissionsRunToTheirEnd) {
  Open(Level::TowerDefense6);
  auto& board = TheBoard();
  const auto quest = Part<Tower6_quest>();
  ASSERT_TRUE(quest);
  board.allowSummonZombie = false;
  // The same helper as in the fifth maze, but with one second for each step, since no mission here
  // is left to run out.
  const auto step = [&](const std::function<void()>& act, int progress) {
    act();
    EXPECT_TRUE(RunUntil([&] { return quest->progress >= progress; }, 1)) << "to step " << progress;
  };
  EXPECT_TRUE(RunUntil([&] { return quest->progress == 1; }, 3.5));
  step(
      [&] {
        Force(SuperTorch, 0, 0);
        Force(SuperTorch, 0, 1);
      },
      2);
  EXPECT_EQ(DroppedCards(CherryGatling), 2);
  step([&] { board.theWave = 10; }, 3);
  step(
      [&] {
        for (int row = 0; row < 4; ++row) Force(FireCannon, 1, row);
      },
      4);
  step([&] { board.theWave = 20; }, 5);
  // Row + 5 puts the four plants in rows 5 to 8 of column 3.
  step(
      [&] {
        for (int row = 0; row < 4; ++row) Force(DarkThreePeater, 3, row + 5);
      },
      6);
  EXPECT_TRUE(TravelMgr::Instance->ulockTemp.contains(AshThreePeater));
  step([&] { board.theWave = 30; }, 7);
  step([&] { board.theSun = 5000; }, 8);
  EXPECT_TRUE(Lawnf::TravelAdvanced(AdvancedBuff{33}));
  step([&] { board.theWave = 40; }, 9);
  step(
      [&] {
        for (int row = 0; row < 8; ++row) Force(SnowGatling, 0, row + 2);
      },
      10);
  EXPECT_EQ(Message(), "你已经完成全部任务，祝你好运！");
  EXPECT_FALSE(CreatePlant::LimTravel(UltimateTorch));
  // Step 10 is the last: two more seconds must not move progress further.
  RunFor(2);
  EXPECT_EQ(quest->progress, 10);
}

}  // namespace
