/*
 * Plays the garden screen, and one battle that draws on the garden, by pointer and keys, and
 * compares what the screen shows with the page files on disk. Most tests write a page as JSON
 * text, open the garden from the title, act on slots by tool and click, and then read the page
 * back. The page has to be written before the garden is opened. Two kinds of time are at work:
 * RunFor lets the game play on, while plants become due by the fixture's own wall clock, which
 * moves only when a test sets it.
 */
#include "app/game_app.h"
#include "board/board.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "input/in_game_ui_mgr.h"
#include "input/mouse.h"
#include "input/tools.h"
#include "plants/core/mix_data.h"
#include "plants/core/plant.h"
#include "side/garden_data.h"
#include "side/garden_plant.h"
#include "side/garden_ui.h"
#include "support/game.h"
#include "zombies/core/zombie.h"

namespace {

using Entries = std::vector<GardenPlantData>;

/// The garden with a wall clock that only the test moves.
class GardenScreen : public Game {
 protected:
  // In the unit of a plant's nextTime, against which the tests set it one below and one above. It
  // is far above 0, so an entry written with nextTime 0 is due as soon as its page is open.
  int64_t now = 1'800'000'000;

  // The clock goes in before a test first needs the game and so starts it. The lambda reads the
  // field at each call, so a plain assignment to it moves the time.
  void SetUp() override {
    Clock::SetWallClock([this] { return now; });
  }
  // The game quits first, while its clock is still in place. Only then is the lambda dropped,
  // which holds a pointer to this fixture and must not outlive it.
  void TearDown() override {
    Game::TearDown();
    Clock::SetWallClock({});
  }

