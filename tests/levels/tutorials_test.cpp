/*
 * Plays the adventure levels that carry a lesson, clicking through the chooser, cards, gifts and
 * tools as a player would. Entering such a level puts a TutorManager on the board's node, and that
 * component is the sign that a lesson is running. The tests follow the message text from prompt to
 * prompt, do what is asked, and take the component's removal as the end. Progress, playthrough and
 * the tutor switch are global in GameAPP, so they are set before the level is entered.
 */
#include "app/game_app.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "engine/platform/input.h"
#include "input/bucket.h"
#include "input/card_ui.h"
#include "input/in_game_ui_mgr.h"
#include "input/tools.h"
#include "levels/tutor_manager.h"
#include "plants/core/plant.h"
#include "support/cards.h"
#include "support/game.h"
#include "zombies/core/zombie.h"

namespace {

using enum PlantType;

/// The first playthrough of an adventure level with a lesson, reached in order, and played by pointer.
class Lesson : public Game {
 protected:
  /// Takes these cards, turning the chooser's pages to find them.
  void Enter(int level, std::initializer_list<PlantType> cards = {Peashooter, SunFlower}) {
    ToTitle();
    // Enter(4) marks levels 1 to 3 as won. The flags from the level itself on are left as they
    // were.
    for (int done = 1; done < level; ++done) GameAPP::advLevelCompleted[done] = true;
    GameAPP::advantureLevel = level;
    EnterLevel(LevelType::Advanture, level);
    ASSERT_TRUE(Teacher());
    ASSERT_TRUE(RunUntil([] { return GameAPP::theGameStatus == GameStatus::Selecting; }, 30));
    RunFor(1);
    for (const PlantType kind : cards) Choose(kind);
    Press("StartGame");
    ASSERT_TRUE(RunUntil(GameAPP::InGame, 30));
  }

  // Looks at up to four pages: the open one, two more by NextPage and one on the way back by
  // PreviousPage. Paging starts from wherever the previous choice left the chooser, so the card
  // may lie on an earlier page.
  void Choose(PlantType kind) {
    for (int turn = 0; turn < 4; ++turn) {
      for (const auto& control : Pointer::VisibleControls()) {
        const auto card = control.node ? control.node->Get<CardUI>() : nullptr;
        if (!card || card->isSelected || card->isExtra || card->thePlantType != kind) continue;
        Click(control.point);
        RunFor(0.25);
        return;
      }
      Press(turn < 2 ? "NextPage" : "PreviousPage");
    }
    FAIL() << "the chooser offers no " << EnumName(kind);
  }

  // Null both when there is no board and when the lesson has ended; a caller that must tell them
  // apart has to look at the board too.
  static Ref<TutorManager> Teacher() { return Board::Instance ? Board::Instance->node->Get<TutorManager>() : nullptr; }

  /// Sees every message, however short.
  bool Await(const std::string& part, double seconds) {
    return RunUntil([&] { return Message().find(part) != std::string::npos; }, seconds);
  }

  /// Ends the lesson with its closing words, and lets the waves come.
  void AwaitTheEnd(const std::string& praise, double seconds) {
    // An EXPECT, so missing praise is reported and the end is still awaited. Both waits get the
    // full time: with 10 seconds, the two together may last 20.
    EXPECT_TRUE(Await(praise, seconds)) << Message();
    ASSERT_TRUE(RunUntil([] { return !Teacher(); }, seconds)) << Message();
    EXPECT_FALSE(TheBoard().boardTag.isTutor);
    EXPECT_LE(TheBoard().newZombieWaveCountDown, 5);
    EXPECT_TRUE(GameAPP::InGame());
  }

  // The :: is needed: this method hides the free function of the same name, and a plain call with
  // four arguments would not compile.
  void PlantByCard(PlantType kind, int column, int row) { ::PlantByCard(*this, kind, column, row); }

  /// A card that lies on the lawn.
  void PlantGift(PlantType kind, int column, int row) {
    const auto gifts = GameAPP::canvasUp->GetAllInTree<DroppedCard>().Where(
        [&](Ref<DroppedCard> gift) { return gift->thePlantType == kind; });
    ASSERT_FALSE(gifts.empty()) << EnumName(kind);
    ClickOn(gifts.First()->node);
    ClickCell(column, row);
  }

