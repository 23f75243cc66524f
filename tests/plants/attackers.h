#pragma once

#include "app/game_app.h"
#include "board/board.h"
#include "engine/animation/animator.h"
#include "engine/assets/component_class.h"
#include "modes/travel_mgr.h"
#include "plants/core/create_plant.h"
#include "plants/core/plant.h"
#include "projectiles/bullet.h"
#include "support/game.h"
#include "zombies/core/zombie.h"

/// A battle for the rules of the attacking families: plants at fixed cells, and zombies that stand where they are put.
class Attackers : public Battle {
 protected:
  static constexpr int kColumn = 2, kRow = 2;

  /// Upgrades too stand there without what they upgrade.
  static Ref<Plant> At(PlantType kind, int column = kColumn, int row = kRow) {
    const Ref<Plant> plant = CreatePlant::SetPlant(column, row, kind, {.isFreeSet = true});
    if (!plant) RaiseFault(fmt::format("cell {} {} refuses {}", column, row, EnumName(kind)));
    return plant;
  }

  /// A zombie that stays with its shadow exactly `ahead` to the right of the plant, and that many rows below it.
  Ref<Zombie> Put(const Ref<Plant>& plant, float ahead, ZombieType kind = ZombieType::BucketZombie, int below = 0) {
    const Ref<Zombie> zombie = Spawn(kind, plant->thePlantRow + below, plant->Ground().x + ahead);
    zombie->theOriginSpeed = 0;
    const float x = plant->Ground().x + ahead;
    for (int i = 0; i < 4 && zombie->Ground().x != x; ++i) zombie->node->Move({x - zombie->Ground().x, 0});
    return zombie;
  }
  /// The same with so much health that only a whole swallow ends it.
  Ref<Zombie> Dummy(const Ref<Plant>& plant, float ahead, ZombieType kind = ZombieType::BucketZombie, int below = 0) {
    const Ref<Zombie> zombie = Put(plant, ahead, kind, below);
    zombie->theHealth = zombie->theMaxHealth = 100000;
    return zombie;
  }

  static double Toughness(const Ref<Zombie>& zombie) {
    return !zombie ? 0 : double{zombie->theHealth} + zombie->theFirstArmorHealth + zombie->theSecondArmorHealth;
  }
  static bool IsDown(const Ref<Zombie>& zombie) { return !zombie || zombie->IsDying() || zombie->beforeDying; }
  static int Count(BulletType type) {
    return static_cast<int>(
        Bullets().Where([type](Ref<Bullet> bullet) { return bullet->theBulletType == type; }).size());
  }
  static void Light(const Ref<Plant>& plant, int level) {
    TheBoard().boxInfos[plant->thePlantColumn][plant->thePlantRow].currentLightLevel = level;
    plant->currentLightLevel = level;
  }
  static void Event(const Ref<Plant>& plant, Name event) { SendEvent(*plant->node, event); }
};
