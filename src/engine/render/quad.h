#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// Eight bits a channel, not premultiplied.
struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static constexpr uint8_t Byte(float share) {
    return static_cast<uint8_t>(share > 0 ? std::min(share, 1.f) * 255 + 0.5f : 0);
  }
  static constexpr Rgba Of(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
  bool operator==(const Rgba&) const = default;
};

/// What fills a quad. The shader has the same numbers.
enum class Paint : uint8_t { Picture, LargePicture, Solid, Glyph, Stroke, Beam, Layer };

/// The one thing that is drawn, laid out as the shader reads it.
struct Quad {
  static constexpr float kBrightnessUnit = 50;

  /// In the world: lower left, lower right, upper left, upper right.
  Vec2 corners[4];
  /// Left, bottom, right and top: 65535ths of the picture from its upper left corner, or pixels of the glyph sheet.
  uint16_t source[4] = {0, UINT16_MAX, UINT16_MAX, 0};
  Rgba leftColor, rightColor;
  /// The wash, or a glyph's outline.
  Rgba accent;
  Paint paint = Paint::Solid;
  /// `outline` is a glyph's width of it; for all else, how much the quad glows.
  uint8_t brightness = kBrightnessUnit, gray = 0, outline = 0;
  uint16_t picture = 0;
  /// Places in the frame's shapes. Clip 0 is none.
  uint16_t clip = 0, firstMask = 0;
  uint8_t maskCount = 0, insideMasks = 0;
};

static_assert(sizeof(Quad) == 64);

}  // namespace engine
