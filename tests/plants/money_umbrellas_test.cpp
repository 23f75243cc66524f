/*
 * Covers what the coin-paying umbrellas do: block lobbed shots for coins, shove zombies with a
 * paid skill, and relay or throw back shells. The tests drop a shot on an umbrella or call its
 * skill, then count coins, zombies or bullets. Coins stay in the scene between steps, so tests
 * that act more than once compare counts before and after. The fusion recipes and the buffs of a
 * travel run are checked here too.
 */
#include "board/blow.h"
#include "engine/scene/scene.h"
#include "input/money.h"
#include "modes/travel_mgr.h"
#include "plants/core/plant_kit.h"
#include "plants/defence/umbrellas.h"
#include "support/game.h"

namespace {

class MoneyUmbrellas : public Battle {
 protected:
  // Counts the coins of one type in the whole scene, whoever paid them.
  static int CoinsOf(ItemType type) {
    return Scene::Top().GetAllInTree<CoinMoney>().Where([&](auto coin) { return coin->theCoinType == type; }).Count();
  }
  static Ref<Bullet> LobOnto(Ref<Plant> plant, BulletType type = BulletType::Basketball) {
    // The shot starts 2.5 above the plant in its own row, and the negative Vy sends it straight
    // down.
    const auto shot =
        CreateBullet::SetBullet(plant->Ground() + Vec2{0, 2.5f}, plant->thePlantRow, type, MoveWay::Throw);
    shot->Vy = -4;
    return shot;
  }
  /// A zombie that stands to the umbrella's right with that share of its health.
  Ref<Zombie> Weakened(ZombieType kind, int row, float share) {
    const auto zombie = Spawn(kind, row, Mouse::GetBoxXFromColumn(kColumn) + 1);
    zombie->theOriginSpeed = 0;
    // The maximum is set first, since the health is a share of it. The armour is cleared so that
    // only this share decides.
    zombie->theMaxHealth = 100000;
    zombie->theHealth = share * zombie->theMaxHealth;
    zombie->theFirstArmorHealth = zombie->theFirstArmorMaxHealth = 0;
    return zombie;
  }
  static RefList<Zombie> OfKind(ZombieType kind) {
    // Dying zombies stay listed for a while, so they are left out.
    return Zombies().Where([&](auto zombie) { return zombie->theZombieType == kind && !zombie->IsDying(); });
  }
  static constexpr int kColumn = 3, kRow = 2;
};

TEST_F(MoneyUmbrellas, ASilverOnePaysOneSmallCoinForABlockAndAGoldOneTwo) {
  for (const auto& [kind, coins] : {std::pair{PlantType::SilverUmbrella, 1}, {PlantType::GoldUmbrella, 2}}) {
    const auto umbrella = Place(kind, kColumn, kRow);
    RunFrames(1);
    const int before = CoinsOf(ItemType::SmallSilverCoin);
    LobOnto(umbrella)->isZombieBullet = true;
    ASSERT_TRUE(RunUntil([&] { return CoinsOf(ItemType::SmallSilverCoin) > before; }, 3));
    // One more frame, so that the second coin of the gold umbrella would be counted too.
    RunFrames(1);
    EXPECT_EQ(CoinsOf(ItemType::SmallSilverCoin) - before, coins) << EnumName(kind);
    EXPECT_EQ(umbrella->thePlantHealth, umbrella->thePlantMaxHealth);
    umbrella->Die();
    // Leaves time for the old umbrella to go before the next is placed in the same cell.
    RunFor(2);
  }
}

TEST_F(MoneyUmbrellas, ASkillBoughtDuringItsCooldownCostsNothing) {
  const auto umbrella = Place(PlantType::GoldUmbrella, kColumn, kRow);
  RunFrames(2);
  ASSERT_TRUE(Money::Instance) << "a money umbrella shows the bank";
  Board& board = TheBoard();
  board.theMoney = 10000;
  Money::Instance->ReinforcePlant(umbrella);
  const int afterOne = board.theMoney;
  EXPECT_EQ(afterOne, 10000 - Money::GetSuperSkillCost(PlantType::GoldUmbrella));
  RunFor(3);
  // Only 3 s have passed, so the purchase must be refused without taking money.
  Money::Instance->ReinforcePlant(umbrella);
  EXPECT_EQ(board.theMoney, afterOne);
  RunFor(5);
  // Counted from the first use, 8 s have passed, which is more than the cooldown. The refused
  // purchase must not have restarted it.
  EXPECT_TRUE(umbrella->SuperSkill()) << "its cooldown is 7.5 s";
}

// The lower the zombie's health, the better the coin zombie. The super umbrella makes gold at
// 0.05, silver at 0.2 and nothing at 0.5, while the emerald one still makes gold at 0.15 and
// silver at 0.3. The gold umbrella changes nobody, even at 0.05.
TEST_F(MoneyUmbrellas, APaidShoveTurnsWeakZombiesIntoCoinZombies) {
  struct Case {
    PlantType umbrella;
    ZombieType zombie;
    float share;
    ZombieType becomes;  // `Nothing` when it stays
  };
  using enum ZombieType;
  const Case cases[] = {
      {PlantType::GoldUmbrella, NormalZombie, 0.05f, Nothing},
      {PlantType::SuperUmbrella, NormalZombie, 0.05f, GoldZombie},
      {PlantType::SuperUmbrella, NormalZombie, 0.2f, SilverZombie},
      {PlantType::SuperUmbrella, NormalZombie, 0.5f, Nothing},
      {PlantType::EmeraldUmbrella, NormalZombie, 0.3f, SilverZombie},
      {PlantType::EmeraldUmbrella, NormalZombie, 0.15f, GoldZombie},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(EnumName(test.umbrella) + " " + std::to_string(test.share));
    const auto umbrella = Place(test.umbrella, kColumn, kRow);
    RunFrames(2);
    const auto zombie = Weakened(test.zombie, kRow, test.share);
    ASSERT_TRUE(umbrella->SuperSkill());
    RunFor(1.5);
    if (test.becomes == Nothing) {
      EXPECT_TRUE(OfKind(GoldZombie).empty() && OfKind(SilverZombie).empty());
      if (test.umbrella == PlantType::SuperUmbrella) {
        ASSERT_TRUE(zombie);
        // A zombie too strong to be changed is pushed to another row, and either flag shows that
        // this has begun.
        EXPECT_TRUE(zombie->eatGarlic || zombie->isChangingRow);
      }
    } else {
      // The weak zombie is replaced by a new one and not changed in place, so its reference must
      // be empty.
      EXPECT_FALSE(zombie);
      EXPECT_EQ(OfKind(test.becomes).Count(), 1);
    }
    for (const auto plant : Plants()) plant->Die();
    // Zombies made by the skill are removed as well, or the next case would count them.
    for (const auto other : Zombies()) other->Die(ZombieDeath::Removed);
    RunFor(1);
  }
}

TEST_F(MoneyUmbrellas, AWeakGiantDiesForDiamondsAndAWeakSwimmerIsPaidOut) {
  EmptyLawn(Lawn::Pool);
  const auto umbrella = Place(PlantType::SuperUmbrella, kColumn, 1);
  RunFrames(2);
  // No giant walks yet; a walker stands in for one.
  const auto giant = Weakened(ZombieType::NormalZombie, 1, 0.05f);
  // Only the type is changed, after the health was set, so the skill sees a giant with a twentieth
  // of its health.
  giant->theZombieType = ZombieType::Gargantuar;
  const auto swimmer = Weakened(ZombieType::NormalZombie, 2, 0.05f);
  ASSERT_TRUE(TheBoard().IsWaterRow(2));
  ASSERT_TRUE(umbrella->SuperSkill());
  RunFor(1.2);
  EXPECT_TRUE(!giant || giant->IsDying());
  EXPECT_FALSE(swimmer);
  // On land this share of health would give a gold zombie. In the water row the swimmer goes
  // without one.
  EXPECT_TRUE(OfKind(ZombieType::GoldZombie).empty());
  EXPECT_EQ(CoinsOf(ItemType::DiamondCoin), 6);
}

TEST_F(MoneyUmbrellas, FlyingImpsAreBlownAwayForThreeDiamondsInAll) {
  const auto umbrella = Place(PlantType::SuperUmbrella, kColumn, kRow);
  RunFrames(2);
  RefList<Zombie> imps;
  for (const int row : {kRow, kRow + 1}) {
    imps.Add(Weakened(ZombieType::NormalZombie, row, 1));
    // Full health rules out the change into coin zombies, so only the flying status decides what
    // happens.
    imps[imps.size() - 1]->theStatus = ZombieStatus::Imp_fly;
  }
  ASSERT_TRUE(umbrella->SuperSkill());
  RunFor(1);
  for (const auto imp : imps) EXPECT_TRUE(imp && imp->node->Get<Blow>());
  // Two imps in two rows bring three diamonds together and not three each, while the small silver
  // coins come to one for each imp.
  EXPECT_EQ(CoinsOf(ItemType::DiamondCoin), 3);
  EXPECT_EQ(CoinsOf(ItemType::SmallSilverCoin), 2);
}

TEST_F(MoneyUmbrellas, RelayedShellsGrowHarderWithoutOverflowing) {
  const Ref<TravelMgr> run = TravelMgr::Begin();
  run->advancedUpgrades[AdvancedBuff::EmeraldRelay] = true;
  RefList<Plant> umbrellas;
  for (const int column : {2, 4, 6}) umbrellas.Add(Place(PlantType::EmeraldUmbrella, column, kRow));
  const auto zombie = Spawn(ZombieType::NormalZombie, kRow, Mouse::GetBoxXFromColumn(8));
  zombie->theOriginSpeed = 0;
  RunFrames(2);
  const auto shell = LobOnto(umbrellas[0], BulletType::Cabbage);
  // The shell needs its target named, since the umbrella is meant to catch it and pass it on to
  // the next.
  shell->targetPlant = umbrellas[0];
  shell->theBulletDamage = 40;
  ASSERT_TRUE(RunUntil([&] { return shell && shell->targetPlant == umbrellas[2] && shell->umbrellaed; }, 6));
  // Each relay multiplies the damage by 2.25 and drops the fraction: 90 becomes 202.5, kept as
  // 202, and that becomes 454.5, kept as 454.
  EXPECT_EQ(shell->theBulletDamage, 454);  // 40, 90, 202 and 454

  const auto strong = LobOnto(umbrellas[1], BulletType::Cabbage);
  strong->targetPlant = umbrellas[1];
  // A single relay would carry this past the largest int, so the result must stop at INT_MAX.
  strong->theBulletDamage = INT_MAX / 2;
  ASSERT_TRUE(RunUntil([&] { return strong && strong->targetPlant == umbrellas[2]; }, 3));
  EXPECT_EQ(strong->theBulletDamage, INT_MAX);
  Destroy(run);
}

TEST_F(MoneyUmbrellas, ABatPaysASilverCoinOnlyWhileTheBankHasRoom) {
  const auto umbrella = Place(PlantType::EmeraldUmbrella, kColumn, kRow);
  const auto zombie = Spawn(ZombieType::NormalZombie, kRow, Mouse::GetBoxXFromColumn(7));
  zombie->theOriginSpeed = 0;
  RunFrames(2);
  // The limit itself still pays, and one above it does not.
  for (const auto& [money, coins] : {std::pair{Money::kMostMoney, 1}, {Money::kMostMoney + 1, 0}}) {
    TheBoard().theMoney = money;
    const int before = CoinsOf(ItemType::SilverCoin);
    const auto shell = LobOnto(umbrella, BulletType::Cabbage);
    shell->targetPlant = umbrella;
    // The shell may be gone or may be marked as bounced, and both mean that the umbrella has dealt
    // with it.
    ASSERT_TRUE(RunUntil([&] { return !shell || shell->umbrellaed; }, 3));
    EXPECT_EQ(CoinsOf(ItemType::SilverCoin) - before, coins) << money;
    RunFor(2);
  }
}

TEST_F(MoneyUmbrellas, TheRedEmeraldOneTakesATenthAndThrowsLobsBackAsMelons) {
  const auto umbrella = Place(PlantType::RedEmeraldUmbrella, kColumn, kRow);
  RunFrames(2);
  umbrella->TakeDamage(109);
  // A tenth of 109 is 10.9, of which the whole part, 10, is taken.
  EXPECT_EQ(umbrella->thePlantHealth, umbrella->thePlantMaxHealth - 10);
  const auto lob = LobOnto(umbrella);
  lob->isZombieBullet = true;
  ASSERT_TRUE(RunUntil([&] { return !lob; }, 3));
  const auto melons = Bullets().Where([](auto bullet) { return bullet->theBulletType == BulletType::MelonBullet; });
  ASSERT_EQ(melons.Count(), 1);
  // The melon that comes back is the umbrella's own shot: it no longer counts as a zombie's and
  // carries the umbrella's damage, not that of the lob.
  EXPECT_FALSE(melons.First()->isZombieBullet);
  EXPECT_EQ(melons.First()->theBulletDamage, umbrella->attackDamage);
}

TEST_F(MoneyUmbrellas, TheRecipesMakeTheUmbrellasAndTheHypnoMagnet) {
  struct Case {
    PlantType standing, placed, result;
  };
  using enum PlantType;
  // Both settings are made before the first plant is placed, so they hold for every case in the
  // table.
  TheBoard().boardTag.enableAllTravelPlant = true;
  std::ranges::fill(GameAPP::clgLevelCompleted, true);
  const Case cases[] = {
      {Umbrellaleaf, Marigold, SilverUmbrella},
      {Marigold, Umbrellaleaf, SilverUmbrella},
      {GoldUmbrella, Garlic, SuperUmbrella},
      {GoldGarlic, Umbrellaleaf, SuperUmbrella},
      {SuperUmbrella, CabbageUmbrella, EmeraldUmbrella},
      {EmeraldUmbrella, Melonpult, RedEmeraldUmbrella},
      {RedEmeraldUmbrella, Cabbagepult, EmeraldUmbrella},
      {Magnetshroom, HypnoShroom, HypnoMagnet},
      {HypnoShroom, Magnetshroom, HypnoMagnet},
  };
  for (const Case& test : cases) {
    Place(test.standing, kColumn, kRow);
    RunFrames(1);
    // SetPlant places onto the occupied cell and returns the fused plant, or an empty reference
    // when there is no fusion.
    const Ref<Plant> fused = CreatePlant::SetPlant(kColumn, kRow, test.placed);
    ASSERT_TRUE(fused) << EnumName(test.result);
    EXPECT_EQ(fused->thePlantType, test.result);
    for (const auto plant : Plants()) plant->Die(DieReason::ByShovel);
    RunFrames(2);
  }
}

TEST_F(MoneyUmbrellas, UnderItsBuffAnEmeraldOneShovesByItselfButNotAtVehicles) {
  const Ref<TravelMgr> run = TravelMgr::Begin();
  run->advancedUpgrades[AdvancedBuff::EmeraldAutoSkill] = true;
  const auto umbrella = Place(PlantType::EmeraldUmbrella, kColumn, kRow);
  RunFrames(2);
  const auto zombie = Weakened(ZombieType::NormalZombie, kRow + 2, 1);
  RunFor(0.5);
  // The skill starts flashCountDown, so zero shows that the umbrella has not fired.
  EXPECT_EQ(umbrella->flashCountDown, 0) << "it fired at a zombie two rows away";
  zombie->theZombieType = ZombieType::DriverZombie;
  zombie->theZombieRow = kRow;
  // Changing the row number does not move the node, so it is shifted to the umbrella's height as
  // well.
  zombie->node->Move({0, umbrella->Ground().y - zombie->Ground().y});
  RunFor(0.5);
  EXPECT_EQ(umbrella->flashCountDown, 0) << "it fired at a vehicle";
  // Only the type changes back, so the shove that follows shows that the vehicle type alone held
  // it off.
  zombie->theZombieType = ZombieType::NormalZombie;
  ASSERT_TRUE(RunUntil([&] { return umbrella->flashCountDown > 0; }, 0.5));
  Destroy(run);
}

}  // namespace
