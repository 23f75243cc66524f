/*
 * Follows the zombies of pool and underground, and those that throw tridents, through the stages
 * of their attack. One fixture lays a pool and the other a night lawn; both leave it to the tests
 * to place plants and spawn zombies. Most tests wait for a status or a throw, interfere at that
 * moment, and check what the zombie, its target and the board's counters look like afterwards.
 * Waits that may outlive a plant or zombie test its reference before reading it.
 */
#include <set>

#include "modes/travel_mgr.h"
#include "support/game.h"
#include "zombies/core/zombie_kit.h"
#include "zombies/special/drown_zombies.h"
#include "zombies/special/miner_zombie.h"

namespace {

using enum ZombieType;
using enum ZombieStatus;

class Pool : public Game {
 protected:
  void SetUp() override { EmptyLawn(Lawn::Pool); }

  /// A lily pad in a water row, standing in for a tall nut when asked.
  Ref<Plant> Pad(int column, bool tall = false) {
    const auto pad = Place(PlantType::LilyPad, column, 2);
    pad->plantTag.tallNutPlant = tall;
    return pad;
  }
};

TEST_F(Pool, ARiderLeapsTheFirstPlantOnlyAndSwimsOn) {
  // The rider comes from the right, so the pad in column 5 is the one it leaps and the pad in
  // column 2 the one it must stop to eat.
  const auto first = Pad(5), second = Pad(2);
  const auto rider = Spawn(Dolphinrider, 2, CreateZombie::kSpawnEdge);
  ASSERT_TRUE(RunUntil([&] { return rider->theStatus == Dolphinrider_jump; }, 15));
  // Taken as soon as the jump status is seen. The return to the default status marks the landing,
  // and the difference is the length of the leap.
  const float takeOff = rider->Ground().x;
  ASSERT_TRUE(RunUntil([&] { return rider->theStatus == Default; }, 3));
  EXPECT_NEAR(takeOff - rider->Ground().x, 2.3f, 0.3f);
  EXPECT_LT(rider->Ground().x, first->Ground().x - 1);
  ASSERT_TRUE(RunUntil([&] { return second->thePlantHealth < second->thePlantMaxHealth; }, 30));
  // The plant that was leapt must not have been bitten on the way.
  EXPECT_EQ(first->thePlantHealth, first->thePlantMaxHealth);
}

TEST_F(Pool, ATallNutEndsTheLeapOfAPlainRiderButNotOfTheOthers) {
  for (const ZombieType kind : {Dolphinrider, SnowDolphinrider}) {
    SCOPED_TRACE(EnumName(kind));
    EmptyLawn(Lawn::Pool);
    const auto nut = Pad(4, true);
    const auto rider = Spawn(kind, 2, CreateZombie::kSpawnEdge);
    ASSERT_TRUE(RunUntil([&] { return rider->theStatus == Dolphinrider_jump; }, 20));
    ASSERT_TRUE(RunUntil([&] { return rider->theStatus == Default; }, 3));
    if (kind == Dolphinrider) {
      // The tall nut drops the plain rider half a unit to its right, where it starts to eat. The
      // snow rider lands well past the nut and turns to face right.
      EXPECT_NEAR(rider->Ground().x, nut->Ground().x + 0.5f, 0.05f);
      EXPECT_TRUE(RunUntil([&] { return nut->thePlantHealth < nut->thePlantMaxHealth; }, 5));
    } else {
      EXPECT_LT(rider->Ground().x, nut->Ground().x - 1);
      EXPECT_EQ(rider->towards, Towards::Right);
    }
  }
}

TEST_F(Pool, ARiderKilledOnItsDolphinSinksAtOnceAndIsCountedOnce) {
  // Taken before the spawn, so a return to this number shows that the rider was added once and
  // subtracted once.
  const int enemies = TheBoard().enermyCount;
  const auto rider = Spawn(SnowDolphinrider, 2, CreateZombie::kSpawnEdge);
  RunFor(1);
  rider->TakeDamage(DmgType::NormalAll, 100000, true);
  // Two frames are too short for a death scene, so the rider has to vanish at once.
  RunFrames(2);
  EXPECT_FALSE(rider);
  EXPECT_EQ(TheBoard().enermyCount, enemies);
}

TEST_F(Pool, ACharmedShootingRiderFiresForThePlayer) {
  const auto rider = Spawn(DolphinPeaZombie, 2, CreateZombie::kSpawnEdge);
  RunFor(0.5);
  rider->SetMindControl();
  // Clears what was fired before the charm, so that the first bullet found afterwards is one of
  // the charmed rider.
  for (const auto bullet : Bullets()) Destroy(bullet->node);
  ASSERT_TRUE(RunUntil([] { return !Bullets().empty(); }, 3));
  const auto shot = Bullets().First();
  EXPECT_FALSE(shot->isZombieBullet);
  EXPECT_EQ(shot->theMovingWay, MoveWay::MoveRight);
}

TEST_F(Pool, ASnorkelerIsOutOfSightUntilItComesUpToEat) {
  const auto pad = Pad(6);
  const auto diver = Spawn(SnorkleZombie, 2, CreateZombie::kSpawnEdge);
  RunFor(1);
  EXPECT_EQ(diver->theStatus, Snokle_inWater);
  ASSERT_TRUE(RunUntil([&] { return pad->thePlantHealth < pad->thePlantMaxHealth; }, 30));
  // Biting the pad is the sign that it came up, and its status must have left the water by then.
  EXPECT_EQ(diver->theStatus, Default);

  // Its clips never bring it back from death.
  diver->Die();
  diver->anim->Play("swim");
  diver->anim->Play("rise");
  RunFrames(2);
  EXPECT_EQ(diver->theStatus, Dying);

  // A second diver in the other water row is killed while it is submerged. It is gone after two
  // frames, whereas the one that died at the surface was still there as a dying body.
  const auto under = Spawn(SnorkleZombie, 3, CreateZombie::kSpawnEdge);
  RunFor(1);
  under->TakeDamage(DmgType::NormalAll, 100000, true);
  RunFrames(2);
  EXPECT_FALSE(under);
}

TEST_F(Pool, ASubmarineRunsPlantsDownShowsItsDamageAndBlowsUp) {
  const auto pad = Pad(7);
  const auto boat = Spawn(SubmarineZombie, 2, CreateZombie::kSpawnEdge);
  // The pad may already be destroyed when the condition is polled, so a lost reference counts as
  // run down too.
  ASSERT_TRUE(RunUntil([&] { return !pad || pad->isCrashed; }, 20));
  const auto shown = [&] {
    std::string looks;
    // One digit per part in this order, so "0011" means the last hull together with the smoke.
    for (const char* part : {"hull0", "hull1", "hull2", "smoke"}) {
      looks += boat->node->Find(Name::Of(part))->IsActiveSelf() ? '1' : '0';
    }
    return looks;
  };
  EXPECT_EQ(shown(), "1000");
  // Half of the health is left after this hit and a sixth after the next. With 1200 health the
  // boat stands at 600 and then at 200, and the hull shown changes both times.
  boat->TakeDamage(DmgType::Normal, boat->theMaxHealth / 2, true);
  EXPECT_EQ(shown(), "0100");
  boat->TakeDamage(DmgType::Normal, boat->theMaxHealth / 3, true);
  EXPECT_EQ(shown(), "0011");
  boat->TakeDamage(DmgType::Normal, boat->theMaxHealth, true);
  RunFrames(2);
  EXPECT_FALSE(boat);
}

class Ashore : public Game {
 protected:
  void SetUp() override { EmptyLawn(Lawn::Night); }
};

TEST_F(Ashore, ALandSubmarineWearsOutUnlessCharmedAndSpikesDoNotWreckIt) {
  const auto spikes = Place(PlantType::Caltrop, 6, 1);
  const auto boat = Spawn(LandSubmarine, 1, spikes->Ground().x + 1.5f);
  const auto ally = Spawn(LandSubmarine, 3, 0);
  // The charmed boat is the control: it must keep its full health while the other one wears out.
  ally->SetMindControl();
  RunFor(1);
  // The wear is a tenth of the full health in a second, with a tolerance of two hundredths for the
  // length of the frames.
  EXPECT_NEAR(boat->theHealth, 0.9f * boat->theMaxHealth, 0.02f * boat->theMaxHealth);
  EXPECT_EQ(ally->theHealth, ally->theMaxHealth);
  ASSERT_TRUE(RunUntil([&] { return !boat || boat->Ground().x < spikes->Ground().x - 1; }, 8));
  EXPECT_TRUE(spikes && !spikes->isCrashed);
  // The boat must have survived before its health can be read. Wear alone would leave 70 percent
  // at an age of 3 seconds, and the spikes must have taken more than 10 points beyond that.
  ASSERT_TRUE(boat);
  // It was stabbed on top of its wear.
  EXPECT_LT(boat->theHealth, (1 - 0.1f * boat->existTime) * boat->theMaxHealth - 10);
}

TEST_F(Ashore, ADiggerPassesUnderSpikesAndColdAndComesUpBehindThePlants) {
  const auto spikes = Place(PlantType::Caltrop, 4, 2);
  Place(PlantType::SplitPea, 1, 2);
  const auto digger = Spawn(MinerZombie, 2, CreateZombie::kSpawnEdge);
  RunFor(1);
  // Underground both effects are refused, which shows in speed factors that stay at 1. The same
  // freeze works once the digger is up and brings its factor to 0.
  digger->SetFreeze(5);
  digger->SetCold(5);
  EXPECT_EQ(digger->freezeSpeed, 1);
  EXPECT_EQ(digger->coldSpeed, 1);
  ASSERT_TRUE(RunUntil([&] { return digger->Ground().x < spikes->Ground().x - 1; }, 15));
  // The digger is past the spikes by now and has not been stabbed.
  EXPECT_EQ(digger->theHealth, digger->theMaxHealth);
  ASSERT_TRUE(RunUntil([&] { return digger->theStatus == Default; }, 20));
  // Having come up behind the plants, it faces right to eat its way back.
  EXPECT_EQ(digger->towards, Towards::Right);
  // The split pea's back shots find it once it is up.
  EXPECT_TRUE(RunUntil([&] { return digger->theHealth < digger->theMaxHealth; }, 5));
  digger->SetFreeze(2);
  EXPECT_EQ(digger->freezeSpeed, 0);
}

TEST_F(Ashore, APickaxePumpkinBringsADiggerUpWhereItIsStillCountedAsCarryingItsPickaxe) {
  const auto pumpkin = Place(PlantType::PickaxePumpkin, 5, 2);
  const auto digger = Spawn(MinerZombie, 2, CreateZombie::kSpawnEdge);
  ASSERT_TRUE(RunUntil([&] { return digger->theStatus == Miner_rising; }, 15));
  // It must rise near the pumpkin, at most 1.5 units past it, and not at the end of its tunnel.
  EXPECT_GT(digger->Ground().x, pumpkin->Ground().x - 1.5f);
  EXPECT_TRUE(digger->theUniqueItems.empty() || !digger->theUniqueItems[0]);
  // Only the slot is emptied: what the pickaxe counts as for the plants that hurt iron stays.
  EXPECT_EQ(digger->theUniqueItemType, UniqueItemType::Pickaxe);
  ASSERT_TRUE(RunUntil([&] { return digger->theStatus == Default; }, 5));
  // It was brought up in front of the plants and keeps walking left, unlike a digger that surfaces
  // behind them.
  EXPECT_EQ(digger->towards, Towards::Left);
}

TEST_F(Ashore, AMagnetTakesTheDiggersPickaxeAndTheRunnersNutButNotAPlainTrident) {
  for (const ZombieType kind : {MinerZombie, FootballDrown, DrownZombie}) {
    SCOPED_TRACE(EnumName(kind));
    EmptyLawn(Lawn::Night);
    Place(PlantType::Magnetshroom, 3, 2);
    const auto zombie = Spawn(kind, 2, 8);
    RunFor(kind == MinerZombie ? 3 : 12);
    if (kind == MinerZombie) {
      ASSERT_TRUE(RunUntil([&] { return zombie->theStatus == Default; }, 3));
      EXPECT_EQ(zombie->towards, Towards::Left);
      // The magnet clears the type of the item as well, where the pumpkin leaves it standing.
      EXPECT_EQ(zombie->theUniqueItemType, UniqueItemType::Nothing);
    } else if (kind == FootballDrown) {
      // Without its nut the runner dies, and it may already be gone after the twelve seconds.
      EXPECT_TRUE(!zombie || zombie->IsDying());
    } else {
      ASSERT_TRUE(zombie);
      EXPECT_FALSE(zombie->IsDying());
      // The plain one keeps its trident through the magnet's reach, since it could throw it.
      EXPECT_TRUE(zombie.As<::DrownZombie>()->isThrow);
    }
  }
}

TEST_F(Ashore, ATridentTakesAFifthOfAPlantsHealthAndAtLeastSixty) {
  for (const int health : {1000, 100}) {
    SCOPED_TRACE(health);
    EmptyLawn(Lawn::Night);
    const auto target = Place(PlantType::WallNut, 0, 2);
    // Current and maximum health are set together, so the plant starts out whole at either size.
    target->thePlantHealth = target->thePlantMaxHealth = health;
    const auto thrower = Spawn(DrownZombie, 2, 8);
    ASSERT_TRUE(RunUntil([&] { return thrower.As<::DrownZombie>()->isThrow; }, 12));
    ASSERT_TRUE(RunUntil([&] { return target->thePlantHealth < health; }, 4));
    // A plant of 1000 loses a fifth, 200, and keeps 800. For a plant of 100 a fifth would be 20,
    // so the minimum of 60 applies and 40 remain.
    EXPECT_EQ(target->thePlantHealth, health - std::max(60, health / 5));
  }
}

TEST_F(Ashore, AFiercerTridentOnAHugePlantSaturatesInsteadOfWrappingRound) {
  TravelMgr::Begin()->debuff[Debuff::Trident_damage] = true;
  // Pretends that an elite is on the board without spawning one.
  TheBoard().ultimateFootBallDrownCount = 1;
  const auto target = Place(PlantType::WallNut, 0, 2);
  // A fifth of this is 200 million, so a factor above ten would exceed what an int can hold.
  target->thePlantHealth = target->thePlantMaxHealth = 1'000'000'000;
  const auto thrower = Spawn(DrownZombie, 2, 8);
  ASSERT_TRUE(RunUntil([&] { return thrower.As<::DrownZombie>()->isThrow; }, 12));
  // A hit held at the largest int kills the plant. One that wrapped to a negative number would not
  // bring its health down to zero.
  EXPECT_TRUE(RunUntil([&] { return !target || target->thePlantHealth <= 0; }, 4));
}

/// The tridents of ordinary throws in a row that have been seen so far.
struct TridentCount {
  std::set<const void*> seen;
  int row;

