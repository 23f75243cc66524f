// Stand-ins that give way to the real definitions. Delete this file once CustomPlantManager is built.

#include "side/custom_plant_manager.h"

// clang-format off
[[gnu::weak]] bool CustomPlantManager::SetCustomPlant(Ref<Plant> plant) { NotBuilt("CustomPlantManager::SetCustomPlant"); return {}; }
[[gnu::weak]] std::optional<CustomPlant> CustomPlantManager::GetPlantData(PlantType thePlantType) { NotBuilt("CustomPlantManager::GetPlantData"); return {}; }
[[gnu::weak]] void CustomPlantManager::SetCustomCard(Ref<CardUI> card) { NotBuilt("CustomPlantManager::SetCustomCard"); }
