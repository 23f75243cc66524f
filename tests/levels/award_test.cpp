#include "app/game_app.h"
#include "board/board.h"
#include "levels/prize_mgr.h"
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
  for (const auto [seconds, fast] : {Case{2401, false}, {3600 * 5, false}, {2400, true}, {60, true}}) {
    AchievementManager::achievements.clear();
    TheBoard().startTime = GameAPP::GetTime() - seconds;
    trophy->TravelAchievement();
    EXPECT_EQ(AchievementManager::CheckAchievement(Achievement::Travel_fast), fast) << seconds << " s";
    EXPECT_TRUE(AchievementManager::CheckAchievement(Achievement::Travel));
  }
}

}  // namespace
