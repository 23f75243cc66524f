// Stand-ins that give way to the real definitions. Delete this file once they are built.

#include "plants/defence/cob_cannon.h"

// clang-format off
[[gnu::weak]] void CobCannon::StartShoot() { NotBuilt("CobCannon::StartShoot"); }
