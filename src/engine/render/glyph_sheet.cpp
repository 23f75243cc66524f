/*
 * Packs glyph fields into one growing sheet, left to right in rows. The sheet, shared by the whole
 * process, also holds the cells and the place where the next glyph goes.
 */
#include "engine/render/glyph_sheet.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

constexpr int kFirstHeight = 256, kGreatestHeight = 8192;
// Keeps filtering from reaching a neighbour.
constexpr int kGap = 1;

struct Sheet {
  std::vector<uint8_t> pixels = std::vector<uint8_t>(GlyphSheet::kWidth * kFirstHeight);
  std::vector<GlyphCell> cells;
  int x = 0, y = 0, rowHeight = 0;
};

Sheet& TheSheet() {
  static Sheet sheet;
  return sheet;
}

}  // namespace

GlyphCell GlyphSheet::Add(int width, int height, std::span<const uint8_t> field) {
  if (width <= 0 || height <= 0 || width > kWidth || std::ssize(field) < width * height) return {};
  Sheet& sheet = TheSheet();
  // A new row starts below the tallest glyph of the last: after heights of 30 and 40 at y 0, it
  // starts at 41.
  if (sheet.x + width > kWidth) {
    sheet.y += sheet.rowHeight + kGap;
    sheet.x = sheet.rowHeight = 0;
  }
  // Below this limit the height doubles as needed, from 256 to 512 for a glyph that ends at 300.
  // The width is fixed, so pixels already placed keep their x and y.
  if (sheet.y + height > kGreatestHeight) return {};
  while (std::ssize(sheet.pixels) < (sheet.y + height) * kWidth) sheet.pixels.resize(sheet.pixels.size() * 2);
  for (int row = 0; row < height; ++row) {
    std::copy_n(&field[row * width], width, &sheet.pixels[(sheet.y + row) * kWidth + sheet.x]);
  }
  sheet.cells.push_back({static_cast<uint16_t>(sheet.x), static_cast<uint16_t>(sheet.y), static_cast<uint16_t>(width),
                         static_cast<uint16_t>(height)});
  sheet.x += width + kGap;
  sheet.rowHeight = std::max(sheet.rowHeight, height);
  return sheet.cells.back();
}

// Good only until a glyph makes the sheet grow, which can move the pixels.
std::span<const uint8_t> GlyphSheet::Pixels() { return TheSheet().pixels; }

std::span<const GlyphCell> GlyphSheet::Cells() { return TheSheet().cells; }

}  // namespace engine
