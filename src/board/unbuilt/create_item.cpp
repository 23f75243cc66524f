// Stand-ins that give way to the real definitions. Delete this file once CreateItem is built.

#include "board/create_item.h"

// clang-format off
[[gnu::weak]] Ref<Node> CreateItem::SetCoin(int theColumn, int theRow, ItemType theItemType, const ItemOptions& options) { NotBuilt("CreateItem::SetCoin"); return {}; }
[[gnu::weak]] void CreateItem::SetMoney(Vec2 position, ItemType theItemType, Ref<Node> parent) { NotBuilt("CreateItem::SetMoney"); }
[[gnu::weak]] bool CreateItem::LimSet(ItemType theCoinType) { NotBuilt("CreateItem::LimSet"); return {}; }
[[gnu::weak]] void CreateItem::SetLayer(Ref<Node> item) { NotBuilt("CreateItem::SetLayer"); }
