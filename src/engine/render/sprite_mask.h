#pragma once

#include "engine/core/layers.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {

/// A shape that shows or hides the drawables whose `mask` rule asks for it. It reaches those in the nearest sorting
/// group on or above its node; with no such group, all.
class SpriteMask : public Component {
 public:
  static constexpr bool kBuiltIn = true;

  /// The shape is where this is opaque; without one, the rectangle of `size` about `offset`.
  Sprite sprite;
  Vec2 size{1, 1}, offset;
  /// It reaches beyond its group, as if it were in none.
  bool global = false;
  /// It reaches only what sorts after the back and no later than the front.
  bool customRange = false;
  SortingLayer backLayer, frontLayer;
  int backOrder = 0, frontOrder = 0;

  void SwitchedOn() override;
  void SwitchedOff() override;
};

}  // namespace engine
