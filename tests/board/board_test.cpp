/*
 * Enters levels or lays out an empty lawn, sets board fields such as the wave, timers and sun by
 * hand, runs frames and reads back the plants, zombies and board state. The AnyKind fixture first
 * fills the gaps in GameAPP's prefab tables, because level layouts and waves draw on kinds that
 * may have no template. Place takes a column and then a row, while Spawn takes a row and then an x
 * position. A Ref tests false once its object is destroyed, and many checks rely on that.
 */
#include "board/board.h"

#include "app/game_app.h"
#include "app/plant_data.h"
#include "board/lawnf.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "levels/init_zombie_list.h"
#include "modes/travel_mgr.h"
#include "plants/attack/fire_line.h"
#include "plants/core/plant.h"
#include "support/fixture_templates.h"
#include "support/game.h"
#include "zombies/core/zombie.h"

namespace {

using testing::UnorderedElementsAre;
using enum LevelType;

// Extends the sunflower's template but gives it the plain Plant class as its behaviour. The
// doubled braces come out of fmt as single ones, and the two names keep the lily and non-lily
// versions apart.
Template IdlePlant(bool isLily) {
  return fixture::DefineTemplate(fmt::format("Fixtures/Idle{}", isLily ? "Pad" : "Plant"),
                                 fmt::format("{{extends: {}, behaviour: {{class: Plant, isLily: {}}}}}",
                                             GameAPP::plantPrefab[PlantType::SunFlower].Path(), isLily));
}

/// Kinds without a template borrow that of a plain one, so that every layout and wave can be placed.
class AnyKind : public Game {
 protected:
  void SetUp() override { StartWithAllKinds(); }
  void StartWithAllKinds() {
    Start();
    const Template plain = IdlePlant(false);
    // The pad is filled before the loop below, which touches only empty entries; otherwise it
    // would get the plain template with isLily false, and plants that need a pad would have
    // nothing to stand on.
    if (Template& pad = GameAPP::plantPrefab[PlantType::LilyPad]; !pad) pad = IdlePlant(true);
    for (const PlantType kind : EnumValues<PlantType>()) {
      // Kinds without plant data are left without a template, so a test can place only kinds that
      // the loader knows.
      if (kind != PlantType::Nothing && PlantDataLoader::Find(kind) && !GameAPP::plantPrefab[kind])
        GameAPP::plantPrefab[kind] = plain;
    }
    for (const ZombieType kind : EnumValues<ZombieType>()) {
      if (kind != ZombieType::Nothing && !GameAPP::zombiePrefab[kind])
        GameAPP::zombiePrefab[kind] = GameAPP::zombiePrefab[ZombieType::NormalZombie];
    }
  }
  /// Makes that wave the next, with those zombies, and due now.
  void Schedule(int wave, const List<ZombieType>& kinds) {
    // Every slot of the wave is written, the spare ones with Nothing, so that zombies drawn up for
    // the level's own wave do not join in.
    for (int slot = 0; slot < InitZombieList::kMostPerWave; ++slot)
      InitZombieList::zombieList[slot][wave] = slot < kinds.size() ? kinds[slot] : ZombieType::Nothing;
    Board& board = TheBoard();
    // theWave holds the last wave sent, so wave - 1 makes this one next. The maximum is raised to
    // at least 40, which keeps the wave within the level; scheduling wave 40 makes it the final
    // one unless the level has more.
    board.theWave = wave - 1;
    board.theMaxWave = std::max(board.theMaxWave, 40);
    board.newZombieWaveCountDown = 0;
    board.allowSummonZombie = true;
  }
  static int Count(ZombieType kind) {
    return Zombies().Where([=](Ref<Zombie> zombie) { return zombie->theZombieType == kind; }).size();
  }
};

TEST_F(AnyKind, EveryLevelGetsABoardThatFitsItsMap) {
  constexpr std::pair<LevelType, int> kLastLevels[] = {{Advanture, 45}, {Challenge, 122}, {IZ, 30},
                                                       {Survival, 21},  {Explore, 12},    {TravelAdvanture, 13}};
  for (const auto& [type, last] : kLastLevels) {
    for (int level = 1; level <= last; ++level) {
      if (type == Challenge && ChallengeLevel{level} == ChallengeLevel::BallChainGame) continue;
      SCOPED_TRACE(fmt::format("{} {}", EnumName(type), level));
      EnterLevel(type, level);
      RunFrames(2);
      const Board& board = TheBoard();
      EXPECT_GE(board.plane.Count(), board.rowNum);
      EXPECT_EQ(board.planeRoof.empty(), !board.boardTag.isRoof);
      EXPECT_FALSE(board.seedPool.Contains(PlantType::SunFlower));
      // Column 3 stands for the whole row here: the row's own answer and that of the single cell
      // must agree.
      for (int row = 0; row < board.rowNum; ++row) EXPECT_EQ(board.IsWaterRow(row), board.IsWater(3, row));
      EXPECT_THAT(TakeFaults(), testing::IsEmpty());
    }
  }
}

TEST_F(AnyKind, LevelsStartWithTheirSizeSunFlagsAndPlants) {
  // The cases below fill these fields by position, so their order matters. waterRows counts rows
  // whose road type is Water, mustSurvive counts plants whose death loses the level, and flag
  // names one BoardTag member that must be set, or is null for no such check.
  struct Case {
    LevelType type;
    int level, rows, columns, waterRows, sun, plants, mustSurvive;
    bool BoardTag::*flag;
  };
  using T = BoardTag;
  const Case cases[] = {
      {Advanture, 11, 5, 10, 0, 150, 0, 0, &T::isNight},
      {Advanture, 27, 6, 10, 2, 300, 0, 0, &T::isConvey},
      {Advanture, 37, 5, 10, 0, 300, 25, 0, &T::isRoof},
      {Challenge, 6, 6, 10, 2, 300, 12, 0, nullptr},
      {Challenge, 25, 5, 10, 0, 150, 1, 0, &T::isScaredyDream},
      {Challenge, 49, 12, 24, 4, 500, 0, 0, &T::isBigMap},
      {Challenge, 54, 6, 10, 2, 150, 12, 0, &T::isNight},
      {Challenge, 83, 12, 24, 0, 2000, 3, 2, &T::isTowerDefence},
      {Challenge, 96, 6, 10, 0, 500, 4, 0, &T::isDixMix},
      {Challenge, 98, 6, 10, 0, 0, 1, 1, &T::isNight},
      {Challenge, 118, 8, 17, 0, 0, 0, 0, &T::isMidMap2},
      {Challenge, 121, 6, 10, 2, 300, 6, 1, &T::newShooting},
      {Survival, 12, 6, 10, 0, 5000, 0, 0, &T::isIndestructible},
      {Explore, 6, 5, 10, 0, 500, 3, 0, &T::isConvey},
      {TravelAdvanture, 2, 5, 10, 0, 1000, 0, 0, &T::enableTravelPlant},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} {}", EnumName(c.type), c.level));
    EnterLevel(c.type, c.level);
    RunFrames(2);
    const Board& board = TheBoard();
    EXPECT_EQ(board.rowNum, c.rows);
    EXPECT_EQ(board.columnNum, c.columns);
    EXPECT_EQ(std::ranges::count(board.roadType, RoadType::Water), c.waterRows);
    EXPECT_EQ(board.theSun, c.sun);
    EXPECT_EQ(Plants().Count(), c.plants);
    EXPECT_EQ(Plants().Where([](Ref<Plant> plant) { return plant->dieMeansLose; }).size(), c.mustSurvive);
    // The null test comes first, so a null member pointer is never applied to the tag.
    EXPECT_TRUE(!c.flag || board.boardTag.*c.flag);
  }
}

