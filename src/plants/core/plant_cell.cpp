#include "board/lawnf.h"
#include "plants/core/plant.h"

bool Plant::CellHolds(PlantType type) const {
  return static_cast<bool>(Lawnf::GetCertainPlant(thePlantColumn, thePlantRow, type));
}
