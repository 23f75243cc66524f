/*
 * Plays out battles with dancers, dashing officials, box carriers and ice vehicles, and checks
 * whom they call, what they hurt and how they die. The fixture's two counters leave out the dying,
 * so numbers hold while a death is still playing out. Where a test needs the fields of a special
 * kind, it fetches that component from the spawned zombie's node. Many tests set a countdown or
 * call Die, Pop or KillByCaltrop themselves, which fixes the moment of an event instead of waiting
 * for the battle to bring it about.
 */
#include "support/game.h"
#include "zombies/core/zombie_kit.h"
#include "zombies/special/dancers.h"
#include "zombies/special/jackbox_zombie.h"

namespace {

class Troupe : public Battle {
 protected:
  // Matches the exact kind, so a super variant is not counted with the plain one.
  static int CountOf(ZombieType kind) {
    return Zombies().Where([kind](Ref<Zombie> z) { return z->theZombieType == kind && !z->IsDying(); }).Count();
  }
  static int Living() {
    return Zombies().Where([](Ref<Zombie> z) { return !z->IsDying(); }).Count();
  }
};

// Dancers.

TEST_F(Troupe, ADancerStopsAfterThreeSecondsCallsOnlyThePlacesThatFitAndRefillsAGap) {
  const auto dancer = Spawn(ZombieType::VantrelZombie, 0, 7)->node->Get<ZombieVantrel>();
  ASSERT_TRUE(RunUntil([&] { return dancer->isMoonWalkFinish; }, 10));
  EXPECT_NEAR(dancer->moonWalkTime, 3, 0.05);
  // Three and not four, because row 0 has no row above it. The loop below confirms that nobody
  // stands lower than row 1.
  ASSERT_TRUE(RunUntil([&] { return CountOf(ZombieType::DancePolZombie) == 3; }, 5));
  for (const auto backup : Zombies()) EXPECT_LE(backup->theZombieRow, 1);

  dancer->dancer[1]->Die(ZombieDeath::Removed);
  // Both halves are needed: the count shows that the troupe is whole again, the place that the gap
  // itself was filled.
  EXPECT_TRUE(RunUntil([&] { return CountOf(ZombieType::DancePolZombie) == 3 && !dancer->IsEmpty(1); }, 8));
  EXPECT_EQ(CountOf(ZombieType::DancePolZombie), 3);
}

TEST_F(Troupe, APlantEndsTheMoonWalkAndACharmedDancerCallsItsOwnSide) {
  const auto nut = Place(PlantType::WallNut, 6, 2);
  const auto dancer = Spawn(ZombieType::VantrelZombie, 2, nut->Ground().x + 0.9f)->node->Get<ZombieVantrel>();
  // The wait is shorter than the full three-second walk, so only the nut can have ended it in
  // time.
  ASSERT_TRUE(RunUntil([&] { return dancer->isMoonWalkFinish; }, 2));
  EXPECT_LT(dancer->moonWalkTime, 1);
  // The dancer and four helpers, since row 2 has room on every side.
  ASSERT_TRUE(RunUntil([&] { return Living() == 5; }, 5));

  dancer->SetMindControl();
  // A charm cuts the dancer off from its old helpers at once, before any frame runs, so all places
  // are free to be filled anew.
  for (int place = 0; place < ZombieVantrel::kPlaces; ++place) EXPECT_TRUE(dancer->IsEmpty(place));
  ASSERT_TRUE(RunUntil([&] { return !dancer->IsEmpty(0) && !dancer->IsEmpty(3); }, 10));
  for (int place = 0; place < ZombieVantrel::kPlaces; ++place) {
    // An empty place passes on the first test, so its entry is not read.
    EXPECT_TRUE(dancer->IsEmpty(place) || dancer->dancer[place]->isMindControlled);
  }
}

TEST_F(Troupe, BesideTheWaterADancerKeepsDancingForThePlaceItCannotFill) {
  EmptyLawn(Lawn::Pool);
  const auto dancer = Spawn(ZombieType::VantrelZombie, 1, 7)->node->Get<ZombieVantrel>();
  // Skips the slide so that the summoning starts right away.
  dancer->StopMoonWalk();
  ASSERT_TRUE(RunUntil([] { return CountOf(ZombieType::DancePolZombie) == 3; }, 5));
  EXPECT_FALSE(dancer->HasPlace(3));
  RunFor(6);
  EXPECT_EQ(CountOf(ZombieType::DancePolZombie), 3);
  // Place 3 stays open, so the dancer keeps trying. The check may fall between two attempts or
  // during one, hence either sign will do.
  EXPECT_TRUE(dancer->anim->GetBool("loseDancer") || dancer->anim->IsIn("summon"));
}

TEST_F(Troupe, AfterItsPoseADancerLetsGoOfItsMealOnlyWhenItDies) {
  const auto nut = Place(PlantType::WallNut, 4, 2);
  const auto dancer = Spawn(ZombieType::VantrelZombie, 2, nut->Ground().x + 0.9f)->node->Get<ZombieVantrel>();
  ASSERT_TRUE(RunUntil([&] { return dancer->theAttackTarget == nut->node; }, 10));
  // Set by hand instead of by damage, so the headless state can be held and checked apart from the
  // death that follows.
  dancer->beforeDying = true;
  RunFrames(3);
  EXPECT_EQ(dancer->theAttackTarget, nut->node) << "headless, it eats on";
  dancer->theStatus = ZombieStatus::Dying;
  RunFrames(3);
  EXPECT_FALSE(dancer->theAttackTarget);
}

TEST_F(Troupe, ACharmedQuickDancerStillSlidesTowardsTheHouse) {
  const auto quick = Spawn(ZombieType::QuickVantrelZombie, 2, 6)->node->Get<ZombieVantrel>();
  RunFrames(2);
  quick->SetMindControl();
  const float x = quick->Ground().x;
  // Short enough for the slide to be still going on, which the assertion below makes sure of.
  RunFor(0.3);
  ASSERT_FALSE(quick->isMoonWalkFinish);
  // A smaller x is nearer the house, so the charm has not turned the slide round.
  EXPECT_LT(quick->Ground().x, x);
}

TEST_F(Troupe, AQuickDancerShrugsOffHitsOnlyWhileItSlides) {
  const auto quick = Spawn(ZombieType::QuickVantrelZombie, 2, 8)->node->Get<ZombieVantrel>();
  RunFrames(2);
  ASSERT_FALSE(quick->isMoonWalkFinish);
  const float before = quick->theHealth;
  quick->TakeDamage(DmgType::Normal, 1000);
  // While it slides a tenth gets through: 1000 costs 100.
  EXPECT_NEAR(before - quick->theHealth, 100, 1);
  quick->StopMoonWalk();
  quick->TakeDamage(DmgType::Normal, 1000);
  // Measured from the same start: 100 from the first hit and the full 1000 from the second.
  EXPECT_NEAR(before - quick->theHealth, 1100, 1);
}

TEST_F(Troupe, TheGreatVehiclesDancerCallsRoundItButNotInTheAlmanac) {
  const auto vehicle = Spawn(ZombieType::UltimateVantrelDriver, 2, 8);
  vehicle->statusLevel = 8;
  ASSERT_TRUE(RunUntil([] { return CountOf(ZombieType::QuickVantrelZombie) >= 4; }, 4));
  EXPECT_GE(CountOf(ZombieType::SuperDancePolZombie), 4);

  // A rider whose vehicle is gone calls nobody.
  const auto rider = vehicle->node->GetAllInTree<UltimateVantrelTurn>()[0];
  vehicle->Die(ZombieDeath::Removed);
  // Counted after the vehicle's removal, so that loss doesn't show up as a change.
  const int before = Living();
  rider->AnimSummon();
  EXPECT_EQ(Living(), before);

  const auto figure = CreateZombie::SetZombieInAlmanac({0, 0}, ZombieType::UltimateVantrelDriver);
  ASSERT_TRUE(figure);
  const auto riders = figure->GetAllInTree<UltimateVantrelTurn>();
  ASSERT_EQ(riders.Count(), 1);
  EXPECT_FALSE(riders[0]->active);
  const bool facing = riders[0]->node->IsLocallyMirrored();
  RunFor(1.5);
  // The idle rider of the almanac still turns: within 1.5 seconds its mirroring must have flipped.
  EXPECT_NE(riders[0]->node->IsLocallyMirrored(), facing);
  Destroy(figure);
}

// Dash zombies.

TEST_F(Troupe, ADashStrikesAPlantTwiceAsItPassesAndTheBurstReachesOneRowAround) {
  const auto nut = Place(PlantType::WallNut, 5, 2);
  const auto official = Spawn(ZombieType::QingZombie, 2, nut->Ground().x + 1.2f);
  // Nearly runs the countdown out, so the dash begins within the second allowed below.
  official->attributeCountDown = 0.05f;
  ASSERT_TRUE(RunUntil([&] { return official->anim->IsIn("quickMove"); }, 1));
  // Waits for the dash to end, so both strikes have landed before the damage is added up.
  ASSERT_TRUE(RunUntil([&] { return !official->anim->IsIn("quickMove"); }, 2));
  EXPECT_EQ(nut->thePlantMaxHealth - nut->thePlantHealth, 2 * official->theAttackDamage);

  // Both nuts share a column, one and two rows away from the official in row 2, so only the
  // distance in rows tells them apart.
  const auto near = Place(PlantType::WallNut, 3, 1), far = Place(PlantType::WallNut, 3, 4);
  official->AdjustPosition({near->Ground().x, official->Ground().y});
  const int before = near->thePlantHealth;
  official->TakeDamage(DmgType::NormalAll, 100000, true);
  ASSERT_TRUE(RunUntil([&] { return !official; }, 5));
  EXPECT_EQ(before - near->thePlantHealth, official ? 0 : 500);
  EXPECT_EQ(far->thePlantHealth, far->thePlantMaxHealth);
}

TEST_F(Troupe, TheHoppingOfficialBouncesWithItsFeetOnTheGroundAndBurstsHarmlessly) {
  const auto hopper = Template::Load("Zombies/_Prefab/AdvQingZombie").Copy({.parent = TheBoard().node})->Get<Zombie>();
  ASSERT_TRUE(hopper);
  // Copied straight from its template and not through Spawn, so board, kind, row and position are
  // filled in here before the first frame.
  hopper->board = Board::Instance;
  hopper->theZombieType = ZombieType::QingZombie;
  hopper->theZombieRow = 2;
  hopper->AdjustPosition({7, hopper->FootingY(2)});
  hopper->anim->Play("walk");
  RunFrames(2);
  const float ground = hopper->Ground().y;
  float lowest = hopper->node->Position().y, highest = lowest;
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames(1);
    lowest = std::min(lowest, hopper->node->Position().y);
    highest = std::max(highest, hopper->node->Position().y);
    // The node itself swings up and down with the hop, while Ground must stay level on each of the
    // 120 frames.
    EXPECT_NEAR(hopper->Ground().y, ground, 0.05f);
  }
  EXPECT_GT(highest - lowest, 0.2f);

