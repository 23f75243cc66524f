// Stand-ins that give way to the real definitions. Delete this file once they are built.

#include "plants/attack/hamburger.h"

// clang-format off
[[gnu::weak]] bool Hamburger::AddStage(PlantType thePlantType) { NotBuilt("Hamburger::AddStage"); return {}; }
