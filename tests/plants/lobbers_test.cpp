// The special rules of the throwers: what they aim at, their pots, their odds and their extra and paid shots.

#include "plants/attack/thrower.h"
#include "plants/attackers.h"

namespace {

using P = PlantType;
using Z = ZombieType;
using S = ZombieStatus;

class Lobbers : public Attackers {
 protected:
  // Places the plant and returns the Thrower on its node, so that tests can call the thrower's own
  // methods.
  Ref<Thrower> Gun(P kind, int column = kColumn, int row = kRow) { return At(kind, column, row)->node->Get<Thrower>(); }
};

TEST_F(Lobbers, ShellsGoOnlyWhereTheyCanLand) {
  struct Case {
    S status;
    bool throwable;
  };
  // The gun only serves to place the zombie. The check itself is static and looks at the zombie
  // alone.
  const auto gun = Gun(P::Cabbagepult);
  const auto zombie = Put(gun, 3, Z::NormalZombie);
  for (const auto [status, throwable] : {Case{S::Default, true},
                                         {S::Dying, true},
                                         {S::Snokle_inWater, true},
                                         {S::Spider_raising, true},
                                         {S::Flying, false},
                                         {S::Pol_jump, false},
                                         {S::Miner_digging, false},
                                         {S::Miner_rising, false},
                                         {S::Imp_fly, false},
                                         {S::Bungi_up, false}}) {
    SCOPED_TRACE(EnumName(status));
    zombie->theStatus = status;
    EXPECT_EQ(Thrower::ThrowSearchZombie(zombie), throwable);
  }
  // The status goes back to one that passes, and each flag is set alone, so each refusal has a
  // single cause.
  zombie->theStatus = S::Default;
  zombie->beforeDying = true;
  EXPECT_FALSE(Thrower::ThrowSearchZombie(zombie));
  zombie->beforeDying = false;
  zombie->isMindControlled = true;
  EXPECT_FALSE(Thrower::ThrowSearchZombie(zombie));
}

// Of the candidates, the one at -1 is behind, the one at 1.5 is nearest but in the next row, and
// the one at 5 is too far to win. That leaves two at distance 2, of which the one placed first
// must be picked.
TEST_F(Lobbers, AThrowerPicksTheNearestAheadAndTheFirstOfEquals) {
  const auto gun = Gun(P::Cabbagepult);
  Put(gun, -1, Z::NormalZombie);
  Put(gun, 5, Z::NormalZombie);
  const auto first = Put(gun, 2, Z::NormalZombie);
  Put(gun, 2, Z::NormalZombie);
  Put(gun, 1.5f, Z::NormalZombie, 1);
  EXPECT_EQ(gun->ThrowerSearchZombie(), first);
  EXPECT_EQ(gun->targetZombie, first);
}

TEST_F(Lobbers, AShellLeadsAFastZombieAndFallsWhereItWillBe) {
  const auto gun = Gun(P::Cabbagepult, 0);
  const auto runner = Spawn(Z::NormalZombie, kRow, gun->Ground().x + 6);
  // With this much health the zombie survives the hit, and any drop below 100000 shows that it was
  // hit.
  runner->theHealth = runner->theMaxHealth = 100000;
  RunFor(0.5);
  runner->theOriginSpeed *= 4;
  RunFor(0.5);
  const float start = runner->Ground().x;
  RunFor(0.5);
  // The speed is measured from the ground covered in half a second, after the faster pace has had
  // time to settle. It is negative because the zombie walks left.
  const float speed = (runner->Ground().x - start) / 0.5f;
  ASSERT_LT(speed, -0.5f) << "it does not run";
  // With the countdown at zero the update starts a throw at once, without waiting out the
  // interval.
  gun->thePlantAttackCountDown = 0;
  gun->PlantShootUpdate();
  ASSERT_TRUE(RunUntil([] { return !Bullets().empty(); }, 2)) << "it does not throw";
  const Ref<Bullet> shell = Bullets().First();
  const float released = static_cast<float>(Clock::Now());
  // The wait also ends when the shell is spent, so a miss shows as undamaged health and not as a
  // timeout.
  ASSERT_TRUE(RunUntil([&] { return !shell || shell->IsDoomed() || runner->theHealth < 100000; }, 3));
  EXPECT_LT(runner->theHealth, 100000) << "the shell falls behind it";
  EXPECT_NEAR(static_cast<float>(Clock::Now()) - released, gun->flightTime, 0.3f);
}

TEST_F(Lobbers, EachPotTunesTheLobbersThatSuitIt) {
  struct Case {
    P lobber, pot;
    // Each case carries its own check, because pots change different fields: the interval, the
    // odds or the splash.
    std::function<bool(const Plant&)> holds;
  };
  const auto interval = [](float seconds) {
    return [seconds](const Plant& plant) { return plant.thePlantAttackInterval == seconds; };
  };
  const auto odds = [](int p) { return [p](const Plant& plant) { return plant.p == p; }; };
  const auto splashes = [](bool yes) { return [yes](const Plant& plant) { return plant.melonSputter == yes; }; };
  const Case cases[] = {
      {P::Cabbagepult, P::Pot, interval(3)},
      {P::Cabbagepult, P::CabbagePot, interval(2)},
      {P::SunCabbage, P::Pot, interval(5)},
      {P::SunCabbage, P::CabbagePot, interval(3.3f)},
      {P::SuperMelon, P::CabbagePot, interval(3.33f)},
      {P::SolarCabbage, P::CabbagePot, interval(1.5f)},
      {P::UltimateMelon, P::CabbagePot, interval(1.5f)},
      {P::Cornpult, P::Pot, odds(4)},
      {P::Cornpult, P::CornPot, odds(2)},
      {P::SuperMelon, P::CornPot, odds(2)},
      {P::Melonpult, P::Pot, splashes(false)},
      {P::Melonpult, P::MelonPot, splashes(true)},
      {P::CornMelon, P::MelonPot, splashes(true)},
      {P::Cornpult, P::MelonPot, splashes(false)},
  };
  for (const auto& [lobber, pot, holds] : cases) {
    SCOPED_TRACE(EnumName(lobber) + " on " + EnumName(pot));
    EmptyLawn();
    // The pot must stand in the cell before the lobber is placed there. The last case puts a
    // Cornpult on a melon pot, which must change nothing.
    At(pot);
    EXPECT_TRUE(holds(*At(lobber)));
  }
}

TEST_F(Lobbers, APotsBonusGoesWithTheCellAndNotOnAShootingBoard) {
  At(P::CabbagePot);
  const auto gun = Gun(P::Cabbagepult);
  ASSERT_EQ(gun->thePlantAttackInterval, 2);
  // Only the move is announced, with the old cell and then the new one. The bonus must follow the
  // cell named as the new one, so the interval goes from 2 to 3 and back.
  gun->OnMove(kColumn, kRow, kColumn + 1, kRow);
  EXPECT_EQ(gun->thePlantAttackInterval, 3);
  gun->OnMove(kColumn + 1, kRow, kColumn, kRow);
  EXPECT_EQ(gun->thePlantAttackInterval, 2);

  EmptyLawn();
  // The tag is set before either plant is placed, so it already holds when the lobber reads its
  // pot.
  TheBoard().boardTag.isShooting = true;
  At(P::CabbagePot);
  const auto shooting = Gun(P::Cabbagepult);
  EXPECT_NE(shooting->thePlantAttackInterval, 2) << "its pot counts";
}

TEST_F(Lobbers, CornButtersOneThrowInFourAndInItsPotOneInTwo) {
  for (const bool potted : {false, true}) {
    SCOPED_TRACE(potted);
    EmptyLawn();
    if (potted) At(P::CornPot);
    const auto corn = Gun(P::Cornpult);
    int butter = 0;
    constexpr int kThrows = 4000;
    // The comparison adds 1 for each butter throw. Over 4000 throws the share strays by less than
    // 0.01 as a rule, so a margin of 0.04 hardly ever fails by chance, yet still tells 0.25 from
    // 0.5.
    for (int i = 0; i < kThrows; ++i) butter += corn->ThrowTrigger() == Name("shoot2");
    EXPECT_NEAR(static_cast<double>(butter) / kThrows, potted ? 0.5 : 0.25, 0.04);
  }
}

TEST_F(Lobbers, ScatteringUltimateMelonSendsAShellAtEveryZombieAhead) {
  const auto run = TravelMgr::Begin();
  // Both upgrades are set before the melon is planted. The one for the pot is checked through
  // melonSputter at the end.
  run->ultimateUpgrades[UltimateBuff::Melon_scatter] = run->ultimateUpgrades[UltimateBuff::Melon_pot] = true;
  const auto melon = Gun(P::UltimateMelon);
  for (const float ahead : {2.0f, 3.5f, 5.0f}) Put(melon, ahead, Z::NormalZombie);
  Put(melon, -1, Z::NormalZombie);
  Put(melon, 3, Z::NormalZombie, 1);
  // AnimShoot is called directly, without the throw that leads up to it, so the aim point and its
  // time are filled in by hand.
  melon->firstPostion = melon->ThrowerSearchZombie()->ColliderPosition();
  melon->firstTime = Clock::Now();
  EXPECT_FALSE(melon->melonSputter);
  melon->AnimShoot();
  // Three ahead in its own row and one ahead in the next row make four. The zombie behind gets
  // none.
  EXPECT_EQ(Count(BulletType::Melon_ultimate), 4);
  // The flag was still false before the shot, so it is the shot that turns it on.
  EXPECT_TRUE(melon->melonSputter) << "its pot buff";
}

TEST_F(Lobbers, MoneyCabbagesPaidShotReachesEveryRow) {
  const auto gun = Gun(P::SilverCabbage);
  // Put takes a row offset from the gun, so row - kRow turns the board's rows 0 to 4 into offsets.
  for (int row = 0; row < 5; ++row) Put(gun, 3, Z::NormalZombie, row - kRow);
  // A sixth zombie in the gun's own row is flying and must not draw a shell, which is why five are
  // expected.
  Put(gun, 3, Z::NormalZombie)->theStatus = S::Flying;
  gun->AnimSuperShoot();
  const auto shells = Bullets();
  ASSERT_EQ(shells.size(), 5u);
  std::set<int> rows;
  for (const auto shell : shells) {
    rows.insert(shell->theBulletRow);
    EXPECT_EQ(shell->theBulletDamage, 2 * gun->attackDamage);
  }
  // The set drops duplicates, so five entries mean one shell in each row.
  EXPECT_EQ(rows.size(), 5u);
}

// Both guns get a zombie at the same distance at the same time. Within 0.3 s only the melon may be
// throwing, so the cabbage shows the usual wait.
TEST_F(Lobbers, SuperMelonThrowsAtItsFirstTarget) {
  const auto melon = Gun(P::SuperMelon), cabbage = Gun(P::Cabbagepult, kColumn, kRow + 1);
  Put(melon, 3, Z::NormalZombie);
  Put(cabbage, 3, Z::NormalZombie);
  EXPECT_TRUE(RunUntil([&] { return melon->anim->IsIn("shoot"); }, 0.3));
  EXPECT_FALSE(cabbage->anim->IsIn("shoot"));
}

}  // namespace
