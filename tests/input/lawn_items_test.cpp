/*
 * Checks the things that stand on the lawn beside plants and zombies: mowers, portals, fog,
 * craters and vases. Each test sets up a board, puts items and zombies at chosen places and lets
 * time run until the outcome can be read from the board. Mowers are created with CreateMower and
 * then set at x -6, so that they are parked without rolling in. References to items are kept
 * across the wait, because they turn empty when the item is gone.
 */
#include "app/game_app.h"
#include "board/create_mower.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "input/fog.h"
#include "input/grid_item.h"
#include "input/mower.h"
#include "input/pointer_fixture.h"
#include "zombies/core/zombie.h"

using LawnItems = Pointing;

TEST_F(LawnItems, AMowerClearsItsOwnRowOnceAndThenTheHouseIsOpen) {
  struct Case {
    Lawn lawn;
    int row;
  };
  for (const auto [lawn, row] : {Case{Lawn::Day, 2}, {Lawn::Pool, 2}, {Lawn::Roof, 3}}) {
    SCOPED_TRACE(static_cast<int>(lawn));
    EmptyLawn(lawn);
    Board& board = TheBoard();
    CreateMower::SetMower(board.roadType);
    for (int i = 0; i < board.rowNum; ++i) board.mowerArray[i]->SetX(-6);
    // Both zombies stand right of the parked mower, one just beside it and one far along the row,
    // so the mower must cross the row to get them both.
    const auto first = Spawn(ZombieType::BucketZombie, row, -5), last = Spawn(ZombieType::NormalZombie, row, 7);
    const auto neighbour = Spawn(ZombieType::NormalZombie, row - 1, 7);
    RunFor(0.1);
    EXPECT_FALSE(board.mowerArray[row]->Get<Mower>()->isStart) << "a digger comes up here";
    // The slot empties when the mower has finished its run, so it cannot serve a second time.
    EXPECT_TRUE(RunUntil([&] { return !board.mowerArray[row]; }, 10));
    EXPECT_FALSE(first || last);
    EXPECT_TRUE(neighbour && board.mowerArray[row - 1]);
  }
  // The last case was the roof, where row 3 has just used up its mower, so a zombie there can
  // reach the house and end the game.
  Spawn(ZombieType::NormalZombie, 3, -6.8f);
  EXPECT_TRUE(RunUntil([] { return !GameAPP::InGame(); }, 10));
}

TEST_F(LawnItems, APortalPassesAZombieToItsPartner) {
  const auto entrance = Portal::CreatePortal(6, 1);
  // Linked in one direction, from the entrance to the exit.
  entrance->next = Portal::CreatePortal(2, 4);
  // The zombie starts right of the entrance and walks left into it.
  const auto zombie = Spawn(ZombieType::NormalZombie, 1, 3.8f);
  ASSERT_TRUE(RunUntil([&] { return zombie->theZombieRow == 4; }, 10));
  // It comes out 1.4 to the left of the partner's cell, not on it.
  EXPECT_LT(Distance(zombie->Ground(), Mouse::CellGround(2, 4) - Vec2{1.4f, 0}), 0.1f);
}

TEST_F(LawnItems, OnABigMapAMowerEndsAtTheEdgeOfTheView) {
  EmptyLevel(LevelType::Challenge, 49);
  Board& board = TheBoard();
  ASSERT_TRUE(board.boardTag.isBigMap);
  CreateMower::SetMower(board.roadType);
  for (int i = 0; i < board.rowNum; ++i) board.mowerArray[i]->SetX(-6);
  const float viewEnd = Camera::Main()->ViewBox().max.x;
  // The board must reach more than 7 past the view, so that the zombie placed 6 beyond the edge
  // still stands on the lawn.
  ASSERT_LT(viewEnd + 7, board.boardMaxX);
  // Sets the mower off; the zombie beyond the view must survive its run.
  Spawn(ZombieType::NormalZombie, 1, -5);
  const auto beyond = Spawn(ZombieType::NormalZombie, 1, viewEnd + 6);
  EXPECT_TRUE(RunUntil([&] { return !board.mowerArray[1]; }, 10));
  EXPECT_TRUE(beyond && !beyond->IsDying());
}

