#pragma once

#include "zombies/core/zombie.h"

/// Drifts along its row above the plants and drops a bomb on each that it passes over.
class KirovAirship : public Zombie {
 public:
  bool existBomb = true;  // a bomb is loaded
  // `statusLevel` counts the magnet thorns that it has taken.

  void Created() override;
  void FirstFrame() override;
  void PhysicsStep() override;
  void PositionUpdate() override;
  void Die(ZombieDeath reason = ZombieDeath::Normal) override;
  void DieEvent(ZombieDeath reason) override;
  void BodyTakeDamage(int theDamage) override;
  void ContactStay(Ref<Collider>) override {}
  void SetMindControl(int controlLevel = 0) override;
  void SetFreeze(float time) override;

  /// The engine's drone, when it appears.
  virtual void PlayMachineSound();
  /// Decides to drop its load. Only while it has one.
  virtual void BombUpdate();
  /// The throw's event: lets the load go.
  virtual void CreateBomb();

  // Events of its clips.
  void ReplaceBomb() { existBomb = true; }
  /// It has come down after the magnets got it.
  void CrashEvent();

 protected:
  /// Starts the throw.
  void Throw();
  /// Hangs a falling bomb from that template at its point of that name.
  void DropBomb(ItemType look, Name from);

 private:
  bool HasPlantBelow() const;
  bool HasZombieBelow() const;
};
