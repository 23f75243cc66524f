#pragma once

#include "plants/defence/wall_nut.h"
#include "projectiles/little_fly.h"

/// A wall around another plant: it takes the bites meant for its cell.
class Pumpkin : public WallNut {
 public:
  void ContactStay(Ref<Collider> other) override;
};

/// Now and then plants a blover in its row.
class BloverPumpkin : public Pumpkin {
 public:
  void FirstFrame() override;
  void AttributeEvent() override;
};

/// Keeps a flying minion, and plants cactus blovers around itself.
class SuperPumpkin : public BloverPumpkin {
 public:
  Template flyPrefab;
  Ref<LittleFly> littleFly, littleFly2, littleFly3;

  void FirstFrame() override;
  void AttributeEvent() override;
  void DieEvent(DieReason reason) override;
  /// Makes the minions that are missing.
  virtual void CreateFly() { Hatch(littleFly, 0); }
  void DelaySummon(float time);

 protected:
  void Hatch(Ref<LittleFly>& fly, float positionOffset);
  /// On the first cell around it that takes the kind.
  void SowAround(PlantType kind);
};

/// Keeps up to three hunting minions, and raises its neighbours to ultimate kinds.
class UltimatePumpkin : public SuperPumpkin {
 public:
  void FirstMeet() override;
  void AttributeEvent() override;
  void CreateFly() override;
  /// Makes the second and third minions.
  void Supplement();

 private:
  void ConvertLinkedPumpkin();
  bool UpgradeBlover();
};
