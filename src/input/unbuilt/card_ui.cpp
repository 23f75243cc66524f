// Stand-ins that give way to the real definitions. Delete this file once CardUI is built.

#include "input/card_ui.h"

// clang-format off
[[gnu::weak]] void CardUI::Created() { NotBuilt("CardUI::Created"); }
// A weak symbol loses to a strong one of the same name at link time, so `CardUI` methods can be
// supplied one by one without a duplicate-definition error.
[[gnu::weak]] void CardUI::FirstFrame() { NotBuilt("CardUI::FirstFrame"); }
[[gnu::weak]] void CardUI::Frame() { NotBuilt("CardUI::Frame"); }
[[gnu::weak]] void CardUI::PointerEnter() { NotBuilt("CardUI::PointerEnter"); }
[[gnu::weak]] void CardUI::PointerLeave() { NotBuilt("CardUI::PointerLeave"); }
[[gnu::weak]] void CardUI::PointerPress() { NotBuilt("CardUI::PointerPress"); }
[[gnu::weak]] void CardUI::CDUpdate() { NotBuilt("CardUI::CDUpdate"); }
// The empty braces make a `bool` false, so if `NotBuilt` returns, the caller gets false for every
// card.
[[gnu::weak]] bool CardUI::PickUp() { NotBuilt("CardUI::PickUp"); return {}; }
[[gnu::weak]] void CardUI::PutDown() { NotBuilt("CardUI::PutDown"); }
[[gnu::weak]] void CardUI::Die() { NotBuilt("CardUI::Die"); }
[[gnu::weak]] void CardUI::SetLevel(int index) { NotBuilt("CardUI::SetLevel"); }
[[gnu::weak]] void CardUI::ChangeCardSprite() { NotBuilt("CardUI::ChangeCardSprite"); }
