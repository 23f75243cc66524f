#pragma once

#include "plants/core/plant.h"

/// A gift box. It opens into a random plant, if possible one that fuses with what its cell holds.
class Present : public Plant {
 public:
  /// It stays shut until the steered plant collects it.
  bool buff = false;

  void FirstFrame() override;
  /// The lid comes off.
  void AnimEvent();

 protected:
  /// A base kind.
  void RandomPlant();
  /// Nearly any kind.
  void SuperRandomPlant();
  /// The kinds that a gift never holds in tower defence.
  static bool TowerLim(PlantType theSeedType);

 private:
  void HappyRandomPlant();
  bool SetLevelPlant(int theColumn, int theRow, PlantType theSeedType, int level);
  std::optional<PlantType> DrawPartner() const;
  PlantType DrawBaseKind() const;
  PlantType DrawAnyKind() const;
  /// Its cell is water with no lily pad.
  bool OnOpenWater() const;
  void Refund() const;
};
