// Stand-ins that give way to the real definitions. Delete this file once they are built.

#include "plants/attack/doom_fume.h"

// clang-format off
[[gnu::weak]] void DoomFume::Shoot() { NotBuilt("DoomFume::Shoot"); }
