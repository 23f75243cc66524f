/*
 * Exercises single guns, and a few plants that are fed or that bud, mostly by calling AnimShoot or
 * sending its animation event by hand instead of waiting for a zombie to trigger it. A test places
 * a plant through the fixture, sets the health, damage or countdown it cares about, fires, and
 * then reads the bullet or the plant's own fields. Timed behaviour is reached by letting the
 * simulated game run between those steps, so the order of shots and waits is part of what is
 * checked.
 */
#include "board/board.h"
#include "engine/assets/component_class.h"
#include "modes/travel_mgr.h"
#include "plants/attack/hamburger.h"
#include "plants/attack/shooter.h"
#include "projectiles/bullet.h"
#include "support/game.h"
#include "zombies/core/zombie.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

class Peas : public Battle {
 protected:
  Ref<Shooter> Gun(PlantType kind, int row = 2) { return Place(kind, 1, row)->node->Get<Shooter>(); }

  // The rows come in whatever order Bullets() yields, so callers compare them without regard to
  // order.
  std::vector<int> BulletRows() {
    std::vector<int> rows;
    for (const auto bullet : Bullets()) rows.push_back(bullet->theBulletRow);
    return rows;
  }
};

// A three-row shot loses no pea at the edge of the lawn: the one with no row to go to comes a
// little later in the gun's own row. In row 0 of 5 the shot gives rows 0 and 1 at once and a
// second 0 later; on a one-row lawn both outer peas are delayed, so one bullet becomes three.
TEST_F(Peas, ShotsThatWouldLeaveTheLawnFollowInTheOwnRow) {
  struct Case {
    int rows, row;
    std::vector<int> atOnce, later;
  };
  const Case cases[] = {
      {5, 2, {1, 2, 3}, {1, 2, 3}}, {5, 0, {0, 1}, {0, 0, 1}}, {5, 4, {3, 4}, {3, 4, 4}}, {1, 0, {0}, {0, 0, 0}}};
  for (const auto& [rows, row, atOnce, later] : cases) {
    SCOPED_TRACE(fmt::format("row {} of {}", row, rows));
    EmptyLawn();
    TheBoard().rowNum = rows;
    Gun(PlantType::ThreePeater, row)->AnimShoot();
    EXPECT_THAT(BulletRows(), UnorderedElementsAreArray(atOnce));
    // Long enough for the delayed peas to appear, yet short enough that the first ones are still
    // in flight and counted again.
    RunFor(0.3);
    EXPECT_THAT(BulletRows(), UnorderedElementsAreArray(later));
  }
}

// The lead is measured along x from the first muzzle. SplitPuff is the one kind here whose forward
// shot hangs on the second event, so the event is part of the case.
TEST_F(Peas, EachShooterStartsItsForwardShotItsOwnWayAheadOfTheMuzzle) {
  struct Case {
    PlantType kind;
    Name event;
    float lead;
  };
  using enum PlantType;
  for (const auto [kind, event, lead] : {Case{Peashooter, "AnimShoot", 0.1f},
                                         {SplitPea, "AnimShoot", 0.1f},
                                         {SnowPeaShooter, "AnimShoot", 0.3f},
                                         {IcePuff, "AnimShoot", 0.3f},
                                         {SnowGatlingPuff, "AnimShoot", 0.3f},
                                         {SunGatlingPuff, "AnimShoot", 0},
                                         {PeaNut, "AnimShoot", 0.2f},
                                         {SnowSplit, "AnimShoot", 0},
                                         {CherrySplit, "AnimShoot", 0},
                                         {SplitPuff, "AnimShoot2", 0}}) {
    SCOPED_TRACE(EnumName(kind));
    EmptyLawn();
    const auto gun = Gun(kind);
    SendEvent(*gun->node, event);
    // Split kinds also fire backwards, so bullets moving left are left out before the count is
    // held to one.
    const auto ahead = Bullets().Where([](Ref<Bullet> b) { return b->theMovingWay != MoveWay::Left; });
    ASSERT_EQ(ahead.Count(), 1);
    EXPECT_NEAR(ahead.First()->node->Position().x, gun->Muzzle(0).x + lead, 1e-4);
  }
}

