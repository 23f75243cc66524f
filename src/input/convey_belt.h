#pragma once

#include "app/prelude.h"
#include "plants/core/plant_type.h"

class DroppedCard;

/// The belt that brings free cards on the levels without a chooser.
class ConveyBeltMgr : public Component {
 public:
  static inline Ref<ConveyBeltMgr> Instance;

  RefList<Rect> belts;                // the picture's segments, from left to right
  RefList<DroppedCard> droppedCards;  // the oldest first
  Ref<Rect> cardParents;
  float time = 10;  // since the last card
  float speed = -0.5f;
  float interval = 4;
  int cardCount = 0;  // dealt so far
  List<PlantType> plants;

  void Created() override;
  void Frame() override;

  int GetCardCount(PlantType theSeedType) const;
  /// Whether the belts that deal every kind may deal this one.
  static bool FlagConveyPlant(PlantType theSeedType);

 private:
  void BeltUpdate();
  void CardUpdate();
  void NewCardUpdate();
  PlantType GetCardType();
  /// Also sets the level's pace.
  List<PlantType> GetCardPool();
  PlantType Draw(List<PlantType> pool) const;
};
