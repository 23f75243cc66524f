/*
 * Checks planting from the single cell up to the whole board: what a cell accepts, which pairs
 * fuse and into what, and how drawing order, damage, healing, magnets and match-three follow from
 * it. Tests set the ground and board flags first, put plants down by Place, Force or
 * CreatePlant::SetPlant, and then read the plant, the cell and the last message. The board keeps
 * the same plants in several records at once (kind chains, a flat list, cells and counts), and the
 * random run at the end holds these against each other after every step.
 */
#include "board/lawnf.h"
#include "board/magnet_system.h"
#include "board/type_mgr.h"
#include "engine/render/sorting_group.h"
#include "engine/ui/text.h"
#include "input/card_ui.h"
#include "input/grid_item.h"
#include "plants/core/mix_data.h"
#include "stand_ins.h"
#include "zombies/core/zombie.h"

namespace {

using enum PlantType;
using testing::ElementsAre;
using Planting = BarePlants;

constexpr int kColumn = 3, kRow = 2;

void SetGround(BoxType ground) {
  for (auto& column : Driver::TheBoard().boxType) column.Fill(ground);
}

/// Fuses every recipe on one cell, and clears the lawn after each.
void FuseEveryRecipe(const std::function<void()>& clear) {
  // Both unlocks are needed before the loop, since recipes can be refused for want of a travel
  // flag or of a completed challenge level.
  Driver::TheBoard().boardTag.enableAllTravelPlant = true;
  GameAPP::clgLevelCompleted.Fill(true);
  int recipes = 0;
  // The pairs are ordered: `first` stands on the cell and `second` is planted onto it, so A on B
  // and B on A are looked up as separate recipes.
  for (const PlantType first : EnumValues<PlantType>()) {
    for (const PlantType second : EnumValues<PlantType>()) {
      const auto result = MixData::data.Find(first, second);
      if (!result) continue;
      ++recipes;
      // Recipes that give a SmallPuff count towards the total but are not fused here.
      if (*result == SmallPuff) continue;
      SCOPED_TRACE(EnumName(second) + " on " + EnumName(first));
      // The ground follows the result, not the parents: a water plant as the result needs a water
      // cell, or the fusion would be refused for its place.
      SetGround(TypeMgr::IsWaterPlant(*result) ? BoxType::Water : BoxType::Grass);
      const Ref<Plant> parent = BarePlants::Force(first, kColumn, kRow);
      // A CobCannon is planted with a parent of the same kind standing in the next column as well.
      if (second == PlantType::CobCannon) BarePlants::Force(first, kColumn + 1, kRow);
      // Where the two could share the cell, they fuse only once something else has taken the room.
      if (CreatePlant::CheckBox(kColumn, kRow, second))
        BarePlants::Force(TypeMgr::FlyingPlants(second) ? IceBean : IronNut, kColumn, kRow);
      const Ref<Plant> fused = CreatePlant::SetPlant(kColumn, kRow, second);
      // The parent must be marked as dying, which shows that the fusion used it up and did not
      // merely plant beside it.
      EXPECT_TRUE(fused && fused->thePlantType == *result && fused->firstParent == first &&
                  fused->secondParent == second && parent->dying);
      // EXPECT_TRUE lets the loop go on after a failure, so `fused` can still be null here.
      if (fused) fused->Die();
      clear();
    }
  }
  // The total guards against a recipe table that is empty or cut short, with which the loop would
  // pass without testing much. It has to change whenever a recipe is added or removed.
  EXPECT_EQ(recipes, 410);
}

TEST_F(Planting, EveryRecipeGivesItsResultAndRecordsItsParents) {
  FuseEveryRecipe([this] { ClearPlants(); });
}

/// The same with every kind's own template, and what it does at once.
class RealPlanting : public Battle {};

// Real kinds may act the moment they appear or die, so zombies are removed along with the plants
// and a frame passes before the next recipe uses the cell. Faults gathered on the way fail the
// test at the end.
TEST_F(RealPlanting, EveryRecipeFusesTheRealKinds) {
  FuseEveryRecipe([this] {
    for (const auto plant : Plants()) plant->Die(DieReason::ByShovel);
    for (const auto zombie : Zombies()) zombie->Die(ZombieDeath::Removed);
    RunFrames(1);
  });
  EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

// A refusal has three parts: SetPlant returns nothing, the player sees the exact message, and the
// standing plant is left alone on its cell.
TEST_F(Planting, RefusedFusionsSayWhyAndChangeNothing) {
  struct Case {
    BoxType ground;
    PlantType first, second;
    std::function<void()> prepare;
    const char* message;
  };
  // Held by reference, so that the lambdas below change the board's own flags. The loop does not
  // undo what a case prepares, and the order therefore matters: the HypnoShroom pair must first be
  // refused without the travel flag and then again with it.
  BoardTag& tag = TheBoard().boardTag;
  const auto travel = [&] { tag.enableTravelPlant = true; };
  const auto challenge = [](ChallengeLevel level) {
    // The level is captured by value, because the returned function runs long after the call that
    // made it has ended.
    return [=] { GameAPP::theBoardType = LevelType::Challenge, GameAPP::theBoardLevel = static_cast<int>(level); };
  };
  const Case cases[] = {
      {BoxType::Grass, Cherryshooter, CherryBomb, [] {}, "通关挑战模式解锁配方"},
      {BoxType::Water, WallNut, PotatoMine, [] {}, "不能在水上融合！"},
      {BoxType::Roof, Squash, Caltrop, [] {}, "不能在这里融合！"},
      {BoxType::Grass, Tanglekelp, Squash, [] {}, "不能在陆地上融合！"},
      {BoxType::Grass, HypnoShroom, HypnoShroom, [] {}, "该配方仅旅行生存系列可用"},
      {BoxType::Grass, HypnoShroom, HypnoShroom, travel, "推进旅行冒险解锁"},
      {BoxType::Grass, SuperTorch, JalaSquash, travel, "该配方需要抽取"},
      {BoxType::Grass, GatlingPea, DoomShroom, [&] { tag.isTravel = true; }, "未选取此植物"},
      {BoxType::Grass, Peashooter, SunFlower, challenge(ChallengeLevel::Shooting), "这一关不能融合！"},
      {BoxType::Grass, Peashooter, SunFlower, challenge(ChallengeLevel::PuffTime), "只能融合小喷菇！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    SetGround(c.ground);
    c.prepare();
    // Force puts the first plant on the ground under test even where ordinary planting would be
    // refused, so the message comes from the fusion and not from this step.
    Force(c.first, kColumn, kRow);
    EXPECT_FALSE(CreatePlant::SetPlant(kColumn, kRow, c.second));
    EXPECT_EQ(Message(), c.message);
    EXPECT_THAT(KindsAt(kColumn, kRow), ElementsAre(c.first));
    ClearPlants();
  }
}

// CheckBox is asked without planting the kind in question. Several rules show up as pairs that
// differ in one detail: a third puff fits but a fourth does not, a Present goes onto a WallNut but
// not onto an IronNut, and a Pumpkin joins a WallNut where a Peashooter cannot.
TEST_F(Planting, CellsTakeWhatSuitsThem) {
  struct Case {
    BoxType ground;
    std::vector<PlantType> standing;
    PlantType kind;
    bool takes;
  };
  using enum BoxType;
  const Case cases[] = {
      {Grass, {Pot, Pumpkin}, Peashooter, true},
      {Grass, {WallNut}, Peashooter, false},
      {Grass, {WallNut}, Pumpkin, true},
      {Grass, {Pot}, Pot, false},
      {Grass, {}, LilyPad, false},
      {Grass, {}, TallNut, false},
      {Grass, {SmallPuff, PeaPuff}, SmallPuff, true},
      {Grass, {SmallPuff, PeaPuff, SmallPuff}, SmallPuff, false},
      {Grass, {WallNut}, Present, true},
      {Grass, {IronNut}, Present, false},
      {Grass, {Chomper}, MixBomb, true},
      {Grass, {}, MixBomb, false},
      {Grass, {}, BigGatling, true},
      {Grass, {Pot}, BigGatling, false},
      {Grass, {BigGatling}, BigPumpkin, true},
      {Water, {}, Peashooter, false},
      {Water, {LilyPad}, Peashooter, true},
      {Water, {LilyPad}, PotatoMine, false},
      {Water, {LilyPad}, Tanglekelp, false},
      {Water, {CattailPlant}, Pumpkin, true},
      {Dirt, {}, WallNut, true},
      {Dirt, {}, Peashooter, false},
      {Roof, {}, Peashooter, false},
      {Roof, {Pot}, PotatoMine, true},
      {Roof, {Pot}, Caltrop, false},
  };
  for (const Case& c : cases) {
    SetGround(c.ground);
    for (const PlantType kind : c.standing) Force(kind, kColumn, kRow);
    // `c` is a reference into the array, so the pointer difference is the index of the failing
    // case; a copy would make it meaningless.
    EXPECT_EQ(CreatePlant::CheckBox(kColumn, kRow, c.kind), c.takes) << "case " << &c - cases;
    ClearPlants();
  }
}

// The order is the place in the cell, minus 100 for each column, plus a base of 10000, or 10001
// for the pot. In column 3 pot and shooter both come to 9702, while a shooter in column 4 gets
// 9601 and so draws behind them.
TEST_F(Planting, PlantsFurtherRightOrEarlierOnTheirCellDrawBehind) {
  const auto order = [](Ref<Plant> plant) { return plant->node->Get<SortingGroup>()->sortingOrder; };
  const Ref<Plant> pot = Place(Pot, kColumn, kRow), shooter = Place(Peashooter, kColumn, kRow);
  EXPECT_EQ(order(pot), 1 - 100 * kColumn + 10001);
  EXPECT_EQ(order(shooter), 2 - 100 * kColumn + 10000);
  EXPECT_EQ(shooter->node->Get<SortingGroup>()->sortingLayer, RowLayer(Row::Plant, kRow));
  EXPECT_EQ(order(Place(Peashooter, kColumn + 1, kRow)), 1 - 100 * (kColumn + 1) + 10000);

  // Taken before the nut is placed, so that the counts can be shown not to move.
  const int counted = TheBoard().theCurrentPlantCount, total = TheBoard().theTotalNumOfPlant;
  const Ref<Plant> nut = Place(BigWallNut, 0, 0);
  // A big nut is listed in the chain of its kind, either as the head or behind another plant, but
  // in neither the cell, the flat list nor the two counts. Code that walks just the flat list will
  // miss it.
  EXPECT_TRUE(nut->pre || TheBoard().plantHead.FirstWhere([&](Ref<Plant> head) { return head == nut; }));
  EXPECT_THAT(KindsAt(0, 0), testing::IsEmpty());
  EXPECT_FALSE(TheBoard().plantArray.FirstWhere([&](Ref<Plant> plant) { return plant == nut; }));
  EXPECT_EQ(TheBoard().theCurrentPlantCount, counted);
  EXPECT_EQ(TheBoard().theTotalNumOfPlant, total);
}

// A Peashooter turns all three puffs of its cell into PeaPuffs at once. Kinds that take the cell
// for themselves push the puffs out instead: the FumeShroom sends two to column 1 and one to
// column 2, and the ScaredyShroom one each to the right, above and below.
TEST_F(Planting, PuffsFuseTogetherOrSpread) {
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Place(SmallPuff, 0, 0)->puffPlace, i);
  Place(Peashooter, 0, 0);
  EXPECT_THAT(KindsAt(0, 0), ElementsAre(PeaPuff, PeaPuff, PeaPuff));

  // Rows 1 and 3 get two puffs each, one row for each way of spreading.
  for (const int row : {1, 1, 3, 3}) Place(SmallPuff, 0, row);
  Place(FumeShroom, 0, 1);
  EXPECT_THAT(KindsAt(0, 1), ElementsAre(FumeShroom));
  EXPECT_THAT(KindsAt(1, 1), ElementsAre(SmallPuff, SmallPuff));
  EXPECT_THAT(KindsAt(2, 1), ElementsAre(SmallPuff));
  Place(ScaredyShroom, 0, 3);
  for (const Cell cell : {Cell{1, 3}, {0, 2}, {0, 4}})
    EXPECT_THAT(KindsAt(cell.column, cell.row), ElementsAre(SmallPuff));
}

// Moving the flower onto its own cell must not find the flower itself as a partner. A second
// SunFlower then fuses with the flower, and the pot underneath stays as it was.
TEST_F(Planting, TheOccupantFusesBeforeItsPotAndNeverWithItself) {
  Place(Pot, kColumn, kRow);
  const Ref<Plant> flower = Place(SunFlower, kColumn, kRow);
  EXPECT_FALSE(CreatePlant::SetPlant(kColumn, kRow, SunFlower, {.movingPlant = flower}));
  Place(SunFlower, kColumn, kRow);
  EXPECT_THAT(KindsAt(kColumn, kRow), ElementsAre(Pot, TwinFlower));
}

TEST_F(Planting, AnItemsNewKindGetsTheCellEvenUnderIce) {
  const Ref<Plant> nut = Place(WallNut, kColumn, kRow);
  // Puts the edge of the ice far to the left of the cell, so that the new IronNut has to appear
  // where the ice already lies.
  TheBoard().iceRoadX[kRow] = -10;
  EXPECT_FALSE(nut->UseItem(BucketType::Helmet, {}));
  EXPECT_TRUE(nut->UseItem(BucketType::Bucket, {}));
  EXPECT_THAT(KindsAt(kColumn, kRow), ElementsAre(IronNut));
}

// With no sun the upgrade is refused and the message names its cost; passing true as the second
// argument waives the cost. Level 3 turns 300 health into 1500, and a later request for level 1 is
// refused, so levels do not go down.
TEST_F(Planting, UpgradesCostSunAndMultiplyTheNumbers) {
  const Ref<Plant> plant = Place(Peashooter, kColumn, kRow);
  TheBoard().theSun = 0;
  EXPECT_FALSE(plant->Upgrade(2));
  EXPECT_EQ(Message(), fmt::format("升级植物需要消耗{}阳光", Lawnf::GetPlantUpgradeCost(Peashooter, 2)));
  EXPECT_TRUE(plant->Upgrade(3, true));
  EXPECT_EQ(plant->thePlantHealth, 1500);
  EXPECT_EQ(plant->attackDamage, 300);
  EXPECT_TRUE(plant->levelIcon);
  EXPECT_FALSE(plant->Upgrade(1, true));
}

// A pumpkin on the same cell keeps the jackbox blast off the plant. The nut is placed after that
// blast, one cell away diagonally, so its loss of 200 comes wholly from the later hit of 100.
TEST_F(Planting, GuardsAndShieldsTakeHitsForOthers) {
  const Ref<Plant> plant = Place(Peashooter, kColumn, kRow);
  Force(JackboxPumpkin, kColumn, kRow);
  plant->TakeDamage(100, DamageType::JackboxExplode);
  const Ref<Plant> guard = Force(MachineNut, kColumn + 1, kRow + 1);
  plant->TakeDamage(100);
  EXPECT_EQ(plant->thePlantHealth, 300);
  EXPECT_EQ(guard->thePlantMaxHealth - guard->thePlantHealth, 200);
}

// The limits are two thirds and one third of the maximum and belong to the lower colour: of 300,
// 201 is green, 200 yellow, 101 yellow and 100 red. The shadow stays black throughout.
TEST_F(Planting, TheHealthLabelTurnsYellowThenRedAndHealingCanBeStolen) {
  const Ref<Plant> plant = Place(Peashooter, kColumn, kRow);
  ASSERT_EQ(plant->thePlantMaxHealth, 300);
  for (const auto& [health, color] : {std::pair{201, Colors::Green},
                                      {200, Colors::Yellow},
                                      {101, Colors::Yellow},
                                      {100, Colors::Red},
                                      {0, Colors::Red}}) {
    plant->thePlantHealth = health;
    plant->UpdateHealthText();
    EXPECT_EQ(plant->healthText->color, color) << health;
    EXPECT_EQ(plant->healthTextShadow->color, Colors::Black) << health;
  }

  // The first healing falls while RecoverLess runs and must not reach the thief's health.
  plant->thePlantHealth = 100;
  plant->timers[PlantTimer::RecoverLess] = 1;
  const Ref<Zombie> thief = Spawn(ZombieType::UltimateFootballZombie, kRow, 5);
  RunFrames(1);
  const float full = thief->theHealth;
  plant->Recover(5);
  EXPECT_EQ(thief->theHealth, full);
  plant->timers[PlantTimer::RecoverLess] = 0;
  plant->Recover(5);
  // Neither of the two attempts to heal has reached the plant while the thief is on the lawn.
  EXPECT_EQ(plant->thePlantHealth, 100);
  EXPECT_EQ(thief->theHealth + thief->theFirstArmorHealth + thief->theSecondArmorHealth,
            full + thief->theFirstArmorMaxHealth + thief->theSecondArmorMaxHealth - 1);
  thief->Die(ZombieDeath::Removed);
  RunFrames(1);
  // With the thief gone the healing reaches the plant, and 500 on top of 100 stops at the maximum
  // of 300.
  plant->Recover(500);
  EXPECT_EQ(plant->thePlantHealth, 300);
}

// A wheat-born plant that dies in the frame its time runs out leaves its cell empty.
TEST_F(Planting, AWheatPlantThatDiesAsItRipensLeavesNoSuccessor) {
  // The pass with 300 health shows that ripening does leave something behind; without it, the
  // empty cell in the pass with 0 would prove nothing.
  for (const int health : {300, 0}) {
    const Ref<Plant> plant = Place(Peashooter, kColumn, kRow);
    const Ref<Zombie> enemy = Spawn(ZombieType::NormalZombie, kRow + 1, 8);
    RunFrames(1);
    plant->isFromWheat = true;
    plant->wheatTime = 40;
    plant->thePlantHealth = health;
    RunFrames(2);
    // A Ref tests false once its object has been destroyed, so this holds for both passes.
    EXPECT_FALSE(plant);
    const Ref<Plant> successor = Lawnf::GetPlant(kColumn, kRow);
    const bool cardDropped = !GameAPP::canvasUp->GetAllInTree<DroppedCard>().empty();
    // Ripening may leave either a plant or a dropped card, and either one counts as the successor.
    EXPECT_EQ(static_cast<bool>(successor) || cardDropped, health > 0) << health;
    // Whatever the first pass left must go, or the second would find it and take it for a
    // successor of the dead plant.
    for (const auto card : GameAPP::canvasUp->GetAllInTree<DroppedCard>()) Destroy(card->node);
    if (successor) successor->Die();
    enemy->Die(ZombieDeath::Removed);
    RunFrames(1);
  }
}

// Magnets link across neighbouring cells, diagonals included. Here (0,0)-(1,1), (1,1)-(2,1),
// (1,1)-(2,2) and (2,1)-(2,2) give four lines for four plants. Without (1,1) the first plant is a
// network of one, counting itself, and only the last line remains.
TEST_F(Planting, MagnetNetworksJoinAndSplit) {
  const auto linesShown = [] {
    // The list can also hold lines whose nodes are switched off, so only active ones are counted.
    return MagnetLineMgr::Instance->magnetLines.Where([](auto line) { return line->node->IsActive(); }).Count();
  };
  const Ref<Plant> end = Place(Magnetshroom, 0, 0), middle = Place(Magnetshroom, 1, 1);
  Place(Magnetshroom, 2, 1);
  Place(Magnetshroom, 2, 2);
  EXPECT_EQ(end->magnetCount, 4);
  EXPECT_EQ(linesShown(), 4);
  middle->Die();
  EXPECT_EQ(MagnetSystem::GetPlants(end).Count(), 1);
  EXPECT_EQ(linesShown(), 1);
}

// The same fall is run in coarse steps at 30 frames a second and in fine ones at 200, since a
// landing test that depends on the step length could pass at one rate and fail at the other.
TEST_F(Planting, MatchThreeRefillsTheLawnAtAnyFrameRate) {
  for (const int rate : {30, 200}) {
    fps = rate;
    EmptyLawn();
    TheBoard().boardTag.isMatchThree = true;
    Force(WallNut, 0, 4);
    Force(WallNut, 1, 4);
    const Ref<Plant> last = Force(WallNut, 2, 4);
    // Lifts the last nut off its resting place and marks it as about to go, so that the match is
    // settled by the running game and not by this setup.
    last->node->Move({0, 1.47f});
    last->waitingDestory = true;
    ASSERT_TRUE(RunUntil([&] { return !last; }, 1));
    EXPECT_EQ(TheBoard().matchCount, 1);
    // The refill leaves one column of the lawn empty.
    EXPECT_EQ(Plants().Count(), (TheBoard().columnNum - 1) * TheBoard().rowNum);
    const Ref<Plant> top = Lawnf::GetPlant(0, 0);
    ASSERT_TRUE(RunUntil([&] { return !top->falling; }, 3));
    // The refill may make a match of its own, and send it a row further down.
    const Vec2 place = Lawnf::GetPlantPosition(0, top->thePlantRow, top->thePlantType);
    EXPECT_LT(Distance(top->Ground(), place), 0.01f);
    EXPECT_EQ(Lawnf::GetPlant(0, top->thePlantRow), top);
  }
}

/// The board's list, the chains, the cells and their counts all tell of the same plants.
void ExpectAgreement(const Board& board) {
  // Gathers the plants reached through the chains; the other records are then compared with this
  // list.
  RefList<Plant> chained;
  std::set<PlantType> kinds;
  for (const auto& head : board.plantHead.Slots()) {
    // One chain per kind: insert reports false when an earlier head already had this kind. A head
    // has no predecessor.
    ASSERT_TRUE(head && !head->pre && kinds.insert(head->thePlantType).second);
    for (Ref<Plant> plant = head; plant; plant = plant->next) {
      // Refusing a plant that was already met also ends the walk if a chain runs in a circle,
      // because a failed ASSERT returns from the function.
      ASSERT_TRUE(!plant->dying && plant->thePlantType == head->thePlantType && !chained.Contains(plant));
      ASSERT_TRUE(!plant->next || plant->next->pre == plant);
      chained.Add(plant);
    }
  }
  // Compared with the living plants found in the board's tree, so a plant missing from its chain
  // is noticed as well as one too many.
  ASSERT_EQ(chained.Count(), board.node->GetAllInTree<Plant>().Where([](auto p) { return !p->dying; }).Count());
  // Big nuts belong to the chains alone, so they are taken out before the flat list, the count and
  // the cells are compared.
  const auto standing = chained.Where([](auto plant) { return !TypeMgr::BigNut(plant->thePlantType); });
  ASSERT_EQ(board.plantArray.Count(), standing.Count());
  ASSERT_EQ(board.theCurrentPlantCount, standing.Count());
  for (int column = 0; column < board.columnNum; ++column) {
    for (int row = 0; row < board.rowNum; ++row) {
      const BoxInfo& cell = board.boxInfos[column][row];
      const auto here = standing.Where([&](auto p) { return p->thePlantColumn == column && p->thePlantRow == row; });
      // Equal sizes together with the containment check below make the two sets the same, as
      // `here` holds no plant twice.
      ASSERT_EQ(cell.plants.size(), here.Count());
      for (const auto plant : here) ASSERT_TRUE(cell.plants.Contains(plant) && board.plantArray.Contains(plant));
      ASSERT_EQ(cell.potNum, here.Where([](auto p) { return p->plantTag.potPlant; }).Count());
      ASSERT_EQ(cell.lilyNum, here.Where([](auto p) { return p->thePlantType == LilyPad; }).Count());
    }
  }
}

// Random planting, moving, crashing and removal, with the records compared after each step, so
// that a failure names the step that broke them.
TEST_F(Planting, ALongRandomRunKeepsTheBooksInAgreement) {
  EmptyLawn(Lawn::Pool);
  // LilyPad is listed twice to be drawn twice as often, as most of the other kinds need one on the
  // water rows.
  const PlantType kinds[] = {Peashooter, SunFlower,  WallNut,      BigWallNut, SmallPuff,
                             FumeShroom, LilyPad,    LilyPad,      Pot,        Pumpkin,
                             BigPumpkin, BigChomper, Magnetshroom, Cornpult,   Tanglekelp};
  int fusions = 0;
  for (int step = 0; step < 6000; ++step) {
    // Staying within five columns crowds the lawn, which makes fusions and refusals frequent.
    const int column = Random::Below(5), row = Random::Below(TheBoard().rowNum);
    const Ref<Plant> plant = Random::Pick(TheBoard().node->GetAllInTree<Plant>());
    // An empty lawn or a dying pick gives -1, which falls through to planting, as do 5 to 11.
    const int action = plant && !plant->dying ? Random::Below(12) : -1;
    if (action == 0) {
      // Dying and crashing are both asked of one plant, here and below in the opposite order; the
      // second call must not take it off the books again.
      plant->Die(DieReason::ByShovel);
      plant->Crashed();
    } else if (action == 1) {
      plant->Crashed();
      plant->Die();
    } else if (action == 2) {
      // As a nut does that rolls off the lawn.
      Destroy(plant->node);
      RunFrames(1);
    } else if (action == 3 || action == 4) {
      // Moves the picked plant to a random cell, which may be its own, taken or unsuitable.
      CreatePlant::SetPlant(column, row, plant->thePlantType, {.movingPlant = plant});
    } else if (const Ref<Plant> placed = CreatePlant::SetPlant(column, row, Random::Pick(kinds))) {
      fusions += placed->firstParent != Nothing;
    }
    // Frames pass on about one step in four, so several actions often fall within one frame, while
    // dying plants are still in the tree.
    if (Random::OneIn(4)) RunFrames(1);
    // An ASSERT inside the helper ends only the helper, so this wrapper is needed to stop the run
    // at the first disagreement.
    ASSERT_NO_FATAL_FAILURE(ExpectAgreement(TheBoard())) << "step " << step;
  }
  // Makes sure that the run did reach fusion often enough for its agreement to mean something.
  EXPECT_GT(fusions, 100);
}

}  // namespace
