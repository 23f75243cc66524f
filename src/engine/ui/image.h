#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect.h"

namespace engine {

NAMED_ENUM(FillDirection, right, left, up, down);

constexpr Vec2 VectorOf(FillDirection direction) {
  return Table<Vec2, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}}[direction];
}

/// A picture stretched over its node's `Rect`, keeping its `data-slice` borders; without a picture, a plain `color`.
/// A rectangle that has no size yet takes the picture's own.
class Image : public Drawable {
 public:
  Sprite sprite;
  /// The picture is as large as fits, in the middle.
  bool keepAspect = false;
  /// The share of it that is shown, growing in `fillDirection`.
  float fill = 1;
  FillDirection fillDirection = FillDirection::right;

  /// Its node's, which it adds if need be.
  Ref<Rect> GetRect() const { return node->GetOrAdd<Rect>(); }
  /// One canvas unit to one unit of the drawing. Without a picture nothing changes.
  void SetNativeSize();

  void Created() override;
  Sprite* PictureSlot() override { return &sprite; }
  void Draw(DrawList& list) override;
  Box LocalBounds() const override;
};

}  // namespace engine
