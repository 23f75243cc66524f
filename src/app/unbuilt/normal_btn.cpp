// Stand-ins that give way to the real definitions. Delete this file once NormalBtn is built.

#include "app/buttons.h"

// clang-format off
[[gnu::weak]] void NormalBtn::FirstFrame() { NotBuilt("NormalBtn::FirstFrame"); }
[[gnu::weak]] void NormalBtn::PointerEnter() { NotBuilt("NormalBtn::PointerEnter"); }
[[gnu::weak]] void NormalBtn::PointerLeave() { NotBuilt("NormalBtn::PointerLeave"); }
[[gnu::weak]] void NormalBtn::PointerPress() { NotBuilt("NormalBtn::PointerPress"); }
[[gnu::weak]] void NormalBtn::PointerClick() { NotBuilt("NormalBtn::PointerClick"); }