TEST_F(AnyKind, SurvivalBoardIsSavedBetweenRoundsAndOutlastsARestart) {
  EnterLevel(Survival, 3);
  Begin();
  Place(PlantType::LilyPad, 2, 2);
  Place(PlantType::Peashooter, 2, 2);
  Place(PlantType::WallNut, 5, 0)->thePlantHealth = 123;
  Hold();
  TheBoard().EnterNextRound();
  // The zombie and the sun are changed after the next round was asked for but before it begins.
  // The round must start with both zombie counters at 0, yet the 777 sun must be in the save, so
  // saving happens during the change of round and not at the call.
  Spawn(ZombieType::UltimateGargantuar, 5, 9);
  TheBoard().theSun = 777;
  TheBoard().fallSun = false;
  ASSERT_TRUE(RunUntil([] { return TheBoard().theCurrentSurvivalRound == 2; }, 4));
  EXPECT_EQ(TheBoard().enermyCount, 0);
  EXPECT_EQ(TheBoard().ultimateGargantuarCount, 0);

  Quit();
  // SetUp runs only once for a test, so the restarted game needs its borrowed templates filled in
  // again before the saved level is entered.
  StartWithAllKinds();
  EnterLevel(Survival, 3);
  RunFrames(2);
  EXPECT_EQ(TheBoard().theCurrentSurvivalRound, 2);
  EXPECT_EQ(TheBoard().theSun, 777);
  // The pad and the peashooter on it share the cell, so both must come back.
  EXPECT_EQ(Lawnf::Get1x1Plants(2, 2).size(), 2);
  EXPECT_EQ(Lawnf::GetPlant(5, 0)->thePlantHealth, 123);

  // Clearing the board also drops the saved run: entering the level again begins at round 1 with
  // no plants.
  TheBoard().ClearTheBoard();
  EnterLevel(Survival, 3);
  EXPECT_EQ(TheBoard().theCurrentSurvivalRound, 1);
  EXPECT_TRUE(Plants().empty());
}

