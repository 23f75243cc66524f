#include "board/roof.h"

#include "input/grid_item.h"
#include "input/mouse.h"
#include "plants/core/plant.h"
#include "zombies/core/zombie.h"

void RoofEntity::Created() {
  land = node->Find("Shadow");
  if ((plant = node->Get<Plant>())) {
    entityRow = plant->thePlantRow;
  } else if ((zombie = node->Get<Zombie>())) {
    entityType = EntityType::Zombie;
    entityRow = zombie->theZombieRow;
  } else if ((gridItem = node->Get<GridItem>())) {
    entityType = EntityType::GridItem;
    entityRow = gridItem->theItemRow;
    land = node;
  }
}

void RoofEntity::Frame() {
  if (plant && land) plant->AdjustY(Mouse::GetLandY(land->Position().x, plant->thePlantRow));
}
