/*
 * Plays out giants, their imps and the rolling machines against plants, vases and charmed zombies.
 * Most tests place the prey first and spawn the giant at a measured distance, since reach and
 * sight decide whether a smash begins, and then wait for a health value, a clip or a status to
 * change. Blows and charms are often applied directly to hit one moment of a smash or a throw.
 * Where a wait can end in two ways, the checks after it tell them apart.
 */
#include "board/create_zombie.h"
#include "input/grid_item.h"
#include "plants/core/create_plant.h"
#include "support/game.h"
#include "zombies/core/zombie_kit.h"
#include "zombies/special/imp_zombie.h"
#include "zombies/special/iron_gargantuar.h"
#include "zombies/special/jackbox_zombie.h"
#include "zombies/special/obstacle.h"

namespace {

using Giants = Battle;

// The reference is empty when no such zombie is on the board, so callers turn it into a bool to
// wait for one to appear.
Ref<Zombie> FirstOf(ZombieType kind) {
  return Driver::Zombies().FirstWhere([kind](Ref<Zombie> zombie) { return zombie->theZombieType == kind; });
}

/// Keeps it where it is. A giant held so would stop its clips too, so giants are only put near their prey.
void Stand(Ref<Zombie> zombie) { zombie->theOriginSpeed = 0; }

/// An upgrade kind too, without its base.
Ref<Plant> Force(PlantType kind, int column, int row) {
  return CreatePlant::SetPlant(column, row, kind, {.isFreeSet = true});
}

/// A giant that walks up to the plant and smashes it.
Ref<Zombie> GiantBefore(Driver& game, ZombieType kind, Ref<Plant> plant) {
  return game.Spawn(kind, plant->thePlantRow, plant->Ground().x + 1.4f);
}

TEST_F(Giants, ASmashFlattensTheCellAheadButOnlyDentsTheSturdiest) {
  struct Case {
    PlantType kind;
    int level;
    int loss;  // 0: flattened
  };
  // The level changes the outcome for the same kind: a wall nut is flattened at level 0 but loses
  // at most 1000 at level 3.
  for (auto [kind, level, loss] : {Case{PlantType::WallNut, 0, 0},
                                   {PlantType::TallNut, 0, 0},
                                   {PlantType::WallNut, 3, 1000},
                                   {PlantType::UltimateTallNut, 0, 500}}) {
    SCOPED_TRACE(fmt::format("{} at level {}", EnumName(kind), level));
    EmptyLawn();
    const auto plant = Force(kind, 4, 2);
    ASSERT_TRUE(plant);
    plant->theLevel = level;
    const int health = plant->thePlantHealth;
    GiantBefore(*this, ZombieType::Gargantuar, plant);
    // Ends at the first sign of the blow, so the loss checked below belongs to one smash and not
    // to several.
    ASSERT_TRUE(RunUntil([&] { return !plant || plant->isCrashed || plant->thePlantHealth < health; }, 4));
    if (loss == 0) {
      EXPECT_TRUE(!plant || plant->isCrashed);
    } else {
      // The plant's own rules may take off some of the blow.
      EXPECT_GE(plant->thePlantHealth, health - loss);
      EXPECT_LT(plant->thePlantHealth, health);
      EXPECT_FALSE(plant->isCrashed);
    }
  }
}

TEST_F(Giants, AGiantsSmashAndAJackInTheBoxBlastBreakVasesExceptInTheDuel) {
  using enum GridItemType;
  for (const bool duel : {false, true}) {
    SCOPED_TRACE(duel ? "the duel" : "a vase breaker");
    EmptyLevel(LevelType::Challenge, static_cast<int>(ChallengeLevel::ScaryPot));
    // The level brings its own vases, and these are cleared so that the ones placed below are the
    // only ones to break. Slots in the array can be empty.
    for (const auto item : TheBoard().griditemArray) {
      if (item) item->Die();
    }
    TheBoard().boardTag.pvpScaryPot = duel;
    const auto ahead = GridItem::SetGridItem(4, 2, ScaryPot);
    const auto giant = Spawn(ZombieType::Gargantuar, 2, ahead->node->Position().x + 1.4f);
    // The result of the wait is itself the check. Outside the duel the vase must go within 5
    // seconds; in the duel the wait must run out.
    EXPECT_EQ(RunUntil([&] { return !ahead; }, 5), !duel);
    if (duel) {
      EXPECT_FALSE(giant->anim->IsIn("smash"));
    }
    // The giant is removed before the second half, so that vases broken there are the work of the
    // box.
    Destroy(giant->node);

    // A box in row 3: the blast reaches a row each way and 2 units round.
    const auto below = GridItem::SetGridItem(6, 4, ScaryPot_plant), beside = GridItem::SetGridItem(6, 3, ScaryPot),
               above = GridItem::SetGridItem(7, 2, ScaryPot_zombie), outside = GridItem::SetGridItem(6, 1, ScaryPot),
               far = GridItem::SetGridItem(9, 3, ScaryPot);
    const auto box = Spawn(ZombieType::JackboxZombie, 3, beside->node->Position().x + 0.3f);
    RunFrames(2);
    box->node->Get<JackboxZombie>()->Pop();
    ASSERT_TRUE(RunUntil([&] { return !box || box->IsDying(); }, 5));
    RunFor(0.5);
    // With the box in row 3, rows 2 to 4 are within its reach and row 1 is not. The vase in column
    // 9 shares the row but is about three columns away, past the 2 units. In the duel none of the
    // five may break.
    for (const auto& [vase, name, breaks] : {std::tuple{below, "below", !duel},
                                             {beside, "beside", !duel},
                                             {above, "above", !duel},
                                             {outside, "two rows off", false},
                                             {far, "too far", false}}) {
      EXPECT_EQ(!vase, breaks) << "the vase " << name;
    }
  }
}

TEST_F(Giants, OnlyAGiantInThePlantsSightSmashes) {
  const auto plant = Place(PlantType::WallNut, TheBoard().columnNum - 1, 2);
  const auto giant = Spawn(ZombieType::Gargantuar, 2, CreateZombie::kSpawnEdge);
  const float sight = TheBoard().plantMaxVisionX;
  // A check on the setup: the plant is already close enough to smash, so what holds the giant back
  // afterwards can only be the limit of sight.
  ASSERT_GT(giant->Ground().x - 1.65f, plant->Ground().x - 1) << "the plant is within its reach from the start";
  // Ends either when the giant comes into sight or when it smashes too early. The next line tells
  // which of the two it was.
  ASSERT_TRUE(RunUntil([&] { return giant->Ground().x < sight || giant->anim->IsIn("smash"); }, 20));
  EXPECT_FALSE(giant->anim->IsIn("smash"));
  EXPECT_FALSE(plant->isCrashed);
  EXPECT_TRUE(RunUntil([&] { return !plant || plant->isCrashed; }, 4));
}

TEST_F(Giants, ASmashHitsACharmedZombieThroughItsShield) {
  const auto giant = Spawn(ZombieType::Gargantuar, 2, 4);
  // The ally stands 1.4 units in front of the giant, the same distance at which giants are placed
  // before plants elsewhere in these tests.
  const auto ally = CreateZombie::SetZombieWithMindControl(2, ZombieType::DoorZombie, 2.6f, false);
  ASSERT_TRUE(RunUntil([&] { return giant->anim->IsIn("smash"); }, 4));
  // The door would stop a blow of 1800, and the zombie behind it has only 270.
  EXPECT_TRUE(RunUntil([&] { return !ally || ally->IsDying(); }, 3));
}

TEST_F(Giants, ASmashCutShortByACharmAFreezeOrADeath) {
  enum class Cut { Charm, Freeze, Death };
  struct Case {
    Cut cut;
    bool flattens;
  };
  // A charm or a death cancels the blow for good, while a freeze merely delays it, so the nut is
  // still flattened once the freeze wears off.
  for (auto [cut, flattens] : {Case{Cut::Charm, false}, {Cut::Freeze, true}, {Cut::Death, false}}) {
    SCOPED_TRACE(static_cast<int>(cut));
    EmptyLawn();
    const auto nut = Place(PlantType::WallNut, 4, 2);
    const auto giant = GiantBefore(*this, ZombieType::Gargantuar, nut);
    ASSERT_TRUE(RunUntil([&] { return giant->anim->IsIn("smash"); }, 4));
    // The cut has to fall after the clip has begun and before the blow lands; 0.3 seconds is
    // between the two.
    RunFor(0.3);
    switch (cut) {
      case Cut::Charm: giant->SetMindControl(); break;
      case Cut::Freeze: giant->SetFreeze(2); break;
      case Cut::Death: giant->TakeDamage(DmgType::NormalAll, 100000, true); break;
    }
    if (cut == Cut::Freeze) {
      // The freeze lasts 2 seconds, so 1.5 seconds in the giant is still held and the nut must be
      // whole. The 3 seconds that follow leave time for the thaw and the blow.
      RunFor(1.5);
      EXPECT_FALSE(nut->isCrashed) << "it is held still";
    }
    RunFor(3);
    EXPECT_EQ(!nut || nut->isCrashed, flattens);
    if (cut == Cut::Death) {
      EXPECT_FALSE(giant) << "its death clip runs out";
    } else if (cut == Cut::Charm) {
      EXPECT_EQ(giant->towards, Towards::Right);
    }
  }
}

TEST_F(Giants, TheIronGiantShrugsOffEveryHoldButAStrongCharm) {
  const auto giant = Spawn(ZombieType::IronGargantuar, 2, 6);
  RunFrames(1);
  giant->SetFreeze(3);
  giant->SetCold(3);
  giant->Buttered();
  giant->SetPoison(3);
  // The plain charm must fail along with the other holds. The same call with 1 is the strong one
  // and succeeds further down.
  giant->SetMindControl();
  EXPECT_EQ(giant->freezeSpeed, 1);
  EXPECT_EQ(giant->theSlowCountDown, 0);
  EXPECT_EQ(giant->theButterCountDown, 0);
  EXPECT_EQ(giant->thePoisonCountDown, 0);
  EXPECT_FALSE(giant->isMindControlled);
  giant->SetMindControl(1);
  EXPECT_TRUE(giant->isMindControlled);
}

TEST_F(Giants, AGiantThrowsItsImpOnceAndNeverFromTheLeftEdge) {
  const auto giant = Spawn(ZombieType::Gargantuar, 2, 2.5f);
  // Takes 51 percent, just past the half that makes a giant ready to throw. At x 2.5 it is too
  // near the left edge, so it must keep its imp.
  giant->BodyTakeDamage(ToInt(giant->theHealth * 0.51f));
  RunFor(2);
  EXPECT_EQ(giant->theStatus, ZombieStatus::Gargantuar_withImp);
  EXPECT_FALSE(FirstOf(ZombieType::ImpZombie));

  giant->AdjustPosition({5, giant->Ground().y});
  giant->SetCold(6);
  // Moving the giant is not enough: the throw is looked at when damage comes in. This small blow
  // triggers it, and the status changes within the call. The chill goes on first so that the imp
  // can inherit it.
  giant->BodyTakeDamage(10);
  EXPECT_EQ(giant->theStatus, ZombieStatus::Default);
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FirstOf(ZombieType::ImpZombie)); }, 4));
  const auto imp = FirstOf(ZombieType::ImpZombie).As<ImpZombie>();
  EXPECT_EQ(imp->theStatus, ZombieStatus::Imp_fly);
  EXPECT_GT(imp->theSlowCountDown, 0) << "it shares the giant's chill";
  ASSERT_TRUE(RunUntil([&] { return imp->theStatus == ZombieStatus::Default; }, 4));
  EXPECT_LT(imp->Ground().x, giant->Ground().x - 2);

  // Another hit below half health must bring no second imp, since the status set by the first
  // throw records that the imp is gone.
  giant->BodyTakeDamage(10);
  RunFor(3);
  EXPECT_EQ(Zombies().Where([](Ref<Zombie> z) { return z->theZombieType == ZombieType::ImpZombie; }).Count(), 1);
}

