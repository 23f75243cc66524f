/*
 * Damage, healing and timers of wall-like and spiky plants are checked on the shared Battle
 * fixture, mostly by hitting a plant directly and comparing what it lost. Loops that try several
 * cases clear the lawn first where an earlier plant could interfere. Zombies that must stay in
 * place get a speed of 0, and those that must survive get a huge health.
 */
#include "board/board.h"
#include "engine/animation/animator.h"
#include "plants/core/create_plant.h"
#include "plants/defence/pumpkins.h"
#include "plants/defence/super_nuts.h"
#include "side/achievement_manager.h"
#include "support/game.h"
#include "zombies/core/zombie.h"

namespace {

// Goes negative when a plant has more health than its maximum, which the machine nut's test relies
// on.
int Lost(Ref<Plant> plant) { return plant->thePlantMaxHealth - plant->thePlantHealth; }

TEST_F(Battle, UltimateTallNutsShareACappedHit) {
  // A hit is split in three and rounded down, so 50 costs each nut 16. A share of 2 would round to
  // 0 and becomes 1, and one of 1000 would be 333 but stops at 66. The potato nut takes its share
  // like the tall ones.
  for (const auto& [hit, each] : {std::pair{50, 16}, {1000, 66}, {2, 1}}) {
    EmptyLawn();
    const Ref<Plant> nuts[] = {Place(PlantType::UltimateTallNut, 1, 0), Place(PlantType::UltimateTallNut, 4, 2),
                               Place(PlantType::UltimatePotatoNut, 7, 4)};
    nuts[0]->TakeDamage(hit);
    for (const Ref<Plant> nut : nuts) EXPECT_EQ(Lost(nut), each) << hit;
  }
}

TEST_F(Battle, ARollingNutEarnsItsCrowdAwardAsItStrikes) {
  // The award must not be held yet, or the wait below would succeed at once.
  ASSERT_FALSE(AchievementManager::CheckAchievement(Achievement::BigWallNut2));
  const auto nut = Place(PlantType::BigWallNut, 0, 2);
  for (int i = 0; i < 11; ++i) {
    const auto zombie = Spawn(ZombieType::NormalZombie, 2, nut->Ground().x + 2);
    zombie->theOriginSpeed = 0;
    zombie->theHealth = zombie->theMaxHealth = 100000;
  }
  ASSERT_TRUE(RunUntil([] { return AchievementManager::CheckAchievement(Achievement::BigWallNut2); }, 5));
  EXPECT_TRUE(nut) << "before it has rolled off the lawn";
}

TEST_F(Battle, AHealedPotatoNutShowsOneLookAndBurstsOncePerBand) {
  const auto nut = Place(PlantType::PotatoNut, 2, 2).As<WallNut>();
  const auto zombie = Spawn(ZombieType::NormalZombie, 2, nut->Ground().x + 0.5f);
  zombie->theOriginSpeed = 0;
  zombie->theHealth = zombie->theMaxHealth = 100000;
  // Reads the active flag of each look in order, so a comparison also catches a second look left
  // on.
  const auto shown = [&] {
    std::vector<bool> looks;
    for (int i = 0; i < nut->looks->ChildCount(); ++i) looks.push_back(nut->looks->Child(i)->IsActiveSelf());
    return looks;
  };
  const int most = nut->thePlantMaxHealth;
  // Leaves one less than a third. With a maximum of 4000 that is 2668 lost and 1332 left, and the
  // healing of 1333 below brings it to 2665, just under two thirds.
  nut->TakeDamage(most - most / 3 + 1);  // straight into the low band
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
  const float afterOne = zombie->theHealth;
  EXPECT_EQ(afterOne, 100000 - 500) << "one burst, for the low band only";
  nut->Recover(most / 3);  // back into the middle band
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false})) << "never two looks of wear at once";
  EXPECT_EQ(zombie->theHealth, afterOne - 500) << "its first time in the middle band";
  nut->TakeDamage(1);
  EXPECT_EQ(zombie->theHealth, afterOne - 500) << "each band bursts once";
}

TEST_F(Battle, AMachineNutHealsOnlyWhenItsArmourChanges) {
  const Ref<Plant> nut = Place(PlantType::MachineNut, 2, 2);
  // The first freeze lifts the nut 3000 above its maximum. The second changes nothing, so the loss
  // stays at -3000 rather than reaching -6000.
  for (int freeze = 0; freeze < 2; ++freeze) {
    Board::Instance->CreateFreeze({});
    EXPECT_EQ(Lost(nut), -3000);
  }
}

