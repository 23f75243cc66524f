/*
 * Drives the menus as a player would, by pointer and keys, and checks what is on screen, in the
 * settings and in the saves. Menus starts each test on the title screen; tests of the help and of
 * the bare button parts use Game directly and call Start themselves. Controls are found by label
 * or by object name, so a press also proves that the control can be reached at that moment.
 * Restart separates what was stored from what merely sat in memory.
 */
#include "app/menus.h"

#include "app/buttons.h"
#include "app/game_app.h"
#include "app/save_info.h"
#include "app/sound.h"
#include "app/ui_mgr.h"
#include "board/board.h"
#include "engine/physics/collider.h"
#include "engine/platform/host.h"
#include "engine/platform/input.h"
#include "engine/platform/paths.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "modes/travel_mgr.h"
#include "support/game.h"

namespace {

using Labels = std::vector<std::string>;

class Menus : public Game {
 protected:
  void SetUp() override { ToTitle(); }

  void Walk(const Labels& labels) {
    for (const std::string& label : labels) Press(label);
  }
  // Rewriting progress takes two clicks within a short time, so the second follows at once. It
  // goes by the control's name.
  void UnlockAll() { Walk({"选项", "一键通关全部", "Progress1", "返回"}); }
  // The almanac button alone is not enough, because the pause menu has one too; the status tells
  // the two apart.
  bool OnTitle() { return FindControl("图鉴") && GameAPP::theGameStatus == GameStatus::OutGame; }
  std::string LabelOf(std::string_view name) { return FindControl(name).value().label; }
  // The drag starts at the middle of the control, so a distance of 0 is a plain press there.
  void Slide(std::string_view name, float pixels) {
    const Vec2 middle = ScreenPointOf(FindControl(name).value().node->Position());
    Drag(middle, middle + Vec2{pixels, 0});
  }