TEST_F(Giants, AGiantHurtBeforeThePlantsSeeItThrowsAtOnce) {
  // Half a unit beyond the plants' sight. The status is read straight after the blow with no frame
  // between, so the decision to throw must not wait until the giant can be seen.
  const auto giant = Spawn(ZombieType::Gargantuar, 2, TheBoard().plantMaxVisionX + 0.5f);
  RunFrames(2);
  giant->BodyTakeDamage(ToInt(giant->theHealth * 0.51f));
  EXPECT_EQ(giant->theStatus, ZombieStatus::Default);
  EXPECT_TRUE(RunUntil([] { return static_cast<bool>(FirstOf(ZombieType::ImpZombie)); }, 4));
}

TEST_F(Giants, AThrownImpSettlesOnItsRowsGroundAtAnyFrameRate) {
  for (const int rate : {30, 60, 200}) {
    SCOPED_TRACE(fmt::format("{} frames a second", rate));
    EmptyLawn();
    fps = rate;
    const auto imp = Spawn(ZombieType::ImpZombie, 1, 6).As<ImpZombie>();
    RunFrames(1);
    // The flight is started by hand, without a giant. A landing that depended on the length of a
    // frame would leave the imp above or below its footing at 30 frames a second, where the steps
    // are longest.
    imp->Thrown();
    ASSERT_TRUE(RunUntil([&] { return imp->theStatus == ZombieStatus::Default; }, 4));
    const float ground = imp->FootingY(1);
    EXPECT_NEAR(imp->Ground().y, ground, 0.001f);
    RunFor(0.5);
    EXPECT_NEAR(imp->Ground().y, ground, 0.001f) << "it keeps bobbing about its ground";
  }
  fps = 60;
}

