/*
 * Drives cards, tools and pickups through simulated clicks, keys, touches and drags, then checks
 * what the lawn, the sun, the money and the pointer hold afterwards. Most tests follow one path:
 * something is taken in hand, a cell is clicked, and the item is used up, refused or put back.
 * Sun, money and health are set right at the edge of a rule, so small changes to a price or limit
 * show up here.
 */
#include "app/resource_paths.h"
#include "board/create_item.h"
#include "engine/render/camera.h"
#include "input/bucket.h"
#include "input/camera_follow.h"
#include "input/grid_item.h"
#include "input/money.h"
#include "input/pointer_fixture.h"

using enum PlantType;

// Points beyond the lawn are clamped to its edge. 1e20 does not fit in an int, so the clamp has to
// hold for values that cannot simply be converted.
TEST_F(Pointing, EachCellsMiddleMapsBackToItAndOutsidePointsToTheNearest) {
  for (const Lawn lawn : {Lawn::Day, Lawn::Pool, Lawn::Roof}) {
    EmptyLawn(lawn);
    const Board& board = TheBoard();
    for (int cell = 0; cell < board.columnNum * board.rowNum; ++cell) {
      // Cells are numbered down each column: with five rows, cell 13 is column 2, row 3.
      const int column = cell / board.rowNum, row = cell % board.rowNum;
      // The ground point lies low in its cell, and 0.7 above it is taken as the middle.
      const Vec2 middle = Mouse::CellGround(column, row) + Vec2{0, 0.7f};
      EXPECT_EQ(Mouse::GetColumnFromX(middle.x), column);
      EXPECT_EQ(Mouse::GetRowFromY(middle.x, middle.y), row);
    }
    EXPECT_EQ(Mouse::GetColumnFromX(-50), 0);
    EXPECT_EQ(Mouse::GetColumnFromX(1e20f), 9);
    // Rows count downwards while y grows upwards, so a high y gives row 0.
    EXPECT_EQ(Mouse::GetRowFromY(0, 50), 0);
    EXPECT_EQ(Mouse::GetRowFromY(0, -50), board.rowNum - 1);
  }
  EXPECT_NEAR(Mouse::GetLandY(0, 0), 1.97f, 1e-5f);
}

TEST_F(Pointing, CardsAndToolsWorkOnEveryShapeOfScreen) {
  for (const auto& [width, height] : {std::pair{1920, 1080}, {1024, 768}, {1280, 720}}) {
    SCOPED_TRACE(width);
    Screen::SetSize(width, height);
    EmptyLawn();
    ShowTools();
    // One card at 100 leaves 50, which shows that the price is taken exactly once.
    TheBoard().theSun = 150;
    const auto card = Deal(Peashooter);
    for (const Vec2 point : {card->node->Position(), Mouse::CellGround(0, 0), Mouse::CellGround(8, 4)}) {
      EXPECT_TRUE(Camera::Main()->ViewBox().Contains(point)) << point.x;
    }
    ClickOn(card->node);
    Move(ScreenPointOfCell(3, 2));
    ASSERT_TRUE(Mouse::Instance->preview);
    EXPECT_LT(Distance(Mouse::Instance->preview->Position(), Mouse::CellGround(3, 2) + Vec2{0, 0.7f}), 0.01f);
    ClickCell(3, 2);
    EXPECT_EQ(KindsAt(3, 2), Kinds{Peashooter});
    EXPECT_EQ(TheBoard().theSun, 50);
    EXPECT_FALSE(Mouse::Instance->preview);

    // There is sun enough for another, so only the recharge can be what refuses the card.
    TheBoard().theSun = 500;
    ClickOn(card->node);
    EXPECT_FALSE(Held()) << "the card is recharging";

    Press("Shovel");
    ClickCell(3, 2);
    EXPECT_EQ(KindsAt(3, 2), Kinds{});
  }
}

// The card is still in hand when the menu closes. Were the same click also heard by the lawn, it
// could plant the Peashooter, and the count would be 1.
TEST_F(Pointing, TheClickThatClosesTheMenuIsNotAlsoOneOnTheLawn) {
  TheBoard().theSun = 150;
  ClickOn(Deal(Peashooter)->node);
  ASSERT_TRUE(Held());
  PressKey(Key::Escape);
  RunFor(0.5);
  const auto resume = FindControl("返回游戏");
  ASSERT_TRUE(resume);
  Click(resume->point);
  RunFrames(2);
  EXPECT_TRUE(GameAPP::InGame());
  EXPECT_EQ(Plants().Count(), 0);
  EXPECT_TRUE(Held()) << "the card is still in hand";
}

