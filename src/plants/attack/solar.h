#pragma once

#include "app/prelude.h"

/// The sun orb that solar cabbages call up.
class Solar : public Component {
 public:
  static inline Ref<Solar> Instance;

  float deathTime = 0;  // what is left of its stay

  /// Counts the cabbages afresh, and prolongs its stay.
  void SetDamage();
};
