#pragma once

#include "app/prelude.h"
#include "plants/core/plant_type.h"

/// A potted plant of the garden. It sits on the pot that `CreatePlant::SetPlantInGarden` makes.
class GardenPlant : public Component {
 public:
  PlantType thePlantType = PlantType::Peashooter;
  int thePlantColumn = 0, thePlantRow = 0;
  int growStage = 0;      // 0 to 2
  int love = 0;           // 0 to 100
  float battleTimer = 0;  // its rest before it may fight again
  bool preview = false;   // a copy that follows the pointer
  Ref<Node> shadow;       // the pot's
  Ref<Node> plantObject;
  Ref<Node> plantPos;  // the figure's shadow, which stays in place when the figure is scaled
  Vec2 plantScale;     // fully grown

  void Created() override;

  void SetBrightness(float b);
  void Die();

  /// Where the garden screen has that slot; the origin if it has none.
  static Vec2 SlotPosition(int column, int row);
};

/// The potted sprout that a zombie may drop.
class GardenPrize : public Component {
 public:
  /// The player has clicked it.
  void Active();
};

/// A coin that a garden plant gives.
class MoneyInGarden : public Component {
 public:
  ItemType theCoinType = ItemType::SilverCoin;

  void FirstFrame() override;
};
