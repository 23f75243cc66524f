#pragma once

#include "zombies/core/zombie.h"

/// Drops onto a cell on a rope.
class BungiZombie : public Zombie {
 public:
  int targetColumn = 0;

  /// An umbrella sends it back up empty-handed.
  void Blocked() { NotBuilt("BungiZombie::Blocked"); }
};