// At five times the speed in a slow frame, a dash carries its zombie farther than a mower is wide, and over the
// house line too where nothing stands in the way.
TEST_F(LawnItems, AZombieThatDashesPastAParkedMowerStartsItAndOnePastTheHouseLineWins) {
  // A frame lasts a fifth of a second, so at five times the speed it covers a whole second of the
  // game.
  fps = 5;
  struct Case {
    bool mower;
    float start;
  };
  for (const auto [mower, start] : {Case{true, -5}, {false, -4.6f}}) {
    SCOPED_TRACE(mower);
    EmptyLevel(LevelType::Challenge, 47);
    Board& board = TheBoard();
    CreateMower::SetMower(board.roadType);
    for (int i = 0; i < board.rowNum; ++i) board.mowerArray[i]->SetX(-6);
    // The slot is emptied before the mower is destroyed, so the board no longer refers to it.
    if (!mower) Destroy(std::exchange(board.mowerArray[1], nullptr));
    Clock::SetScale(GameAPP::gameSpeed = 5);
    const auto dasher = Spawn(ZombieType::QingZombie, 1, start);
    // Nearly run out, so the dash begins almost at once.
    dasher->attributeCountDown = 0.01f;
    if (!mower) {
      // Two long strides take it from before the line to beyond it.
      RunFrames(1);
      // From -4.6 this stride ends near -6.1 and the next near -9.3.
      dasher->node->Move({-1.5f, 0});
      RunFrames(1);
      dasher->node->Move({-3.2f, 0});
      RunFrames(1);
      EXPECT_FALSE(GameAPP::InGame());
      continue;
    }
    EXPECT_TRUE(RunUntil([&] { return !dasher || dasher->IsDying(); }, 10));
    EXPECT_TRUE(GameAPP::InGame());
    // The mower may have finished and gone by now, so an empty slot counts as started too.
    EXPECT_TRUE(!board.mowerArray[1] || board.mowerArray[1]->Get<Mower>()->isStart);
  }
}

TEST_F(LawnItems, ALanternClearsFogOnlyWhileItStandsAndWindOnlyForAWhile) {
  EmptyLawn(Lawn::Fog);
  const auto fog = FogMgr::Instance;
  const auto cleared = [&] {
    RunFor(1.1);
    // The tiles fade over time, so their opacity is read after 1.1 seconds and fully clear ones
    // are counted.
    return fog->fogList.Where([](Ref<FogBlock> tile) { return tile->currentA == 0; }).Count();
  };
  fog->MoveFog();
  const auto lantern = Force(PlantType::Plantern, 8, 2);
  // The lantern clears 31 tiles.
  EXPECT_EQ(cleared(), 3 * 7 + 2 * 5);
  // The last plant gone, the tiles keep their state; another plant that gives no light lets the fog back in.
  lantern->Die();
  EXPECT_EQ(cleared(), 3 * 7 + 2 * 5);
  Force(PlantType::Peashooter, 0, 0);
  EXPECT_EQ(cleared(), 0);

  fog->Blown();
  RunFor(29);
  // Blown fog stands 10 to the right of its place after 29 seconds and is back at x 2 after 41.
  EXPECT_NEAR(fog->node->Position().x, 12, 0.01f);
  RunFor(12);
  EXPECT_NEAR(fog->node->Position().x, 2, 0.01f);
}

TEST_F(LawnItems, ACraterFadesAndThenFreesItsCell) {
  const auto crater = GridItem::SetGridItem(2, 2, GridItemType::CraterDay);
  // Almost at the end of its time, so the test does not wait through the crater's whole life.
  crater->existTime = 179;
  RunFrames(2);
  // A fading crater still blocks its cell; the count drops when the crater is gone.
  EXPECT_EQ(TheBoard().boxInfos[2][2].pitNum, 1);
  RunFor(1.1);
  EXPECT_FALSE(crater);
  EXPECT_EQ(TheBoard().boxInfos[2][2].pitNum, 0);
}

TEST_F(LawnItems, AVaseHitTwiceOpensOnce) {
  RunFor(0.2);
  const auto vase = GridItem::SetGridItem(6, 2, GridItemType::ScaryPot);
  vase->theZombieType = ZombieType::NormalZombie;
  ClickOn(vase->node);
  // The second hit lands before the vase has gone, and still a single zombie may come out.
  vase->Hitted();
  RunFor(0.5);
  EXPECT_FALSE(vase);
  EXPECT_EQ(Zombies().Count(), 1);
}

TEST_F(LawnItems, ARightClickPlacesAVaseOnlyWhenTheDuelAllowsIt) {
  TheBoard().boardTag.pvpScaryPot = true;
  // The forbidden click comes first, because a placed vase would stay and spoil the expected count
  // of 0.
  for (const bool allowed : {false, true}) {
    TheBoard().rightPutPot = allowed;
    Click(ScreenPointOfCell(7, 3), MouseButton::Right);
    // The flag doubles as the expected number: false is 0 vases and true is 1.
    EXPECT_EQ(Lawnf::GetScaryPotNum(), allowed);
  }
}
