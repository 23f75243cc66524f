#include "app/game_app.h"
#include "app/level_ids.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "engine/ui/rect.h"
#include "input/card_ui.h"
#include "input/grid_item.h"
#include "input/in_game_ui_mgr.h"
#include "input/mouse.h"
#include "modes/travel_mgr.h"
#include "plants/core/create_plant.h"
#include "plants/core/plant.h"
#include "side/billiard_manager.h"
#include "support/cards.h"
#include "support/fixture_templates.h"
#include "support/game.h"

namespace {

using enum PlantType;
using Level = ChallengeLevel;

class ChallengeCards : public Game {
 protected:
  void Open(Level level, int sun = 10000) {
    EmptyLevel(LevelType::Challenge, static_cast<int>(level));
    for (const auto plant : Plants()) {
      if (!plant->dieMeansLose) plant->Die(DieReason::ByShovel);
    }
    SetAnchoredPosition(InGameUIMgr::Instance->SeedBank, {-36, 260});
    TheBoard().theSun = sun;
    RunFrames(2);
  }
  Ref<CardUI> Deal(PlantType kind, int cost = 100) { return DealCard(*this, kind, cost); }
  static Ref<Plant> Force(PlantType kind, int column, int row) {
    return CreatePlant::SetPlant(column, row, kind, {.isFreeSet = true, .withEffect = false});
  }
  static int Count(PlantType kind) { return Lawnf::GetPlantCount(kind); }
  static bool Holding() { return Mouse::Instance->theCardOnMouse != nullptr; }
};

TEST_F(ChallengeCards, AGalleryCardUpgradesEveryPlantOfItsKindForItsOldPrice) {
  Open(Level::Shooting, 1000);
  for (const int row : {0, 1, 2}) Force(Peashooter, 2, row);
  Force(IronPea, 3, 3);
  const auto card = Deal(Peashooter);

  ClickOn(card->node);
  EXPECT_FALSE(Holding());
  EXPECT_EQ(Count(DoubleShooer), 4);
  EXPECT_EQ(Count(Peashooter) + Count(IronPea), 0);
  for (const auto plant : Plants()) EXPECT_EQ(plant->thePlantAttackInterval, 1);
  EXPECT_EQ(TheBoard().theSun, 900);
  EXPECT_EQ(card->thePlantType, DoubleShooer);
  EXPECT_EQ(card->theSeedCost, 200);

  // The next step makes split peas, and the speed it adds is kept.
  ClickOn(card->node);
  EXPECT_EQ(Count(SplitPea), 4);
  EXPECT_EQ(TheBoard().theSun, 700);
  EXPECT_EQ(card->theSeedCost, 300);

  // With the chain gone the card starts again from a peashooter in the first free row of column 0.
  Force(WallNut, 0, 0);
  for (const auto plant : Plants()) {
    if (plant->thePlantType == SplitPea) plant->Die(DieReason::ByShovel);
  }
  RunFrames(1);
  ClickOn(card->node);
  EXPECT_TRUE(Lawnf::GetCertainPlant(0, 1, Peashooter));
  EXPECT_EQ(TheBoard().theSun, 600);
  EXPECT_EQ(card->thePlantType, Peashooter);
  EXPECT_EQ(card->theSeedCost, 100);
}

TEST_F(ChallengeCards, AFinalCardOnlyEverBringsItsChainBack) {
  Open(Level::Shooting, 5000);
  const auto gatling = Force(UltimateGatling, 4, 2);
  const auto card = Deal(UltimateGatling, 2000);
  ClickOn(card->node);
  EXPECT_EQ(TheBoard().theSun, 5000);
  EXPECT_EQ(card->thePlantType, UltimateGatling);
  EXPECT_FALSE(Holding());

  gatling->Die(DieReason::ByShovel);
  RunFrames(1);
  ClickOn(card->node);
  EXPECT_TRUE(Lawnf::GetCertainPlant(0, 0, Peashooter));
  EXPECT_EQ(TheBoard().theSun, 4900);
  EXPECT_EQ(card->thePlantType, Peashooter);
}

TEST_F(ChallengeCards, BringingAChainBackNeverSpendsSunThatIsNotThere) {
  // The ash three-peater costs less than the hundred that bringing the chain back takes.
  Open(Level::Shooting3, 50);
  const auto card = Deal(ThreeSquash);
  Mouse::ChangeCost(AshThreePeater, card);
  ASSERT_EQ(card->theSeedCost, 25);
  ClickOn(card->node);
  EXPECT_EQ(TheBoard().theSun, 50);
  EXPECT_EQ(Count(ThreePeater), 0);
  EXPECT_EQ(card->thePlantType, ThreeSquash);

  // Every column-0 cell is taken: nothing happens.
  TheBoard().theSun = 500;
  for (int row = 0; row < TheBoard().rowNum; ++row) Force(WallNut, 0, row);
  ClickOn(card->node);
  EXPECT_EQ(TheBoard().theSun, 500);
  EXPECT_EQ(card->thePlantType, ThreeSquash);
}

TEST_F(ChallengeCards, TheWholeGalleryRunsItsThreeRuleSetsOnOneClick) {
  Open(Level::ShootingAll, 1000);
  Force(WallNut, 3, 1);
  Force(MachineNut, 4, 1);
  const auto nut = Deal(WallNut);
  ClickOn(nut->node);
  EXPECT_EQ(Count(TallNut), 2);
  EXPECT_EQ(nut->thePlantType, TallNut);
  EXPECT_EQ(nut->theSeedCost, 500);
  EXPECT_EQ(TheBoard().theSun, 900);

  // A card that no set knows is still the rule's: it is not picked up.
  const auto other = Deal(CherryBomb, 100);
  ClickOn(other->node);
  EXPECT_FALSE(Holding());
  EXPECT_EQ(TheBoard().theSun, 900);
}

TEST_F(ChallengeCards, TheNewGalleryPlantsCardsItDoesNotKnowAndSwapsTheUltimateFumes) {
  Open(Level::Shooting5, 10000);
  ASSERT_TRUE(TheBoard().boardTag.newShooting);
  const auto lily = Deal(LilyPad, 0);
  ClickOn(lily->node);
  EXPECT_TRUE(Holding());
  Mouse::Instance->PutDownItem();
  RunFrames(2);

  Force(UltimateFume, 2, 2);
  const auto fume = Deal(UltimateFume, 3000);
  ClickOn(fume->node);
  EXPECT_EQ(Count(UltimateCactus), 1);
  EXPECT_EQ(fume->thePlantType, UltimateCactus);
  EXPECT_EQ(fume->theSeedCost, 3000);  // to go back
  ClickOn(fume->node);
  EXPECT_EQ(Count(UltimateFume), 1);
  EXPECT_EQ(fume->theSeedCost, 0);
  EXPECT_EQ(TheBoard().theSun, 10000 - 3000 - 3000);
}

TEST_F(ChallengeCards, BilliardsStarCardsHandOverAStarAndTheCueCardWorksOnce) {
  Open(Level::BilliardBall3, 5000);
  Template& bigStar = GameAPP::itemPrefab[ItemType::BigStar];
  const Template real = std::exchange(bigStar, fixture::DefineTemplate("BigStar", "{}"));
  const auto star = Deal(StarFruit, 200);
  ClickOn(star->node);
  EXPECT_EQ(TheBoard().theSun, 4800);
  EXPECT_TRUE(Mouse::Instance->node->Find("BigStar"));
  EXPECT_FALSE(Holding());
  bigStar = real;

  const auto table = TheBoard().node->Add<BilliardManager>();
  BilliardManager::Instance = table;
  table->billiardRod = table->node->Add<BilliardRod>();
  const auto cue = Deal(ObsidianWallNut, 300);
  ClickOn(cue->node);
  EXPECT_EQ(table->billiardRod->level, 1);
  EXPECT_TRUE(cue->disabled);
  EXPECT_EQ(TheBoard().theSun, 4500);
  // Spent, it takes nothing more, nor does a fresh card for a cue that has grown already.
  ClickOn(cue->node);
  EXPECT_EQ(TheBoard().theSun, 4500);
  ClickOn(Deal(ObsidianWallNut, 300)->node);
  EXPECT_EQ(TheBoard().theSun, 4500);
  EXPECT_FALSE(Holding());

  // Any other card is planted as usual.
  ClickOn(Deal(WallNut, 50)->node);
  EXPECT_TRUE(Holding());
}

TEST_F(ChallengeCards, TheSinglePlantGrowsAlongItsTree) {
  Open(Level::Single, 100000);
  const auto steered = [] { return TheBoard().controledPlant; };
  ASSERT_TRUE(steered());
  ASSERT_EQ(steered()->thePlantType, Peashooter);
  const auto card = Deal(Peashooter, 100);

  ClickOn(card->node);
  EXPECT_EQ(steered()->thePlantType, DoubleShooer);
  EXPECT_EQ(steered()->thePlantMaxHealth, 2000);
  EXPECT_TRUE(steered()->dieMeansLose);
  EXPECT_EQ(card->theSeedCost, 850);
  ClickOn(card->node);
  ClickOn(card->node);
  ASSERT_EQ(steered()->thePlantType, GatlingPea);
  EXPECT_EQ(steered()->thePlantHealth, 8000);
  EXPECT_EQ(card->thePlantType, GatlingPea);
  EXPECT_EQ(card->theSeedCost, 3500);
  const int paid = 100 + 850 + 2000;
  EXPECT_EQ(TheBoard().theSun, 100000 - paid);

  // The two free cards it handed out decide what comes next.
  const auto freeCard = [](PlantType kind) {
    for (const auto slot : InGameUIMgr::Instance->cardOnBank) {
      if (slot && slot->thePlantType == kind) return slot;
    }
    return Ref<CardUI>();
  };
  // A free card is in its slot at once, with no slide.
  ASSERT_TRUE(freeCard(CherryBomb) && freeCard(IceShroom));
  for (const PlantType kind : {CherryBomb, IceShroom}) {
    EXPECT_EQ(freeCard(kind)->node->GetOrAdd<Rect>()->AnchoredPosition(), Vec2{}) << EnumName(kind);
  }
  RunFor(1.5);
  EXPECT_EQ(freeCard(CherryBomb)->theSeedCost, 0);
  steered()->thePlantHealth = 300;
  freeCard(CherryBomb)->CD = freeCard(CherryBomb)->fullCD;
  RunFrames(2);
  ClickOn(freeCard(CherryBomb)->node);
  EXPECT_EQ(steered()->thePlantType, CherryGatling);
  EXPECT_EQ(steered()->thePlantHealth, 16000);

  // A doom-shroom asks for a stronger gatling than this.
  TheBoard().theSun = 0;
  Mouse::AddNewCard(DoomShroom);
  RunFor(1.5);
  const auto doom = freeCard(DoomShroom);
  doom->CD = doom->fullCD;
  RunFrames(2);
  ClickOn(doom->node);
  EXPECT_EQ(steered()->thePlantType, CherryGatling);
  EXPECT_FALSE(Holding());

  // The gatling card turns the cherry gatling into the ultimate one, with its travel buffs.
  TheBoard().theSun = 3500;
  ClickOn(card->node);
  EXPECT_EQ(steered()->thePlantType, UltimateGatling);
  EXPECT_EQ(steered()->thePlantMaxHealth, 32000);
  EXPECT_TRUE(Lawnf::TravelUltimate(UltimateBuff{2}) && Lawnf::TravelUltimate(UltimateBuff{3}));
  EXPECT_EQ(TheBoard().theSun, 3500);
  EXPECT_EQ(Plants().Where([](Ref<Plant> plant) { return plant->dieMeansLose; }).Count(), 1);

  // From the ultimate gatling the free cards swap it between the strongest kinds, keeping its health.
  RunFor(1.5);
  steered()->thePlantHealth = 5000;
  const auto play = [&](PlantType kind) {
    const auto free = freeCard(kind);
    ASSERT_TRUE(free) << EnumName(kind);
    free->CD = free->fullCD;
    RunFrames(2);
    ClickOn(free->node);
  };
  play(DoomShroom);
  EXPECT_EQ(steered()->thePlantType, DoomGatling);
  EXPECT_EQ(steered()->attackDamage, 600);
  EXPECT_TRUE(Lawnf::TravelAdvanced(AdvancedBuff::DoomGatling_noRest));
  play(BigGatling);
  EXPECT_EQ(steered()->thePlantType, BigGatling);
  EXPECT_EQ(steered()->theStatus, PlantStatus::BigGatling_raised);
  EXPECT_TRUE(steered()->keepShooting);
  play(IceShroom);
  EXPECT_EQ(steered()->thePlantType, SuperSnowGatling);
  EXPECT_EQ(steered()->thePlantHealth, 5000);
  EXPECT_EQ(steered()->thePlantMaxHealth, 32000);
  RunFor(2);
  EXPECT_TRUE(steered());
}

TEST_F(ChallengeCards, TheNewGalleryPricesItsStepsFromItsOwnTable) {
  Open(Level::Shooting4, 1000);
  Force(Peashooter, 3, 2);
  const auto card = Deal(Peashooter);
  ClickOn(card->node);
  ASSERT_EQ(Count(DoubleShooer), 1);
  EXPECT_EQ(Lawnf::GetCertainPlant(3, 2, DoubleShooer)->attackDamage, 30);
  EXPECT_EQ(card->theSeedCost, 200);  // the gatling pea's price on this board
}

TEST_F(ChallengeCards, MatchThreeCardsClearACraterUpgradeAKindAndReshuffle) {
  Open(Level::MatchThree, 1000);
  auto& board = TheBoard();
  const auto pit = Deal(Pit, 100);
  ClickOn(pit->node);
  EXPECT_EQ(board.theSun, 1000);  // nothing to clear

  // A crater under a nut: the nut above it falls past it once it is gone, and the column refills.
  Force(WallNut, 2, 0);
  Force(SunFlower, 2, 1);
  Force(Peashooter, 2, 3);
  Force(Peashooter, 2, 4);
  GridItem::SetGridItem(2, 2, GridItemType::CraterDay);
  RunFrames(2);
  ASSERT_EQ(board.boxInfos[2][2].pitNum, 1);
  board.combo = 4;
  ClickOn(pit->node);
  EXPECT_EQ(board.theSun, 900);
  EXPECT_EQ(board.combo, 0);
  EXPECT_TRUE(Lawnf::GetCertainPlant(2, 2, SunFlower));
  EXPECT_TRUE(Lawnf::GetCertainPlant(2, 1, WallNut));
  EXPECT_TRUE(Lawnf::GetPlant(2, 0));

  // An upgrade card makes the board grow the better kind from now on.
  const auto corn = Deal(CornMelon, 200);
  Force(Cornpult, 5, 1);
  ClickOn(corn->node);
  EXPECT_TRUE(Lawnf::GetCertainPlant(5, 1, CornMelon));
  EXPECT_TRUE(board.upgradedTypes.contains(Cornpult));
  EXPECT_EQ(corn->thePlantType, SuperMelon);
  EXPECT_EQ(board.theSun, 700);
  // Its second step ends the chain, and the spent card does nothing more.
  corn->theSeedCost = 100;
  ClickOn(corn->node);
  EXPECT_TRUE(Lawnf::GetCertainPlant(5, 1, SuperMelon));
  EXPECT_EQ(corn->thePlantType, Nothing);
  const int left = board.theSun;
  ClickOn(corn->node);
  RunFrames(5);
  EXPECT_EQ(board.theSun, left);
  EXPECT_FALSE(Holding());

  const auto shuffle = Deal(Refrash, 100);
  ClickOn(shuffle->node);
  EXPECT_EQ(board.theSun, left - 100);
  EXPECT_NEAR(board.tipTime, 7.5f, 0.1f);
  EXPECT_FALSE(Lawnf::GetCertainPlant(2, 1, WallNut));
}

}  // namespace