TEST_F(Pointing, PlantsByTouch) {
  // The first tap takes the card and the second plants it. No pointer movement is posted in
  // between, so each touch has to bring its own position.
  for (const Vec2 point : {ScreenPointOf(Deal(Peashooter)->node->Position()), ScreenPointOfCell(6, 4)}) {
    Input::Post({.type = InputEvent::Type::TouchDown, .position = point});
    Input::Post({.type = InputEvent::Type::TouchUp, .position = point});
    RunFrames(4);
  }
  EXPECT_EQ(KindsAt(6, 4), Kinds{Peashooter});
}

TEST_F(Pointing, ARefusedCellKeepsTheCardAndCancellingCostsNothing) {
  const auto card = Deal(Peashooter);
  const int sun = TheBoard().theSun;
  GridItem::SetGridItem(1, 1, GridItemType::CraterDay);
  // Three ways to let go of a card: a right click, a left click at a point off the cells, and a
  // second click on the card itself.
  const std::function<void()> cancels[] = {[&] {
                                             ClickAt({0, 0}, MouseButton::Right);
                                           },
                                           [&] {
                                             ClickAt({2, 3.8f});
                                           },
                                           [&] { ClickOn(card->node); }};
  for (const auto& cancel : cancels) {
    ClickOn(card->node);
    // The crater refuses the plant, and the card must stay in hand for the cancel that follows.
    ClickCell(1, 1);
    ASSERT_TRUE(Held());
    cancel();
    EXPECT_FALSE(Held());
    // A cancelled card starts no recharge, which also lets the next pass pick up the same one.
    EXPECT_TRUE(card->isAvailable);
  }
  EXPECT_EQ(TheBoard().theSun, sun);
  EXPECT_TRUE(Plants().empty());
}

TEST_F(Pointing, AHeldCardLightsItsPartnersAndFusesWithThem) {
  const auto partner = Place(SunFlower, 1, 1), stranger = Place(Caltrop, 2, 1);
  ClickOn(Deal(Peashooter)->node);
  RunFor(0.1);
  // A plant that can fuse with the held card is lit to 2.4, while one that cannot stays at 1.
  EXPECT_EQ(partner->brightness, 2.4f);
  EXPECT_EQ(stranger->brightness, 1);
  ClickCell(1, 1);
  EXPECT_EQ(KindsAt(1, 1), Kinds{PeaSunFlower});
}

// The sun covers exactly two cards at 100 each. The column of five costs 100, and the mirrored
// pair costs the other 100.
TEST_F(Pointing, ColumnAndMirrorBoardsCopyForOnePrice) {
  Board& board = TheBoard();
  board.theSun = 200;
  board.boardTag.isColumn = true;
  ClickOn(Deal(WallNut)->node);
  ClickCell(0, 2);
  EXPECT_EQ(Plants().Count(), 5);

  // Assigning the whole tag also drops isColumn, so the two rules are tested apart.
  board.boardTag = {.isMirror = true};
  ClickOn(Deal(SunFlower)->node);
  // Row 3 is in the lower half and is refused. The card stays in hand, and planting in row 1 also
  // fills row 3, its mirror image in five rows (4 - 1).
  ClickCell(4, 3);
  EXPECT_EQ(Message(), "只能在上半地图放植物");
  ClickCell(4, 1);
  EXPECT_EQ(KindsAt(4, 3), Kinds{SunFlower});
  EXPECT_EQ(board.theSun, 0);
}

TEST_F(Pointing, APumpkinCardMendsOnlyAWornPumpkin) {
  const auto pumpkin = Place(Pumpkin, 2, 2);
  // Below two thirds of the maximum, rounded down: 200 of 300, 266 of 400.
  const struct { int most, worn, spared; } kCases[] = {{300, 199, 200}, {400, 265, 266}};
  for (const auto& [most, worn, spared] : kCases) {
    SCOPED_TRACE(most);
    pumpkin->thePlantMaxHealth = most;
    // At this health the click is refused and the card stays in hand, so the second click below
    // needs no new card.
    pumpkin->thePlantHealth = spared;
    ClickOn(Deal(Pumpkin)->node);
    ClickCell(2, 2);
    EXPECT_EQ(pumpkin->thePlantHealth, spared);
    pumpkin->thePlantHealth = worn;
    ClickCell(2, 2);
    EXPECT_EQ(pumpkin->thePlantHealth, most);
    EXPECT_FALSE(Held());
  }
}

