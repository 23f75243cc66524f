#pragma once

#include "app/prelude.h"

/// The flames of a burning row, which die down from left to right. The board keeps one for each row and relights it.
class FireLine : public Component {
 public:
  int theFireRow = -1;
  float speed = 15;  // flames that go out in a second

  void FirstFrame() override;
  void Frame() override;

  void InitFireLine();

 private:
  RefList<Animator> fireArray;
  float fadeTime = 0;
  int faded = 0;
};
