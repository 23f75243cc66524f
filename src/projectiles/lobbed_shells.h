#pragma once

#include "projectiles/bullet.h"

/// The base of the lobbed shells: its picture tumbles, and it comes down behind a shield.
class CabbageBullet : public Bullet {
 public:
  Ref<Node> spriteObject;

  void Created() override;
  void PhysicsStep() override;
  void HitZombie(Ref<Zombie> zombie) override;
};

/// A silver or gold cabbage.
class CabbageBullet_money : public CabbageBullet {
 public:
  bool miusa = false;  // it finishes off a weak zombie

  void HitZombie(Ref<Zombie> zombie) override;
};

/// What a melon's splash does besides hurting.
enum class Splash { Plain, Butter, Garlic, Fire, Ice };

/// Bursts over three rows.
class MelonBullet : public CabbageBullet {
 public:
  void HitZombie(Ref<Zombie> zombie) override;
  void HitLand() override;
  /// The splash of any melon, with its sound. It spares `struck`, which may be none.
  static void AttackOtherZombie(const Bullet& melon, Ref<Zombie> struck, Splash splash);

 protected:
  virtual Splash SplashKind() const { return Splash::Plain; }
  /// What it does to the zombie that it falls on.
  virtual void HitDirectly(Ref<Zombie> zombie);
  virtual void ShowBurst() { EmitSplat(); }
};

/// A melon from which smaller shells bounce on.
class MelonBullet_super : public MelonBullet {
 public:
  int p = 0;  // one in `p` of the last of them is buttered

  void HitZombie(Ref<Zombie> zombie) override;

 protected:
  void ShowBurst() override;
  virtual void Scatter(int row);
  /// One shell, at that share of its own speed.
  void Bounce(int row, BulletType type, float share, int damage);
  bool DrawsButter() const { return Random::Below(p) == 1; }
};
