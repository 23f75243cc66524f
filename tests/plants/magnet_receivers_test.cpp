/*
 * Drives the plants that take in magnetic items: the box, the interface, the hypno magnet and the
 * cherry magnet. The box gathers value and shares it among the interfaces joined to it, and an
 * interface spends its energy by using its item on a plant to its right. Plants find their network
 * while frames run, so tests place them, run a few frames and only then set values or call
 * updates. Zombies that a hypno magnet summons are recognised by being mind controlled.
 */
#include "board/magnet_system.h"
#include "engine/physics/body.h"
#include "engine/ui/text.h"
#include "input/bucket.h"
#include "plants/core/plant_kit.h"
#include "plants/defence/magnets.h"
#include "side/achievement_manager.h"
#include "support/fixture_templates.h"
#include "support/game.h"

namespace {

/// The box and the interface have no templates of their own; here they get bare ones.
class Receivers : public Battle {
 protected:
  void SetUp() override {
    Battle::SetUp();
    // The templates are static, so they are defined once and shared by all tests of the fixture.
    static const Template box =
        fixture::DefineTemplate("BoxFixture", "{extends: Plants/_Rigs/Plant, behaviour: MagnetBox}");
    static const Template port =
        fixture::DefineTemplate("InterfaceFixture", "{extends: Plants/_Rigs/Plant, behaviour: MagnetInterface}");
    // The exchange puts the bare template in place and hands back the former one, which is kept
    // for TearDown.
    realBox_ = std::exchange(GameAPP::plantPrefab[PlantType::MagnetBox], box);
    realInterface_ = std::exchange(GameAPP::plantPrefab[PlantType::MagnetInterface], port);
  }
  void TearDown() override {
    // The plant table is global, so the former entries go back before the base fixture is torn
    // down.
    GameAPP::plantPrefab[PlantType::MagnetBox] = realBox_;
    GameAPP::plantPrefab[PlantType::MagnetInterface] = realInterface_;
    Battle::TearDown();
  }

  Ref<MagnetBox> PlaceBox(int column, int row) { return Place(PlantType::MagnetBox, column, row).As<MagnetBox>(); }
  Ref<MagnetInterface> PlaceInterface(int column, int row) {
    return Place(PlantType::MagnetInterface, column, row).As<MagnetInterface>();
  }
  static bool Holds(int column, int row, PlantType kind) {
    return static_cast<bool>(
        Lawnf::Get1x1Plants(column, row).FirstWhere([&](Ref<Plant> plant) { return plant->thePlantType == kind; }));
  }
  static RefList<Zombie> Charmed() {
    return Zombies().Where([](Ref<Zombie> zombie) { return zombie->isMindControlled; });
  }

