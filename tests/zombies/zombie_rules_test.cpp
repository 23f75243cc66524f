/*
 * Checks the rules that zombies have in common: damage through shield and helmet, effects and
 * their timing, changes of row, the chain of one kind, charm, bites and the figures shown outside
 * play. Rules that depend on time run at two frame rates and must give the same result at both.
 * Many tests are tables of cases in which an entry holds the action and the values it must leave
 * behind. Fields are often set by hand first, so that the expected numbers follow from the case
 * alone.
 */
#include "engine/ui/text.h"
#include "modes/travel_mgr.h"
#include "support/game.h"
#include "zombies/core/zombie_kit.h"
#include "zombies/special/dancers.h"

namespace {

constexpr ZombieType kWalker = ZombieType::NormalZombie;

/// For the rules that depend on time: at a low and a high frame rate.
class ZombiesInTime : public Battle, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    // Set before the lawn is made, so the whole test runs at the rate of its parameter.
    fps = GetParam();
    EmptyLawn();
  }
  // Fixes speed and clip so that a walker covers 0.2 units a second. The distances expected in the
  // timed tests rest on that pace.
  Ref<Zombie> Walker(int row, float x = 8) {
    const auto zombie = Spawn(kWalker, row, x);
    zombie->theOriginSpeed = 1;
    zombie->anim->Play("walk");
    return zombie;
  }
};
INSTANTIATE_TEST_SUITE_P(, ZombiesInTime, testing::Values(30, 200));

class ZombieRules : public Battle {};

TEST_F(ZombieRules, DamageTypesPassShieldHelmetAndBodyEachInTheirOwnWay) {
  using enum DmgType;
  struct Case {
    DmgType type;
    // After the damage dealt come the health left to shield and helmet and the health the body
    // loses.
    int damage, shield, helmet, lost;
    bool chilled = false;
  };
  // Against a shield of 50 and a helmet of 70.
  const Case cases[]{{Normal, 50, 0, 70, 0},       {Normal, 100, 0, 20, 0},
                     {Normal, 130, 0, 0, 10},      {NormalAll, 100, 0, 0, 30},
                     {Explode, 20, 30, 50, 0},     {Ice, 40, 10, 70, 0},
                     {Ice, 60, 0, 60, 0, true},    {IceAll, 40, 10, 30, 0, true},
                     {Shieldless, 100, 50, 0, 30}, {IceShieldless, 9, 50, 61, 0, true},
                     {RealDamage, 100, 0, 0, 100}, {Squash, 100, 0, 0, 30},
                     {Carred, 100, 0, 0, 30},      {DmgType{8}, 100, 50, 70, 0},
                     {Normal, -5, 50, 70, 0}};
  // A normal hit of 130 spends 50 on the shield, 70 on the helmet and 10 on the body. The kinds
  // that hit everything strike shield and helmet with the full amount, so 100 leaves 30 for the
  // body. Ice of 40 is stopped by the shield and does not chill, while 60 gets past it and does.
  // Real damage reaches the body undiminished, and an unknown type or a negative amount changes
  // nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} {}", EnumName(c.type), c.damage));
    const auto zombie = Spawn(ZombieType::IronPeaDoorZombie, 2, 8);
    zombie->theSecondArmorHealth = 50;
    zombie->theFirstArmorHealth = 70;
    zombie->TakeDamage(c.type, c.damage);
    EXPECT_EQ(zombie->theSecondArmorHealth, c.shield);
    EXPECT_EQ(zombie->theFirstArmorHealth, c.helmet);
    // The piece itself must go together with its last point of health.
    EXPECT_EQ(static_cast<bool>(zombie->theSecondArmor), c.shield > 0);
    EXPECT_EQ(static_cast<bool>(zombie->theFirstArmor), c.helmet > 0);
    EXPECT_EQ(zombie->theMaxHealth - zombie->theHealth, c.lost);
    EXPECT_EQ(zombie->coldSpeed < 1, c.chilled);
  }
}

