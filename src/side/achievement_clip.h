#pragma once

#include <map>

#include "app/prelude.h"
#include "side/achievement.h"

/// One achievement as the player reads it.
class AchievementClip : public Component {
 public:
  struct Wording {
    std::string_view description, title;
  };

  static const std::map<Achievement, Wording> achievementsText;
};
