#pragma once

#include "plants/core/plant_type.h"

/// How often a kind was planted on a board.
struct PlantStatistics {
  PlantType thePlantType{};
  int useTimes = 0;
};