TEST_F(Giants, AnImpInTheAirIsChilledForAFreezeAndTakesNoButter) {
  const auto imp = Spawn(ZombieType::ImpZombie, 2, 6).As<ImpZombie>();
  RunFrames(1);
  imp->Thrown();
  RunFrames(2);
  imp->SetFreeze(3);
  imp->Buttered();
  EXPECT_EQ(imp->freezeSpeed, 1);
  // A freeze of 3 turns into a chill of 3 + 10 = 13, as it does for other flyers, and the butter
  // is refused outright.
  EXPECT_NEAR(imp->theSlowCountDown, 13, 0.1f);
  EXPECT_EQ(imp->theButterCountDown, 0);
}

TEST_F(Giants, AnImpThatLosesItsHeadInTheAirDropsToTheGround) {
  const auto imp = Spawn(ZombieType::ImpZombie, 2, 6).As<ImpZombie>();
  RunFrames(1);
  imp->Thrown();
  RunFor(0.2);
  // Leaves 10 points, so the imp loses its head but is not dead yet: beforeDying must be set while
  // it is still in the air.
  imp->TakeDamage(DmgType::Normal, ToInt(imp->theHealth) - 10, true);
  ASSERT_TRUE(imp->beforeDying);
  RunFor(0.6);
  ASSERT_TRUE(imp);
  EXPECT_NEAR(imp->Ground().y, imp->FootingY(2), 0.01f);
}

