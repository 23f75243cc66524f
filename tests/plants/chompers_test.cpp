// The special rules of the snapdragons: what they bite, how long they chew, and the ones that never chew.

#include "plants/attack/chomper.h"
#include "plants/attackers.h"

namespace {

using P = PlantType;
using Z = ZombieType;
using S = ZombieStatus;

// Shared helpers for the chomper tests. Some tests call Bite to force one bite at a known moment;
// others leave the plant to find its target and bite by itself, which also covers its search and
// animation.
class Chompers : public Attackers {
 protected:
  // Goes from the planted plant through its node to the Chomper component, which gives access to
  // the target, the bite and the chewing state.
  Ref<Chomper> Jaws(P kind, int column = kColumn, int row = kRow) {
    return At(kind, column, row)->node->Get<Chomper>();
  }
  // How far in front of the plant a zombie is put so that this kind will bite it unaided;
  // PotatoChomper needs it closer.
  static float Reach(P kind) { return kind == P::PotatoChomper ? 0.5f : 1.2f; }
  /// Lets it bite that zombie now.
  static void Bite(const Ref<Chomper>& jaws, const Ref<Zombie>& zombie) {
    // The bite works on chomperTarget, so the target has to be set before the event is called.
    jaws->chomperTarget = zombie;
    jaws->BiteEvent();
  }
};

TEST_F(Chompers, GiantsAreTooBigForAllButTheBigChomper) {
  struct Case {
    P kind;
    Z zombie;
    bool swallowed;
  };
  for (const auto [kind, type, swallowed] : {Case{P::Chomper, Z::ConeZombie, true},
                                             {P::Chomper, Z::Gargantuar, false},
                                             {P::BigChomper, Z::Gargantuar, true},
                                             {P::BigChomper, Z::SuperGargantuar, false}}) {
    SCOPED_TRACE(EnumName(kind) + " on " + EnumName(type));
    EmptyLawn();
    const auto jaws = Jaws(kind);
    // Each case uses the body of a cone zombie and changes just its type, so health and armour are
    // equal and the outcome depends on the kind alone.
    const auto zombie = Put(jaws, 1.2f, Z::ConeZombie);
    zombie->theZombieType = type;  // only its kind counts here
    const double before = Toughness(zombie);
    Bite(jaws, zombie);
    EXPECT_EQ(IsDown(zombie), swallowed);
    EXPECT_EQ(jaws->attributeCountdown > 0, swallowed) << "it chews";
    if (!swallowed) {
      // A zombie that is too big takes a plain bite of 40 and starts no chewing.
      EXPECT_EQ(before - Toughness(zombie), 40);
    }
  }
}

TEST_F(Chompers, WhatTheBoxHoldsInTheAirOrBelowIsNoMeal) {
  struct Case {
    S status;
    bool bites;
  };
  for (const auto [status, bites] : {Case{S::Default, true},
                                     {S::Flying, false},
                                     {S::Miner_digging, false},
                                     {S::Snokle_inWater, false},
                                     {S::Bungi_down, false},
                                     {S::Imp_fly, false}}) {
    SCOPED_TRACE(EnumName(status));
    EmptyLawn();
    const auto jaws = Jaws(P::Chomper);
    RunFrames(1);
    const auto zombie = Dummy(jaws, 1.2f, Z::NormalZombie);
    zombie->theStatus = status;
    RunFrames(2);
    // Bite is not used here: the chomper must choose for itself within two frames. The zombie is
    // within reach in every case, so its status decides.
    EXPECT_EQ(jaws->chomperTarget == zombie, bites);
  }
}

TEST_F(Chompers, AChomperBitesItsEaterWhereverItStands) {
  const auto jaws = Jaws(P::Chomper);
  RunFrames(1);
  // At 4 units it stands well beyond the 1.2 used for a normal bite. Having the plant as its
  // attack target is what makes it a valid meal.
  const auto eater = Dummy(jaws, 4, Z::NormalZombie);
  eater->theAttackTarget = jaws->node;
  RunFrames(2);
  ASSERT_EQ(jaws->chomperTarget, eater);
  jaws->BiteEvent();
  EXPECT_TRUE(IsDown(eater));
}

TEST_F(Chompers, ChewingShortensWithEachLevel) {
  const auto jaws = Jaws(P::Chomper);
  std::vector<float> times;
  for (int level = 0; level <= 5; ++level) {
    jaws->UpgradeEvent(level);
    times.push_back(jaws->swallowMaxCountDown);
  }
  // Each level takes 10 off the chewing time down to a floor of 5: level 3 gives 10, level 4 would
  // give 0 and gets 5, and level 5 stays there.
  EXPECT_THAT(times, testing::ElementsAre(40, 30, 20, 10, 5, 5));
}

TEST_F(Chompers, BigChomperSwallowsACrowdAndChewsByItsBulk) {
  const auto jaws = Jaws(P::BigChomper);
  const auto first = Put(jaws, 1.2f, Z::NormalZombie);
  Bite(jaws, first);
  // Chewing time grows with the logarithm of what was swallowed: a meal of 270 gives 8 + 3 *
  // ln(270), about 24.8.
  EXPECT_NEAR(jaws->attributeCountdown, 8 + 3 * std::log(270.0f), 0.01);
  EXPECT_FALSE(jaws->canToChew) << "it chews at once";
  RunFor(0.6);
  EXPECT_TRUE(jaws->anim->IsIn("chew"));

  EmptyLawn();
  const auto big = Jaws(P::BigChomper);
  // Four zombies sort out the rules: those at 1.2 and 3.5 units are swallowed together, the one at
  // 6 is out of reach, and the one at 2.5 is in reach but made too big by its type.
  const auto target = Put(big, 1.2f, Z::NormalZombie), second = Put(big, 3.5f, Z::ConeZombie),
             beyond = Put(big, 6, Z::NormalZombie), giant = Put(big, 2.5f, Z::NormalZombie);
  giant->theZombieType = Z::SuperGargantuar;
  // Taken before the bite, while both are whole. The formula uses the logarithm of the sum, not
  // one logarithm for each zombie.
  const double bulk = Toughness(target) + Toughness(second);
  Bite(big, target);
  EXPECT_TRUE(IsDown(second));
  EXPECT_FALSE(IsDown(beyond));
  EXPECT_FALSE(IsDown(giant));
  EXPECT_NEAR(big->attributeCountdown, 8 + 3 * std::log(bulk), 0.01);
}

TEST_F(Chompers, AfterASwallowEachChomperRestsAndThenBitesAgain) {
  for (const P kind : {P::Chomper, P::BigChomper, P::CherryChomper, P::DoomChomper, P::NutChomper, P::PeaChomper,
                       P::PotatoChomper, P::SunChomper}) {
    SCOPED_TRACE(EnumName(kind));
    EmptyLawn();
    const auto jaws = Jaws(kind);
    const auto first = Put(jaws, Reach(kind), Z::NormalZombie);
    ASSERT_TRUE(RunUntil([&] { return IsDown(first); }, 3));
    // Gives the chewing time to begin before the countdown is cut to 0.05, which spares the test
    // the full wait.
    RunFor(1.5);
    jaws->attributeCountdown = 0.05f;
    ASSERT_TRUE(RunUntil([&] { return jaws->anim->IsIn("swallow"); }, 1)) << "it never swallows";
    const double swallowed = Clock::Now();
    // The second zombie arrives while the plant is still swallowing. It may not be eaten within
    // 1.5 s of that moment, which shows the rest, and must be eaten within 5 s.
    const auto second = Put(jaws, Reach(kind), Z::NormalZombie);
    ASSERT_TRUE(RunUntil([&] { return IsDown(second); }, 5)) << "it chews for ever";
    EXPECT_GT(Clock::Now() - swallowed, 1.5);
    // The countdown had run out before this meal, so a value above 1 can come only from a new
    // round of chewing.
    EXPECT_GT(jaws->attributeCountdown, 1) << "its second meal takes no chewing";
  }
}

TEST_F(Chompers, NutChomperCracksByThirdsAndHoldsItsLookOnTheLine) {
  const auto jaws = Jaws(P::NutChomper);
  // A maximum of 3000 puts the two lines at exactly 2000 and 1000.
  jaws->thePlantMaxHealth = jaws->thePlantHealth = 3000;
  const auto shell = jaws->node->Find("body")->Find("shell");
  const auto crack1 = shell->Find("cracked1"), crack2 = shell->Find("cracked2");
  struct Step {
    int health;
    bool first, second;
  };
  // The order of the steps matters, because on a line the plant keeps the look it had. At 2000 it
  // is whole when it comes from 2001 but cracked when it comes from 1999; 1000 works the same way
  // for the second crack. Going above 2000 clears both.
  for (const auto [health, first, second] : {Step{2001, false, false},
                                             {2000, false, false},
                                             {1999, true, false},
                                             {2000, true, false},
                                             {1000, true, false},
                                             {999, true, true},
                                             {1000, true, true},
                                             {2001, false, false}}) {
    SCOPED_TRACE(health);
    jaws->thePlantHealth = health;
    jaws->ReplaceSprite();
    EXPECT_EQ(crack1->IsActive(), first);
    EXPECT_EQ(crack2->IsActive(), second);
  }
}

// Adds nothing to the fixture; it gives the super and ultimate kinds a suite of their own with the
// same helpers.
class SuperChompers : public Chompers {};

TEST_F(SuperChompers, FinishSmallZombiesAndSwallowWholeOnlyOnceIn40Seconds) {
  const auto jaws = Jaws(P::SuperChomper);
  jaws->thePlantHealth = 1000;
  const int bite = jaws->attackDamage;
  const auto small = Put(jaws, 1.2f, Z::NormalZombie);
  Bite(jaws, small);
  EXPECT_TRUE(IsDown(small));
  // Finishing a small zombie heals twice the bite damage and leaves the whole swallow unused.
  EXPECT_EQ(jaws->thePlantHealth, 1000 + 2 * bite);
  EXPECT_EQ(jaws->attributeCountdown, 0) << "a small one is no whole swallow";
  Event(jaws, "AnimShoot");
  ASSERT_EQ(Bullets().size(), 1u);
  EXPECT_EQ(Bullets().First()->theBulletType, BulletType::ZombieBlock3);
  EXPECT_EQ(Bullets().First()->theBulletDamage, static_cast<int>(bite * 0.4));

  const auto armoured = Put(jaws, 1.2f, Z::ConeZombie);
  armoured->theHealth = 1;  // its armour keeps it from counting as small
  Bite(jaws, armoured);
  EXPECT_TRUE(IsDown(armoured));
  EXPECT_EQ(jaws->attributeCountdown, 40);
  // A whole swallow fills health up to the ceiling of four times the maximum.
  EXPECT_EQ(jaws->thePlantHealth, 4 * jaws->thePlantMaxHealth);

  const auto big = Dummy(jaws, 1.2f);
  const double before = Toughness(big);
  // The 40 s countdown is still running, so this bite does plain damage. With the countdown set to
  // 0 the same zombie is swallowed whole.
  Bite(jaws, big);
  EXPECT_EQ(before - Toughness(big), bite);
  jaws->attributeCountdown = 0;
  Bite(jaws, big);
  EXPECT_TRUE(IsDown(big));
}

TEST_F(SuperChompers, DropACharmedTargetWithoutABite) {
  const auto jaws = Jaws(P::SuperChomper);
  const auto ally = Put(jaws, 1.2f, Z::NormalZombie);
  ally->SetMindControl();
  Bite(jaws, ally);
  // The target is dropped and keeps its full health, so a zombie charmed between aim and bite is
  // spared.
  EXPECT_FALSE(jaws->chomperTarget);
  EXPECT_EQ(ally->theHealth, ally->theMaxHealth);
}

TEST_F(SuperChompers, StillFeedOnATargetThatFellBeforeTheJawsClosed) {
  const auto jaws = Jaws(P::SuperChomper);
  jaws->thePlantHealth = 1000;
  const auto fallen = Put(jaws, 1.2f, Z::NormalZombie);
  fallen->theStatus = S::Dying;
  Bite(jaws, fallen);
  EXPECT_FALSE(jaws->chomperTarget);
  // A target that is already dying still feeds the plant as a small zombie would, with twice the
  // bite damage.
  EXPECT_EQ(jaws->thePlantHealth, 1000 + 2 * jaws->attackDamage);
}

TEST_F(SuperChompers, NoHitTakesMoreThanAThirdAndTheSurplusDrainsAway) {
  struct Case {
    P kind;
    int percent;
  };
  for (const auto [kind, percent] : {Case{P::SuperChomper, 5}, {P::UltimateChomper, 10}}) {
    SCOPED_TRACE(EnumName(kind));
    EmptyLawn();
    const auto jaws = Jaws(kind);
    RunFrames(1);
    const int most = jaws->thePlantMaxHealth;
    jaws->TakeDamage(1'000'000);
    // The third is an integer division, so the expected value must be written the same way to
    // match when the maximum does not divide by three.
    EXPECT_EQ(jaws->thePlantHealth, most - most / 3);
    jaws->Recover(1'000'000'000);
    EXPECT_EQ(jaws->thePlantHealth, 4 * most);
    RunFor(3.5);
    // Counts drain steps of percent of the maximum, one each second. With a maximum of 4000 and 5
    // percent a step is 200, so 3.5 s cost 600 or 800, depending on where in the second the watch
    // began.
    const int lost = (4 * most - jaws->thePlantHealth) / (most * percent / 100);
    EXPECT_TRUE(lost == 3 || lost == 4) << lost;
    // With 1 point of surplus the next step must stop at the maximum and not take a full share.
    jaws->thePlantHealth = most + 1;
    RunFor(1.1);
    EXPECT_EQ(jaws->thePlantHealth, most);
  }
}

TEST_F(SuperChompers, UltimateChompersFinishWhatTwoBitesWouldAndSpitTheirOwnShells) {
  struct Case {
    P kind;
    BulletType shell;
  };
  for (const auto [kind, shell] :
       {Case{P::UltimateChomper, BulletType::SuperCherry}, {P::GarlicUltimateChomper, BulletType::Bomb_garlic}}) {
    SCOPED_TRACE(EnumName(kind));
    EmptyLawn();
    const auto jaws = Jaws(kind);
    const int bite = jaws->attackDamage, most = jaws->thePlantMaxHealth;
    jaws->thePlantHealth = 100;
    const auto meal = Put(jaws, 1.2f, Z::BucketZombie);
    // A precondition: the meal must be within two bites, or the finishing rule would not apply to
    // it.
    ASSERT_LE(Toughness(meal), 2 * bite);
    Bite(jaws, meal);
    EXPECT_TRUE(IsDown(meal));
    EXPECT_EQ(jaws->thePlantHealth, 100 + most);
    const auto big = Dummy(jaws, 1.2f);
    const double before = Toughness(big);
    // Two bites in a row must add up to exactly two bites of damage; a whole swallow by either one
    // would show as far more.
    Bite(jaws, big);
    Bite(jaws, big);
    EXPECT_EQ(before - Toughness(big), 2 * bite) << "it swallows whole";
    Event(jaws, "AnimShoot");
    EXPECT_EQ(Count(shell), 1);
    EXPECT_EQ(Bullets().First()->theBulletDamage, 300);
  }
}

TEST_F(SuperChompers, UltimateBuffsExecuteAndToughen) {
  const auto run = TravelMgr::Begin();
  run->ultimateUpgrades[UltimateBuff::Chomper_execute] = run->ultimateUpgrades[UltimateBuff::Chomper_titan] = true;
  const auto jaws = Jaws(P::UltimateChomper);
  const int most = jaws->thePlantMaxHealth;
  const auto heavy = Dummy(jaws, 1.2f);
  heavy->theHealth = static_cast<float>(most - 2000);
  Bite(jaws, heavy);
  EXPECT_TRUE(IsDown(heavy)) << "what has less health than it is executed";
  // Resets the health so that healing from the execution does not enter the sums below. A hit of
  // 3000 then costs 500, and 100 of healing gives back 300.
  jaws->thePlantHealth = most;
  jaws->TakeDamage(3000);
  EXPECT_EQ(jaws->thePlantHealth, most - 500);
  jaws->Recover(100);
  EXPECT_EQ(jaws->thePlantHealth, most - 200);
}

TEST_F(SuperChompers, TheLegendLiftsTheCapAndBitesTheWholeBox) {
  TravelMgr::Begin()->advancedUpgrades[AdvancedBuff::Legend] = true;
  const auto jaws = Jaws(P::UltimateChomper);
  const auto target = Dummy(jaws, 1.0f), beside = Dummy(jaws, 1.6f);
  RunFrames(1);
  jaws->Recover(1'000'000'000);
  EXPECT_EQ(jaws->thePlantHealth, 4 * jaws->thePlantMaxHealth) << "without the nut";
  // The upgrade alone leaves the ceiling at four times the maximum. With this nut also on the lawn
  // the ceiling is 1,000,000,000, and healing past it stops exactly there.
  At(P::UltimateTallNut, 0, 0);
  jaws->Recover(1'000'000'000);
  EXPECT_EQ(jaws->thePlantHealth, 1'000'000'000);
  const auto headless = Dummy(jaws, 1.3f);
  headless->beforeDying = true;  // it has lost its head, not its place in the box
  const double before = Toughness(beside), headlessBefore = Toughness(headless);
  Bite(jaws, target);
  // Neither of these two was the target, yet each takes one full bite.
  EXPECT_EQ(before - Toughness(beside), jaws->attackDamage);
  EXPECT_EQ(headlessBefore - Toughness(headless), jaws->attackDamage);
}

}  // namespace

namespace {

TEST_F(SuperChompers, AZombieThatBitesTheGarlicOneTurnsAway) {
  for (const P kind : {P::UltimateChomper, P::GarlicUltimateChomper}) {
    SCOPED_TRACE(EnumName(kind));
    EmptyLawn();
    const auto jaws = Jaws(kind);
    const auto biter = Spawn(Z::BucketZombie, kRow, jaws->Ground().x + 0.9f);
    // Health far beyond what the plant can bite off in 12 s, so the zombie lives long enough to
    // turn away or to show that it does not.
    biter->theHealth = biter->theMaxHealth = 1'000'000;
    EXPECT_EQ(RunUntil([&] { return biter->theZombieRow != kRow; }, 12), kind == P::GarlicUltimateChomper);
  }
}

}  // namespace
