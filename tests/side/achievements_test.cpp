#include "app/game_app.h"
#include "engine/scene/node.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "side/achievement_clip.h"
#include "side/achievement_manager.h"
#include "support/game.h"

namespace {

class Achievements : public Game {
 protected:
  void SetUp() override { ToTitle(); }

  static Ref<Node> Screen() { return Node::FindInScene("AchievementMenuFHD"); }
  static Ref<Node> Page(std::string_view name) { return Screen()->FindPath(fmt::format("Mask/{}", name)); }
  static RefList<AchievementClip> Nodes() { return Screen()->GetAllInTree<AchievementClip>(); }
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
  AchievementManager::UnlockAchievement(Achievement::GatlingPea);
  RunFrames(1);
  EXPECT_FALSE(notice->IsActive());
}

TEST_F(Achievements, TheScreenHasANodeForEachAchievementWithItsWordsAndTrophy) {
  AchievementManager::UnlockAchievement(Achievement::WallNut);
  Press("成就");
  RunFrames(1);
  std::set<int> shown;
  for (const auto clip : Nodes()) shown.insert(clip->index);
  EXPECT_EQ(shown.size(), AchievementClip::achievementsText.size());
  EXPECT_EQ(Nodes().size(), 77);
  for (const auto& [achievement, wording] : AchievementClip::achievementsText) {
    EXPECT_TRUE(shown.contains(static_cast<int>(achievement))) << static_cast<int>(achievement);
  }

  Press("进阶挑战");
  Press("普通成就");
  const auto nut = NodeOf(Achievement::WallNut);
  EXPECT_TRUE(nut->trophy->IsActiveSelf());
  EXPECT_FALSE(NodeOf(Achievement::IronNut)->trophy->IsActiveSelf());
  EXPECT_EQ(nut->node->FindPath("Window")->Child(0)->Get<Text>()->GetText(), "朗朗上口");
  EXPECT_FALSE(nut->introduce->IsActive());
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
    EXPECT_FLOAT_EQ(layout.size, title->size);
    ASSERT_LE(layout.lineCount, 2);
    if (layout.lineCount < 2) continue;
    // Even lines: the second is not much shorter than the first.
    int first = 0;
    while (first < static_cast<int>(layout.glyphs.size()) && layout.glyphs[first].at.y == layout.glyphs[0].at.y)
      ++first;
    EXPECT_LE(2 * first - static_cast<int>(layout.glyphs.size()), 2);
  }

  const Ref<Node> hint = Screen()->Find("Foot");
  const Vec2 middle{640, 400};
  Click(middle);
  EXPECT_TRUE(hint->IsActive());
  Drag(middle, middle + Vec2{-100, 100});
  EXPECT_FALSE(hint->IsActive());
}

}  // namespace
