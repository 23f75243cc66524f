#pragma once

#include "zombies/core/zombie.h"

/// Hops along its row and over every plant, until a tall nut, a magnet or an umbrella takes its stick.
class PogoZombie : public Zombie {
 public:
  Vec2 range{1, 2};        // the box in which it looks ahead
  Vec2 jumpPos2;           // where that box last was
  bool pause = false;      // it hops on the spot before a plant
  bool startJump = false;  // it has warmed up, which takes one more hop at the first plant
  int wait = 0;            // landings until it looks ahead again; 1 is the hop over the plant

  void Created() override;
  void FirstFrame() override;
  void PhysicsStep() override;
  void ContactStay(Ref<Collider> other) override;
  void PositionUpdate() override;
  void DieEvent(ZombieDeath reason) override;
  void ChangeArmSpirte(Ref<Node> arm) override;
  void LoseHeadEvent() override;
  void SetFreeze(float time) override;

  /// It walks from now on. `reason` is 1 when it has lost its head, and 0 when the stick was taken from it.
  virtual void LoseJumper(int reason = 0);

  // Events of the hop.
  void LandSound();
  void JumpFail();

 protected:
  void Halt();
  void StartWalking();
};
