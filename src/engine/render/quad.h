#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/core/math.h"

namespace engine {

/// Eight bits a channel, not premultiplied.
struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static constexpr uint8_t Byte(float share) {
    return static_cast<uint8_t>(share > 0 ? std::min(share, 1.f) * 255 + 0.5f : 0);
  }
  static constexpr Rgba Of(Color color) {
#ifdef __SSE2__
    // Every quad takes a colour, so all four channels go at once, with the same sums as `Byte`: the larger of the share
    // and 0 is 0 when the share is NaN.
    if (!std::is_constant_evaluated()) {
      const __m128 share = _mm_max_ps(_mm_setr_ps(color.r, color.g, color.b, color.a), _mm_setzero_ps());
      const __m128 scaled =
          _mm_add_ps(_mm_mul_ps(_mm_min_ps(share, _mm_set1_ps(1)), _mm_set1_ps(255)), _mm_set1_ps(0.5f));
      const __m128i units = _mm_cvttps_epi32(scaled);
      const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(units, units), _mm_setzero_si128());
      return std::bit_cast<Rgba>(_mm_cvtsi128_si32(bytes));
    }
#endif
    return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
  }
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

/// Makes what it is given to make, but leaves a quad that is made without a value as it stands, to be written over.
template <class T>
struct UnsetQuads : std::allocator<T> {
  UnsetQuads() = default;
  template <class U>
  UnsetQuads(const UnsetQuads<U>&) noexcept {}

  template <class U, class... Args>
  void construct(U* at, Args&&... args) {
    if constexpr (sizeof...(Args) > 0 || !std::is_same_v<U, Quad>) std::construct_at(at, std::forward<Args>(args)...);
  }
};

/// The quads of a frame or of a drawing. Growing it by `resize` writes nothing: a frame's buffer is made as large as
/// the frame before its quads are copied in on several threads, which would otherwise write each quad twice. Whatever
/// is made with a value, as by `push_back`, is made as usual.
class QuadBuffer : public std::vector<Quad, UnsetQuads<Quad>> {
 public:
  using vector::vector;
  operator std::vector<Quad>() const { return {begin(), end()}; }

  void Append(std::span<const Quad> quads) {
    const size_t at = size();
    resize(at + quads.size());
    if (!quads.empty()) std::memcpy(data() + at, quads.data(), quads.size_bytes());
  }
};

static_assert(std::is_trivially_copyable_v<Quad> && std::is_aggregate_v<Quad>,
              "a quad left unset must be one that a copy of bytes makes");

}  // namespace engine
