#pragma once

#include "app/prelude.h"
#include "plants/core/plant_type.h"

/// The almanac's page of plants: a list of cards, and the window of the kind that was clicked.
class AlmanacPlantCtrl : public Component {
 public:
  static inline Ref<AlmanacPlantCtrl> Instance;

  int plantSelected = -1;
  std::string cardGroupPath;
  bool buildCards = false;
  // The numbers that this page lists.
  int fromKind = 0, toKind = kPlantTypeSlots - 1;
  Ref<Node> localShowPlant, localCardBank, localMixGroup;
  Ref<Node> basicCard;  // the list: the first child
  Vec2 v{5.45f, 1.4f};  // where the plant stands

  void Created() override { Instance = this; }
  void FirstFrame() override;

  /// Shows the kind whose card was clicked; a card of the main list also opens the kind's fusions.
  void GetSeedType(PlantType theSeedType, bool isBasicCard);
  /// Closes the fusions and goes back to the list.
  void ShowBasicCard();
  /// The window that suits where the kind grows.
  static std::string GetPath(PlantType theSeedType);
};
