#pragma once

#include "zombies/core/zombie.h"

/// A steam-roller giant in an iron mask. It flattens what it rolls over, shrugs off every chill, poison and charm of
/// a lower colour, and loses its mask at a third of its health or to a magnet.
class IronGargantuar : public Zombie {
 public:
  RefList<Node> wornParts;  // they show their dented look once it is worn or has lost its mask

  void DieEvent(ZombieDeath reason) override;
  void BodyTakeDamage(int theDamage) override;
  void ContactEnter(Ref<Collider> other) override;
  void ContactStay(Ref<Collider> other) override;
  void DestoryZombie() override;
  void SetMindControl(int controlLevel = 0) override;
  void SetJalaed() override {}
  void SetFreeze(float time) override {}
  void SetPoison(float time) override {}
  void AddPoisonLevel() override {}
  void EatGarlic(Ref<Plant> plant, float time = 1, bool withSound = true) override {}
  void Garliced(bool playSound = false, bool certainRow = false) override {}
  void SetCold(float time) override {}
  void Buttered(float time = 4, bool sprite = true) override {}

  /// Takes off the mask and its strap; the magnet that pulled the mask has already lowered its health.
  void LoseIronHead();

 private:
  void ShowWear();
};
