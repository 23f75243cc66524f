// Stand-ins that give way to the real definitions. Delete this file once GridItem is built.

#include "input/grid_item.h"

// clang-format off
[[gnu::weak]] Ref<GridItem> GridItem::SetGridItem(int theColumn, int theRow, GridItemType theType) { NotBuilt("GridItem::SetGridItem"); return {}; }
[[gnu::weak]] void GridItem::Created() { NotBuilt("GridItem::Created"); }
[[gnu::weak]] void GridItem::Frame() { NotBuilt("GridItem::Frame"); }
[[gnu::weak]] void GridItem::Hitted() { NotBuilt("GridItem::Hitted"); }
[[gnu::weak]] void GridItem::OnHitted() { NotBuilt("GridItem::OnHitted"); }
[[gnu::weak]] void GridItem::Die() { NotBuilt("GridItem::Die"); }