 private:
  Template realBox_, realInterface_;
};

// The value is split evenly in whole numbers, an interface holds at most 3000, and what is not
// taken stays in the box. Of 200 for two, each share is 100: the one at 2990 takes 10 and the
// empty one 100, which leaves 90. A value of 2 for three gives shares of 0, so both stay. Of 50000
// each takes 3000, which leaves 44000.
TEST_F(Receivers, ABoxSharesEvenlyAndKeepsWhatDoesNotFit) {
  struct Case {
    int value;
    std::vector<int> energies;
    std::vector<int> expected;
    int left;
  };
  const Case cases[] = {
      {120, {0, 0, 0}, {40, 40, 40}, 0},
      {2, {0, 0, 0}, {0, 0, 0}, 2},
      {200, {2990, 0}, {3000, 100}, 90},
      {50000, {0, 0}, {3000, 3000}, 44000},
  };
  for (const Case& test : cases) {
    const auto box = PlaceBox(0, 0);
    RefList<MagnetInterface> ports;
    for (int i = 0; i < static_cast<int>(test.energies.size()); ++i) {
      // The interfaces go to (1,0), (2,0) and (1,1), so each touches the box at (0,0) or another
      // interface.
      ports.Add(PlaceInterface(1 + i % 2, i / 2));
      ports[i]->energy = test.energies[i];
    }
    RunFrames(2);
    ASSERT_EQ(box->interfaces.Count(), ports.Count());
    // The value is set after the frames and shared by a direct call, so nothing the box gains by
    // itself enters the sums.
    box->value = test.value;
    box->InterfaceUpdate();
    for (int i = 0; i < ports.size(); ++i) EXPECT_EQ(ports[i]->energy, test.expected[i]) << test.value;
    EXPECT_EQ(box->value, test.left) << test.value;
    // The next case uses the same cells, so the plants go and two frames pass before it starts.
    for (const auto plant : Plants()) plant->Die(DieReason::ByShovel);
    RunFrames(2);
  }
}

TEST_F(Receivers, ABoxGainsEachSecondAndFeedsItsNetwork) {
  const auto box = PlaceBox(2, 2);
  const auto port = PlaceInterface(3, 2);
  RunFrames(2);
  box->value = 70;
  ASSERT_TRUE(RunUntil([&] { return port->energy > 0; }, 1.2));
  // The 70 set above and one gain of 50 all go to the single interface.
  EXPECT_EQ(port->energy, 120);
  EXPECT_EQ(box->value, 0);
  // A lone box keeps all it gains.
  port->Die();
  RunFor(2.1);
  // Two gains of 50 fall within 2.1 s. The check is a lower bound because a third may fall in as
  // well.
  EXPECT_GE(box->value, 100);
  EXPECT_EQ(box->valueText->GetText(), fmt::format("磁力：{}", box->value));
}

TEST_F(Receivers, AMagnetHandsItsCatchToTheBoxOfItsNetwork) {
  const auto box = PlaceBox(2, 2);
  Place(PlantType::HypnoMagnet, 2, 1);
  const auto magnet = Place(PlantType::Magnetshroom, 3, 2);
  const auto zombie = Spawn(ZombieType::BucketZombie, 2, magnet->Ground().x + 2);
  zombie->theOriginSpeed = 0;
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(magnet.As<Magnetshroom>()->targetItem); }, 3));
  // Cleared once the magnet holds its catch. At 50 a second the box gains about 800 by itself in
  // 16 s, so reaching 1000 takes the catch as well.
  box->value = 0;
  box->outPutCount = 0;
  ASSERT_TRUE(RunUntil([&] { return box->value >= 1000; }, 16));
  EXPECT_TRUE(Charmed().empty()) << "the hypno magnet was fed as well";
}

// There is no box here, so the catch goes to the hypno magnet, which must summon in its own row
// and then return to its default status.
TEST_F(Receivers, AnIdleHypnoMagnetOfTheNetworkSummons) {
  const auto hypno = Place(PlantType::HypnoMagnet, 2, 2);
  const auto magnet = Place(PlantType::Magnetshroom, 3, 2);
  const auto zombie = Spawn(ZombieType::BucketZombie, 2, magnet->Ground().x + 2);
  zombie->theOriginSpeed = 0;
  ASSERT_TRUE(RunUntil([] { return !Charmed().empty(); }, 20));
  const Ref<Zombie> summoned = Charmed().First();
  EXPECT_TRUE(OneOf(summoned->theZombieType, ZombieType::BucketZombie, ZombieType::BucketNutZombie,
                    ZombieType::IronPeaDoorZombie));
  EXPECT_EQ(summoned->theZombieRow, 2);
  EXPECT_EQ(hypno->theStatus, PlantStatus::Defalut);
}

TEST_F(Receivers, OnWaterTheHypnoMagnetSummonsSwimmersAtSixTenthsHealth) {
  EmptyLawn(Lawn::Pool);
  const int row = 2;
  ASSERT_TRUE(TheBoard().IsWaterRow(row));
  Place(PlantType::LilyPad, 4, row);
  const auto hypno = Place(PlantType::HypnoMagnet, 4, row);
  // An ordinary duck in another row gives the full health to compare with. It is not charmed, so
  // Charmed leaves it out.
  const int fullHealth = Spawn(ZombieType::ConeZombieDuck, 0, 8)->theMaxHealth;
  EXPECT_TRUE(hypno->UseItem(BucketType::Pickaxe, {}));
  ASSERT_TRUE(RunUntil([] { return !Charmed().empty(); }, 3));
  const Ref<Zombie> duck = Charmed().First();
  EXPECT_EQ(duck->theZombieType, ZombieType::ConeZombieDuck);
  EXPECT_EQ(duck->theMaxHealth, ToInt(fullHealth * 0.6));
  EXPECT_EQ(hypno->theStatus, PlantStatus::Defalut);

  // An iron head makes a submarine here, which also earns the iron head's achievement.
  hypno->UseItem(BucketType::IronHead, {});
  // The default status returning shows that the summoning is over, so the zombies can be checked.
  ASSERT_TRUE(RunUntil([&] { return hypno->theStatus == PlantStatus::Defalut; }, 3));
  EXPECT_TRUE(AchievementManager::CheckAchievement(Achievement::HypnoMagnet));
  for (const auto zombie : Charmed()) EXPECT_NE(zombie->theZombieType, ZombieType::IronGargantuar);
}

