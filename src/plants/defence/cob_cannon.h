#pragma once

#include "plants/core/plant.h"

/// A two-cell cannon that the player aims.
class CobCannon : public Plant {
 public:
  bool avaliable = false;  // loaded
  Vec2 target;

  /// Fires at `target`.
  void StartShoot();
};
