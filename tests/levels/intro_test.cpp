/*
 * Follows a level from its entry to the start of battle: the pan to the waiting zombies, the card
 * chooser, the look back at the lawn and the arrival of the mowers. Game status and camera
 * position are checked together, because the steps are timed and clicks count only in some of
 * them. Further tests compare the closing hint and the tools on show across levels, and the view
 * in a narrow window.
 */
#include "app/buttons.h"
#include "app/game_app.h"
#include "board/board.h"
#include "engine/render/camera.h"
#include "input/in_game_ui_mgr.h"
#include "input/mouse.h"
#include "levels/init_board.h"
#include "levels/init_zombie_list.h"
#include "support/game.h"
#include "zombies/core/zombie.h"

namespace {

using Intro = Game;

Vec2 CameraAt() { return Camera::Main()->node->Position(); }

/// The figures of the zombies to come, which are no enemies.
RefList<Zombie> Crowd() {
  return GameAPP::board->GetAllInTree<Zombie>().Where(
      [](Ref<Zombie> zombie) { return !zombie->IsDoomed() && !Driver::TheBoard().zombieArray.Contains(zombie); });
}

TEST_F(Intro, ShowsTheCrowdLetsTheLawnBeSeenAndRollsInTheMowers) {
  ToTitle();
  GameAPP::disablelevelTutor = true;
  EnterLevel(LevelType::Advanture, 3);
  const Board& board = TheBoard();
  ASSERT_EQ(board.columnNum, 10);
  EXPECT_EQ(GameAPP::theGameStatus, GameStatus::InInterlude);

  // Unused places in the list hold Nothing. The crowd has one figure for each of the others.
  const int kinds = static_cast<int>(std::ranges::count_if(
      InitZombieList::zombieTypeList, [](ZombieType kind) { return kind != ZombieType::Nothing; }));
  ASSERT_GT(kinds, 0);
  EXPECT_EQ(Crowd().Count(), kinds);
  for (const auto zombie : Crowd()) {
    const Vec2 at = zombie->Ground();
    EXPECT_TRUE(at.x >= 9.5f - 0.01f && at.x <= 12.5f + 0.01f && at.y >= -5.01f && at.y <= 1.01f)
        << at.x << " " << at.y;
  }

  // One second, then a pan of 1.2 s to the crowd.
  RunFor(2);
  // After 2 of the 2.2 seconds the camera must still be on its way. Selecting begins only when it
  // arrives at x = 5.
  EXPECT_LT(CameraAt().x, 5);
  ASSERT_TRUE(RunUntil([] { return GameAPP::theGameStatus == GameStatus::Selecting; }, 0.5));
  EXPECT_NEAR(CameraAt().x, 5, 0.01f);
  RunFor(0.5);

  const Vec2 crowdView = CameraAt();
  Press("查看草坪");
  EXPECT_TRUE(InitBoard::Instance->lookingLawn && InitBoard::Instance->moving);
  // The start button, clicked as the chooser slides away, refuses without being used up.
  const auto start = InGameUIMgr::Instance->Bottom->GetAllInTree<UIBtn>().FirstWhere(
      [](Ref<UIBtn> button) { return button->node->name.Text() == "StartGame"; });
  ASSERT_TRUE(start);
  // Released directly, since the button is moving and a click at a fixed point could miss it.
  start->PointerRelease();
  EXPECT_EQ(GameAPP::theGameStatus, GameStatus::Selecting);
  RunFor(0.6);
  ClickAt({0, 0});  // on the way: not heard
  EXPECT_TRUE(InitBoard::Instance->lookingLawn);
  // The way back opens only when the camera has come to rest, and the message then asks for the
  // click.
  ASSERT_TRUE(RunUntil([] { return !InitBoard::Instance->moving; }, 5));
  EXPECT_LT(Distance(CameraAt(), Vec2{0, 0}), 0.11f);
  EXPECT_EQ(Message(), "按下鼠标左键返回");
  ClickAt({0, 0});
  EXPECT_FALSE(InitBoard::Instance->lookingLawn);
  EXPECT_EQ(Message(), "");
  // The camera returns to where it stood before the look, and cards can be chosen again.
  ASSERT_TRUE(RunUntil([&] { return Distance(CameraAt(), crowdView) < 0.1f; }, 5));
  RunFor(0.5);
  EXPECT_EQ(GameAPP::theGameStatus, GameStatus::Selecting);

  // A press on the button counts wherever it is let go.
  Drag(FindControl("StartGame")->point, ScreenPointOf({0, 0}));
  EXPECT_EQ(GameAPP::theGameStatus, GameStatus::InInterlude);
  ASSERT_TRUE(RunUntil(GameAPP::InGame, 10));
  EXPECT_NEAR(CameraAt().x, 0, 0.01f);
  // The figures are cleared away before the battle, leaving no false zombies on the lawn.
  EXPECT_EQ(Crowd().Count(), 0);
  for (int row = 0; row < board.rowNum; ++row) {
    ASSERT_TRUE(board.mowerArray[row]) << row;
    EXPECT_FLOAT_EQ(board.mowerArray[row]->LocalPosition().x, 4) << row;
  }
}

TEST_F(Intro, EndsWithTheLevelsHintAndTheToolsThatThePlayerHasWon) {
  struct Case {
    LevelType type;
    int level;
    std::string hint;
    bool glove, hammer;
  };
  ToTitle();
  GameAPP::disablelevelTutor = true;
  // The glove is missing at level 2 and there at level 5, while the hammer is still missing at 5
  // and there at 31. Challenge levels are entered with the whole adventure done.
  for (const auto& [type, level, hint, glove, hammer] :
       {Case{LevelType::Advanture, 2, "手里拿着植物时可以融合的植物会发光", false, false},
        {LevelType::Advanture, 31, "木锤会送一只僵尸归西", true, true},
        {LevelType::Challenge, 29, "这一关只能种植或融合小喷菇！", true, true},
        {LevelType::Advanture, 5, "", true, false}}) {
    SCOPED_TRACE(fmt::format("{} {}", EnumName(type), level));
    // Each case rewrites levels 1 to 44, because the record carries over. Level 5 comes after 31
    // here and must not inherit its wins.
    for (int done = 1; done < 45; ++done)
      GameAPP::advLevelCompleted[done] = type != LevelType::Advanture || done < level;
    EnterLevel(type, level);
    Begin();
    EXPECT_EQ(Message(), hint);
    EXPECT_EQ(InGameUIMgr::Instance->GloveBank->IsActiveSelf(), glove);
    EXPECT_EQ(InGameUIMgr::Instance->HammerBank->IsActiveSelf(), hammer);
  }
}

TEST_F(Intro, ALevelWithoutOneAlsoKeepsItsLastColumnInANarrowWindow) {
  // At 4:3 the view is narrower than at 16:9, so the outer columns are the first to be lost.
  Screen::SetSize(1024, 768);
  ToTitle();
  for (const auto& [type, level] :
       {std::pair{LevelType::IZ, 1}, {LevelType::Challenge, 122}, {LevelType::Advanture, 3}}) {
    SCOPED_TRACE(level);
    EnterLevel(type, level);
    Begin();
    RunFor(3);
    const Board& board = TheBoard();
    const Box view = Camera::Main()->ViewBox();
    // The corners of the lawn stand for all the cells between them.
    for (const int row : {0, board.rowNum - 1}) {
      EXPECT_TRUE(view.Contains(Mouse::CellGround(board.columnNum - 1, row))) << row;
      EXPECT_TRUE(view.Contains(Mouse::CellGround(0, row))) << row;
    }
  }
}

}  // namespace
