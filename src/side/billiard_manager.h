#pragma once

#include "app/prelude.h"

NAMED_ENUM(BilliardBallType, Normal = 0, Cherry = 1, Ice = 2, Iron = 3, Hypno = 4, Sun = 5);

/// The cue of the billiards challenges.
class BilliardRod : public Component {
 public:
  /// A stronger cue.
  void Upgrade();
};

/// The billiards challenges.
class BilliardManager : public Component {
 public:
  static inline Ref<BilliardManager> Instance;
  Ref<BilliardRod> billiardRod;

  /// Shows the cue and the balls, which wait hidden until the battle begins.
  void ShowBalls();
  static void SetBall(int theColumn, int theRow, BilliardBallType theBallType);
};
