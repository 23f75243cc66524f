/*
 * Takes cob cannons through charging, aiming, firing and sudden removal, and checks the shells
 * that come out. A cannon can be aimed once avaliable is true: a click on its handle puts a marker
 * on the mouse, and a second click on the lawn sets the target and fires. Tests that are not about
 * the mouse set target and call StartShoot themselves. The last test puts umbrellas and a magnet
 * through the same kind of interruption as the cannons.
 */
#include "input/mouse.h"
#include "modes/travel_mgr.h"
#include "plants/core/plant_kit.h"
#include "plants/defence/cob_cannon.h"
#include "support/game.h"

namespace {

class Cannons : public Battle {
 protected:
  /// A cob cannon is planted on two corn pults.
  Ref<CobCannon> PlaceCannon(PlantType kind, int column = 1, int row = 2) {
    // The plain cannon covers two cells and needs a pult in each, so column + 1 must be free as
    // well. Other kinds are placed directly.
    if (kind == PlantType::CobCannon) {
      Place(PlantType::Cornpult, column, row);
      Place(PlantType::Cornpult, column + 1, row);
      RunFrames(1);
    }
    return Place(kind, column, row).As<CobCannon>();
  }
  /// Where a click picks the cannon.
  static Vec2 Handle(Ref<CobCannon> cannon) { return cannon->Ground() + Vec2{0.67f, 0.6f}; }
  static RefList<Bullet> OfType(BulletType type) {
    return Bullets().Where([&](auto bullet) { return bullet->theBulletType == type; });
  }
};

TEST_F(Cannons, OnlyALoadedCannonCanBeAimedAndItFiresWhereThePointerClicks) {
  const auto cannon = PlaceCannon(PlantType::CobCannon);
  const auto zombie = Spawn(ZombieType::BucketZombie, 4, Mouse::GetBoxXFromColumn(7));
  zombie->theOriginSpeed = 0;
  // At 4.5 s the first charge is still running, so the click must pick up nothing. The cannon then
  // has 3 more seconds to become ready.
  RunFor(4.5);
  ClickAt(Handle(cannon));
  EXPECT_FALSE(Mouse::Instance->theItemOnMouse) << "it could be aimed during its first charge";
  ASSERT_TRUE(RunUntil([&] { return cannon->avaliable; }, 3));

  ClickAt(Handle(cannon));
  ASSERT_TRUE(Mouse::Instance->theItemOnMouse);
  const Vec2 aim = zombie->Ground() + Vec2{0, 0.4f};
  ClickAt(aim);
  EXPECT_FALSE(Mouse::Instance->theItemOnMouse);
  EXPECT_FALSE(cannon->avaliable);
  EXPECT_NEAR(cannon->target.x, aim.x, 0.05f);
  EXPECT_NEAR(cannon->attributeCountdown, cannon->thePlantAttackInterval, 0.1f);
  // Body and first armour are added together, because the bucket can take the damage while the
  // body stays whole.
  const int before = zombie->theHealth + zombie->theFirstArmorHealth;
  ASSERT_TRUE(RunUntil([&] { return !OfType(BulletType::CannonBullet).empty(); }, 2));
  const Ref<Bullet> shell = OfType(BulletType::CannonBullet).First();
  // The shell's row comes from the point that was clicked, not from the cannon, which stands in
  // row 2.
  EXPECT_EQ(shell->theBulletRow, 4);
  EXPECT_EQ(shell->theBulletDamage, cannon->attackDamage);
  ASSERT_TRUE(RunUntil([&] { return !zombie || zombie->theHealth + zombie->theFirstArmorHealth < before; }, 4));
}

TEST_F(Cannons, AMarkerDroppedOffTheLawnFiresNothing) {
  const auto cannon = PlaceCannon(PlantType::FireCannon);
  ASSERT_TRUE(RunUntil([&] { return cannon->avaliable; }, 2.5));
  ClickAt(Handle(cannon));
  ASSERT_TRUE(Mouse::Instance->theItemOnMouse);
  // This point lies to the left of the lawn. The click gives up the marker but costs no shot, so
  // the cannon stays loaded.
  ClickAt({-6.6f, cannon->Ground().y + 0.5f});
  EXPECT_FALSE(Mouse::Instance->theItemOnMouse);
  EXPECT_TRUE(cannon->avaliable);
  RunFor(1);
  EXPECT_TRUE(Bullets().empty());
}

TEST_F(Cannons, TheMelonCannonIsLoadedAsItStartsToCharge) {
  const auto cannon = PlaceCannon(PlantType::MelonCannon);
  RunFrames(1);
  ASSERT_TRUE(RunUntil([&] { return cannon->attributeCountdown == 0; }, 1));
  RunFrames(1);
  EXPECT_TRUE(cannon->avaliable);
}

TEST_F(Cannons, TheUltimateCannonRechargesFasterUnderItsBuffAndShootsKernels) {
  const auto cannon = PlaceCannon(PlantType::UltimateCannon);
  const auto zombie = Spawn(ZombieType::NormalZombie, 2, Mouse::GetBoxXFromColumn(7));
  zombie->theOriginSpeed = 0;
  // Enough health to outlast the kernels, so that there is still a zombie to aim at later.
  zombie->theHealth = zombie->theMaxHealth = 100000;
  // A kernel carries a fifth of the damage, rounded down: 1801 / 5 is 360.2, which gives 360.
  cannon->attackDamage = 1801;
  ASSERT_TRUE(RunUntil([&] { return !OfType(BulletType::Ultimate_kernal).empty(); }, 4));
  EXPECT_EQ(OfType(BulletType::Ultimate_kernal).First()->theBulletDamage, 360);

  const Ref<TravelMgr> run = TravelMgr::Begin();
  run->ultimateUpgrades[UltimateBuff::Cannon_faster] = true;
  ASSERT_TRUE(RunUntil([&] { return cannon->avaliable; }, 3));
  cannon->target = zombie->Ground();
  cannon->StartShoot();
  // The buff cuts the wait after a shot to a third of the normal interval.
  EXPECT_FLOAT_EQ(cannon->attributeCountdown, cannon->thePlantAttackInterval / 3);
  ASSERT_TRUE(RunUntil([&] { return !OfType(BulletType::Ultimate_cannon).empty(); }, 2));
  Destroy(run);
}

TEST_F(Cannons, ShovelledOrFusedWhileAimedItFiresNothing) {
  const auto cannon = PlaceCannon(PlantType::IceCannon);
  ASSERT_TRUE(RunUntil([&] { return cannon->avaliable; }, 2.5));
  ClickAt(Handle(cannon));
  ASSERT_TRUE(Mouse::Instance->theItemOnMouse);
  // The cannon goes while its marker is still on the mouse. The next click must neither fire for a
  // plant that is gone nor leave the marker behind.
  cannon->Die(DieReason::ByShovel);
  ClickAt({2, 0});
  RunFor(2);
  EXPECT_TRUE(Bullets().empty());
  EXPECT_FALSE(Mouse::Instance->theItemOnMouse);
}

TEST_F(Cannons, TheRecipesMakeTheCannons) {
  struct Case {
    PlantType standing, placed, result;
  };
  using enum PlantType;
  // The ultimate one is otherwise fused only in travel runs.
  TheBoard().boardTag.enableAllTravelPlant = true;
  for (const auto& [standing, placed, result] : {Case{CobCannon, Jalapeno, FireCannon},
                                                 {CobCannon, IceShroom, IceCannon},
                                                 {IceCannon, IceDoom, UltimateCannon}}) {
    PlaceCannon(standing);
    const Ref<Plant> fused = CreatePlant::SetPlant(1, 2, placed);
    ASSERT_TRUE(fused) << EnumName(result);
    EXPECT_EQ(fused->thePlantType, result);
    // Clears the cells for the next recipe, which plants its cannon in the same place.
    for (const auto plant : Plants()) plant->Die(DieReason::ByShovel);
    RunFrames(2);
  }
}

TEST_F(Cannons, NewKindsCutShortInMidActionLeaveNothingBehindThatActs) {
  using enum PlantType;
  struct Case {
    PlantType kind;
    std::function<void(Ref<Plant>)> start;
  };
  const auto fire = [](Ref<Plant> plant) {
    // The leading :: is needed because the enumerator CobCannon, brought in by using enum, hides
    // the class of that name.
    const auto cannon = plant.As<::CobCannon>();
    cannon->target = plant->Ground() + Vec2{5, 0};
    cannon->StartShoot();
  };
  const auto paidShove = [](Ref<Plant> plant) { plant->SuperSkill(); };
  const auto summon = [](Ref<Plant> plant) { plant->UseItem(BucketType::Helmet, {}); };
  const Case cases[] = {
      {CobCannon, fire},
      {FireCannon, fire},
      {IceCannon, fire},
      {MelonCannon, fire},
      {UltimateCannon, fire},
      {SilverUmbrella, paidShove},
      {GoldUmbrella, paidShove},
      {SuperUmbrella, paidShove},
      {EmeraldUmbrella, paidShove},
      {RedEmeraldUmbrella, paidShove},
      {HypnoMagnet, summon},
  };
  // Each of the eleven kinds meets each of these three ends, which makes 33 rounds.
  const std::function<void(Ref<Plant>)> ends[] = {
      [](Ref<Plant> plant) { plant->Die(DieReason::ByShovel); },
      [](Ref<Plant> plant) { plant->Die(DieReason::ByMix); },
      [](Ref<Plant> plant) { plant->Crashed(); },
  };
  for (const Case& test : cases) {
    for (const auto& end : ends) {
      SCOPED_TRACE(EnumName(test.kind));
      // The conversion gives both branches of the choice the same type, Ref<Plant>.
      const Ref<Plant> plant = test.kind == CobCannon ? Ref<Plant>(PlaceCannon(CobCannon)) : Place(test.kind, 1, 2);
      Spawn(ZombieType::BucketZombie, 2, plant->Ground().x + 3.5f);
      RunFor(2.5);
      ASSERT_TRUE(plant);
      test.start(plant);
      // Long enough for the action to begin, short enough for the end to fall in the middle of it.
      RunFor(0.25);
      end(plant);
      RunFor(2);
      EXPECT_FALSE(plant);
      // A charmed zombie here would mean that an interrupted summon went through after its plant
      // had gone.
      EXPECT_TRUE(Zombies().Where([](auto zombie) { return zombie->isMindControlled; }).empty());
      // The rounds share one lawn, so zombies and plants are removed by hand before the next one
      // starts.
      for (const auto zombie : Zombies()) zombie->Die(ZombieDeath::Removed);
      for (const auto other : Plants()) other->Die(DieReason::ByShovel);
      RunFrames(2);
    }
  }
}

}  // namespace
