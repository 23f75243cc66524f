#pragma once

#include "plants/core/plant.h"

/// Shelters the cells around it from lobbed shots.
class Umbrellaleaf : public Plant {
 public:
  bool blocking = false;  // its canopy is open

  /// Takes a zombie's lobbed shot that was about to land nearby.
  virtual void Block(Ref<Bullet> bullet) { NotBuilt("Umbrellaleaf::Block"); }
};

/// An umbrella that also shoves zombies.
class CornUmbrella : public Umbrellaleaf {};

/// Throws shots back, and saves up their force for its next shove.
class MelonUmbrella : public CornUmbrella {
 public:
  int storgedDamage = 0;
};