  // Sees the tridents that are in the air at the moment of the call, so it has to be polled. The
  // set keeps those already seen, and the result never falls when one lands and is removed.
  int operator()() {
    for (const auto node : Driver::TheBoard().node->Children()) {
      const auto weapon = node->Get<DrownWeapon>();
      if (weapon && !weapon->big && weapon->theRow == row) seen.insert(weapon.Pointer());
    }
    return static_cast<int>(seen.size());
  }
};

TEST_F(Ashore, ATridentWhoseTargetIsGoneFallsHarmlessly) {
  const auto target = Place(PlantType::WallNut, 0, 2);
  const auto thrower = Spawn(DrownZombie, 2, 8);
  ASSERT_TRUE(RunUntil([&] { return thrower.As<::DrownZombie>()->isThrow; }, 12));
  // Returns the first trident found among the board's children, or an empty reference when there
  // is none.
  const auto flying = [] {
    for (const auto node : TheBoard().node->Children()) {
      if (const auto weapon = node->Get<DrownWeapon>()) return weapon;
    }
    return Ref<DrownWeapon>();
  };
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(flying()); }, 2));
  // The plant is removed in mid flight, without any damage. The trident must then end by itself
  // and not wait for a target that no longer exists.
  Destroy(target->node);
  EXPECT_TRUE(RunUntil([&] { return !flying(); }, 4));
}