TEST_F(Pointing, AGatlingPeaOnAnySniperBecomesASniperCard) {
  // FireSniper gets the prefab found under its own path before one is placed.
  for (const auto& [kind, path] : PlantPaths()) {
    if (kind == FireSniper) GameAPP::plantPrefab[kind] = Template::Find(path);
  }
  Place(FireSniper, 4, 2);
  const auto gatling = Place(GatlingPea, 1, 1);
  // The glove takes up the GatlingPea and sets it on the sniper. The result is a free SniperPea
  // card, although the target was a FireSniper.
  PressKey(Key::Digit2);
  ClickCell(1, 1);
  ClickCell(4, 2);
  RunFrames(1);
  EXPECT_FALSE(gatling);
  EXPECT_FALSE(Held());
  const auto card = GameAPP::canvasUp->GetInTree<DroppedCard>();
  ASSERT_TRUE(card);
  EXPECT_EQ(card->thePlantType, SniperPea);
  EXPECT_EQ(card->theSeedCost, 0);
}

TEST_F(Pointing, TheShovelSparesAVitalPlantAndSurvivesThePointerBeingEmptied) {
  // A plant whose death would lose the level is not dug up.
  Place(WallNut, 2, 2)->dieMeansLose = true;
  PressKey(Key::Digit1);
  ClickCell(2, 2);
  EXPECT_EQ(KindsAt(2, 2), Kinds{WallNut});

  PressKey(Key::Digit1);
  const auto shovel = Held();
  // The shovel's node is part of the bank and not a throwaway copy, so clearing the pointer must
  // hand it back instead of destroying it.
  Mouse::Instance->ClearItemOnMouse(true);
  RunFrames(2);
  ASSERT_TRUE(shovel);
  EXPECT_EQ(shovel->Parent(), InGameUIMgr::Instance->ShovelBank);
}

TEST_F(Pointing, TheGloveMovesAPlantAndThenRecharges) {
  const auto plant = Place(WallNut, 1, 1);
  PressKey(Key::Digit2);
  ClickCell(1, 1);
  ClickCell(5, 3);
  EXPECT_EQ(KindsAt(1, 1), Kinds{});
  EXPECT_EQ(Lawnf::GetPlant(5, 3), plant);
  // Still charging after 9 s, full after another 1.1 s. By then CD has been held at fullCD.
  RunFor(9);
  PressKey(Key::Digit2);
  EXPECT_FALSE(Held());
  RunFor(1.1);
  EXPECT_EQ(GloveMgr::Instance->CD, GloveMgr::Instance->fullCD) << "a charged glove reads as full, not past it";

  Press("Glove");
  ClickCell(5, 3);
  // The plant dies while the glove carries it, so the next click has nothing to put down and must
  // still empty the hand.
  plant->Die();
  RunFrames(1);
  ClickCell(2, 2);
  EXPECT_FALSE(Held());
  EXPECT_TRUE(Plants().empty()) << "a plant that died on the glove is not put down";
}

TEST_F(Pointing, TheGloveSplitsAFusionIntoCardsThatCanBePlanted) {
  Place(PeaSunFlower, 3, 2);
  Grant(AdvancedBuff::GloveSplits);
  TheBoard().theSun = 499;
  PressKey(Key::Digit2);
  // The first click takes up the fusion, and the second, on its own cell, asks for the split. With
  // 499 sun that is refused but the plant stays on the glove, so one more click is enough once
  // there are 500.
  ClickCell(3, 2);
  ClickCell(3, 2);
  EXPECT_EQ(Message(), "拆解需要500阳光");
  TheBoard().theSun = 500;
  ClickCell(3, 2);
  EXPECT_EQ(TheBoard().theSun, 0);
  EXPECT_EQ(GloveMgr::Instance->fullCD, 20);

  RunFor(2);
  for (const int column : {0, 1}) {
    ClickOn(GameAPP::canvasUp->GetInTree<DroppedCard>()->node);
    ClickCell(column, 0);
  }
  // Either card may be found first, so the cells are compared in any order. The empty entry is the
  // cell that the fusion left.
  EXPECT_THAT((std::vector{KindsAt(0, 0), KindsAt(1, 0), KindsAt(3, 2)}),
              testing::UnorderedElementsAre(Kinds{Peashooter}, Kinds{SunFlower}, Kinds{}));
}

