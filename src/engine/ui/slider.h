#pragma once

#include "engine/ui/callback.h"
#include "engine/ui/image.h"

namespace engine {

/// A value shown as a bar, which the player can drag along the node's `Rect` if it is interactable.
class Slider : public Component {
 public:
  static constexpr bool kBuiltIn = true;

  float min = 0, max = 1;
  bool wholeNumbers = false;
  /// Otherwise it only shows its value, and the pointer passes through it.
  bool interactable = true;
  /// The way in which the value grows.
  FillDirection direction = FillDirection::right;
  /// Shown as far as the value reaches.
  Ref<Image> fill;
  /// Moved from one end of the rectangle to the other.
  Ref<Node> handle;
  /// The player has changed the value; `SetValue` does not call it.
  Callback onChange;

  float Value() const { return value_; }
  /// Held to the range; what is not a number counts as `min`.
  void SetValue(float value);

  void Created() override { SetValue(value_); }
  void FirstFrame() override { SetValue(value_); }
  void Frame() override;
  void SwitchedOff() override { dragged_ = false; }
  bool TakesPointer() const override { return interactable; }
  void PointerPress() override;
  void PointerRelease() override;

 private:
  friend struct SliderMembers;

  void FollowPointer();

  float value_ = 0;
  bool dragged_ = false;
};

}  // namespace engine
