/*
 * Solar cabbages on the lawn call an orb once the board's solarCountDown runs out, and these tests
 * follow that orb from its call to its end. CallOrb brings it about by hand, and the tests then
 * change the orb's deathTime, the game status or the board beneath it. Two ways of reaching the
 * orb matter here: Solar::Instance is the raw shared handle, while Solar::Current() can already be
 * empty when the board has gone but the orb has not.
 */
#include "plants/attack/solar.h"

#include "app/game_app.h"
#include "board/board.h"
#include "engine/render/drawable.h"
#include "plants/core/plant.h"
#include "support/game.h"
#include "zombies/core/zombie.h"

namespace {

class SunOrb : public Battle {
 protected:
  // Puts one cabbage in column 0 of each row from 0 up, then leaves so little countdown that the
  // single frame uses it up. The result is empty if no orb came, so callers assert it before use.
  Ref<Solar> CallOrb(int cabbages = 1) {
    for (int row = 0; row < cabbages; ++row) Place(PlantType::SolarCabbage, 0, row);
    TheBoard().solarCountDown = 0.001f;
    RunFrames(1);
    return Solar::Current();
  }
};

TEST_F(SunOrb, BurnsEveryEnemyOnlyOnceInPlaceAndWhileTheBattleRuns) {
  const Ref<Zombie> near = Spawn(ZombieType::NormalZombie, 4, 6), far = Spawn(ZombieType::NormalZombie, 3, 8);
  near->theOriginSpeed = far->theOriginSpeed = 0;
  const Ref<Solar> orb = CallOrb(2);
  ASSERT_TRUE(orb);
  EXPECT_EQ(orb->damage, 60);
  EXPECT_FALSE(orb->arrived);
  const float untouched = near->theHealth;
  RunFor(0.2);
  ASSERT_FALSE(orb->arrived);
  EXPECT_EQ(near->theHealth, untouched) << "it burns on its way";
  ASSERT_TRUE(RunUntil([&] { return orb->arrived; }, 3));

  // Health is read again after the arrival, so whatever was lost before this point stays out of
  // the difference checked below.
  RunFrames(2);
  const float health = near->theHealth;
  GameAPP::theGameStatus = GameStatus::Pause;
  RunFor(1);
  EXPECT_EQ(near->theHealth, health) << "it burns while the game is paused";
  GameAPP::theGameStatus = GameStatus::InGame;
  ASSERT_TRUE(RunUntil([&] { return near->theHealth < health; }, 0.6));
  // The wait ends at the first drop, so this is one burn: the orb's damage of 60 for two cabbages,
  // plus 30.
  EXPECT_EQ(health - near->theHealth, 90);  // its cabbages' share and its own
  EXPECT_EQ(far->theHealth, near->theHealth);
}

TEST_F(SunOrb, LeavesWhenItsStayRunsOut) {
  const Ref<Solar> orb = CallOrb();
  ASSERT_TRUE(orb);
  EXPECT_EQ(orb->deathTime, 30);  // its own stay and the one that calling it added
  orb->SetDamage();
  // Another SetDamage adds 15 to the stay, so 30 becomes 45.
  EXPECT_EQ(orb->deathTime, 45);
  orb->deathTime = 1;
  ASSERT_TRUE(RunUntil([] { return !Solar::Instance; }, 4));
  EXPECT_FALSE(Solar::Current());
}

TEST_F(SunOrb, ACabbagesSuperSkillProlongsTheOrbOrHastensIt) {
  const Ref<Plant> cabbage = Place(PlantType::SolarCabbage, 0, 0);
  TheBoard().solarCountDown = 20;
  ASSERT_TRUE(cabbage->SuperSkill());
  // With no orb out, the skill cuts the wait from 20 to 0.5. With one out, as below, it adds 15 to
  // the stay instead.
  EXPECT_EQ(TheBoard().solarCountDown, 0.5f) << "no orb yet";
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Solar::Current()); }, 1));
  const Ref<Solar> orb = Solar::Current();
  const float stay = orb->deathTime;
  // Cleared so that the second SuperSkill can succeed without a wait.
  cabbage->flashCountDown = 0;
  Place(PlantType::SolarCabbage, 0, 1);
  ASSERT_TRUE(cabbage->SuperSkill());
  EXPECT_NEAR(orb->deathTime, stay + 15, 0.01);
  EXPECT_EQ(orb->damage, 60);
}

TEST_F(SunOrb, ACabbageCallingTheSunShowsItsHaloBeforeItsFaceUntilItIsDone) {
  ASSERT_TRUE(CallOrb());
  const Ref<Plant> cabbage = TheBoard().plantArray.First();
  const Ref<Node> halo = cabbage->node->FindPath("body/head/back/halo"),
                  face = cabbage->node->FindPath("body/head/face/mood");
  ASSERT_TRUE(halo && face);
  EXPECT_TRUE(DrawsOnTop(*face, *halo));
  ASSERT_TRUE(cabbage->SuperSkill());
  ASSERT_TRUE(RunUntil([&] { return cabbage->theStatus == PlantStatus::Solar_super; }, 1));
  EXPECT_TRUE(DrawsOnTop(*halo, *face));
  ASSERT_TRUE(RunUntil([&] { return cabbage->theStatus == PlantStatus::Defalut; }, 2));
  EXPECT_TRUE(DrawsOnTop(*face, *halo));
}

TEST_F(SunOrb, OneThatOutlivesItsBoardCountsAsNone) {
  const Ref<Solar> orb = CallOrb();
  ASSERT_TRUE(orb);
  orb->node->SetParent(nullptr);  // out of the board's tree, so that it survives it
  EmptyLawn();
  EXPECT_FALSE(Solar::Current());

  // The new board's sun falls at its normal pace, and its cabbages call an orb of its own.
  Place(PlantType::SolarCabbage, 0, 2);
  TheBoard().solarCountDown = 0.1f;
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Solar::Current()); }, 2));
  EXPECT_NE(Solar::Current(), orb);
  EXPECT_EQ(Solar::Current()->board, Board::Instance);
  // Gives the old orb time to go. Its handle then tests false, though the test still holds it.
  RunFor(0.1);
  EXPECT_FALSE(orb) << "the old orb stays on";
}

TEST_F(SunOrb, ABoardThatGoesInMidStepTakesItsOrbWithIt) {
  const Ref<Solar> orb = CallOrb();
  ASSERT_TRUE(orb);
  Destroy(GameAPP::board);
  EXPECT_TRUE(orb);  // still readable until the step ends
  // Current() has to be empty at once, within the same step, whereas Instance is checked only
  // after the next frame.
  EXPECT_FALSE(Solar::Current());
  RunFrames(1);
  EXPECT_FALSE(Solar::Instance);
}

}  // namespace
