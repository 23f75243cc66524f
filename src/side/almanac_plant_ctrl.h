#pragma once

#include "app/prelude.h"
#include "plants/core/plant_type.h"

/// The almanac's page of plants.
class AlmanacPlantCtrl : public Component {
 public:
  /// Shows the kind whose card was clicked.
  void GetSeedType(PlantType theSeedType, bool isBasicCard);
};
