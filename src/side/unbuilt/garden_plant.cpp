// Stand-ins that give way to the real definitions. Delete this file once GardenPlant is built.

#include "side/garden_plant.h"

// clang-format off
[[gnu::weak]] void GardenPlant::Created() { shadow = node->Find("Shadow"); NotBuilt("GardenPlant::Created"); }
[[gnu::weak]] Vec2 GardenPlant::SlotPosition(int column, int row) { NotBuilt("GardenPlant::SlotPosition"); return {}; }
[[gnu::weak]] void GardenPlant::SetBrightness(float b) { NotBuilt("GardenPlant::SetBrightness"); }
[[gnu::weak]] void GardenPlant::Die() { NotBuilt("GardenPlant::Die"); }
[[gnu::weak]] void GardenPrize::Active() { NotBuilt("GardenPrize::Active"); }
[[gnu::weak]] void MoneyInGarden::FirstFrame() { NotBuilt("MoneyInGarden::FirstFrame"); }

COMPONENT(GardenPrize, Component);