TEST_F(Pointing, TheZombieGloveKeepsAWalkerOutOfTheWater) {
  EmptyLawn(Lawn::Pool);
  ShowTools();
  const auto zombie = Spawn(ZombieType::NormalZombie, 1, 4);
  // V turns the glove to zombies before Digit2 takes it up.
  PressKey(Key::V);
  PressKey(Key::Digit2);
  ClickAt(zombie->Ground() + Vec2{0, 0.7f});
  // Row 2 of the pool lawn is water, so the walker stays in row 1 and on the glove. The next click
  // can then set it down in row 4.
  ClickCell(8, 2);
  EXPECT_EQ(zombie->theZombieRow, 1);
  ClickCell(8, 4);
  EXPECT_EQ(zombie->theZombieRow, 4);
  EXPECT_LT(Distance(zombie->Ground(), Mouse::CellGround(8, 4)), 0.2f);
  EXPECT_EQ(GloveMgr::Instance->fullCD, 30);
}

TEST_F(Pointing, TheHammerIsSpentOnlyByAHit) {
  const auto zombie = Spawn(ZombieType::BucketZombie, 2, 4);
  // The miss comes first, because a hit leaves the hammer unavailable. The miss strikes 3 units to
  // the left of the zombie.
  for (const bool hits : {false, true}) {
    PressKey(Key::Digit4);
    ClickAt(zombie->Ground() + Vec2{hits ? 0.f : -3.f, 0.7f});
    RunFor(0.5);
    // After half a second the zombie may be dying or already gone, and both count as a hit.
    EXPECT_EQ(!zombie || zombie->IsDying(), hits);
    EXPECT_EQ(HammerMgr::Instance->avaliable, !hits);
    EXPECT_FALSE(HammerMgr::Instance->isPickUp);
  }
}

TEST_F(Pointing, PickupsAreCarriedToPlantsOrExpireIntoMachineNuts) {
  Force(TallNut, 1, 1);
  const auto helmet = CreateItem::SetCoin(5, 2, ItemType::Helmet);
  RunFor(1.5);
  const Vec2 lay = helmet->Position();
  ClickOn(helmet);
  // A right click sends the helmet back to where it lay, still usable.
  ClickAt({0, -3}, MouseButton::Right);
  EXPECT_LT(Distance(helmet->Position(), lay), 0.01f);
  ClickOn(helmet);
  ClickCell(1, 1);
  EXPECT_EQ(KindsAt(1, 1), Kinds{TallNutFootball});
  EXPECT_FALSE(helmet);

  const auto nut = Force(MachineNut, 4, 4);
  Force(MachineNut, 5, 4);
  // An uncollected bucket disappears about 8 s after it is made, and the worn nut gains 500
  // health: 1 becomes 501.
  nut->thePlantHealth = 1;
  const auto pail = CreateItem::SetCoin(5, 2, ItemType::Bucket);
  RunFor(7.9);
  EXPECT_TRUE(pail);
  RunFor(0.3);
  EXPECT_FALSE(pail);
  EXPECT_EQ(nut->thePlantHealth, 501);
}

TEST_F(Pointing, AFertiliserComesEachMinuteAndGrowsANut) {
  Place(WallNut, 2, 2);
  // Both flags are set before the wait, and the long countdown keeps new waves out of the minute
  // that follows.
  GameAPP::advLevelCompleted[12] = TheBoard().allowSummonZombie = true;
  TheBoard().newZombieWaveCountDown = 1000;
  RunFor(55);
  EXPECT_FALSE(GameAPP::board->GetInTree<Bucket>());
  RunFor(8);
  ClickOn(GameAPP::board->GetInTree<Bucket>()->node);
  ClickCell(2, 2);
  RunFor(1.5);
  EXPECT_EQ(KindsAt(2, 2), Kinds{TallNut});
  EXPECT_FALSE(GameAPP::board->GetInTree<Bucket>());
}

TEST_F(Pointing, SunAndCoinsCollectThemselvesAtAnyFrameRate) {
  // Three seconds are 90 frames at 30 a second and 600 at 200. The totals must not depend on that
  // step.
  for (const int rate : {30, 60, 200}) {
    fps = rate;
    TheBoard().theSun = TheBoard().theMoney = 0;
    using enum ItemType;
    for (const ItemType kind : {NormalSun, BigSun, SmallSun, LittleSun, GoldCoin, SmallSilverCoin}) {
      CreateItem::SetCoin(8, 4, kind);
    }
    RunFor(3);
    EXPECT_EQ(TheBoard().theSun, 95);
    EXPECT_EQ(TheBoard().theMoney, 325);
  }
  // The gold coin would carry the total past the cap, so it stops at 99999.
  TheBoard().theMoney = 99950;
  CreateItem::SetCoin(0, 0, ItemType::GoldCoin);
  RunFor(3);
  EXPECT_EQ(TheBoard().theMoney, 99999);
}

