/*
 * Finds out which kind of thing shares the node and notes its row, then sets a plant's height each
 * frame from the ground under its shadow.
 */
#include "board/roof.h"

#include "input/grid_item.h"
#include "input/mouse.h"
#include "input/mower.h"
#include "plants/core/plant.h"
#include "zombies/core/zombie.h"

void RoofEntity::Created() {
  land = node->Find("Shadow");
  if ((plant = node->Get<Plant>())) {
    entityRow = plant->thePlantRow;
  } else if ((zombie = node->Get<Zombie>())) {
    entityType = EntityType::Zombie;
    entityRow = zombie->theZombieRow;
  } else if ((mower = node->Get<Mower>())) {
    entityType = EntityType::Mower;
    entityRow = mower->theMowerRow;
    node->Move({0, -1.45f});
  } else if ((gridItem = node->Get<GridItem>())) {
    entityType = EntityType::GridItem;
    entityRow = gridItem->theItemRow;
    // A grid item serves as its own ground point, replacing the "Shadow" child looked up above.
    land = node;
  }
}

void RoofEntity::Frame() {
  if (plant && land) plant->AdjustY(Mouse::GetLandY(land->Position().x, plant->thePlantRow));
}