TEST_F(Ashore, AFreezeOrAFireLineLeavesAFlyingTridentBe) {
  const auto target = Place(PlantType::WallNut, 0, 2);
  const auto thrower = Spawn(DrownZombie, 2, 8);
  ASSERT_TRUE(RunUntil([&] { return thrower.As<::DrownZombie>()->isThrow; }, 12));
  Ref<DrownWeapon> trident;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const auto node : TheBoard().node->Children()) {
          if (const auto weapon = node->Get<DrownWeapon>()) trident = weapon;
        }
        return static_cast<bool>(trident);
      },
      2));
  // A trident does not belong to the zombies' balls, and the two effects below must not remove it
  // as if it did.
  EXPECT_FALSE(TheBoard().zombieBalls.Contains(trident));
  // The freeze is centred on the trident itself, and the fire line runs along its row.
  TheBoard().CreateFreeze(trident->node->Position());
  TheBoard().CreateFireLine(2);
  RunFrames(1);
  ASSERT_TRUE(trident);
  // Still flying is not enough: it must also reach its target and hurt it.
  EXPECT_TRUE(RunUntil([&] { return target->thePlantHealth < target->thePlantMaxHealth; }, 4));
}

TEST_F(Ashore, TheElitesNutLooksSpentOnlyBelowAThirdOfItsHealth) {
  const auto elite = Spawn(UltimateFootballDrown, 2, 9.9f);
  ASSERT_TRUE(elite->theFirstArmor);
  const auto worn = elite->theFirstArmor->Find("worn"), spent = elite->theFirstArmor->Find("spent");
  ASSERT_TRUE(worn && spent);
  // A maximum of 3000 puts the thirds on whole numbers. At 2001 the nut looks new, at 2000 it is
  // worn, at exactly 1000 it is still worn, and at 999 it is spent.
  elite->theFirstArmorMaxHealth = 3000;
  const struct {
    int health;
    bool worn, spent;
  } kCases[] = {{2001, false, false}, {2000, true, false}, {1000, true, false}, {999, false, true}};
  for (const auto& step : kCases) {
    SCOPED_TRACE(step.health);
    elite->theFirstArmorHealth = step.health;
    // Called directly to refresh the look from the health that was just set, without dealing
    // damage.
    elite->FirstArmorBroken();
    EXPECT_EQ(worn->IsActiveSelf(), step.worn);
    EXPECT_EQ(spent->IsActiveSelf(), step.spent);
  }
}

