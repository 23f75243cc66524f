#pragma once

#include "app/prelude.h"

class Board;
class BrainMgr;

/// The brain at the left end of a row, which a player of zombies must eat.
class IZEBrains : public Component {
 public:
  int theRow = 0;
  int theHealth = 300;
  Ref<Board> board;
  Ref<BrainMgr> brainMgr;

  void Created() override;
  void FirstFrame() override;
  void Frame() override;

  /// Lights up and fades, once for each bite.
  void FlashOnce();

 private:
  Sequence Flash();
  void Eaten();
  void ClearRow();
  void EndMatch();

  bool eaten_ = false;
};

/// Holds the brains of a lawn: the level is won when none is left.
class BrainMgr : public Component {
 public:
  RefList<Node> brains;
  Ref<Board> board;
  int winRoad = -1;
  int loseRoadNum = 0;

  void FirstFrame() override;
  void Frame() override;

  void Victory();
  /// Clears the screen and builds the sandbox's next match around the row that won.
  void Restart();

 private:
  bool restarting_ = false;
};
