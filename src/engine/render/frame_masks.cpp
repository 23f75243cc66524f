// Masks and clipping boxes as the shader reads them: a sprite mask met by the walk, and the masks that reach each
// masked item as its quads are copied out.

#include "engine/render/frame_builder.h"
#include "engine/render/sprite_mask.h"

namespace engine {
namespace {

Box BoundsOf(std::span<const Quad> quads) {
  Box box{quads[0].corners[0], quads[0].corners[0]};
  for (const Quad& quad : quads) Grow(box, quad);
  return box;
}

}  // namespace

Shape ShapeOf(const Box& area, const Affine& pose) {
  const Affine fromUnit{pose.right * area.Size().x, pose.up * -area.Size().y, pose.Point({area.min.x, area.max.y})};
  const float determinant = Cross(fromUnit.right, fromUnit.up);
  if (determinant == 0) return {{{}, {}, {-1, -1}}};
  Affine toUnit{Vec2{fromUnit.up.y, -fromUnit.right.y} / determinant,
                Vec2{-fromUnit.up.x, fromUnit.right.x} / determinant};
  toUnit.origin = -toUnit.Direction(fromUnit.origin);
  return {toUnit};
}

void FrameBuilder::AddMask(const SpriteMask& source, const Inherited& state) {
  Affine pose = source.node->World();
  pose.origin += state.offset;
  const SpriteData* picture = source.sprite.Baked();
  const Box area = picture ? picture->pixelBounds : Box::Around(source.offset, source.size);
  Mask mask{ShapeOf(area, pose), BoundsOf(area, pose)};
  // The shader finds masks only in the atlas, so a large picture masks as its rectangle.
  if (picture && !picture->IsLarge()) mask.shape.picture = picture->number;
  if (source.customRange) {
    mask.back = SortRank(source.backLayer, source.backOrder);
    mask.front = SortRank(source.frontLayer, source.frontOrder);
  }
  mask.next = std::exchange(main_.groups[source.global ? kRootGroup : state.group].firstMask, masks_.size());
  masks_.push_back(mask);
}

void FrameBuilder::AddMasksThatReach(const Item& item, const Group& group) {
  for (int i = group.firstMask; i != kNone; i = masks_[i].next) {
    if (item.rank > masks_[i].back && item.rank <= masks_[i].front) reachingMasks_.push_back(&masks_[i]);
  }
}

/// False if nothing of them is left to see.
bool FrameBuilder::ApplyMasks(std::span<Quad> quads, MaskRule rule) {
  auto& shapes = frame_->shapes;
  const size_t first = shapes.size(), most = std::min(first + UINT8_MAX, kMostShapes);
  const Box bounds = BoundsOf(quads);
  for (const Mask* mask : reachingMasks_) {
    if (shapes.size() < most && mask->bounds.Overlaps(bounds)) shapes.push_back(mask->shape);
  }
  for (Quad& quad : quads) {
    quad.firstMask = static_cast<uint16_t>(first);
    quad.maskCount = static_cast<uint8_t>(shapes.size() - first);
    quad.insideMasks = rule == MaskRule::Inside;
  }
  return shapes.size() > first || rule == MaskRule::Outside;
}

}  // namespace engine
