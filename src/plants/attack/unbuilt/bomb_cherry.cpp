// Stand-ins that give way to the real definitions. Delete this file once BombCherry is built.

#include "plants/attack/bomb_cherry.h"

// clang-format off
[[gnu::weak]] void BombCherry::Created() { NotBuilt("BombCherry::Created"); }
[[gnu::weak]] void BombCherry::FirstFrame() { NotBuilt("BombCherry::FirstFrame"); }
