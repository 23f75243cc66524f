#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/core/math.h"

namespace engine {

#ifdef __SSE2__
/// Constants of four like lanes for the vector sums of quads. They are defined out of line: the compiler would build
/// one that it can see from a single float on every use instead of reading it in place.
struct Lanes {
  alignas(16) static const float kOne[4], kByteMax[4], kHalf[4];
  alignas(16) static const uint32_t kMagnitude[4];
};
#endif

/// Eight bits a channel, not premultiplied.
struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static constexpr uint8_t Byte(float share) {
    return static_cast<uint8_t>(share > 0 ? std::min(share, 1.f) * 255 + 0.5f : 0);
  }
  static constexpr Rgba Of(Color color) {
#ifdef __SSE2__
    if (!std::is_constant_evaluated())
      return std::bit_cast<Rgba>(_mm_cvtsi128_si32(Packed(_mm_setr_ps(color.r, color.g, color.b, color.a))));
#endif
    return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
  }
#ifdef __SSE2__
  /// The four bytes in the lowest lane. Every quad takes a colour, so all four channels go at once, with the same sums
  /// as `Byte`: the larger of the share and 0 is 0 when the share is NaN.
  static __m128i Packed(__m128 shares) {
    const __m128 share = _mm_max_ps(shares, _mm_setzero_ps());
    const __m128 scaled =
        _mm_add_ps(_mm_mul_ps(_mm_min_ps(share, _mm_load_ps(Lanes::kOne)), _mm_load_ps(Lanes::kByteMax)),
                   _mm_load_ps(Lanes::kHalf));
    const __m128i units = _mm_cvttps_epi32(scaled);
    const __m128i words = _mm_packs_epi32(units, units);
    return _mm_packus_epi16(words, words);
  }
#endif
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

/// The quads of a frame or of a drawing, in one block that keeps its room when cleared. Unlike a `std::vector`, it can
/// grow by quads that it leaves unwritten (`Extend`): a frame's buffer is made as large as the frame before its quads
/// are copied in on several threads, which would otherwise write each quad twice.
class QuadBuffer {
 public:
  QuadBuffer() = default;
  QuadBuffer(const QuadBuffer& other) { Append(other); }
  QuadBuffer(QuadBuffer&& other) noexcept { swap(other); }
  QuadBuffer& operator=(QuadBuffer other) noexcept {
    swap(other);
    return *this;
  }
  ~QuadBuffer() { ::operator delete(first_); }
  operator std::vector<Quad>() const { return {begin(), end()}; }

  Quad* data() { return first_; }
  const Quad* data() const { return first_; }
  Quad* begin() { return first_; }
  const Quad* begin() const { return first_; }
  Quad* end() { return last_; }
  const Quad* end() const { return last_; }
  size_t size() const { return static_cast<size_t>(last_ - first_); }
  bool empty() const { return last_ == first_; }
  Quad& operator[](size_t i) { return first_[i]; }
  const Quad& operator[](size_t i) const { return first_[i]; }
  const Quad& at(size_t i) const {
    if (i >= size()) throw std::out_of_range("no such quad");
    return first_[i];
  }
  Quad& back() { return last_[-1]; }
  const Quad& back() const { return last_[-1]; }

  void clear() { last_ = first_; }
  /// Keeps the first `count`.
  void Shrink(size_t count) { last_ = first_ + std::min(size(), count); }
  /// Ends it at `last`, one of its quads or its end.
  void EndAt(Quad* last) { last_ = last; }
  /// Adds `count` quads at the end, unwritten, for the caller to write; returns the first.
  Quad* Extend(size_t count) {
    if (count > static_cast<size_t>(end_ - last_)) ::operator delete(Grow(count));
    return std::exchange(last_, last_ + count);
  }
  /// One more at the end, unwritten.
  Quad* ExtendByOne() {
    if (last_ == end_) [[unlikely]]
      return ExtendGrowing();
    return last_++;
  }
  Quad& push_back(const Quad& quad) {
    if (last_ == end_) [[unlikely]]
      return PushGrowing(quad);
    *last_ = quad;
    return *last_++;
  }
  Quad& emplace_back(const Quad& quad) { return push_back(quad); }
  /// The quads may be its own.
  void Append(std::span<const Quad> quads) {
    // The old block is freed once the quads are copied.
    Quad* const old = quads.size() > static_cast<size_t>(end_ - last_) ? Grow(quads.size()) : nullptr;
    Quad* const to = std::exchange(last_, last_ + quads.size());
    // Mostly a single quad: copied here, without a call.
    if (quads.size() == 1) {
      *to = quads[0];
    } else if (!quads.empty()) {
      std::memcpy(to, quads.data(), quads.size_bytes());
    }
    if (old) ::operator delete(old);
  }
  void swap(QuadBuffer& other) noexcept {
    std::swap(first_, other.first_);
    std::swap(last_, other.last_);
    std::swap(end_, other.end_);
  }

 private:
  [[gnu::noinline]] Quad* ExtendGrowing() { return Extend(1); }
  [[gnu::noinline]] Quad& PushGrowing(const Quad& quad) {
    Append({&quad, 1});
    return back();
  }
  /// Makes room for `more`, and returns the old block for the caller to free.
  [[nodiscard]] Quad* Grow(size_t more) {
    const size_t size = this->size(), room = std::max(size + more, 2 * static_cast<size_t>(end_ - first_));
    // Quads are made by copying bytes, so new room holds quads that are only to be written.
    auto* const quads = static_cast<Quad*>(::operator new(room * sizeof(Quad)));
    if (size > 0) std::memcpy(quads, first_, size * sizeof(Quad));
    last_ = quads + size;
    end_ = quads + room;
    return std::exchange(first_, quads);
  }

  Quad *first_ = nullptr, *last_ = nullptr, *end_ = nullptr;
};

static_assert(std::is_trivially_copyable_v<Quad> && std::is_trivially_destructible_v<Quad>,
              "quads are made and moved by copying bytes");

}  // namespace engine
