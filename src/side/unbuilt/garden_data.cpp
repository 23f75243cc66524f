// Stand-ins that give way to the real definitions. Delete this file once GardenData is built.

#include "side/garden_data.h"

// clang-format off
[[gnu::weak]] std::optional<GardenAllData> GardenData::GetGardenData(int page) { NotBuilt("GardenData::GetGardenData"); return {}; }
