/*
 * Arranges short strings in small boxes and compares the placed glyphs with the expected lines,
 * pages, bounds, sizes and colours. The tests pass a string and a TextFormat through Arranged,
 * then flatten the resulting glyphs with LinesOf or PagesOf so that a whole layout reads as one
 * string. Most boxes are a few characters wide at size 10, where a Chinese character takes 10
 * units, so the expected breaks can be counted by hand. The last test looks at the texels of a
 * single glyph image instead of a layout.
 */
#include "engine/ui/text_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/font.h"
#include "engine/ui/glyph_image.h"

namespace engine {
namespace {

TextLayout Arranged(std::string_view text, TextFormat format = {}) {
  TextLayout layout;
  layout.Arrange(text, format);
  return layout;
}

/// The inked characters, with a bar between lines.
std::u32string LinesOf(const TextLayout& layout) {
  std::u32string lines;
  for (size_t i = 0; i < layout.glyphs.size(); ++i) {
    // A line break is seen as a change of height between neighbouring glyphs, so blank lines leave
    // a single bar. For that reason blank lines are checked through lineCount instead.
    if (i > 0 && layout.glyphs[i].at.y != layout.glyphs[i - 1].at.y) lines += '|';
    lines += layout.glyphs[i].glyph->character;
  }
  return lines;
}

/// The same, with a slash between pages.
std::u32string PagesOf(const TextLayout& layout) {
  std::u32string pages;
  for (size_t i = 0; i < layout.glyphs.size(); ++i) {
    // The page is compared before the height, because a one-line page and the next page's first
    // line lie at the same height and the change of y alone would miss the break.
    if (i > 0 && layout.glyphs[i].page != layout.glyphs[i - 1].page) {
      pages += '/';
    } else if (i > 0 && layout.glyphs[i].at.y != layout.glyphs[i - 1].at.y) {
      pages += '|';
    }
    pages += layout.glyphs[i].glyph->character;
  }
  return pages;
}

TEST(TextLayoutTest, BreaksLinesByTheRulesOfChineseAndOfWords) {
  // The box holds four Chinese characters. A comma may not start a line, so 四 moves down with it,
  // and an opening bracket may not end one. A run of full stops offers no permitted break and is
  // cut at the width. Each byte of a truncated UTF-8 sequence shows as one replacement character.
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"一二三四五", U"一二三四|五"},     {"一二三四，五", U"一二三|四，五"}, {"一二三（四）", U"一二三|（四）"},
      {"一二三1500", U"一二三|1500"},     {"pea shoot", U"pea|shoot"},        {"一\r\n二", U"一|二"},
      {"。。。。。。", U"。。。。|。。"}, {"一二三四\n五", U"一二三四|五"},   {"一\xe4\xba", U"一\ufffd\ufffd"},
  };
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(LinesOf(Arranged(text, {.size = 10, .box = Box::Around({}, {40, 100})})), lines) << text;
  }
  // A box narrower than one character still takes one character per line.
  EXPECT_EQ(Arranged("一二三", {.size = 10, .box = Box::Around({}, {1, 1})}).lineCount, 3);
  // Balanced lines are as even as their number allows.
  const TextFormat sixAcross{.size = 10, .box = Box::Around({}, {60, 100})};
  EXPECT_EQ(LinesOf(Arranged("一二三四五六七", sixAcross)), U"一二三四五六|七");
  TextFormat balanced = sixAcross;
  balanced.balanced = true;
  // Seven characters need two lines at six across, so balancing gives 4 and 3 instead of 6 and 1.
  // Six fit on one line and stay there.
  EXPECT_EQ(LinesOf(Arranged("一二三四五六七", balanced)), U"一二三四|五六七");
  EXPECT_EQ(LinesOf(Arranged("一二三四五六", balanced)), U"一二三四五六");
  EXPECT_EQ(Arranged("一\n\n二").lineCount, 3);
}

TEST(TextLayoutTest, FilePathsBreakAfterASlashOrBeforeTheirExtensionAndAreCutOnlyWhenTooLong) {
  // The dot stays at the end of the line and the extension moves down. A dot inside a number is no
  // such place, so the long decimal runs on until the width cuts it.
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"ab\\Quillmere\\Level.json", U"ab\\|Quillmere\\|Level.json"},
      {"ab/Quillmere/Level.json", U"ab/|Quillmere/|Level.json"},
      {"Quillmere.json", U"Quillmere.|json"},
      {"到这里：C:\\Games\\Level.json", U"到这里：C:\\|Games\\|Level.json"},
      {"Quillmerequillmere", U"Quillmerequi|llmere"},
      {"3.14159265358979", U"3.14159265|358979"},
      {"一二三四五六七八九十", U"一二三四五六|七八九十"},
  };
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(LinesOf(Arranged(text, {.size = 10, .box = Box::Around({}, {60, 100})})), lines) << text;
  }
}

TEST(TextLayoutTest, AlignsInItsBoxAndOnTabStops) {
  const Box box{{0, 0}, {100, 50}};
  // Two characters are 20 wide and 10 high. Pushed right and up in a 100 by 50 box they span x 80
  // to 100 and y 40 to 50, since y grows upwards.
  const Box corner = Arranged("一二", {10, box, Align::right, VerticalAlign::top}).bounds;
  EXPECT_EQ(corner.min, (Vec2{80, 40}));
  EXPECT_EQ(corner.max, (Vec2{100, 50}));
  EXPECT_EQ(Arranged("一二", {10, box}).bounds.Center(), box.Center());
  // Tabs leave no glyph, so 二 is glyph 1.
  EXPECT_FLOAT_EQ(Arranged("1\t\t二", {10, box, Align::left}).glyphs[1].at.x, 20);
}

