#pragma once

#include "zombies/core/zombie.h"

/// Floats over the lawn until it is brought down.
class BalloonZombie : public Zombie {
 public:
  void Fall() { NotBuilt("BalloonZombie::Fall"); }
};