TEST_F(Giants, AnImpKilledInTheAirFallsToTheGroundInsteadOfHangingThere) {
  const auto imp = Spawn(ZombieType::ImpZombie, 2, 6).As<ImpZombie>();
  RunFrames(1);
  imp->Thrown();
  RunFor(0.2);
  // Makes sure that the imp is well off the ground when it is killed; otherwise the fall below
  // would prove nothing.
  ASSERT_GT(imp->Ground().y, imp->FootingY(2) + 0.5f);
  imp->TakeDamage(DmgType::NormalAll, 100000, true);
  // The wait also ends if the imp vanishes, so the line after it is needed to show that it landed
  // and was not removed in mid-air.
  ASSERT_TRUE(RunUntil([&] { return !imp || imp->Ground().y <= imp->FootingY(2) + 0.01f; }, 2));
  EXPECT_TRUE(imp) << "it reaches the ground before its death clip ends";
}

TEST_F(Giants, ImpsAreSeenInThePreviewsAndTheAlmanac) {
  for (const ZombieType kind : {ZombieType::ImpZombie, ZombieType::ObsidianImpZombie}) {
    SCOPED_TRACE(EnumName(kind));
    const auto figure = CreateZombie::CreateZombiePreview(kind, Colors::White, TheBoard().node, {0, 0});
    ASSERT_TRUE(figure);
    RunFrames(2);
    // A part counts as seen when its renderer is on, its node is active and it has a sprite. More
    // than ten such parts are required, so a figure left mostly hidden fails.
    const auto shown = figure->GetAllInTree<SpriteRenderer>().Where(
        [](Ref<SpriteRenderer> part) { return part->IsEnabled() && part->node->IsActive() && part->sprite; });
    EXPECT_GT(shown.Count(), 10);
  }
}

