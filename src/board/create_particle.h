#pragma once

#include "app/prelude.h"

/// Puts effects on the current board.
class CreateParticle {
 public:
  /// Without `setLayer` it draws on its template's layer rather than the row's.
  static Ref<Node> SetParticle(Particle theParticleType, Vec2 position, int row, bool setLayer = true);

 private:
  static void SetLayer(Ref<Node> effect, int row);
};
