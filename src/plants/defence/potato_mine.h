#pragma once

#include "plants/core/plant.h"

/// Lies buried until `attributeCountdown` runs out, then rises and blows up the first zombie to touch it.
class PotatoMine : public Plant {
 public:
  bool isAready = false;  // it is armed

  void Explode();
};
