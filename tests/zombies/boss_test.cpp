/*
 * Fights the robot boss in whole levels up to the award, and tries its single traits on an
 * otherwise empty lawn. The level tests wait for the head to come down, strike it, and meanwhile
 * knock out the other zombies. The trait tests spawn a robot, wait until it stands idle, and then
 * steer it by writing fields such as spawnCount and theHealth. Robots and prizes are looked up
 * anew as a fight goes on, because its second phase brings new ones.
 */
#include "app/game_app.h"
#include "board/board.h"
#include "input/in_game_text.h"
#include "input/tools.h"
#include "levels/prize_mgr.h"
#include "support/game.h"
#include "zombies/core/zombie_kit.h"
#include "zombies/special/bungi_zombie.h"
#include "zombies/special/obstacle.h"
#include "zombies/special/zombie_boss.h"

namespace {

constexpr int kBossLevel = 77;

// Null without a board as well as without a prize, so it can be polled while either is still to
// come.
Ref<PrizeMgr> Award() { return GameAPP::board ? GameAPP::board->GetInTree<PrizeMgr>() : nullptr; }

// Passes over a dying robot, so a wreck from the first phase is not taken for the second robot.
Ref<ZombieBoss> Robot() {
  for (const auto zombie : Driver::Zombies()) {
    if (const auto robot = zombie.As<ZombieBoss>(); robot && !robot->IsDying()) return robot;
  }
  return {};
}

// True for a dying robot too, unlike the search above, so clearing the lawn leaves wrecks alone.
bool IsRobot(Ref<Zombie> zombie) { return static_cast<bool>(zombie.As<ZombieBoss>()); }

// A plant that is gone counts as hurt, and is tested for first, before its fields are read.
bool IsHurt(Ref<Plant> plant) { return !plant || plant->isCrashed || plant->thePlantHealth < plant->thePlantMaxHealth; }

/// What the robot has done in a fight.
struct Sightings {
  int bungees = 0;
  bool van = false;
};

class RobotFight : public Game {
 protected:
  /// Knocks down all but the robot, so that nothing reaches the house while the fight goes on.
  static void ClearTheLawn(Sightings& seen) {
    for (const auto zombie : Zombies()) {
      // Skipping the dying keeps a bungee from being counted again while it is still on its way
      // out.
      if (IsRobot(zombie) || zombie->IsDying()) continue;
      if (zombie->theZombieType == ZombieType::BungiZombie) ++seen.bungees;
      zombie->Die(ZombieDeath::Mown);
    }
  }

  /// Head phases of `hits` capped hits each, with a short summoning round between them.
  void Beat(Ref<ZombieBoss> robot, Sightings& seen, int hits = 3) {
    // At 5000 a hit, three hits take 15000 a phase, so 60000 lasts at most four phases; 20 hits
    // bring 300000 down in three. The bound of 12 leaves room.
    for (int phase = 0; phase < 12 && robot && !robot->IsDying(); ++phase) {
      SCOPED_TRACE(fmt::format("phase {}", phase));
      ASSERT_TRUE(RunUntil(
          [&] {
            // Done within the condition, so the lawn is cleared at each poll and not just once.
            ClearTheLawn(seen);
            // Once seen the van stays noted, though its node is active only for a while.
            seen.van = seen.van || robot->animRV->node->IsActiveSelf();
            // Cuts the summons still to come to one, which brings the head down sooner.
            robot->spawnCount = std::min(robot->spawnCount, 1);
            return robot->Exposed();
          },
          60));
      for (int hit = 0; hit < hits && !robot->IsDying(); ++hit) {
        // A hit of 9000 is capped at 5000. With 3000 left, health below 0 counts as 0, so the loss
        // is 3000, the smaller of the two.
        const float before = robot->theHealth;
        robot->TakeDamage(DmgType::Normal, 9000, true);
        // Its own balls bruise it as they roll out, so the last hit may find less than 5000 left.
        EXPECT_FLOAT_EQ(before - std::max(robot->theHealth, 0.f), std::min(before, 5000.f));
      }
      // Without this wait the next phase could begin on the same lowering of the head.
      RunUntil([&] { return !robot || robot->IsDying() || !robot->Exposed(); }, 20);
    }
  }
};

TEST_F(RobotFight, BothPhasesEndInTheRealAward) {
  EnterLevel(LevelType::Challenge, kBossLevel);
  Begin();
  Sightings seen;
  const auto first = Robot();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->theZombieType, ZombieType::ZombieBoss);
  Beat(first, seen);
  EXPECT_EQ(seen.bungees, 3);
  EXPECT_TRUE(seen.van);
  ASSERT_TRUE(RunUntil([] { return Award() && Award()->isLand; }, 20));
  // The first award is a fake: clicking it brings on the second robot instead of ending the level.
  EXPECT_TRUE(Award()->fake);
  EXPECT_FALSE(TheBoard().over);
  ClickOn(Award()->node);

