// Stand-ins that give way to the real definitions. Delete this file once PrizeMgr is built.

#include "levels/prize_mgr.h"

// Ends as soon as it runs, which gives the two Sequence methods below something valid to return.
static Sequence Nothing() { co_return; }

// clang-format off
[[gnu::weak]] void PrizeMgr::FirstFrame() { NotBuilt("PrizeMgr::FirstFrame"); }
[[gnu::weak]] void PrizeMgr::Frame() { NotBuilt("PrizeMgr::Frame"); }
[[gnu::weak]] void PrizeMgr::Click() { NotBuilt("PrizeMgr::Click"); }
[[gnu::weak]] void PrizeMgr::GoBack() { NotBuilt("PrizeMgr::GoBack"); }
[[gnu::weak]] void PrizeMgr::AdvantureSettings() { NotBuilt("PrizeMgr::AdvantureSettings"); }
[[gnu::weak]] void PrizeMgr::TravelAchievement() { NotBuilt("PrizeMgr::TravelAchievement"); }
[[gnu::weak]] void PrizeMgr::RestartBoss2() { NotBuilt("PrizeMgr::RestartBoss2"); }
// A plain function, so NotBuilt reports at the call and not when the sequence is awaited.
[[gnu::weak]] Sequence PrizeMgr::MoveAndScaleObject() { NotBuilt("PrizeMgr::MoveAndScaleObject"); return Nothing(); }
[[gnu::weak]] Sequence PrizeMgr::LightOutT() { NotBuilt("PrizeMgr::LightOutT"); return Nothing(); }
