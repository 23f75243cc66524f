#pragma once

#include "plants/core/plant.h"

/// Calls charmed zombies to the player's side, and charms each one that bites it, for a few bites.
class HyponoEmperor : public Plant {
 public:
  int restHealth = 5;  // in bites
  float summonZombieTime = 30;

  void FirstMeet() override;
  void FirstFrame() override;
  void Frame() override;
  void DieEvent(DieReason reason) override;
  /// The event of its summoning clip.
  void Summon();

 protected:
  virtual float SummonInterval() const;
  virtual ZombieType Retainer() const;
  /// The kind that answers its death with a summons.
  virtual PlantType Consort() const { return PlantType::HypnoQueen; }

 private:
  void SummonUpdate();
};
