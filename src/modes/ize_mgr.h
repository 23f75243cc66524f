#pragma once

#include "app/save_info.h"

/// The play-as-zombie levels.
class IZEMgr : public Component {
 public:
  /// The player's own layout, if one is saved.
  static std::optional<IZData> GetCustomIZData();
};
