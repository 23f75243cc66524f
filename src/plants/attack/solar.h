#pragma once

#include "app/prelude.h"

/// The sun orb that solar cabbages call up.
class Solar : public Component {
 public:
  static inline Ref<Solar> Instance;

  /// Counts the cabbages afresh, and prolongs its stay.
  void SetDamage();
};