TEST_F(AnyKind, TravelRunMovesToTheNextMapWithItsPlantsAndBuffs) {
  EmptyLevel(Survival, 8);
  // Kept to notice the change of map: the reference turns false when the old board is destroyed,
  // while Board::Instance would by then name another board.
  const Ref<Board> before = Board::Instance;
  Place(PlantType::Peashooter, 1, 1);
  TravelMgr::Instance->UpgradeAdvancedPlantData(AdvancedBuff::BrightLawn);
  before->theCurrentSurvivalRound = 4;
  before->TravelNextRound();
  ASSERT_TRUE(RunUntil([&] { return !before; }, 4));
  // Lets the darkening between the maps finish, since its two nodes must be gone by the last
  // check.
  RunFor(1.1);
  EXPECT_TRUE(TheBoard().boardTag.isNight);
  EXPECT_TRUE(Lawnf::GetPlant(1, 1));
  EXPECT_EQ(TheBoard().boxInfos[0][0].currentLightLevel, Board::kBrightLawnLight);
  EXPECT_FALSE(Node::FindInScene("DarkEnter") || Node::FindInScene("DarkQuit"));
}

TEST_F(AnyKind, SunAboveTheCapChargesGoldSunflowersAndNeverOverflows) {
  EmptyLawn();
  Board& board = TheBoard();
  const auto first = Place(PlantType::GoldSunflower, 0, 0), second = Place(PlantType::GoldSunflower, 1, 0);
  board.theSun = 49990;
  // The first 25 brings the sun from 49990 to the cap of 50000 with 15 over, and the next two add
  // 50 more. Of the 65 left over, 50 buy one charge and 15 stay in extraSun.
  for (int i = 0; i < 3; ++i) board.GetSun(25);
  EXPECT_EQ(board.extraSun, 15);
  EXPECT_EQ(first->attributeCount, 1);
  // At 50 a charge, 1000 would buy 20, so an unchanged count shows that passing false keeps the
  // surplus from charging.
  board.GetSun(1000, 1, false);
  EXPECT_EQ(first->attributeCount + second->attributeCount, 1);
  // Adding INT_MAX to a positive int total would overflow. The sun must stay at the cap and the
  // charges must stop at 400 for the two flowers together.
  board.GetSun(INT_MAX, 2);
  EXPECT_EQ(board.theSun, 50000);
  EXPECT_EQ(first->attributeCount + second->attributeCount, 400);
}