  // Placed right under the hopper in its own row, where a burst that did harm could hardly miss
  // it.
  const auto nut = Place(PlantType::WallNut, Mouse::GetColumnFromX(hopper->Ground().x), 2);
  hopper->TakeDamage(DmgType::NormalAll, 100000, true);
  EXPECT_TRUE(RunUntil([&] { return !hopper; }, 5));
  EXPECT_EQ(nut->thePlantHealth, nut->thePlantMaxHealth);
}

// Jack-in-the-box zombies.

TEST_F(Troupe, AFrozenBoxKeepsItsTimeAndAMagnetDisarmsIt) {
  EmptyLawn(Lawn::Night);
  const auto box = Spawn(ZombieType::JackboxZombie, 2, 8)->node->Get<JackboxZombie>();
  RunFrames(2);
  box->SetFreeze(3);
  const float left = box->popCountDown;
  // Two seconds lie within the freeze of three, so the countdown must not have moved at all.
  RunFor(2);
  EXPECT_EQ(box->popCountDown, left);

  Place(PlantType::Magnetshroom, 6, 2);
  ASSERT_TRUE(RunUntil([&] { return !box->HasBox(); }, 8));
  // A box still armed would go off long before the three seconds are over.
  box->popCountDown = 0.1f;
  RunFor(3);
  EXPECT_NE(box->theStatus, ZombieStatus::Jackbox_surprise);
  EXPECT_FALSE(box->IsDying());
}

