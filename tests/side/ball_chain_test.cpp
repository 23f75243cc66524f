/*
 * Drives the ball chain level frame by frame and checks which balls are left on the road. Most
 * tests lay a still chain of known kinds, drop a shot on one of its balls, run some frames and
 * read the road back as text. The chain, the shooter and the path are singletons of the entered
 * level, so laying a chain first clears what the level had put on the road. A shot has no effect
 * until frames run. Two later tests play through the pointer, one to a win and one to a loss.
 */
#include "side/ball_chain.h"

#include "app/game_app.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "levels/prize_mgr.h"
#include "support/game.h"

namespace {

class BallChainGame : public Game {
 protected:
  void SetUp() override { EnterLevel(LevelType::Challenge, static_cast<int>(ChallengeLevel::BallChainGame)); }

  static BallChain& Chain() { return *BallChain::Instance; }

  /// Replaces the chain with a still one of those kinds, by their numbers, that nothing follows.
  RefList<BallChainBall> Lay(std::string_view kinds) {
    // Speeds of 0 keep each progress exact, and a full summon count means that no more balls are
    // due, so a road emptied after this counts as won.
    Chain().StopSequences();
    Chain().maxSpeed = Chain().headSpeed = 0;
    Chain().summonBallCount = Chain().maxBallCount;
    for (const auto ball : Chain().node->GetAllInTree<BallChainBall>()) {
      if (ball->theBallStatus == BallStatus::OnRoad) ball->Die();
    }
    RefList<BallChainBall> balls;
    for (const char kind : kinds) {
      // Balls stand one unit of progress apart from 40 on: "0022" lies at 40, 41, 42 and 43, and
      // the tests count on these numbers.
      const float progress = 40.f + static_cast<float>(balls.size());
      const auto ball = Chain().CreateBall(MapConfig::Instance->GetPosition(progress), 0, BallType(kind - '0'));
      ball->theBallStatus = BallStatus::OnRoad;
      ball->progress = progress;
      // Next leads towards higher progress and Pre back again. A test that cuts the chain must
      // clear both ends of the link.
      if (!balls.empty()) (ball->Pre = balls.Slots().back())->Next = ball;
      balls.Add(ball);
    }
    // A segment is listed by its first ball alone and the others are reached through Next, so the
    // kinds must name at least one ball.
    Chain().ballSegmentList = {balls[0]};
    return balls;
  }

  // The shot is made on the very place of its target, so that it meets this ball and not a
  // neighbour. It is only queued here and joins the chain once frames run.
  static void Hit(Ref<BallChainBall> ball, BallType with) {
    BallChainShooter::Instance->AddToList(Chain().CreateBall(ball->node->Position(), 0, with));
  }

