#include "app/game_app.h"
#include "engine/physics/body.h"
#include "engine/platform/input.h"
#include "input/mouse.h"
#include "side/billiard_manager.h"
#include "support/game.h"
#include "zombies/core/zombie.h"

namespace {

class Billiards : public Game {
 protected:
  void Enter(ChallengeLevel level) {
    EnterLevel(LevelType::Challenge, static_cast<int>(level));
    Begin();
    Hold();
    ASSERT_TRUE(RunUntil([] { return Table().billiardRod->sprites->IsActiveSelf(); }, 3));
  }

  static BilliardManager& Table() { return *BilliardManager::Instance; }
  static BilliardRod& Cue() { return *Table().billiardRod; }
  static Vec2 White() { return Table().whiteBall->node->Position(); }

  /// Aims at that point and holds the button that long.
  void Strike(Vec2 towards, double held) {
    Move(ScreenPointOf(towards));
    Input::Post({.type = InputEvent::Type::ButtonDown});
    RunFor(held);
    Input::Post({.type = InputEvent::Type::ButtonUp});
    // The cue swings home at twenty charges a second.
    RunFor(0.1);
  }

  static bool Resting() { return Table().AllResting(); }
};

TEST_F(Billiards, AChargedShotRollsIntoZombiesAndComesToRestOnTheTable) {
  Enter(ChallengeLevel::BilliardBall);
  ASSERT_EQ(Table().billiardBalls.size(), 4);  // the white ball and the rack
  const auto zombie = Spawn(ZombieType::NormalZombie, 2, 3);
  const float health = zombie->theHealth;
  Strike(zombie->Ground() + Vec2{0, 0.5f}, 1);
  EXPECT_FALSE(Cue().sprites->IsActiveSelf());
  EXPECT_GT(Table().whiteBall->rb->velocity.Length(), 40);

  ASSERT_TRUE(RunUntil(Resting, 8));
  EXPECT_TRUE(!zombie || zombie->IsDying() || zombie->theHealth <= health - 40);
  RunFrames(2);
  EXPECT_TRUE(Cue().sprites->IsActiveSelf());
}

TEST_F(Billiards, TheCushionsHoldTheHardestShotOnEitherTableAndTheClothStopsIt) {
  struct Case {
    ChallengeLevel level;
    Box cloth;
  };
  for (const auto& [level, cloth] : {Case{ChallengeLevel::BilliardBall, {{-5.6f, -4.65f}, {7.9f, 3.7f}}},
                                     {ChallengeLevel::BilliardBall3, {{-5.6f, -9.66f}, {17.35f, 3.7f}}}}) {
    SCOPED_TRACE(static_cast<int>(level));
    Enter(level);
    Cue().Upgrade();
    // Into a corner, where a ball is likeliest to slip out.
    Strike(White() + Vec2{3, 2}, 1);
    EXPECT_TRUE(RunUntil(Resting, 6));
    for (const auto ball : Table().billiardBalls) {
      EXPECT_TRUE(cloth.Contains(ball->node->Position()))
          << ball->node->Position().x << " " << ball->node->Position().y;
    }
  }
}

TEST_F(Billiards, TheCueChargesAndCancels) {
  Enter(ChallengeLevel::BilliardBall);
  struct Case {
    double held;
    float speed;  // of the white ball just after, which the cloth has already slowed a little
  };
  // A tap does nothing; the charge peaks at one second and is spent again at two.
  for (const auto [held, speed] : {Case{0.05, 0}, {1, 60}, {0.5, 30}, {1.98, 1.2f}}) {
    Strike(White() + Vec2{0, 3}, held);
    EXPECT_NEAR(Table().whiteBall->rb->velocity.Length(), speed, speed * 0.12f + 0.5f) << held;
    ASSERT_TRUE(RunUntil(Resting, 8));
    RunFrames(2);
  }
  // A press on a button of the screen is no charge.
  const auto button = FindControl("慢速");
  ASSERT_TRUE(button);
  Move(button->point);
  Input::Post({.type = InputEvent::Type::ButtonDown});
  RunFor(0.5);
  EXPECT_FALSE(Cue().clicking);
  EXPECT_EQ(Cue().force, 0);
  Input::Post({.type = InputEvent::Type::ButtonUp});
  RunFor(0.2);
  EXPECT_TRUE(Resting());
  Click(button->point);  // back to the game's own speed

  // The heavier tip comes once, and strikes half as hard again.
  EXPECT_TRUE(Cue().Upgrade());
  EXPECT_FALSE(Cue().Upgrade());
  Strike(White() + Vec2{0, 3}, 1);
  EXPECT_NEAR(Table().whiteBall->rb->velocity.Length(), 90, 11);
}

TEST_F(Billiards, BallsOfEachKindHurtZombiesAfterTheirFashion) {
  Enter(ChallengeLevel::BilliardBall2);
  const auto ball = [](BilliardBallType type) {
    for (const auto each : Table().billiardBalls) {
      if (each->theBallType == type && each != Table().whiteBall) return each;
    }
    return Ref<BilliardBall>();
  };
  const auto roll = [&](BilliardBallType type, ZombieType kind, bool dying = false) {
    const auto thrown = ball(type);
    const Vec2 place = thrown->node->Position();
    const auto zombie = Spawn(kind, Mouse::GetRowFromY(place.x, place.y - 0.5f), place.x + 2);
    if (dying) zombie->theStatus = ZombieStatus::Dying;
    thrown->node->SetPosition(zombie->Ground() + Vec2{-1.2f, 0.5f});
    thrown->rb->velocity = {10, 0};
    RunFor(0.3);
    thrown->rb->velocity = {};
    return zombie;
  };
  // A ball at rest hurts nobody.
  const auto still = ball(BilliardBallType::Cherry);
  still->rb->velocity = {};
  RunFrames(2);
  const auto passer = Spawn(ZombieType::NormalZombie, 1, still->node->Position().x);
  RunFor(0.5);
  EXPECT_EQ(passer->theHealth, 270);

  const auto iron = roll(BilliardBallType::Iron, ZombieType::BucketZombie);
  EXPECT_LT(iron->theHealth + iron->theFirstArmorHealth,
            iron->theMaxHealth + iron->theFirstArmorMaxHealth - 3 * 40 + 1);

  const auto frozen = roll(BilliardBallType::Ice, ZombieType::BucketZombie);
  EXPECT_GT(frozen->theFreezeCountDown, 0);

  const auto charmed = [] {
    int count = 0;
    for (const auto zombie : Zombies()) count += zombie->isMindControlled ? 1 : 0;
    return count;
  };
  // One copy of an enemy, and none of the copy under the ball; a dying zombie is hit as well.
  const auto before = charmed();
  roll(BilliardBallType::Hypno, ZombieType::ConeZombie);
  EXPECT_EQ(charmed(), before + 1);
  roll(BilliardBallType::Hypno, ZombieType::ConeZombie, true);
  EXPECT_EQ(charmed(), before + 2);
}

}  // namespace