// Running to 33 covers two big shots, 16 and 32, and the plain shot after each. As bullet nodes
// are reused, shot 17 would show a doubled scale that was not put back.
TEST_F(Peas, EverySixteenthDoomShotIsBigAndTiresTheGun) {
  const auto gun = Gun(PlantType::DoomGatling);
  float plainSize = 0;
  for (int shot = 1; shot <= 33; ++shot) {
    SCOPED_TRACE(shot);
    const bool big = shot % 16 == 0;
    // Set again before each shot, so that a big shot's 4.5 cannot carry over into the check of the
    // next one.
    gun->thePlantAttackCountDown = 1;
    const auto bullet = gun->AnimShoot();
    EXPECT_EQ(bullet->theBulletDamage, gun->attackDamage * (big ? 6 : 1));
    EXPECT_EQ(gun->thePlantAttackCountDown, big ? 4.5f : 1);
    const float size = bullet->node->Child(0)->Scale().x;
    if (shot == 1) plainSize = size;
    EXPECT_EQ(size, plainSize * (big ? 2 : 1));
    bullet->Die();  // the next shot reuses its node
  }
}

// Shooting yields no bullet until the raised status is reached. The speed then depends on the
// shots fired in a row: 6 up to shot 101, 9 for shots 102 to 301, and 12 from shot 302.
TEST_F(Peas, BigGatlingSpinsUpOnceRaisedAndSlowsWhenIdle) {
  const auto gun = Gun(PlantType::BigGatling);
  EXPECT_FALSE(gun->AnimShoot());
  ASSERT_TRUE(RunUntil([&] { return gun->theStatus == PlantStatus::BigGatling_raised; }, 3));
  for (int shot = 1; shot <= 302; ++shot) {
    ASSERT_EQ(gun->AnimShoot()->normalSpeed, shot <= 101 ? 6 : shot <= 301 ? 9 : 12) << shot;
  }
  // A pause slightly longer than 1.1 attack intervals is enough to lose the whole spin-up, so the
  // next bullet is back at 6.
  RunFor(gun->thePlantAttackInterval * 1.1 + 0.1);
  EXPECT_EQ(gun->AnimShoot()->normalSpeed, 6);
}

TEST_F(Peas, UltimateBigGatlingStartsItsTimerOnlyOnceRaised) {
  const auto gun = Gun(PlantType::UltimateBigGatling);
  const float start = gun->thePlantAttackCountDown;
  RunFor(0.5);
  ASSERT_NE(gun->theStatus, PlantStatus::BigGatling_raised);
  EXPECT_EQ(gun->thePlantAttackCountDown, start);
  ASSERT_TRUE(RunUntil([&] { return gun->theStatus == PlantStatus::BigGatling_raised; }, 3));
  RunFor(0.2);
  EXPECT_LT(gun->thePlantAttackCountDown, start);
}

// At full health a shot costs 50 health. Exactly two thirds, 4000 of 6000, already counts as worn
// and gives speed 9. Below a third, 1000 against 2000, the damage is 2.5 times as high, the speed
// 12 and the shot free. With 1 health left the shot must not kill the gun.
TEST_F(Peas, UltimateBigGatlingIsFiercerAsItWearsDown) {
  struct Case {
    int health, most, damage, speed, left;
  };
  const auto gun = Gun(PlantType::UltimateBigGatling);
  gun->attackDamage = 100;
  // A maximum of 2 has a third of 0.
  for (const auto [health, most, damage, speed, left] :
       {Case{6000, 6000, 100, 6, 5950}, {4000, 6000, 100, 9, 3950}, {1000, 6000, 250, 12, 1000}, {1, 2, 100, 9, 1}}) {
    SCOPED_TRACE(health);
    gun->thePlantHealth = health;
    gun->thePlantMaxHealth = most;
    const auto bullet = gun->AnimShoot();
    EXPECT_EQ(bullet->theBulletDamage, damage);
    EXPECT_EQ(bullet->normalSpeed, speed);
    EXPECT_EQ(gun->thePlantHealth, left);
  }
}

