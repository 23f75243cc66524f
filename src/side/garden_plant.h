#pragma once

#include "app/prelude.h"
#include "plants/core/plant_type.h"
#include "side/garden_data.h"

/// A potted plant of the garden. It sits on the pot that `CreatePlant::SetPlantInGarden` makes, and also waits beside
/// a garden battle.
class GardenPlant : public Component {
 public:
  PlantType thePlantType = PlantType::Peashooter;
  int thePlantColumn = 0, thePlantRow = 0;
  int growStage = 0;   // 0 to 2: a third, two thirds and full size
  int waterLevel = 0;  // 0 to 100
  int love = 0;        // 0 to 100
  int64_t nextTime = 0;
  GardenToolType needTool = GardenToolType::Water;
  int page = 0;
  int64_t currentTime = 0;
  bool ready = false;    // it waits for its care and shows its bubble
  bool preview = false;  // a see-through copy that marks where a moved plant would go
  bool onWheelBarrow = false;
  float battleTimer = 0;  // its rest before it may fight again
  Ref<Node> shadow;       // the pot's
  Ref<Node> plantObject;
  Ref<Node> plantPos;  // the figure's shadow, which stays in place when the figure is scaled
  Vec2 plantScale;     // fully grown
  Ref<Animator> anim;
  Ref<SortingGroup> sortingGroup;
  Ref<Node> info;
  Ref<Text> infoText;
  Ref<Node> Bubble;
  RefList<SpriteRenderer> spriteRenderers;
  float timeUpdater = 0, infoShowTime = 0, brightness = 1;

  void Created() override;
  void FirstFrame() override;
  void Frame() override;
  void PhysicsStep() override;

  void Watered(GardenToolType tool);
  void Fertized(GardenToolType tool);
  void Develop(GardenToolType tool);
  void EnableInfo();
  void SetBrightness(float b);
  void SetColor(float r, float g, float b, float a);
  void Die();

  /// Copies a page entry's care state.
  void TakeState(const GardenPlantData& data);
  /// Where the garden screen has that slot; the origin if it has none.
  static Vec2 SlotPosition(int column, int row);

 private:
  void CheckClock();
  void FillInfo();
  void Cared();
  void ShowGlow();
  void Coin(ItemType coin);
  Sequence Grow();
};

/// One of the eight tools of the garden screen.
class GardenTool : public Component {
 public:
  GardenToolType type = GardenToolType::Water;
  Ref<Node> parent;  // its slot on the tool bar
  Ref<Collider> collider;
  Ref<GardenUI> gardenManager;
  Ref<GardenPlant> plantOnWheel;  // the wheelbarrow's rider

  void Created() override;
  void FirstFrame() override;
  void Frame() override;
  /// It swells under the pointer.
  void PointerEnter() override;
  void PointerLeave() override;

  void Use(Ref<GardenPlant> plant, Vec2 position);
  void PickUp();
  void PutDown();
  /// The wheelbarrow takes a plant off the page.
  void Load(Ref<GardenPlant> plant);
};

/// A short care animation; its events give the care.
class AnimTool : public Component {
 public:
  Ref<GardenPlant> plant;

  void Water();
  void Fertilze();
  void BugSpray();
  void Phonograph();
  void PlayWaterSound();
};

/// The potted sprout that a zombie may drop.
class GardenPrize : public Component {
 public:
  float existTime = 0;

  void Created() override;
  void Frame() override;
  /// The player has clicked it.
  void Active();

 private:
  bool clicked_ = false;
};

/// A coin that a garden plant gives. It pops up, flies to the money counter and is counted there.
class MoneyInGarden : public Component {
 public:
  ItemType theCoinType = ItemType::SilverCoin;
  float moveSpeed = 4, timer = 0, x = 0, y = 0, startY = 0, alpha = 1;

  void Created() override;
  void FirstFrame() override;
  void Frame() override;
};
