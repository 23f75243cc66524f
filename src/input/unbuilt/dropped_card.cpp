// Stand-ins that give way to the real definitions. Delete this file once DroppedCard is built.

#include "input/card_ui.h"

// clang-format off
[[gnu::weak]] void DroppedCard::Created() { NotBuilt("DroppedCard::Created"); }
[[gnu::weak]] void DroppedCard::FirstFrame() { NotBuilt("DroppedCard::FirstFrame"); }
[[gnu::weak]] void DroppedCard::Frame() { NotBuilt("DroppedCard::Frame"); }
[[gnu::weak]] void DroppedCard::PointerPress() { NotBuilt("DroppedCard::PointerPress"); }
[[gnu::weak]] bool DroppedCard::PickUp() { NotBuilt("DroppedCard::PickUp"); return {}; }
[[gnu::weak]] void DroppedCard::Fall() { NotBuilt("DroppedCard::Fall"); }
