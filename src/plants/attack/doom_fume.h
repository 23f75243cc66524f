#pragma once

#include "plants/core/plant.h"

/// Fires its great blast only when the player clicks it.
class DoomFume : public Plant {
 public:
  void FirstFrame() override;
  void Frame() override;

  void Shoot();
  void AnimShoot();
};
