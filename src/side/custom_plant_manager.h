#pragma once

#include "app/buttons.h"
#include "app/prelude.h"
#include "plants/core/plant_type.h"

namespace engine {
class TextField;
}

/// The numbers that the player has given a custom kind.
struct CustomPlant {
  PlantType thePlantType = PlantType::CustomPeashooter;
  int theAttackDamage = 20;
  float theAttackInterval = 1.5f;
  int theSun = 100;
  float theCD = 7.5f;
  int theHealth = 300;
};

/// "CustomPlantData.json".
struct SavedCustomPlantData {
  List<CustomPlant> customPlants;
};

/// The screen on which the player sets the numbers of the custom plant, and the plants that have been saved.
class CustomPlantManager : public Component {
 public:
  static inline Ref<CustomPlantManager> Instance;
  /// Loaded when first needed, and again at each save and each opening of the screen.
  static inline std::optional<List<CustomPlant>> plants;

  PlantType thePlantType = PlantType::CustomPeashooter;
  int maxAbility = 100;
  Ref<Text> abilityText;
  // The interval and the cooldown are in hundredths of a second.
  Ref<TextField> attackDamage, attackInterval, theHealthText, theCD, theSun;

  static std::string GetPath();
  static std::optional<SavedCustomPlantData> GetData();
  static void InitPlants();
  /// False if it could not be written.
  static bool SaveData(const CustomPlant& plant);
  /// Gives the plant the saved numbers of its kind. False if there are none.
  static bool SetCustomPlant(Ref<Plant> plant);
  /// Gives the card the saved price and cooldown of its kind. False if there are none.
  static bool SetCustomCard(Ref<CardUI> card);
  static std::optional<CustomPlant> GetPlantData(PlantType thePlantType);
  /// The score of numbers in those units; 0 for any that is negative.
  static int AbilityOf(int damage, int interval, int health, int cooldown, int sun);

  void Created() override;
  void Frame() override;
  int CalculateAbility() const;
  bool CheckSave() const { return CalculateAbility() <= maxAbility; }
  /// The plant of the fields, none while one of them is no number that a plant can have.
  std::optional<CustomPlant> FromFields() const;
};

/// A button of the custom plant's screen: 0 saves.
class CustomMenuBtn : public UIBtn {
 public:
  int theBtnNum = 0;
  float timer = 0;

  void Frame() override;
  void PointerClick() override;
};
