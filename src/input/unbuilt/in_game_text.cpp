// Stand-ins that give way to the real definitions. Delete this file once InGameText is built.

#include "input/in_game_text.h"

// clang-format off
[[gnu::weak]] void InGameText::Created() { NotBuilt("InGameText::Created"); }
[[gnu::weak]] void InGameText::Frame() { NotBuilt("InGameText::Frame"); }
[[gnu::weak]] Ref<InGameText> InGameText::GetIngameText() { NotBuilt("InGameText::GetIngameText"); return {}; }
[[gnu::weak]] void InGameText::EnableText(std::string_view text, float time, bool cover) { NotBuilt("InGameText::EnableText"); }
