#pragma once

#include "plants/attack/shooter.h"

struct Lob;

/// Lobs shells at the nearest zombie in its row. It notes where the target is as the throw begins and again as the
/// shell leaves, and aims at where the two say it will be.
class Thrower : public Shooter {
 public:
  Vec2 firstPostion;
  float firstTime = 0;
  float flightTime = 1.5f;

  void PlantShootUpdate() override;
  Ref<Bullet> AnimShoot() override;

  /// Starts the clip of the next throw.
  virtual Name ThrowTrigger() { return "shoot"; }
  /// A heavier shell of `GetBulletType2`.
  virtual void AnimShoot2();
  virtual BulletType GetBulletType2() { return BulletType::Pea; }
  /// One shell of double damage, at a zombie in any row.
  virtual void ShootZombie(Ref<Zombie> zombie);
  /// What a kind adds to each fresh shell.
  virtual void UniqueEffect(Ref<Bullet> bullet) {}

  /// Whether a shell can be aimed at it.
  static bool ThrowSearchZombie(Ref<Zombie> zombie);
  /// The nearest such zombie ahead, else a boss. Also stored in `targetZombie`.
  Ref<Zombie> ThrowerSearchZombie();
  /// The point to aim at.
  Vec2 GetZombiePosition(Ref<Zombie> zombie) const;

 protected:
  /// A silent shell from the muzzle to the target of this throw, or to an umbrella on the way.
  Ref<Bullet> ThrowAtTarget(BulletType type, int damage);
  /// Fires the shot silently along an arc.
  Ref<Bullet> Launch(Shot shot, const Lob& lob) const;

 private:
  Ref<Plant> UmbrellaInTheWay() const;
};
