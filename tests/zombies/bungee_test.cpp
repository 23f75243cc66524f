/*
 * Drops bungee zombies onto a board and checks what they carry off, what they leave alone and when
 * they go. A test sets up the lawn first, since the zombie chooses its target from what stands
 * there, then runs frames until the reference to the zombie turns false, which is how a finished
 * visit shows. The references to the plants, read the same way, then tell which of them was taken.
 */
#include "board/board.h"
#include "support/game.h"
#include "zombies/core/zombie_kit.h"
#include "zombies/special/bungi_zombie.h"

namespace {

using Bungees = Battle;

// The row is where the zombie is spawned, not the row it will rob: spawned in row 0, it takes the
// pea in row 3 of the first test.
Ref<BungiZombie> Drop(Driver& game, int row = 0) {
  return game.Spawn(ZombieType::BungiZombie, row, CreateZombie::kSpawnEdge).As<BungiZombie>();
}

/// It has gone back up and away.
bool Gone(Ref<BungiZombie> bungee) { return !bungee; }

TEST_F(Bungees, SpareALoneSunflowerAndTakeAnotherPlant) {
  const auto sunflower = Place(PlantType::SunFlower, 2, 1);
  const auto pea = Place(PlantType::Peashooter, 5, 3);
  const auto bungee = Drop(*this);
  ASSERT_TRUE(RunUntil([&] { return Gone(bungee); }, 20));
  EXPECT_FALSE(pea);
  EXPECT_TRUE(sunflower);
  EXPECT_EQ(TheBoard().enermyCount, 0);
}

TEST_F(Bungees, AreSentUpEmptyByAWorkingUmbrellaNearby) {
  for (const bool asleep : {false, true}) {
    SCOPED_TRACE(asleep);
    EmptyLawn();
    const auto umbrella = Place(PlantType::Umbrellaleaf, 4, 2);
    // Stopping the clip is what puts the umbrella out of action. It then gives no cover and, as
    // the one plant on the lawn, is itself carried off.
    if (asleep) umbrella->anim->speed = 0;
    const auto bungee = Drop(*this);
    if (!asleep) {
      ASSERT_TRUE(RunUntil([&] { return bungee->theStatus == ZombieStatus::Bungi_up; }, 20));
      EXPECT_TRUE(bungee->bungeeTarget->IsActiveSelf()) << "the marker stays on the cell it was sent up from";
    }
    ASSERT_TRUE(RunUntil([&] { return Gone(bungee); }, 20));
    EXPECT_EQ(static_cast<bool>(umbrella), !asleep);
  }
}

TEST_F(Bungees, TakeThePlantOnALilyPadButNotThePad) {
  EmptyLawn(Lawn::Pool);
  const auto pad = Place(PlantType::LilyPad, 4, 2);
  // Both plants share column 4, row 2, so the pad has to go down first to carry the pea over the
  // water.
  const auto pea = Place(PlantType::Peashooter, 4, 2);
  const auto bungee = Drop(*this);
  ASSERT_TRUE(RunUntil([&] { return Gone(bungee); }, 20));
  EXPECT_FALSE(pea);
  EXPECT_TRUE(pad);
}

TEST_F(Bungees, CharmedStealNothingButStillRise) {
  const auto pea = Place(PlantType::Peashooter, 3, 1);
  const auto bungee = Drop(*this);
  // The charm has to wait for this status; given earlier, it would not test a bungee that is
  // already down and about to steal.
  ASSERT_TRUE(RunUntil([&] { return bungee->theStatus == ZombieStatus::Default; }, 10));
  bungee->SetMindControl();
  ASSERT_TRUE(RunUntil([&] { return Gone(bungee); }, 20));
  EXPECT_TRUE(pea);
}

TEST_F(Bungees, WithNothingToStealLeaveAtOnce) {
  const auto bungee = Drop(*this);
  RunFrames(2);
  EXPECT_FALSE(bungee);
  EXPECT_EQ(TheBoard().enermyCount, 0);
}

TEST_F(Bungees, BringAZombieOnlyToDryCellsAwayFromTheHouse) {
  EmptyLawn(Lawn::Pool);
  // Six bungees with one passenger each make the 12 zombies awaited below. After three more
  // seconds the count of normal zombies must be exactly 6, so no bungee delivers twice.
  for (int i = 0; i < 6; ++i) {
    const auto bungee = Drop(*this, 0);
    bungee->SetZombie();
    bungee->theSetZombieType = ZombieType::NormalZombie;
    RunFrames(1);
    ASSERT_TRUE(bungee);
    EXPECT_GE(bungee->targetColumn, 3);
    EXPECT_FALSE(TheBoard().IsWater(bungee->targetColumn, bungee->theZombieRow));
  }
  ASSERT_TRUE(RunUntil([] { return Zombies().Count() == 12; }, 10));
  RunFor(3);
  EXPECT_EQ(Zombies().Where([](Ref<Zombie> z) { return z->theZombieType == ZombieType::NormalZombie; }).Count(), 6);
}

TEST_F(Bungees, WithNoDryCellToBringAZombieToLeave) {
  EmptyLawn(Lawn::Pool);
  Board& board = TheBoard();
  // With every cell turned to water no target column is left, and the bungee must be gone within
  // two frames and be taken off the enemy count.
  for (int column = 0; column < board.columnNum; ++column) {
    for (int row = 0; row < board.rowNum; ++row) board.boxType[column][row] = BoxType::Water;
  }
  const auto bungee = Drop(*this, 0);
  bungee->SetZombie();
  RunFrames(2);
  EXPECT_FALSE(bungee);
  EXPECT_EQ(board.enermyCount, 0);
}

}  // namespace
