// Stand-ins that give way to the real definitions. Delete this file once UIBtn is built.

#include "app/buttons.h"

// clang-format off
[[gnu::weak]] void UIBtn::Created() { NotBuilt("UIBtn::Created"); }
[[gnu::weak]] void UIBtn::PointerEnter() { NotBuilt("UIBtn::PointerEnter"); }
[[gnu::weak]] void UIBtn::PointerLeave() { NotBuilt("UIBtn::PointerLeave"); }
[[gnu::weak]] void UIBtn::PointerPress() { NotBuilt("UIBtn::PointerPress"); }
[[gnu::weak]] void UIBtn::PointerClick() { NotBuilt("UIBtn::PointerClick"); }