TEST_F(Troupe, OnlyOneBoxPlaysItsTuneUntilTheOtherIsThawed) {
  const auto first = Spawn(ZombieType::JackboxZombie, 1, 8)->node->Get<JackboxZombie>();
  // One frame's head start lets the first box take the tune before the second appears.
  RunFrames(1);
  const auto second = Spawn(ZombieType::JackboxZombie, 3, 8)->node->Get<JackboxZombie>();
  RunFrames(2);
  EXPECT_TRUE(first->audioSourcePlaying);
  EXPECT_FALSE(second->audioSourcePlaying);

  first->Pop();
  RunFrames(2);
  EXPECT_FALSE(first->audioSourcePlaying);
  // The tune doesn't pass on by itself when the first box falls silent; the second takes it up
  // only on thawing.
  EXPECT_FALSE(second->audioSourcePlaying);
  second->SetFreeze(1);
  // A freezeSpeed of 1 is the normal pace, so this waits until the frost has worn off.
  ASSERT_TRUE(RunUntil([&] { return second->freezeSpeed == 1; }, 3));
  EXPECT_TRUE(second->audioSourcePlaying);
}

TEST_F(Troupe, TheSuperBoxOutlivesItsBlastOnceAndAnEarlyDeathMayLeaveABox) {
  const auto super = Spawn(ZombieType::SuperJackboxZombie, 2, 8)->node->Get<JackboxZombie>();
  RunFrames(2);
  const float pace = super->theOriginSpeed;
  super->Pop();
  ASSERT_TRUE(RunUntil([&] { return super->theStatus == ZombieStatus::Default; }, 4));
  EXPECT_FALSE(super->HasBox());
  // Without its box it walks at twice the pace it had before.
  EXPECT_EQ(super->theOriginSpeed, 2 * pace);
  // Having outlived the blast, it must still count as one enemy, neither dropped nor added twice.
  EXPECT_EQ(TheBoard().enermyCount, 1);

  // Its fuse all but spent, it blasts as it falls and a plain box zombie steps out.
  const auto second = Spawn(ZombieType::SuperJackboxZombie, 3, 8)->node->Get<JackboxZombie>();
  RunFrames(2);
  second->popCountDown = 0.001f;
  second->originalCountDown = 20;
  second->theHealth = 0;
  // Called directly, so the empty health is dealt with at once.
  second->Frame();
  RunFrames(1);
  EXPECT_EQ(CountOf(ZombieType::JackboxZombie), 1);
}

