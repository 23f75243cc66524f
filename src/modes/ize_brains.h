#pragma once

#include "app/prelude.h"

/// The brain at the left end of a row, which a player of zombies must eat.
class IZEBrains : public Component {
 public:
  int theRow = 0;
  int theHealth = 300;

  void FlashOnce() { NotBuilt("IZEBrains::FlashOnce"); }
};
