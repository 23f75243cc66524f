#pragma once

#include "app/prelude.h"
#include "plants/core/plant_type.h"

/// The numbers that the player has given a custom kind.
struct CustomPlant {
  PlantType thePlantType = PlantType::CustomPeashooter;
  int theAttackDamage = 20, theHealth = 300;
  float theAttackInterval = 1.5f;
};

/// The player's saved custom plants.
class CustomPlantManager {
 public:
  /// Gives the plant the saved numbers of its kind. False if there are none.
  static bool SetCustomPlant(Ref<Plant> plant);
  /// Gives the card the saved price and cooldown of its kind.
  static void SetCustomCard(Ref<CardUI> card);
  static std::optional<CustomPlant> GetPlantData(PlantType thePlantType);
};
