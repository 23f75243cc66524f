/*
 * Puts suns, coins and cards on the board, and money into the garden. SetCoin copies the prefab,
 * adds the component that suits the type and raises the board's item count, from which the drawing
 * order is then taken. SetMoney goes without the board.
 */
#include "board/create_item.h"

#include "app/game_app.h"
#include "board/board.h"
#include "engine/render/drawable.h"
#include "input/card_ui.h"
#include "input/money.h"
#include "input/mouse.h"
#include "side/garden_plant.h"

Ref<Node> CreateItem::SetCoin(int theColumn, int theRow, ItemType theItemType, const ItemOptions& options) {
  const auto board = Board::Instance;
  const bool sunless = board->boardTag.isIndestructible || board->isIZ || board->boardTag.isHappyRandom;
  // Boards without sun drop it unless the caller insists with freeSet, so callers can get an empty
  // reference.
  if (sunless && LimSet(theItemType) && !options.freeSet) return {};

  const Vec2 place = options.pos.value_or(Mouse::CellGround(theColumn, theRow) + Vec2{0, 1});
  const auto item = GameAPP::itemPrefab[theItemType].Copy({.parent = board->node, .at = place});
  // Must precede SetLayer, since LatestOrder reads this count.
  ++board->theTotalNumOfCoin;

  const bool smallCoin = OneOf(theItemType, ItemType::SmallSilverCoin, ItemType::SmallGoldCoin);
  if (smallCoin) item->SetScale(item->Scale() * 0.75f);
  if (LimSet(theItemType)) {
    const auto sun = item->Add<CoinSun>();
    sun->theCoinType = theItemType;
    sun->theMoveType = options.theMoveType;
  } else if (smallCoin || OneOf(theItemType, ItemType::SilverCoin, ItemType::GoldCoin, ItemType::DiamondCoin)) {
    item->Add<CoinMoney>()->theCoinType = theItemType;
  } else if (theItemType == ItemType::DroppedCard) {
    item->Get<DroppedCard>()->movingWay = options.theMoveType == CoinMove::Hop ? CardMove::Thrown : CardMove::Falling;
  }
  SetLayer(item);
  return item;
}

void CreateItem::SetMoney(Vec2 position, ItemType theItemType, Ref<Node> parent) {
  const auto coin = GameAPP::itemPrefab[theItemType].Copy({.parent = parent, .at = position});
  coin->SetScale(coin->Scale() * 0.6f);
  coin->Add<MoneyInGarden>()->theCoinType = theItemType;
}

bool CreateItem::LimSet(ItemType theCoinType) {
  return OneOf(theCoinType, ItemType::NormalSun, ItemType::BigSun, ItemType::SmallSun, ItemType::LittleSun);
}

int CreateItem::LatestOrder() {
  const int count = Board::Instance->theTotalNumOfCoin;
  // Steps of 5 leave room for an item's own layers. Item 1000 gets 5000, item 1001 starts again at
  // 5.
  return 5 * (count <= 1000 ? count : count % 1000);
}

void CreateItem::SetLayer(Ref<Node> item) {
  for (const auto child : item->Children()) {
    // Added to the child's own order, which keeps the parts of one item stacked as in the prefab.
    if (const auto drawable = child->Get<Drawable>()) drawable->sortingOrder += LatestOrder();
  }
}