// The body of a zombie that lost its door may lose its arm to a hit that its helmet takes whole, unless the hit
// stops at the helmet.
TEST_F(ZombieRules, OnlyOrdinaryHitsStopAtAHelmetThatTakesThemWhole) {
  using enum DmgType;
  for (const auto& [type, armLost] :
       {std::pair{Normal, false}, {Ice, false}, {Carred, false}, {NormalAll, true}, {Explode, true}, {Squash, true}}) {
    SCOPED_TRACE(EnumName(type));
    const auto zombie = Spawn(ZombieType::IronPeaDoorZombie, 2, 8);
    zombie->theSecondArmorHealth = 20;
    zombie->theFirstArmorHealth = 70;
    zombie->theHealth = 150;  // below two thirds, its arm held on by the door
    // A hit of 30 breaks the shield of 20 in all six cases. A normal one passes 10 on to the
    // helmet and one that hits everything the full 30, so the helmet of 70 holds either way and
    // the body stays at 150.
    zombie->TakeDamage(type, 30);
    EXPECT_FALSE(zombie->theSecondArmor);
    EXPECT_TRUE(zombie->theFirstArmor);
    EXPECT_EQ(zombie->theHealth, 150);
    EXPECT_EQ(zombie->loseHand, armLost);
  }
}

TEST_F(ZombieRules, DamageFactorsMultiplyAndSaturate) {
  const auto zombie = Spawn(kWalker, 2, 8);
  GameAPP::difficulty = 5;
  EXPECT_EQ(zombie->GetDamage(10, false), 4);
  // The reduction at this difficulty must not swallow a small hit: 2 still does 1 damage.
  EXPECT_EQ(zombie->GetDamage(2, false), 1);
  EXPECT_EQ(zombie->GetDamage(10, true), 10);
  GameAPP::difficulty = 2;

  auto& buffs = GameAPP::gameAPP->GetOrAdd<TravelMgr>()->advancedUpgrades;
  buffs[AdvancedBuff::CriticalHit] = true;
  EXPECT_EQ(zombie->GetDamage(1800, false), 1800);
  EXPECT_EQ(zombie->GetDamage(2000, false), 3800);
  buffs[AdvancedBuff::Corruption] = true;
  zombie->takeDamageTimes = 10;
  zombie->SetJalaed();
  EXPECT_EQ(zombie->GetDamage(100, false), 225);
  // The factors in force would lift this far beyond the range of an int. The result has to stop at
  // the largest value and not turn negative.
  EXPECT_EQ(zombie->GetDamage(INT_MAX, false), INT_MAX);
}

TEST_F(ZombieRules, BlastsLeaveAshesUnlessTheHelmetHoldsAtHighDifficulty) {
  // The order matters. The first round must find no ashes on the board, so the difficulty that
  // leaves them comes last, and those are the ashes that have to fade afterwards.
  for (const int difficulty : {5, 2}) {
    GameAPP::difficulty = difficulty;
    const auto zombie = Spawn(ZombieType::BucketZombie, 2, 8);
    zombie->Charred();
    EXPECT_EQ(zombie->IsDoomed(), difficulty == 2);
    EXPECT_EQ(static_cast<bool>(TheBoard().node->Find("Zombie_Charred")), difficulty == 2);
  }
  RunFor(2.5);
  EXPECT_FALSE(TheBoard().node->Find("Zombie_Charred"));
}

TEST_F(ZombieRules, AHiddenHealthLabelIsKeptCurrentForWhenItIsShown) {
  const auto zombie = Spawn(kWalker, 2, 8);
  ASSERT_TRUE(zombie->healthText && !zombie->healthText->node->IsActiveSelf());
  // The damage falls while the label is hidden. Showing it must give 220 of 270 at once, without
  // another hit to refresh it.
  zombie->TakeDamage(DmgType::Normal, 50);
  TheBoard().ShowZombieHealth();
  EXPECT_EQ(zombie->healthText->GetText(), "HP：220/270\n");
}

TEST_P(ZombiesInTime, AHeadlessZombieStopsBitingDecaysAndCanStillFlashAndBeCharmed) {
  TheBoard().ShowZombieHealth();
  const auto plant = Place(PlantType::SunFlower, 5, 2);
  const auto zombie = Walker(2, plant->Ground().x + 0.4f);
  RunFor(1.3);
  EXPECT_EQ(plant->thePlantMaxHealth - plant->thePlantHealth, 100);

  // Takes a walker from 270 to 80, which costs it arm and head in one blow.
  zombie->TakeDamage(DmgType::Normal, 190);
  EXPECT_TRUE(zombie->loseHand && zombie->beforeDying);
  EXPECT_EQ(zombie->healthText->GetText(), "HP：80/270\n");
  RunFor(2);
  // The same 100 as before the blow, so the headless zombie has not bitten in these two seconds.
  EXPECT_EQ(plant->thePlantMaxHealth - plant->thePlantHealth, 100);
  // It decays by 27 a second, a tenth of its full health, so about 26 are left after two seconds.
  EXPECT_NEAR(zombie->theHealth, 80 - 2 * 27, 1.5);
  zombie->TakeDamage(DmgType::Normal, 100);
  // Charm comes right after the hit that used up the rest. The body must still go away and count
  // as one kill.
  zombie->SetMindControl();
  EXPECT_TRUE(RunUntil([&] { return !zombie; }, 2));
  EXPECT_EQ(TheBoard().killZombieCount, 1);
}