  // Goes by way of the title, so it serves after a restart too. It returns void because the ASSERT
  // macros need that.
  void OpenGarden() {
    ToTitle();
    Press("花园");
    RunFor(0.5);
    ASSERT_TRUE(GardenUI::Instance);
  }
  // Call it only while the garden is open: the instance is gone once the screen is left.
  static GardenUI& Screen() { return *GardenUI::Instance; }
  // Looks at the screen, not at the file. An empty slot gives a null reference, by which the tests
  // tell that a plant is gone.
  static Ref<GardenPlant> Shown(int column, int row) {
    return Screen().gardenPlants.FirstWhere(
        [&](Ref<GardenPlant> plant) { return plant->thePlantColumn == column && plant->thePlantRow == row; });
  }
  /// Clicks the middle of a slot, where its pot and plant stand.
  void ClickSlot(int column, int row) { ClickAt(GardenPlant::SlotPosition(column, row) + Vec2{0, 0.5f}); }
  /// Picks up the tool and uses it on the plant in that slot.
  void Use(std::string_view tool, int column, int row) {
    // With the glove this only lifts the plant; a further ClickSlot puts it down.
    Press(tool);
    ClickSlot(column, row);
  }
  // A page with no data and a page without entries both give an empty list, so a test checks the
  // size before it reads an entry.
  static Entries Page(int page) {
    const auto data = GardenData::GetGardenData(page);
    return data ? Entries(data->plantData.begin(), data->plantData.end()) : Entries{};
  }
  // The text goes to disk as it stands, so a test can also leave a page that does not parse.
  static void WritePage(int page, const std::string& text) {
    ASSERT_TRUE(Files::Write(GardenData::GetPath(page), text));
  }
  // The parameters go column first but the JSON row first, hence the order of the arguments below.
  // The page number is only a field of the entry and may differ from the page of the file it is
  // put in.
  static std::string Entry(int column, int row, int kind, int page = 0, int stage = 0) {
    return fmt::format(
        R"({{"thePlantRow":{},"thePlantColumn":{},"thePlantType":{},"growStage":{},"waterLevel":0,"love":0,)"
        R"("nextTime":0,"needTool":1,"page":{}}})",
        row, column, kind, stage, page);
  }
  // Text is empty only before the first entry, so commas stand between entries and none leads or
  // trails.
  static std::string PageOf(std::initializer_list<std::string> entries) {
    std::string text;
    for (const auto& entry : entries) text += (text.empty() ? "" : ",") + entry;
    return R"({"plantData":[)" + text + R"(],"plantData2":[]})";
  }
};

// Gives the name of the control that Press looks for; a need outside the four gives the magnifier.
std::string_view ToolFor(GardenToolType need) {
  switch (need) {
    case GardenToolType::Water: return "Water";
    case GardenToolType::Fertilze: return "Fertilze";
    case GardenToolType::BugSpray: return "BugSpray";
    case GardenToolType::Phonograph: return "Phonograph";
    default: return "Magnifier";
  }
}

TEST_F(GardenScreen, APrizeSproutGrowsUpAcrossRestartsAndSells) {
  // A zombie's prize pot, clicked in a battle, plants a sprout in the garden.
  EmptyLawn();
  Spawn(ZombieType::NormalZombie, 2, 4)->DropGardenPlant();
  RunFrames(2);
  const auto prize = TheBoard().node->GetInTree<GardenPrize>();
  ASSERT_TRUE(prize);
  ClickAt(prize->node->Position() + Vec2{0, 0.4f});
  EXPECT_EQ(Message(), "你为你的花园找到了一株植物");
  const Entries first = Page(0);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].growStage, 0);
  EXPECT_EQ(first[0].needTool, GardenToolType::Water);
  // The slot is read from the file, so the test does not depend on where the game puts a new
  // sprout.
  const int column = first[0].thePlantColumn, row = first[0].thePlantRow;

  Restart();
  OpenGarden();
  int64_t money = GameAPP::theMoneyCount;
  int cares = 0;
  std::set<GardenToolType> needs;
  // Each turn meets one need. The bound keeps a plant that stops growing from holding the test for
  // ever.
  for (int guard = 0; guard < 40; ++guard) {
    // Looked up anew each turn, since a restart at the end of the last one replaces the screen and
    // its plants.
    const auto plant = Shown(column, row);
    ASSERT_TRUE(plant) << "care " << cares;
    if (plant->growStage == 2 && plant->love > 0) break;
    if (!plant->ready) {
      // Nothing is asked before its time.
      now = plant->nextTime - 1;
      RunFor(1.2);
      EXPECT_FALSE(plant->ready);
      // One past nextTime the need must show. Play goes on for 1.2 seconds after each move of the
      // clock, so that the plant can notice it.
      now = plant->nextTime + 1;
      RunFor(1.2);
      ASSERT_TRUE(plant->ready);
      ASSERT_TRUE(plant->Bubble);
    }
    const GardenToolType need = plant->needTool;
    needs.insert(need);
    // Kept from before the care, which changes them on the plant itself.
    const int stage = plant->growStage, love = plant->love;
    Use(need == GardenToolType::Water ? "Fertilze" : "Water", column, row);  // the wrong tool does nothing
    RunFor(2);
    EXPECT_TRUE(plant->ready);
    Use(ToolFor(need), column, row);
    RunFor(3.5);
    ASSERT_FALSE(plant->ready);
    ++cares;
    // From 200 in hand, a watering leads to 210, a fertilizing to 1200 and the spray or the
    // phonograph to 250.
    const int64_t pay = need == GardenToolType::Water ? 10 : need == GardenToolType::Fertilze ? 1000 : 50;
    EXPECT_EQ(GameAPP::theMoneyCount, money + pay) << "care " << cares;
    money = GameAPP::theMoneyCount;
    if (need == GardenToolType::Fertilze) {
      EXPECT_EQ(plant->growStage, stage + 1);
    }
    // The gain in love varies, so only a rise is asked for.
    if (need == GardenToolType::BugSpray || need == GardenToolType::Phonograph) {
      EXPECT_GT(plant->love, love);
    }

    // Every act of care is on the disk at once.
    const Entries saved = Page(0);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].growStage, plant->growStage);
    EXPECT_EQ(saved[0].nextTime, plant->nextTime);
    EXPECT_EQ(saved[0].needTool, plant->needTool);
    // The restart shows that money and plant both come back from disk. It has to be the last step
    // of the turn, because the plant reference belongs to the screen that it ends.
    if (need == GardenToolType::Fertilze) {
      Restart();
      OpenGarden();
      EXPECT_EQ(GameAPP::theMoneyCount, money);
    }
  }
  EXPECT_GE(cares, 10);
  const auto grown = Shown(column, row);
  ASSERT_TRUE(grown);
  ASSERT_EQ(grown->growStage, 2);
  EXPECT_TRUE(needs.contains(GardenToolType::Fertilze));

  // A sale asks first; the 3000 come only after the confirmation.
  Use("MoneySign", column, row);
  Press("确定");
  RunFor(4);
  EXPECT_FALSE(Shown(column, row));
  EXPECT_TRUE(Page(0).empty());
  EXPECT_EQ(GameAPP::theMoneyCount, money + 3000);
  Restart();
  ToTitle();
  EXPECT_EQ(GameAPP::theMoneyCount, money + 3000);
}

