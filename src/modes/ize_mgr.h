#pragma once

#include "app/save_info.h"

/// The play-as-zombie levels.
class IZEMgr : public Component {
 public:
  static inline Ref<IZEMgr> Instance;

  /// False when the bank is full.
  bool AddCardToBank(Ref<CardUI> card);
  void RemoveCardFromBank(Ref<CardUI> card);
  void PauseGame();

  /// The player's own layout, if one is saved.
  static std::optional<IZData> GetCustomIZData();
};
