#pragma once

#include "plants/attack/shooter.h"

/// Stabs the zombies that walk over it, and gives its life to wreck a vehicle.
class Caltrop : public Attacker {
 public:
  void Frame() override;
  void ContactEnter(Ref<Collider> other) override;
  virtual void ReadyToAttack();
  virtual void KillCar();
  /// The event of its "attack" clip.
  virtual void AnimAttack();

 protected:
  virtual void Stab(Ref<Zombie> zombie);
  /// A stab has hit at least one zombie.
  virtual void Struck();
  /// Returns how many it wrecked.
  int WreckVehicles();

 private:
  RefList<Zombie> Treaders();
  bool IsVehicleOnIt(Ref<Zombie> zombie) const;
};
