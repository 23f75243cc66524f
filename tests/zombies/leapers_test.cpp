/*
 * Pits jumping zombies against plants on a simulated lawn and checks where they stop, what they
 * clear and what a charm in mid-action does to them. Each test sets up a small scene, lets time
 * pass through RunUntil, which gives up after a set number of seconds, or through RunFor, and then
 * reads the live zombies and plants.
 */
#include "support/game.h"
#include "zombies/core/zombie_kit.h"

namespace {

using Leapers = Battle;

TEST_F(Leapers, TallNutsStopThemAndAreEaten) {
  int row = 0;
  for (const ZombieType kind : {ZombieType::PolevaulterZombie, ZombieType::DancePolZombie, ZombieType::PogoZombie}) {
    SCOPED_TRACE(EnumName(kind));
    const auto nut = Place(PlantType::WallNut, 4, row);
    // Only the tag makes this WallNut a tall one, so the test rests on the tag and not on the
    // plant type.
    nut->plantTag.tallNutPlant = true;
    const auto zombie = Spawn(kind, row++, nut->Ground().x + 2.5f);
    ASSERT_TRUE(RunUntil([&] { return nut->thePlantHealth < nut->thePlantMaxHealth; }, 15));
    EXPECT_NEAR(zombie->Ground().x, nut->Ground().x + 0.5f, 0.1f);
    // Spawn already raised row, so it equals the zombies spawned so far: 1, 2, 3. A higher count
    // would mean that the dancer had called helpers.
    EXPECT_EQ(Zombies().Count(), row);
  }
}

TEST_F(Leapers, ASuperPogoCharmedWhileWindingUpHopsOnInsteadOfWaitingForever) {
  const auto pogo = Spawn(ZombieType::SuperPogoZombie, 2, TheBoard().boardMaxX - 3.5f);
  ASSERT_TRUE(RunUntil([&] { return pogo->theStatus == ZombieStatus::Polo_waiting; }, 3));
  pogo->SetMindControl();
  ASSERT_TRUE(pogo->isMindControlled);
  const float x = pogo->Ground().x;
  RunFor(2);
  EXPECT_EQ(pogo->theStatus, ZombieStatus::Polo_jump);
  EXPECT_GT(pogo->Ground().x, x + 0.5f);
}

TEST_F(Leapers, AVaulterClearsOnlyTheFirstPlant) {
  const auto first = Place(PlantType::WallNut, 5, 2), second = Place(PlantType::WallNut, 4, 2);
  Spawn(ZombieType::PolevaulterZombie, 2, first->Ground().x + 2.5f);
  ASSERT_TRUE(RunUntil([&] { return second->thePlantHealth < second->thePlantMaxHealth; }, 15));
  EXPECT_EQ(first->thePlantHealth, first->thePlantMaxHealth);
}

TEST_F(Leapers, ADancerOnTheEdgeCallsOnlyThoseThatFitAndAlwaysAsEnemies) {
  const auto nut = Place(PlantType::WallNut, 4, 0);
  const auto leader = Spawn(ZombieType::DancePolZombie, 0, nut->Ground().x + 2);
  ASSERT_TRUE(RunUntil([&] { return leader->theStatus == ZombieStatus::Pol_jump; }, 5));
  leader->SetMindControl();
  RunFor(2);
  // The leader and three helpers: row 0 has no row above it for a fourth.
  EXPECT_EQ(Zombies().Count(), 4);
  for (const auto zombie : Zombies()) EXPECT_EQ(zombie->isMindControlled, zombie == leader);
}

}  // namespace
