/*
 * Places trophies on prepared boards and checks what taking one records and where it leads. The
 * travel achievement is asked for directly, while the other tests wait for the trophy to land,
 * click it and follow the game into its next state. Progress lives in statics of GameAPP and
 * AchievementManager, so the cases set or clear what they depend on first.
 */
#include "app/game_app.h"
#include "board/board.h"
#include "input/bucket.h"
#include "input/mouse.h"
#include "levels/prize_mgr.h"
#include "plants/core/plant.h"
#include "side/achievement_manager.h"
#include "support/game.h"

namespace {

using Award = Game;

TEST_F(Award, OfTheFirstTravelRunCountsItFastUpToFortyMinutes) {
  struct Case {
    int64_t seconds;
    bool fast;
  };
  EmptyLevel(LevelType::Survival, static_cast<int>(SurvivalLevel::Travel));
  const auto trophy = ::Place("Board/Award/TrophyPrefab", {.parent = GameAPP::board})->Get<PrizeMgr>();
  ASSERT_TRUE(trophy);
  // The limit is inclusive: 2400 s is forty minutes and still fast, 2401 s is not.
  for (const auto [seconds, fast] : {Case{2401, false}, {3600 * 5, false}, {2400, true}, {60, true}}) {
    // Achievements outlast a pass, so one earned earlier would hide a failure here.
    AchievementManager::achievements.clear();
    // The start is moved back in time so that the test need not play for forty minutes.
    TheBoard().startTime = GameAPP::GetTime() - seconds;
    trophy->TravelAchievement();
    EXPECT_EQ(AchievementManager::CheckAchievement(Achievement::Travel_fast), fast) << seconds << " s";
    EXPECT_TRUE(AchievementManager::CheckAchievement(Achievement::Travel));
  }
}

TEST_F(Award, TakenThrowsAwayWhatThePointerCarries) {
  EmptyLevel(LevelType::Advanture, 5);
  const Ref<Node> bucket = GameAPP::itemPrefab[ItemType::Bucket].Copy({.parent = GameAPP::board, .at = Vec2{-2, 0}});
  const auto trophy =
      ::Place("Board/Award/TrophyPrefab", {.parent = GameAPP::board, .at = Vec2{2, 0}})->Get<PrizeMgr>();
  // Both items fall before they lie still, and the clicks wait for that.
  ASSERT_TRUE(RunUntil([&] { return trophy->isLand && bucket->Get<Bucket>()->isLand; }, 5));
  ClickOn(bucket);
  ASSERT_EQ(Mouse::Instance->theItemOnMouse, bucket);
  ClickOn(trophy->node);
  EXPECT_TRUE(trophy->isClicked);
  // The bucket is gone by the next frame, and the pointer must not keep hold of it.
  RunFrames(1);
  EXPECT_FALSE(bucket) << "not put back on the lawn";
  EXPECT_FALSE(Mouse::Instance->theItemOnMouse);
}

TEST_F(Award, OfTheLastAdventureLevelStartsTheNextPlaythroughAndOfAnOldOneLeadsBackToTheList) {
  using enum PlantType;
  struct Case {
    int level, newest;
    int nextNewest, playthrough;
    bool onward;  // straight into the newest level
  };
  ToTitle();
  // Winning old level 5 leaves the newest at 10 and the playthrough at 1. Winning level 45 sets
  // the newest back to 1 and starts playthrough 2.
  for (const auto [level, newest, nextNewest, playthrough, onward] :
       {Case{5, 10, 10, 1, false}, {45, 45, 1, 2, true}}) {
    SCOPED_TRACE(fmt::format("level {}", level));
    GameAPP::advantureLevel = newest;
    // Emptied so that the seven kinds counted below come from this win.
    GameAPP::randomPlantInZhouMu.clear();
    EmptyLevel(LevelType::Advanture, level);
    const auto trophy =
        ::Place("Board/Award/TrophyPrefab", {.parent = GameAPP::board, .at = Vec2{2, 0}})->Get<PrizeMgr>();
    ASSERT_TRUE(RunUntil([&] { return trophy->isLand; }, 5));
    ClickOn(trophy->node);
    EXPECT_TRUE(GameAPP::advLevelCompleted[level]);
    EXPECT_EQ(GameAPP::advantureLevel, nextNewest);
    EXPECT_EQ(GameAPP::advantureZhouMu, playthrough);
    if (playthrough > 1) {
      const auto& kinds = GameAPP::randomPlantInZhouMu;
      EXPECT_EQ(kinds.size(), 7u);
      for (const PlantType kind : kinds) EXPECT_FALSE(OneOf(kind, LilyPad, Tanglekelp, SeaShroom, Caltrop));
    }
    // The wait also ends when the old board goes, which may be before the new one stands. Two more
    // frames settle which of the two happened.
    ASSERT_TRUE(RunUntil([] { return !GameAPP::board || GameAPP::IsLevel(LevelType::Advanture, 1); }, 10));
    RunFrames(2);
    EXPECT_EQ(GameAPP::IsLevel(LevelType::Advanture, 1) && GameAPP::board, onward);
  }
}

TEST_F(Award, OfTheFirstBossPhaseRecordsNothingAndStartsTheSecondOnAPottedLawn) {
  EmptyLevel(LevelType::Challenge, static_cast<int>(ChallengeLevel::Boss));
  // This pot stands outside the first five columns, so it would fail the column check below if it
  // outlived the first phase.
  Place(PlantType::Pot, 7, 2);
  const auto trophy =
      ::Place("Board/Award/FakeTrophyPrefab", {.parent = GameAPP::board, .at = Vec2{2, 0}})->Get<PrizeMgr>();
  ASSERT_TRUE(trophy && trophy->fake);
  ASSERT_TRUE(RunUntil([&] { return trophy->isLand; }, 5));
  ClickOn(trophy->node);
  EXPECT_FALSE(GameAPP::clgLevelCompleted[static_cast<int>(ChallengeLevel::Boss)]);
  // The trophy goes with the old board, so its empty reference marks the change of phase.
  ASSERT_TRUE(RunUntil([&] { return !trophy; }, 10));
  EXPECT_TRUE(TheBoard().boss2);
  EXPECT_TRUE(GameAPP::IsLevel(ChallengeLevel::Boss));
  RunFrames(2);
  int pots = 0;
  for (const auto plant : Plants()) {
    EXPECT_EQ(plant->thePlantType, PlantType::Pot);
    EXPECT_LT(plant->thePlantColumn, 5);
    ++pots;
  }
  EXPECT_EQ(pots, 5 * TheBoard().rowNum);
}

}  // namespace
