// Stand-ins that give way to the real definitions. Delete this file once CustomBlockMgr is built.

#include "side/custom_block_mgr.h"

// clang-format off
[[gnu::weak]] std::optional<CustomBlockData> CustomBlockMgr::GetBlockData() { NotBuilt("CustomBlockMgr::GetBlockData"); return {}; }
[[gnu::weak]] void CustomBlockMgr::SaveBlockData() { NotBuilt("CustomBlockMgr::SaveBlockData"); }
[[gnu::weak]] void CustomData::AddDiabledPlant(PlantType thePlantType) { NotBuilt("CustomData::AddDiabledPlant"); }
