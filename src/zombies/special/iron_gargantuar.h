#pragma once

#include "zombies/core/zombie.h"

/// A giant in an iron mask, which a magnet can take.
class IronGargantuar : public Zombie {
 public:
  void LoseIronHead() { NotBuilt("IronGargantuar::LoseIronHead"); }
};