TEST_F(Troupe, ABlastThatComesToADyingSuperBoxDoesNotRaiseIt) {
  const auto super = Spawn(ZombieType::SuperJackboxZombie, 2, 8)->node->Get<JackboxZombie>();
  RunFrames(2);
  super->Pop();
  super->originalCountDown = 0;  // so that it leaves no box behind
  RunFor(0.2);
  super->Die(ZombieDeath::Normal);
  // The blast arrives after the death, as it can when the zombie falls between Pop and the
  // explosion. It must neither revive the zombie nor raise the enemy count again.
  super->AnimExplode();
  EXPECT_TRUE(super->IsDying());
  EXPECT_EQ(TheBoard().enermyCount, 0);

  const auto plain = Spawn(ZombieType::JackboxZombie, 1, 8)->node->Get<JackboxZombie>();
  RunFrames(2);
  plain->Die(ZombieDeath::Normal);
  plain->Pop();
  plain->AnimExplode();
  EXPECT_TRUE(plain->IsDying());
  EXPECT_EQ(TheBoard().enermyCount, 0);
}

TEST_F(Troupe, TheGreatBoxZombieTakesAtMostAHardHitAndNoCharmOrFrost) {
  const auto king = Spawn(ZombieType::UltimateJackboxZombie, 2, 8);
  RunFrames(2);
  king->TakeDamage(DmgType::Normal, 1000000);
  // However large the hit, a single one takes no more than 5000.
  EXPECT_EQ(king->theMaxHealth - king->theHealth, 5000);
  king->SetMindControl();
  king->SetFreeze(5);
  EXPECT_FALSE(king->isMindControlled);
  EXPECT_EQ(king->freezeSpeed, 1);
}

// Ice vehicles.

TEST_F(Troupe, AResurfacerLaysIceAndASuperVehicleIsFastOnlyOnIt) {
  const auto cart = Spawn(ZombieType::DriverZombie, 1, 8);
  RunFor(2);
  EXPECT_LT(TheBoard().iceRoadX[1], 9.5f);
  // The edge of the ice has moved in from the right but stays behind the cart.
  EXPECT_GT(TheBoard().iceRoadX[1], cart->Ground().x);
  EXPECT_EQ(TheBoard().iceRoadFadeTime[1], 30);

  const auto super = Spawn(ZombieType::SuperDriver, 3, 8);
  // Lets the vehicle settle into its pace before the measured second begins.
  RunFor(1);
  float x = super->Ground().x;
  RunFor(1);
  EXPECT_NEAR(x - super->Ground().x, 0.2f, 0.02f);
  // Puts the edge far to the left so that the whole row is ice, with fade time enough to outlast
  // the measurement.
  TheBoard().iceRoadX[3] = -20;
  TheBoard().iceRoadFadeTime[3] = 30;
  // A moment for the vehicle to notice the ice, so that the next second is all at the faster pace:
  // 0.8 against 0.2.
  RunFor(0.1);
  x = super->Ground().x;
  RunFor(1);
  EXPECT_NEAR(x - super->Ground().x, 0.8f, 0.05f);
}

