#pragma once

#include <cstdint>
#include <span>

namespace engine {

/// A glyph's pixels on the sheet.
struct GlyphCell {
  uint16_t x = 0, y = 0, width = 0, height = 0;
};

/// The distance fields of all glyphs in use: one channel, 128 on the edge and more inside. It only grows, so a cell is
/// good for the whole process. It needs no GL.
namespace GlyphSheet {

constexpr int kWidth = 4096;

/// `field` is `height` rows of `width` bytes, the top row first. The cell is empty if the sheet is full.
GlyphCell Add(int width, int height, std::span<const uint8_t> field);

// For the renderer.

/// Rows of `kWidth` bytes.
std::span<const uint8_t> Pixels();
/// In the order in which they were added.
std::span<const GlyphCell> Cells();

}  // namespace GlyphSheet
}  // namespace engine