TEST_F(GardenScreen, PagesThatCannotBeShownAreKept) {
  WritePage(1, "{not a page");
  // Only the first entry can be shown. The others name page 4 in the file of page 0, kind 1999,
  // and column 9.
  WritePage(0, PageOf({Entry(0, 0, 0), Entry(1, 1, 3, 4), Entry(2, 2, 1999), Entry(9, 1, 1)}));
  OpenGarden();
  EXPECT_EQ(Screen().gardenPlants.Count(), 1);
  // The move makes the screen save its page, which is when the entries it does not show could be
  // lost. They also keep their order behind the moved one.
  Use("Glove", 0, 0);
  ClickSlot(5, 3);
  Entries saved = Page(0);
  ASSERT_EQ(saved.size(), 4u) << "the entries that were not shown stay in the file";
  EXPECT_EQ(saved[0].thePlantColumn, 5);
  EXPECT_EQ(saved[1].page, 4);
  EXPECT_EQ(static_cast<int>(saved[2].thePlantType), 1999);

  // A page that does not parse opens empty, and its text is kept under the same name with .bad
  // added.
  Press("NextGarden");
  EXPECT_TRUE(Screen().gardenPlants.empty());
  const auto bad = Files::Read(GardenData::GetPath(1) + ".bad");
  EXPECT_EQ(bad.text, "{not a page");
  Press("LastGarden");
  EXPECT_EQ(Screen().gardenPlants.Count(), 1);
}

TEST_F(GardenScreen, ASlotShowsOnePlantHoweverOftenTheFileNamesIt) {
  std::string entries = Entry(0, 0, 0);
  // Even turns repeat kind 0 and odd ones name kind 2, all for the same slot. The first entry
  // wins, and 1 + 3000 entries must still be there after a save.
  for (int i = 0; i < 3000; ++i) entries += "," + Entry(0, 0, i % 2 == 0 ? 0 : 2);
  WritePage(0, R"({"plantData":[)" + entries + R"(],"plantData2":[]})");
  OpenGarden();
  ASSERT_EQ(Screen().gardenPlants.Count(), 1);
  EXPECT_EQ(Shown(0, 0)->thePlantType, PlantType{0});
  Press("NextGarden");  // which saves the page
  EXPECT_EQ(Page(0).size(), 3001u) << "the entries that were not shown stay in the file";
}