TEST_F(Battle, BombsHurtSpareOrHealAPumpkinByItsKind) {
  // The plain hit of 500 comes first, so that healing has something to restore. The blast of 300
  // then adds to it (800), is ignored (500) or is given back as health (200).
  for (const auto& [kind, lost] :
       {std::pair{PlantType::Pumpkin, 800}, {PlantType::JackboxPumpkin, 500}, {PlantType::BigPumpkin, 200}}) {
    EmptyLawn();
    const Ref<Plant> pumpkin = CreatePlant::SetPlant(2, 2, kind, {.isFreeSet = true});
    pumpkin->TakeDamage(500);
    pumpkin->TakeDamage(300, DamageType::JackboxExplode);
    EXPECT_EQ(Lost(pumpkin), lost);
  }
}

TEST_F(Battle, ACaltropWhoseTimerHasRunOutStabsAtOnce) {
  const Ref<Plant> caltrop = Place(PlantType::Caltrop, 3, 2);
  RunFrames(1);
  // The timer has run out before any zombie is there. It must be above 0 again after the stab,
  // which shows that the stab restarted it.
  caltrop->thePlantAttackCountDown = 0;
  const auto zombie = Spawn(ZombieType::NormalZombie, 2, caltrop->Ground().x);
  zombie->theOriginSpeed = 0;
  ASSERT_TRUE(RunUntil([&] { return zombie->theHealth < zombie->theMaxHealth; }, 1));
  EXPECT_GT(caltrop->thePlantAttackCountDown, 0);
}

TEST_F(Battle, SpikeTimersRunWhileTheirClipsStandStill) {
  for (const PlantType kind : {PlantType::Caltrop, PlantType::ThreeSpike}) {
    SCOPED_TRACE(static_cast<int>(kind));
    EmptyLawn();
    const Ref<Plant> spike = Place(kind, 3, 2);
    RunFrames(1);
    // Stops the clip, so a timer that depended on it would stay at 5. Two seconds must still bring
    // it to about 3.
    spike->anim->speed = 0;
    spike->thePlantAttackCountDown = 5;
    Spawn(ZombieType::NormalZombie, 2, spike->Ground().x + 3)->theOriginSpeed = 0;
    RunFor(2);
    EXPECT_NEAR(spike->thePlantAttackCountDown, 3, 0.05f);
    if (kind == PlantType::ThreeSpike) {
      EXPECT_TRUE(spike->anim->GetBool("shoot") || spike->anim->IsIn("shoot")) << "it aims, to shoot when it wakes";
    }
  }
}

TEST_F(Battle, ACherryMinionComesBackAndDiesWithItsPumpkin) {
  const auto pumpkin = Place(PlantType::CherryUltimatePumpkin, 2, 2)->node->Get<SuperPumpkin>();
  const auto hasMinion = [&] { return static_cast<bool>(pumpkin->littleFly); };
  ASSERT_TRUE(RunUntil(hasMinion, 1));
  // Gives the minion something to go for, and it is used up within 5 seconds. Its return may take
  // up to 31.
  Spawn(ZombieType::NormalZombie, 0, 5);
  ASSERT_TRUE(RunUntil([&] { return !hasMinion(); }, 5));
  ASSERT_TRUE(RunUntil(hasMinion, 31));
  // Kept apart from the pumpkin, whose own handle can't be read once it has died.
  const Ref<LittleFly> minion = pumpkin->littleFly;
  pumpkin->Die();
  EXPECT_TRUE(RunUntil([&] { return !minion; }, 1));
}

TEST_F(Battle, ASuperSunNutRollsOutAGiantOnlyWhenItsPriceIsMoreThanCovered) {
  const auto nut = Place(PlantType::SuperSunNut, 1, 2).As<SuperSunNut>();
  // A hit of 1800 costs only 50, and this loss is what the summoning has to heal.
  nut->TakeDamage(1800);
  EXPECT_EQ(Lost(nut), 50);
  // The price is 500 and must be exceeded: exactly 500 sun buys nothing and stays, while 501 pays
  // and leaves 1.
  for (const auto& [sun, left] : {std::pair{500, 500}, {501, 1}}) {
    TheBoard().theSun = sun;
    nut->SummonAndRecover();
    EXPECT_EQ(TheBoard().theSun, left);
  }
  EXPECT_EQ(Lost(nut), 0);
}

}  // namespace
