#pragma once

#include "plants/core/plant.h"

/// What a thrower gains from the pot of its own crop. Applied when it is placed or moved.
class PotEffects {
 public:
  static void CabbagePotEffect(Plant& plant, int column, int row, float interval, float pottedInterval);
  static void CornPotEffect(Plant& plant, int column, int row, int odds = 4, int pottedOdds = 2);
  static void MelonPotEffect(Plant& plant, int column, int row);
};