  /// The levels whose tiles a click could reach now.
  std::set<int> Tiles() {
    // A tile's level is the number after the first five characters of the name of its Window's
    // parent. Being a set, the result hides a level that is shown twice.
    std::set<int> levels;
    for (const auto& control : Pointer::VisibleControls()) {
      if (control.node->name == "Window")
        levels.insert(std::stoi(std::string(control.node->Parent()->name.Text().substr(5))));
    }
    return levels;
  }
  /// The same for every page of the list that those labels lead to. It comes back to the title screen.
  std::set<int> TilesBehind(const Labels& way) {
    // The labels must be reachable from the current screen. At most two pages are read, and the
    // list is turned back to the first before leaving. Ways differ in depth, hence the loop that
    // goes back until the title test holds.
    Walk(way);
    std::set<int> levels = Tiles();
    if (FindControl("下一页")) {
      Press("下一页");
      levels.merge(Tiles());
      Press("上一页");
    }
    while (!OnTitle()) Press("返回");
    return levels;
  }
};

// UpTo(3) is {1, 2, 3}. The tests compare whole sets with it, so a missing level and a surplus one
// both fail.
std::set<int> UpTo(int last) {
  std::set<int> levels;
  for (int level = 1; level <= last; ++level) levels.insert(level);
  return levels;
}

// Uses the plain fixture, because Menus would already have gone past the help.
TEST_F(Game, TheHelpHoldsTheTitleScreenUntilItIsClosed) {
  Start();
  EXPECT_EQ(GameAPP::theGameStatus, GameStatus::OpenOptions);
  EXPECT_FALSE(FindControl("挑战模式"));
  Press("知道了");
  EXPECT_EQ(GameAPP::theGameStatus, GameStatus::OutGame);
  EXPECT_TRUE(FindControl("挑战模式"));
}

/// Counts the releases that it hears.
class Releases : public Component {
 public:
  int count = 0;
  void PointerRelease() override { ++count; }
};
COMPONENT(Releases, Component);

TEST_F(Game, OnlyATouchJustBegunIsForwardedAsARelease) {
  Start();
  const Ref<Node> target = Node::Create("Target");
  target->Add<Collider>();
  const Ref<Releases> releases = target->Add<Releases>();
  Touch::CheckTouchUp();
  EXPECT_EQ(releases->count, 0) << "no finger";
  // The touch has to land on the collider, so the node's place is converted to screen coordinates.
  // One frame takes the touch in as new, and the next one makes it old.
  Input::Post({.type = InputEvent::Type::TouchDown, .position = ScreenPointOf(target->Position())});
  RunFrames(1);
  Touch::CheckTouchUp();
  EXPECT_EQ(releases->count, 1);
  RunFrames(1);
  Touch::CheckTouchUp();
  EXPECT_EQ(releases->count, 1) << "the finger is still down, but its touch is no longer new";
}

// A pressed world button dips, and goes to the ground depth until it is let go.
TEST_F(Game, AWorldButtonDipsToTheGroundAndComesBackAtItsOwnDepth) {
  Start();
  const Ref<Node> node = Node::Create("Button");
  node->SetPosition({1, 2});
  node->SetDepth(3);
  const Ref<NormalBtn> button = node->Add<NormalBtn>();
  RunFrames(1);
  // The handlers are called directly, so this tests the button's own reaction and not whether a
  // pointer would hit it.
  button->PointerPress();
  EXPECT_NEAR(node->Position().x, 1.02f, 1e-5f);
  EXPECT_NEAR(node->Position().y, 1.98f, 1e-5f);
  EXPECT_EQ(node->Depth(), 0);
  button->PointerClick();
  // Compared without tolerance, unlike the dipped place: a remainder left by each press would make
  // the button creep.
  EXPECT_EQ(node->Position(), Vec2(1, 2));
  EXPECT_EQ(node->Depth(), 3);
}

TEST_F(Menus, EachScreenIsReachedAndLeftByPointerInAnyWindow) {
  // Each pair is the button that opens a screen and the one that leaves it again. A way that does
  // not end on the title would spoil the ones after it.
  const std::pair<std::string, std::string> kWays[] = {{"选择关卡", "返回"}, {"挑战模式", "返回"}, {"我是僵尸", "返回"},
                                                       {"生存模式", "返回"}, {"选项", "返回"},     {"鸣谢", "返回"},
                                                       {"设置", "确定"},     {"探索模式", "确定"}, {"旅行", "确定"},
                                                       {"图鉴", "关闭"},     {"成就", "返回"}};
  // At a height of 720 these widths are 16:9, 4:3 and 21:9; the widest is tried with both extremes
  // of the match.
  for (const auto& [width, match] : {std::pair{1280, 1.f}, {960, 1.f}, {1680, 1.f}, {1680, 0.f}}) {
    Screen::SetSize(width, 720);
    GameAPP::canvasMatch = match;
    // The new match has to be applied to the canvases, and a frame passes before the first click
    // so that controls are looked up in the new layout.
    GameAPP::ApplyCanvasMatch();
    RunFrames(1);
    for (const auto& [there, back] : kWays) {
      SCOPED_TRACE(fmt::format("{} at width {}, match {}", there, width, match));
      Press(there);
      EXPECT_FALSE(OnTitle());
      Press(back);
      EXPECT_TRUE(OnTitle());
    }
  }
}

/// Whether the picture reaches every edge of the window: no pure black at a quarter, half and three quarters of the
/// way along each side.
bool CoversTheEdges() {
  const Screenshot shot = CaptureScreen();
  // Pure black stands for a spot that no picture reached. A dark picture passes as long as one
  // channel is above zero.
  const auto black = [](const Rgba pixel) { return pixel.r + pixel.g + pixel.b == 0; };
  // In a window of 2560 by 1080 the samples lie at x 640, 1280 and 1920 and at y 270, 540 and 810.
  for (const int along : {1, 2, 3}) {
    const int x = shot.width * along / 4;
    const int y = shot.height * along / 4;
    if (black(shot.At(0, y)) || black(shot.At(shot.width - 1, y))) return false;
    if (black(shot.At(x, 0)) || black(shot.At(x, shot.height - 1))) return false;
  }
  return true;
}

TEST_F(Menus, TheTitleAndThePaperScreensReachTheSidesOfAWideWindow) {
  const auto coversTheSides = CoversTheEdges;
  // Wider than 21:9.
  Screen::SetSize(2560, 1080);
  RunFrames(2);
  EXPECT_TRUE(coversTheSides());
  for (const char* screen : {"挑战模式", "鸣谢", "成就"}) {
    Press(screen);
    RunFrames(2);
    EXPECT_TRUE(coversTheSides()) << screen;
    Press("返回");
  }
  // The window size outlives this test's screens, so it is put back for whatever runs next.
  Screen::SetSize(1280, 720);
}

TEST_F(Menus, TheBattleMapsReachTheEdgesOfWideAndSquareWindows) {
  // The camera's stops are fixed: the opening pan starts over the house, the chooser looks past the road, and the
  // battle sits between. At 21:9 the five-row yards fell just short on both sides and the six-row ones well short on
  // the right; at 4:3 the six-row ones fell short at the top and bottom.
  struct Case {
    int width, height;
    LevelType type;
    int number;
  };
  const auto challenge = [](ChallengeLevel level) { return static_cast<int>(level); };
  const Case kCases[] = {
      {2560, 1080, LevelType::Advanture, 1},
      {2560, 1080, LevelType::Advanture, 19},
      {2560, 1080, LevelType::Advanture, 37},
      {2560, 1080, LevelType::Challenge, challenge(ChallengeLevel::Column)},
      {2560, 1080, LevelType::Challenge, challenge(ChallengeLevel::TowerDefense2)},
      {2560, 1080, LevelType::Challenge, challenge(ChallengeLevel::Travel12)},
      {1024, 768, LevelType::Advanture, 28},
      {1024, 768, LevelType::Challenge, challenge(ChallengeLevel::Travel12)},
  };
  // Each case looks at three moments in order: shortly after entry, in the chooser, and a second
  // into the battle.
  for (const auto& [width, height, type, number] : kCases) {
    SCOPED_TRACE(fmt::format("{} {} at {} x {}", static_cast<int>(type), number, width, height));
    Screen::SetSize(width, height);
    EnterLevel(type, number);
    RunFor(0.2);
    EXPECT_TRUE(CoversTheEdges()) << "the opening pan";
    // A level that does not get to the chooser ends the test here, since Begin needs the chooser
    // to be open.
    ASSERT_TRUE(RunUntil([] { return GameAPP::theGameStatus == GameStatus::Selecting; }, 20));
    RunFor(0.5);
    EXPECT_TRUE(CoversTheEdges()) << "the chooser";
    Begin();
    RunFor(1);
    EXPECT_TRUE(CoversTheEdges()) << "the battle";
  }
  Screen::SetSize(1280, 720);
}

TEST_F(Menus, TheListsReachEveryLevel) {
  // Locked levels have no tile that a click could reach, so the counts below hold only after
  // everything is unlocked.
  UnlockAll();
  EXPECT_EQ(TilesBehind({"选择关卡"}), UpTo(45));
  EXPECT_EQ(TilesBehind({"我是僵尸"}), UpTo(27));
  EXPECT_EQ(TilesBehind({"生存模式"}), UpTo(21));
  EXPECT_EQ(TilesBehind({"探索模式"}), UpTo(12));
  // Together the six families must cover 1 to 122 without a gap. A level listed in two of them
  // goes unnoticed, as merging drops it.
  std::set<int> challenges;
  for (const char* family : {"融合挑战", "十旗挑战", "趣味游戏", "塔防与花园", "诸神与随机", "旅行体验"}) {
    challenges.merge(TilesBehind({"挑战模式", family}));
  }
  EXPECT_EQ(challenges, UpTo(122));

  Press("旅行");
  // The next two calls start where the way back from this one ends, which is why the travel button
  // is pressed just once.
  EXPECT_EQ(TilesBehind({"旅行冒险"}), UpTo(13));
  EXPECT_EQ(TilesBehind({"旅行模式"}), (std::set{8, 12, 16, 21}));
  EXPECT_EQ(TilesBehind({"旅行体验"}).size(), 16u);
  Walk({"回村", "选择关卡", "第28关"});
  EXPECT_TRUE(GameAPP::IsLevel(LevelType::Advanture, 28));
  EXPECT_EQ(TheBoard().sceneType, SceneType::NightPool);
}

TEST_F(Menus, TilesShowProgress) {
  const auto shows = [&](const char* tile, const char* part) {
    return FindControl(tile).value().node->FindPath(part)->IsActive();
  };
  // Set directly in memory rather than by playing. The main menu is then entered anew before the
  // lists are opened.
  GameAPP::advLevelCompleted[1] = GameAPP::advLevelCompleted[2] = GameAPP::clgLevelCompleted[53] = true;
  UIMgr::EnterMainMenu();
  RunFrames(1);
  Press("选择关卡");
  // Levels 1 and 2 are done, which opens 3 but not 4.
  EXPECT_EQ(Tiles(), UpTo(3));
  EXPECT_TRUE(shows("第2关", "Trophy"));
  EXPECT_FALSE(shows("第3关", "Trophy"));

  Walk({"返回", "挑战模式", "趣味游戏", "下一页"});
  // Challenge 53 is the editor's tile, which lies on the second page of its family.
  EXPECT_TRUE(shows("关卡编辑器", "Trophy"));

  // The tile shows the best round of a stored run. Slot 21 gets one with 12, while the
  // neighbouring tile has no record and so hides its badge.
  SaveMgr::boardData.theEndlessSurvivalMaxRound = 12;
  SaveInfo::SaveSurvivalData(21);
  Walk({"返回", "返回", "生存模式"});
  EXPECT_FALSE(shows("旅行：守护", "Best"));
  EXPECT_TRUE(shows("旅行：轮回", "Best"));
  EXPECT_EQ(FindControl("旅行：轮回")->node->FindPath("Best/Round")->Get<Text>()->GetText(), "12轮");
}

TEST_F(Menus, EachSwitchFlipsItsSettingAndTheStoredOnesSurviveARestart) {
  // The flag is a reference to the live setting, so one table can drive the switches and read them
  // back. The last field says whether the choice is written to the file.
  const struct {
    const char* option;
    bool& flag;
    const char *before, *after;
    bool stored = true;
  } kCases[] = {{"Glove", GameAPP::shootingWithoutGlove, "当前方式：用手套", "当前方式：点击即可"},
                {"Hints", GameAPP::disablelevelTutor, "开启", "关闭"},
                {"WheatColor", GameAPP::wheatColor, "关闭", "开启"},
                {"PreSelect", GameAPP::disablePreSelectInAdv, "选卡", "不选卡"},
                {"Flash", GameAPP::distablexplodeFlash, "开启特效", "关闭特效"},
                {"SolarStar", GameAPP::disableSolarStarEffect, "开启特效", "关闭特效", false}};
  Press("选项");
  for (const auto& [option, flag, before, after, stored] : kCases) {
    SCOPED_TRACE(option);
    EXPECT_EQ(LabelOf(option), before);
    Press(option);
    // Each flag is expected to be true after one press, so the table relies on all of them
    // starting out false, whatever the label says.
    EXPECT_TRUE(flag);
    EXPECT_EQ(LabelOf(option), after);
    // Earlier switches stay flipped through the later restarts, which does no harm because each
    // round looks at its own option alone. The help is back after a restart and has to be closed
    // first.
    Restart();
    Walk({"知道了", "选项"});
    EXPECT_EQ(LabelOf(option), stored ? after : before);
  }
}

TEST_F(Menus, SlidersAndSteppedOptionsSurviveARestart) {
  Press("选项");
  // A drag far past the end stops at the limit: music ends at 0 and difficulty at 5. A press in
  // the middle leaves sound near one half, and 66 pixels to the left gives speed 2.
  Slide("Music", -400);
  Slide("Sound", 0);
  Slide("Speed", -66);
  Slide("Difficulty", 400);
  EXPECT_EQ(LabelOf("Difficulty"), "你确定？");
  // Every press goes by the current label, so each one also checks the step before it. The size
  // runs 5, 6, 7, 5 and ends on 6; the match runs 1, 0 and ends on 0.2.
  Walk({"当前大小：5", "当前大小：6", "当前大小：7", "当前大小：5", "UI高度匹配：1", "UI高度匹配：0"});

  Restart();
  EXPECT_EQ(GameAPP::gameMusicVolume, 0);
  EXPECT_NEAR(GameAPP::gameSoundVolume, 0.5f, 0.02f);
  EXPECT_EQ(GameAPP::difficulty, 5);
  EXPECT_EQ(Clock::Scale(), 2);
  EXPECT_EQ(GameAPP::cameraSize, 6);
  // Both canvases must have got the stored match, not just the setting behind them.
  EXPECT_EQ(GameAPP::canvas->Get<Canvas>()->Match(), 0.2f);
  EXPECT_EQ(GameAPP::canvasUp->Get<Canvas>()->Match(), 0.2f);
}

TEST_F(Menus, ProgressIsRewrittenOnlyByASecondClickInTime) {
  // The first choice completes the adventure and starts its second run, but leaves the challenges
  // alone.
  Walk({"选项", "Progress0", "Progress0"});
  EXPECT_TRUE(GameAPP::advLevelCompleted[45]);
  EXPECT_FALSE(GameAPP::clgLevelCompleted[1]);
  EXPECT_EQ(GameAPP::advantureZhouMu, 2);
  Walk({"Progress1", "Progress1"});
  EXPECT_TRUE(GameAPP::survivalLevelCompleted[16]);
  // The second choice does not mark every survival slot: 16 is set and 7 stays open.
  EXPECT_FALSE(GameAPP::survivalLevelCompleted[7]);

  // After 2.5 seconds the first click has lapsed, so the next one merely asks again and challenge
  // 122 stays completed. The third click follows in time and wipes the progress, and the restart
  // shows that the wipe was stored.
  Press("Progress2");
  RunFor(2.5);
  Press("Progress2");
  EXPECT_TRUE(GameAPP::clgLevelCompleted[122]);
  Press("Progress2");
  Restart();
  EXPECT_FALSE(GameAPP::clgLevelCompleted[122]);
  EXPECT_TRUE(GameAPP::travelLevelCompleted.empty());
  EXPECT_EQ(GameAPP::advantureZhouMu, 1);
}

TEST_F(Menus, WindowLinksAndQuittingAreAskedOfTheHost) {
  // The host keeps what it was asked for, so the requests can be read back, and the test goes on
  // even after it has asked to quit.
  PressKey(Key::G);
  EXPECT_EQ(Host::Requested().resolution, (Host::Resolution{1280, 720, false}));
  PressKey(Key::F);
  EXPECT_EQ(Host::Requested().resolution, (Host::Resolution{1920, 1080, false}));
  Walk({"选项", "FullScreen", "返回", "游戏主页", "意见反馈"});
  EXPECT_FALSE(GameAPP::sound.FirstWhere([](Ref<SoundCtrl> effect) { return effect->theSoundID == Sound::Tap; }))
      << "the links are no buttons";
  Walk({"退出"});
  EXPECT_TRUE(Host::IsFullScreen());
  // Both show the player's page that comes with the game.
  const std::string page = "file://" + DocumentFolder() + "/README.md";
  EXPECT_THAT(Host::Requested().urls, testing::ElementsAre(page, page));
  EXPECT_EQ(Host::Requested().quits, 1);
}

TEST_F(Menus, ThePauseMenuAsksBeforeLeavingAndResumes) {
  EmptyLawn();
  UIMgr::EnterPauseMenu();
  RunFrames(1);
  // Pausing stops the game clock, yet the menu must still answer clicks.
  EXPECT_EQ(Clock::Scale(), 0);
  EXPECT_FALSE(FindControl("查看词条"));
  Press("主菜单");
  // The question locks the ways out that it stands for, and leaves the settings and the way back open.
  for (const auto* locked : {"重新开始", "主菜单", "图鉴"}) EXPECT_FALSE(FindControl(locked)) << locked;
  for (const auto* open : {"返回游戏", "Music", "Difficulty"}) EXPECT_TRUE(FindControl(open)) << open;
  EXPECT_EQ(PauseMenuMgr::Instance->checkQuit->Find("Message")->Get<Text>()->GetText(), "要离开这一关吗？");
  Press("取消");
  EXPECT_TRUE(FindControl("图鉴"));
  // Asks the question again and answers it by going back to the game, which must close the menu
  // and let the clock run at its old speed.
  Press("重新开始");
  Press("返回游戏");
  EXPECT_TRUE(GameAPP::InGame());
  EXPECT_EQ(Clock::Scale(), 1);
}

TEST_F(Menus, OnlyASurvivalLevelIsSaidToContinueWhereItWasLeft) {
  const struct {
    LevelType type;
    int level;
    bool continues;
  } kCases[] = {{LevelType::Survival, 17, true},
                {LevelType::Survival, 2, true},
                {LevelType::Advanture, 3, false},
                {LevelType::Challenge, 10, false}};
  for (const auto& [type, level, continues] : kCases) {
    SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(type), level));
    EmptyLevel(type, level);
    UIMgr::EnterPauseMenu();
    RunFrames(1);
    const std::string& asked = PauseMenuMgr::Instance->checkQuit->Find("Message")->Get<Text>()->GetText();
    // Checked in both directions: a survival level must contain the sentence and the other kinds
    // must lack it.
    EXPECT_EQ(asked.find("下次从上一轮结束处继续") != std::string::npos, continues);
    Press("返回游戏");
    // The lose menu's hint that trying again takes up the last round.
    UIMgr::EnterLoseMenu();
    RunFrames(1);
    // The lose menu was opened last, so it is the last child of the canvas.
    const auto lost = GameAPP::canvas->Child(GameAPP::canvas->ChildCount() - 1);
    ASSERT_TRUE(lost->Find("Hint"));
    EXPECT_EQ(lost->Find("Hint")->IsActive(), continues);
    // Leaves the level so that the next case does not start on top of an open menu.
    Press("主菜单");
  }
}

