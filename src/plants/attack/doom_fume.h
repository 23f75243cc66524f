#pragma once

#include "plants/attack/shooter.h"

/// Fires its great blast only when the player clicks it.
class DoomFume : public Shooter {
 public:
  void Shoot();
};