  // Writes the kinds of each segment as digits with a space between segments, so a 0, a gap and
  // then 2 and 3 read "0 23".
  static std::string Segments() {
    std::string text;
    for (auto ball : Chain().ballSegmentList) {
      if (!text.empty()) text += ' ';
      for (; ball; ball = ball->Next) text += static_cast<char>('0' + static_cast<int>(ball->theBallType));
    }
    return text;
  }
};

TEST_F(BallChainGame, ThePausePanelLaysItsTilesByTheirOwnSizes) {
  Press("暂停");
  const auto tile = [](std::string_view name) {
    return GameAPP::canvasUp->GetAllInTree<Image>().FirstWhere(
        [&](Ref<Image> image) { return image->node->name.Text() == name; });
  };
  const auto place = [](Ref<Image> image) { return image->GetRect()->AnchoredPosition(); };
  const auto size = [](Ref<Image> image) { return image->sprite.NativeSize(); };
  // Five rows of four names, from top to bottom and left to right, so neighbours in this table are
  // neighbours on the panel.
  std::vector<std::vector<std::string>> rows = {{"TopLeft", "TopMid_0", "TopMid_1", "TopRight"}};
  for (int inner = 0; inner < 3; ++inner) {
    rows.push_back({fmt::format("LeftMid_{}", inner), fmt::format("Mid_{}_0", inner), fmt::format("Mid_{}_1", inner),
                    fmt::format("RightMid_{}", inner)});
  }
  rows.push_back({"BottomLeft", "BottomMid_0", "BottomMid_1", "BottomRight"});
  for (size_t row = 0; row < rows.size(); ++row) {
    for (size_t column = 0; column < rows[row].size(); ++column) {
      const auto here = tile(rows[row][column]);
      ASSERT_TRUE(here) << rows[row][column];
      if (column > 0) {
        const auto left = tile(rows[row][column - 1]);
        // Two tiles touch without a gap or an overlap when their centres are half of both widths
        // apart: widths of 40 and 60 ask for 50.
        EXPECT_NEAR(place(here).x - place(left).x, (size(here).x + size(left).x) / 2, 1e-3f) << rows[row][column];
      }
      if (row > 0) {
        const auto above = tile(rows[row - 1][column]);
        EXPECT_NEAR(place(above).y - place(here).y, (size(here).y + size(above).y) / 2, 1e-3f) << rows[row][column];
      }
    }
  }
}

TEST_F(BallChainGame, ShotsJoinMatchBurstAndCloseGaps) {
  struct Case {
    const char* chain;
    int target;
    BallType shot;
    const char* left;
  };
  // Two 1s in a row stay, three go. In "3011023" the 0s on both sides of the burst then meet, but
  // two are too few; in "300110023" four meet and burst as well. Unlike ends, as in "0 23", leave
  // the gap open. The exploding ball takes its target and up to two balls on each side: in
  // "012340123" the places 2 to 6 go.
  for (const auto [chain, target, shot, left] : {Case{"0123", 1, BallType::IronBall, "01123"},
                                                 {"01123", 1, BallType::IronBall, "0 23"},
                                                 {"3011023", 2, BallType::IronBall, "30023"},
                                                 {"300110023", 3, BallType::IronBall, "3 23"},
                                                 {"012340123", 4, BallType::ExplodeBall, "01 23"},
                                                 {"01234", 0, BallType::ExplodeBall, "34"}}) {
    Hit(Lay(chain)[target], shot);
    RunFor(3);
    EXPECT_EQ(Segments(), left) << chain;
  }
}

// Both shots land in the same run of frames, so one segment is cut twice: the 1s go after the
// first 0 and the 2s go before the last 0. All three pieces must be listed, in road order.
TEST_F(BallChainGame, TwoCutsInOneSegmentListEveryPiece) {
  const auto balls = Lay("011232204");
  Hit(balls[1], BallType::IronBall);
  Hit(balls[5], BallType::DarkBall);
  RunFor(1);
  EXPECT_EQ(Segments(), "0 23 04");
}

TEST_F(BallChainGame, ARollBackOfASegmentThatIsMatchedAwayMovesNothingAndRunsItsCourse) {
  const auto balls = Lay("0022");
  // Two segments with a gap between them, the rear one rolling back.
  balls[1]->Next = balls[2]->Pre = nullptr;
  for (const auto ball : {balls[2], balls[3]}) ball->progress += 3;
  Chain().ballSegmentList.Add(balls[2]);
  Chain().StartBack(1, 4, 1);
  Hit(balls[3], BallType::DarkBall);
  RunFrames(3);
  EXPECT_EQ(Segments(), "00");
  // The recoil outlives its segment. Its index 1 now names nothing, and it must not pull the
  // remaining segment, whose second ball was laid at 41.
  ASSERT_EQ(Chain().backSegmentList.size(), 1);
  EXPECT_EQ(balls[1]->progress, 41);
  RunFor(1);
  EXPECT_TRUE(Chain().backSegmentList.empty()) << "its speed has run out";
  EXPECT_EQ(balls[1]->progress, 41);
}

TEST_F(BallChainGame, BelowASegmentThatGoesWholeTheMarkedBallsWaitForTheNextRemoval) {
  const auto balls = Lay("111222");
  balls[2]->Next = balls[3]->Pre = nullptr;
  for (int i = 3; i < 6; ++i) balls[i]->progress += 3;
  Chain().ballSegmentList.Add(balls[3]);
  for (const auto ball : balls) ball->deleteFlag = true;
  // One raised flag removes only the segment at the far end, although every ball is marked. The
  // marks on "111" stay, so raising the flag again is enough to clear them.
  Chain().isBomb = true;
  RunFrames(1);
  EXPECT_EQ(Segments(), "111");
  EXPECT_FALSE(Chain().gameOver);
  Chain().isBomb = true;
  RunFrames(1);
  EXPECT_EQ(Segments(), "");
  EXPECT_TRUE(Chain().gameOver) << "won";
}

TEST_F(BallChainGame, AFirstSegmentRolledWhollyIntoTheStartHoleLeavesItsPlaceToThePushAndItsRecoilRuns) {
  const auto balls = Lay("01");
  // Undoes the full count set while laying, so the level still has balls to feed.
  Chain().summonBallCount = 0;
  for (int i = 0; i < 2; ++i) balls[i]->progress = 0.1f + static_cast<float>(i);
  Chain().StartBack(0, 200, 1);
  RunFrames(1);
  EXPECT_FALSE(balls[0] || balls[1]);
  // The place in the list stays for one frame after its balls are gone, which keeps the recoil's
  // index valid until the push clears it.
  EXPECT_EQ(Chain().ballSegmentList.size(), 1);
  EXPECT_EQ(Chain().backSegmentList.size(), 1);
  RunFrames(1);
  EXPECT_EQ(Chain().ballSegmentList.size(), 0) << "the push cleared the place and fed nothing";
  EXPECT_EQ(Chain().backSegmentList.size(), 1);
  EXPECT_EQ(Chain().headSpeed, 0);
}

TEST_F(BallChainGame, AGapThatClosesTakesTheLastRecoilsComboAndTheJoinEndsOnlyTheFirstRecoil) {
  const auto balls = Lay("01110");
  balls[2]->Next = balls[3]->Pre = nullptr;
  for (int i = 3; i < 5; ++i) balls[i]->progress += 1;
  Chain().ballSegmentList.Add(balls[3]);
  balls[3]->fallbackTarget = balls[2];
  Chain().fallBackList.Add(balls[3]);
  // Segment, speed and combo. The gap closes onto segment 0, whose last recoil has combo 3, so the
  // new one gets 4. Of the two recoils of segment 1 only one may end.
  Chain().backSegmentList = {{0, 2, 1}, {0, 2, 3}, {1, 2, 1}, {1, 2, 1}};
  ASSERT_TRUE(RunUntil([] { return Chain().fallBackList.empty(); }, 1));
  EXPECT_EQ(Segments(), "01110");
  ASSERT_FALSE(Chain().backSegmentList.empty());
  EXPECT_FLOAT_EQ(Chain().backSegmentList[0].speed, 16) << "combo 4";
  EXPECT_EQ(std::ranges::count(Chain().backSegmentList, 1, &BallChain::BackSegment::segment), 1);
}

TEST_F(BallChainGame, ABallWhoseGapTargetIsGoneStopsAndLeavesTheClosingList) {
  const auto balls = Lay("010");
  balls[1]->Next = balls[2]->Pre = nullptr;
  balls[2]->progress += 3;
  Chain().ballSegmentList.Add(balls[2]);
  balls[2]->fallbackTarget = balls[1];
  Chain().fallBackList.Add(balls[2]);
  // The reference to the target turns empty, while the ball still stands in the closing list.
  balls[1]->Die();
  RunFor(1);
  EXPECT_TRUE(Chain().fallBackList.empty());
  EXPECT_EQ(balls[2]->progress, 45) << "it has nothing to roll to";
}

TEST_F(BallChainGame, TheFrameThatLosesRunsItsOtherStepsButWinsNothing) {
  const auto balls = Lay("00");
  // The second ball stands exactly on the end point, so the game is lost in the same frame in
  // which the shot completes three 0s and empties the road.
  for (int i = 0; i < 2; ++i) balls[i]->progress = MapConfig::Instance->EndPoint - 1 + static_cast<float>(i);
  Hit(balls[0], BallType::BrownBall);
  RunFrames(1);
  EXPECT_TRUE(Chain().gameOver);
  EXPECT_EQ(GameAPP::theGameStatus, GameStatus::Pause);
  EXPECT_EQ(Segments(), "") << "the shot joined the chain and its three went";
  EXPECT_FALSE(Chain().node->GetInTree<PrizeMgr>()) << "a lost game places no trophy";
}

// One unit of progress is one path point: 2.5 lies halfway between points 2 and 3, and values
// outside the path give its first or last point.
TEST_F(BallChainGame, ThePathIsHeldToItsEnds) {
  const MapConfig& path = *MapConfig::Instance;
  const auto& points = path.pathPointList;
  EXPECT_EQ(path.GetPosition(0), points[0]);
  EXPECT_EQ(path.GetPosition(-4), points[0]);
  EXPECT_EQ(path.GetPosition(2.5f), Lerp(points[2], points[3], 0.5f));
  EXPECT_EQ(path.GetPosition(path.EndPoint + 7), points.back());
}

TEST_F(BallChainGame, IsWonByPointerAndRecorded) {
  ASSERT_GT(MapConfig::Instance->pathPointList.size(), 120);
  Lay("00");
  for (int shots = 0; shots < 200 && !Chain().gameOver; ++shots) {
    const auto head = Chain().ballSegmentList.First();
    const BallType loaded = BallChainShooter::Instance->currentBall->theBallType;
    const bool useful = OneOf(loaded, head->theBallType, BallType::ExplodeBall);
    // A shot that cannot help is thrown to the opposite side of the origin, away from the chain,
    // to get the next ball loaded.
    ClickAt(head->node->Position() * (useful ? 0.9f : -0.9f));
    RunFor(1);
  }
  RunFor(2);
  ClickOn(Chain().node->GetInTree<PrizeMgr>()->node);
  ASSERT_TRUE(RunUntil([] { return !BallChain::Instance; }, 10));
  // The restart comes before the check, so the completion has to have outlived the running game.
  Restart();
  EXPECT_TRUE(GameAPP::clgLevelCompleted[ChallengeLevel::BallChainGame]);
}

TEST_F(BallChainGame, SurvivesWildShootingIsLostAndCanBeRestarted) {
  for (int shots = 0; shots < 2000 && !Chain().gameOver; ++shots) {
    ClickAt(Vec2::AtAngle(Random::Float(0, 360)) * 3);
    RunFor(0.1);
  }
  const auto lost = BallChain::Instance;
  // The loop also stops on a win, so the paused state is what tells the loss.
  ASSERT_EQ(GameAPP::theGameStatus, GameStatus::Pause);
  Press("重新开始");
  EXPECT_FALSE(lost);

  Press("暂停");
  const int entered = Chain().summonBallCount;
  RunFor(1);
  EXPECT_EQ(Chain().summonBallCount, entered);
  EXPECT_TRUE(BallChainShooter::Instance->shootBallList.empty());
  Press("返回");
  EXPECT_FALSE(BallChain::Instance);
}

}  // namespace
