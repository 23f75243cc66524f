#pragma once

#include "app/prelude.h"
#include "input/input_enums.h"
#include "plants/core/plant_type.h"
#include "zombies/core/zombie_type.h"

class CobCannon;
class GardenPlant;
class IZECard;

/// The pointer on the board: what it holds and what its clicks do. Also the board's geometry.
class Mouse : public Component {
 public:
  /// The lawn ends here, and the cards' strip begins.
  static constexpr float kBankEdge = 3.7f;
  /// A roof climbs at `kRoofSlope` as far as x = `kRoofRidge`, and is level from there.
  static constexpr float kRoofRidge = 1.5f, kRoofSlope = 0.22f;

  /// A zombie card places nothing further left.
  static constexpr int kFirstZombieColumn = 5;
  /// On a mirror board, the rows from here down only copy those above.
  static constexpr int kFirstMirroredRow = 3;

  static inline Ref<Mouse> Instance;

  void Created() override;
  void FirstFrame() override;
  void Frame() override;
  void PhysicsStep() override;

  // Geometry of the current board.
  static float GetBoxXFromColumn(int theColumn);
  static float GetBoxYFromRow(int theRow);
  /// The row's ground at `x`, which slopes on a roof.
  static float GetLandY(float x, int theRow);
  /// Both are held to the grid.
  static int GetColumnFromX(float x);
  static int GetRowFromY(float x, float y);
  /// The ground at the centre of a cell.
  static Vec2 CellGround(int theColumn, int theRow) {
    const float x = GetBoxXFromColumn(theColumn);
    return {x, GetLandY(x, theRow)};
  }

  // Where it is.
  Ref<Board> board;
  float mouseX = 0, mouseY = 0;
  int theMouseColumn = 0, theMouseRow = 0;
  float theBoxXofMouse = 0, theBoxYofMouse = 0;

  static RefList<Plant> GetPlantsOnMouse(const RefList<Collider>& hits);
  static RefList<Zombie> GetZombiesOnMouse(const RefList<Collider>& hits);

  // What it holds.
  MouseItemType mouseItemType = MouseItemType::Nothing;
  Ref<Node> theItemOnMouse;  // follows the pointer
  Ref<Node> preview;         // the ghost in the cell
  PlantType thePlantTypeOnMouse = PlantType::Nothing;
  ZombieType theZombieTypeOnMouse = ZombieType::Nothing;
  Ref<CardUI> theCardOnMouse;
  Ref<IZECard> theIZECardOnMouse;
  Ref<Plant> thePlantOnGlove;
  Ref<Zombie> theZombieOnGlove;
  Ref<GardenPlant> theGardenPlantOnGlove;
  Ref<CobCannon> cobCannon;  // being aimed

  void CreatePlantOnMouse(PlantType theSeedType);
  void CreateZombieOnMouse(ZombieType theZombieType);
  /// Lets go of everything; with `clearItem`, destroys what followed the pointer.
  void ClearItemOnMouse(bool clearItem);
  /// Throws away what the pointer carries, without a sound: a card it came from is free again, and a tool of the
  /// bank, which is the bank's own, goes back to its slot.
  void DiscardItem();
  /// Puts back what it holds.
  void PutDownItem();

  // Clicks.
  void LeftEvent();
  /// Puts back what it holds; with an empty hand, places the duel's vase.
  void RightEvent();
  void LeftClickWithNothing();
  void LeftClickWithSomeThing();
  void ClickOnCard(Ref<CardUI> card);
  void ClickOnIZECard(Ref<IZECard> card);
  /// True when the level's own rule for cards has used the click.
  bool ClickCard(Ref<CardUI> card);

  // The challenges' card rules.
  /// Turns every plant of the card's kind into `newType`; the card then shows `nextType`. Returns the new plants.
  RefList<Plant> TurnPlantsToNewPlants(Ref<CardUI> card, PlantType newType, PlantType nextType);
  /// With none of the card's chain left, plants its first kind in column 0 for 100 sun.
  void ResurrectionPlant(Ref<CardUI> card);
  static void ChangeCardSprite(PlantType type, Ref<CardUI> card);
  static void ChangeCost(PlantType type, Ref<CardUI> card);
  void Shooting1(Ref<CardUI> card);
  void Shooting2(Ref<CardUI> card);
  void Shooting3(Ref<CardUI> card);
  void Shooting4(Ref<CardUI> card);
  /// False for a card the gallery does not know, which is planted as usual.
  bool Shooting5(Ref<CardUI> card);
  /// False for a card that is planted as usual.
  bool BilliardBall2(Ref<CardUI> card);
  void Single(Ref<CardUI> card);
  void MatchThree1(Ref<CardUI> card);
  /// A free card on the bank.
  static void AddNewCard(PlantType type);

  // Cards.
  void TryToSetPlantByCard();
  void TryToSetZombieByCard();
  /// These act on a plant already in the cell, and return it or its successor.
  Ref<Plant> TryRepairPlant();
  Ref<Plant> TrySubmarinePlant();
  Ref<Plant> TryHamburgerPlant(PlantType thePlantType);

  // Tools.
  void TryToRemovePlant();
  void TryToPickPlant();
  void TryToSetPlantByGlove();
  void TryHammerZombie();
  void ReinforcePlant();
  bool DisassemblePlant(Ref<Plant> plant);
  void SetPlantLevel(Ref<Plant> plant);
  void ReturnPlantToGarden(Ref<Plant> plant);
  void PayBackSun(Ref<Plant> plant);

 private:
  Vec2 Point() const { return {mouseX, mouseY}; }
  bool HoldsPreview() const;
  /// Puts back what it holds if the pointer is above the lawn, and says so.
  bool CancelledAboveLawn();
  /// The plant that a shovel or glove takes: a pumpkin, else the one in front.
  Ref<Plant> FrontPlant(bool potsLast = false) const;

  void CarryItem();
  void UpdatePreview();
  std::optional<Vec2> PreviewPlace() const;
  void UpdateCell();
  void LightFusionPartners();
  void LightToolTarget();

  bool ClickOnPlant(Ref<Plant> plant);
  void DropPreview();
  bool FeedGlovePlant(Ref<Plant> eater);
  Ref<Plant> ActOnPlantInCell(PlantType kind);
  void PlantCopies(PlantType kind);
  void SpendCard(Ref<CardUI> card, Ref<Plant> plant);

  void LiftPlant(Ref<Plant> plant);
  void LiftGardenPlant();
  void LiftZombie();
  void HoldLifted(PlantType kind);
  void DropOnOwnCell();
  void DropZombie();
  void AimCannon(Ref<CobCannon> cannon);
  void FireCannon();

  /// Match-three: a plant dragged towards a neighbour changes places with it.
  void SwapUpdate();
  void Swap(Ref<Plant> plant, Ref<Plant> other);

  Ref<Plant> dragged_;
  bool pressedOnMenu_ = false;
};
