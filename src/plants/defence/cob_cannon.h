#pragma once

#include "plants/core/plant.h"

/// A two-cell cannon that the player aims: it launches a shell straight up that comes down where the player clicked.
class CobCannon : public Plant {
 public:
  bool avaliable = false;  // loaded
  Vec2 target;

  void Created() override;
  void FirstMeet() override;
  void FirstFrame() override;
  void AttributeEvent() override;

  /// Fires at `target`: starts the launch and the recharge.
  virtual void StartShoot();
  /// The event of the launch clip.
  virtual void AnimShoot();

  // Events of its clips.
  void ShootSound();
  void Shoop();

 protected:
  /// Launches a shell of that type from the muzzle, raised by `lift`, to come down on `target`.
  Ref<Bullet> Launch(BulletType type, float lift = 0.24f);
};
