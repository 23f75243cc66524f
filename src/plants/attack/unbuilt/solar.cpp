// Stand-ins that give way to the real definitions. Delete this file once Solar is built.

#include "plants/attack/solar.h"

// clang-format off
[[gnu::weak]] void Solar::SetDamage() { NotBuilt("Solar::SetDamage"); }
