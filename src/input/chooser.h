#pragma once

#include "app/prelude.h"
#include "plants/core/plant_type.h"

/// The chooser's pages, which are its children.
class CardPage : public Component {
 public:
  static inline Ref<CardPage> Instance;

  int currentPage = 1;
  Ref<Text> label;  // says which page is open

  void Created() override { Instance = this; }
  void Frame() override;

  void NextPage() { TurnTo(currentPage + 1); }
  void LastPage() { TurnTo(currentPage - 1); }

 private:
  void TurnTo(int page);
  void OpenPage();

  bool opened_ = false;
};

/// A plant's card in the almanac's lists.
class AlmanacCard : public Component {
 public:
  PlantType theSeedType = PlantType::Peashooter;
  bool isBasicCard = false;  // of the main list
  Ref<SpriteRenderer> thePlantSprite;
  Ref<SpriteRenderer> back;  // the picture is fitted into it
  Ref<Text> textMesh;        // the price

  static Ref<AlmanacCard> CreateAlmanacCard(Ref<Node> parent, PlantType thePlantType);
  void SetTheSprite(Sprite sprite);
  /// Fits the picture into a box of the world.
  void SetSprite(Sprite sprite, const Box& box);

  void FirstFrame() override;
  void Frame() override;
  void PointerEnter() override;
  void PointerLeave() override;
  void PointerPress() override;

 private:
  void SetBrightness(float brightness);
};
