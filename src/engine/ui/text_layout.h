#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/named_enum.h"

namespace engine {

struct Glyph;

NAMED_ENUM(Align, left, center, right);
NAMED_ENUM(VerticalAlign, top, middle, bottom);

/// How much of the spare room lies before what is aligned: none, half or all.
constexpr float ShareOf(Align align) { return static_cast<float>(align) / 2; }
constexpr float ShareOf(VerticalAlign align) { return static_cast<float>(align) / 2; }

/// All that decides where a text's characters go.
struct TextFormat {
  float size = 1;
  /// An empty box is a point to align on.
  Box box;
  Align align = Align::center;
  VerticalAlign valign = VerticalAlign::middle;
  float lineSpacing = 1.2f;
  bool wrap = true, autoSize = false, paged = false, tags = true;
  float minSize = 0;
  /// Wrapped lines are made as even as their number allows.
  bool balanced = false;

  bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
  const Glyph* glyph;
  /// The pen, on the baseline.
  Vec2 at;
  /// Set by a tag.
  std::optional<Color> color;
  /// From 0.
  int page;
};

/// A text broken into lines and pages, and placed in its box.
struct TextLayout {
  /// Those that have ink.
  std::vector<PlacedGlyph> glyphs;
  /// The size after shrinking to fit.
  float size = 0;
  /// Around the lines of all pages.
  Box bounds;
  int lineCount = 0, pageCount = 0;

  void Arrange(std::string_view text, const TextFormat& format);
};

/// The width of one line without tags, in ems.
float MeasureLine(std::string_view text);
/// A text without its colour tags.
std::string WithoutTags(std::string_view text);

}  // namespace engine
