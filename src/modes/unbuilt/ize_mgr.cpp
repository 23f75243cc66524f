// Stand-ins that give way to the real definitions. Delete this file once IZEMgr is built.

#include "modes/ize_mgr.h"

// clang-format off
[[gnu::weak]] bool IZEMgr::AddCardToBank(Ref<CardUI> card) { NotBuilt("IZEMgr::AddCardToBank"); return {}; }
[[gnu::weak]] void IZEMgr::RemoveCardFromBank(Ref<CardUI> card) { NotBuilt("IZEMgr::RemoveCardFromBank"); }
[[gnu::weak]] void IZEMgr::PauseGame() { NotBuilt("IZEMgr::PauseGame"); }
