#include "engine/ui/text_layout.h"

#include <charconv>

#include "engine/ui/font.h"
#include "engine/ui/utf8.h"

namespace engine {
namespace {

// All in ems.
constexpr float kTabStop = 1;
constexpr float kMiddleAboveBaseline = 0.36f;
constexpr float kSlack = 1e-3f;

constexpr float kShrinkStep = 0.96f;
constexpr float kDefaultLeastShare = 0.4f;

constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》〉」』】〕”’…—～·％℃,.;:?!)]}%";
constexpr std::u32string_view kNeverLast = U"（《〈「『【〔“‘￥([{$";
constexpr std::u32string_view kSentenceEnds = U"。！？；…!?";
constexpr std::u32string_view kClosers = U"”’）」』】》)";

// A paged text that would leave its last page nearly empty may shrink this far to fit on one page fewer.
constexpr float kLeastPagedShare = 0.85f;

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"red", Colors::Red},
    {"green", Colors::Green},
    {"blue", Colors::Blue},
    {"yellow", Colors::Yellow},
    {"white", Colors::White},
    {"black", Colors::Black},
    {"cyan", Colors::Cyan},
    {"magenta", Colors::Magenta},
    {"grey", Colors::Gray},
    {"gray", Colors::Gray},
    {"orange", {1, 0.5f, 0}},
    {"purple", {0.63f, 0.13f, 0.94f}},
    {"brown", {0.55f, 0.27f, 0.1f}},
};

struct Letter {
  char32_t character;
  const Glyph* glyph;
  std::optional<Color> color;
};

struct Line {
  size_t begin, end;
  float width;
  /// From 0.
  int page = 0;
};

