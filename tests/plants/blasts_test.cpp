// The special rules of the one-shot plants and the mines.

#include "app/sound.h"
#include "plants/attack/potato_mine.h"
#include "plants/attack/shooter.h"
#include "plants/attackers.h"

namespace {

using P = PlantType;
using Z = ZombieType;
using S = ZombieStatus;

// Adds the two questions that these tests ask again and again: whether a zombie is frozen, and how
// many mines lie on the lawn or in one row.
class Blasts : public Attackers {
 protected:
  // Frozen means a speed factor of exactly 0; a zombie that is merely slowed does not count.
  static bool Frozen(const Ref<Zombie>& zombie) { return zombie->freezeSpeed == 0; }
  // A negative row, the default, counts the mines of the whole lawn.
  static int Mines(int row = -1) {
    return static_cast<int>(Plants()
                                .Where([row](Ref<Plant> plant) {
                                  return plant->thePlantType == P::PotatoMine && (row < 0 || plant->thePlantRow == row);
                                })
                                .size());
  }
};

TEST_F(Blasts, IceShroomFreezesTheLawnOnItsFuseEvenWhenHeldStill) {
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held);
    EmptyLawn();
    const auto ice = At(P::IceShroom);
    // Five to the right and two rows down, so the freeze has to reach well beyond the plant's own
    // row.
    const auto zombie = Put(ice, 5, Z::NormalZombie, 2);
    if (held) ice->TryBeDisable();
    RunFor(1.4);
    EXPECT_FALSE(Frozen(zombie));
    // With the check before it, this places the freeze between 1.4 and 1.65 seconds after
    // planting, whether the plant is held or not.
    EXPECT_TRUE(RunUntil([&] { return Frozen(zombie); }, 0.25));
    // The plant may be gone already, so the reference is tested before it is followed.
    EXPECT_TRUE(!ice || ice->dying);
  }
}

TEST_F(Blasts, OnlyTheBombsHissAsTheyAreLit) {
  const auto hissing = [] {
    return static_cast<bool>(
        GameAPP::sound.FirstWhere([](Ref<SoundCtrl> effect) { return effect->theSoundID == Sound::ReverseExplosion; }));
  };
  for (const auto& [kind, hisses] : {std::pair{P::CherryBomb, true}, {P::DoomShroom, true}, {P::IceShroom, false}}) {
    SCOPED_TRACE(EnumName(kind));
    EmptyLawn();
    // Waits for the hiss of the case before to end, or it would be taken for this one's.
    RunUntil([&] { return !hissing(); }, 3);
    At(kind);
    EXPECT_EQ(RunUntil(hissing, 0.5), hisses);
  }
}

TEST_F(Blasts, ObsidianJalapenoBurnsAndFreezesHoweverItDies) {
  for (const DieReason reason : {DieReason::Default, DieReason::ByShovel, DieReason::ByMix}) {
    SCOPED_TRACE(EnumName(reason));
    EmptyLawn();
    const auto jalapeno = At(P::ObsidianJalapeno);
    // One zombie shares the plant's row and has health enough to survive the fire; the other
    // stands one row below, where only the cold should reach it.
    const auto inRow = Dummy(jalapeno, 4, Z::NormalZombie), elsewhere = Put(jalapeno, 4, Z::NormalZombie, 1);
    RunFrames(1);
    jalapeno->Die(reason);
    RunFrames(2);
    // Compares the damage of the two, so anything that hurts both alike is not mistaken for fire.
    EXPECT_GT(inRow->theMaxHealth - inRow->theHealth, elsewhere->theMaxHealth - elsewhere->theHealth) << "no fire";
    EXPECT_TRUE(Frozen(elsewhere));
  }
}

TEST_F(Blasts, ObsidianJalapenoBurnsDownInFiveSeconds) {
  const auto jalapeno = At(P::ObsidianJalapeno), bitten = At(P::ObsidianJalapeno, kColumn, kRow + 1);
  // Looks at the state and at the flag, because the flag can be set before the animator has
  // entered the state.
  const auto shakes = [](const Ref<Plant>& plant) {
    return plant->anim->IsIn("shake") || plant->anim->GetBool("shake");
  };
  RunFor(4.6);
  EXPECT_TRUE(jalapeno && !jalapeno->dying);
  EXPECT_FALSE(shakes(jalapeno)) << "at a fifth of its health";
  // One point of damage takes the second plant just below the mark that the first has reached,
  // which shows that the limit itself does not count.
  bitten->TakeDamage(1);
  RunFrames(1);
  EXPECT_TRUE(shakes(bitten)) << "below a fifth of its health";
  EXPECT_TRUE(RunUntil([&] { return !jalapeno; }, 1));
}

