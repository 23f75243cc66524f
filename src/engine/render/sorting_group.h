#pragma once

#include "engine/core/layers.h"
#include "engine/scene/component.h"

namespace engine {

/// Makes all that is drawn on its node and below it sort among itself, and as one thing among the rest.
class SortingGroup : public Component {
 public:
  static constexpr bool kBuiltIn = true;

  SortingLayer sortingLayer;
  int sortingOrder = 0;
  /// It sorts as if no group were above it.
  bool sortAtRoot = false;
  /// Its translucent parts do not show through each other: the figure fades as a whole.
  bool flatten = false;
  /// Other cameras leave it out, as a mini-map does the interface.
  bool mainCameraOnly = false;

  /// A class that overrides these calls them too.
  void SwitchedOn() override;
  void SwitchedOff() override;
};

}  // namespace engine
