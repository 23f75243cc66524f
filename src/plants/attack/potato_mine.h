#pragma once

#include "plants/core/plant.h"

/// Lies buried until `attributeCountdown` runs out, then rises and blows up the first zombie to touch it.
class PotatoMine : public Plant {
 public:
  bool isAready = false;  // it is armed
  float flashTime = 0;

  void Created() override;
  void Frame() override;
  void ContactStay(Ref<Collider> other) override;

  void AnimStartRise();
  void Explode();

 protected:
  /// How far ahead the nearest enemy in its row is; infinite if there is none.
  float GapToNearestZombie() const;

 private:
  bool exploded_ = false;
};

/// A mine's blast, from any plant, with its dust that high above the ground.
void PotatoBlast(const Plant& plant, float height = 1);