// The cost scales with the share of health left: 400 at 1000 of 4000 costs a quarter, 100. In the
// case of a million, damage times health is 4,000,000,000, more than a 32-bit int holds, so the
// order of the arithmetic matters. A maximum of 0 must not end in a division by zero.
TEST_F(Peas, BerserkGatlingTakesLessAsItsHealthFalls) {
  const auto gun = Gun(PlantType::UltimateBigGatling);
  TravelMgr::Begin()->ultimateUpgrades[UltimateBuff::BigGatling_berserk] = true;
  const auto cost = [&](int damage, int health, int most) {
    gun->thePlantHealth = health;
    gun->thePlantMaxHealth = most;
    return gun->GetDamage(damage);
  };
  EXPECT_EQ(cost(400, 1000, 4000), 100);
  EXPECT_EQ(cost(99, 99, 100), 0);
  EXPECT_EQ(cost(1'000'000, 4000, 4000), 1'000'000);
  EXPECT_EQ(cost(400, 0, 0), 1);  // the least that a hit costs
}

TEST_F(Peas, SuperCherryShooterIgnoresOnlyCherryBlasts) {
  const auto gun = Gun(PlantType::SuperCherryShooter);
  gun->TakeDamage(100, DamageType::CherryExplode);
  gun->TakeDamage(30);
  EXPECT_EQ(gun->thePlantHealth, gun->thePlantMaxHealth - 30);
}

// The damage taken first gives the hail something to heal. At 4.5 seconds both a hit and a crash
// must be ignored, and one second later, at 5.5, the same hit counts again.
TEST_F(Peas, AHailHealsAndShieldsItsGunForFiveSeconds) {
  const auto gun = Gun(PlantType::SuperGatling);
  gun->TakeDamage(100);
  // AnimShoot returning nothing marks the start of the hail. The bound of 3000 keeps the loop from
  // running on if that never happens.
  int shots = 0;
  while (gun->AnimShoot()) ASSERT_LT(++shots, 3000);
  RunFor(4.5);
  gun->TakeDamage(100);
  gun->Crashed();
  EXPECT_FALSE(gun->isCrashed);
  EXPECT_EQ(gun->thePlantHealth, gun->thePlantMaxHealth);
  RunFor(1);
  gun->TakeDamage(100);
  EXPECT_EQ(gun->thePlantHealth, gun->thePlantMaxHealth - 100);
  EXPECT_TRUE(RunUntil([&] { return Bullets().empty(); }, 5));
}

// The waits add up to 18, 22, 43 and 65 seconds. A new puff appears between the first two and
// another by the third, after which three puffs fill the cell and the count stays there.
TEST_F(Peas, PotatoPuffsBudUntilTheirCellIsFull) {
  const auto first = Gun(PlantType::PotatoPuff);
  std::vector<int> counts;
  for (const double seconds : {18, 4, 21, 22}) {
    RunFor(seconds);
    counts.push_back(first->CellPlants().Count());
  }
  EXPECT_THAT(counts, ElementsAre(1, 2, 3, 3));
}

// A filling is taken only at its own stage: Cactus, then Melonpult, then WinterMelon, each setting
// the next maximum health. A `most` of 0 means that the maximum is not checked, as for the
// Melonpult that is offered too early.
TEST_F(Peas, AHamburgerTakesItsFillingsInTheirOrderOnly) {
  const auto burger = Place(PlantType::Hamburger, 1, 2).As<Hamburger>();
  for (const auto& [food, taken, most] : {std::tuple{PlantType::Melonpult, false, 0},
                                          {PlantType::Cactus, true, 2000},
                                          {PlantType::Cactus, false, 2000},
                                          {PlantType::Melonpult, true, 3000},
                                          {PlantType::WinterMelon, true, 4000},
                                          {PlantType::WinterMelon, false, 4000}}) {
    SCOPED_TRACE(EnumName(food));
    EXPECT_EQ(burger->AddStage(food), taken);
    if (most) {
      EXPECT_EQ(burger->thePlantMaxHealth, most);
    }
  }
  EXPECT_EQ(burger->thePlantStage, 3);
}

}  // namespace
