#include "engine/render/draw_list.h"

#include <array>
#include <cstddef>
#include <utility>

#include "engine/render/drawable.h"
#include "engine/render/picture_pack.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

uint16_t SourceUnits(float share) { return static_cast<uint16_t>(Clamp01(share) * UINT16_MAX + 0.5f); }

/// Where one axis of a sliced picture is cut: in the area, and in fractions of the drawing.
struct Cuts {
  std::array<float, 4> area, part;
};

Cuts CutAxis(float from, float to, float length, float lowBorder, float highBorder, float unit) {
  // Borders that do not fit shrink together.
  if (lowBorder + highBorder > 0) unit = std::min(unit, (to - from) / (lowBorder + highBorder));
  return {{from, from + lowBorder * unit, to - highBorder * unit, to},
          {0, lowBorder / length, 1 - highBorder / length, 1}};
}

}  // namespace

// Written out where it is used.
[[gnu::always_inline]] inline void DrawList::SetPart(Quad& quad, const SpriteData& picture, const Box& part,
                                                     int& largeCount) {
  const Vec2 size = picture.bounds.Size(), whole = picture.pixelBounds.Size();
  const Vec2 start = picture.bounds.min - picture.pixelBounds.min;
  SetPicture(quad, picture, largeCount);
  quad.source[0] = SourceUnits((start.x + part.min.x * size.x) / whole.x);
  quad.source[1] = SourceUnits(1 - (start.y + part.min.y * size.y) / whole.y);
  quad.source[2] = SourceUnits((start.x + part.max.x * size.x) / whole.x);
  quad.source[3] = SourceUnits(1 - (start.y + part.max.y * size.y) / whole.y);
}

void DrawList::Begin(const Drawable& drawable, float opacity) {
  const Material& material = drawable.material;
  color_ = drawable.color.WithAlpha(drawable.color.a * opacity * (1 - material.transparency));
  pattern_.accent = material.wash.a > 0 ? Rgba::Of(material.wash) : Rgba{};
  // Mostly at its usual brightness, where the product is the unit's own share.
  pattern_.brightness = material.brightness == 1 ? Rgba::Byte(Quad::kBrightnessUnit / 255)
                                                 : Rgba::Byte(material.brightness * (Quad::kBrightnessUnit / 255));
  pattern_.gray = Rgba::Byte(material.gray);
  pattern_.outline = Rgba::Byte(material.glow ? 0.75f : 0);
}

