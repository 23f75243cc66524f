#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/glyph_sheet.h"
#include "engine/render/picture_pack.h"
#include "engine/render/quad.h"
#include "engine/render/sprite.h"

namespace engine {

class Drawable;
class Node;

/// Takes the quads of one drawable after another, each over the last, and drops those that are out of sight.
///
/// A `pose` leads from the drawable's own space to the world: usually `Pose()`, its node's. Colours are multiplied by
/// the drawable's `color` and the opacity of its nodes, and the nodes' `drawOffset` is added.
class DrawList {
 public:
  struct Outline {
    Color color = Colors::Clear;
    /// How far it reaches beyond the edge, as a share of the field's whole range: less than 0.5.
    float width = 0;
  };

  /// Where a piece of a band begins or ends, in the world.
  struct Rung {
    Vec2 center;
    /// From the centre to the band's left side.
    Vec2 side;
    Color color;
    /// From 0 at the start of the whole band to 1 at its end.
    float along = 0;
  };

  /// At its own size, with its pivot on the pose's origin. An empty sprite draws nothing.
  void Picture(Sprite sprite, const Affine& pose, Color tint = {});
  /// Mirrored left to right about its pivot if `mirrored`, as a sprite renderer shows it.
  void Picture(Sprite sprite, const Affine& pose, bool mirrored);
  /// Stretched over `area`. Its `data-slice` borders keep their size, where one unit of the drawing is `unit` of the
  /// pose's space: 1 on a canvas. An empty sprite draws a plain rectangle.
  void Stretched(Sprite sprite, const Affine& pose, const Box& area, Color tint = {}, float unit = 1);
  /// A part of it, in fractions from its lower left corner, stretched over `area`.
  void Cropped(Sprite sprite, const Affine& pose, const Box& area, const Box& part, Color tint = {});
  void Rectangle(const Affine& pose, const Box& area, Color color = {});
  /// `area` is that of the whole cell. Both colours take only the alpha of the drawable's `color`.
  void Glyph(GlyphCell cell, const Affine& pose, const Box& area, Color color, const Outline& outline);
  void Glyph(GlyphCell cell, const Affine& pose, const Box& area, Color color) { Glyph(cell, pose, area, color, {}); }
  /// A piece of a line: the picture if there is one, else `paint`.
  void Band(const Rung& from, const Rung& to, Sprite sprite, Paint paint);

  /// Whether any of this box of the world is in sight: lets a drawable of many quads skip them all.
  bool Sees(const Box& bounds) const { return visible_.Overlaps({bounds.min + offset_, bounds.max + offset_}); }

  /// The world pose of the drawable's node, as `node->World()` gives it. The walk works it out as it goes and keeps
  /// it in no node but those that a component watches, which the first call brings up to date as `World` would.
  const Affine& Pose() {
    if (watched_) [[unlikely]]
      KeepWatched();
    return *pose_;
  }

  class Pictures;

 private:
  friend class FrameBuilder;
  friend struct Walk;

  void Begin(const Drawable& drawable, float opacity);
  /// Null if it would not be seen. `mirrored` turns the pose's x axis round.
  Quad* Add(const Affine& pose, const Box& area, Color tint, bool mirrored = false);
  /// Counts the quads of large pictures, which batching must look for.
  static void SetPicture(Quad& quad, const SpriteData& picture, int& largeCount) {
    quad.paint = Paint::Picture;
    if (picture.IsLarge()) [[unlikely]] {
      quad.paint = Paint::LargePicture;
      ++largeCount;
    }
    quad.picture = picture.number;
  }
  /// `part` is in fractions of the drawing's extent, which leaves out the margin of its pixels.
  static void SetPart(Quad& quad, const SpriteData& picture, const Box& part, int& largeCount);
  void KeepWatched();

