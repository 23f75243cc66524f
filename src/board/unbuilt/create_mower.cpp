// Stand-ins that give way to the real definitions. Delete this file once CreateMower is built.

#include "board/create_mower.h"

// clang-format off
[[gnu::weak]] void CreateMower::SetMower(const Table<RoadType, kMostRows>& roadtype) { NotBuilt("CreateMower::SetMower"); }
[[gnu::weak]] void CreateMower::SetMowerOnRoad(int theRow, RoadType type) { NotBuilt("CreateMower::SetMowerOnRoad"); }