TEST_F(AnyKind, WavesSendEachKindToGroundThatSuitsIt) {
  using enum ZombieType;
  EmptyLawn(Lawn::Pool);
  List<ZombieType> kinds;
  // Six of each kind make 24 zombies, one for every row of the pool lawn for the kinds that can
  // walk anywhere.
  for (const ZombieType kind : {NormalZombie, Dolphinrider, Gargantuar, SuperDriver})
    kinds.insert(kinds.end(), 6, kind);
  Schedule(3, kinds);
  RunFrames(1);
  std::vector<int> walkerRows;
  for (const auto zombie : Zombies()) {
    const ZombieType kind = zombie->theZombieType;
    const int row = zombie->theZombieRow;
    // A normal zombie sent down a water row arrives as a ZombieDuck, so both kinds count as
    // walkers; together they must cover each of the six rows exactly once.
    if (OneOf(kind, NormalZombie, ZombieDuck)) {
      walkerRows.push_back(row);
      continue;
    }
    EXPECT_EQ(TheBoard().IsWaterRow(row), kind == Dolphinrider);
    EXPECT_FALSE(kind == Gargantuar && row == 0);
  }
  EXPECT_THAT(walkerRows, UnorderedElementsAre(0, 1, 2, 3, 4, 5));
  // The six SuperDrivers that were scheduled arrive on this lawn as DriverZombies.
  EXPECT_EQ(Count(DriverZombie), 6);

  // With rows 1 to 5 turned to water, the rule that kept Gargantuars out of row 0 has to give way,
  // or the zombie would have no row to come in.
  for (int row = 1; row < 6; ++row) TheBoard().roadType[row] = RoadType::Water;
  Schedule(4, {RedGargantuar});
  RunFrames(1);
  EXPECT_EQ(Count(RedGargantuar), 1) << "row 0 is the only land";
}

TEST_F(AnyKind, HugeWaveIsHeldAndAClearLawnBringsTheNextOneEarly) {
  EmptyLawn();
  Schedule(10, {ZombieType::NormalZombie});
  // The wave is due at once, yet it must still be held at 4.9 s and be out by 5.1 s.
  RunFor(4.9);
  EXPECT_EQ(TheBoard().theWave, 9);
  RunFor(0.2);
  EXPECT_EQ(TheBoard().theWave, 10);
  RunFor(8);
  EXPECT_EQ(TheBoard().theWave, 10);
  // While this one zombie lives, the next wave does not come in 8 s; with the lawn clear it must
  // come within 3.1 s.
  Zombies().First()->Die(ZombieDeath::Removed);
  EXPECT_TRUE(RunUntil([] { return TheBoard().theWave == 11; }, 3.1));
}

TEST_F(AnyKind, FinalWaveBossesComeEvenWhenTheWaveIsSmall) {
  EmptyLawn();
  GameAPP::difficulty = 5;
  GameAPP::advantureZhouMu = 2;
  Schedule(40, {ZombieType::NormalZombie});
  // Six seconds outlast the hold of about five that a huge wave gets. One zombie was scheduled, so
  // the four found include three extra, a BlackFootball among them.
  ASSERT_TRUE(RunUntil([] { return !Zombies().empty(); }, 6));
  EXPECT_EQ(Zombies().Count(), 4);
  EXPECT_EQ(Count(ZombieType::BlackFootball), 1);
}

TEST_F(AnyKind, FireLineBurnsOnlyTheOtherSideOfItsRow) {
  for (const bool fromZombie : {false, true}) {
    EmptyLawn();
    const auto plant = Place(PlantType::SunFlower, 1, 2);
    const auto near = Spawn(ZombieType::NormalZombie, 2, 5), far = Spawn(ZombieType::NormalZombie, 3, 5);
    RunFrames(2);
    TheBoard().CreateFireLine(2, {.fromZombie = fromZombie});
    RunFor(4.5);
    // Each side's fire spares its own: with fromZombie the plant is gone and the near zombie
    // lives, and otherwise it is the reverse. The far zombie is one row off and keeps full health
    // both times.
    EXPECT_EQ(!plant, fromZombie);
    EXPECT_EQ(near && !near->IsDying(), fromZombie);
    EXPECT_EQ(far->theHealth, far->theMaxHealth);
  }
}