  QuadBuffer quads_;
  /// How many of them show large pictures.
  int largeCount_ = 0;
  /// The nearest stale node at or above the drawable's that a component watches. Apart from `pose_`, so that the
  /// two are set one by one: read together, they would wait for both writes of the walk.
  const Node* watched_ = nullptr;
  Quad pattern_;
  Color color_;
  Vec2 offset_;
  Box visible_;
  /// The pose of the drawable's node.
  const Affine* pose_ = nullptr;
};

#ifdef __SSE2__
/// A quad of the list on both axes of the world at once, in SSE2 lanes: lane by lane, the same sums in the same order
/// as the plain form in `DrawList::Add`.
struct PlacedQuad {
  /// An area's lower left corner and its size, each as x, x, y, y.
  struct Area {
    __m128 min, size;
  };
  static Area Spread(const Box& area) {
    const __m128 box = _mm_loadu_ps(&area.min.x);
    const __m128 size = _mm_sub_ps(_mm_movehl_ps(box, box), box);
    return {_mm_shuffle_ps(box, box, _MM_SHUFFLE(1, 1, 0, 0)), _mm_shuffle_ps(size, size, _MM_SHUFFLE(1, 1, 0, 0))};
  }
  /// The lower left corner in the lower lanes.
  __m128 corner;
  /// `across` in the lower lanes, `up` in the upper ones.
  __m128 sides;
  /// The packed colour in the lowest lane.
  __m128i color;

  /// `sight` is the list's, its upper lanes negated (`SightOf`). False if the quad would not be seen.
  /// `area` is spread as `Spread` spreads it.
  [[gnu::always_inline]] bool Place(__m128 axes, const Area& area, __m128 origin, __m128 offset, __m128 sight,
                                    __m128 shade, __m128 tint) {
    static_assert(sizeof(Affine) == 24 && sizeof(Box) == 16 && sizeof(Color) == 16);
    // The lower lanes of `corner`: `pose.Point(area.min) + offset`, as right * min.x + up * min.y, + origin, + offset.
    const __m128 atMin = _mm_mul_ps(axes, area.min);
    corner = _mm_add_ps(_mm_add_ps(_mm_add_ps(atMin, _mm_movehl_ps(atMin, atMin)), origin), offset);
    sides = _mm_mul_ps(axes, area.size);
    // Halves of `across + up` in the lower lanes, and of `reach` in the upper ones.
    const __m128 magnitudes = _mm_and_ps(sides, _mm_load_ps(reinterpret_cast<const float*>(Lanes::kMagnitude)));
    const __m128 halves = _mm_mul_ps(_mm_add_ps(_mm_movelh_ps(sides, magnitudes), _mm_movehl_ps(magnitudes, sides)),
                                     _mm_load_ps(Lanes::kHalf));
    // The centre twice, and `Overlaps`: the sight's lower corner against the reach's upper one, and in the upper
    // lanes, negated so that one comparison does for both, the reach's lower corner against the sight's upper one.
    // Rounding is the same either side of zero, so -(centre - half) is -centre + half to the bit.
    const __m128 center = _mm_add_ps(corner, halves);
    const __m128 reach =
        _mm_add_ps(_mm_xor_ps(_mm_movelh_ps(center, center), HighSigns()), _mm_movehl_ps(halves, halves));
    if (_mm_movemask_ps(_mm_cmple_ps(sight, reach)) != 0xf) return false;
    color = Rgba::Packed(_mm_mul_ps(shade, tint));
    // Alpha is the upper byte of the second 16 bits.
    return _mm_extract_epi16(color, 1) >> 8 != 0;
  }

  /// `rest` is the pattern's last 32 bytes, taken with the colour on both sides.
  [[gnu::always_inline]] void Write(Quad& quad, __m128i restLow, __m128i restHigh) const {
    // Corner, corner + across, corner + up, and (corner + across) + up.
    const __m128 nearSides = _mm_add_ps(_mm_movelh_ps(corner, corner), sides);
    const __m128 far = _mm_add_ps(nearSides, _mm_movehl_ps(sides, sides));
    _mm_storeu_ps(&quad.corners[0].x, _mm_movelh_ps(corner, nearSides));
    _mm_storeu_ps(&quad.corners[2].x, _mm_shuffle_ps(nearSides, far, _MM_SHUFFLE(1, 0, 3, 2)));
    static_assert(offsetof(Quad, source) == 32 && offsetof(Quad, leftColor) == 40 && offsetof(Quad, rightColor) == 44);
    const __m128i colors = _mm_shuffle_epi32(color, _MM_SHUFFLE(0, 0, 0, 0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&quad.source), _mm_unpacklo_epi64(restLow, colors));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&quad.source) + 1, restHigh);
  }

  /// A point's two floats, which are only 4-byte aligned, loaded as 64 bits through the unaligned form.
  static __m128 Low(const Vec2& v) { return _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&v))); }
  static __m128 HighSigns() {
    alignas(16) static constexpr uint32_t kSignsOfHigh[4] = {0, 0, 0x80000000u, 0x80000000u};
    return _mm_load_ps(reinterpret_cast<const float*>(kSignsOfHigh));
  }
  /// The sight, its upper corner negated.
  static __m128 SightOf(const Box& visible) { return _mm_xor_ps(_mm_loadu_ps(&visible.min.x), HighSigns()); }
};
#endif