  // Serves for the bucket of level 8 and the fertiliser of level 13 alike. An item whose isLand is
  // not set yet does not count; with none the result is null, which CarryTo waits on. The board
  // must exist.
  static Ref<Bucket> ItemLying() {
    return Board::Instance->node->GetAllInTree<Bucket>().FirstWhere([](Ref<Bucket> item) { return item->isLand; });
  }

  void CarryTo(int column, int row) {
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(ItemLying()); }, 30));
    ClickOn(ItemLying()->node);
    ClickCell(column, row);
  }

  // Unlike CarryTo it does not wait: the bean has to be on the canvas when this is called.
  void SpendBeanOn(int column, int row) {
    const auto bean = GameAPP::canvas->GetAllInTree<ItemBtn>().First();
    ASSERT_TRUE(bean);
    ClickOn(bean->node);
    ClickCell(column, row);
  }

  static bool Grows(PlantType kind) { return Lawnf::GetPlantCount(kind) > 0; }
};

TEST_F(Lesson, FourMovesTheTwinSunflowerByGlove) {
  Enter(4);
  ASSERT_TRUE(Await("移动到坚果后面", 20));
  const auto glove = GloveMgr::Instance;
  ASSERT_TRUE(glove);
  ASSERT_TRUE(RunUntil([&] { return glove->CD >= glove->fullCD; }, 20));
  ClickOn(glove->node);
  ClickCell(9, 2);
  ClickCell(3, 2);
  ASSERT_TRUE(Lawnf::GetPlant(3, 2));
  EXPECT_EQ(Lawnf::GetPlant(3, 2)->thePlantType, TwinFlower);
  AwaitTheEnd("你已经学会使用手套了", 10);
}

TEST_F(Lesson, SevenOpensAGiftOnTheDoubleShooterAndBlocksThePaper) {
  Enter(7, {Peashooter, SunFlower, Present});
  ASSERT_TRUE(Await("礼盒放到这个双发射手上", 20));
  PlantByCard(Present, 1, 2);
  ASSERT_TRUE(Await("樱桃读报僵尸", 10)) << Message();
  // What the gift turns into is left open. An empty cell passes as well as a new plant; a double
  // shooter still standing there fails.
  const auto opened = Lawnf::GetPlant(1, 2);
  EXPECT_TRUE(!opened || opened->thePlantType != DoubleShooer);
  PlantGift(CherryNut, 6, 0);
  PlantByCard(Peashooter, 0, 0);
  PlantByCard(Peashooter, 1, 0);
  AwaitTheEnd("干得好", 120);
}

TEST_F(Lesson, EightPutsTheBucketOfTheNutZombieOnAPeashooter) {
  Enter(8);
  ASSERT_TRUE(Await("铁桶坚果僵尸", 20));
  PlantGift(PeaMine, 1, 0);
  PlantGift(PeaMine, 2, 0);
  PlantGift(PotatoNut, 3, 0);
  PlantByCard(Peashooter, 0, 1);
  ASSERT_TRUE(Await("点击僵尸掉落的铁桶", 120)) << Message();
  CarryTo(0, 1);
  EXPECT_TRUE(Grows(IronPea));
  AwaitTheEnd("铁系植物", 10);
}

TEST_F(Lesson, ThirteenFeedsAWallNutAndHealsANutChomper) {
  Enter(13);
  ASSERT_TRUE(Await("试试给他肥料", 30));
  CarryTo(2, 2);
  ASSERT_TRUE(Await("直接升级一些植物", 10)) << Message();
  EXPECT_TRUE(Grows(TallNut));
  ASSERT_TRUE(Await("用肥料点击这个大嘴坚果", 10));
  const auto chomper = Lawnf::GetPlant(3, 2);
  ASSERT_TRUE(chomper);
  // The chomper has to start below full health, or the second fertiliser would have nothing to
  // heal.
  EXPECT_LT(chomper->thePlantHealth, chomper->thePlantMaxHealth);
  CarryTo(3, 2);
  AwaitTheEnd("肥料可以给植物回满血", 10);
}