TEST_F(Receivers, AnInterfaceUsesItsItemOnTheBestPlantToItsRightOnlyWithMoreThanItNeeds) {
  const auto port = PlaceInterface(2, 2);
  Place(PlantType::Pumpkin, 3, 2);
  Place(PlantType::WallNut, 3, 2);
  RunFrames(2);
  // Exactly 1000 is not enough. With 1001 the item is used, 1000 are spent and 1 remains.
  port->energy = 1000;
  RunFor(2.2);
  EXPECT_TRUE(Holds(3, 2, PlantType::WallNut)) << "it used its item with only what it needs";
  port->energy = 1001;
  RunFor(2.1);
  EXPECT_TRUE(Holds(3, 2, PlantType::IronNut)) << "the nut inside the pumpkin did not get the bucket";
  EXPECT_EQ(port->energy, 1);

  // It fills up to its limit, which is less than a super machine needs.
  Place(PlantType::WallNut, 3, 1);
  const auto lower = PlaceInterface(2, 1);
  lower->UseItem(BucketType::SuperMachine, {});
  // Supply returns what it could not take: of 10000 the empty interface keeps 3000 and gives back
  // 7000.
  EXPECT_EQ(lower->Supply(10000), 7000);
  EXPECT_EQ(lower->energy, lower->fullEnergy);
  // More than two of the waits that were enough for the bucket above, and the nut must still be
  // unchanged.
  RunFor(4.5);
  EXPECT_TRUE(Holds(3, 1, PlantType::WallNut));
}

TEST_F(Receivers, APickupShowsOnTheInterfaceAndIsUsedUpOnce) {
  const auto port = PlaceInterface(2, 2);
  const auto box = PlaceBox(2, 3);
  RunFrames(2);
  const Ref<Node> pickup = GameAPP::itemPrefab[ItemType::Helmet].Copy({.at = port->Ground()});
  RunFrames(1);
  const Ref<Bucket> helmet = pickup->Get<Bucket>();
  // The result is false although the interface takes the item, so the state is checked through
  // setType and theBucket.
  EXPECT_FALSE(port->UseItem(BucketType::Helmet, helmet));
  EXPECT_EQ(port->setType, BucketType::Helmet);
  ASSERT_TRUE(port->theBucket);
  // Used up in this step, it is worth nothing to the box.
  box->value = 0;
  // No frame runs between the two uses, so the pickup still exists here and must be known as
  // spent.
  EXPECT_FALSE(box->UseItem(BucketType::Helmet, helmet));
  EXPECT_EQ(box->value, 0);
  RunFrames(1);
  EXPECT_FALSE(pickup);
  ASSERT_TRUE(port->theBucket);
  // What the interface shows is a separate node without a Bucket, and it outlives the pickup.
  EXPECT_FALSE(port->theBucket->Get<Bucket>()) << "the copy can be picked up";
}

TEST_F(Receivers, ACherryMagnetKeepsItsAimWhenAnItemIsMadeItsWeapon) {
  const auto magnet = Place(PlantType::CherryMagnet, 2, 2)->node->Get<Magnetshroom>();
  RunFrames(2);
  const Ref<Node> pickup = GameAPP::itemPrefab[ItemType::Bucket].Copy({.at = magnet->Ground()});
  RunFrames(1);
  ASSERT_TRUE(magnet->UseItem(BucketType::Bucket, pickup->Get<Bucket>()));
  const auto zombie = Spawn(ZombieType::NormalZombie, 2, magnet->Ground().x + 4);
  zombie->theOriginSpeed = 0;
  // The target must outlive the shot, so that the item is still in flight when it is looked at.
  zombie->theHealth = 100000;
  const Ref<Body> body = magnet->targetItem->Get<Body>();
  ASSERT_TRUE(RunUntil([&] { return body->velocity.Length() > 30; }, 2)) << "it slings the item at the zombie";
  // Called while the item is flying. It must not stop the body, whose speed has to stay above 30
  // in the next frame.
  magnet->SetItemUseable(magnet->targetItem);
  RunFrames(1);
  EXPECT_GT(body->velocity.Length(), 30);
}

}  // namespace