TEST_F(GardenScreen, NoMoveLosesAPlant) {
  // Chosen for the fusions below: the grown plant in column 0 has no recipe with column 1, column
  // 2 holds a fitting partner that is not grown, and column 3 the same kind grown.
  WritePage(0, PageOf({Entry(0, 0, 0, 0, 2), Entry(1, 0, 31, 0, 2), Entry(2, 0, 1, 0, 1), Entry(3, 0, 1, 0, 2)}));
  OpenGarden();

  // Turning the page with a plant on the glove puts it back first. The keys 1 to 8 take up the tools.
  PressKey(Key::Digit5);
  ASSERT_TRUE(Screen().toolOnMouse);
  EXPECT_EQ(Screen().toolOnMouse->type, GardenToolType::Glove);
  ClickSlot(0, 0);
  ASSERT_TRUE(Screen().plantOnGlove);
  // Lifting a plant uses up the tool, so the hand holds either the glove or the plant.
  EXPECT_FALSE(Screen().toolOnMouse);
  Press("NextGarden");
  Press("LastGarden");
  EXPECT_FALSE(Screen().plantOnGlove);
  EXPECT_EQ(Screen().gardenPlants.Count(), 4);
  EXPECT_EQ(Page(0).size(), 4u);

  // Only two grown plants with a recipe fuse; otherwise the moved one stays on the glove.
  ASSERT_FALSE(MixData::data.Find(PlantType::Marigold, PlantType::Peashooter))
      << "the test wants a pair with no recipe";
  Use("Glove", 0, 0);
  ClickSlot(1, 0);
  EXPECT_TRUE(Screen().plantOnGlove) << "no recipe";
  ClickSlot(2, 0);
  EXPECT_TRUE(Screen().plantOnGlove) << "not grown";
  // Both plants go into one at stage 0, which takes the clicked slot, so the file falls from 4
  // entries to 3.
  ClickSlot(3, 0);
  EXPECT_FALSE(Screen().plantOnGlove);
  RunFrames(1);
  ASSERT_TRUE(Shown(3, 0));
  EXPECT_EQ(Shown(3, 0)->thePlantType, PlantType::PeaSunFlower);
  EXPECT_EQ(Shown(3, 0)->growStage, 0);
  EXPECT_FALSE(Shown(0, 0));
  EXPECT_EQ(Page(0).size(), 3u);

  // The wheelbarrow's rider comes through a page turn and is written back when the game ends.
  Use("WheelBarrow", 1, 0);
  ASSERT_TRUE(Screen().plantOnWheel);
  // The rider leaves its page's file as soon as it is lifted: 3 entries become 2.
  EXPECT_EQ(Page(0).size(), 2u);
  Press("NextGarden");
  EXPECT_TRUE(Screen().plantOnWheel);
  Press("商店");
  EXPECT_EQ(Message(), "请先将手推车中的植物放下");
  EXPECT_FALSE(Screen().inStore);
  Restart();
  EXPECT_EQ(Page(0).size(), 2u);
  const Entries second = Page(1);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(static_cast<int>(second[0].thePlantType), 31);
  EXPECT_EQ(second[0].page, 1) << "it stays on the page where it was when the game ended";
  EXPECT_EQ(second[0].growStage, 2);
}

TEST_F(GardenScreen, ABoughtPlantRidesOutOfTheStore) {
  // One short of the price, so the refusal is tried at its very edge. The second try has the exact
  // sum and ends at 0.
  GameAPP::theMoneyCount = 9999;
  OpenGarden();
  Press("商店");
  ASSERT_TRUE(Screen().inStore);
  EXPECT_EQ(Screen().gardenPlants.Count(), 32);
  Use("WheelBarrow", 3, 1);
  Press("确定");
  EXPECT_EQ(Message(), "余额不足，购买需要：10000");
  EXPECT_FALSE(Screen().plantOnWheel);

  GameAPP::theMoneyCount = 10000;
  // The test does not choose what is on offer, so the kind is noted before the purchase and
  // compared with the saved entry at the end.
  const PlantType offer = Shown(3, 1)->thePlantType;
  Use("WheelBarrow", 3, 1);
  Press("确定");
  ASSERT_TRUE(Screen().plantOnWheel);
  EXPECT_EQ(GameAPP::theMoneyCount, 0);
  Press("WheelBarrow");
  ClickSlot(3, 1);
  EXPECT_TRUE(Screen().plantOnWheel) << "a plant put down in the store would vanish with it";
  Press("离开商店");
  EXPECT_FALSE(Screen().inStore);
  // No further press of the wheelbarrow is needed here: one click on the slot sets the plant down.
  ClickSlot(6, 2);
  EXPECT_FALSE(Screen().plantOnWheel);
  const Entries saved = Page(0);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].thePlantType, offer);
  EXPECT_EQ(saved[0].thePlantColumn, 6);
}