TEST_F(AnyKind, AZombiesFireLineOnTheLastZombieOfTheLastWaveDoesNotWinTheLevel) {
  EmptyLawn();
  Spawn(ZombieType::SquashZombie, 2, 7)->theOriginSpeed = 0;
  RunFrames(2);
  // In the last wave, a moment without enemies would end the level. The burnt SquashZombie is
  // replaced by a JalaSquashZombie, so the new one has to be counted before the old one leaves.
  TheBoard().theWave = TheBoard().theMaxWave;
  TheBoard().CreateFireLine(2, {.fromZombie = true});
  RunFrames(2);
  EXPECT_EQ(Count(ZombieType::JalaSquashZombie), 1);
  EXPECT_FALSE(TheBoard().over) << "its kindled successor stands before it goes";
}

TEST_F(AnyKind, ARelitFireLineShowsItsFlamesAgainAFrameLaterFromTheFirst) {
  EmptyLawn(Lawn::Roof);
  TheBoard().CreateFireLine(2, {});
  RunFrames(1);
  const Ref<FireLine> line = TheBoard().fireLineArray[2];
  const RefList<Node> flames = line->node->Children();
  List<float> heights;
  // The resting heights are noted per flame while the line burns for the first time, and each
  // relighting must return to exactly these.
  for (const auto flame : flames) heights.push_back(flame->LocalPosition().y);
  for (const double burnt : {2.0, 4.5}) {  // while it dies down, and once it has gone out
    SCOPED_TRACE(burnt);
    RunFor(burnt);
    TheBoard().CreateFireLine(2, {});
    EXPECT_TRUE(line->node->IsActive());
    for (const auto flame : flames) {
      // In the frame of relighting the line is active but its flames are still unseen, with the
      // fade flag already cleared. They show one frame later, so an old fading pose is not visible
      // in between.
      EXPECT_EQ(flame->opacity, 0);
      EXPECT_FALSE(flame->Get<Animator>()->GetBool("fade"));
    }
    RunFrames(1);
    for (int i = 0; i < flames.size(); ++i) {
      EXPECT_EQ(flames[i]->opacity, 1);
      EXPECT_EQ(flames[i]->LocalPosition().y, heights[i]);
    }
  }
}

TEST_F(AnyKind, DoomReachesFiveUnitsButIceDoomTheWholeLawn) {
  EmptyLawn();
  const auto near = Spawn(ZombieType::BucketZombie, 2, -1), far = Spawn(ZombieType::BucketZombie, 2, 8);
  // Both zombies start with the same bucket, so one reading is the baseline for both. The 100
  // damage goes to this armor, not to their health.
  const int helmet = far->theFirstArmorHealth;
  RunFrames(2);
  TheBoard().SetDoom(0, 2, {.setPit = false, .damage = 100});
  EXPECT_LT(near->theFirstArmorHealth, helmet);
  EXPECT_EQ(far->theFirstArmorHealth, helmet);
  TheBoard().SetDoom(0, 2, {.setPit = false, .iceDoom = true, .damage = 100, .effect = DoomEffect::PauseWaves});
  EXPECT_LT(far->theFirstArmorHealth, helmet);
  EXPECT_GT(far->theFreezeCountDown, 0);
  EXPECT_EQ(TheBoard().iceDoomFreezeTime, 10);
}

TEST_F(AnyKind, GiftBoxTakesTheLastFreeCellAndThenStaysAway) {
  EmptyLawn();
  // Cells 1 to 49 map to column cell % 10 and row cell / 10, which fills the 5 by 10 lawn except
  // column 0 of row 0.
  for (int cell = 1; cell < 50; ++cell) Place(PlantType::WallNut, cell % 10, cell / 10);
  TheBoard().boardTag.isSingle = true;
  for (int attempt = 0; attempt < 2; ++attempt) {
    // The timer is made due on both attempts. The first puts the box in the free cell; the second
    // finds no room and must leave the count at 1.
    TheBoard().randomPresentTime = 0;
    RunFrames(2);
    EXPECT_EQ(Lawnf::GetPlantCount(PlantType::Present), 1);
    EXPECT_TRUE(Lawnf::GetCertainPlant(0, 0, PlantType::Present));
  }
}

