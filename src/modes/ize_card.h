#pragma once

#include "input/card_ui.h"

/// A card that places a zombie, when playing as the zombies.
class IZECard : public CardUI {
 public:
  void Created() override;
  void FirstFrame() override;
  void Frame() override;

  /// Whether the current level offers zombies of that kind.
  static bool IsAllowed(ZombieType kind, int level);
  /// Removes its holder from the library.
  void Die();
};
