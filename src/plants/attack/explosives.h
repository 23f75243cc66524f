#pragma once

#include "board/board_enums.h"
#include "plants/core/plant.h"

/// A plant that swells up as soon as it is planted, and is used up in one blast.
class Explosive : public Plant {
 public:
  void FirstFrame() override;
  /// The event at the end of its clip "explode". Being crushed sets it off early.
  void AnimExplode();

 protected:
  virtual void Blast() = 0;

 private:
  bool exploded_ = false;
};

/// Places a cherry cloud, which strikes on its first frame.
void CherryBlast(const Plant& plant, Vec2 offset, BombType type = BombType::Cherry);