TEST_F(Menus, OnlySomeWaysOutOfASurvivalRunKeepItsBoard) {
  // Here kept means that the stored run still counts as saved, and replays means that the way
  // leads into the level again rather than to the title. The pause menu asks for a confirmation
  // that the lose menu does without.
  const struct {
    bool lost;
    Labels way;
    bool kept, replays;
  } kCases[] = {{true, {"再试一次"}, true, true},
                {true, {"重新开始"}, false, true},
                {true, {"主菜单"}, false, false},
                {false, {"重新开始", "确定"}, false, true},
                {false, {"主菜单", "确定"}, true, false}};
  for (const auto& [lost, way, kept, replays] : kCases) {
    SCOPED_TRACE(fmt::format("{} {}", lost ? "lost" : "paused", way[0]));
    EmptyLevel(LevelType::Survival, 17);
    // Round 5 is saved before leaving, so a run that is taken up again can be told from one that
    // starts over at 1.
    TheBoard().theCurrentSurvivalRound = 5;
    SaveMgr::SaveBoard(17);
    lost ? UIMgr::EnterLoseMenu() : UIMgr::EnterPauseMenu();
    RunFrames(1);
    Walk(way);
    EXPECT_EQ(SaveInfo::GetSurvivalData(17)->boardData.isBoardSaved, kept);
    // The best round must survive even where the board itself is dropped.
    EXPECT_EQ(SaveInfo::GetMaxRound(17), 5);
    EXPECT_EQ(OnTitle(), !replays);
    // On the title there is no board, which counts as 0. Trying again after a loss gives 5, and
    // starting over gives 1.
    EXPECT_EQ(Board::Instance ? TheBoard().theCurrentSurvivalRound : 0, !replays ? 0 : kept ? 5 : 1);
  }
}

