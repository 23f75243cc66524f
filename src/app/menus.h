#pragma once

#include "app/buttons.h"

/// A menu's button that acts when a press on it is released, wherever the pointer then is.
class ReleaseBtn : public UIBtn {
 public:
  void PointerPress() override;
  void PointerClick() override {}
  void PointerRelease() override;

 protected:
  virtual void PlayPressSound() = 0;
  virtual void Act() = 0;
};

/// Shows one of its children, the pages of a level list.
class ClgLevelMgr : public Component {
 public:
  int currentPage = 0;

  void ChangePage(int page);
};

/// The pause menu, which is also the main menu's settings.
class PauseMenuMgr : public Component {
 public:
  static inline Ref<PauseMenuMgr> Instance;

  Ref<Node> checkQuit, checkRestart;  // the two confirmations
  Ref<Node> btnLookAlmanac, btnRestart, btnQuit, backToGame;
  Ref<Node> travelBuff, lookBuff;  // the buffs of a travel run, and the button that shows them

  void Created() override;
  /// Switches the trigger areas of the menu's main buttons, and with `withResume` that of the way back too.
  void SwitchButtons(bool on, bool withResume);
};
