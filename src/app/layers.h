#pragma once

#include "app/prelude.h"

inline constexpr int kMostRows = 12;
inline constexpr int kMostColumns = 24;

/// The sorting layers that every row has, from back to front. Templates name them "plant0", "zombie11" and so on.
///
/// The whole order is "Default" (scenery, shadows, pads and pots), row 0 to row 11, "fog", "up", "up1", "UI".
enum class Row { PumpkinBack, PlantLow, Plant, PumpkinFront, Fly, Zombie, Bullet, Particle };

/// A row off the grid counts as the nearest one on it.
SortingLayer RowLayer(Row part, int row);
/// That layer of the front row: for what crosses rows and must draw over all of them.
inline SortingLayer FrontLayer(Row part) { return RowLayer(part, kMostRows - 1); }

/// The collision layers, and which of them each sort of body passes through. Ready before `main` starts.
struct LayerMaskMgr {
  static void InitLayer();

  static inline LayerMask plantBulletExclude, zombieBulletExclude;
  /// For peas and spores that must reach plants, on dream boards.
  static inline LayerMask dreamBulletExclude;
  static inline LayerMask zombieExclude, hypnoZombieExclude;

  static inline Layer BulletLayer, ZombieBulletLayer, ZombieLayer, MindControlledZombieLayer;

  // For queries.
  static inline LayerMask enemies;               // zombies that are not charmed
  static inline LayerMask MindControlledZombie;  // those that are
  static inline LayerMask plants;                // torches included
  static inline LayerMask bullets;               // of both sides
  static inline LayerMask ladders;
  static inline LayerMask
      struck;  // what a giant's smash and a zombie's blast reach: plants, zombies of both sides, vases
};
