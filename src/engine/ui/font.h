#pragma once

#include "engine/core/math.h"
#include "engine/render/glyph_sheet.h"

namespace engine {

/// One character of the game's font. Measures are in ems.
struct Glyph {
  char32_t character = 0;
  float advance = 0;
  /// Of its whole cell, from the pen on the baseline.
  Box area;
  GlyphCell cell;

  bool HasInk() const { return cell.width > 0; }
};

/// Good for the whole process. At its first use it is read from the baked glyphs, or else made from the font.
const Glyph& GlyphOf(char32_t character);

}  // namespace engine