TEST_F(AnyKind, MatchThreeHintFlashesOneMoveAndMovesNothing) {
  EmptyLawn();
  const auto mover = Place(PlantType::WallNut, 0, 0), other = Place(PlantType::SunFlower, 1, 0);
  Place(PlantType::WallNut, 2, 0);
  const auto last = Place(PlantType::WallNut, 3, 0);
  TheBoard().boardTag.isMatchThree = true;
  TheBoard().tipTime = 0;
  RunFrames(1);
  // The row reads nut, sunflower, nut, nut. Swapping the first two would line up columns 1 to 3,
  // so the nut in column 3 flashes as part of that run although it would not move itself.
  EXPECT_GT(last->flashCountDown, 0);
  EXPECT_EQ(other->flashCountDown, 0);
  EXPECT_EQ(Lawnf::GetPlant(0, 0), mover);
  EXPECT_FALSE(last->waitingDestory);
  Lawnf::ExchangePlant(mover, other);
  EXPECT_EQ(Lawnf::GetMatchThreeConnect(last).size(), 3);
}

TEST_F(AnyKind, MatchThreePlantsWhoseRunBrokeUpAreFreeAgain) {
  EmptyLawn();
  const auto first = Place(PlantType::WallNut, 0, 0), second = Place(PlantType::WallNut, 1, 0);
  const auto third = Place(PlantType::WallNut, 2, 0);
  TheBoard().boardTag.isMatchThree = true;
  RunFrames(1);
  ASSERT_TRUE(first->waitingDestory && second->waitingDestory && third->waitingDestory);
  // All three were marked for removal, but this one dies before that happens. The two left are too
  // few for a run, so their marks must be cleared or they would stay waiting.
  third->Die();
  RunFrames(1);
  EXPECT_FALSE(first->waitingDestory);
  EXPECT_FALSE(second->waitingDestory);
}

TEST_F(AnyKind, SteeredPlantMovesOnTheBoardEvenAfterLivingThroughACrush) {
  EmptyLawn();
  const auto steered = Place(PlantType::WallNut, 3, 0);
  Board& board = TheBoard();
  board.controledPlant = steered;
  const auto pumpkin = Place(PlantType::Pumpkin, 3, 0);
  ASSERT_EQ(Lawnf::GetPlant(3, 0), steered);
  // The plant leaves the cell's list and is added again even though its row cannot change, which
  // puts the pumpkin first for GetPlant.
  PressKey(Key::W);  // the top row: it stays, behind the pumpkin in the cell's list
  EXPECT_EQ(steered->thePlantRow, 0);
  EXPECT_EQ(Lawnf::GetPlant(3, 0), pumpkin);
  Destroy(pumpkin->node);
  // A crush that it lived through does not stop it.
  steered->isCrashed = true;
  PressKey(Key::S);
  EXPECT_EQ(steered->thePlantRow, 1);
  EXPECT_EQ(Lawnf::GetPlant(3, 1), steered);
  EXPECT_FALSE(Lawnf::GetPlant(3, 0));
  PressKey(Key::D);
  EXPECT_EQ(steered->thePlantColumn, 4);
}

TEST_F(AnyKind, ACharmedZombiesBlastHitsOnceForEachColliderItFinds) {
  EmptyLawn();
  const auto one = Spawn(ZombieType::NormalZombie, 2, 3), two = Spawn(ZombieType::NormalZombie, 2, 3.5f);
  const auto second = two->node->Add<Collider>();
  second->SetSize({0.6f, 1.4f});
  second->SetOffset({0, 0.7f});
  // High health keeps both alive so that the damage can be read off: one blast costs the first
  // zombie AshDamage once and the second twice, for its added collider.
  for (const auto zombie : {one, two}) zombie->theHealth = 10000;
  RunFrames(1);
  Lawnf::ZombieExplode(one->Ground(), true, 2);
  EXPECT_EQ(one->theHealth, 10000 - GameStrategy::AshDamage);
  EXPECT_EQ(two->theHealth, 10000 - 2 * GameStrategy::AshDamage);
}

