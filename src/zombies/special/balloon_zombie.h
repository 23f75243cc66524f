#pragma once

#include "zombies/core/zombie.h"

/// Floats over the lawn under a sky lantern, its first armour, until it is brought down.
class BalloonZombie : public Zombie {
 public:
  bool fall = false;  // the lantern is gone

  void FirstFrame() override;
  void Frame() override;
  void ContactStay(Ref<Collider> other) override;
  void ChangeArmSpirte(Ref<Node> arm) override;
  void SetFreeze(float time) override;
  int FirstArmorTakeDamage(int theDamage) override;

  /// Brings it down, once. Over water it is lost.
  virtual void Fall();

 protected:
  /// What every fall begins with. False when there is nothing more to do.
  bool BeginFall();
  /// Lets the lantern go.
  void LoseLantern();
};

/// Its iron lantern turns into a helmet when it lands.
class IronBalloonZombie : public BalloonZombie {
 public:
  Ref<Node> bucketNut;  // the helmet put on when it lands
  Ref<Node> Petals1, Petals2;

  void LoseHeadEvent() override { DropArmor(); }
  Ref<Node> DropArmor() override;
  void FirstArmorBroken() override;
  int FirstArmorTakeDamage(int theDamage) override;
  void Fall() override;
};
