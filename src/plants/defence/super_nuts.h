#pragma once

#include "plants/core/plant.h"

/// Heals itself and rolls out a giant nut when the player clicks it.
class SuperSunNut : public Plant {
 public:
  void SummonAndRecover();
};

/// Launches a submarine when it is given a wall-nut.
class SuperMachineNut : public Plant {
 public:
  void Summon();
};
