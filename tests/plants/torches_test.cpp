/*
 * Plants that act on what passes, stands on or bites them are tried out here: torches on peas,
 * kelps on swimmers, pots and pads on what they carry, and hypno plants on what they call out. The
 * suite names are aliases of two shared fixtures, which groups the results without adding any
 * setup. Kelps builds on Game rather than Battle, so its tests lay out their own pool lawn first.
 */
#include "plants/core/plant_kit.h"
#include "plants/defence/hypno_emperor.h"
#include "support/game.h"

namespace {

using Torches = Battle;
using Kelps = Game;
using Pots = Battle;
using Summoners = Battle;

TEST_F(Torches, EachOneAlongTheRowTreatsThePeaAgain) {
  using enum PlantType;
  struct Case {
    PlantType first, second;
    BulletType type;
    int damage;
  };
  // The order of torches counts. Two TorchWoods give 40, but a SuperTorch ahead of a TorchWood
  // gives 80. A TorchWood and an IceTorch cancel out either way round, leaving a plain pea of 20.
  for (const auto& [first, second, type, damage] :
       {Case{TorchWood, TorchWood, BulletType::Pea, 40}, Case{SuperTorch, TorchWood, BulletType::Pea, 80},
        Case{TorchWood, IceTorch, BulletType::Pea, 20}, Case{IceTorch, TorchWood, BulletType::Pea, 20},
        Case{IceTorch, IceTorch, BulletType::ExtremeSnowPea, 20}}) {
    SCOPED_TRACE(fmt::format("{} then {}", EnumName(first), EnumName(second)));
    EmptyLawn();
    // The pea starts one unit left of the first torch and is caught one unit beyond the second, so
    // it has met both.
    const Vec2 start = Place(first, 1, 2)->Ground() + Vec2{-1, 0.6f};
    const float past = Place(second, 3, 2)->Ground().x + 1;
    CreateBullet::SetBullet(start, 2, BulletType::Pea);
    Ref<Bullet> shot;
    ASSERT_TRUE(RunUntil(
        [&] {
          // Found by position each time, so it does not matter whether a torch changes the pea or
          // puts another bullet in its place.
          shot = Bullets().FirstWhere([&](Ref<Bullet> bullet) { return bullet->Position().x > past; });
          return bool(shot);
        },
        5));
    EXPECT_EQ(shot->theBulletType, type);
    EXPECT_EQ(shot->theBulletDamage, damage);
  }
}

TEST_F(Kelps, OneRemovedInMidGrabTakesItsZombieAlong) {
  for (const PlantType kind : {PlantType::Tanglekelp, PlantType::Jalakelp, PlantType::Squashkelp}) {
    SCOPED_TRACE(EnumName(kind));
    EmptyLawn(Lawn::Pool);
    const auto kelp = Place(kind, 3, 2);
    const auto zombie = Spawn(ZombieType::BucketZombieDuck, 2, kelp->Ground().x + 0.8f);
    // A disabled collider is the sign that the kelp has hold of the zombie.
    ASSERT_TRUE(RunUntil([&] { return !zombie->col->IsEnabled(); }, 2));
    kelp->Die();
    EXPECT_TRUE(RunUntil([&] { return !zombie; }, 0.2));
  }
}

TEST_F(Kelps, ASquashKelpWaitsForThePreyItChoseWhileThatIsThere) {
  EmptyLawn(Lawn::Pool);
  const auto kelp = Place(PlantType::Squashkelp, 3, 2);
  RunFrames(2);
  const auto chosen = Spawn(ZombieType::BucketZombieDuck, 2, kelp->Ground().x + 0.3f);
  chosen->theOriginSpeed = 0;
  RunFrames(2);
  chosen->isMindControlled = true;  // no longer prey, but still there
  const auto next = Spawn(ZombieType::BucketZombieDuck, 2, kelp->Ground().x + 0.3f);
  next->theOriginSpeed = 0;
  RunFor(3);
  // Checked first, since the collider of a zombie that has gone could not be read. Both colliders
  // still being on means that neither zombie was grabbed.
  ASSERT_TRUE(next);
  EXPECT_TRUE(next->col->IsEnabled());
  EXPECT_TRUE(chosen->col->IsEnabled());
}

TEST_F(Kelps, OnlyTheSuperKelpShootsOutsideTheBattle) {
  EmptyLawn(Lawn::Pool);
  const auto super = Place(PlantType::SuperKelp, 2, 2), three = Place(PlantType::Threekelp, 2, 3);
  for (const int row : {2, 3}) Spawn(ZombieType::BucketZombieDuck, row, super->Ground().x + 4)->theOriginSpeed = 0;
  RunFor(0.1);
  for (const auto kelp : {super, three}) kelp->thePlantAttackCountDown = 0.01f;
  const auto count = [](BulletType type) {
    return Bullets().Where([type](Ref<Bullet> bullet) { return bullet->theBulletType == type; }).size();
  };
  // No frame runs between setting the countdowns and this switch, so they run out during the
  // interlude. Each kelp has a still target in its own row.
  GameAPP::theGameStatus = GameStatus::InInterlude;
  RunFor(1.5);
  const auto gourds = count(BulletType::SquashKelp), spikes = count(BulletType::Tangkelp);
  GameAPP::theGameStatus = GameStatus::InGame;
  EXPECT_GT(gourds, 0);
  EXPECT_EQ(spikes, 0);
}

TEST_F(Pots, OneThatCarriesIsSparedBlastsButNotBites) {
  const auto pot = Place(PlantType::Pot, 3, 2);
  Place(PlantType::TorchWood, 3, 2);
  RunFor(0.1);
  const int health = pot->thePlantHealth;
  // The torch in the same cell makes the pot a carrier. A blast of 100 then costs it nothing,
  // while a plain hit of 100 counts in full.
  pot->TakeDamage(100, DamageType::CherryExplode);
  EXPECT_EQ(pot->thePlantHealth, health);
  pot->TakeDamage(100);
  EXPECT_EQ(pot->thePlantHealth, health - 100);
}

TEST_F(Summoners, AnOverbittenEmperorDiesAndRousesTheQueen) {
  const auto emperor = Place(PlantType::HypnoEmperor, 3, 2), queen = Place(PlantType::HypnoQueen, 4, 1);
  // Sets the overbitten state directly. Both results must hold at the same moment: the emperor
  // gone and the queen, a row and a column away, in her summon clip.
  emperor.As<HyponoEmperor>()->restHealth = -1;
  EXPECT_TRUE(RunUntil([&] { return !emperor && queen->anim->IsIn("summon"); }, 0.5));
}

TEST_F(Kelps, ALilyPadRegrowsTheLastOfItsKindsThatStoodOnIt) {
  EmptyLawn(Lawn::Pool);
  const auto pad = Place(PlantType::LilyPad, 3, 3);
  const auto squash = Place(PlantType::Squash, 3, 3);
  RunFor(0.1);
  squash->Die();
  const auto squashes = [] {
    return Plants().Where([](Ref<Plant> plant) { return plant->thePlantType == PlantType::Squash; }).Count();
  };
  ASSERT_EQ(pad->theLilyType, PlantType::Squash);
  // A false result means the time ran out, so no squash is back after 89 seconds. Two more seconds
  // are enough, which puts the regrowth at about 90.
  EXPECT_FALSE(RunUntil([&] { return squashes() > 0; }, 89));
  EXPECT_TRUE(RunUntil([&] { return squashes() > 0; }, 2));
}

TEST_F(Summoners, AGoldHypnoDoomCallsOutItsLeaderOnlyOnceABoard) {
  Place(PlantType::GoldHypnoDoom, 4, 2);
  RunFor(2);
  // A gargantuar and the leader of the day lawn, with the leader's escort in every row.
  EXPECT_EQ(Zombies().Count(), 2 + TheBoard().rowNum);
  const auto second = Place(PlantType::GoldHypnoDoom, 5, 3);
  RunFor(2);
  // The second one is refused: it stays on the lawn, shows the message that it can be used once
  // per round, and leaves the zombie count as it was.
  EXPECT_TRUE(second);
  EXPECT_EQ(Message(), "每轮只能使用一次");
  EXPECT_EQ(Zombies().Count(), 2 + TheBoard().rowNum);
}

}  // namespace
