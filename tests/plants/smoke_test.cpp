// The special rules of the fume, gloom and scaredy families.

#include "plants/attack/doom_fume.h"
#include "plants/attack/shooter.h"
#include "plants/attackers.h"

namespace {

using P = PlantType;
using Z = ZombieType;

class Smoke : public Attackers {
 protected:
  // Finds the Shooter on the plant's node, so that tests can call its search and its shot
  // directly.
  Ref<Shooter> Gun(P kind, int row = kRow) { return At(kind, kColumn, row)->node->Get<Shooter>(); }
};

// Searching leaves out both ends of the reach and striking takes them in: at 0 and at 7 ahead the
// fume sees no target, yet a puff that is let off still hurts. At 7.2, at -0.3 and in the next row
// it does neither.
TEST_F(Smoke, FumeStrikesItsReachButFiresOnlyAtWhatIsStrictlyInside) {
  struct Case {
    float ahead;
    int below;
    bool fires, strikes;
  };
  for (const auto [ahead, below, fires, strikes] : {Case{0, 0, false, true},
                                                    {3, 0, true, true},
                                                    {6.95f, 0, true, true},
                                                    {7, 0, false, true},
                                                    {7.2f, 0, false, false},
                                                    {-0.3f, 0, false, false},
                                                    {3, 1, false, false}}) {
    SCOPED_TRACE(fmt::format("{} ahead, {} rows below", ahead, below));
    EmptyLawn();
    const auto fume = Gun(P::FumeShroom);
    const auto zombie = Put(fume, ahead, Z::BucketZombie, below);
    EXPECT_EQ(static_cast<bool>(fume->SearchZombie()), fires);
    const double before = Toughness(zombie);
    // Fired whatever the search said, as the two tests of reach would otherwise not be told apart.
    fume->AnimShoot();
    EXPECT_EQ(Toughness(zombie) < before, strikes);
  }
}

// The target stands one unit beyond plantMaxVisionX, where this kind must still see it. The zombie
// behind the gun must not be picked in its place.
TEST_F(Smoke, IceDoomFumeSeesItsWholeRowPastTheEdgeOfSight) {
  const auto fume = Gun(P::SuperFume);
  const auto far = Put(fume, TheBoard().plantMaxVisionX - fume->Ground().x + 1, Z::NormalZombie);
  Put(fume, -1, Z::NormalZombie);
  EXPECT_EQ(fume->SearchZombie(), far);
  EXPECT_EQ(fume->AnimShoot()->theBulletType, BulletType::IceDoom);
}

// Each of the six loses the full damage: it is neither shared out among them nor used up by the
// first one hit.
TEST_F(Smoke, OnePuffStrikesAllInReachAtOnce) {
  const auto fume = Gun(P::FumeShroom);
  std::vector<Ref<Zombie>> crowd;
  for (int i = 0; i < 6; ++i) crowd.push_back(Put(fume, 1 + i, Z::NormalZombie));
  fume->AnimShoot();
  for (const auto& zombie : crowd) EXPECT_EQ(zombie->theHealth, zombie->theMaxHealth - fume->attackDamage);
}

// The multiplier depends on the pair of fume and zombie: IronFume does 3 times its damage to a
// cone but plain damage to a bare zombie, and MagnetFume doubles against a bucket but not against
// a cone. Poison and cold must each come from one kind alone.
TEST_F(Smoke, EachFumeKindHasItsOwnPuff) {
  struct Case {
    P kind;
    Z zombie;
    int times;  // of its damage
  };
  for (const auto [kind, type, times] : {Case{P::FumeShroom, Z::BucketZombie, 1},
                                         {P::IronFume, Z::ConeZombie, 3},
                                         {P::IronFume, Z::NormalZombie, 1},
                                         {P::MagnetFume, Z::BucketZombie, 2},
                                         {P::MagnetFume, Z::ConeZombie, 1},
                                         {P::GarlicFume, Z::ConeZombie, 1},
                                         {P::IceFumeShroom, Z::ConeZombie, 1}}) {
    SCOPED_TRACE(EnumName(kind) + " on " + EnumName(type));
    EmptyLawn();
    const auto fume = Gun(kind);
    const auto zombie = Put(fume, 2, type);
    const double before = Toughness(zombie);
    fume->AnimShoot();
    EXPECT_EQ(before - Toughness(zombie), times * fume->attackDamage);
    EXPECT_EQ(zombie->poisonLevel > 0, kind == P::GarlicFume);
    EXPECT_EQ(zombie->freezeLevel > 0, kind == P::IceFumeShroom);
  }
}

TEST_F(Smoke, HypnoFumeNeverCharmsTheHaleNorTheHeavilyMarked) {
  const auto fume = Gun(P::HypnoFume);
  const auto hale = Put(fume, 2, Z::NormalZombie), marked = Put(fume, 3, Z::NormalZombie);
  hale->theHealth = hale->theMaxHealth = marked->theMaxHealth = 100000;
  marked->theHealth = 4000;  // a twenty-fifth: with two marks the will to resist runs out below zero
  marked->controlledLevel[0] = marked->controlledLevel[1] = true;
  // Keeps the damage to 3000 at most, so the marked zombie with its 4000 cannot die before the
  // check. At a damage of 20 the cap of 100 puffs applies and 2000 is dealt. The inner max avoids
  // dividing by zero.
  const int puffs = std::min(100, 3000 / std::max(fume->attackDamage, 1));
  for (int puff = 0; puff < puffs; ++puff) fume->AnimShoot();
  EXPECT_FALSE(hale->isMindControlled);
  EXPECT_FALSE(marked->isMindControlled);
  EXPECT_EQ(hale->theHealth, 100000 - puffs * fume->attackDamage);
  EXPECT_EQ(marked->theHealth, 4000 - puffs * fume->attackDamage);
}

// The border at 7 belongs to neither attack: 6.9 brings smoke, 7.1 brings spores, and exactly 7
// brings nothing.
TEST_F(Smoke, ScaredFumeSmokesTheNearAndSporesTheFar) {
  struct Case {
    float ahead;
    bool smokes, spores;
  };
  for (const auto [ahead, smokes, spores] : {Case{6.9f, true, false}, {7, false, false}, {7.1f, false, true}}) {
    SCOPED_TRACE(ahead);
    EmptyLawn();
    const auto fume = Gun(P::ScaredFume);
    Put(fume, ahead, Z::NormalZombie);
    RunFrames(1);
    // Makes the gun ready at once, so that the one update called by hand decides between the two
    // attacks.
    fume->thePlantAttackCountDown = 0;
    fume->PlantShootUpdate();
    EXPECT_EQ(fume->anim->GetBool("shoot1"), smokes);
    EXPECT_EQ(fume->anim->IsIn("shoot"), spores);
  }
  EmptyLawn();
  const auto fume = Gun(P::ScaredFume);
  const auto zombie = Put(fume, 3, Z::NormalZombie);
  // Raised far above the 20 that is expected, to show that the smoke does not use attackDamage.
  fume->attackDamage = 300;
  Event(fume, "AnimShootFume");
  EXPECT_EQ(zombie->theHealth, zombie->theMaxHealth - 20) << "its smoke is always weak";
}

TEST_F(Smoke, UltimateFumeBuffsTripleItsColdAndItsDamage) {
  // The plain pass comes first, before the upgrades are switched on for the second.
  for (const bool buffed : {false, true}) {
    SCOPED_TRACE(buffed);
    EmptyLawn();
    if (buffed) {
      const auto run = TravelMgr::Begin();
      run->ultimateUpgrades[UltimateBuff::Fume_damage] = run->ultimateUpgrades[UltimateBuff::Fume_freeze] = true;
    }
    const auto fume = Gun(P::UltimateFume);
    const auto zombie = Dummy(fume, 8, Z::NormalZombie);
    Event(fume, "AttackZombie");
    EXPECT_EQ(zombie->theMaxHealth - zombie->theHealth, fume->attackDamage * (buffed ? 3 : 1));
    EXPECT_EQ(zombie->freezeLevel, buffed ? 30 : 10);
  }
}

// The gun is charged when it is placed, so the first click fires and sets the countdown to 60.
TEST_F(Smoke, DoomFumeFiresOnlyWhenChargedAndRechargesInAMinute) {
  const auto fume = At(P::DoomFume)->node->Get<DoomFume>();
  RunFrames(1);
  const auto zombie = Dummy(fume, 9, Z::NormalZombie);
  fume->Shoot();
  EXPECT_EQ(fume->thePlantAttackCountDown, 60);
  // Clears the trigger left by the first shot; otherwise the next check could not tell whether the
  // second click had set it.
  fume->anim->ResetTrigger("shoot");
  RunFor(30);
  fume->Shoot();
  EXPECT_FALSE(fume->anim->GetBool("shoot")) << "a click while it recharges";
  // By now 60.5 seconds have passed since the shot. Had the click at 30 seconds restarted the
  // recharge, the countdown would not be 0 here.
  RunFor(30.5);
  EXPECT_EQ(fume->thePlantAttackCountDown, 0);
  fume->Shoot();
  EXPECT_TRUE(fume->anim->GetBool("shoot"));
  fume->AnimShoot();
  EXPECT_LT(zombie->theHealth, zombie->theMaxHealth) << "its blast has no end";
}

// Search and strike agree here, unlike for the fumes at their edges. Rows both above and below
// count as neighbours, and two rows away is out of reach. FireGloom alone marks its victim with
// isJalaed, while IceGloom and UltimateGloom chill it.
TEST_F(Smoke, GloomsStrikeTheirOwnAndTheNeighbouringRowsOnly) {
  struct Case {
    P kind;
    int below;
    bool strikes;
  };
  for (const auto [kind, below, strikes] : {Case{P::GloomShroom, 0, true},
                                            {P::GloomShroom, 1, true},
                                            {P::IceGloom, -1, true},
                                            {P::FireGloom, 1, true},
                                            {P::UltimateGloom, 1, true},
                                            {P::UltimateGloom, 2, false}}) {
    SCOPED_TRACE(fmt::format("{}, {} rows below", EnumName(kind), below));
    EmptyLawn();
    const auto gloom = Gun(kind);
    const auto zombie = Put(gloom, 0.4f, Z::ConeZombie, below);
    RunFrames(1);
    EXPECT_EQ(static_cast<bool>(gloom->SearchZombie()), strikes);
    const double before = Toughness(zombie);
    gloom->AnimShoot();
    EXPECT_EQ(Toughness(zombie) < before, strikes);
    EXPECT_EQ(zombie->isJalaed, strikes && kind == P::FireGloom);
    EXPECT_EQ(zombie->freezeLevel > 0, strikes && OneOf(kind, P::IceGloom, P::UltimateGloom));
  }
}

// With the buff, cherry blasts are stored up. The first 6000 stays below 10000 and does nothing to
// the zombie; the second brings the store to 12000 and sets off the doom. Ordinary damage is still
// taken in full.
TEST_F(Smoke, UltimateGloomTurnsBlastsIntoDoomsWithItsBuff) {
  TravelMgr::Begin()->ultimateUpgrades[UltimateBuff::Gloom_absorb] = true;
  const auto gloom = Gun(P::UltimateGloom);
  const auto zombie = Put(gloom, 1.2f, Z::NormalZombie, 1);
  zombie->theHealth = zombie->theMaxHealth = 10000;
  gloom->TakeDamage(6000, DamageType::CherryExplode);
  EXPECT_EQ(zombie->theHealth, 10000) << "a blast before it has absorbed 10000";
  gloom->TakeDamage(6000, DamageType::CherryExplode);
  EXPECT_EQ(gloom->thePlantHealth, gloom->thePlantMaxHealth);
  EXPECT_LT(zombie->theHealth, 10000);
  gloom->TakeDamage(50);
  EXPECT_EQ(gloom->thePlantHealth, gloom->thePlantMaxHealth - 50);
}

TEST_F(Smoke, ScaredyKindsCowerByTheirOwnTestAndHoldFireMeanwhile) {
  struct Case {
    P kind;
    int below;
    bool cowers;
  };
  for (const auto [kind, below, cowers] : {Case{P::ScaredyShroom, 0, true},
                                           {P::ScaredyShroom, 1, true},
                                           {P::ScaredyHypno, 0, true},
                                           {P::IceScaredyShroom, 0, true},
                                           {P::ScaredyPotato, 0, true},
                                           {P::ScaredyPotato, 1, false}}) {
    SCOPED_TRACE(fmt::format("{}, {} rows below", EnumName(kind), below));
    EmptyLawn();
    const auto gun = Gun(kind);
    Put(gun, 0.6f, Z::NormalZombie, below)->theHealth = 100000;
    // Gives the gun a target at a distance, so that holding its fire comes from cowering and not
    // from having nothing to shoot at.
    Put(gun, 5, Z::NormalZombie)->theHealth = 100000;
    RunFor(1);
    EXPECT_EQ(gun->anim->GetBool("NearZombie"), cowers);
    // A kind that does not cower is free to shoot, so the check for silence does not apply to it.
    if (!cowers) continue;
    // Bullets fired before the gun cowered may still be in flight, so only a rise above this
    // number counts as a shot.
    const auto before = Bullets().size();
    EXPECT_FALSE(RunUntil([&] { return Bullets().size() > before; }, 4)) << "it shoots while it cowers";
  }
}

TEST_F(Smoke, ABungeeInItsDropNeverScaresAScaredy) {
  const auto gun = Gun(P::ScaredyShroom);
  const auto bungee = Put(gun, 0.3f, Z::NormalZombie);
  bungee->theStatus = ZombieStatus::Bungi_down;
  RunFrames(3);
  // Set once more so that the last frame starts with the bungee in its drop, whatever the frames
  // before have done to its status.
  bungee->theStatus = ZombieStatus::Bungi_down;
  RunFrames(1);
  EXPECT_FALSE(gun->anim->GetBool("NearZombie"));
}

// Each shot shortens the interval, from 1.5 to 0.2 in 14 shots. A scare at 0.3 merely puts it back
// to 1.5; the same scare at 0.2 costs the plant its life and hurts the zombie.
TEST_F(Smoke, ScaredyDoomSpeedsUpAndBlowsUpOnlyWhenScaredAtFullSpeed) {
  const auto doom = Gun(P::ScaredyDoom);
  doom->thePlantAttackInterval = 1.5f;
  int shots = 0;
  // The exact comparison needs the interval to settle on 0.2f itself; the limit of 30 shots ends
  // the loop if it does not.
  while (doom->thePlantAttackInterval != 0.2f && shots < 30) {
    doom->AnimShoot();
    ++shots;
  }
  EXPECT_EQ(shots, 14);

  doom->thePlantAttackInterval = 0.3f;
  const auto zombie = Put(doom, 0.5f, Z::NormalZombie);
  zombie->theHealth = 100000;
  RunFrames(3);
  EXPECT_EQ(doom->thePlantAttackInterval, 1.5f);
  EXPECT_FALSE(doom->dying);
  doom->thePlantAttackInterval = 0.2f;
  RunFrames(3);
  // After three frames the plant may be destroyed already or still be dying, and both are
  // accepted.
  EXPECT_TRUE(!doom || doom->dying);
  EXPECT_LT(zombie->theHealth, 100000) << "no doom";
}

// The big shot has the same rhythm and sixfold damage as DoomGatling's, but the pause after it is
// three times the gun's own interval instead of a fixed time.
TEST_F(Smoke, EverySixteenthSuperDoomScaredyShotIsBigAndTiresIt) {
  const auto gun = Gun(P::GatlingDoomScaredy);
  for (int shot = 1; shot <= 32; ++shot) {
    SCOPED_TRACE(shot);
    gun->thePlantAttackCountDown = 0.5f;
    const auto bullet = gun->AnimShoot();
    const bool big = shot % 16 == 0;
    EXPECT_EQ(bullet->theBulletDamage, gun->attackDamage * (big ? 6 : 1));
    EXPECT_EQ(gun->thePlantAttackCountDown, big ? 3 * gun->thePlantAttackInterval : 0.5f);
    bullet->Die();
  }
}

// A young plant shoots at its full 55 and pays 75 health for it. Once attributeCountdown has run
// out, a shot does 5 and costs nothing, so health stays where the first shot left it.
TEST_F(Smoke, ScaredyPotatoPaysForItsStrongShotsOnlyWhileYoung) {
  const auto gun = Gun(P::ScaredyPotato);
  RunFrames(1);
  gun->attackDamage = 55;
  const int health = gun->thePlantHealth;
  EXPECT_EQ(gun->AnimShoot()->theBulletDamage, 55);
  EXPECT_EQ(gun->thePlantHealth, health - 75);
  // Brings the end of its youth within the next two frames instead of waiting for it.
  gun->attributeCountdown = 0.01f;
  RunFrames(2);
  EXPECT_EQ(gun->AnimShoot()->theBulletDamage, 5);
  EXPECT_EQ(gun->thePlantHealth, health - 75);
}

// Calm eyes and frightened face are separate nodes, and exactly one must be active at each stage:
// before the zombie comes, while it is near, and after it has gone.
TEST_F(Smoke, ScaredyPotatoLooksFrightenedOnlyWhileItCowers) {
  const auto gun = Gun(P::ScaredyPotato);
  const auto face = gun->node->Find("body")->Find("head")->Find("face");
  const auto calm = face->Find("eyes"), fright = face->Find("fright");
  RunFrames(2);
  EXPECT_TRUE(calm->IsActive() && !fright->IsActive());
  const auto zombie = Put(gun, 0.6f, Z::NormalZombie);
  zombie->theHealth = 100000;
  RunFor(1);
  EXPECT_TRUE(!calm->IsActive() && fright->IsActive());
  // Removing the node takes the zombie away without any death of its own, and the second that
  // follows gives the plant time to stand up again.
  Destroy(zombie->node);
  RunFor(1);
  EXPECT_TRUE(calm->IsActive() && !fright->IsActive());
}

}  // namespace
