/*
 * Checks plants that depend on a store, a partner or a caught item, by changing that support and
 * letting the game run on.
 */
#include "input/bucket.h"
#include "plants/core/plant_kit.h"
#include "plants/defence/magnets.h"
#include "support/game.h"

namespace {

using Lanterns = Battle;
using Magnets = Battle;

// One point of damage costs 5 energy. A hit of 100 takes 500, and with 40 left the energy pays for
// 8 points while health bears the other 92. Recovery starts only some 5 seconds later.
TEST_F(Lanterns, EnergyTakesHitsBeforeHealth) {
  const auto umbrella = Place(PlantType::LanternUmbrella, 2, 2);
  RunFrames(2);
  umbrella->TakeDamage(100);
  EXPECT_EQ(umbrella->attributeCount, 1500);
  EXPECT_EQ(umbrella->thePlantHealth, umbrella->thePlantMaxHealth);
  umbrella->attributeCount = 40;
  umbrella->TakeDamage(100);
  EXPECT_EQ(umbrella->thePlantHealth, umbrella->thePlantMaxHealth - 92);
  RunFor(4.5);
  EXPECT_EQ(umbrella->attributeCount, 0);
  RunFor(1);
  EXPECT_EQ(umbrella->attributeCount, 25);
}

// The survivor of a broken pair gets a new partner. If both fired, the hits would be about twice
// what the interval allows, well outside the tolerance of 2.
TEST_F(Lanterns, OnlyOneOfANewLaserPairFires) {
  const auto middle = Place(PlantType::LaserUmbrella, 2, 2), lower = Place(PlantType::LaserUmbrella, 2, 3);
  RunFrames(2);
  ASSERT_TRUE(middle->isConnected);
  lower->Die();
  Place(PlantType::LaserUmbrella, 2, 1);
  const auto zombie = Spawn(ZombieType::NormalZombie, 4, 7);
  zombie->theHealth = zombie->theMaxHealth = 100000;
  RunFor(5);
  const float hits = (100000 - zombie->theHealth) / (2 * middle->attackDamage);
  EXPECT_NEAR(hits, 5 / middle->thePlantAttackInterval - 1, 2);
}

TEST_F(Magnets, ADeadOneLeavesItsCatchOnTheLawn) {
  const auto magnet = Place(PlantType::Magnetshroom, 4, 2).As<Magnetshroom>();
  Spawn(ZombieType::BucketZombie, 2, magnet->Ground().x + 3);
  RunFor(1);
  const auto item = magnet->targetItem;
  ASSERT_TRUE(item);
  magnet->Die();
  // The catch outlives its magnet by more than 7 seconds but is gone by 9.
  RunFor(7);
  EXPECT_TRUE(item);
  RunFor(2);
  EXPECT_FALSE(item);
}

}  // namespace
