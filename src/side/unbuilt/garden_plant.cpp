// Stand-ins that give way to the real definitions. Delete this file once GardenPlant is built.

#include "side/garden_plant.h"

// clang-format off
[[gnu::weak]] void GardenPlant::Created() { shadow = node->Find("Shadow"); NotBuilt("GardenPlant::Created"); }
[[gnu::weak]] Vec2 GardenPlant::SlotPosition(int column, int row) { NotBuilt("GardenPlant::SlotPosition"); return {}; }
