#include "app/level_ids.h"
#include "board/board.h"
#include "support/game.h"
#include "zombies/core/zombie.h"

namespace {

using Maze = Game;

TEST_F(Maze, AWalkerFollowsTheBendsAndACharmedOneIgnoresThem) {
  EmptyLevel(LevelType::Challenge, static_cast<int>(ChallengeLevel::TowerDefense));
  const auto walker = Spawn(ZombieType::NormalZombie, 4, 8);
  const auto charmed = Spawn(ZombieType::NormalZombie, 4, 4.5f);
  charmed->SetMindControl();
  charmed->Face(Towards::Left);
  charmed->AdjustPosition({-1, charmed->Ground().y});

  std::vector<int> rows{4};
  RunUntil(
      [&] {
        EXPECT_TRUE(!charmed || charmed->theZombieRow == 4);
        if (!walker->isChangingRow && walker->theZombieRow != rows.back()) rows.push_back(walker->theZombieRow);
        return rows.size() == 4;
      },
      200);
  EXPECT_THAT(rows, testing::ElementsAre(4, 3, 4, 1));
}

}  // namespace
