#pragma once

#include "plants/core/plant.h"

/// Charms each zombie that bites it, for a few bites.
class HyponoEmperor : public Plant {
 public:
  int restHealth = 5;  // in bites
};
