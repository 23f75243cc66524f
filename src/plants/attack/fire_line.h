#pragma once

#include "app/prelude.h"

/// The flames of a burning row, which die down from left to right. The board keeps one for each row and relights it.
class FireLine : public Component {
 public:
  int theFireRow = -1;
  float speed = 15;  // flames that go out in a second

  void FirstFrame() override;
  void Frame() override;

  /// Lights the row again from its first flame. The flames stay hidden for a frame, while they take their first pose.
  void InitFireLine();

 private:
  RefList<Animator> fireArray;
  List<float> fireY;  // each flame's own height, which it takes again when relit
  float fadeTime = 0;
  int faded = 0;

  Sequence ShowFlames();
};