TEST_F(GardenScreen, TheGardenBattleFieldsThePlantsOfTheFirstPage) {
  // Kind 1 stands in row 0 and stays behind; of the two of kind 0 only the grown one comes; kinds
  // 3 and 7 follow. That makes three.
  WritePage(0, PageOf({Entry(0, 0, 1), Entry(0, 1, 0, 0, 2), Entry(1, 1, 0), Entry(2, 2, 3, 0, 1), Entry(3, 3, 7)}));
  EmptyLevel(LevelType::Challenge, static_cast<int>(ChallengeLevel::NewGarden));
  RunFrames(2);
  Board& board = TheBoard();
  ASSERT_EQ(board.gardenPlants.Count(), 3) << "row 0 stays at home and each kind comes once";
  const auto waiting = board.gardenPlants.FirstWhere([](Ref<GardenPlant> plant) { return plant->growStage == 2; });
  ASSERT_TRUE(waiting);
  EXPECT_EQ(waiting->thePlantType, PlantType::Peashooter);

  const auto hud = InGameUIMgr::Instance;
  hud->GloveBank->SetActive(true);
  RunFrames(2);
  // A full CD means charged, so the key takes up the glove without a wait. It is key 2 in battle,
  // but 5 in the garden.
  GloveMgr::Instance->CD = GloveMgr::Instance->fullCD;
  PressKey(Key::Digit2);
  ClickAt(waiting->shadow->Position() + Vec2{0, 0.5f});
  ASSERT_EQ(Mouse::Instance->theGardenPlantOnGlove, waiting);
  ClickCell(3, 2);
  const auto fighter =
      Plants().FirstWhere([](Ref<Plant> plant) { return plant->thePlantType == PlantType::Peashooter; });
  ASSERT_TRUE(fighter);
  // The stage reached in the garden becomes the level of the plant in battle.
  EXPECT_EQ(fighter->theLevel, 2);
  EXPECT_EQ(board.gardenPlants.Count(), 2);

  // The limit steps up one threshold a frame, and the supplies come from the sixth step on.
  board.theWave = 60;
  // Five frames bring the limit to 30 and no supplies. The next step makes it 35 and sends one
  // more garden plant, so 2 become 3.
  RunFrames(5);
  EXPECT_EQ(board.theLimPlantCount, 30);
  EXPECT_EQ(board.gardenPlants.Count(), 2);
  RunFrames(2);
  EXPECT_EQ(board.theLimPlantCount, 35);
  EXPECT_EQ(Message(), "补给已到达，参战植物数量增加到35");
  EXPECT_EQ(board.gardenPlants.Count(), 3);
  EXPECT_TRUE(Page(0).size() == 5u) << "the battle writes no garden file";
}

}  // namespace

namespace {

TEST_F(GardenScreen, IsReachedAndLeftByPointerInAnyWindow) {
  ToTitle();
  for (const int width : {1280, 960, 1680}) {
    SCOPED_TRACE(width);
    Screen::SetSize(width, 720);
    // A frame at the new size comes before the press, so that the controls stand where this width
    // puts them.
    RunFrames(1);
    Press("花园");
    ASSERT_TRUE(GardenUI::Instance);
    for (const char* control : {"Water", "Magnifier", "LastGarden", "NextGarden", "商店", "帮助", "返回"}) {
      EXPECT_TRUE(FindControl(control)) << control;
    }
    // Each width ends at the title again, where the next turn starts.
    Press("返回");
    EXPECT_FALSE(GardenUI::Instance);
    EXPECT_TRUE(FindControl("图鉴"));
  }
}

}  // namespace