  ASSERT_TRUE(RunUntil([] { return Robot() && Robot()->theZombieType == ZombieType::ZombieBoss2; }, 30));
  EXPECT_TRUE(TheBoard().boss2);
  EXPECT_FALSE(first);
  EXPECT_FALSE(TheBoard().node->Find("ZombieBoss")) << "the first wreck is cleared away";
  const auto second = Robot();
  seen = {};
  Beat(second, seen);
  // Either tool may be missing, but one that exists must be active again after the fight.
  for (const Ref<Node> tool : {HammerMgr::Instance ? HammerMgr::Instance->node : Ref<Node>(),
                               GloveMgr::Instance ? GloveMgr::Instance->node : Ref<Node>()}) {
    EXPECT_TRUE(!tool || tool->IsActiveSelf());
  }
  ASSERT_TRUE(RunUntil([] { return Award() && Award()->isLand; }, 20));
  EXPECT_FALSE(Award()->fake);
  ClickOn(Award()->node);
  ASSERT_TRUE(RunUntil([] { return GameAPP::clgLevelCompleted[kBossLevel]; }, 10));
}

TEST_F(RobotFight, TheLoneRobotBesideTheWavesIsFiveTimesAsStrongAndDropsTheRealAward) {
  EnterLevel(LevelType::Challenge, static_cast<int>(ChallengeLevel::UltimateBattle));
  Begin();
  const auto robot = Robot();
  ASSERT_TRUE(robot);
  EXPECT_EQ(robot->theMaxHealth, 5 * 60000);
  Sightings seen;
  Beat(robot, seen, 20);
  ASSERT_TRUE(RunUntil([] { return Award() && Award()->isLand; }, 20));
  EXPECT_FALSE(Award()->fake);
  EXPECT_TRUE(Zombies().empty());
}

class Robots : public Battle {
 protected:
  // Uses EXPECT because an ASSERT cannot stand in a function that returns a value.
  Ref<ZombieBoss> Standing() {
    const auto robot = Spawn(ZombieType::ZombieBoss, 0, 8).As<ZombieBoss>();
    EXPECT_TRUE(RunUntil([&] { return robot->bossStatus == BossStatus::idle; }, 10));
    return robot;
  }

  // With no summons left the robot goes on to lower its head. False means that it did not within
  // 10 seconds.
  bool LowerHead(Ref<ZombieBoss> robot) {
    robot->spawnCount = 0;
    return RunUntil([&] { return robot->Exposed(); }, 10);
  }
};

TEST_F(Robots, StompsPlantsInReachRatherThanSummon) {
  const auto robot = Standing();
  struct Case {
    int column, row;
    bool crushed;
  };
  // The nuts mark the edges of its reach: row 2 is crushed but row 3 is not, column 6 is but
  // column 5 is not.
  const Case cases[] = {{6, 1, true}, {8, 2, true}, {7, 0, true}, {6, 3, false}, {5, 1, false}};
  std::vector<Ref<Plant>> plants;
  for (const auto& [column, row, crushed] : cases) plants.push_back(Place(PlantType::WallNut, column, row));
  ASSERT_TRUE(RunUntil([&] { return IsHurt(plants[0]); }, 10));
  // The first nut has been hit; this gives the others time to show whether they are.
  RunFor(0.5);
  for (int i = 0; i < std::ssize(plants); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(IsHurt(plants[i]), cases[i].crushed);
  }
  EXPECT_EQ(robot->summonCount, 0);
  EXPECT_EQ(Zombies().Count(), 1);
}

TEST_F(Robots, OnlyTheLoweredHeadTakesHitsAndFrost) {
  const auto robot = Standing();
  // The head is still up, so none of these four calls may leave a trace.
  robot->TakeDamage(DmgType::Normal, 9000, true);
  robot->SetFreeze(3);
  robot->SetMindControl();
  robot->Buttered();
  EXPECT_EQ(robot->theHealth, robot->theMaxHealth);
  EXPECT_EQ(robot->freezeSpeed, 1);
  EXPECT_FALSE(robot->isMindControlled);
  EXPECT_FALSE(robot->col->IsEnabled());

  ASSERT_TRUE(LowerHead(robot));
  EXPECT_TRUE(robot->col->IsEnabled());
  robot->TakeDamage(DmgType::Normal, 9000, true);
  EXPECT_EQ(robot->theHealth, robot->theMaxHealth - 5000);
  robot->SetFreeze(3);
  EXPECT_EQ(robot->freezeSpeed, 0);
  // With freezeSpeed at 0 the countdown to the next ball stands still, so a second later it must
  // be the very same number.
  const float countDown = robot->ballCountDown;
  RunFor(1);
  EXPECT_EQ(robot->ballCountDown, countDown);
  ASSERT_TRUE(RunUntil([&] { return !robot->Exposed(); }, 20));
  EXPECT_EQ(robot->freezeSpeed, 1);
  EXPECT_FALSE(robot->col->IsEnabled());
}

