#pragma once

#include "app/prelude.h"
#include "input/input_enums.h"
#include "plants/core/plant_type.h"
#include "zombies/core/zombie_type.h"

class InGameUIMgr;

/// A seed card. Its children are the picture, the price, the cooldown bar and the shade, in that order.
class CardUI : public Component {
 public:
  void Created() override;
  void FirstFrame() override;
  void Frame() override;
  void PointerEnter() override;
  void PointerLeave() override;
  /// Chooses it, or puts it back, during card selection.
  void PointerPress() override;

  // What it plants.
  int theSeedType = 0;  // the template's number for a plant or zombie kind, copied into the two below
  PlantType thePlantType = PlantType::Peashooter;
  ZombieType theZombieType = ZombieType::NormalZombie;
  int theSeedCost = 100;
  int thePlantLevel = -1;   // -1 for none
  bool fromSystem = false;  // it ignores the balance table and the level's rules
  bool isExtra = false;     // the chooser's second, dearer copy
  bool isZombie = false;

  // Where it is.
  Ref<InGameUIMgr> thisUI;
  Ref<Node> parent;  // its slot in the chooser
  bool isSelected = false;
  bool preSelected = false;  // by the level, so it stays
  int theNumberInCardSort = 0;
  bool onCardBank = true;
  bool isPickUp = false;

  // Use.
  bool isAvailable = true;
  bool disabled = false;        // for good
  float CD = 0, fullCD = 7.5f;  // `CD` counts up
  int usedTimes = 0;

  virtual void CDUpdate();
  /// True when the pointer may hold it.
  virtual bool PickUp();
  void PutDown();
  void Die();

  // Looks.
  Ref<Slider> slider;
  Ref<Text> text, textBg;
  List<Sprite> sprites;  // by level

  void SetLevel(int index);
  /// Shows the picture of `thePlantType`.
  void ChangeCardSprite();
  /// Fits a kind's picture to a card. A kind without one shows nothing.
  static void ShowPlant(Ref<Image> picture, PlantType kind);

 protected:
  enum Part { kPicture, kPrice, kCooldown, kShade };

  /// The mushrooms that cost more by day.
  static bool SleepsByDay(PlantType kind);
  void ShowCost();
  void ShowShade(bool shown);
  /// In the level editor a click bans the kind from the level. False on any other board.
  bool BanInEditor();
  void ToggleInZombieBank();

 private:
  void TakeBalance();
  /// These two say whether the card may stay, and set the prices that the level fixes.
  bool ApplyKindRules();
  bool LevelLim();

  std::optional<int> shownCost_;
};

/// A card that lies on the lawn or rides the belt, and is gone once it is planted.
class DroppedCard : public CardUI {
 public:
  static constexpr float gravity = 9.8f;

  CardMove movingWay = CardMove::Thrown;
  Vec2 velocity;
  float minY = 0;
  bool isLand = false, fallByBoss = false;
  float existTime = 0, flashTime = 0;
  bool flashing = false;
  Ref<Image> image1, image2;  // its frame and its picture

  void Created() override;
  void FirstFrame() override;
  void Frame() override;
  void PointerPress() override;
  bool PickUp() override;

  /// Knocks it off the belt.
  void Fall();

 private:
  void Tumble();
  void PositionUpdate();
  void PositionUpdate2();
  void Age();
  /// On an exchange board a base kind is traded for its price. False when the card is to be held as usual.
  bool TradeForSun();
};
