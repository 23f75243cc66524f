#pragma once

#include "plants/defence/wall_nut.h"

/// Heals itself and rolls out a giant nut when the player clicks it.
class SuperSunNut : public WallNut {
 public:
  void TakeDamage(int damage, DamageType damageType = DamageType::Default) override;
  void SummonAndRecover();
};

enum class NutArmour { Plain, Ice, Fire };

/// Takes its neighbours' hits. Freezes and fires change its armour, and with that how it dies.
class MachineNut : public WallNut {
 public:
  NutArmour machineType = NutArmour::Plain;
  Ref<Node> armours;  // one child for each `NutArmour`

  void TakeDamage(int damage, DamageType damageType = DamageType::Default) override;
  bool Instead(int theDamage) override { return false; }
  void LimHealth() override;
  void DieEvent(DieReason reason) override;
  void TurnStatus(NutArmour type);
};

/// Launches a submarine when it is given a wall-nut.
class SuperMachineNut : public WallNut {
 public:
  Ref<Zombie> landSubmarine;

  void TakeDamage(int damage, DamageType damageType = DamageType::Default) override;
  bool Instead(int theDamage) override { return false; }
  void LimHealth() override;
  void DieEvent(DieReason reason) override { Scuttle(); }
  void Summon();

 private:
  void Scuttle();
};
