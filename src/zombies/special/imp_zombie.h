#pragma once

#include "zombies/core/zombie.h"

/// The little one that a giant carries on its back and throws over the plants.
class ImpZombie : public Zombie {
 public:
  float Vx = -3, Vy = 1;  // of its flight
  Ref<Node> realShadow;   // the drawn shadow, which stays on the ground while it flies

  void Created() override;
  void FirstFrame() override;
  void PositionUpdate() override;
  void DieEvent(ZombieDeath reason) override;
  void ChangeArmSpirte(Ref<Node> arm) override;
  void LoseHeadEvent() override;
  void SetFreeze(float time) override;
  void Buttered(float time = 4, bool sprite = true) override;
  void PrepareFigure() override;

  /// Sends it flying from where it was put.
  void Thrown();

  // Events of its landing.
  void StartLand();
  void Land();

 private:
  float GroundLine() const;
  void Halt();
  Sequence ShowSelf();
  Sequence Settle();

  SequenceHandle settle_;
};