std::optional<Color> ParseColor(std::string_view text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  for (const auto& [name, color] : kNamedColors) {
    if (name == text) return color;
  }
  if (!text.starts_with('#')) return {};
  text.remove_prefix(1);
  const size_t digits = text.size() > 4 ? 2 : 1;
  if (text.size() != 3 * digits && text.size() != 4 * digits) return {};
  float channels[] = {1, 1, 1, 1};
  for (size_t i = 0; i < text.size() / digits; ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return {};
    channels[i] = static_cast<float>(value) / (digits == 2 ? 255 : 15);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

/// Takes a colour tag off the front, if there is one. Anything else in angle brackets is plain text.
bool TakeTag(std::string_view& text, std::vector<Color>& open) {
  constexpr std::string_view kOpening = "<color=", kClosing = "</color>";
  if (text.starts_with(kClosing)) {
    if (!open.empty()) open.pop_back();
    text.remove_prefix(kClosing.size());
    return true;
  }
  if (!text.starts_with(kOpening)) return false;
  const size_t end = text.find('>');
  if (end == std::string_view::npos) return false;
  const auto color = ParseColor(text.substr(kOpening.size(), end - kOpening.size()));
  if (!color) return false;
  open.push_back(*color);
  text.remove_prefix(end + 1);
  return true;
}

void Spell(std::string_view text, bool tags, std::vector<Letter>& letters) {
  letters.clear();
  std::vector<Color> open;
  while (!text.empty()) {
    if (tags && TakeTag(text, open)) continue;
    const char32_t character = TakeCharacter(text);
    if (character < ' ' && character != '\n' && character != '\t') continue;
    letters.push_back({character, &GlyphOf(std::max(character, U' '))});
    if (!open.empty()) letters.back().color = open.back();
  }
}

bool IsSpace(char32_t character) { return character == ' ' || character == '\t'; }
bool IsWide(char32_t character) { return character >= 0x2e80; }

bool IsLatinLetter(char32_t character) { return (character | 0x20) >= 'a' && (character | 0x20) <= 'z'; }

/// Between two Chinese characters, after a space, and within a word or a file path only after a slash, or after a
/// dot that a letter follows (a name's extension, not a decimal point): "C:\Games\" | "Level.json".
bool MayBreakBetween(char32_t before, char32_t after) {
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  if (before == '/' || before == '\\' || (before == '.' && IsLatinLetter(after))) return true;
  return IsSpace(before) || IsWide(before) || IsWide(after);
}

float PenAfter(const Letter& letter, float pen) {
  if (letter.character == '\t') return (std::floor(pen / kTabStop + kSlack) + 1) * kTabStop;
  return pen + letter.glyph->advance;
}

/// The longest line from `begin` that fits. It holds at least one letter, and spaces may hang over its end.
Line NextLine(const std::vector<Letter>& letters, size_t begin, float room) {
  Line line{begin, begin, 0}, atLastBreak = line;
  for (float pen = 0; line.end < letters.size() && letters[line.end].character != '\n'; ++line.end) {
    const Letter& letter = letters[line.end];
    pen = PenAfter(letter, pen);
    if (IsSpace(letter.character)) continue;
    if (line.end > begin && room != INFINITY) {
      if (MayBreakBetween(letters[line.end - 1].character, letter.character)) atLastBreak = line;
      if (pen > room + kSlack) return atLastBreak.end > begin ? atLastBreak : line;
    }
    line.width = pen;
  }
  return line;
}

/// Returns the width of the widest.
float BreakLines(const std::vector<Letter>& letters, float room, std::vector<Line>& lines) {
  lines.clear();
  float widest = 0;
  for (size_t begin = 0; begin < letters.size();) {
    const Line& line = lines.emplace_back(NextLine(letters, begin, room));
    widest = std::max(widest, line.width);
    begin = line.end + (line.end < letters.size() && letters[line.end].character == '\n');
  }
  return widest;
}

/// Breaks the lines again in the narrowest room that does not make more of them.
void Balance(const std::vector<Letter>& letters, float room, std::vector<Line>& lines) {
  if (lines.size() < 2 || room == INFINITY) return;
  static std::vector<Line> tried;
  constexpr int kSteps = 12;
  float narrow = 0, wide = room;
  for (int step = 0; step < kSteps; ++step) {
    const float middle = (narrow + wide) / 2;
    BreakLines(letters, middle, tried);
    (tried.size() <= lines.size() ? wide : narrow) = middle;
  }
  BreakLines(letters, wide, lines);
}

float HeightOf(int lineCount, const TextFormat& format) { return 1 + (lineCount - 1) * format.lineSpacing; }

/// Breaks the lines at the largest size that is allowed and fits, and returns that size.
float FitLines(const std::vector<Letter>& letters, const TextFormat& format, std::vector<Line>& lines) {
  const Vec2 room = format.box.Size();
  const float least = format.minSize > 0 ? format.minSize : format.size * kDefaultLeastShare;
  for (float size = format.size;; size = std::max(least, size * kShrinkStep)) {
    const float across = format.wrap && room.x > 0 ? room.x / size : INFINITY;
    const float widest = BreakLines(letters, across, lines);
    const bool fitsAcross = room.x <= 0 || widest <= room.x / size + kSlack;
    const bool fitsDown = room.y <= 0 || HeightOf(static_cast<int>(lines.size()), format) <= room.y / size + kSlack;
    if (!format.autoSize || (fitsAcross && fitsDown) || size <= least) {
      if (format.balanced) Balance(letters, across, lines);
      return size;
    }
  }
}

int LinesToAPage(const TextFormat& format, float size) {
  if (!format.paged || format.box.Size().y <= 0 || format.lineSpacing <= 0) return INT_MAX;
  return std::max(1, ToInt(1 + (format.box.Size().y / size - 1 + kSlack) / format.lineSpacing));
}

float WidthOf(const std::vector<Letter>& letters, size_t begin, size_t end) {
  float pen = 0, width = 0;
  for (size_t k = begin; k < end; ++k) {
    pen = PenAfter(letters[k], pen);
    if (!IsSpace(letters[k].character)) width = pen;
  }
  return width;
}

/// Where a page may end within `line`: after its last sentence, or after the whole line when it ends a paragraph.
std::optional<size_t> LastSentenceEnd(const std::vector<Letter>& letters, const Line& line) {
  if (line.end < letters.size() && letters[line.end].character == '\n') return line.end;
  for (size_t k = line.end; k > line.begin; --k) {
    if (kSentenceEnds.find(letters[k - 1].character) == kSentenceEnds.npos) continue;
    while (k < line.end && kClosers.find(letters[k].character) != kClosers.npos) ++k;
    return k;
  }
  return {};
}

size_t AfterBreak(const std::vector<Letter>& letters, size_t at) {
  return at + (at < letters.size() && letters[at].character == '\n');
}

/// Breaks a paged text into lines and pages. A page that cannot hold the rest ends after the last sentence or
/// paragraph that ends on it, so long as that leaves it at least half full; only a sentence longer than that is
/// carried over from one page to the next. A page does not begin with blank lines. Returns the number of pages.
int BreakPages(const std::vector<Letter>& letters, float room, int perPage, std::vector<Line>& lines) {
  lines.clear();
  const int leastLines = perPage / 2 + perPage % 2;
  int page = 0;
  for (size_t begin = 0; begin < letters.size(); ++page) {
    if (page > 0) {
      while (begin < letters.size() && letters[begin].character == '\n') ++begin;
      if (begin == letters.size()) break;
    }
    const size_t first = lines.size();
    while (begin < letters.size() && static_cast<int>(lines.size() - first) < perPage) {
      Line& line = lines.emplace_back(NextLine(letters, begin, room));
      line.page = page;
      begin = AfterBreak(letters, line.end);
    }
    if (begin == letters.size()) break;
    for (size_t i = lines.size(); i-- > first + leastLines - 1;) {
      const auto end = LastSentenceEnd(letters, lines[i]);
      if (!end) continue;
      lines.resize(i + 1);
      lines[i].end = *end;
      lines[i].width = WidthOf(letters, lines[i].begin, *end);
      begin = AfterBreak(letters, *end);
      break;
    }
  }
  return lines.empty() ? 0 : lines.back().page + 1;
}

/// Lines that fill less than a third of their page.
bool NearlyEmpty(const std::vector<Line>& lines, int perPage) {
  int onLast = 0;
  for (size_t i = lines.size(); i-- > 0 && lines[i].page == lines.back().page;) ++onLast;
  return lines.size() > static_cast<size_t>(onLast) && onLast * 3 < perPage;
}

/// Pages the lines at that size, or at a little less when that saves a nearly empty last page. Returns the size.
float FitPages(const std::vector<Letter>& letters, const TextFormat& format, float size, std::vector<Line>& lines,
               int& pageCount) {
  const auto roomAt = [&](float at) {
    return format.wrap && format.box.Size().x > 0 ? format.box.Size().x / at : INFINITY;
  };
  pageCount = BreakPages(letters, roomAt(size), LinesToAPage(format, size), lines);
  if (pageCount < 2 || !NearlyEmpty(lines, LinesToAPage(format, size))) return size;
  static std::vector<Line> tighter;
  for (float smaller = size * kShrinkStep; smaller >= size * kLeastPagedShare - kSlack; smaller *= kShrinkStep) {
    const int pages = BreakPages(letters, roomAt(smaller), LinesToAPage(format, smaller), tighter);
    if (pages >= pageCount) continue;
    std::swap(lines, tighter);
    pageCount = pages;
    return smaller;
  }
  return size;
}

}  // namespace

void TextLayout::Arrange(std::string_view text, const TextFormat& format) {
  // Kept between calls, so that a label that changes every frame allocates nothing.
  static std::vector<Letter> letters;
  static std::vector<Line> lines;
  glyphs.clear();
  Spell(format.size > 0 && std::isfinite(format.size) ? text : "", format.tags, letters);
  size = FitLines(letters, format, lines);
  if (format.paged) size = FitPages(letters, format, size, lines, pageCount);
  lineCount = static_cast<int>(lines.size());
  if (!format.paged) pageCount = lineCount == 0 ? 0 : 1;
  // The lines above each on its page, and the lines on its page.
  static std::vector<int> above, onPage;
  above.assign(lines.size(), 0);
  onPage.assign(lines.size(), 0);
  for (int i = 0; i < lineCount; ++i) above[i] = i > 0 && lines[i - 1].page == lines[i].page ? above[i - 1] + 1 : 0;
  for (int i = lineCount; i-- > 0;)
    onPage[i] = i + 1 < lineCount && lines[i + 1].page == lines[i].page ? onPage[i + 1] : above[i] + 1;

  const Vec2 room = format.box.Size();
  // Where a caret stands in an empty text.
  bounds = Box::Around({format.box.min.x + room.x * ShareOf(format.align),
                        format.box.max.y - (room.y - size) * ShareOf(format.valign) - size / 2},
                       {0, size});
  for (int i = 0; i < lineCount; ++i) {
    const int page = lines[i].page;
    const float height = HeightOf(onPage[i], format) * size;
    const float width = lines[i].width * size;
    const float left = format.box.min.x + (room.x - width) * ShareOf(format.align);
    const float top =
        format.box.max.y - (room.y - height) * ShareOf(format.valign) - above[i] * format.lineSpacing * size;
    const Box extent{{left, top - size}, {left + width, top}};
    bounds = i == 0 ? extent : bounds.Joined(extent);

    const float baseline = top - (0.5f + kMiddleAboveBaseline) * size;
    float pen = 0;
    for (size_t k = lines[i].begin; k < lines[i].end; ++k) {
      const Letter& letter = letters[k];
      if (letter.glyph->HasInk()) glyphs.push_back({letter.glyph, {left + pen * size, baseline}, letter.color, page});
      pen = PenAfter(letter, pen);
    }
  }
}

float MeasureLine(std::string_view text) {
  float width = 0;
  while (!text.empty()) width += GlyphOf(TakeCharacter(text)).advance;
  return width;
}

std::string WithoutTags(std::string_view text) {
  std::string plain;
  std::vector<Color> open;
  while (!text.empty()) {
    if (TakeTag(text, open)) continue;
    plain += text.front();
    text.remove_prefix(1);
  }
  return plain;
}

}  // namespace engine
