/*
 * Keeps a value within its range and shows it through a fill and a handle. While the slider is
 * dragged, the pointer's place along the rectangle is turned into a value each frame, and goes
 * through the same `SetValue` as a value set by code.
 */
#include "engine/ui/slider.h"

#include "engine/assets/component_class.h"
#include "engine/ui/pointer.h"

namespace engine {

void Slider::SetValue(float value) {
  // The comparison fails for what is not a number, which thus becomes `min`. The upper limit comes
  // after rounding, so rounding cannot pass it.
  value_ = value >= min ? std::min(wholeNumbers ? std::round(value) : value, max) : min;
  const float share = max > min ? (value_ - min) / (max - min) : 0;
  if (fill) {
    fill->fill = share;
    fill->fillDirection = direction;
  }
  const Ref<Rect> rect = handle ? node->Get<Rect>() : nullptr;
  if (!rect) return;
  const Box track = rect->LocalBox();
  const Vec2 way = VectorOf(direction), now = node->World().InversePoint(handle->Position());
  const float wanted = Dot(track.Center(), way) + std::abs(Dot(track.Size(), way)) * (share - 0.5f);
  // Moves the handle only along the track and keeps its place across it. On a track 200 long
  // around 0, a share of 0.75 puts it at 50.
  handle->SetPosition(node->World().Point(now + way * (wanted - Dot(now, way))));
}

void Slider::Frame() {
  if (dragged_) FollowPointer();
}

void Slider::PointerPress() {
  dragged_ = true;
  FollowPointer();
}

void Slider::PointerRelease() {
  // After `SwitchedOff` has ended the drag, a late release changes nothing.
  if (std::exchange(dragged_, false)) FollowPointer();
}

void Slider::FollowPointer() {
  const auto rect = node->Get<Rect>();
  const Vec2 way = VectorOf(direction);
  const float length = rect ? std::abs(Dot(rect->Size(), way)) : 0;
  if (length == 0 || !interactable) return;
  const Vec2 fromMiddle = node->World().InversePoint(Pointer::WorldPosition()) - rect->LocalBox().Center();
  const float before = value_;
  // Past the ends this goes beyond the range, and `SetValue` brings it back.
  SetValue(Lerp(min, max, 0.5f + Dot(fromMiddle, way) / length));
  if (value_ != before) onChange();
}

COMPONENT(Slider, Component, FIELD_AS("value", value_), FIELD(min), FIELD(max), FIELD(wholeNumbers),
          FIELD(interactable), FIELD(direction), FIELD(fill), FIELD(handle), FIELD(onChange), Rect::SizeField("size"),
          Rect::AnchorField(), Rect::PivotField());

}  // namespace engine
