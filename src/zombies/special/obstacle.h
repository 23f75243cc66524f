#pragma once

#include "app/prelude.h"

NAMED_ENUM(ObstacleType, FireBall = 0, IceBall = 1, SilverZombie = 2, GoldZombie = 3, BigWeapon = 4);

/// A ball or block that zombies put on the lawn. The board lists them in `zombieBalls`.
class Obstacle : public Component {
 public:
  ObstacleType obstacleType = ObstacleType::FireBall;
  int theBallRow = 0;

  virtual void Die() {}
};