TEST_F(Giants, TheIronGiantLosesItsMaskToAMagnetAndThenWearsNoFurther) {
  const auto magnet = Place(PlantType::Magnetshroom, 2, 2);
  const auto giant = Spawn(ZombieType::IronGargantuar, 2, magnet->Ground().x + 3).As<IronGargantuar>();
  Stand(giant);
  // 40 percent is still above the third at which the mask would fall from wear. Losing the mask to
  // the magnet must therefore itself bring health down to a third or less.
  giant->theHealth = 0.4f * giant->theMaxHealth;
  ASSERT_EQ(giant->theUniqueItemType, UniqueItemType::IronHead);
  ASSERT_TRUE(RunUntil([&] { return giant->theUniqueItemType == UniqueItemType::Nothing; }, 5));
  EXPECT_LE(giant->theHealth, giant->theMaxHealth / 3.f);
  RunFrames(1);
  EXPECT_FALSE(giant->node->FindPath("body/torso/neck/head/mask"));
  // The worn look must be complete at once, because the loss skips the stages that damage would
  // have shown one by one.
  for (const auto part : giant->wornParts) EXPECT_TRUE(part->Child(0)->IsActiveSelf());
  // Health is now in the range where a mask would drop, but it has gone already, so this hit must
  // not set off the falling piece.
  giant->TakeDamage(DmgType::Normal, 100);
  EXPECT_FALSE(giant->node->Find("LoseHead")->IsActiveSelf()) << "no second mask falls";
}

TEST_F(Giants, TheIronGiantDentsSpikeRocksAndCrushesOtherSpikes) {
  const auto rock = Force(PlantType::SpikeRock, 4, 2);
  const auto spikes = Place(PlantType::Caltrop, 4, 3);
  ASSERT_TRUE(rock && spikes);
  const int health = rock->thePlantHealth;
  Spawn(ZombieType::IronGargantuar, 2, rock->Ground().x + 2.5f);
  Spawn(ZombieType::IronGargantuar, 3, spikes->Ground().x + 2.5f);
  // Both giants start 2.5 units from their spikes, so they arrive at about the same time. The rock
  // must by then have taken exactly one dent of 150.
  ASSERT_TRUE(RunUntil([&] { return rock->thePlantHealth < health && (!spikes || spikes->isCrashed); }, 15));
  EXPECT_EQ(rock->thePlantHealth, health - 150);
  EXPECT_FALSE(rock->isCrashed);
}

