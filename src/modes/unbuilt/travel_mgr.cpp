// Stand-ins that give way to the real definitions. Delete this file once TravelMgr is built.

#include "modes/travel_mgr.h"

// clang-format off
[[gnu::weak]] void TravelMgr::Created() { NotBuilt("TravelMgr::Created"); }
// The linker takes a weak definition only when no strong one with the same signature exists, so
// both can be linked together without a clash.
[[gnu::weak]] void TravelMgr::UnlockPlantData(TravelUnlock choiceIndex) { NotBuilt("TravelMgr::UnlockPlantData"); }
// Returns after the report: no flag is set, so the buff still reads as not owned.
[[gnu::weak]] void TravelMgr::UpgradeAdvancedPlantData(AdvancedBuff index) { NotBuilt("TravelMgr::UpgradeAdvancedPlantData"); }
[[gnu::weak]] void TravelMgr::UpgradeUltimatePlantData(UltimateBuff index) { NotBuilt("TravelMgr::UpgradeUltimatePlantData"); }
[[gnu::weak]] void TravelMgr::DebuffData(Debuff index) { NotBuilt("TravelMgr::DebuffData"); }
// An empty pool is a valid answer: the shop then fills its buff slots with ultimates or sun.
[[gnu::weak]] List<AdvancedBuff> TravelMgr::GetAdvancedBuffPool() const { NotBuilt("TravelMgr::GetAdvancedBuffPool"); return {}; }
// With this empty list TravelStart::Deal would remove every icon.
[[gnu::weak]] List<PlantType> TravelMgr::AllWeakUltimatePlants() { NotBuilt("TravelMgr::AllWeakUltimatePlants"); return {}; }
// The empty view matches what the header promises for an unknown type.
[[gnu::weak]] std::string_view TravelMgr::GetText(BuffType type, int index) { NotBuilt("TravelMgr::GetText"); return {}; }
[[gnu::weak]] std::string_view TravelMgr::GetUnlockText(TravelUnlock index) { NotBuilt("TravelMgr::GetUnlockText"); return {}; }
[[gnu::weak]] std::string_view TravelMgr::GetAdvancedText(AdvancedBuff index) { NotBuilt("TravelMgr::GetAdvancedText"); return {}; }
[[gnu::weak]] std::string_view TravelMgr::GetUltimateText(UltimateBuff index) { NotBuilt("TravelMgr::GetUltimateText"); return {}; }
[[gnu::weak]] std::string_view TravelMgr::GetDebuffText(Debuff index) { NotBuilt("TravelMgr::GetDebuffText"); return {}; }
// `const` is part of the signature; without it this would not match the declaration.
[[gnu::weak]] std::set<AdvancedBuff> TravelMgr::GetUnlockedNormalUltimatePlantBuffID() const { NotBuilt("TravelMgr::GetUnlockedNormalUltimatePlantBuffID"); return {}; }
[[gnu::weak]] std::set<AdvancedBuff> TravelMgr::GetAllNormalUltimatePlantBuffID() { NotBuilt("TravelMgr::GetAllNormalUltimatePlantBuffID"); return {}; }
