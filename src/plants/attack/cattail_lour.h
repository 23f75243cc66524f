#pragma once

#include "plants/attack/shooter.h"

/// Fires homing thorns at anything on the board.
class CattailGirl : public Shooter {
 public:
  void FirstMeet() override;
  Ref<Zombie> SearchZombie() override;
  bool SearchUniqueZombie(Ref<Zombie> zombie) override;
  void DieEvent(DieReason reason) override;
  Ref<Bullet> AnimShoot() override;
  void AnimShoot2();
};

class CattailPlant : public CattailGirl {
 public:
  BulletType GetBulletType() override { return BulletType::Cactus; }
  Ref<Bullet> AnimShoot() override;
};

/// The cattail whose kills call in flyers.
class CattailLour : public CattailPlant {
 public:
  Template flyPrefab;
  Ref<Node> flyPos;  // where they park

  void FirstMeet() override;
  Ref<Bullet> AnimShoot() override;
  /// One of its thorns has killed a zombie.
  void Supply();
};
