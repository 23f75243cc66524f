#pragma once

#include "plants/attack/shooter.h"

/// Locks on the nearest zombie ahead, in any row, and hits it with no bullet. Every sixth hit kills.
class SniperPea : public Shooter {
 public:
  Ref<Node> ac;  // the crosshair
  int attackCount = 0;

  void Frame() override;
  void PhysicsStep() override;
  bool SearchUniqueZombie(Ref<Zombie> zombie) override;
  Ref<Zombie> SearchZombie() override;
  void PlantShootUpdate() override;
  Ref<Bullet> AnimShoot() override;

 protected:
  virtual void AttackZombie(Ref<Zombie> zombie, int damage);

 private:
  void AcPositionUpdate();
};
