// Stand-ins that give way to the real definitions. Delete this file once CustomBlockMgr is built.

#include "side/custom_block_mgr.h"

// clang-format off
[[gnu::weak]] std::optional<CustomBlockData> CustomBlockMgr::GetBlockData() { NotBuilt("CustomBlockMgr::GetBlockData"); return {}; }
[[gnu::weak]] void CustomBlockMgr::SaveBlockData() { NotBuilt("CustomBlockMgr::SaveBlockData"); }
[[gnu::weak]] void CustomData::AddDiabledPlant(PlantType thePlantType) { NotBuilt("CustomData::AddDiabledPlant"); }
// The almanac's zombie cards pick kinds with these; the level editor's own definitions replace them.
[[gnu::weak]] void CustomData::AddAppearZombie(ZombieType theZombieType) { appearedZombie.insert(theZombieType); SetAppearZombie(); }
[[gnu::weak]] void CustomData::RemoveAppearZombie(ZombieType theZombieType) { appearedZombie.erase(theZombieType); SetAppearZombie(); }
[[gnu::weak]] void CustomData::SetAppearZombie() { appearedZombieType = List<ZombieType>(appearedZombie.begin(), appearedZombie.end()); }