TEST_F(Robots, StaysDeadWhenKilledAsItsHeadComesDown) {
  const auto robot = Standing();
  robot->spawnCount = 0;
  // The head is on its way down but not yet there, and dying now must keep it from arriving.
  ASSERT_TRUE(RunUntil([&] { return robot->bossStatus == BossStatus::head_enter; }, 5));
  robot->Die();
  RunFor(2);
  ASSERT_TRUE(robot);
  EXPECT_TRUE(robot->IsDying());
  EXPECT_NE(robot->bossStatus, BossStatus::head_idle);
  EXPECT_TRUE(!robot->col || !robot->col->IsEnabled());
  // The wreck still counts as an enemy until it is gone.
  EXPECT_EQ(TheBoard().enermyCount, 1);
  ASSERT_TRUE(RunUntil([&] { return !robot; }, 5));
  EXPECT_EQ(TheBoard().enermyCount, 0);
}

TEST_F(Robots, ThrowsItsVanFromHalfHealthAndBungeesAboveIt) {
  // Full health is 60000, so 30000 is exactly half and brings the van, while one more brings the
  // bungees.
  for (const auto& [health, status] : {std::pair{30000.f, BossStatus::rv}, {30001.f, BossStatus::bungi}}) {
    SCOPED_TRACE(health);
    EmptyLawn();
    const auto robot = Standing();
    robot->theHealth = health;
    robot->Skill();
    EXPECT_EQ(robot->bossStatus, status);
    if (status == BossStatus::rv) {
      // The van's shadow is set on the cell's own point.
      const Vec2 shadow = robot->animRV->node->Find("Shadow")->Position();
      EXPECT_NEAR(shadow.x, Mouse::GetBoxXFromColumn(robot->targetColumn), 1e-4);
      EXPECT_NEAR(shadow.y, Mouse::GetBoxYFromRow(robot->targetRow), 1e-4);
    }
    // The nut goes on the very cell that the robot has just picked.
    const auto nut = Place(PlantType::WallNut, robot->targetColumn, robot->targetRow);
    RunFor(3);
    if (status == BossStatus::rv) {
      EXPECT_TRUE(IsHurt(nut));
    } else {
      EXPECT_EQ(Zombies().Where([](Ref<Zombie> z) { return z->theZombieType == ZombieType::BungiZombie; }).Count(), 3);
    }
  }
}

TEST_F(Robots, OnASixRowLawnKeepsToTheRowsItsArmAndHeadReach) {
  EmptyLawn(Lawn::Pool);
  ASSERT_EQ(TheBoard().rowNum, 6);
  // A fixed seed gives the same picks in each run.
  Random::Seed(7);
  const auto robot = Standing();
  // What it summons and throws is taken away at once, so that nothing reaches the house; its row is noted first.
  int lowest = 0;
  const auto clear = [&] {
    for (const auto zombie : Zombies()) {
      // Its bungees choose their rows themselves.
      if (IsRobot(zombie) || zombie->IsDying() || zombie->theZombieType == ZombieType::BungiZombie) continue;
      lowest = std::max(lowest, zombie->theZombieRow);
      zombie->Die(ZombieDeath::Removed);
    }
    for (const auto rolling : TheBoard().zombieBalls) {
      lowest = std::max(lowest, rolling->theBallRow);
      rolling->Die();
    }
  };
  // Many summons and several head phases: each picks a row, and none may be one that its clips cannot reach.
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    const int before = robot->summonCount;
    robot->spawnCount = 4;
    // The comma runs the clearing at each poll and leaves only the second part as the condition.
    ASSERT_TRUE(RunUntil([&] { return clear(), robot->Exposed(); }, 60));
    EXPECT_EQ(robot->summonCount, before + 4);
    ASSERT_TRUE(RunUntil([&] { return clear(), robot->ball; }, 10));
    EXPECT_LT(robot->targetRow, 5);
    ASSERT_TRUE(RunUntil([&] { return clear(), !robot->Exposed(); }, 10));
  }
  // Rows count from 0, so the sixth row is 5. This is the highest index seen, and it has to stay
  // below that.
  EXPECT_LT(lowest, 5);
}

TEST_F(Robots, ItsDeathTakesTheOtherZombiesAndItsBallsAndHoldsTheAwardForTheWreck) {
  const auto robot = Standing();
  const auto walker = Spawn(ZombieType::NormalZombie, 2, 5);
  const auto ball = GameAPP::itemPrefab[ItemType::FireBall].Copy({.parent = TheBoard().node, .at = Vec2{2, 0}});
  const Ref<Node> block = Node::Create("block", TheBoard().node);
  const auto obstacle = block->Add<ZombieObstacle>();
  // The obstacle is no zombie, and it alone of the three things set out here outlasts the robot.
  obstacle->obstacleType = ObstacleType::SilverZombie;

  robot->Die(ZombieDeath::Removed);
  RunFrames(1);
  EXPECT_FALSE(walker);
  EXPECT_FALSE(ball);
  EXPECT_TRUE(obstacle);
  // The walker no longer counts, but the wreck does, and the award waits for it.
  EXPECT_EQ(TheBoard().enermyCount, 1);
  EXPECT_FALSE(Award());
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Award()); }, 8));
  EXPECT_FALSE(Award()->fake);
  EXPECT_EQ(TheBoard().enermyCount, 0);
  EXPECT_TRUE(Zombies().empty());
}

}  // namespace