TEST_F(Lesson, FortyTwoUpgradesTheCabbageAndFiresTheGoldCorn) {
  Enter(42);
  ASSERT_TRUE(Await("对卷心菜使用", 30));
  SpendBeanOn(2, 1);
  ASSERT_TRUE(Await("每次花钱都能赠送阳光", 10)) << Message();
  EXPECT_TRUE(Grows(GoldCabbage));
  ASSERT_TRUE(Await("给金玉米投手释放大招", 10));
  const int money = TheBoard().theMoney;
  SpendBeanOn(3, 2);
  EXPECT_LE(TheBoard().theMoney, money - 2000);  // the skill's price, less the coins that came meanwhile
  AwaitTheEnd("种植更多的植物", 180);
}

TEST_F(Lesson, IsLeftOutWhenSwitchedOffOrOnALaterPlaythrough) {
  ToTitle();
  // Each pair breaks one condition: the switch on the first playthrough, then the second
  // playthrough with the lessons on. Enter is no use here, as it asserts a teacher.
  for (const auto& [off, playthrough] : {std::pair{true, 1}, {false, 2}}) {
    GameAPP::disablelevelTutor = off;
    GameAPP::advantureZhouMu = playthrough;
    EnterLevel(LevelType::Advanture, 1);
    EXPECT_FALSE(Teacher());
    EXPECT_FALSE(TheBoard().boardTag.isTutor);
  }
}

/// A lesson whose pupil is lost cannot be finished, and lets the waves come all the same.
TEST_F(Lesson, EndsWhenWhatItWaitsForIsLost) {
  // lose is run once task is on screen. feedTheWallNut first carries level 13 past its wall-nut
  // step, because the prompt about the chomper comes after it.
  struct Case {
    int level;
    std::string task;
    std::function<void()> lose;
    bool feedTheWallNut = false;
  };
  const auto kill = [](PlantType kind) {
    return [kind] {
      for (const auto plant : Plants()) {
        if (plant->thePlantType == kind) plant->Die();
      }
    };
  };
  const auto vanish = [](ZombieType kind) {
    return [kind] {
      for (const auto zombie : Zombies()) {
        if (zombie->theZombieType == kind) Destroy(zombie->node);
      }
    };
  };
  // Without the dispenser, which comes with the win of level 12, a fertiliser left lying is the last.
  const auto spoil = [this] {
    // Enter(13) has just marked level 12 as won, so the flag has to be cleared after entering, not
    // before. The lesson must outlast the first 5 seconds; after 31 in all, AwaitTheEnd takes
    // over.
    GameAPP::advLevelCompleted[12] = false;
    RunFor(5);
    EXPECT_TRUE(Teacher()) << "the fertiliser still lies there";
    RunFor(26);
  };
  for (const auto& [level, task, lose, feedTheWallNut] : {Case{4, "移动到坚果后面", kill(TwinFlower)},
                                                          {8, "铁桶坚果僵尸", vanish(ZombieType::BucketNutZombie)},
                                                          {13, "试试给他肥料", kill(WallNut)},
                                                          {13, "用肥料点击这个大嘴坚果", kill(NutChomper), true},
                                                          {13, "试试给他肥料", spoil},
                                                          {42, "对卷心菜使用", kill(SilverCabbage)}}) {
    SCOPED_TRACE(fmt::format("level {}: {}", level, task));
    Enter(level);
    if (feedTheWallNut) {
      ASSERT_TRUE(Await("试试给他肥料", 30));
      CarryTo(2, 2);
    }
    ASSERT_TRUE(Await(task, 40));
    lose();
    AwaitTheEnd("种植更多的植物", 10);
  }
}

/// The lessons that only show: the player has nothing to do but start the battle and watch.
TEST_F(Lesson, ThatShowRunToTheirEnd) {
  // seconds bounds the wait for the sight and then each of the two waits in AwaitTheEnd, so a case
  // with 60 may take up to 180.
  struct Case {
    int level;
    std::string sight;
    double seconds;
  };
  for (const auto& [level, sight, seconds] : {Case{10, "3个小喷菇的融合体", 30},
                                              {15, "冻结值上限", 120},
                                              {22, "击中30次以上", 120},
                                              {24, "传递红温效果", 120},
                                              {30, "3点光照等级", 60},
                                              {35, "将两个系统连起来", 90}}) {
    SCOPED_TRACE(fmt::format("level {}", level));
    Enter(level);
    EXPECT_TRUE(Await(sight, seconds)) << Message();
    AwaitTheEnd("种植更多的植物", seconds);
  }
}

}  // namespace
