#pragma once

#include "plants/core/plant.h"

/// The cattail whose kills call in flyers.
class CattailLour : public Plant {
 public:
  /// One of its thorns has killed a zombie.
  void Supply() { NotBuilt("CattailLour::Supply"); }
};
