#pragma once

#include "projectiles/bullet.h"

/// The shot of the doom shooters.
class DoomBullet : public Bullet {
 public:
  bool big = false;  // it also blasts five rows

  void Created() override;
  void HitZombie(Ref<Zombie> zombie) override;
};
