/*
 * Checks when plants attack or pay out and whom they hit, by placing them on a small battlefield
 * and running the game for a limited time. RunUntil reports whether something happened within its
 * limit, so a false answer proves that a plant stayed idle for that long. Tests with several cases
 * empty the lawn before each one, because a leftover bullet or zombie would answer for the next.
 */
#include "app/game_app.h"
#include "board/blow.h"
#include "board/board.h"
#include "plants/attack/thrower.h"
#include "projectiles/bullet.h"
#include "support/fixture_templates.h"
#include "support/game.h"
#include "zombies/core/zombie.h"

namespace {

TEST_F(Battle, ShooterFiresOnlyAtZombiesAheadInItsRow) {
  struct Case {
    int row;
    float x;
    bool fires;
  };
  // One zombie ahead in the plant's row, one in the row beside it, and one behind it. Only the
  // first may draw fire.
  for (const auto [row, x, fires] : {Case{2, 5, true}, {1, 5, false}, {2, -4, false}}) {
    SCOPED_TRACE(fmt::format("row {} x {}", row, x));
    EmptyLawn();
    Place(PlantType::Peashooter, 3, 2);
    Spawn(ZombieType::NormalZombie, row, x);
    EXPECT_EQ(RunUntil([&] { return !Bullets().empty(); }, 3), fires);
  }
}

TEST_F(Battle, AShooterHeldStillWakesWhenTheLastHoldEnds) {
  const Ref<Plant> plant = Place(PlantType::Peashooter, 0, 2);
  Spawn(ZombieType::NormalZombie, 2, 7);
  plant->TryBeDisable();
  // One hold is open-ended and the other is given a 1. Four seconds later the plant is still idle,
  // and a single release is enough to wake it.
  plant->TryBeDisable(1);
  const auto fired = [&] { return !Bullets().empty(); };
  EXPECT_FALSE(RunUntil(fired, 4));
  plant->TryBeActive();
  EXPECT_TRUE(RunUntil(fired, 2.5));
  // A release with no hold left is ignored, so the next hold still holds.
  plant->TryBeActive();
  plant->TryBeDisable();
  // Had the extra release been counted, the holds would stand at 0 and the plant would be awake.
  EXPECT_EQ(plant->disableCount, 1);
  EXPECT_FALSE(plant->IsAwake());
}

TEST_F(Battle, SunMakersGiveTheirFirstSunWithinSeconds) {
  for (const PlantType kind : {PlantType::SunFlower, PlantType::PeaSunFlower}) {
    EmptyLawn();
    Place(kind, 0, 2);
    const auto made = [&] { return TheBoard().theTotalNumOfCoin > 0; };
    // Together the two limits place the first sun between 4.4 and 7.7 seconds after planting.
    EXPECT_FALSE(RunUntil(made, 4.4));
    EXPECT_TRUE(RunUntil(made, 3.3));
  }
}

TEST_F(Battle, ThrowerLeadsTheNearestZombie) {
  // The kind's template is swapped for a fixture only while the plant is made, and put back at
  // once so that later plants get the real one.
  const Template real = std::exchange(GameAPP::plantPrefab[PlantType::Cabbagepult],
                                      fixture::MakeTemplate("{extends: Plants/_Rigs/PodShooter, behaviour: Thrower}"));
  Place(PlantType::Cabbagepult, 0, 2);
  GameAPP::plantPrefab[PlantType::Cabbagepult] = real;
  // The far zombie is created first, so a thrower that took the first in the list would miss the
  // near one.
  const Ref<Zombie> far = Spawn(ZombieType::NormalZombie, 2, 7), near = Spawn(ZombieType::NormalZombie, 2, 3);
  EXPECT_TRUE(RunUntil([&] { return near->theHealth < near->theMaxHealth; }, 5));
  EXPECT_EQ(far->theHealth, far->theMaxHealth);
}

TEST_F(Battle, AGustPushesAWalkerOnlyToTheEdgeOfSight) {
  const float edge = TheBoard().plantMaxVisionX;
  const Ref<Zombie> zombie = Spawn(ZombieType::NormalZombie, 2, edge - 1);
  const Ref<Blow> gust = zombie->node->Add<Blow>();
  // The gust removes itself when it is done, and its reference then turns empty.
  ASSERT_TRUE(RunUntil([&] { return !gust; }, 4));
  EXPECT_NEAR(zombie->Ground().x, edge, 0.05f);
}

TEST_F(Battle, AGoldenSunflowerPaysOutEveryChargeAsABigSun) {
  const auto flower = Place(PlantType::GoldSunflower, 1, 2);
  flower->attributeCount = 5;
  const int before = TheBoard().theTotalNumOfCoin;
  EXPECT_TRUE(flower->SuperSkill());
  // Refused while the first payout is still running. Once the five charges are paid, the call
  // succeeds again.
  EXPECT_FALSE(flower->SuperSkill());
  RunFor(0.6);
  EXPECT_EQ(TheBoard().theTotalNumOfCoin - before, 5);
  EXPECT_EQ(flower->attributeCount, 0);
  EXPECT_TRUE(flower->SuperSkill()) << "nothing left to pay";
}

}  // namespace