TEST_P(ZombiesInTime, EffectsSlowOrStopItForTheirTime) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*apply)(Zombie&);
    float walked;  // in 4 s, as seconds at full pace
    int lost = 0;
  };
  // A chill or a grip halves the pace. Two seconds of chill in a run of four give 1 + 2 = 3, and a
  // chill of ten replaced by one of one gives 0.5 + 3 = 3.5. Two grips of a second add up to two
  // and give 3 again. Butter for three seconds leaves one second of walking.
  const Case cases[]{
      {"nothing", [](Zombie&) {}, 4},
      {"chill", [](Zombie& z) { z.SetCold(2); }, 3},
      {"a shorter chill replaces", [](Zombie& z) { z.SetCold(10), z.SetCold(1); }, 3.5f},
      {"grips add up", [](Zombie& z) { z.SetGrap(1), z.SetGrap(1); }, 3},
      {"chill and grip", [](Zombie& z) { z.SetCold(2), z.SetGrap(2); }, 1},
      {"freeze, then chill", [](Zombie& z) { z.SetFreeze(2), z.SetFreeze(1); }, 1},
      {"the meter freezes", [](Zombie& z) { z.AddfreezeLevel(60), z.AddfreezeLevel(40); }, 0},
      {"fire thaws", [](Zombie& z) { z.SetFreeze(4), z.Warm(); }, 4},
      {"but not a grip", [](Zombie& z) { z.SetCold(2), z.SetGrap(2), z.Warm(); }, 2},
      {"butter", [](Zombie& z) { z.Buttered(3); }, 1},
      {"poison", [](Zombie& z) { z.SetPoison(1.5f), z.SetPoison(1); }, 4, 80},
      {"fire ends poison", [](Zombie& z) { z.SetPoison(9), z.Warm(), z.AddPoisonLevel(); }, 4},
      // With no time to count down, these would hold it for ever.
      {"an empty freeze", [](Zombie& z) { z.SetFreeze(0); }, 4},
      {"an empty butter", [](Zombie& z) { z.Buttered(0); }, 4},
  };
  RefList<Zombie> zombies;
  for (const Case& c : cases) {
    // All of them share a row and a starting point, and the order of the list matches the order of
    // the cases, so one index serves for both.
    zombies.Add(Walker(2));
    c.apply(*zombies.Slots().back());
  }
  RunFor(4);
  for (int i = 0; i < zombies.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    // A walker without effects comes 0.2 x 4 = 0.8 units far in the four seconds.
    EXPECT_NEAR(8 - zombies[i]->Ground().x, 0.2f * cases[i].walked, 0.02f);
    EXPECT_EQ(270 - zombies[i]->theHealth, cases[i].lost);
  }
}

TEST_F(ZombieRules, EffectsThatEndLeaveTheCharmedTheirTintAndTheDeadTheirRow) {
  const auto charmed = Spawn(kWalker, 2, 8), dead = Spawn(kWalker, 2, 6);
  // The poison runs out after the charm has begun. Its end must give back the charmed tint and not
  // the plain colour.
  charmed->SetPoison(0.5f);
  charmed->SetMindControl();
  // The garlic would move this one to another row within a tenth of a second, but it dies first.
  // Its body must stay in row 2 and be drawn there.
  dead->EatGarlic({}, 0.1f);
  dead->Die();
  RunFor(1);
  EXPECT_EQ(charmed->spriteRenderers[0]->color, (Color{210 / 255.f, 120 / 255.f, 1}));
  ASSERT_TRUE(dead);
  EXPECT_EQ(dead->theZombieRow, 2);
  EXPECT_EQ(dead->sortingGroup->sortingLayer, RowLayer(Row::Zombie, 2));
}

