#pragma once

#include <array>

#include "zombies/core/zombie_type.h"

/// What each zombie kind starts with, before the board's health factors.
class ZombieData {
 public:
  struct ZombieData_ {
    int theAttackDamage;
    int theMaxHealth;
    int theFirstArmorMaxHealth;   // worn: cone, bucket, helmet, balloon
    int theSecondArmorMaxHealth;  // held: newspaper, door, ladder
  };

  static void InitZombieData();
  /// All zero for a number that is no kind; throws `std::out_of_range` for one outside the table.
  static const ZombieData_& Of(ZombieType type) { return zombieData.at(static_cast<size_t>(type)); }

 private:
  struct Row;
  static void Store(std::initializer_list<Row> rows);
  static void PlantZombie();
  static void TravelZombie();

  static inline std::array<ZombieData_, kZombieTypeSlots> zombieData{};
};
