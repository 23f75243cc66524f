#pragma once

// What the zombies that leap over plants share. For sources only.

#include "zombies/core/zombie_kit.h"

/// The plant stands up in its row, nearer the house.
inline bool IsHurdle(const Zombie& zombie, const Plant& plant) {
  return !plant.plantTag.caltropPlant && !plant.plantTag.flyingPlant && plant.thePlantRow == zombie.theZombieRow &&
         plant.Ground().x < zombie.Ground().x;
}

/// The tall nuts of its row that it is passing over.
inline RefList<Plant> TallNutsAt(const Zombie& zombie) {
  return Physics::InBox<Plant>(zombie.Ground(), {1, 2}, zombie.plantLayer).Where([&](Ref<Plant> plant) {
    return plant->thePlantRow == zombie.theZombieRow && plant->plantTag.tallNutPlant;
  });
}

/// It has hit the nut, and comes down in front of it seeing stars.
inline void DropBefore(Zombie& zombie, const Plant& nut) {
  zombie.AdjustPosition({nut.Ground().x + 0.5f, zombie.Ground().y});
  zombie.Emit(Particle::Star, {0, 1.75f});
}