TEST_F(ZombieRules, BurningSpreadsOnDeathToNeighboursOnly) {
  const auto torch = Spawn(kWalker, 2, 5), near = Spawn(kWalker, 2, 5.5f), far = Spawn(kWalker, 2, 8);
  torch->SetJalaed();
  torch->Die();
  EXPECT_TRUE(near->isJalaed);
  // Catching the fire of a dying neighbour costs 100 of the 270. The walker three units away is
  // out of reach.
  EXPECT_EQ(near->theHealth, 170);
  EXPECT_FALSE(far->isJalaed);
  // A chill puts the burning out.
  near->SetCold(1);
  EXPECT_FALSE(near->isJalaed);
}

TEST_P(ZombiesInTime, RowChangesArriveOnTheGround) {
  const auto stepper = Walker(0), slider = Walker(0), stopped = Walker(0);
  stepper->theOriginSpeed = 9;  // each step is longer than any tolerance
  stepper->ChangeRowNotMove(3, 8);
  slider->EatGarlic({});
  stopped->ChangeRowNotMove(4, 8);
  RunFor(0.5);
  // Garlic slides a zombie across the rows without moving it along its own.
  EXPECT_NEAR(slider->Ground().x, 8, 0.01f);
  // Half a second into the change this one is still far from row 4. Stopping must settle it on a
  // real row, here row 1, and not between two.
  stopped->StopRowChange();
  ASSERT_TRUE(RunUntil([&] { return !stepper->isChangingRow; }, 5));
  EXPECT_NEAR(stepper->Ground().x, 8, 0.1f);
  RunFor(1);
  for (const auto& [zombie, row] : {std::pair{stepper, 3}, {slider, 1}, {stopped, 1}}) {
    EXPECT_EQ(zombie->theZombieRow, row);
    EXPECT_FALSE(zombie->isChangingRow);
    EXPECT_EQ(zombie->sortingGroup->sortingLayer, RowLayer(Row::Zombie, row));
    // Coming close is not enough: a zombie that has arrived must stand on the land height of its
    // new row.
    EXPECT_NEAR(zombie->Ground().y, Mouse::GetLandY(zombie->Ground().x, row), 0.001f);
  }
}

TEST_P(ZombiesInTime, AStandingZombieAlmostOnTheNextRowArrivesAtOnce) {
  const auto zombie = Walker(0);
  zombie->theOriginSpeed = 0;
  RunFor(0.1);
  const float x = zombie->Ground().x;
  // Only 0.005 separates it from row 1. With a speed of zero it could not walk that rest, so the
  // call itself has to finish the change, and no frame is run before the checks.
  zombie->AdjustPosition({x, Mouse::GetLandY(x, 1) + 0.005f});
  zombie->ChangeRowNotMove(1, 8);
  EXPECT_FALSE(zombie->isChangingRow);
  EXPECT_EQ(zombie->theZombieRow, 1);
  EXPECT_NEAR(zombie->Ground().y, Mouse::GetLandY(x, 1), 0.0001f);
}

TEST_P(ZombiesInTime, ASecondSlideTakesOverFromTheFirst) {
  const auto zombie = Walker(2);
  zombie->ChangeRowAndMove(1, 1);
  // The first slide takes a second, so at 0.3 it is under way and the old row still holds.
  RunFor(0.3);
  EXPECT_EQ(zombie->theZombieRow, 2);
  zombie->ChangeRowAndMove(3, 1);
  // At 1.1 seconds the first slide would have ended. If it still ran, it would put the zombie into
  // row 1 or mark the change as finished.
  RunFor(0.8);  // past the end of the first slide
  EXPECT_EQ(zombie->theZombieRow, 3);
  EXPECT_TRUE(zombie->isChangingRow);
  RunFor(3);
  EXPECT_EQ(zombie->theZombieRow, 3);
  EXPECT_FALSE(zombie->isChangingRow);
  EXPECT_EQ(zombie->sortingGroup->sortingLayer, RowLayer(Row::Zombie, 3));
  EXPECT_NEAR(zombie->Ground().y, Mouse::GetLandY(zombie->Ground().x, 3), 0.001f);
}