TEST_F(Giants, ACharmedIronGiantRollsOverItsOwnSideSpikes) {
  const auto rock = Force(PlantType::SpikeRock, 4, 2);
  const auto spikes = Place(PlantType::Caltrop, 6, 2);
  ASSERT_TRUE(rock && spikes);
  const auto giant = CreateZombie::SetZombieWithMindControl(2, ZombieType::IronGargantuar, rock->Ground().x - 2.5f);
  ASSERT_TRUE(giant && giant->isMindControlled);
  // Waits until the giant is 1.5 units past the second plant, so both have been rolled over before
  // their health is read.
  ASSERT_TRUE(RunUntil([&] { return giant->Ground().x > spikes->Ground().x + 1.5f; }, 30));
  EXPECT_EQ(rock->thePlantHealth, rock->thePlantMaxHealth);
  ASSERT_TRUE(spikes);
  EXPECT_FALSE(spikes->isCrashed);
}

TEST_F(Giants, AGiantSmashesSpikeRocksAStageAtATime) {
  const auto rock = Force(PlantType::SpikeRock, 4, 2);
  const int health = rock->thePlantHealth;
  GiantBefore(*this, ZombieType::Gargantuar, rock);
  ASSERT_TRUE(RunUntil([&] { return rock->thePlantHealth < health; }, 4));
  EXPECT_FALSE(rock->isCrashed);
  EXPECT_GT(rock->thePlantHealth, 0);
}

TEST_F(Giants, AMachineBouncesOffATallNutAndSlows) {
  const auto nut = Force(PlantType::TallNut, 3, 2);
  const int health = nut->thePlantHealth;
  const auto machine = Spawn(ZombieType::MachineNutZombie, 2, nut->Ground().x + 2);
  RunFrames(1);
  // The speed is read after the first frame, once it has been set up, as the expected value below
  // is worked out from it.
  const float speed = machine->theOriginSpeed;
  ASSERT_TRUE(RunUntil([&] { return nut->thePlantHealth < health; }, 6));
  EXPECT_EQ(nut->thePlantHealth, health - 1000);
  // The bounce leaves 60 percent of the speed but never less than 0.2: a speed of 1 becomes 0.6,
  // while 0.3 would give 0.18 and is raised to 0.2.
  EXPECT_NEAR(machine->theOriginSpeed, std::max(0.2f, speed * 0.6f), 0.001f);
  EXPECT_TRUE(machine->isChangingRow);
  ASSERT_TRUE(RunUntil([&] { return !machine->isChangingRow; }, 4));
  // Coming from row 2, it moves to a neighbouring row, above or below. The row is read after the
  // change has ended.
  EXPECT_TRUE(OneOf(machine->theZombieRow, 1, 3));
}

TEST_F(Giants, AMachineStopsForGoodAtAnUmbrella) {
  const auto umbrella = Place(PlantType::Umbrellaleaf, 3, 2);
  const auto machine = Spawn(ZombieType::MachineNutZombie, 2, umbrella->Ground().x + 1.5f);
  ASSERT_TRUE(RunUntil([&] { return machine->theOriginSpeed == 0; }, 4));
  EXPECT_FALSE(umbrella->isCrashed);
}

TEST_F(Giants, TheUltimateMachineTakesTheHitsOfOthersAtMostOnceAFifthOfASecond) {
  const auto guard = Spawn(ZombieType::UltimateMachineNutZombie, 0, 8);
  const auto walker = Spawn(ZombieType::NormalZombie, 4, 8);
  RunFrames(1);
  // All ten hits on the walker are passed to the guard, and its own hit follows in the same
  // instant. Of these eleven hits of 100 a single one may count, so it loses 100 and not 1100.
  for (int i = 0; i < 10; ++i) walker->TakeDamage(DmgType::Normal, 100, true);
  guard->TakeDamage(DmgType::Normal, 100, true);
  EXPECT_EQ(walker->theHealth, walker->theMaxHealth);
  EXPECT_EQ(guard->theHealth, guard->theMaxHealth - 100);
  RunFor(0.25);
  // A quarter of a second has passed, so the guard can be hurt again, but one hit is limited to
  // 5000 of the 9000. With the earlier 100 that makes 5100.
  guard->TakeDamage(DmgType::Normal, 9000, true);
  EXPECT_EQ(guard->theHealth, guard->theMaxHealth - 5100);
}