TEST_F(Blasts, DoomPuffCharsOnlyItsNearEnemiesInItsRowHoweverItGoes) {
  for (const DieReason reason : {DieReason::ByShovel, DieReason::ByMix}) {
    SCOPED_TRACE(EnumName(reason));
    EmptyLawn();
    const auto puff = At(P::PuffDoom);
    // The two distances enclose the reach of the blast: 0.8 is inside it and 1.6 is outside.
    const auto near = Dummy(puff, 0.8f, Z::NormalZombie), far = Dummy(puff, 1.6f, Z::NormalZombie);
    // Both stand nearer than the zombie that is hit, so it is the row and the mind control that
    // spare them, not the distance.
    const auto below = Dummy(puff, 0.3f, Z::NormalZombie, 1), ally = Dummy(puff, 0.5f, Z::NormalZombie);
    ally->SetMindControl();
    puff->Die(reason);
    // No frame has run since the plant died, so the damage must be done within Die itself.
    EXPECT_LT(near->theHealth, near->theMaxHealth);
    EXPECT_EQ(far->theHealth, far->theMaxHealth);
    EXPECT_EQ(below->theHealth, below->theMaxHealth);
    EXPECT_EQ(ally->theHealth, ally->theMaxHealth);
  }
}

TEST_F(Blasts, CherryJalapenoBlastsWhatItTouchesButNeverAnAlly) {
  const auto rocket = At(P::CherryJalapeno);
  const auto enemy = Dummy(rocket, 0.2f, Z::NormalZombie), ally = Dummy(rocket, 0.3f, Z::NormalZombie, 1);
  // The ally is moved up level with the enemy, and its row number is changed to match. Both are
  // needed for it to count as standing in that row.
  ally->node->Move({0, enemy->Ground().y - ally->Ground().y});
  ally->theZombieRow = enemy->theZombieRow;
  ally->SetMindControl();
  EXPECT_TRUE(RunUntil([&] { return enemy->theHealth < enemy->theMaxHealth; }, 0.5)) << "while it rests";
  // The blast came by touch alone, before the take-off.
  EXPECT_TRUE(rocket->theStatus != PlantStatus::CherryJalapeno_fly);
  EXPECT_EQ(ally->theHealth, ally->theMaxHealth);
  EXPECT_TRUE(RunUntil([&] { return !rocket; }, 4)) << "it flies off the lawn";
}

TEST_F(Blasts, AnArmedMineGoesOffOnlyUnderAWalker) {
  struct Case {
    S status;
    bool armed, goesOff;
  };
  // The first case alone goes off. The second differs from it only in not being armed, and the
  // rest only in the zombie's status.
  for (const auto [status, armed, goesOff] : {Case{S::Default, true, true},
                                              {S::Default, false, false},
                                              {S::Pol_run, true, false},
                                              {S::Pol_jump, true, false},
                                              {S::Flying, true, false},
                                              {S::Polo_jump, true, false},
                                              {S::Imp_fly, true, false},
                                              {S::Dying, true, false}}) {
    SCOPED_TRACE(fmt::format("{}, armed {}", EnumName(status), armed));
    EmptyLawn();
    const auto mine = At(P::PotatoMine)->node->Get<PotatoMine>();
    const auto zombie = Dummy(mine, 4, Z::NormalZombie);
    mine->isAready = armed;
    zombie->theStatus = status;
    // The contact is reported by hand while the zombie stands 4 away, so the outcome depends on
    // its status and the mine's state, not on walking there.
    mine->ContactStay(zombie->col);
    // Put back before time runs on, so that the status under test has no other effects.
    zombie->theStatus = S::Default;
    RunFor(0.3);
    EXPECT_EQ(!mine, goesOff);
  }
}

TEST_F(Blasts, PeaMineShootsFasterTheNearerTheZombie) {
  struct Case {
    float ahead;
    float interval;
  };
  // Between 1 and 6 the expected values lie on a straight line: at 3.5 the interval is 0.5 + 2.5 /
  // 5 = 1.0. Nearer it stays at 0.5, and farther off or behind the plant at 1.5.
  for (const auto [ahead, interval] : {Case{-2, 1.5f}, {8, 1.5f}, {6, 1.5f}, {3.5f, 1.0f}, {1, 0.5f}, {0.6f, 0.5f}}) {
    SCOPED_TRACE(ahead);
    EmptyLawn();
    const auto mine = At(P::PeaMine);
    Dummy(mine, ahead, Z::NormalZombie)->theMaxHealth = 0;
    RunFrames(1);
    EXPECT_NEAR(mine->thePlantAttackInterval, interval, 1e-4);
  }
}

TEST_F(Blasts, PeaMineDiesInARingOfShots) {
  At(P::PeaMine)->Die(DieReason::ByShovel);
  // Counted straight after the death, before any shot has had time to fly off or hit.
  EXPECT_EQ(Count(BulletType::Potato), 36);
}

TEST_F(Blasts, CherryAndJalaMinesLeaveQuickMines) {
  struct Case {
    P kind;
    int all, ownRow;
  };
  // The cherry kind leaves a block of three by three, 9 in all with 3 in its own row. The other
  // leaves all 7 in its own row.
  for (const auto [kind, all, ownRow] : {Case{P::CherryMine, 9, 3}, {P::JalaMine, 7, 7}}) {
    SCOPED_TRACE(EnumName(kind));
    EmptyLawn();
    // Planted in the middle of the lawn, so that a block of three by three fits around it.
    At(kind, 4, 2)->Die(DieReason::ByShovel);
    RunFrames(1);
    EXPECT_EQ(Mines(), all);
    EXPECT_EQ(Mines(2), ownRow);
    // Each new mine has about 5 seconds to go; the tolerance covers the frame that has passed.
    for (const auto mine : Plants()) EXPECT_NEAR(mine->attributeCountdown, 5, 0.1);
  }
}

}  // namespace
