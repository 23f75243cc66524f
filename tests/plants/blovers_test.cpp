/*
 * Plays blovers, squashes and their fusions on a simulated lawn and checks what they do to
 * zombies, fog, stars and dropped cards. A test places plants, lets game time pass with RunFor,
 * RunFrames or RunUntil, and then reads the state of the plants, zombies and bullets. A Ref turns
 * false once its object is gone, and many checks use that as the sign of a death or a spent plant.
 * Looped cases start from EmptyLawn, so that one round leaves nothing for the next. The three
 * suite names are aliases of one fixture and differ just in how the tests are grouped.
 */
#include "app/game_app.h"
#include "board/blow.h"
#include "board/board.h"
#include "board/create_bullet.h"
#include "board/create_zombie.h"
#include "board/lawnf.h"
#include "board/type_mgr.h"
#include "input/card_ui.h"
#include "input/fog.h"
#include "input/mouse.h"
#include "plants/core/create_plant.h"
#include "plants/core/mix_data.h"
#include "plants/core/plant.h"
#include "projectiles/star_bullet.h"
#include "support/game.h"
#include "zombies/core/zombie.h"

namespace {

using enum PlantType;
using Blovers = Battle;
using Squashes = Battle;
using Fusions = Battle;

// Row 2 is water on the pool lawn: lily pads, ducks and the sea blover are put there. Another row
// could break the pool tests, and the fog test steps aside to row 0 for the same reason.
constexpr int kColumn = 3, kRow = 2;

float ColumnX(int column) { return Mouse::GetBoxXFromColumn(column); }

/// A walker that the wind and the thorns take for a flyer: they go by its status alone.
Ref<Zombie> Flyer(Driver& driver, int row, float x) {
  const auto zombie = driver.Spawn(ZombieType::NormalZombie, row, x);
  zombie->theStatus = ZombieStatus::Flying;
  // Without a speed of its own the zombie stays where it was put, so a change of place comes from
  // the plant under test.
  zombie->theOriginSpeed = 0;
  return zombie;
}

// A zombie counts as blown while it carries a Blow component and also once the wind has removed
// it. The null test has to come first, because a removed zombie has no node to ask.
bool Blown(Ref<Zombie> zombie) { return !zombie || zombie->node->Get<Blow>(); }

// Adds each comparison as 0 or 1 over the whole tree under canvasUp. Cards left from an earlier
// round would be counted too, so callers rely on a fresh lawn.
int DroppedCards(PlantType kind) {
  int count = 0;
  for (const auto card : GameAPP::canvasUp->GetAllInTree<DroppedCard>()) count += card->thePlantType == kind;
  return count;
}

TEST_F(Blovers, EachBlowsTheFlyersItShouldAndSparesTheCharmed) {
  // charmedFlyer says whether a mind-controlled flyer is blown as well, walkerInRow whether a
  // zombie on the ground in the plant's own row is. The plain flyer has to go in every case.
  struct Case {
    PlantType kind;
    bool charmedFlyer, walkerInRow;
  };
  for (const auto& [kind, charmedFlyer, walkerInRow] : {Case{Blower, false, false},
                                                        {SeaBlover, false, true},
                                                        {GarlicBlover, false, false},
                                                        {CactusBlover, true, false},
                                                        {UltimateFly, true, false}}) {
    SCOPED_TRACE(EnumName(kind));
    const bool water = TypeMgr::IsWaterPlant(kind);
    EmptyLawn(water ? Lawn::Pool : Lawn::Day);
    // The flyers stand in rows 0 and 4 while the plant is in row 2, so the gust must reach across
    // rows to touch them.
    const auto flyer = Flyer(*this, 0, ColumnX(7)), charmed = Flyer(*this, 4, ColumnX(7));
    charmed->SetMindControl();
    // The plant's row is water on the pool lawn, so the walker there is a duck zombie.
    const auto walker = Spawn(water ? ZombieType::ZombieDuck : ZombieType::NormalZombie, kRow, ColumnX(8));
    walker->theOriginSpeed = 0;
    Place(kind, kColumn, kRow);
    RunFor(1.5);
    EXPECT_TRUE(Blown(flyer));
    EXPECT_EQ(Blown(charmed), charmedFlyer);
    EXPECT_EQ(Blown(walker), walkerInRow);
  }
}

TEST_F(Blovers, ABlownFlyerLeavesTheLawnAndTheBloverWiltsAfterItsGust) {
  // lingers is the time in seconds that the plant outlives its gust. It must still stand 0.2 s
  // before that time and be gone by 0.3 s after it: for Blower between 1.8 and 2.3 s, for
  // HypnoBlover between 4.8 and 5.3 s.
  for (const auto& [kind, lingers] : {std::pair{Blower, 2.0}, {HypnoBlover, 5.0}}) {
    SCOPED_TRACE(EnumName(kind));
    EmptyLawn();
    const auto flyer = Flyer(*this, kRow, ColumnX(6));
    const auto blover = Place(kind, kColumn, kRow);
    ASSERT_TRUE(RunUntil([&] { return Blown(flyer); }, 1.5));
    RunFor(lingers - 0.2);
    EXPECT_TRUE(blover);
    EXPECT_TRUE(RunUntil([&] { return !blover; }, 0.5));
    EXPECT_FALSE(flyer);
  }
}

TEST_F(Blovers, EveryKindThatBlowsClearsTheFog) {
  for (const PlantType kind : {Blower, StarBlover, HypnoBlover, CactusBlover}) {
    SCOPED_TRACE(EnumName(kind));
    EmptyLawn(Lawn::Fog);
    const auto fog = FogMgr::Instance;
    fog->MoveFog();
    // The fog first has to drift in fully. If the blover were placed earlier, a fog that had not
    // yet arrived would pass for one that was blown away.
    ASSERT_TRUE(RunUntil([&] { return fog->node->Position().x < FogMgr::kOnLawnX + 0.01f; }, 5));
    Place(kind, kColumn, 0);  // on the bank: this lawn has a pool
    RunFor(2);
    EXPECT_GT(fog->node->Position().x, FogMgr::kOnLawnX + 3);
  }
}

TEST_F(Blovers, GarlicPoisonsByTheStackAndSendsEveryoneAway) {
  // level is the stack count before the gust, levelAfter the count after it, and poison the
  // countdown that it starts. Two stacks become five with a countdown of 5; six stacks give a
  // countdown of 10, and there the 0 in levelAfter means that the count is not checked.
  struct Case {
    int level, levelAfter;
    float poison;
  };
  // Above five stacks the count is the poison's own business.
  for (const auto& [level, levelAfter, poison] : {Case{2, 5, 5}, {6, 0, 10}}) {
    SCOPED_TRACE(level);
    EmptyLawn();
    const auto zombie = Spawn(ZombieType::NormalZombie, kRow, ColumnX(7));
    zombie->poisonLevel = level;
    Place(GarlicBlover, kColumn, kRow);
    ASSERT_TRUE(RunUntil([&] { return zombie->thePoisonCountDown > 0; }, 1.5));
    if (levelAfter) {
      EXPECT_EQ(zombie->poisonLevel, levelAfter);
    }
    // The countdown is already running when RunUntil notices it, hence the tolerance.
    EXPECT_NEAR(zombie->thePoisonCountDown, poison, 0.1);
    EXPECT_TRUE(RunUntil([&] { return zombie->theZombieRow != kRow; }, 5));
  }
}

TEST_F(Blovers, AHypnoBloverDrawsTheCharmedAsFarAsTheHouse) {
  const auto walker = Spawn(ZombieType::NormalZombie, 1, ColumnX(7));
  // This one starts just left of column 0, already as far as the charmed may be drawn, so it must
  // stay put while the walker moves.
  const auto nearHome = Spawn(ZombieType::NormalZombie, 0, ColumnX(0) - 0.1f);
  for (const auto zombie : {walker, nearHome}) {
    zombie->SetMindControl();
    zombie->theOriginSpeed = 0;
  }
  Place(HypnoBlover, kColumn, kRow);
  ASSERT_TRUE(RunUntil(
      [] {
        return static_cast<bool>(
            Plants().FirstWhere([](Ref<Plant> plant) { return plant->theStatus == PlantStatus::Blover_blow; }));
      },
      1.5));
  // The positions are taken once the blover is blowing, so the second that follows is all pull:
  // the walker moves 2 units to the left, although its own speed is zero.
  const float walkerX = walker->Ground().x, homeX = nearHome->Ground().x;
  RunFor(1);
  EXPECT_NEAR(walker->Ground().x, walkerX - 2, 0.1);
  EXPECT_NEAR(nearHome->Ground().x, homeX, 0.01);
}

TEST_F(Blovers, AStarBloverRingHoldsTwentyAndSendsThemOnTwiceAsHard) {
  const auto blover = Place(StarBlover, kColumn, kRow);
  RunFor(1.5);
  RefList<StarBullet> stars;
  // Twenty-five stars are offered to a ring of twenty, so five must be left over. Their x offsets
  // run from -1.2 to -0.72 in steps of 0.02, all close to the head.
  for (int i = 0; i < 25; ++i) {
    const Vec2 at = blover->Ground() + Vec2{-1.2f + 0.02f * i, 0.9f};
    stars.Add(CreateBullet::SetBullet(at, kRow, BulletType::Star)->node->Get<StarBullet>());
  }
  // Read before the ring takes hold, as the plain damage that the boosted stars are measured
  // against.
  const int damage = stars[0]->theBulletDamage;
  RunFor(0.2);
  EXPECT_EQ(stars.Where([](Ref<StarBullet> star) { return star->accelerate; }).Count(), 20);
  RunFor(6.5);
  const auto sent = stars.Where([](Ref<StarBullet> star) { return star->accelerate; });
  // With no star left the loop below would check nothing and still pass.
  ASSERT_FALSE(sent.empty());
  for (const auto star : sent) {
    EXPECT_EQ(star->theMovingWay, MoveWay::Track);
    EXPECT_EQ(star->theBulletDamage, 2 * damage);
  }
}

TEST_F(Blovers, AStarOutsideTheReachOfTheHeadIsLeftAlone) {
  const auto blover = Place(StarBlover, kColumn, kRow);
  RunFor(1.5);
  // This star is about 6 units from the plant's ground point (4.5 across, 4 up), against 1.5 for
  // the first star in the ring test.
  const auto star =
      CreateBullet::SetBullet(blover->Ground() + Vec2{-4.5f, 4}, kRow, BulletType::Star)->node->Get<StarBullet>();
  RunFor(0.1);
  EXPECT_FALSE(star->accelerate);
}

TEST_F(Blovers, ARemovedStarBloverLetsItsStarsGoUnboosted) {
  const auto blover = Place(UltimateBlover, kColumn, kRow);
  RunFor(1.5);
  const auto star =
      CreateBullet::SetBullet(blover->Ground() + Vec2{-1, 0.9f}, kRow, BulletType::Star)->node->Get<StarBullet>();
  const int damage = star->theBulletDamage;
  // The star must be held by the ring before the plant dies; otherwise the test would say nothing
  // about letting go. Afterwards it tracks like a star that was sent on, but keeps its single
  // damage.
  ASSERT_TRUE(RunUntil([&] { return star->accelerate; }, 0.5));
  blover->Die(DieReason::ByShovel);
  RunFrames(1);
  ASSERT_TRUE(star);
  EXPECT_EQ(star->theMovingWay, MoveWay::Track);
  EXPECT_EQ(star->theBulletDamage, damage);
}

TEST_F(Blovers, AStarBloverDoesNotFlashWhenBitten) {
  const auto blover = Place(StarBlover, kColumn, kRow);
  RunFor(1.5);
  blover->FlashOnce();  // as a bite does
  // The waits add up, so the brightness is read about 0.02, 0.12 and 1.12 s after the flash.
  for (const double seconds : {0.02, 0.1, 1.0}) {
    RunFor(seconds);
    EXPECT_EQ(blover->brightness, 1) << seconds;
  }
}

TEST_F(Blovers, AStarTakesAFreeSlotAmongThoseInUseHoweverManyTheRingHolds) {
  const auto blover = Place(StarBlover, kColumn, kRow);
  const auto pumpkin = Place(StarPumpkin, kColumn, kRow);
  ASSERT_TRUE(pumpkin);
  RunFor(1.5);
  // Returns how many of the stars thrown in by this call were taken. The list is local, so stars
  // held from earlier calls do not count.
  const auto throwIn = [&](int count) {
    RefList<StarBullet> stars;
    for (int i = 0; i < count; ++i) {
      const Vec2 at = blover->Ground() + Vec2{-1.2f + 0.02f * i, 0.9f};
      stars.Add(CreateBullet::SetBullet(at, kRow, BulletType::Star)->node->Get<StarBullet>());
    }
    RunFor(0.2);
    return stars.Where([](Ref<StarBullet> star) { return star->accelerate; }).Count();
  };
  // Five stars in the first slots, then twenty behind them while the pumpkin opens the ring to eighty.
  ASSERT_EQ(throwIn(5), 5);
  RunFor(1);
  ASSERT_EQ(throwIn(20), 20);
  // The waits are tuned to the time a star is held. By now the first five are about 6.4 s old and
  // have left, while the twenty are about 5.2 s old and still circle. A shorter or longer wait
  // would upset the count below.
  RunFor(5);
  // The first five are sent off and the pumpkin goes: twenty are held, and the ring is back to twenty slots.
  pumpkin->Die();
  RunFrames(2);
  // The twenty hold slots 5 to 24. Of the twenty slots that remain, 0 to 4 are free, so the sixth
  // star finds no place.
  EXPECT_EQ(throwIn(6), 5) << "the five free slots among the first twenty take stars, and only they";
}

TEST_F(Squashes, ASqualourPaysInCardsForWhatItCrushed) {
  // The last three numbers are the cards expected for that many crushed zombies. None crushed
  // gives the Squalour card back, one pays a Squash card, five pay three Squash cards and a
  // JalaSquash card.
  struct Case {
    int zombies, squash, jalaSquash, squalour;
  };
  for (const auto& [zombies, squash, jalaSquash, squalour] : {Case{0, 0, 0, 1}, {1, 1, 0, 0}, {5, 3, 1, 0}}) {
    SCOPED_TRACE(zombies);
    EmptyLawn();
    const auto lour = Place(Squalour, kColumn, kRow);
    for (int i = 0; i < zombies; ++i) {
      const auto zombie = Spawn(ZombieType::NormalZombie, kRow, lour->Ground().x + 1);
      zombie->theOriginSpeed = 0;
    }
    if (zombies == 0) {
      // With nothing in reach it waits: it is sent off on a zombie that vanishes under it.
      const auto ghost = Spawn(ZombieType::NormalZombie, kRow, lour->Ground().x + 1);
      // invincible turns true when the leap is under way, and from then on the plant no longer
      // waits for a target.
      ASSERT_TRUE(RunUntil([&] { return lour->invincible; }, 1));
      ghost->Die(ZombieDeath::Removed);
    }
    ASSERT_TRUE(RunUntil([&] { return !lour; }, 5));
    RunFrames(1);
    EXPECT_EQ(DroppedCards(Squash), squash);
    EXPECT_EQ(DroppedCards(JalaSquash), jalaSquash);
    EXPECT_EQ(DroppedCards(Squalour), squalour);
  }
}

TEST_F(Squashes, ANumbedSquashStillCommitsToItsLeap) {
  const auto squash = Place(Squash, kColumn, kRow);
  RunFrames(2);
  // The squash is numbed before any zombie is there, so an invincible squash below shows that it
  // chose its target while numbed. It is woken after that, to finish the leap.
  squash->TryBeDisable();
  const auto zombie = Spawn(ZombieType::NormalZombie, kRow, squash->Ground().x + 1);
  zombie->theOriginSpeed = 0;
  ASSERT_TRUE(RunUntil([&] { return squash->invincible; }, 1));
  squash->TryBeActive();
  ASSERT_TRUE(RunUntil([&] { return !squash; }, 5));
  EXPECT_TRUE(!zombie || zombie->IsDying());
}

TEST_F(Squashes, AJalapenoSquashSeesFarAndBurnsTheRowItLandsIn) {
  const auto squash = Place(JalaSquash, kColumn, kRow);
  // The target is 3.8 units away, where the other squash tests use 1.
  const auto target = Spawn(ZombieType::NormalZombie, kRow, squash->Ground().x + 3.8f);
  const auto far = Spawn(ZombieType::NormalZombie, kRow, ColumnX(9));
  const auto other = Spawn(ZombieType::NormalZombie, kRow + 1, ColumnX(9));
  for (const auto zombie : {target, far, other}) zombie->theOriginSpeed = 0;
  ASSERT_TRUE(RunUntil([&] { return !squash; }, 5));
  RunFor(1);
  EXPECT_TRUE(!target || target->IsDying());
  EXPECT_TRUE(!far || far->IsDying() || far->theHealth < far->theMaxHealth);
  // The zombie one row down stands at the same x as the burnt one, so its full health shows that
  // the fire keeps to its row.
  EXPECT_EQ(other->theHealth, other->theMaxHealth);
}

TEST_F(Squashes, OneOverWaterCrushesAndSinksWithNothingLeft) {
  for (const PlantType kind : {Squash, Squalour, FireSquash}) {
    SCOPED_TRACE(EnumName(kind));
    EmptyLawn(Lawn::Pool);
    Place(LilyPad, kColumn, kRow);
    const auto squash = Place(kind, kColumn, kRow);
    const auto zombie = Spawn(ZombieType::ZombieDuck, kRow, squash->Ground().x + 1);
    zombie->theOriginSpeed = 0;
    ASSERT_TRUE(RunUntil([&] { return !squash; }, 5));
    RunFrames(1);
    EXPECT_TRUE(!zombie || zombie->IsDying());
    // On land a Squalour that crushes one zombie pays a Squash card; over water the same hit must
    // pay nothing.
    EXPECT_EQ(DroppedCards(Squash) + DroppedCards(Squalour), 0);
  }
}

TEST_F(Squashes, ALandingSquashCrushesEveryDiverUnderItCharmedOrNot) {
  EmptyLawn(Lawn::Pool);
  Place(LilyPad, kColumn, kRow);
  const auto squash = Place(Squash, kColumn, kRow);
  const float x = squash->Ground().x + 1;
  const auto target = Spawn(ZombieType::ZombieDuck, kRow, x);
  const auto ally = CreateZombie::SetZombieWithMindControl(kRow, ZombieType::ZombieDuck, x, false);
  const auto diver = Spawn(ZombieType::ZombieDuck, kRow, x);
  for (const auto zombie : {target, ally, diver}) zombie->theOriginSpeed = 0;
  ASSERT_TRUE(RunUntil([&] { return squash->invincible; }, 1));
  // They go under water once the leap has begun, so their status plays no part in how the squash
  // picked its target.
  for (const auto zombie : {ally, diver}) zombie->theStatus = ZombieStatus::Snokle_inWater;
  ASSERT_TRUE(RunUntil([&] { return !squash; }, 5));
  for (const auto zombie : {diver, ally}) {
    EXPECT_TRUE(!zombie || zombie->IsDying() || zombie->theHealth < zombie->theMaxHealth) << "a diver is crushed";
  }
}

/// Every recipe that makes one of these kinds, or takes one, fuses on the real templates, and the fusion acts.
TEST_F(Fusions, BloversAndSquashesFuseOnTheirRealTemplates) {
  static constexpr PlantType kKinds[] = {Blower,      LanternBlover, CactusBlover, StarBlover,     SeaBlover,
                                         HypnoBlover, GarlicBlover,  UltimateFly,  UltimateBlover, Squash,
                                         JalaSquash,  FireSquash,    Squalour};
  const auto ours = [](PlantType kind) { return std::ranges::find(kKinds, kind) != std::end(kKinds); };
  int recipes = 0;
  // Order matters in a recipe: first is the plant that stands, second the one put on it. Every
  // ordered pair is tried, and pairs without a recipe or without one of these kinds are skipped.
  for (const PlantType first : EnumValues<PlantType>()) {
    for (const PlantType second : EnumValues<PlantType>()) {
      const auto result = MixData::data.Find(first, second);
      if (!result || !(ours(*result) || ours(first) || ours(second))) continue;
      SCOPED_TRACE(EnumName(second) + " on " + EnumName(first));
      ++recipes;
      const bool water = TypeMgr::IsWaterPlant(*result) || TypeMgr::IsWaterPlant(first);
      EmptyLawn(water ? Lawn::Pool : Lawn::Day);
      // Opens the fusions kept for travel runs and marks the levels as completed, so that a locked
      // recipe does not stop the test.
      TheBoard().boardTag.enableAllTravelPlant = true;
      GameAPP::clgLevelCompleted.Fill(true);
      for (int level = 1; level <= 13; ++level) GameAPP::travelLevelCompleted.insert(level);
      const auto parent = CreatePlant::SetPlant(kColumn, kRow, first, {.isFreeSet = true});
      ASSERT_TRUE(parent);
      // If the cell would still take the second plant on its own, it could settle beside the first
      // instead of fusing. A filler takes that place: IceBean for a flying kind, IronNut for
      // others.
      if (CreatePlant::CheckBox(kColumn, kRow, second)) {
        CreatePlant::SetPlant(kColumn, kRow, TypeMgr::FlyingPlants(second) ? IceBean : IronNut, {.isFreeSet = true});
      }
      const auto fused = CreatePlant::SetPlant(kColumn, kRow, second);
      ASSERT_TRUE(fused);
      EXPECT_EQ(EnumName(fused->thePlantType), EnumName(*result));
      // The zombie gives the fusion something to act on. Nothing is asserted about the second that
      // follows; it just has to run through.
      Spawn(ZombieType::ConeZombie, kRow, ColumnX(7));
      RunFor(1);
    }
  }
  // Guards against a recipe table that is empty or hardly matched, with which the loops would pass
  // without testing anything.
  EXPECT_GE(recipes, 20);
}

}  // namespace
