#pragma once

#include "app/prelude.h"
#include "input/input_enums.h"

struct ItemOptions {
  CoinMove theMoveType = CoinMove::Hop;
  std::optional<Vec2> pos;  // in place of the cell's
  bool freeSet = false;     // also where the level forbids sun
};

/// Puts sun, coins and other loose things on the current board.
class CreateItem {
 public:
  /// None when the level forbids it.
  static Ref<Node> SetCoin(int theColumn, int theRow, ItemType theItemType, const ItemOptions& options = {});
  static Ref<Node> SetCoin(Vec2 position, ItemType theItemType) {
    return SetCoin(0, 0, theItemType, {.pos = position});
  }
  /// A coin of the garden. Needs no board.
  static void SetMoney(Vec2 position, ItemType theItemType, Ref<Node> parent);
  /// It is a sun.
  static bool LimSet(ItemType theCoinType);

  /// What the newest item adds to its sorting orders, so that it draws over the earlier ones.
  static int LatestOrder();

 private:
  static void SetLayer(Ref<Node> item);
};
