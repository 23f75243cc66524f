#pragma once

#include <utility>

#include "app/prelude.h"
#include "plants/core/plant_type.h"

struct PlantingOptions {
  Ref<Plant> movingPlant;  // moved there, in place of a new plant
  Vec2 puffV;              // a position in place of the cell's, unless zero
  bool isFreeSet = false;  // without the cell test
  bool withEffect = true;  // sound and dust
};

/// Puts plants on the current board, fusing them with what stands there, and makes copies for show.
class CreatePlant {
 public:
  // Placing.
  /// None when the cell refuses it.
  static Ref<Plant> SetPlant(int newColumn, int newRow, PlantType theSeedType, const PlantingOptions& options = {});
  static void SetLayer(Ref<Plant> plant, int theColumn, int theRow);
  static void SetPuffTransform(Ref<Plant> plant);
  static void SetPuffLayer(Ref<Plant> plant, bool isLower, int theRow);
  /// Adds `level` to the light of the cells within `range`.
  static void AdjustLightLevel(int boxX, int boxY, int level, int range);
  static bool InTheSameBox(Ref<Plant> p1, Ref<Plant> p2);
  /// It needs bare ground.
  static bool OnHardLand(PlantType theSeedType);
  static bool IsPuff(PlantType theSeedType);

  // Cell tests. The cell must be on the grid.
  static bool CheckBox(int theBoxColumn, int theBoxRow, PlantType theSeedType);
  /// The left and right partners of a kind that fills two cells.
  static std::optional<std::pair<Ref<Plant>, Ref<Plant>>> FindNeedPlants(int theColumn, int theRow,
                                                                         PlantType needTheSeedType,
                                                                         PlantType theCurrentPlantType);

  // Fusion.
  /// Fuses the kind with what the cell holds. The result, or none.
  static Ref<Plant> CheckMix(int theColumn, int theRow, PlantType theUsedType);
  /// True when a fusion into that kind is refused here.
  static bool MixFail(int theBoxColumn, int theBoxRow, PlantType newPlantType);
  /// Its recipe is still locked behind a challenge.
  static bool Lim(PlantType theSeedType);
  /// Its recipe needs a travel unlock; says so on the message line.
  static bool LimTravel(PlantType theSeedType);

  // Copies for show; none for a kind without a template.
  /// A still picture inside a wrapper tagged "Preview".
  static Ref<Node> CreatePlantPreview(PlantType theSeedType, Color color, Ref<Node> parent, Vec2 position);
  static Ref<Node> SetPlantInAlmamac(Vec2 position, PlantType theSeedType);
  /// Returns the pot.
  static Ref<Node> SetPlantInGarden(int column, int row, PlantType theSeedType, Ref<Node> parent, bool preview = false,
                                    bool inGarden = true);
  /// Removes the particle systems of a whole branch.
  static void DestoryParticle(Ref<Node> root);

 private:
  static Ref<Plant> FuseOnCell(int column, int row, PlantType kind, Ref<Plant> movingPlant);
  static void LeaveCell(Ref<Plant> plant, int newColumn, int newRow);
  static void SetTransform(Ref<Plant> plant, Vec2 position);
  static void SetPlantAttributes(Ref<Plant> plant);
  static void AddToList(Ref<Plant> plant);
  static void UniqueEvent(PlantType theSeedType, Ref<Plant> plant, int theRow);
  static void CreatePlantParticle(int column, int row, Vec2 position);

  static bool OnlyPuffsAllowed();
  static bool CheckFlying(int column, int row);
  static bool PotCheck(int column, int row);
  static bool PresentCheck(int column, int row);
  static bool MixBombCheck(int column, int row);
  static bool PumpkinCheck(int column, int row);
  static bool CheckPuff(int column, int row);
  static bool DoubleBoxCheck(int column, int row, PlantType kind);

  static bool UseUpParents(Ref<Plant> parent, PlantType theUsedType, PlantType result);
  static void MixEvent(PlantType theSeedType, Ref<Plant> result, int theRow);
  static Ref<Plant> SpreadPuff(int theColumn, int theRow, PlantType theUsedType);
  static Ref<Plant> PuffToFume(int column, int row, int puffNum);
  static Ref<Plant> PuffToScaredy(int column, int row, int puffNum);
};