TEST_F(Giants, TheUltimateMachinesZoneHoldsPlantsStillAndLetsThemGoWhenItIsRemoved) {
  const auto shooter = Place(PlantType::Peashooter, 4, 2);
  const auto chill = Place(PlantType::IceShroom, 4, 2 + 1);
  const auto guard = Spawn(ZombieType::UltimateMachineNutZombie, 2, shooter->Ground().x + 1.4f);
  Stand(guard);
  ASSERT_TRUE(RunUntil([&] { return shooter->disableCount == 1; }, 2));
  EXPECT_EQ(shooter->anim->speed, 0);
  if (chill) {
    EXPECT_EQ(chill->disableCount, 0);
  }
  // Removal skips an ordinary death, and even so the hold must be given back: the count returns to
  // 0 and the clip to speed 1, or the plant would stay stopped for good.
  guard->Die(ZombieDeath::Removed);
  RunFrames(2);
  EXPECT_EQ(shooter->disableCount, 0);
  EXPECT_EQ(shooter->anim->speed, 1);
}

TEST_F(Giants, AnUltimateGiantSummonedByTheGoldenDoomWeakensEveryHitUntilItFalls) {
  Place(PlantType::GoldHypnoDoom, 4, 2);
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FirstOf(ZombieType::UltimateGargantuar)); }, 4));
  const auto giant = FirstOf(ZombieType::UltimateGargantuar);
  EXPECT_EQ(TheBoard().ultimateGargantuarCount, 1);
  const auto walker = Spawn(ZombieType::NormalZombie, 0, 8);
  walker->TakeDamage(DmgType::Normal, 100);
  // Of a hit of 100 about 10 gets through, a tenth, while the summoned giant is alive.
  EXPECT_NEAR(walker->theHealth, walker->theMaxHealth - 10, 1);
  ASSERT_TRUE(RunUntil(
      [&] {
        // One blow may not be enough while hits are weakened, so it is repeated on each frame
        // until the giant is dying. The wait then goes on until it has left the board, when the
        // count has to be back at 0.
        if (giant && !giant->IsDying()) giant->TakeDamage(DmgType::NormalAll, 100000, true);
        return !giant;
      },
      10));
  EXPECT_EQ(TheBoard().ultimateGargantuarCount, 0);
}

TEST_F(Giants, ABlueMachineCharmedBeforeItDiesLetsOutCharmedImpsAndNoBall) {
  Ref<Zombie> machine;
  // The colour differs from one spawn to the next, so machines are tried until a blue one comes.
  // The limit of forty keeps the test from running for ever.
  for (int tries = 0; tries < 40 && !machine; ++tries) {
    const auto rolled = Spawn(ZombieType::MachineNutZombie, 2, 8);
    RunFrames(1);
    if (rolled->node->FindPath("drum/whole/blue")->IsActiveSelf()) {
      machine = rolled;
    } else {
      rolled->Die(ZombieDeath::Removed);
      RunFrames(1);
      // A machine that is turned away can release zombies of its own. They are removed as well, or
      // their imps would be added to the five counted at the end.
      for (const auto zombie : Zombies()) zombie->Die(ZombieDeath::Removed);
      RunFrames(1);
    }
  }
  ASSERT_TRUE(machine) << "no blue one came in forty";
  // The red ones turned away on the way may have left balls of their own.
  const auto balls = [] { return TheBoard().zombieBalls.Where([](Ref<Obstacle> ball) { return ball; }).Count(); };
  const int before = balls();
  // The strong charm comes before the killing blow, because the imps take their side from the
  // machine as it dies.
  machine->SetMindControl(1);
  machine->TakeDamage(DmgType::NormalAll, 100000, true);
  RunFrames(2);
  const auto imps = Zombies().Where([](Ref<Zombie> z) { return z->theZombieType == ZombieType::ImpZombie; });
  EXPECT_EQ(imps.Count(), 5);
  for (const auto imp : imps) EXPECT_TRUE(imp->isMindControlled);
  EXPECT_EQ(balls(), before);
}

}  // namespace
