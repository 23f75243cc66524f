/*
 * Plays the first adventure level from the title screen, once to a win and once to a loss. The win
 * follows the tutorial, waiting for each message before the next card is planted, and then checks
 * that progress survives a restart. The loss plants nothing and tries the level again.
 */
#include "app/game_app.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "input/card_ui.h"
#include "input/in_game_ui_mgr.h"
#include "levels/prize_mgr.h"
#include "plants/core/plant.h"
#include "support/cards.h"
#include "support/game.h"
#include "zombies/core/zombie.h"

namespace {

class FirstBattle : public Game {
 protected:
  // The member hides the free function of the same name, so the call needs the leading colons.
  void PlantByCard(PlantType kind, int column, int row) { ::PlantByCard(*this, kind, column, row); }

  void AwaitMessage(const std::string& part) {
    // A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(RunUntil([&] { return Message().find(part) != std::string::npos; }, 30)) << Message();
  }

  // The board can be missing between levels, which counts as no trophy yet.
  static Ref<PrizeMgr> Award() { return GameAPP::board ? GameAPP::board->GetInTree<PrizeMgr>() : nullptr; }

  void StartAdventure() {
    ToTitle();
    Press("冒险模式");
    Begin();
  }
};

TEST_F(FirstBattle, IsWonByPointerAndTheNextStartOffersLevelTwo) {
  StartAdventure();
  ASSERT_TRUE(GameAPP::IsLevel(LevelType::Advanture, 1));
  AwaitMessage("请先种下一株向日葵");
  PlantByCard(PlantType::SunFlower, 0, 0);
  AwaitMessage("把豌豆种到向日葵上");
  PlantByCard(PlantType::Peashooter, 0, 0);
  AwaitMessage("机枪射手");
  EXPECT_EQ(Lawnf::GetPlant(0, 0)->thePlantType, PlantType::PeaSunFlower);

  PlantByCard(PlantType::Peashooter, 0, 2);
  // The tutorial's gift cards all go onto the Peashooter in row 2.
  for (const auto gift : GameAPP::canvasUp->GetAllInTree<DroppedCard>()) {
    ClickOn(gift->node);
    ClickCell(0, 2);
  }
  AwaitMessage("干得不错");

  for (int column = 0; column < 3; ++column) {
    for (const int row : {1, 3, 4, 0}) {
      // Planting stops as soon as the trophy appears, as the battle may be won midway.
      if (!Award()) PlantByCard(PlantType::Peashooter, column + 1, row);
    }
  }
  ASSERT_TRUE(RunUntil([] { return Award() && Award()->isLand; }, 600));
  ClickOn(Award()->node);
  ASSERT_TRUE(RunUntil([] { return GameAPP::IsLevel(LevelType::Advanture, 2); }, 10));

  Restart();
  EXPECT_TRUE(GameAPP::advLevelCompleted[1]);
  StartAdventure();
  EXPECT_TRUE(GameAPP::IsLevel(LevelType::Advanture, 2));
}

TEST_F(FirstBattle, IsLostToAZombieAtTheHouseAndCanBeTriedAgain) {
  ToTitle();
  GameAPP::disablelevelTutor = true;
  StartAdventure();
  ASSERT_TRUE(RunUntil([] { return !GameAPP::InGame(); }, 600));
  EXPECT_FALSE(Award());

  const auto lost = Board::Instance;
  RunFor(3);
  Press("再试一次");
  Begin();
  // The reference to the lost board must be empty, so the retry runs on a new one.
  EXPECT_FALSE(lost);
  EXPECT_TRUE(GameAPP::IsLevel(LevelType::Advanture, 1));
  EXPECT_TRUE(Zombies().empty());
  EXPECT_FALSE(GameAPP::advLevelCompleted[1]);
}

}  // namespace
