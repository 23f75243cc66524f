#pragma once

#include "app/prelude.h"

/// Marks a roof's board.
class RoofMgr : public Component {};

class Mower;

enum class EntityType { Plant, Zombie, Bullet, Mower, GridItem };

/// Keeps a rolling plant on the roof's slope. Zombies and mowers follow the ground by themselves.
class RoofEntity : public Component {
 public:
  int entityRow = 0;
  EntityType entityType = EntityType::Plant;
  Ref<Plant> plant;
  Ref<Zombie> zombie;
  Ref<Mower> mower;
  Ref<GridItem> gridItem;
  Ref<Node> land;  // the carrier's ground point

  void Created() override;
  void Frame() override;
};