// The jumping successor is on the lawn before the boxer leaves it, so the last wave is not taken for beaten.
TEST_F(AnyKind, AJackboxCaughtInABlastUnderTheDebuffLeavesItsSuccessorAndNoTrophy) {
  EmptyLawn();
  TravelMgr::Begin()->debuff[Debuff::JackboxJump_spreads] = true;
  Board& board = TheBoard();
  board.theWave = board.theMaxWave;
  const auto boxer = Spawn(ZombieType::JackboxZombie, 2, 5);
  RunFrames(1);
  Lawnf::ZombieExplode(boxer->Ground() + Vec2{0.5f, 0}, false, 2);
  RunFrames(1);
  EXPECT_FALSE(boxer);
  EXPECT_EQ(Zombies().Where([](Ref<Zombie> z) { return z->theZombieType == ZombieType::JackboxJumpZombie; }).size(), 1);
  EXPECT_FALSE(board.over);
}

TEST_F(AnyKind, TravelBuffsAreOfferedAndActAtOnce) {
  using enum AdvancedBuff;
  EmptyLawn();
  const auto run = TravelMgr::Begin();
  // An owned weak ultimate opens the buffs tied to it, while Legend stays out of the pool until
  // every ultimate upgrade is held.
  run->weakUltimates = {PlantType::SolarPot};
  EXPECT_THAT(run->GetAdvancedBuffPool(), testing::IsSupersetOf({GoldPotCostCap, CoinsToSun, RicherSun}));
  EXPECT_THAT(run->GetAdvancedBuffPool(), testing::Each(testing::Not(testing::AnyOf(EmeraldRelay, Legend))));
  run->ultimateUpgrades.Fill(true);
  EXPECT_TRUE(run->GetAdvancedBuffPool().Contains(Legend));

  TheBoard().theSun = 30000;
  run->UpgradeAdvancedPlantData(SunWindfall);
  EXPECT_EQ(TheBoard().theSun, 50000);
  // 50000 + 70000 would be 120000, so stopping at 100000 shows that the buff also raised the usual
  // cap of 50000.
  TheBoard().GetSun(70000);
  EXPECT_EQ(TheBoard().theSun, 100000);

  Place(PlantType::Pot, 0, 1);
  for (int column = 0; column < 3; ++column) Place(PlantType::WallNut, column, 0);
  // Of the four plants two must remain, one of them the nut in column 1.
  run->DebuffData(Debuff::LoseHalfPlants);
  EXPECT_EQ(Plants().Count(), 2);
  EXPECT_TRUE(Lawnf::GetPlant(1, 0));
}

TEST_F(Game, UnlocksFollowCompletedLevels) {
  Start();
  EXPECT_TRUE(Lawnf::CheckIfPlantUnlock(PlantType::UltimateGatling));
  EXPECT_FALSE(Lawnf::CheckIfPlantUnlock(PlantType::CustomPeashooter));
  EXPECT_FALSE(Lawnf::CheckIfPlantUnlock(PlantType::Imitater));
  GameAPP::clgLevelCompleted[ChallengeLevel::ImitaterRandom2] = true;
  EXPECT_TRUE(Lawnf::CheckIfPlantUnlock(PlantType::Imitater));
}

TEST(Lob, MeetsAMovingTargetAndTakesOneSampledTwiceAtOnceAsStill) {
  constexpr float kFlight = 2;
  // Rebuilds the landing point from velocity and gravity as v * t - g * t² / 2, measured from the
  // origin where the lob starts.
  const auto landing = [](Lob lob) { return lob.velocity * kFlight - Vec2{0, lob.gravity * kFlight * kFlight / 2}; };
  // The target goes from x 7 to 6 in one second, so after two more seconds of flight it is at 4.
  EXPECT_LT(Distance(landing(Lawnf::CalculateProjectileParameters({}, 0, {7, 1}, 1, {6, 1}, kFlight)), {4, 1}), 1e-4);
  // Both samples have time 1, so no speed can be had without dividing by zero, and the lob must
  // aim at the latest position, 6.
  EXPECT_LT(Distance(landing(Lawnf::CalculateProjectileParameters({}, 1, {7, 1}, 1, {6, 1}, kFlight)), {6, 1}), 1e-4);
}

}  // namespace