TEST_F(Pointing, TheBeanGildsASilverPlantForItsPrice) {
  Board& board = TheBoard();
  Force(SilverCorn, 2, 2);
  board.theSun = 0;
  board.theMoney = 1999;
  // The bean is tried on an empty cell and then on the corn, one coin short of the price.
  for (const int column : {6, 2}) {
    Press("Bean");
    ClickCell(column, 2);
  }
  EXPECT_EQ(Message(), "升级需要2000金币");
  board.theMoney = 2500;
  PressKey(Key::E);
  ClickCell(2, 2);
  RunFor(2);
  EXPECT_EQ(KindsAt(2, 2), Kinds{GoldCorn});
  // 2500 less 2000 leaves 500, and the upgrade also brings 100 sun.
  EXPECT_EQ(board.theMoney, 500);
  EXPECT_EQ(board.theSun, 100);
  PressKey(Key::E);
  EXPECT_FALSE(Held());
}

TEST_F(Pointing, DoublingPricesSaturate) {
  // Seven full columns of gold pots. Doubled 35 times, even a price of 1 would pass the largest
  // int, so the sum must stop at INT_MAX and not wrap round.
  for (int cell = 0; cell < 35; ++cell) Force(GoldPot, cell / 5, cell % 5);
  EXPECT_EQ(Money::GetUpgradeCost(SilverPot), INT_MAX);
  Grant(AdvancedBuff::GoldPotCostCap);
  EXPECT_EQ(Money::GetUpgradeCost(SilverPot), 8000);
}

TEST_F(Pointing, ASwapStandsOnlyIfItMakesARun) {
  const auto nut = Place(WallNut, 2, 1), flower = Place(SunFlower, 2, 0);
  TheBoard().boardTag.isMatchThree = true;
  Drag(ScreenPointOfCell(2, 1), ScreenPointOfCell(2, 0));
  const Vec2 home = Lawnf::GetPlantPosition(2, 1, WallNut);
  // The nut has to be caught away from home, since a swap that is undone ends looking just like
  // one that never began.
  EXPECT_TRUE(RunUntil([&] { return Distance(nut->Ground(), home) > 1; }, 0.5));
  RunFor(1);
  EXPECT_EQ(Lawnf::GetPlant(2, 1), nut);
  EXPECT_LT(Distance(nut->Ground(), home), 0.2f);

  // With nuts in columns 0 and 1 of row 0, the same swap now completes three in a row. The nut
  // goes, and the flower ends in row 1 or lower.
  Place(WallNut, 0, 0);
  Place(WallNut, 1, 0);
  Drag(ScreenPointOfCell(2, 1), ScreenPointOfCell(2, 0));
  EXPECT_TRUE(RunUntil([&] { return !nut; }, 2));
  EXPECT_GE(flower->thePlantRow, 1);
}

TEST_F(Pointing, TheBigMapPansToEveryCornerAndZoomsWithinLimits) {
  EmptyLevel(LevelType::Challenge, static_cast<int>(ChallengeLevel::BigMapDay));
  const auto camera = Camera::Main();
  const Vec2 topLeft{200, 600}, bottomRight{1100, 100};
  // The view travels the same way as the drag: right and down towards cell (23, 11), then back
  // towards (0, 0). Four drags are meant to run up against the edge.
  for (int i = 0; i < 4; ++i) Drag(topLeft, bottomRight, MouseButton::Right);
  EXPECT_TRUE(camera->ViewBox().Contains(Mouse::CellGround(23, 11)));
  for (int i = 0; i < 4; ++i) Drag(bottomRight, topLeft, MouseButton::Right);
  EXPECT_TRUE(camera->ViewBox().Contains(Mouse::CellGround(0, 0) + Vec2{-1, 1.5f}));

  Scroll(1);
  // Zooming in stops at cameraSize and zooming out at 12.5, where dragging no longer moves the
  // camera.
  EXPECT_EQ(camera->size, GameAPP::cameraSize);
  Scroll(-20);
  EXPECT_EQ(camera->size, 12.5f);
  const Vec2 centred = camera->node->Position();
  Drag(topLeft, bottomRight, MouseButton::Right);
  EXPECT_EQ(camera->node->Position(), centred);
}
