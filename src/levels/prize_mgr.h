#pragma once

#include "app/prelude.h"

/// The award of a won level. Taking it records the win and leaves the battle.
class PrizeMgr : public Component {
 public:
  float horizontalSpeed = 1.5f, verticalSpeed = 4, gravity = 9.8f;
  Vec2 velocity, startPosition;
  bool isLand = false, isClicked = false;
  bool selectAdv = true;  // go back to the level list rather than on to the next level
  bool fake = false;      // the boss is not beaten yet

  void FirstFrame() override;
  void Frame() override;

  virtual void Click();
  virtual void GoBack();
  void AdvantureSettings();
  void TravelAchievement();
  void RestartBoss2();

 protected:
  /// One frame of its hop, which ends at `floor` at the latest.
  void Fall(float floor);
  bool IsUnderPointer() const;
  void RecordWin();
  /// The fanfare and the way out.
  void Take();
  Sequence MoveAndScaleObject();
  Sequence LightOutT();
};
