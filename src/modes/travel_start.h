#pragma once

#include "app/prelude.h"

/// The choice of the plants that a travel run is built around.
class TravelStart : public Component {
 public:
  /// Opens it. The level's opening waits for its button.
  static void InitStart();
};
