#pragma once

#include "plants/core/plant.h"

/// The base of every plant that attacks.
class Attacker : public Plant {};

/// Plays its "shoot" clip whenever its timer runs out with a target in sight. The clip's events make the bullets.
class Shooter : public Attacker {
 public:
  /// On a dream board: until a pea that passes through it can make it fire again.
  float dreamTime = 0.1f;

  void Frame() override;

  /// Fires, and returns the bullet that a dream carries on with.
  virtual Ref<Bullet> AnimShoot() { return {}; }
  virtual BulletType GetBulletType() { return BulletType::Pea; }
};

/// Fires one bullet of `GetBulletType` straight ahead.
class PeaShooter : public Shooter {
 public:
  Ref<Bullet> AnimShoot() override;
};
