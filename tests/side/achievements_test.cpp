/*
 * Opens the achievements screen from the title and checks the unlock notice, the words and
 * trophies of the nodes, and how a page zooms, drags and fits the window. The cases press buttons
 * by their labels and move the pointer, then read the scene under the menu node. Menu finds that
 * node anew at each call, and the other helpers go through it, so they work only while the screen
 * is open.
 */
#include "app/game_app.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "side/achievement_clip.h"
#include "side/achievement_manager.h"
#include "support/game.h"

namespace {

class Achievements : public Game {
 protected:
  void SetUp() override { ToTitle(); }

  static Ref<Node> Menu() { return Node::FindInScene("AchievementMenuFHD"); }
  static Ref<Node> Page(std::string_view name) { return Menu()->FindPath(fmt::format("Mask/{}", name)); }
  // Covers the whole menu, not one page, so a check about a single page has to filter the result.
  static RefList<AchievementClip> Nodes() { return Menu()->GetAllInTree<AchievementClip>(); }
  static Ref<AchievementClip> NodeOf(Achievement achievement) {
    return Nodes().FirstWhere([&](Ref<AchievementClip> clip) { return clip->index == static_cast<int>(achievement); });
  }
};

TEST_F(Achievements, ANewUnlockShowsItsTitleForAWhileAndARepeatShowsNothing) {
  AchievementManager::UnlockAchievement(Achievement::GatlingPea);
  const Ref<Node> notice = Node::FindInScene("Achievement_text");
  ASSERT_TRUE(notice);
  RunFrames(1);
  EXPECT_TRUE(notice->IsActive());
  EXPECT_EQ(notice->FindPath("Words")->Get<Text>()->GetText(), "达成成就：获得升级");
  RunFor(3.5);
  EXPECT_FALSE(notice->IsActive());
  // The notice is hidden, not destroyed, so the same ref can show that a repeated unlock does not
  // bring it back.
  AchievementManager::UnlockAchievement(Achievement::GatlingPea);
  RunFrames(1);
  EXPECT_FALSE(notice->IsActive());
}

TEST_F(Achievements, TheScreenHasANodeForEachAchievementWithItsWordsAndTrophy) {
  AchievementManager::UnlockAchievement(Achievement::WallNut);
  Press("成就");
  RunFrames(1);
  // The set drops repeated indices, so its size counts different achievements, while the 77 counts
  // the nodes themselves.
  std::set<int> shown;
  for (const auto clip : Nodes()) shown.insert(clip->index);
  EXPECT_EQ(shown.size(), AchievementClip::achievementsText.size());
  EXPECT_EQ(Nodes().size(), 77);
  for (const auto& [achievement, wording] : AchievementClip::achievementsText) {
    EXPECT_TRUE(shown.contains(static_cast<int>(achievement))) << static_cast<int>(achievement);
  }

  // Going to the other page and back must leave the trophies as they were.
  Press("进阶挑战");
  Press("普通成就");
  const auto nut = NodeOf(Achievement::WallNut);
  EXPECT_TRUE(nut->trophy->IsActiveSelf());
  EXPECT_FALSE(NodeOf(Achievement::IronNut)->trophy->IsActiveSelf());
  EXPECT_EQ(nut->node->FindPath("Window")->Child(0)->Get<Text>()->GetText(), "朗朗上口");
  EXPECT_FALSE(nut->introduce->IsActive());
  // The description shows only under the pointer, and a frame has to run before the hover takes
  // effect.
  Move(ScreenPointOf(nut->node->Position()));
  RunFrames(1);
  EXPECT_TRUE(nut->introduce->IsActive());
  EXPECT_EQ(nut->introduce->Child(2)->Get<Text>()->GetText(), "使用坚果抵挡僵尸进攻");
  Press("返回");
  EXPECT_TRUE(FindControl("挑战模式"));
}

TEST_F(Achievements, APageZoomsWithinItsLimitsAndOpensAtHome) {
  Press("成就");
  const Ref<Node> page = Page("Ordinary");
  const Vec2 home = page->Get<Rect>()->AnchoredPosition();
  // A page opens at scale 1, which is also its upper limit; scrolling the other way stops at 0.3.
  Scroll(40);
  EXPECT_FLOAT_EQ(page->Scale().x, 1);
  Scroll(-40);
  EXPECT_FLOAT_EQ(page->Scale().x, 0.3f);

  // A click leaves the page where it was; a drag moves it with the pointer.
  const Vec2 middle{640, 400};
  Click(middle);
  EXPECT_EQ(page->Get<Rect>()->AnchoredPosition(), home);
  Drag(middle, middle + Vec2{-300, 100});
  EXPECT_NE(page->Get<Rect>()->AnchoredPosition(), home);

  Press("进阶挑战");
  EXPECT_FALSE(page->IsActive());
  Press("普通成就");
  // Switching pages brings the place back to its start but keeps the zoom, still 0.3 from the
  // scrolling above.
  EXPECT_NEAR(page->Get<Rect>()->AnchoredPosition().x, -110, 0.01f);
  EXPECT_NEAR(page->Get<Rect>()->AnchoredPosition().y, 326, 0.01f);
  EXPECT_FLOAT_EQ(page->Scale().x, 0.3f);
}

TEST_F(Achievements, LongTitlesTakeTwoEvenLinesAndTheHintGoesOnceThePageIsDragged) {
  Press("成就");
  RunFrames(1);
  for (const auto clip : Nodes()) {
    const auto title = clip->node->FindPath("Window")->Child(0)->Get<Text>();
    SCOPED_TRACE(title->GetText());
    const TextLayout& layout = title->Layout();
    // Equal sizes mean the title was not shrunk to make it fit.
    EXPECT_FLOAT_EQ(layout.size, title->size);
    ASSERT_LE(layout.lineCount, 2);
    if (layout.lineCount < 2) continue;
    // Even lines: the second is not much shorter than the first.
    int first = 0;
    // Glyphs of one line share the same y, so this counts those on the first line.
    while (first < static_cast<int>(layout.glyphs.size()) && layout.glyphs[first].at.y == layout.glyphs[0].at.y)
      ++first;
    // Twice the first line less the total is the first line less the second. Six and four glyphs
    // give 2 and pass; seven and three give 4 and fail.
    EXPECT_LE(2 * first - static_cast<int>(layout.glyphs.size()), 2);
  }

  const Ref<Node> hint = Menu()->Find("Foot");
  const Vec2 middle{640, 400};
  Click(middle);
  EXPECT_TRUE(hint->IsActive());
  Drag(middle, middle + Vec2{-100, 100});
  EXPECT_FALSE(hint->IsActive());
}

TEST_F(Achievements, APageFollowsThePointerAndStopsAtItsFirstAndLastRows) {
  Press("成就");
  const Ref<Node> page = Page("Ordinary");
  const Box view = Menu()->Find("Mask")->Get<Clip>()->ClipBox();
  const auto onScreen = [&] { return ScreenPointOf(page->Position()); };
  // Screen points rise upwards: a drag up shows the lower rows.
  const Vec2 middle{640, 300};
  // Each drag goes on from where the last one left the page, so the movement is measured from a
  // fresh start each time.
  for (const Vec2 step : {Vec2{0, 10}, Vec2{0, 37}, Vec2{3, 120}}) {
    SCOPED_TRACE(fmt::format("{} {}", step.x, step.y));
    const Vec2 before = onScreen();
    Drag(middle, middle + step);
    EXPECT_NEAR(onScreen().x - before.x, step.x, 0.5f);
    EXPECT_NEAR(onScreen().y - before.y, step.y, 0.5f);
  }

  const auto lowestTitle = [&] {
    // Starts at the top edge of the view, so any title lower than that takes its place.
    float lowest = view.max.y;
    for (const auto clip : Nodes()) {
      if (clip->node->IsWithin(page))
        lowest = std::min(lowest, clip->node->Find("Window")->Get<Image>()->WorldBounds().min.y);
    }
    return lowest;
  };
  // Six drags of 500 pixels are more than enough to reach the end, where the lowest title meets
  // the bottom edge of the view.
  for (int i = 0; i < 6; ++i) Drag({640, 100}, {640, 600});
  EXPECT_NEAR(lowestTitle(), view.min.y, 0.5f);
  const Vec2 atTheEnd = onScreen();
  Drag({640, 100}, {640, 600});
  // At the end a further drag must not move the page at all, hence the exact comparison.
  EXPECT_EQ(onScreen(), atTheEnd);

  for (int i = 0; i < 6; ++i) Drag({640, 600}, {640, 100});
  EXPECT_NEAR(page->Find("Caption0")->Get<Text>()->WorldBounds().max.y, view.max.y, 0.5f);
}

TEST_F(Achievements, TheRowsEndAboveTheHintAndTheBackButtonInAnyWindow) {
  // One common wide shape, one narrow and one very wide, since the parts around the list are
  // placed by the shape of the window.
  for (const auto& [width, height] : {std::pair{1600, 900}, {1024, 768}, {2560, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Screen::SetSize(width, height);
    Press("成就");
    RunFrames(2);
    const Box view = Menu()->Find("Mask")->Get<Clip>()->ClipBox();
    const Box inside{view.min + Vec2{0.01f, 0.01f}, view.max - Vec2{0.01f, 0.01f}};  // the bar may touch it
    for (const char* below : {"Foot/Plate", "Corner/Back", "Bar"}) {
      EXPECT_FALSE(inside.Overlaps(Menu()->FindPath(below)->Get<Image>()->WorldBounds())) << below;
    }
    // On opening the first row shows whole, under the bar.
    EXPECT_LT(Page("Ordinary")->Find("Caption0")->Get<Text>()->WorldBounds().max.y, view.max.y);
    Press("返回");
  }
  // The size outlives this case, and other cases point at fixed pixels, such as the middle at 640.
  Screen::SetSize(1280, 720);
}

}  // namespace
