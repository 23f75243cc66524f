// Stand-ins that give way to the real definitions. Delete this file once InGameUIMgr is built.

#include "input/in_game_ui_mgr.h"

// clang-format off
[[gnu::weak]] void InGameUIMgr::Created() { NotBuilt("InGameUIMgr::Created"); }
[[gnu::weak]] void InGameUIMgr::FirstFrame() { NotBuilt("InGameUIMgr::FirstFrame"); }
[[gnu::weak]] void InGameUIMgr::Frame() { NotBuilt("InGameUIMgr::Frame"); }
[[gnu::weak]] void InGameUIMgr::PauseGame() { NotBuilt("InGameUIMgr::PauseGame"); }
[[gnu::weak]] void InGameUIMgr::AddCardToBank(Ref<CardUI> card, bool quick) { NotBuilt("InGameUIMgr::AddCardToBank"); }
[[gnu::weak]] void InGameUIMgr::RemoveCardFromBank(Ref<CardUI> card) { NotBuilt("InGameUIMgr::RemoveCardFromBank"); }
[[gnu::weak]] bool InGameUIMgr::UnlockCard(PlantType theSeedType) { NotBuilt("InGameUIMgr::UnlockCard"); return {}; }
