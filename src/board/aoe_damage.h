#pragma once

#include "app/prelude.h"
#include "zombies/core/zombie_enums.h"

/// Round blasts that hurt the zombies on `layerMask` within `range`.
class AoeDamage {
 public:
  /// In its own row.
  static void SmallBomb(Vec2 position, float range, LayerMask layerMask, int theRow, int theDamage);
  /// Within one row. True when it hit something.
  static bool MidBomb(Vec2 position, float range, LayerMask layerMask, int theRow, int theDamage);
  /// Within two rows.
  static void BigBomb(Vec2 position, float range, LayerMask layerMask, int theRow, int theDamage);
  /// In its own row, also under water and under ground.
  static void SmallBombPotato(Vec2 position, float range, LayerMask layerMask, int theRow, int theDamage);

  /// The zombies in the circle that are not charmed and stand at most `rangeRow` rows from `theRow`.
  static RefList<Zombie> Enemies(Vec2 position, float range, LayerMask layerMask, int theRow, int rangeRow);

  /// The states that each sort of blast reaches.
  static bool InLandAoeRange(ZombieStatus theZombieStatus);
  static bool PotatoAoeRange(ZombieStatus theZombieStatus);

 private:
  static bool Bomb(Vec2 position, float range, LayerMask layerMask, int theRow, int theDamage, int rangeRow);
  static void BombPotato(Vec2 position, float range, LayerMask layerMask, int theRow, int theDamage, int rangeRow);
};