TEST_F(Menus, ATravelRunResumesOnTheGroundOfItsRound) {
  const struct {
    int round;
    SceneType scene;
    BoxType ground;
    bool night;
  } kCases[] = {{1, SceneType::Day_6, BoxType::Grass, false},
                {12, SceneType::NightPool, BoxType::Water, true},
                {16, SceneType::Travel_roof_dusk, BoxType::Roof, false},
                {40, SceneType::Travel_roof_night, BoxType::Roof, true}};
  for (const auto& [round, scene, ground, night] : kCases) {
    SCOPED_TRACE(round);
    // A record with nothing but its flag and round is enough: entering the level has to derive the
    // scene, the ground and the night from the round.
    SaveMgr::boardData = {.isBoardSaved = true, .theCurrentSurvivalRound = round};
    SaveInfo::SaveSurvivalData(12);
    EnterLevel(LevelType::Survival, 12);
    EXPECT_EQ(TheBoard().theCurrentSurvivalRound, round);
    EXPECT_EQ(TheBoard().sceneType, scene);
    // One cell stands for the whole ground. It is chosen so that it lies in the water when the
    // scene has a pool.
    EXPECT_EQ(TheBoard().boxType[4][2], ground);
    EXPECT_EQ(TheBoard().boardTag.isNight, night);
    EXPECT_TRUE(TravelMgr::Instance->advancedUpgrades[AdvancedBuff::CardsInBattle]);
  }
}

TEST_F(Menus, TheEditorsWarningLeadsOn) {
  EnterLevel(LevelType::Challenge, static_cast<int>(ChallengeLevel::CustomMapEditor));
  // The warning takes a while to appear, so the test waits for its button, for at most 5 seconds.
  ASSERT_TRUE(RunUntil([&] { return FindControl("继续").has_value(); }, 5));
  Press("继续");
  // Going on must take the quit button away together with the warning, then leave the interlude,
  // and at no point ask the host to quit.
  EXPECT_FALSE(FindControl("退出游戏"));
  EXPECT_TRUE(RunUntil([] { return GameAPP::theGameStatus != GameStatus::InInterlude; }, 20));
  EXPECT_EQ(Host::Requested().quits, 0);
}

}  // namespace
