#pragma once

#include "app/prelude.h"
#include "plants/core/plant_type.h"

struct GardenPlantData {
  int thePlantRow = 0, thePlantColumn = 0;
  PlantType thePlantType{};
};

/// One page of the garden, as its file holds it.
struct GardenAllData {
  List<GardenPlantData> plantData;
};

/// The garden's files.
class GardenData {
 public:
  /// None for a page that has never been saved.
  static std::optional<GardenAllData> GetGardenData(int page);
};
