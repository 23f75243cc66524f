/*
 * Each test copies a star item's template onto the board, lets it fall and checks what its burst
 * leaves behind. The first test reads the landing point from the end of the arc and places zombies
 * around it just before impact. The second lets the board's solar countdown run out first and
 * expects doubled damage. A star that has landed shows as an empty reference, which is what both
 * tests wait for.
 */
#include "app/game_app.h"
#include "board/board.h"
#include "projectiles/bullet.h"
#include "support/game.h"
#include "zombies/core/zombie.h"

namespace {

using FallingStars = Battle;

int Stars(BulletType type) {
  return Driver::Bullets().Where([type](Ref<Bullet> b) { return b->theBulletType == type; }).Count();
}

TEST_F(FallingStars, AStarFallsToTheMiddleRowAndBurstsIntoRingsOfStars) {
  struct Case {
    ItemType item;
    float radius;
    BulletType shot;
    int shotDamage;
  };
  for (const Case& c :
       {Case{ItemType::BigStar, 5, BulletType::Star, 20}, Case{ItemType::BigSuperStar, 7, BulletType::SuperStar, 60},
        Case{ItemType::BigUltimateStar, 11, BulletType::UltimateStar, 100}}) {
    SCOPED_TRACE(EnumName(c.item));
    EmptyLawn();
    const Ref<Node> star = GameAPP::itemPrefab[c.item].Copy({TheBoard().node});
    ASSERT_TRUE(star);
    const Vec2 start = star->Position();
    // Where it will land, seen from its arc: a zombie there, one out of reach, and a charmed one beside it.
    ASSERT_TRUE(RunUntil([&] { return !star || star->Position().y < 0.2f; }, 3));
    // The wait above also ends when the star is gone, so this tells a late look from a missed one.
    ASSERT_TRUE(star) << "it lands before the middle row";
    // The star is still a little above the ground, so the point is carried on along its arc, to
    // the right and down.
    const Vec2 landing = star->Position() + Vec2{0.5f, -0.4f};
    const auto hit = Spawn(ZombieType::BucketZombie, 2, landing.x);
    const auto charmed = Spawn(ZombieType::NormalZombie, 1, landing.x);
    charmed->SetMindControl();
    const auto spared = Spawn(ZombieType::NormalZombie, 2, landing.x + c.radius + 2);
    // Speed zero keeps the three where the landing point was worked out.
    for (const auto zombie : {hit, charmed, spared}) zombie->theOriginSpeed = 0;
    const float sparedHealth = spared->theHealth, charmedHealth = charmed->theHealth;
    ASSERT_TRUE(RunUntil([&] { return !star; }, 3));
    EXPECT_GT(landing.x, start.x + 3) << "it falls from the left";
    // The reference may already be empty or may still show a dying zombie, and either counts as a
    // kill.
    EXPECT_TRUE(!hit || hit->IsDying()) << "a bucket zombie where it lands survives";
    EXPECT_EQ(charmed->theHealth, charmedHealth);
    RunFrames(1);
    EXPECT_EQ(Stars(c.shot), 180);
    const auto shot = Driver::Bullets().FirstWhere([&](Ref<Bullet> b) { return b->theBulletType == c.shot; });
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->theBulletDamage, c.shotDamage);
    EXPECT_TRUE(!spared || spared->theHealth <= sparedHealth);
  }
}

TEST_F(FallingStars, UnderASunOrbAStarHitsTwiceAsHardAndBringsSuns) {
  Place(PlantType::SolarCabbage, 0, 0);
  // The countdown is almost over, so two frames see it end before the star is copied.
  TheBoard().solarCountDown = 0.001f;
  RunFrames(2);
  const Ref<Node> star = GameAPP::itemPrefab[ItemType::BigStar].Copy({TheBoard().node});
  RunFrames(1);
  ASSERT_TRUE(star->Child(0)->IsActiveSelf()) << "the sun's glow shows";
  ASSERT_TRUE(RunUntil([&] { return !star; }, 3));
  RunFrames(1);
  const auto shot = Driver::Bullets().FirstWhere([](Ref<Bullet> b) { return b->theBulletType == BulletType::Star; });
  ASSERT_TRUE(shot);
  // Twice the 20 that a BigStar's shots carry in the first test.
  EXPECT_EQ(shot->theBulletDamage, 40);
}

}  // namespace
