/*
 * Sends zombies through the maze boards and checks that they keep to the dirt path. Each wait
 * calls a predicate that both samples the zombie's row and column and decides whether the goal is
 * reached, so the checks along the way happen inside the waiting. Every board is played with the
 * real walking code, frame by frame, which is why the time limits run to hundreds of seconds.
 */
#include "app/level_ids.h"
#include "board/board.h"
#include "board/create_zombie.h"
#include "input/mouse.h"
#include "modes/tower_mgr.h"
#include "plants/core/plant.h"
#include "support/game.h"
#include "zombies/core/zombie.h"

namespace {

using Maze = Game;

TEST_F(Maze, AWalkerFollowsTheBendsAndACharmedOneIgnoresThem) {
  EmptyLevel(LevelType::Challenge, static_cast<int>(ChallengeLevel::TowerDefense));
  const auto walker = Spawn(ZombieType::NormalZombie, 4, 8);
  const auto charmed = Spawn(ZombieType::NormalZombie, 4, 4.5f);
  charmed->SetMindControl();
  charmed->Face(Towards::Left);
  // Turned left and set down at x -1, the charmed zombie starts on the lawn in row 4, where a bend
  // would carry it off if it followed the path.
  charmed->AdjustPosition({-1, charmed->Ground().y});

  std::vector<int> rows{4};
  RunUntil(
      [&] {
        // The charmed zombie may be gone before the walker is done; its row is checked only while
        // it exists.
        EXPECT_TRUE(!charmed || charmed->theZombieRow == 4);
        // A row is noted only when the change of row is over and it differs from the last one
        // noted. The turn from row 4 to row 1 therefore counts once, and the list grows to four
        // entries: 4, 3, 4, 1.
        if (!walker->isChangingRow && walker->theZombieRow != rows.back()) rows.push_back(walker->theZombieRow);
        return rows.size() == 4;
      },
      200);
  EXPECT_THAT(rows, testing::ElementsAre(4, 3, 4, 1));
}

TEST_F(Maze, EveryEntranceLeadsAlongThePathToItsEnd) {
  using enum ChallengeLevel;
  // Each level is paired with the rows in which its zombies enter.
  const std::pair<ChallengeLevel, std::vector<int>> entrances[] = {
      {TowerDefense, {1, 4}},         {TowerDefense2, {0, 4}},         {TowerDefense3, {1, 5, 6, 10}},
      {TowerDefense4, {0, 5, 9, 11}}, {TowerDefense5, {0, 1, 10, 11}}, {TowerDefense6, {0, 3, 8, 11}}};
  // Twenty frames a second keep the long walks affordable: 900 seconds are at most 18000 frames.
  fps = 20;
  for (const auto& [level, rows] : entrances) {
    EmptyLevel(LevelType::Challenge, static_cast<int>(level));
    for (const auto plant : Plants()) {
      // The flag goes first, because the death of a plant that carries it would lose the level.
      plant->dieMeansLose = false;
      plant->Die(DieReason::ByShovel);
    }
    const int goal = level == TowerDefense5 ? 10 : 0;  // that maze ends in a loop round its middle
    for (const int row : rows) {
      SCOPED_TRACE(fmt::format("{} from row {}", EnumName(level), row));
      const auto zombie = CreateZombie::SetZombie(row, ZombieType::ConeZombie);
      ASSERT_TRUE(zombie);
      TowerMgr::SetZombiePosition(static_cast<int>(level), zombie, 1);
      int strays = 0;
      EXPECT_TRUE(RunUntil(
          [&] {
            // A zombie that died ends the wait as if it had arrived; the assertion after the loop
            // tells the two apart.
            if (!zombie) return true;
            const int column = Mouse::GetColumnFromX(zombie->Ground().x);
            // Counts frames spent off the dirt, leaving out those in which the zombie is crossing
            // between rows.
            strays += !zombie->isChangingRow && TheBoard().boxType[column][zombie->theZombieRow] != BoxType::Dirt;
            return column == goal;
          },
          900));
      // Allows fewer than 100 stray frames, five seconds at 20 frames a second, over the whole
      // walk.
      EXPECT_LT(strays, 5 * fps);
      ASSERT_TRUE(zombie);
      zombie->Die(ZombieDeath::Removed);
    }
  }
}

TEST_F(Maze, AZombieReversedOntoTheFifthMazesLeftEdgeWalksItsPathToTheGuardedMiddle) {
  EmptyLevel(LevelType::Challenge, static_cast<int>(ChallengeLevel::TowerDefense5));
  for (const auto plant : Plants()) {
    plant->dieMeansLose = false;
    plant->Die(DieReason::ByShovel);
  }
  fps = 20;
  for (const int row : {1, 10}) {
    SCOPED_TRACE(fmt::format("from row {}", row));
    const auto zombie = CreateZombie::SetZombie(row, ZombieType::NormalZombie);
    ASSERT_TRUE(zombie);
    zombie->Face(Towards::Right);
    // Starts well left of the lawn and facing right, the opposite of the usual way in.
    zombie->AdjustPosition({-8, zombie->Ground().y});
    int strays = 0;
    bool reachedLawn = false;
    EXPECT_TRUE(RunUntil(
        [&] {
          if (!zombie) return true;
          const int column = Mouse::GetColumnFromX(zombie->Ground().x);
          // Latches once the zombie has passed the first column's x, so the approach from outside
          // is not counted as straying.
          reachedLawn = reachedLawn || zombie->Ground().x > Mouse::GetBoxXFromColumn(0);
          strays += reachedLawn && !zombie->isChangingRow &&
                    TheBoard().boxType[column][zombie->theZombieRow] != BoxType::Dirt;
          // The guarded middle is rows 5 and 6 from column 10 onward.
          return OneOf(zombie->theZombieRow, 5, 6) && column >= 10;
        },
        600));
    EXPECT_LT(strays, 5 * fps);
    ASSERT_TRUE(zombie);
    EXPECT_EQ(zombie->towards, Towards::Right);
    zombie->Die(ZombieDeath::Removed);
  }
}

}  // namespace
