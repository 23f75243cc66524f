#pragma once

#include "zombies/core/zombie.h"

/// Hops over plants on a stick.
class PogoZombie : public Zombie {
 public:
  void LoseJumper(int reason = 0) { NotBuilt("PogoZombie::LoseJumper"); }
};
