#pragma once

#include "app/prelude.h"
#include "modes/travel_buffs.h"
#include "plants/core/plant_type.h"

/// One buff as a small picture: of the plant that it concerns, or the common one. A click shows its text, and the
/// screen that is open gives it a meaning of its own: the level editor and the sandbox switch the buff, the start of
/// a run picks the plant, and the shop selects the offer.
class TravelBuff : public Component {
 public:
  BuffType theBuffType = BuffType::UnlockPlant;  // or the weak ultimate's mark
  int theBuffNumber = 0;                         // or an empty offer's
  PlantType thePlantType = PlantType::Nothing;   // if set, the picture
  float max = 150;                               // the side of the square that the picture fits
  int cost = 0;                                  // in the shop
  Ref<Image> image;

  void Created() override;
  void FirstFrame() override;
  void PointerEnter() override;
  void PointerLeave() override;
  void PointerClick() override;

  void ChangeSprite();
  /// The box for pointer hits, which is also the icon's own size: a card's shape, in proportion to the picture.
  static Vec2 PointerBox(float max);
  /// Green for an owned or picked buff, in the editor and the sandbox.
  void UpdateColor();
  void SetPicked(bool picked);
  /// The price, in its second child.
  void ShowCost();
};

/// The buffs of the run in the pause menu, as pages of icons, and the text of the one last clicked.
class TravelBuffMgr : public Component {
 public:
  static constexpr int kIconsPerPage = 24;
  static inline Ref<TravelBuffMgr> Instance;

  Ref<Text> text, text2;  // the text and its shadow
  Ref<Text> pageLabel;    // which page of how many
  Template grid, icon;    // a page, and one icon
  Ref<Node> pages;        // where the pages go
  RefList<Node> grids;
  int buffCount = 0;
  int currentPage = 0;

  void Created() override;
  void TurnPage(int page);
  /// After the last page comes the first.
  void NextPage();
  void ShowText(BuffType buffType, int buffNumber);

 private:
  void SetBuffIcon();
  void AddIcon(BuffType type, int number, PlantType plant = PlantType::Nothing);
  Ref<Node> GetTransform(int index);
};
