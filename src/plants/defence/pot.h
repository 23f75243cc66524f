#pragma once

#include "plants/core/plant.h"

/// Ground for another plant.
class Pot : public Plant {
 public:
  bool carry = false;  // a plant stands in it
};
