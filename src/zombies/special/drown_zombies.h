#pragma once

#include "zombies/core/nut_zombies.h"
#include "zombies/special/obstacle.h"

/// Throws its trident at the plants of its row before it starts to eat.
class DrownZombie : public Zombie {
 public:
  float throwTime = 0;  // until it throws
  bool isThrow = false;
  Ref<Node> held;  // the trident in its hand

  void FirstFrame() override;
  void Frame() override;
  void ChangeArmSpirte(Ref<Node> arm) override;
  void ContactStay(Ref<Collider> other) override;

  void StartThrow();
  /// The event of the throw.
  void AnimThrow();

  /// Whether a trident may be aimed at the plant.
  static bool CheckPlant(Ref<Plant> plant);
};

/// A drowned runner under a tall nut. While an elite of its kind lives, it throws again and again.
class FootballDrown : public TallNutFootballZ {
 public:
  float throwTime = 0;
  bool isThrow = false;
  Ref<Node> held;

  void FirstFrame() override;
  void Frame() override;
  void ChangeArmSpirte(Ref<Node> arm) override;
  void LoseHeadEvent() override {}
  void ContactStay(Ref<Collider> other) override;
  void FirstArmorBroken() override;

  /// Makes the trident of one throw.
  virtual Ref<class DrownWeapon> SetWeapon();

  void StartThrow();
  void AnimThrow();
};

/// A thrown trident. An ordinary one strikes one plant; the elite's huge one flies through the row, sticks in the
/// ground as a barrier against shots, and at last blows up.
class DrownWeapon : public Obstacle {
 public:
  Ref<Node> target;
  float g = 10;
  float vx = 0, vy = 4;
  float distanceX = 0, distanceY = 0;
  int theRow = 0;
  float duringTime = 0;
  Ref<Plant> targetPlant;
  Vec2 velocity;
  float existTime = 0;
  bool hit = false, horizontal = false, land = false, big = false;
  int hitTimes = 0;
  float flashCountDown = 0;

  // A trident is no obstacle of the board's: a freeze or a fire line leaves it be.
  void AddToList() override {}
  void FirstFrame() override;
  void Frame() override;
  void PhysicsStep() override;
  void ContactEnter(Ref<Collider> other) override;
  void Die() override;

 private:
  void PositionUpdate();
  void Flash();
  void Strike(Ref<Plant> plant);
  void Stop(Ref<Bullet> bullet);
};