// Every quad comes this way, so it is written out where it is used, and on SSE2 it takes both axes of the world at
// once: lane by lane, the same sums in the same order as the plain form below.
[[gnu::always_inline]] inline Quad* DrawList::Add(const Affine& pose, const Box& area, Color tint, bool mirrored) {
#ifdef __SSE2__
  alignas(16) static constexpr uint32_t kSignsOfRight[4] = {0x80000000u, 0x80000000u, 0, 0};
  // The right and up axes.
  __m128 axes = _mm_loadu_ps(&pose.right.x);
  if (mirrored) axes = _mm_xor_ps(axes, _mm_load_ps(reinterpret_cast<const float*>(kSignsOfRight)));
  PlacedQuad placed;
  if (!placed.Place(axes, PlacedQuad::Spread(area), PlacedQuad::Low(pose.origin), PlacedQuad::Low(offset_),
                    PlacedQuad::SightOf(visible_), _mm_loadu_ps(&color_.r), _mm_loadu_ps(&tint.r)))
    return nullptr;
  Quad& quad = *quads_.ExtendByOne();
  // The rest is the pattern's, with the colour on both sides.
  const auto* const rest = reinterpret_cast<const __m128i*>(&pattern_.source);
  placed.Write(quad, _mm_loadu_si128(rest), _mm_loadu_si128(rest + 1));
  return &quad;
#else
  const Affine& axes = mirrored ? Affine{-pose.right, pose.up, pose.origin} : pose;
  const Vec2 corner = axes.Point(area.min) + offset_;
  const Vec2 across = axes.right * area.Size().x, up = axes.up * area.Size().y;
  const Vec2 reach{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
  if (!visible_.Overlaps(Box::Around(corner + (across + up) * 0.5f, reach))) return nullptr;
  const Rgba color = Rgba::Of(color_ * tint);
  if (color.a == 0) return nullptr;

  Quad& quad = quads_.emplace_back(pattern_);
  quad.corners[0] = corner;
  quad.corners[1] = corner + across;
  quad.corners[2] = corner + up;
  quad.corners[3] = corner + across + up;
  quad.leftColor = quad.rightColor = color;
  return &quad;
#endif
}

void DrawList::Picture(Sprite sprite, const Affine& pose, Color tint) {
  if (!sprite) return;
  if (Quad* quad = Add(pose, sprite.Baked()->pixelBounds, tint)) SetPicture(*quad, *sprite.Baked(), largeCount_);
}

void DrawList::Picture(Sprite sprite, const Affine& pose, bool mirrored) {
  if (!sprite) return;
  if (Quad* quad = Add(pose, sprite.Baked()->pixelBounds, {}, mirrored))
    SetPicture(*quad, *sprite.Baked(), largeCount_);
}

// Bringing a watched node up to date brings those above it too, as reading the pose of a node below it would.
void DrawList::KeepWatched() { std::exchange(watched_, nullptr)->World(); }

// Here, where the quad is written, so that a sprite is drawn without a further call.
[[gnu::flatten]] void SpriteRenderer::Draw(DrawList& list) {
  // The pose first: what else it reads then need not be kept while a watched node is brought up to date.
  const Affine& pose = list.Pose();
  list.Picture(sprite, pose, flipX);
}

void DrawList::Stretched(Sprite sprite, const Affine& pose, const Box& area, Color tint, float unit) {
  if (!sprite) return Rectangle(pose, area, tint);
  const auto [left, top, right, bottom] = sprite.Baked()->slice;
  const Cuts x = CutAxis(area.min.x, area.max.x, sprite.NativeSize().x, left, right, unit);
  const Cuts y = CutAxis(area.min.y, area.max.y, sprite.NativeSize().y, bottom, top, unit);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (x.area[column] == x.area[column + 1] || y.area[row] == y.area[row + 1]) continue;
      Cropped(sprite, pose, {{x.area[column], y.area[row]}, {x.area[column + 1], y.area[row + 1]}},
              {{x.part[column], y.part[row]}, {x.part[column + 1], y.part[row + 1]}}, tint);
    }
  }
}

void DrawList::Cropped(Sprite sprite, const Affine& pose, const Box& area, const Box& part, Color tint) {
  Quad* quad = Add(pose, area, tint);
  if (quad && sprite) SetPart(*quad, *sprite.Baked(), part, largeCount_);
}

void DrawList::Rectangle(const Affine& pose, const Box& area, Color color) { Add(pose, area, color); }

void DrawList::Glyph(GlyphCell cell, const Affine& pose, const Box& area, Color color, const Outline& outline) {
  Quad* quad = cell.width > 0 ? Add(pose, area, color) : nullptr;
  if (!quad) return;
  quad->paint = Paint::Glyph;
  quad->leftColor = quad->rightColor = Rgba::Of(color.WithAlpha(color.a * color_.a));
  quad->source[0] = cell.x;
  quad->source[1] = cell.y + cell.height;
  quad->source[2] = cell.x + cell.width;
  quad->source[3] = cell.y;
  quad->accent = outline.width > 0 ? Rgba::Of(outline.color) : Rgba{};
  quad->outline = Rgba::Byte(outline.width);
}

void DrawList::Band(const Rung& from, const Rung& to, Sprite sprite, Paint paint) {
  const Vec2 step = to.center - from.center;
  const float width = 2 * std::max(from.side.Length(), to.side.Length());
  if (!Sees(Box::Around(from.center + step / 2, {std::abs(step.x) + width, std::abs(step.y) + width}))) return;

  Quad& quad = quads_.emplace_back(pattern_);
  quad.corners[0] = from.center - from.side + offset_;
  quad.corners[1] = to.center - to.side + offset_;
  quad.corners[2] = from.center + from.side + offset_;
  quad.corners[3] = to.center + to.side + offset_;
  quad.leftColor = Rgba::Of(color_ * from.color);
  quad.rightColor = Rgba::Of(color_ * to.color);
  if (sprite) return SetPart(quad, *sprite.Baked(), {{from.along, 0}, {to.along, 1}}, largeCount_);
  quad.paint = paint;
  largeCount_ += paint == Paint::LargePicture;
  quad.source[0] = SourceUnits(from.along);
  quad.source[2] = SourceUnits(to.along);
}

}  // namespace engine
