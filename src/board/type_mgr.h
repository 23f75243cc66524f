#pragma once

#include "plants/core/plant_enums.h"
#include "plants/core/plant_type.h"
#include "zombies/core/zombie_type.h"

/// Sorts plant and zombie kinds into families, in constant time. `Nothing` belongs to none.
class TypeMgr {
 public:
  /// `tag` with the flags of the kind's families raised. None is lowered, so a template can add its own.
  static PlantTag GetPlantTag(PlantType type, PlantTag tag = {});

  static bool IsPotatoMine(PlantType type);
  /// Includes the tall nuts and the pumpkins.
  static bool IsNut(PlantType type);
  static bool IsTallNut(PlantType type);
  /// The rolling nuts.
  static bool BigNut(PlantType type);
  static bool IsPumpkin(PlantType type);
  /// Includes the spike rocks.
  static bool IsCaltrop(PlantType type);
  static bool IsSpickRock(PlantType type);
  static bool IsTangkelp(PlantType type);
  static bool IsWaterPlant(PlantType type);
  /// Clears the fog close by.
  static bool IsSmallRangeLantern(PlantType type);
  /// Clears the fog widely.
  static bool IsPlantern(PlantType type);
  static bool FlyingPlants(PlantType type);
  /// Up to three share a cell.
  static bool IsPuff(PlantType type);
  static bool IsMagnetPlants(PlantType type);
  static bool IsPot(PlantType type);
  /// Fills two cells.
  static bool DoubleBoxPlants(PlantType type);
  static bool IsIcePlant(PlantType type);
  static bool IsFirePlant(PlantType type);
  static bool UmbrellaPlants(PlantType type);
  /// An upgrade, whose card is planted on its base kind.
  static bool IsSpecialPlant(PlantType type);
  static bool IsCustomPlant(PlantType type);

  static bool IsAirZombie(ZombieType type);
  static bool WaterZombie(ZombieType type);
  /// A vehicle: spikes wreck it and garlic does not divert it.
  static bool IsDriverZombie(ZombieType type);
  /// A giant: it cannot be swallowed, and a squash does not kill it outright.
  static bool IsGargantuar(ZombieType type);
  /// Too big for the converting umbrellas.
  static bool BigZombie(ZombieType type);
  static bool IsBossZombie(ZombieType type);
  /// Held back from early waves.
  static bool EliteZombie(ZombieType type);
  /// Held back from early waves.
  static bool UltimateZombie(ZombieType type);
  /// Never comes out of a mystery box.
  static bool NotRandomZombie(ZombieType type);
  /// Never comes out of a charmed mystery box.
  static bool UselessHypnoZombie(ZombieType type);
  /// Never dropped by a bungee.
  static bool NotRandomBungiZombie(ZombieType type);
};
