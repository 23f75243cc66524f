// The zombies that a custom level may bring.

#include "side/custom_block_mgr.h"

// Keeps the level's zombie kinds in a set, without repeats, and copies them to the list in the
// set's order after each change.
void CustomData::AddAppearZombie(ZombieType theZombieType) {
  appearedZombie.insert(theZombieType);
  SetAppearZombie();
}

void CustomData::RemoveAppearZombie(ZombieType theZombieType) {
  appearedZombie.erase(theZombieType);
  SetAppearZombie();
}

void CustomData::SetAppearZombie() {
  appearedZombieType = List<ZombieType>(appearedZombie.begin(), appearedZombie.end());
}