namespace {

TEST_F(GardenScreen, OneClickOfTheWateringCanReachesNeighbours) {
  WritePage(0, PageOf({Entry(0, 0, 0), Entry(1, 0, 1), Entry(0, 1, 3), Entry(1, 1, 5), Entry(2, 1, 7)}));
  OpenGarden();
  Press("Water");
  Vec2 middle{};
  // A quarter of this sum is the point midway between the four slots, on none of them.
  for (const Cell cell : {Cell{0, 0}, {1, 0}, {0, 1}, {1, 1}})
    middle += GardenPlant::SlotPosition(cell.column, cell.row);
  ClickAt(middle * 0.25f + Vec2{0, 0.5f});
  RunFor(2);
  for (const Cell cell : {Cell{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
    EXPECT_GT(Shown(cell.column, cell.row)->waterLevel, 0) << cell.column << " " << cell.row;
  }
  EXPECT_EQ(Shown(2, 1)->waterLevel, 0) << "out of reach";
  EXPECT_FALSE(Screen().toolOnMouse);
}

TEST_F(GardenScreen, ANeedThatNoToolAnswersIsReadAsThirst) {
  const auto needing = [](std::string entry, int need) {
    // The 12 characters are the whole of the searched text, which Entry writes into each entry, so
    // the search finds it.
    entry.replace(entry.find(R"("needTool":1)"), 12, fmt::format(R"("needTool":{})", need));
    return entry;
  };
  WritePage(0, PageOf({needing(Entry(0, 0, 0), 7), needing(Entry(1, 0, 1), 0), needing(Entry(3, 0, 3), 99)}));
  OpenGarden();
  RunFor(1.5);
  for (const int column : {0, 1, 3}) {
    const auto plant = Shown(column, 0);
    ASSERT_TRUE(plant) << column;
    EXPECT_EQ(plant->needTool, GardenToolType::Water) << column;
    EXPECT_TRUE(plant->ready) << column;
  }
  Use("Water", 0, 0);
  RunFor(3.5);
  EXPECT_GT(Shown(0, 0)->waterLevel, 0);

  // The panel of a plant whose time has come.
  const auto waiting = Shown(3, 0);
  waiting->EnableInfo();
  ASSERT_TRUE(waiting->infoText);
  EXPECT_EQ(waiting->infoText->GetText(), "下一阶段：0分0秒\r\n当前水分：0/100\r\n当前成长阶段：0/2\r\n成长值：0/100");
}

}  // namespace

TEST_F(GardenScreen, LoveGlowsOnlyWhenACarePassesTheTop) {
  WritePage(0, PageOf({Entry(0, 0, 0, 0, 2), Entry(1, 0, 0, 0, 2)}));
  OpenGarden();
  // Love 65 gains 25 to 35 and so reaches 100 at most: no glow until the page is opened again.
  const struct {
    int column, love;
    bool glows;
  } cases[] = {{0, 65, false}, {1, 90, true}};
  // From 65 the highest sum is 65 + 35 = 100, which only reaches the top. From 90 the lowest is 90
  // + 25 = 115, which passes it and is cut to 100.
  for (const auto& [column, love, glows] : cases) {
    const auto plant = Shown(column, 0);
    ASSERT_TRUE(plant);
    plant->love = love;
    plant->needTool = GardenToolType::BugSpray;
    // Need and readiness are set by hand because Develop is called directly, without a tool or the
    // clock.
    plant->ready = true;
    plant->Develop(GardenToolType::BugSpray);
    EXPECT_LE(plant->love, 100);
    EXPECT_EQ(plant->node->Find("Glow")->IsActiveSelf(), glows) << love;
  }
}
