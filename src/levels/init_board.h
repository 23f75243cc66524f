#pragma once

#include "app/prelude.h"
#include "plants/core/plant_type.h"

struct RandomVectorGenerator {
  /// Points scattered over an area, kept apart as far as it has room for.
  static List<Vec2> GenerateRandomVectors(int numberOfVectorsToGenerate, Box area, float minDistance);
};

/// A level's opening: the look at the zombies, the choice of cards, the mowers and the call to plant.
class InitBoard : public Component {
 public:
  enum class Pan { Left, Right };

  static inline Ref<InitBoard> Instance;

  Ref<Board> board;
  bool lookingLawn = false, moving = false;
  Vec2 cameraPosition;  // to return to after a look at the lawn

  void Created() override;
  void Frame() override;

  /// Places the battle's interface, with the cards that the level chooses.
  void InitSelectUI();
  void PreSelectCard();
  /// Puts a card into the bank for good: the chooser's if it has one, else a new one.
  Ref<CardUI> PreSelect(PlantType theSeedType);
  /// A new card in the bank; with `shadow` it starts shaded.
  Ref<CardUI> CreateCard(PlantType theSeedType, bool shadow);
  /// Fills the bank of a level that offers no choice.
  void AddCard();
  /// Draws the cards that a later playthrough forces on the player, to suit that adventure level's ground.
  static void DrawRandomPlants(int level);
  /// The battle camera's size and height. A six-row lawn reaches lower than the view that fits five, so it is seen a
  /// little wider and lower: its last row, that row's mower and the labels at the foot of the screen all show, and the
  /// cards still clear its top row.
  static float ViewSize(const Board& board);
  static float ViewY(const Board& board);
  void StartInit();
  /// Straight into the battle.
  void QuickInGame();
  /// Goes on after a dialog has held the opening up.
  void ContinueLevel();
  void ShowUI();
  void LookLawn();
  /// The cards are chosen. False when the choice is not open to be ended now.
  bool RemoveUI();
  bool CheckIfOptionalCard() const;

  void RightMoveCamera();
  void LeftMoveCamera();
  void MoveOverEvent(Pan direction);
  void InitZombieFromList();
  void InitMower();
  void ReadySetPlant();

  /// Slides a part of the interface up by `distance`, or down for a negative one.
  static Sequence MoveDirection(Ref<Node> obj, float distance);
  static float EaseInOut(float t);
  /// Raises the order of a figure's pictures, but not its shadow's.
  static void ResetLayer(Ref<Node> obj, int baseLayer);

 private:
  /// The camera is back from the crowd.
  void PrepareLawn();
  void AddGardenCards();
  static void ShadeBank();
  Sequence MoveObject(Vec2 endPos, float speed, Pan direction, Ref<Node> obj);
  Sequence LookTheLawn(Vec2 target, Ref<Node> obj, float moveSpeed);
  Sequence DisLookTheLawn(Vec2 target, Ref<Node> obj, float moveSpeed);
  Sequence MoveMowers(Ref<Node> mower);
  Sequence DecreaseVolume();
};
