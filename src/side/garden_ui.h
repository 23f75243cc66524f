#pragma once

#include "app/buttons.h"
#include "app/prelude.h"
#include "plants/core/plant_type.h"
#include "side/garden_data.h"

class GardenPlant;
class GardenTool;

/// One slot of the garden scene.
class GardenBox : public Component {
 public:
  int column = 0, row = 0;
};

/// Marks the garden scene.
class Garden : public Component {};

/// The garden's screen: one page of 8 x 4 pots, or the store.
class GardenUI : public Component {
 public:
  static inline Ref<GardenUI> Instance;

  int currentPage = 0;
  bool inStore = false;
  Ref<Node> gardenObject;  // the scene; plants, coins and care animations live under it
  RefList<GardenPlant> gardenPlants;
  RefList<GardenBox> gardenBoxes;
  Ref<GardenBox> currentBox;
  Ref<GardenTool> toolOnMouse;
  Ref<GardenPlant> plantOnGlove, plantOnWheel;
  Ref<Node> plantFollowMouse, plantPreview;
  Ref<Node> QuitStore;
  Ref<Text> currentPageText, currentPageText2;
  /// The page's entries that cannot be shown, which its saves keep.
  List<GardenPlantData> unshown;

  void Created() override;
  void FirstFrame() override;
  void Frame() override;
  void PhysicsStep() override;
  void Destroyed() override;

  void EnterNextPage();
  void EnterLastPage();
  void EnterStore();
  void ExitStore();
  void MovePlant(Ref<GardenPlant> plant, bool glove);
  bool TryMixPlant(Ref<GardenPlant> plant1, Ref<GardenPlant> plant2, int column, int row);
  static PlantType GetStorePlant();

  /// The glove takes a plant: a copy follows the pointer and a faint one marks the slot under it.
  void LiftOnGlove(Ref<GardenPlant> plant);
  /// Takes the glove's plant back to its pot.
  void DropGlove();
  /// Writes the wheelbarrow's rider back into a page, as leaving the screen would otherwise lose it.
  void KeepRider();
  /// The plants the tool on the pointer would act on.
  RefList<GardenPlant> Targets(Vec2 point) const;

 private:
  void PressLeft(Vec2 point);
  void ClearShown(bool keepRider);
  void ShowPage();
  void SetLabels(std::string_view text);
  Ref<GardenPlant> PlantAt(int column, int row) const;
};

NAMED_ENUM(GartenBtnType, NextGarden = 0, Help = 1, LastGarden = 2, Store = 3, ExitStore = 4);

/// A button of the garden screen.
class GardenBtn : public UIBtn {
 public:
  GartenBtnType type = GartenBtnType::NextGarden;
  bool active = false;

  void PointerClick() override;
};

/// The answer buttons of the buy and sell dialogs.
class ConfrimBtn : public UIBtn {
 public:
  Ref<GardenPlant> plant;
  Ref<GardenTool> gardenTool;
  bool yes = false, buy = false;

  void PointerClick() override;
};

/// The money counter, where coins fly to.
class GardenMoney : public Component {
 public:
  static inline Ref<GardenMoney> Instance;
  Ref<Text> textMesh;
  Ref<Node> pos;

  void Created() override;
  void Frame() override;
};
