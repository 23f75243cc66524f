#pragma once

#include "plants/attack/shooter.h"

/// Grows a layer for each fitting plant that it is fed.
class Hamburger : public Shooter {
 public:
  /// True when it took the plant.
  bool AddStage(PlantType thePlantType);
};
