#pragma once

#include "projectiles/bullet.h"

/// The base of the stars, which spin as they fly and which a star blover can gather.
class StarBullet : public Bullet {
 public:
  // The blover's orbit.
  bool accelerate = false;  // it has been caught
  bool movingToCircle = true;
  float accelerateTime = 0;  // seconds held
  float angularSpeed = -3, angle = 0;

  Ref<Node> star;  // its picture

  void Created() override;
  void Frame() override;
  void MoveDieUpdate(Vec2 p) override;
  /// The nearest on foot, with no preference for flyers.
  Ref<Zombie> GetNearestZombie() override;
  void HitZombie(Ref<Zombie> zombie) override;
};