TEST(TextLayoutTest, ColourTagsNestAndWhatIsNoTagIsShown) {
  // The second closing tag returns to red, the third to no colour, and the surplus one changes
  // nothing. The eight hex digits end with alpha, hence the 0 in the last place of the green.
  const auto glyphs = Arranged("a<color=red>b<color=#00ff0000>c</color>d</color></color>e").glyphs;
  std::vector<std::optional<Color>> colors;
  for (const PlacedGlyph& glyph : glyphs) colors.push_back(glyph.color);
  EXPECT_THAT(colors, testing::ElementsAre(std::nullopt, Colors::Red, Color{0, 1, 0, 0}, Colors::Red, std::nullopt));
  for (const std::string_view text : {"1<2", "<color=#12>", "<color=red"}) EXPECT_EQ(WithoutTags(text), text);
}

TEST(TextLayoutTest, ShrinksToFitOrElseMakesPages) {
  const Box box = Box::Around({}, {20, 22});
  // At about 6.3, three characters take 18.9 of the 20 units, so nine fit in three lines.
  const TextLayout shrunk = Arranged("一二三四五六七八九", {.size = 10, .box = box, .autoSize = true});
  EXPECT_NEAR(shrunk.size, 6.3f, 0.2f);
  EXPECT_TRUE(box.Contains(shrunk.bounds.min) && box.Contains(shrunk.bounds.max));

  // At size 10 a page holds two lines of two, so nine characters make pages of 4, 4 and 1, and
  // glyph 4 opens the second page.
  const TextLayout paged = Arranged("一二三四五六七八九", {.size = 10, .box = box, .paged = true});
  EXPECT_EQ(paged.pageCount, 3);
  EXPECT_EQ(paged.glyphs[4].page, 1);
  EXPECT_EQ(paged.glyphs[4].at, paged.glyphs[0].at);
}

TEST(TextLayoutTest, PagesEndAfterASentenceThatLeavesThemHalfFullAndNeverStartBlank) {
  // Four characters to a line; two lines to a page, or three in the taller box.
  const Vec2 twoLines{40, 22}, threeLines{40, 34};
  // In the first case the sentence fills one line of two, which is half the page, so the page ends
  // there. Blank lines at a page break are dropped instead of opening the next page. The closing
  // quote belongs to its sentence, so the break comes after it and not after the full stop.
  const struct {
    std::string_view text;
    Vec2 box;
    std::u32string_view pages;
  } cases[] = {
      {"一二三。四五六七八九十。", twoLines, U"一二三。/四五六七|八九十。"},
      {"一二三四\n\n\n五", twoLines, U"一二三四/五"},
      // A sentence longer than a page, and one that would leave its page less than half full, are carried over.
      {"一二三四五六七八九十", twoLines, U"一二三四|五六七八/九十"},
      {"一。二三四五六七八九十一二三", threeLines, U"一。二三|四五六七|八九十一/二三"},
      {"一二三四“五。”六七八九十", twoLines, U"一二三四|“五。”/六七八九|十"},
  };
  for (const auto& [text, box, pages] : cases) {
    const TextLayout layout =
        Arranged(text, {.size = 10, .box = Box::Around({}, box), .valign = VerticalAlign::top, .paged = true});
    EXPECT_EQ(PagesOf(layout), pages) << text;
    // Each page begins at the top of its box.
    for (size_t i = 1; i < layout.glyphs.size(); ++i) {
      if (layout.glyphs[i].page != layout.glyphs[i - 1].page) {
        EXPECT_EQ(layout.glyphs[i].at.y, layout.glyphs[0].at.y) << text;
      }
    }
  }
  // Rather than leave one line on its own page, the text shrinks a little to fit on one page fewer.
  const TextLayout tight =
      Arranged("一二三四五六七八九十一二三四五六七", {.size = 10, .box = Box::Around({}, {45, 46}), .paged = true});
  // At size 10 the box holds four lines of four, one character too few. At size 9 five characters
  // fit across 45 units and the seventeen need four lines.
  EXPECT_EQ(tight.pageCount, 1);
  EXPECT_THAT(tight.size, testing::AllOf(testing::Lt(10), testing::Ge(8.5f)));
  // Sixteen characters fill the four lines exactly, so the size is left alone.
  EXPECT_EQ(
      Arranged("一二三四五六七八九十一二三四五六", {.size = 10, .box = Box::Around({}, {45, 46}), .paged = true}).size,
      10);
}

TEST(GlyphTest, TheFieldRisesEvenlyFromNothingAtItsBorderToAboveHalfInTheStroke) {
  const GlyphImage bar = GlyphMaker().Make(U'一');
  const auto at = [&](int row) { return bar.texels[row * bar.metrics.width + bar.metrics.width / 2]; };
  EXPECT_LT(at(0), 10);
  // The field climbs from 0 to 255 over twice the spread, which fixes the step between
  // neighbouring rows. Halfway is 127.5, so a value above 135 lies inside the stroke.
  EXPECT_NEAR(at(7) - at(6), 255.f / (2 * kGlyphSpread), 2);
  EXPECT_GT(at(bar.metrics.height / 2), 135);
}

}  // namespace
}  // namespace engine
