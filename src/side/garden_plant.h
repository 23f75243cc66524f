#pragma once

#include "app/prelude.h"
#include "plants/core/plant_type.h"

/// A potted plant of the garden. It sits on the pot that `CreatePlant::SetPlantInGarden` makes.
class GardenPlant : public Component {
 public:
  PlantType thePlantType = PlantType::Peashooter;
  int thePlantColumn = 0, thePlantRow = 0;
  bool preview = false;  // a copy that follows the pointer
  Ref<Node> shadow;      // the pot's
  Ref<Node> plantObject;
  Ref<Node> plantPos;  // the figure's shadow, which stays in place when the figure is scaled
  Vec2 plantScale;     // fully grown

  void Created() override;

  /// Where the garden screen has that slot; the origin if it has none.
  static Vec2 SlotPosition(int column, int row);
};
