// Stand-ins that give way to the real definitions. Delete this file once each of the two is built.

#include "modes/ize_mgr.h"
#include "plants/core/mix_data.h"

// clang-format off
[[gnu::weak]] std::optional<IZData> IZEMgr::GetCustomIZData() { NotBuilt("IZEMgr::GetCustomIZData"); return {}; }
[[gnu::weak]] void MixData::SetPlants(int level) { NotBuilt("MixData::SetPlants"); }
