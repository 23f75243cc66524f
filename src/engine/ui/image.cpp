/*
 * Draws a sprite or a plain colour over its node's rectangle, cut down to the share that `fill`
 * shows. The same cut serves the area on the canvas and, for an unsliced sprite, the part of the
 * picture, so that what remains is not squeezed.
 */
#include "engine/ui/image.h"

#include "engine/assets/component_class.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture_pack.h"

namespace engine {
namespace {

/// The part of `whole` that a fill shows.
Box Filled(Box whole, FillDirection direction, float share) {
  // Only the edge that `direction` points to moves. At a share of 0.25 a box 200 wide loses 150,
  // from `max.x` for right and from `min.x` for left.
  const Vec2 cut = whole.Size() * (1 - share), way = VectorOf(direction);
  (way.x + way.y > 0 ? whole.max : whole.min) -= {cut.x * way.x, cut.y * way.y};
  return whole;
}

bool IsSliced(Sprite sprite) {
  return std::ranges::any_of(sprite.Baked()->slice, [](float border) { return border > 0; });
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) GetRect()->SetSize(sprite.NativeSize());
}

void Image::Created() {
  if (!GetRect()->IsSized()) SetNativeSize();
}

Box Image::LocalBounds() const {
  const auto rect = node->Get<Rect>();
  const Vec2 native = sprite ? sprite.NativeSize() : Vec2{};
  if (!rect || !rect->IsSized()) return Box::Around({}, native);
  const Box area = rect->LocalBox();
  if (!keepAspect || native.x <= 0 || native.y <= 0) return area;
  // The smaller ratio makes both sides fit: 100 by 50 in an area of 300 by 100 is scaled by 2, not
  // 3.
  return Box::Around(area.Center(), native * std::min(area.Size().x / native.x, area.Size().y / native.y));
}

void Image::Draw(DrawList& list) {
  // Written this way round so that a fill that is not a number draws nothing either.
  if (!(fill > 0)) return;
  const Box area = Filled(LocalBounds(), fillDirection, Clamp01(fill));
  // A sliced bar keeps its round end as it shortens; any other picture is uncovered bit by bit.
  if (fill >= 1 || !sprite || IsSliced(sprite)) return list.Stretched(sprite, list.Pose(), area);
  list.Cropped(sprite, list.Pose(), area, Filled({{0, 0}, {1, 1}}, fillDirection, fill));
}

COMPONENT(Image, Drawable, FIELD(sprite), FIELD(keepAspect), FIELD(fill), FIELD(fillDirection), Rect::SizeField("size"),
          Rect::AnchorField(), Rect::PivotField());

}  // namespace engine
