// Stand-ins that give way to the real definitions. Delete this file once MenuText is built.

#include "app/buttons.h"

// clang-format off
[[gnu::weak]] void MenuText::UpdateText(std::string_view text) { NotBuilt("MenuText::UpdateText"); }
