// Stand-ins that give way to the real definitions. Delete this file once SaveInfo is built.

#include "app/save_info.h"

// clang-format off
[[gnu::weak]] void SaveInfo::Created() { NotBuilt("SaveInfo::Created"); }
[[gnu::weak]] void SaveInfo::LoadPlayerData() { NotBuilt("SaveInfo::LoadPlayerData"); }
[[gnu::weak]] void SaveInfo::SavePlayerData() { NotBuilt("SaveInfo::SavePlayerData"); }
[[gnu::weak]] void SaveInfo::SaveSurvivalData(int level) { NotBuilt("SaveInfo::SaveSurvivalData"); }
[[gnu::weak]] std::optional<SurvivalData> SaveInfo::GetSurvivalData(int level) { NotBuilt("SaveInfo::GetSurvivalData"); return {}; }
[[gnu::weak]] int SaveInfo::GetMaxRound(int level) { NotBuilt("SaveInfo::GetMaxRound"); return {}; }
[[gnu::weak]] std::filesystem::path SaveInfo::GetPath(int level) { NotBuilt("SaveInfo::GetPath"); return {}; }
