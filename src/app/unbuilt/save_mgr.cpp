// Stand-ins that give way to the real definitions. Delete this file once SaveMgr is built.

#include "app/save_info.h"

// clang-format off
[[gnu::weak]] void SaveMgr::SaveBoard(int level) { NotBuilt("SaveMgr::SaveBoard"); }
[[gnu::weak]] void SaveMgr::LoadBoard(int level) { NotBuilt("SaveMgr::LoadBoard"); }
[[gnu::weak]] void SaveMgr::ClearBoard(int level) { NotBuilt("SaveMgr::ClearBoard"); }
[[gnu::weak]] void SaveMgr::SavePlants() { NotBuilt("SaveMgr::SavePlants"); }
[[gnu::weak]] void SaveMgr::LoadLily(const SurvivalData& data) { NotBuilt("SaveMgr::LoadLily"); }
[[gnu::weak]] void SaveMgr::LoadPot(const SurvivalData& data) { NotBuilt("SaveMgr::LoadPot"); }
[[gnu::weak]] void SaveMgr::LoadPlant(const SurvivalData& data) { NotBuilt("SaveMgr::LoadPlant"); }
[[gnu::weak]] void SaveMgr::LoadTravelData(const SurvivalData& data) { NotBuilt("SaveMgr::LoadTravelData"); }