TEST_F(Ashore, AHugeTridentBreaksEveryPlantUnderItsFlight) {
  RefList<Plant> nuts;
  for (int column = 4; column < 9; ++column) nuts.Add(Place(PlantType::WallNut, column, 2));
  Spawn(UltimateFootballDrown, 2, 9.9f);
  // The list stops counting plants that are gone, so zero means that all five nuts were broken.
  EXPECT_TRUE(RunUntil([&] { return nuts.Count() == 0; }, 7)) << nuts.Count() << " left, the nearest first";
}

TEST_F(Ashore, AnEliteCallsItsRunnersWhoThrowWhileItLivesAndItsTridentBarsTheRow) {
  RefList<Plant> nuts;
  for (int column = 0; column < 6; ++column) nuts.Add(Place(PlantType::WallNut, column, 2));
  const auto elite = Spawn(UltimateFootballDrown, 2, 9.9f);
  // One huge trident breaks each of them that it passes low enough to strike.
  ASSERT_TRUE(RunUntil([&] { return nuts.Count() <= 4; }, 6));
  for (const auto nut : nuts) EXPECT_EQ(nut->thePlantHealth, nut->thePlantMaxHealth);
  // The elite and one runner for each row, which makes six on a board of five rows.
  EXPECT_EQ(Zombies().Count(), 1 + TheBoard().rowNum);
  const auto trident = [] {
    for (const auto node : TheBoard().node->Children()) {
      // Accepts the huge trident after it has landed, not while it is in flight.
      if (const auto weapon = node->Get<DrownWeapon>(); weapon && weapon->big && weapon->land) return weapon;
    }
    return Ref<DrownWeapon>();
  };
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(trident()); }, 3));
  // The nuts make way for a peashooter in column 0. A frame passes first so that the square is
  // free again.
  for (const auto nut : nuts) Destroy(nut->node);
  RunFrames(1);
  Place(PlantType::Peashooter, 0, 2);
  // The shots of the peashooter are stopped by the trident that bars the row, which it counts as
  // hits.
  EXPECT_TRUE(RunUntil([&] { return trident()->hitTimes > 0; }, 5));

  // Row 4 is not the elite's own, so what is counted here was thrown by a runner.
  TridentCount thrown{.row = 4};
  EXPECT_TRUE(RunUntil([&] { return thrown() >= 3; }, 8));
  elite->Die(ZombieDeath::Removed);
  EXPECT_EQ(TheBoard().ultimateFootBallDrownCount, 0);
  // Gives throws that had already begun time to appear. From then on the count must stand still,
  // as the runners stop throwing without the elite.
  RunFor(2);
  const int last = thrown();
  RunFor(3);
  EXPECT_EQ(thrown(), last);
  // The huge trident blows up in the end. The runners must not reach the house before.
  for (const auto zombie : Zombies()) zombie->Die(ZombieDeath::Removed);
  RunFor(31);
  EXPECT_FALSE(trident());
}

}  // namespace
