#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

// The file of baked pictures, which the baker writes and the game reads: a `PackHeader`, the `SpriteData` of each
// picture, the `PackName`s sorted by their text, those texts, and then each picture's pixels. Pixels are
// premultiplied RGBA, the top row first, compressed with Zstandard.

constexpr char kPicturePackFile[] = "pictures.pack";
constexpr float kDrawingUnitsPerWorldUnit = 100;

struct PackHeader {
  static constexpr uint32_t kMagic = 0x31435051;

  uint32_t magic = kMagic;
  uint32_t pictureCount = 0, nameCount = 0, textSize = 0;
};

struct PackName {
  uint32_t start = 0, length = 0, picture = 0;
};

struct SpriteData {
  /// A picture with a longer side has a texture of its own.
  static constexpr int kLongestShared = 1016;

  /// World units about the pivot, y up: the drawing's extent, and that of its pixels, which may have a clear margin.
  Box bounds, pixelBounds;
  /// The left, top, right and bottom borders that keep their size, in units of the drawing.
  float slice[4] = {};
  uint16_t width = 0, height = 0;
  uint16_t number = 0, unused = 0;
  /// The `PackName` of its key.
  uint32_t name = 0;
  /// Its compressed pixels, from the end of the texts.
  uint32_t start = 0, size = 0;

  bool IsLarge() const { return width > kLongestShared || height > kLongestShared; }
};

}  // namespace engine
