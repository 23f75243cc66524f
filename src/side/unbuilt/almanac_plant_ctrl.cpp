// Stand-ins that give way to the real definitions. Delete this file once AlmanacPlantCtrl is built.

#include "side/almanac_plant_ctrl.h"

// clang-format off
[[gnu::weak]] void AlmanacPlantCtrl::GetSeedType(PlantType theSeedType, bool isBasicCard) { NotBuilt("AlmanacPlantCtrl::GetSeedType"); }