/// Writes the pictures of a drawable of many, such as particles, with what the list gives every quad read only once.
/// It takes room for at most `most` quads at the start and gives back what it did not use at the end. The list is
/// not to be used otherwise while it is.
class DrawList::Pictures {
 public:
#ifdef __SSE2__
  /// A picture made ready for many quads; from a sprite that is not empty.
  class Shape {
    friend class Pictures;
    PlacedQuad::Area area_;
    /// The pattern's last 16 bytes with the picture set in them.
    __m128i rest_;
    bool large_;
  };
#else
  struct Shape {
    Sprite sprite;
  };
#endif

  Pictures(DrawList& list, size_t most)
      : list_(list)
#ifdef __SSE2__
        ,
        next_(list.quads_.Extend(most)),
        offset_(PlacedQuad::Low(list.offset_)),
        sight_(PlacedQuad::SightOf(list.visible_)),
        shade_(_mm_loadu_ps(&list.color_.r)),
        restLow_(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&list.pattern_.source))),
        restHigh_(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&list.pattern_.source) + 1))
#endif
  {
  }
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;

  /// As `DrawList::Picture`.
  [[gnu::always_inline]] void Picture(Sprite sprite, const Affine& pose, Color tint) {
    if (sprite) Picture(Prepare(sprite), pose, tint);
  }

#ifdef __SSE2__
  ~Pictures() { list_.quads_.EndAt(next_); }

  [[gnu::always_inline]] Shape Prepare(Sprite sprite) const {
    const SpriteData& picture = *sprite.Baked();
    Shape shape;
    shape.area_ = PlacedQuad::Spread(picture.pixelBounds);
    shape.large_ = picture.IsLarge();
    // As `SetPicture` writes them, next to the brightness and in the picture's place.
    static_assert(offsetof(Quad, paint) == 52 && offsetof(Quad, brightness) == 53 && offsetof(Quad, picture) == 56);
    static_assert(static_cast<int>(Paint::LargePicture) == static_cast<int>(Paint::Picture) + 1);
    const int paint = static_cast<int>(Paint::Picture) + shape.large_;
    shape.rest_ = _mm_insert_epi16(_mm_insert_epi16(restHigh_, paint | (_mm_extract_epi16(restHigh_, 2) & 0xff00), 2),
                                   picture.number, 4);
    return shape;
  }

  /// As `DrawList::Picture` with the shape's sprite.
  [[gnu::always_inline]] void Picture(const Shape& shape, const Affine& pose, Color tint) {
    PlacedQuad quad;
    if (!quad.Place(_mm_loadu_ps(&pose.right.x), shape.area_, PlacedQuad::Low(pose.origin), offset_, sight_, shade_,
                    _mm_loadu_ps(&tint.r)))
      return;
    quad.Write(*next_++, restLow_, shape.rest_);
    if (shape.large_) [[unlikely]]
      ++list_.largeCount_;
  }

 private:
  DrawList& list_;
  Quad* next_;
  __m128 offset_, sight_, shade_;
  __m128i restLow_, restHigh_;
#else
  Shape Prepare(Sprite sprite) const { return {sprite}; }
  void Picture(const Shape& shape, const Affine& pose, Color tint) { list_.Picture(shape.sprite, pose, tint); }

 private:
  DrawList& list_;
#endif
};

}  // namespace engine
