/*
 * Checks the obstacles that roll or stand on the lawn: how they share the board's list, stop peas,
 * hurt zombies and plants, and come to an end. Block builds a bare obstacle from scratch, while
 * Ball copies a real prefab, and both put it on the ground of a row. The references double as life
 * signs, turning false once the object is gone, which is why many checks test a reference before
 * or instead of a field.
 */
#include "board/board.h"
#include "engine/physics/collider.h"
#include "support/game.h"
#include "zombies/core/zombie_kit.h"
#include "zombies/special/obstacle.h"

namespace {

using Obstacles = Battle;

/// A block with health on the ground of a row, wide enough to stand in the way of peas.
Ref<ZombieObstacle> Block(float x, int row, float health) {
  const Ref<Node> node = Node::Create("block", Driver::TheBoard().node);
  node->SetPosition({x, Mouse::GetLandY(x, row)});
  const auto collider = node->Add<Collider>();
  collider->SetSize({0.6f, 1.6f});
  // Half the height of 1.6, so the box reaches from the ground upwards and peas fired low still
  // meet it.
  collider->SetOffset({0, 0.8f});
  const auto block = node->Add<ZombieObstacle>();
  block->theBallRow = row;
  block->theHealth = health;
  return block;
}

// Passing true for boss gives the robot's thrown ball. The tests expect it to keep its pace,
// flatten plants and take any number of peas, where a rolled one slows, breaks and crumbles.
Ref<ZombieBall> Ball(ItemType kind, float x, int row, bool boss) {
  const auto node =
      GameAPP::itemPrefab[kind].Copy({.parent = Driver::TheBoard().node, .at = Vec2{x, Mouse::GetLandY(x, row)}});
  const auto ball = node->Get<ZombieBall>();
  ball->theBallRow = row;
  ball->boss = boss;
  return ball;
}

TEST_F(Obstacles, ANewOneTakesTheFirstFreePlaceInTheList) {
  std::vector<Ref<ZombieObstacle>> blocks;
  for (int i = 0; i < 5; ++i) blocks.push_back(Block(i, 0, 100));
  blocks[2]->Die();
  RunFrames(1);
  const auto next = Block(6, 0, 100);
  const auto& list = TheBoard().zombieBalls;
  // Slot 2 fell free, so the sixth block goes there and the list stays at 5 entries instead of
  // growing to 6.
  EXPECT_EQ(list.size(), 5);
  EXPECT_EQ(list[2], next);
}

TEST_F(Obstacles, ABlockStopsThePeasOfItsRowAndBreaksBelowNoHealth) {
  Place(PlantType::Peashooter, 0, 2);
  const auto block = Block(0, 2, 30);
  // The walker stands behind the block as a witness: a pea that got past would cost it health.
  const auto walker = Spawn(ZombieType::NormalZombie, 2, 6);
  ASSERT_TRUE(RunUntil([&] { return block->theHealth < 30; }, 10));
  EXPECT_EQ(walker->theHealth, walker->theMaxHealth);
  ASSERT_TRUE(RunUntil([&] { return !block; }, 10));
  EXPECT_EQ(walker->theHealth, walker->theMaxHealth);
}

TEST_F(Obstacles, ARolledBallBreaksOnANutButTheRobotsFlattensIt) {
  for (const bool thrown : {false, true}) {
    SCOPED_TRACE(thrown);
    EmptyLawn();
    const auto nut = Place(PlantType::WallNut, 3, 2);
    // Starts just right of the nut, so the roll to the left meets it well within the second.
    const auto ball = Ball(ItemType::FireBall, nut->Ground().x + 0.6f, 2, thrown);
    RunFor(1);
    if (thrown) {
      // A flattened nut may be gone or still lie there crushed; testing the reference first keeps
      // a dead one from being read.
      EXPECT_TRUE(!nut || nut->isCrashed);
      EXPECT_TRUE(ball);
    } else {
      ASSERT_TRUE(nut);
      EXPECT_EQ(nut->thePlantHealth, nut->thePlantMaxHealth - 500);
      EXPECT_FALSE(ball);
    }
  }
}

TEST_F(Obstacles, ARolledBallSoaksUpThirtyPeasAndBreaksOnTheNextButTheRobotsSoaksUpAll) {
  for (const bool thrown : {false, true}) {
    SCOPED_TRACE(thrown);
    EmptyLawn();
    const auto ball = Ball(ItemType::FireBall, 3, 2, thrown);
    // Thirty peas for a rolled ball to soak up and one more to break it.
    for (int pea = 1; pea <= 31; ++pea) {
      // A thrown ball would roll away from the peas.
      ball->node->SetPosition({3, Mouse::GetLandY(3, 2)});
      // Counted before the shot, so a return to this number means that the new pea has been spent.
      const int before = Bullets().Count();
      const auto shot = CreateBullet::SetBullet({0, Mouse::GetLandY(0, 2) + 0.6f}, 2, BulletType::Pea);
      ASSERT_TRUE(shot);
      ASSERT_TRUE(RunUntil([&] { return Bullets().Count() == before || !ball; }, 5)) << pea;
      // Peas 1 to 30 must leave either ball whole; only on pea 31 may it be missing.
      ASSERT_TRUE(ball || pea == 31) << pea;
    }
    EXPECT_EQ(static_cast<bool>(ball), thrown);
  }
}

TEST_F(Obstacles, ABallBruisesTheEnemiesOfItsRowOnly) {
  const auto enemy = Spawn(ZombieType::NormalZombie, 2, 2);
  const auto charmed = Spawn(ZombieType::NormalZombie, 2, 2);
  const auto neighbour = Spawn(ZombieType::NormalZombie, 1, 2);
  charmed->SetMindControl();
  Ball(ItemType::IceBall, 2.3f, 2, false);
  RunFrames(3);
  // Exactly one hit of 20 after three frames of contact, so the touch must not hurt again on each
  // frame.
  EXPECT_EQ(enemy->theHealth, enemy->theMaxHealth - 20);
  EXPECT_EQ(charmed->theHealth, charmed->theMaxHealth);
  EXPECT_EQ(neighbour->theHealth, neighbour->theMaxHealth);
}

TEST_F(Obstacles, ALooseBallRollsToAStopAndCrumblesLater) {
  const auto ball = Ball(ItemType::FireBall, 0, 2, false);
  RunFor(2.5);
  const float x = ball->node->Position().x;
  EXPECT_NEAR(x, -0.5f, 0.1f);
  RunFor(2);
  // Two more seconds leave it in the same spot: it has come to rest about half a unit from its
  // start, not merely slowed.
  EXPECT_FLOAT_EQ(ball->node->Position().x, x);
  ASSERT_TRUE(RunUntil([&] { return !ball; }, 30));
}

TEST_F(Obstacles, AThrownBallKeepsItsPaceEvenPastTheHouse) {
  const auto ball = Ball(ItemType::IceBall, -7, 2, true);
  RunFor(1);
  const float x = ball->node->Position().x;
  RunFor(1);
  EXPECT_NEAR(ball->node->Position().x, x - 0.75f, 0.05f);
  // At 0.75 a second this is some 30 units further left, and the ball must still exist.
  RunFor(40);
  ASSERT_TRUE(ball);
  EXPECT_LT(ball->node->Position().x, TheBoard().boardMinX);
}

TEST_F(Obstacles, AFreezePutsOutFireBallsAndAFireLineMeltsTheIceOfItsRow) {
  const auto fire = Ball(ItemType::FireBall, 0, 1, true);
  const auto ice = Ball(ItemType::IceBall, 0, 2, true);
  const auto otherIce = Ball(ItemType::IceBall, 0, 3, true);
  // The freeze comes first and alone, so losing the fire ball can't be put down to the fire line.
  // The ice ball in row 3 then shows that the line reaches only its own row.
  TheBoard().CreateFreeze({0, 0});
  RunFrames(1);
  EXPECT_FALSE(fire);
  EXPECT_TRUE(ice);
  TheBoard().CreateFireLine(2);
  RunFrames(1);
  EXPECT_FALSE(ice);
  EXPECT_TRUE(otherIce);
}

TEST_F(Obstacles, AGiantsBallLandsInItsRowAndLetsOutAMachine) {
  // It flies on its own clock, also while the level is winding down.
  GameAPP::theGameStatus = GameStatus::InInterlude;
  const auto node = Template::Load("Zombies/Gargantuar/SuperGargantuar/SuperBall")
                        .Copy({.parent = TheBoard().node, .at = Vec2{3, 4}});
  node->Get<SuperBall>()->theRow = 3;
  const float ground = Mouse::GetLandY(3, 3);
  // Starts at the height of the drop, so any fall lowers it.
  float lowest = 4;
  ASSERT_TRUE(RunUntil(
      [&] {
        // The ball removes itself when it lands, so its height is read only while the node exists.
        // The last value kept is the height just before it vanished.
        if (node) lowest = std::min(lowest, node->Position().y);
        return !node;
      },
      3));
  EXPECT_NEAR(lowest, ground + 0.5f, 0.3f);
  // The machine comes with its own kind; without it the factory says so and places nothing.
  if (GameAPP::zombiePrefab[ZombieType::MachineNutZombie]) {
    ASSERT_EQ(Zombies().Count(), 1);
    EXPECT_EQ(Zombies().First()->theZombieRow, 3);
  }
}

}  // namespace
