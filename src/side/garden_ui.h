#pragma once

#include "app/prelude.h"

class GardenPlant;

/// The garden's screen.
class GardenUI : public Component {
 public:
  static inline Ref<GardenUI> Instance;

  Ref<GardenPlant> plantOnWheel;  // in the wheelbarrow
};