TEST_F(Troupe, SpikesWreckAResurfacerHalveASuperVehicleAndOnlyHurtTheGreatOne) {
  const auto spikes = Place(PlantType::Caltrop, 6, 2);
  const auto cart = Spawn(ZombieType::DriverZombie, 2, spikes->Ground().x + 1.2f);
  ASSERT_TRUE(RunUntil([&] { return cart->beforeDying; }, 6));
  const float x = cart->Ground().x;
  RunFor(1);
  // A wreck doesn't roll on: its place must be exactly the same a second later.
  EXPECT_EQ(cart->Ground().x, x);
  EXPECT_TRUE(RunUntil([&] { return !cart; }, 1.5));
  EXPECT_TRUE(RunUntil([&] { return !spikes; }, 1));

  const auto super = Spawn(ZombieType::SuperDriver, 3, 8);
  RunFrames(2);
  super->KillByCaltrop();
  // The first spikes take half the health, so the second call below finishes it.
  EXPECT_NEAR(super->theHealth, super->theMaxHealth / 2, 1);
  EXPECT_FALSE(super->beforeDying);
  super->KillByCaltrop();
  EXPECT_TRUE(super->beforeDying);

  const auto great = Spawn(ZombieType::UltimateVantrelDriver, 4, 8);
  RunFrames(2);
  // One more than the super vehicle could stand, and the great one must only lose health.
  for (int i = 0; i < 3; ++i) great->KillByCaltrop();
  EXPECT_FALSE(great->beforeDying);
  EXPECT_LT(great->theHealth, great->theMaxHealth);
}

TEST_F(Troupe, AMownDancersVehicleStillLetsOutItsCrewButACharmedOneDoesNot) {
  const auto stage = Spawn(ZombieType::VantrelDriver, 2, 6);
  RunFrames(2);
  stage->Die(ZombieDeath::Mown);
  RunFrames(1);
  EXPECT_EQ(CountOf(ZombieType::DriverZombie), 1);
  EXPECT_EQ(CountOf(ZombieType::SuperDriver), 1);
  EXPECT_EQ(CountOf(ZombieType::VantrelZombie), 1);

  const auto charmed = CreateZombie::SetZombieWithMindControl(4, ZombieType::VantrelDriver, 4);
  RunFor(1);
  // A charmed vehicle drives to the right, away from the house, and lays no ice.
  EXPECT_GT(charmed->Ground().x, 4);
  EXPECT_EQ(TheBoard().iceRoadX[4], Board::kNoIceRoad);
  charmed->Die();
  RunFrames(1);
  // Still the three let out by the first vehicle, so the charmed one has added nobody.
  EXPECT_EQ(Living(), 3);
}

TEST_F(Troupe, TheGreatVehicleKeepsTheColdOffItsNeighbours) {
  Spawn(ZombieType::UltimateVantrelDriver, 2, 8);
  const auto near = Spawn(ZombieType::NormalZombie, 3, 7), far = Spawn(ZombieType::NormalZombie, 0, 2);
  RunFrames(2);
  for (const auto zombie : {near, far}) zombie->SetFreeze(3);
  // No frame runs after SetFreeze, so its effect shows at once: 1 is unhindered, 0 is frozen
  // stiff.
  EXPECT_EQ(near->freezeSpeed, 1);
  EXPECT_EQ(far->freezeSpeed, 0);
}

TEST_F(Troupe, TheGoldenCharmCallsTheGreatVehicleAndItsEscortOnThePool) {
  EmptyLawn(Lawn::Pool);
  Place(PlantType::GoldHypnoDoom, 4, 0);
  ASSERT_TRUE(RunUntil([] { return CountOf(ZombieType::UltimateVantrelDriver) == 1; }, 3));
  EXPECT_GE(CountOf(ZombieType::VantrelDriver), 1);
  // The lawn was empty before the plant, so these are the zombies it called, and all of them come
  // as enemies.
  for (const auto zombie : Zombies()) EXPECT_FALSE(zombie->isMindControlled);
}

}  // namespace