TEST_P(ZombiesInTime, ItFollowsTheRoofAndSwimsAtAWalkersPace) {
  EmptyLawn(Lawn::Roof);
  const auto climber = Walker(2, 2);
  RunFor(10);
  EXPECT_NEAR(climber->Ground().y, Mouse::GetLandY(climber->Ground().x, 2) + 0.3f, 0.01f);

  EmptyLawn(Lawn::Pool);
  const auto duck = Walker(2);
  // The plain kind was asked for, but in a water row it comes as its swimming kind.
  EXPECT_EQ(duck->theZombieType, ZombieType::ZombieDuck);
  // A kind that cannot swim gives no zombie there at all.
  EXPECT_FALSE(CreateZombie::SetZombie(2, ZombieType::FootballZombie));
  // Of the rows next to row 2 only row 3 is water too.
  EXPECT_EQ(duck->GetAvaliableRow(2), 3);
  RunFor(5);
  // Five seconds at 0.2 units a second take it from 8 to 7, the same pace as on land.
  EXPECT_NEAR(duck->Ground().x, 7, 0.03f);
  // A push of 50 would throw it far off the lawn, so it is stopped 2.2 units short of the right
  // limit.
  duck->KnockBack(50);
  EXPECT_NEAR(duck->Ground().x, duck->deadRight - 2.2f, 0.001f);
}

TEST_F(ZombieRules, AChainKeepsItsOrderAsItsMembersGo) {
  const auto a = Spawn(kWalker, 0, 8), b = Spawn(kWalker, 1, 8), c = Spawn(kWalker, 2, 8);
  Spawn(kWalker, 3, 8)->Die();  // before it could join
  RunFrames(1);
  // A newcomer goes in directly behind the head, so a, b and c spawned in turn are linked as a, c,
  // b.
  EXPECT_TRUE(a->next == c && c->next == b && !b->next);
  a->Die();
  // A dead member can still be asked for the head. The next in line has moved up and has nobody
  // before it.
  EXPECT_TRUE(a->ChainHead(kWalker) == c && !c->pre);
  // This one is destroyed without dying first, and the chain has to close up all the same.
  Destroy(c->node);
  RunFrames(1);
  EXPECT_TRUE(a->ChainHead(kWalker) == b);
}

TEST_F(ZombieRules, TheCharmedFightTheirOldSideAndTheLastEnemyWinsTheLevelOnce) {
  const auto turncoat = Spawn(ZombieType::BucketZombie, 2, 5), enemy = Spawn(kWalker, 2, 6);
  // On the last wave, losing the last enemy wins the level.
  TheBoard().theWave = TheBoard().theMaxWave;
  turncoat->SetMindControl();
  // Charming one of two leaves an enemy, so the level goes on.
  EXPECT_FALSE(TheBoard().over);
  ASSERT_TRUE(RunUntil([&] { return !enemy; }, 15));
  // The bucket has lost health, so the enemy fought back and did not just get eaten.
  EXPECT_LT(turncoat->theFirstArmorHealth, turncoat->theFirstArmorMaxHealth);
  turncoat->Die();
  EXPECT_EQ(TheBoard().killZombieCount, 2);
  // The turncoat falls after the level was won, which must not bring a second trophy.
  EXPECT_EQ(TheBoard().node->Children().Where([](Ref<Node> n) { return n->name == "TrophyPrefab"; }).Count(), 1);
}

TEST_F(ZombieRules, SomePlantsAnswerABite) {
  using enum PlantType;
  struct Case {
    PlantType kind;
    bool charmed, eaten;
    int plantLoses, biterKeeps;
  };
  const Case cases[]{{HypnoShroom, true, true, 0, 270},   {UltimateHypno, true, false, 0, 270},
                     {HypnoPuff, true, true, 0, 135},     {CactusPumpkin, false, false, 50, 220},
                     {CaltropNut, false, false, 50, 245}, {Garlic, false, false, 15, 270}};
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.kind));
    EmptyLawn();
    const auto plant = Place(SunFlower, 5, 2);
    const auto biter = Spawn(kWalker, 2, 8);
    plant->thePlantType = c.kind;  // the answer goes by the kind alone
    // One bite, given directly. A plant may be eaten by it, charm the biter or hurt it, and
    // CaltropNut for instance takes 25 of its 270.
    biter->AttackPlant(plant);
    EXPECT_EQ(biter->isMindControlled, c.charmed);
    // An eaten plant is on its way out, so its health is compared only for those that survive the
    // bite.
    EXPECT_EQ(plant->IsDoomed(), c.eaten);
    EXPECT_EQ(biter->theHealth, c.biterKeeps);
    if (!c.eaten) {
      EXPECT_EQ(plant->thePlantMaxHealth - plant->thePlantHealth, c.plantLoses);
    }
  }
}

