/*
 * Opens the almanac from the title and from a paused battle, and checks its cards, texts and page
 * turns, and that closing it restores what was there before. The cases press buttons by their
 * labels, step a frame or two so that the page catches up, and read the open window through
 * Window. EntriesOf reads the almanac's JSON texts directly, so that the game's templates can be
 * held against their entries. Later helpers work out from a finished text layout whether its pages
 * break at sensible places.
 */
#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "app/ui_mgr.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "input/chooser.h"
#include "side/almanac_plant_ctrl.h"
#include "side/custom_block_mgr.h"
#include "support/game.h"

namespace {

class Almanac : public Game {
 protected:
  void SetUp() override { ToTitle(); }

  static Ref<Node> Screen(Name name) { return Node::FindInScene(name); }
  static std::string TextOf(Ref<Node> part) { return part->Get<Text>()->GetText(); }
  /// The window that a page shows: its name and its text.
  static std::pair<std::string, std::string> Window(Ref<Node> page) {
    const Ref<Node> window = page->FindPath("Ctrl/CardBank");
    // A page without a window gives two empty strings, so a comparison fails with a message and
    // nothing is read through an empty ref.
    if (!window) return {};
    return {TextOf(window->Find("Name")), TextOf(window->Find("Info"))};
  }
  void ClickCard(Ref<Node> cards, int index) { ClickOn(cards->Child(index)); }
};

/// The kinds that the game has templates for, with the entries of an almanac text.
template <class Kind>
std::map<int, nlohmann::json> EntriesOf(const char* asset, const char* list, const char* key) {
  std::map<int, nlohmann::json> entries;
  const auto file = nlohmann::json::parse(LoadText(asset));
  // The first entry wins when a key comes twice, since emplace does not overwrite. The parsed file
  // is const, so the list and the key must be in it: operator[] cannot add them here.
  for (const auto& entry : file[list]) entries.emplace(entry[key].get<int>(), entry);
  return entries;
}

TEST_F(Almanac, OpensFromTheTitleShowsAPlantAndItsFusionsAndClosesBackToTheTitle) {
  Press("图鉴");
  EXPECT_EQ(GameAPP::theGameStatus, GameStatus::Almanac);
  Press("植物");
  const Ref<Node> page = Screen("AlmanacPlant");
  ASSERT_TRUE(page);
  // The page takes the place of the index, which is gone while the page is open.
  EXPECT_FALSE(Screen("Almanac"));
  const Ref<Node> cards = page->FindPath("Ctrl/Basic/List/Cards");
  ASSERT_GT(cards->ChildCount(), 0);
  EXPECT_EQ(cards->Child(0)->Get<AlmanacCard>()->theSeedType, PlantType::Peashooter);

  ClickCard(cards, 0);
  RunFrames(2);
  const auto [name, info] = Window(page);
  EXPECT_EQ(name, "豌豆射手");
  EXPECT_THAT(info, testing::HasSubstr("伤害：20，每1.5秒一次"));
  EXPECT_EQ(TextOf(page->FindPath("Ctrl/CardBank/Cost")), "花费：100阳光　　冷却：7.5秒");
  for (const char* part : {"Ctrl/CardBank/Info", "Ctrl/CardBank/Cost"}) {
    EXPECT_FLOAT_EQ(page->FindPath(part)->Get<Text>()->size, 0.4f) << part;  // 40 on a canvas
  }
  // The peashooter's card opens the fusions made of it, in place of the list.
  const Ref<Node> group = page->FindPath("Ctrl/MixGroup");
  ASSERT_TRUE(group);
  EXPECT_FALSE(page->FindPath("Ctrl/Basic")->IsActive());
  // Gathered as a set because the check is about which fusions are offered, not their order.
  std::set<PlantType> fusions;
  for (const auto card : group->FindPath("List/Cards")->Children())
    fusions.insert(card->Get<AlmanacCard>()->theSeedType);
  EXPECT_TRUE(fusions.contains(PlantType::PeaSunFlower));

  ClickOn(group->FindPath("List/Cards")->Child(0));
  RunFrames(2);
  // Stops after the plus sign: the first ingredient is known, the second depends on which fusion
  // comes first.
  EXPECT_THAT(Window(page).second, testing::HasSubstr("配方：豌豆射手＋"));
  // A long text turns its pages under presses, from the last back to the first.
  const auto text = page->FindPath("Ctrl/CardBank/Info")->Get<Text>();
  std::string longText;
  for (int i = 0; i < 60; ++i) longText += "一行很长很长的字，用来把窗口填满。\n";
  text->SetText(longText);
  const int pages = text->PageCount();
  ASSERT_GT(pages, 1);
  // Pages count from 1. With three of them, the presses lead to 2, 3 and then 1 again.
  for (int press = 1; press <= pages; ++press) {
    ClickOn(page->FindPath("Ctrl/CardBank/Well"));
    EXPECT_EQ(text->page, press == pages ? 1 : press + 1);
  }
  Press("收起");
  EXPECT_TRUE(page->FindPath("Ctrl/Basic")->IsActive());
  // Folding the group up removes it from the page, while the basic list was only hidden and comes
  // back.
  EXPECT_FALSE(page->FindPath("Ctrl/MixGroup"));

  // Back leads from a page to the index, with the status still Almanac; only closing the index
  // leaves the almanac.
  Press("返回");
  EXPECT_TRUE(Screen("Almanac"));
  EXPECT_EQ(GameAPP::theGameStatus, GameStatus::Almanac);
  Press("关闭");
  EXPECT_FALSE(Screen("Almanac"));
  EXPECT_TRUE(FindControl("挑战模式"));
  EXPECT_EQ(GameAPP::theGameStatus, GameStatus::OutGame);
}

TEST_F(Almanac, ClosingItRestoresThePausedBattleItWasOpenedFrom) {
  EnterLevel(LevelType::Advanture, 11);
  Begin();
  // Kept to show that a visit to the almanac leaves the battle's view where it was.
  const Vec2 camera = Camera::Main()->node->Position();
  Press("菜单");
  Press("图鉴");
  EXPECT_EQ(GameAPP::theGameStatus, GameStatus::Almanac);
  EXPECT_FALSE(GameAPP::canvas->IsActive());
  Press("僵尸");
  const Ref<Node> page = Screen("AlmanacZombie");
  ASSERT_TRUE(page);
  ClickOn(page->FindPath("Ctrl/Cards")->Child(0)->Child(0));
  RunFrames(2);
  EXPECT_EQ(Window(page).first, "普通僵尸");
  EXPECT_THAT(Window(page).second, testing::HasSubstr("生命：270"));
  // The way back leads to the index without forgetting the battle.
  Press("返回");
  Press("关闭");
  // Closing returns to the pause it was opened from, not straight into play; the menu's own button
  // then resumes the battle.
  EXPECT_EQ(GameAPP::theGameStatus, GameStatus::Pause);
  EXPECT_TRUE(GameAPP::canvas->IsActive());
  EXPECT_TRUE(GameAPP::canvasUp->IsActive());
  EXPECT_EQ(Camera::Main()->node->Position(), camera);
  Press("返回游戏");
  EXPECT_TRUE(GameAPP::InGame());
  EXPECT_TRUE(Board::Instance);
}

TEST_F(Almanac, OpenedOverABigMapItHidesTheMiniMapUntilItCloses) {
  EnterLevel(LevelType::Challenge, 49);
  Begin();
  const Ref<Node> miniMap = GameAPP::miniCamera->node;
  // Reads the node's own flag, so a parent that is hidden meanwhile cannot sway the result.
  ASSERT_TRUE(miniMap->IsActiveSelf());
  Press("菜单");
  Press("图鉴");
  EXPECT_FALSE(miniMap->IsActiveSelf());
  Press("关闭");
  EXPECT_TRUE(miniMap->IsActiveSelf());
  EXPECT_EQ(GameAPP::theGameStatus, GameStatus::Pause);

  // A mini map the player has hidden stays hidden.
  Press("返回游戏");
  // Closing has to restore the earlier state, not simply show the map: here it was off before the
  // almanac opened.
  Press("小地图");
  ASSERT_FALSE(miniMap->IsActiveSelf());
  Press("菜单");
  Press("图鉴");
  Press("关闭");
  EXPECT_FALSE(miniMap->IsActiveSelf());
}

TEST_F(Almanac, EveryKindWithATemplateHasItsEntryAndItsCard) {
  // Goes through the options to complete all levels, so that the count of unlocked plants below is
  // as full as it can be.
  for (const char* way : {"选项", "一键通关全部", "Progress1", "返回"}) Press(way);
  const auto plants = EntriesOf<PlantType>("LawnStrings", "plants", "seedType");
  const auto zombies = EntriesOf<ZombieType>("ZombieStrings", "zombies", "theZombieType");
  std::set<std::string> names;
  int listed = 0;
  for (int kind = 0; kind < kPlantTypeSlots; ++kind) {
    if (!GameAPP::plantPrefab[kind]) continue;
    SCOPED_TRACE(kind);
    if (!IsNamed(PlantType{kind})) continue;  // made by the tests themselves
    ASSERT_TRUE(plants.contains(kind));
    EXPECT_FALSE(plants.at(kind)["name"].get<std::string>().empty());
    EXPECT_FALSE(plants.at(kind)["introduce"].get<std::string>().empty());
    // Insert reports false for a name already seen, so two plants that share a name fail here.
    EXPECT_TRUE(names.insert(plants.at(kind)["name"]).second);
    // Adds 1 for an unlocked plant and 0 for a locked one; the total is held against the cards
    // further down.
    listed += Lawnf::CheckIfPlantUnlock(PlantType{kind});
  }
  for (int kind = 0; kind < kZombieTypeSlots; ++kind) {
    if (!GameAPP::zombiePrefab[kind]) continue;
    SCOPED_TRACE(kind);
    if (!IsNamed(ZombieType{kind})) continue;
    ASSERT_TRUE(zombies.contains(kind));
    EXPECT_FALSE(zombies.at(kind)["introduce"].get<std::string>().empty());
  }

  int cards = 0;
  for (const char* page : {"植物", "融合植物"}) {
    Press("图鉴");
    Press(page);
    RunFrames(1);
    // The instance is looked up inside the loop because the almanac is closed and opened again for
    // each list.
    cards += AlmanacPlantCtrl::Instance->node->FindPath("Basic/List/Cards")->ChildCount();
    Press("关闭");
  }
  // The sum over both lists has to match exactly, so a plant left out or one listed twice shows
  // up, unless the two cancel out.
  EXPECT_EQ(cards, listed);
}

TEST_F(Almanac, TheZombieCardsPickKindsOnlyForALevelBeingEdited) {
  Press("图鉴");
  Press("僵尸");
  const Ref<Node> cone = Screen("AlmanacZombie")->FindPath("Ctrl/Cards")->Child(0)->Child(1);
  ClickOn(cone);
  // The picking keys have nothing to pick for here.
  PressKey(Key::Q);
  PressKey(Key::W);
  RunFrames(2);
  EXPECT_EQ(Window(Screen("AlmanacZombie")).first, "斗笠僵尸");
  // Outside the editor a click only opens the description; the card keeps its plain colour.
  EXPECT_EQ(cone->Get<SpriteRenderer>()->color, Colors::White);

  // With the editor's settings, a card toggles its kind and is red while picked.
  const auto level = Node::Create("Level")->Add<CustomData>();
  // Set by hand to stand in for the editor: with an instance there, clicks on cards pick kinds.
  CustomData::Instance = level;
  // The first click picks the kind and the second drops it again, so the level ends as empty as it
  // began.
  for (const bool picked : {true, false}) {
    ClickOn(cone);
    RunFrames(2);
    EXPECT_EQ(level->appearedZombie.contains(ZombieType::ConeZombie), picked);
    EXPECT_EQ(cone->Get<SpriteRenderer>()->color, (picked ? Color{1, 0, 0, 1} : Colors::White));
  }
  EXPECT_TRUE(level->appearedZombieType.empty());
  Destroy(level->node);
  // The instance is static and would otherwise go on pointing at the destroyed level in later
  // cases.
  CustomData::Instance = nullptr;
}

TEST_F(Almanac, TheZombieGroupsTurnWithinTheirRange) {
  Press("图鉴");
  Press("僵尸");
  const Ref<Node> cards = Screen("AlmanacZombie")->FindPath("Ctrl/Cards");
  const int groups = cards->ChildCount();
  ASSERT_GT(groups, 1);
  // Lists the indices of all open groups, so a comparison with one index also shows that no other
  // group is open.
  const auto shown = [&] {
    std::vector<int> open;
    for (int i = 0; i < groups; ++i) {
      if (cards->Child(i)->IsActive()) open.push_back(i);
    }
    return open;
  };
  EXPECT_EQ(shown(), std::vector{0});
  Press("Previous");
  EXPECT_EQ(shown(), std::vector{0});
  // Two presses more than there are groups. With three groups, five presses must stop at index 2.
  for (int i = 0; i < groups + 2; ++i) Press("Next");
  EXPECT_EQ(shown(), std::vector{groups - 1});
  // One step back has to show at once, so the presses beyond the end must not have been counted.
  Press("Previous");
  EXPECT_EQ(shown(), std::vector{groups - 2});
}

/// Where a long description turns its pages: only after a sentence or a paragraph, never leaving a page that is not
/// the last less than half full, nor a last page with a line or so.
void ExpectPagesTurnBetweenSentences(Ref<Node> window) {
  const auto info = window->Find("Info")->Get<Text>();
  const TextLayout& layout = info->Layout();
  if (layout.pageCount < 2) return;
  SCOPED_TRACE(info->GetText());
  // Whether each inked character of the text follows the end of a sentence or a paragraph.
  std::vector<bool> followsEnd;
  // The start of the text counts as following an end.
  bool atEnd = true;
  // Tags leave no glyphs, so they must go before characters are matched with glyphs.
  const std::string plain = WithoutTags(info->GetText());
  for (std::string_view text = plain; !text.empty();) {
    const char32_t character = TakeCharacter(text);
    // A line break also ends a paragraph that has no closing mark, and the flag stays set until
    // the next inked character has taken it.
    atEnd = atEnd || character == '\n';
    // Characters without ink have no glyph, so they are passed over before the push; otherwise the
    // indices would drift apart. They also leave the flag alone, so a space after a full stop
    // changes nothing.
    if (character == '\n' || !GlyphOf(character).HasInk()) continue;
    followsEnd.push_back(atEnd);
    // Closing quotes and brackets count as ends too, so a page may turn after a full stop with a
    // quote behind it.
    atEnd = std::u32string_view(U"。！？；…”’）").find(character) != std::u32string_view::npos;
  }
  // From here on one index serves both lists, which only holds if they are equally long.
  ASSERT_EQ(followsEnd.size(), layout.glyphs.size());
  // The different heights of a page's glyphs stand for its lines, so the size of each set is a
  // line count.
  std::vector<std::set<float>> lines(layout.pageCount);
  for (size_t i = 0; i < layout.glyphs.size(); ++i) {
    lines[layout.glyphs[i].page].insert(layout.glyphs[i].at.y);
    // Where the page number changes, glyph i is the first on its page and must follow an end.
    if (i > 0 && layout.glyphs[i].page != layout.glyphs[i - 1].page) {
      EXPECT_TRUE(followsEnd[i]) << i;
    }
  }
  size_t fullest = 0;
  for (const auto& page : lines) fullest = std::max(fullest, page.size());
  // If the fullest page has 9 lines, each page before the last needs at least 5.
  for (int page = 0; page + 1 < layout.pageCount; ++page) EXPECT_GE(lines[page].size() * 2, fullest) << page;
  // The last page may be shorter, but needs a third: 3 lines where the fullest has 9.
  EXPECT_GE(lines.back().size() * 3, fullest);
}

TEST_F(Almanac, LongDescriptionsTurnTheirPagesBetweenSentences) {
  for (const char* way : {"选项", "一键通关全部", "Progress1", "返回"}) Press(way);
  for (const char* list : {"植物", "融合植物"}) {
    Press("图鉴");
    Press(list);
    RunFrames(1);
    // The controller sits on the Ctrl node, so its parent is the page that the paths below start
    // from.
    const Ref<Node> page = AlmanacPlantCtrl::Instance->node->Parent();
    const Ref<Node> cards = page->FindPath("Ctrl/Basic/List/Cards");
    for (const auto card : cards->Children()) {
      // Asks the controller directly, so a card need not be within the pointer's reach to be read.
      AlmanacPlantCtrl::Instance->GetSeedType(card->Get<AlmanacCard>()->theSeedType, false);
      RunFrames(2);
      ExpectPagesTurnBetweenSentences(page->FindPath("Ctrl/CardBank"));
    }
    Press("关闭");
  }
  Press("图鉴");
  Press("僵尸");
  const Ref<Node> page = Screen("AlmanacZombie");
  for (const auto group : page->FindPath("Ctrl/Cards")->Children()) {
    // Opens one group at a time, as the page's own buttons do, so that the clicks below land on
    // the cards of this group.
    for (const auto sibling : group->Parent()->Children()) sibling->SetActive(sibling == group);
    for (const auto card : group->Children()) {
      ClickOn(card);
      RunFrames(2);
      ExpectPagesTurnBetweenSentences(page->FindPath("Ctrl/CardBank"));
    }
  }
}

}  // namespace
