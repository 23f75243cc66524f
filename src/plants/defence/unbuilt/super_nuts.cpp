// Stand-ins that give way to the real definitions. Delete this file once they are built.

#include "plants/defence/super_nuts.h"

// clang-format off
[[gnu::weak]] void SuperSunNut::SummonAndRecover() { NotBuilt("SuperSunNut::SummonAndRecover"); }
[[gnu::weak]] void SuperMachineNut::Summon() { NotBuilt("SuperMachineNut::Summon"); }