TEST_F(ZombieRules, ACrusherFlattensItsOwnRowButBouncesOffATopLevelNut) {
  const auto nut = Place(PlantType::SunFlower, 5, 2), soft = Place(PlantType::SunFlower, 4, 2);
  const auto aside = Place(PlantType::SunFlower, 5, 1);
  nut->plantTag.nutPlant = true;
  nut->theLevel = 3;
  nut->thePlantHealth = nut->thePlantMaxHealth = 4000;
  const auto crusher = Spawn(kWalker, 2, 5);
  const auto crash = [&](Ref<Plant> plant) { return crusher->CrashEntity(plant->node->Get<Collider>()); };
  // The plant stands at the same column but one row off, so the crusher has to refuse it.
  EXPECT_FALSE(crash(aside));
  EXPECT_TRUE(crash(soft) && soft->isCrashed);
  EXPECT_TRUE(crash(nut) && !nut->isCrashed);
  EXPECT_LT(nut->thePlantHealth, 4000);
  // The nut of the top level is hurt but not flattened, and throws the crusher one unit back, from
  // 5 to 6.
  EXPECT_NEAR(crusher->Ground().x, 6, 0.001f);
}

TEST_F(ZombieRules, ModesDropSunByBulkAndOnlyOnce) {
  TheBoard().boardTag.isShooting = true;
  for (const auto& [kind, suns] :
       {std::pair{kWalker, 1}, {ZombieType::DollSilver, 2}, {ZombieType::NewYearZombie, 1}}) {
    const int before = TheBoard().theTotalNumOfCoin;
    const auto zombie = Spawn(kind, 2, 5);
    // Charm and death both take the zombie from the enemy side, and the sun must drop for one of
    // them alone.
    zombie->SetMindControl();
    zombie->Die();
    EXPECT_EQ(TheBoard().theTotalNumOfCoin - before, suns) << EnumName(kind);
  }
}

TEST_F(ZombieRules, FiguresAreInertAndUncounted) {
  const auto ghost = CreateZombie::CreateZombiePreview(kWalker, {1, 1, 1, 0.5f}, TheBoard().node, {3, 1});
  const auto figure = CreateZombie::SetZombieInAlmanac({3, 1}, ZombieType::PaperZombie);
  RunFor(1);
  EXPECT_TRUE(ghost->Get<SortingGroup>()->flatten);
  // The preview wraps its figure in a node of its own, so the copy is its first child. The almanac
  // returns the figure itself.
  for (const auto copy : {ghost->Child(0), figure}) {
    EXPECT_FALSE(copy->Get<Zombie>() || copy->Get<Collider>());
    EXPECT_NEAR(Distance(copy->Position(), {3, 1}), 0, 0.001f);
  }
  EXPECT_EQ(TheBoard().enermyCount, 0);
  // A kind without a figure gives an empty result.
  EXPECT_FALSE(CreateZombie::CreateZombiePreview(ZombieType::Nothing, {}, {}, {}));
}

TEST_F(ZombieRules, APreviewKeepsEveryPartThatAnAlmanacFigureMayLose) {
  const auto shown = [](Ref<Node> copy, const char* part) {
    const auto found = copy->Find(Name::Of(part));
    // A part that was taken out of the copy and one that is switched off both count as not shown.
    return found && found->IsActiveSelf();
  };
  const auto preview = CreateZombie::CreateZombiePreview(ZombieType::BungiZombie, Colors::White, TheBoard().node, {});
  const auto figure = CreateZombie::SetZombieInAlmanac({}, ZombieType::BungiZombie);
  for (const auto* part : {"target", "groundShadow"}) {
    EXPECT_TRUE(shown(preview->Child(0), part)) << part;
    EXPECT_FALSE(shown(figure, part)) << part;
  }
  const auto vehicle =
      CreateZombie::CreateZombiePreview(ZombieType::UltimateVantrelDriver, Colors::White, TheBoard().node, {});
  const auto riders = vehicle->GetAllInTree<UltimateVantrelTurn>();
  // There has to be exactly one rider in the vehicle before its flag is read.
  ASSERT_EQ(riders.Count(), 1);
  EXPECT_TRUE(riders[0]->active);
}

}  // namespace
