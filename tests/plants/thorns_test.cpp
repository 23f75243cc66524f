// The special rules of the cactus, cattail and star-fruit families.

#include "plants/attack/cattail_lour.h"
#include "plants/attack/shooter.h"
#include "plants/attackers.h"

namespace {

using P = PlantType;
using Z = ZombieType;
using S = ZombieStatus;

class Thorns : public Attackers {
 protected:
  // Plants the kind and hands back the Shooter on its node, so that a test can call AnimShoot,
  // SearchZombie or PlantShootUpdate directly instead of waiting for the clip.
  Ref<Shooter> Gun(P kind, int column = kColumn, int row = kRow) { return At(kind, column, row)->node->Get<Shooter>(); }
};

TEST_F(Thorns, CactusAimsAtWhatItCanReachAndPrefersFlyers) {
  struct Case {
    S status;
    bool aims;
  };
  const auto cactus = Gun(P::Cactus);
  const auto zombie = Put(cactus, 3, Z::NormalZombie);
  // The first entry names Case so that the list has a type, and the rest can then be plain braces.
  // One zombie goes through all the statuses, so nothing but its status can change the answer.
  for (const auto [status, aims] : {Case{S::Default, true},
                                    {S::Flying, true},
                                    {S::Snokle_inWater, false},
                                    {S::Miner_digging, false},
                                    {S::Miner_rising, false},
                                    {S::Pol_jump, false},
                                    {S::Bungi_down, false},
                                    {S::Dying, false}}) {
    SCOPED_TRACE(EnumName(status));
    zombie->theStatus = status;
    EXPECT_EQ(cactus->SearchUniqueZombie(zombie), aims);
  }
  zombie->theStatus = S::Default;
  EXPECT_FALSE(cactus->SearchUniqueZombie(nullptr));

  const auto later = Put(cactus, 1, Z::NormalZombie);
  // The earlier zombie stands 3 ahead and the later one 1 ahead, so a search for the nearest would
  // return the other.
  EXPECT_EQ(cactus->SearchZombie(), zombie) << "the first in the list, not the nearest";
  later->theStatus = S::Flying;
  EXPECT_EQ(cactus->SearchZombie(), later) << "a flyer comes first";
  // A countdown of zero makes the update shoot now. The target is the flyer, so the raised shot is
  // triggered and the plain one is not.
  cactus->thePlantAttackCountDown = 0;
  cactus->PlantShootUpdate();
  EXPECT_TRUE(cactus->anim->GetBool("rise"));
  EXPECT_TRUE(cactus->anim->GetBool("shoot2"));
  EXPECT_FALSE(cactus->anim->GetBool("shoot"));
}

TEST_F(Thorns, LanternCactusPiercesInDimLightAndBeamsInBright) {
  // The two times fields are multiples of attackDamage. They stay 0 in the spike rows, where the
  // loop moves on before reading them.
  struct Case {
    int light;
    bool spike;
    int pierces, groundTimes, airTimes;
  };
  for (const auto [light, spike, pierces, groundTimes, airTimes] :
       {Case{0, true, 0, 0, 0}, {1, true, 3, 0, 0}, {2, false, 0, 1, 3}, {3, false, 0, 2, 6}}) {
    SCOPED_TRACE(light);
    EmptyLawn();
    const auto cactus = Gun(P::LanternCactus);
    Light(cactus, light);
    const auto walker = Dummy(cactus, 5, Z::NormalZombie), flyer = Dummy(cactus, 6, Z::NormalZombie);
    flyer->theStatus = S::Flying;
    // In light 0 and 1 this returns a spike, and from light 2 on it returns nothing and beams
    // strike instead. The second shot event is raised by hand before health is read, so the losses
    // cover both: in light 3 the walker loses 2 times attackDamage and the flyer 6 times.
    const auto shot = cactus->AnimShoot();
    Event(cactus, "AnimShoot2");
    EXPECT_EQ(static_cast<bool>(shot), spike);
    if (spike) {
      EXPECT_EQ(shot->penetrationTimes, pierces);
      continue;
    }
    EXPECT_EQ(walker->theMaxHealth - walker->theHealth, groundTimes * cactus->attackDamage);
    EXPECT_EQ(flyer->theMaxHealth - flyer->theHealth, airTimes * cactus->attackDamage);
    const auto beams = TheBoard().node->Children().Where([](Ref<Node> child) { return child->name == "LanternLaser"; });
    ASSERT_EQ(beams.size(), 2);
    for (const auto beam : beams) EXPECT_EQ(beam->Position(), cactus->shoot->Position()) << "both leave the shot point";
  }
}

TEST_F(Thorns, DoomCactusSpraysWithinTwentyOneShots) {
  const auto cactus = Gun(P::DoomCactus);
  RunFrames(2);
  EXPECT_FALSE(cactus->anim->GetBool("super") || cactus->anim->IsIn("super")) << "it sprays when it is planted";
  // Later rounds start from whatever state the earlier shots left, so the bound must hold from
  // there too and not just for a newly planted cactus.
  for (int round = 0; round < 20; ++round) {
    int shots = 0;
    cactus->anim->ResetTrigger("super");
    // The limit of 30 ends the loop if the trigger is never set, so that the check below fails
    // instead of the test hanging.
    while (!cactus->anim->GetBool("super") && shots < 30) {
      cactus->AnimShoot()->Die();
      ++shots;
    }
    ASSERT_LE(shots, 21);
  }
}

TEST_F(Thorns, CattailAimsAnywhereAndLeavesAPadOnlyWhenItFallsInAPumpkin) {
  const auto cattail = Gun(P::CattailPlant);
  // This zombie is behind the cattail and one row below, yet it is chosen over the one ahead in
  // the cattail's own row.
  const auto behind = Put(cattail, -1.5f, Z::NormalZombie, 1);
  Put(cattail, 3, Z::NormalZombie);
  EXPECT_EQ(cattail->SearchZombie(), behind);

  // The cattail shares its cell with a pumpkin. Removed by shovel or by mixing it leaves nothing
  // behind, and with the default reason a lily pad is there one frame later.
  for (const DieReason reason : {DieReason::ByShovel, DieReason::ByMix, DieReason::Default}) {
    SCOPED_TRACE(EnumName(reason));
    EmptyLawn();
    At(P::Pumpkin, 4, 1);
    const auto girl = At(P::CattailPlant, 4, 1);
    girl->Die(reason);
    RunFrames(1);
    const bool pad = static_cast<bool>(Plants().FirstWhere([](Ref<Plant> p) { return p->thePlantType == P::LilyPad; }));
    EXPECT_EQ(pad, reason == DieReason::Default);
  }
}

TEST_F(Thorns, EachCattailShotThrowsOneSpikeAndTheGirlTwo) {
  struct Case {
    P kind;
    int spikes;
  };
  for (const auto [kind, spikes] :
       {Case{P::CattailGirl, 2}, {P::CattailPlant, 1}, {P::FireCattail, 1}, {P::IceCattail, 1}, {P::CattailLour, 1}}) {
    SCOPED_TRACE(EnumName(kind));
    EmptyLawn();
    const auto cattail = Gun(kind);
    Dummy(cattail, 6, Z::NormalZombie);
    RunFrames(2);
    // The long interval keeps a second shot out of the 1.5 seconds watched, while the tiny
    // countdown starts the first one almost at once.
    cattail->thePlantAttackInterval = 100;
    cattail->thePlantAttackCountDown = 0.01f;
    RefList<Bullet> thrown;
    // The condition returns false on purpose, so the run lasts its full time and serves as a poll.
    // Collecting distinct bullets as they appear also counts those that hit and vanish before the
    // end, and spikes thrown one after the other.
    RunUntil(
        [&] {
          for (const auto bullet : Bullets()) {
            if (!thrown.Contains(bullet)) thrown.Add(bullet);
          }
          return false;
        },
        1.5);
    EXPECT_EQ(thrown.size(), spikes);
  }
}

TEST_F(Thorns, CattailLourBuffsStrengthenItsThornsAndItsWingmen) {
  const auto run = TravelMgr::Begin();
  const auto lour = At(P::CattailLour)->node->Get<CattailLour>();
  // Enough health to outlast the thorns, so that a target remains throughout.
  Put(lour, 3, Z::NormalZombie)->theHealth = 100000;
  EXPECT_EQ(lour->AnimShoot()->theBulletDamage, lour->attackDamage);
  // With this buff the thorn that AnimShoot returns goes from 1 to 5 times attackDamage.
  run->advancedUpgrades[AdvancedBuff::CattailLour_wingman] = true;
  EXPECT_EQ(lour->AnimShoot()->theBulletDamage, 5 * lour->attackDamage);

  run->advancedUpgrades[AdvancedBuff::CattailLour_damage] = true;
  lour->Supply();
  ASSERT_TRUE(RunUntil([] { return Count(BulletType::CactusBullet_lour) >= 5; }, 4));
  // A wingman's thorn is known by its 3 times attackDamage. One match is enough, since other
  // thorns in the air may carry a different damage.
  const int wingman = 3 * lour->attackDamage;
  EXPECT_TRUE(Bullets().FirstWhere([&](Ref<Bullet> bullet) {
    return bullet->theBulletType == BulletType::CactusBullet_lour && bullet->theBulletDamage == wingman;
  }));
}

TEST_F(Thorns, StarRaysFindZombiesInTheirFiveDirectionsOnly) {
  struct Case {
    float ahead;
    int below;
    bool found;
  };
  // A negative row offset means above the star. Straight up, straight down and straight behind are
  // covered, and so is a slanting ray that meets the row above 3.3 ahead. A zombie 1.5 behind and
  // one row off lies between two rays and is missed.
  for (const auto [ahead, below, found] :
       {Case{0, -2, true}, {0, 2, true}, {-2.5f, 0, true}, {-1.5f, 1, false}, {-1.5f, -1, false}, {3.3f, -1, true}}) {
    SCOPED_TRACE(fmt::format("{} ahead, {} rows below", ahead, below));
    EmptyLawn();
    const auto star = Gun(P::StarFruit);
    Put(star, ahead, Z::NormalZombie, below);
    RunFrames(2);
    EXPECT_EQ(static_cast<bool>(star->SearchZombie()), found);
  }
}

TEST_F(Thorns, AStarFruitFiresFiveStarsAtOnce) {
  const auto star = Gun(P::StarFruit);
  // Nothing is returned even though five stars appear, so tests of star plants look for their
  // shots on the board.
  EXPECT_FALSE(star->AnimShoot());
  EXPECT_EQ(Count(BulletType::Star), 5);
}

TEST_F(Thorns, LitStarsChangeTheirStarAndFireOnAnEmptyLawn) {
  struct Case {
    int light;
    BulletType type;
    bool advanced, firesAlone;
  };
  // Light 1 already changes the star's type, light 2 adds firing with no zombie about, and light 3
  // adds the advanced status.
  for (const auto [light, type, advanced, firesAlone] : {Case{0, BulletType::Star, false, false},
                                                         {1, BulletType::LanternStar, false, false},
                                                         {2, BulletType::LanternStar, false, true},
                                                         {3, BulletType::LanternStar, true, true}}) {
    SCOPED_TRACE(light);
    EmptyLawn();
    const auto star = Gun(P::LanternStar);
    Light(star, light);
    star->AnimShoot();
    const auto shots = Bullets();
    ASSERT_EQ(shots.size(), 5u);
    EXPECT_EQ(shots.First()->theBulletType, type);
    EXPECT_EQ(shots.First()->specitalType == BulletStatus::Lanternstar_advanced, advanced);
    // Clears the trigger, so that what is read below can come only from the update. The lawn is
    // empty, so it is set only if the star fires without a target.
    star->anim->ResetTrigger("shoot");
    star->thePlantAttackCountDown = 0;
    star->PlantShootUpdate();
    EXPECT_EQ(star->anim->GetBool("shoot"), firesAlone);
  }
}

TEST_F(Thorns, StarDamageFollowsLightAndLinks) {
  struct Case {
    P kind;
    int damage, light, links;
    bool doubled;
    int expected;
  };
  // The doubling covers the light bonus too: 250 in light 5 gives 300, and then 600, not 250 twice
  // plus 50. For the SuperStar, going from 2 links to 10 in the same light adds just 10.
  for (const auto [kind, damage, light, links, doubled, expected] : {Case{P::UltimateStar, 250, 5, 0, false, 300},
                                                                     {P::UltimateStar, 250, 5, 0, true, 600},
                                                                     {P::UltimateStar, 100, 2, 10, false, 210},
                                                                     {P::UltimateStar, 100, 0, 0, false, 100},
                                                                     {P::SuperStar, 100, 1, 10, false, 120},
                                                                     {P::SuperStar, 100, 1, 2, false, 110}}) {
    SCOPED_TRACE(fmt::format("{} of {} in light {} with {} links", EnumName(kind), damage, light, links));
    EmptyLawn();
    if (doubled) TravelMgr::Begin()->ultimateUpgrades[UltimateBuff::Star_damage] = true;
    const auto star = Gun(kind);
    Light(star, light);
    // Set after planting and before the shot, so the round figures of the table replace the kind's
    // own damage.
    star->attackDamage = damage;
    star->magnetCount = links;
    star->AnimShoot();
    EXPECT_EQ(Bullets().First()->theBulletDamage, expected);
  }
}

TEST_F(Thorns, UltimateStarFiresFasterOnAShootingBoard) {
  const auto star = Gun(P::UltimateStar);
  RunFrames(1);
  EXPECT_EQ(star->thePlantAttackInterval, 1.5f);
  TheBoard().boardTag.isShooting = true;
  // The star was planted before the tag changed, so its interval must be worked out again while
  // the board runs, not fixed at planting.
  RunFrames(1);
  EXPECT_EQ(star->thePlantAttackInterval, 0.5f);
}

TEST_F(Thorns, CactusStarSeesOnlyFlyers) {
  const auto star = Gun(P::CacstusStar);
  const auto zombie = Put(star, 2, Z::NormalZombie);
  EXPECT_FALSE(star->SearchZombie());
  zombie->theStatus = S::Flying;
  EXPECT_EQ(star->SearchZombie(), zombie);
}

TEST_F(Thorns, SwordStarSlashesWhatStandsAround) {
  const auto star = Gun(P::SwordStar);
  star->attackDamage = 50;
  const auto near = Put(star, 1, Z::NormalZombie), far = Put(star, 4, Z::NormalZombie);
  RunFrames(1);
  EXPECT_EQ(star->SearchZombie(), near);
  Event(star, "AnimAttack");
  // With an attackDamage of 50, one slash takes 7 from the zombie one away and nothing from the
  // one four away.
  EXPECT_EQ(near->theMaxHealth - near->theHealth, 7);
  EXPECT_EQ(far->theHealth, far->theMaxHealth);
}

}  // namespace
