#pragma once

#include <map>

#include "app/prelude.h"
#include "side/achievement.h"

/// One achievement as the player reads it: a node of the achievement screen's trees, with its title, and its
/// description while the pointer is over it.
class AchievementClip : public Component {
 public:
  struct Wording {
    std::string_view description, title;
  };

  static const std::map<Achievement, Wording> achievementsText;

  int index = 0;
  Achievement _index = Achievement::Welcome;
  Ref<Image> image;
  Sprite originalSprite, highlightSprite;
  Ref<Node> trophy;
  Ref<Node> introduce;  // the first child
  RefList<Node> childs;

  void FirstFrame() override;
  void PointerEnter() override;
  void PointerLeave() override;

 private:
  void KeepOnScreen();
};
