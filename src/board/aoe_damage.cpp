/*
 * Deals explosion damage to zombies in a circle, limited to rows near the blast. The public bombs
 * differ only in how many rows they reach and which states they spare. Each goes through `Enemies`
 * for the targets, then filters by state and calls `TakeDamage`.
 */
#include "board/aoe_damage.h"

#include "engine/physics/physics.h"
#include "zombies/core/zombie.h"

void AoeDamage::SmallBomb(Vec2 position, float range, LayerMask layerMask, int theRow, int theDamage) {
  Bomb(position, range, layerMask, theRow, theDamage, 0);
}

bool AoeDamage::MidBomb(Vec2 position, float range, LayerMask layerMask, int theRow, int theDamage) {
  return Bomb(position, range, layerMask, theRow, theDamage, 1);
}

// With `theRow` 2 it reaches rows 0 to 4, as far as the circle itself extends.
void AoeDamage::BigBomb(Vec2 position, float range, LayerMask layerMask, int theRow, int theDamage) {
  Bomb(position, range, layerMask, theRow, theDamage, 2);
}

void AoeDamage::SmallBombPotato(Vec2 position, float range, LayerMask layerMask, int theRow, int theDamage) {
  BombPotato(position, range, layerMask, theRow, theDamage, 0);
}

RefList<Zombie> AoeDamage::Enemies(Vec2 position, float range, LayerMask layerMask, int theRow, int rangeRow) {
  RefList<Zombie> zombies = Physics::InCircle<Zombie>(position, range, layerMask);
  // The distance counts both ways: `theRow` 2 with `rangeRow` 1 keeps rows 1 to 3.
  std::erase_if(zombies.Slots(), [&](Ref<Zombie> zombie) {
    return zombie->isMindControlled || std::abs(zombie->theZombieRow - theRow) > rangeRow;
  });
  return zombies;
}

// Lists the states that are spared, so a newly added state is hit unless it is named here.
bool AoeDamage::InLandAoeRange(ZombieStatus theZombieStatus) {
  using enum ZombieStatus;
  return !OneOf(theZombieStatus, Dying, Snokle_inWater, Flying, Miner_digging, Imp_fly, Polo_bigJump, Boss,
                Bungi_wating, Bungi_down, Bungi_up);
}

// Dying and Boss are not spared here, unlike in `InLandAoeRange`.
bool AoeDamage::PotatoAoeRange(ZombieStatus theZombieStatus) {
  return !OneOf(theZombieStatus, ZombieStatus::Flying, ZombieStatus::Imp_fly);
}

bool AoeDamage::Bomb(Vec2 position, float range, LayerMask layerMask, int theRow, int theDamage, int rangeRow) {
  bool hit = false;
  for (const Ref<Zombie> zombie : Enemies(position, range, layerMask, theRow, rangeRow)) {
    // A zombie in a spared state does not count as a hit, so `MidBomb` can return false with
    // zombies inside the circle.
    if (!InLandAoeRange(zombie->theStatus)) continue;
    zombie->TakeDamage(DmgType::Explode, theDamage);
    hit = true;
  }
  return hit;
}

void AoeDamage::BombPotato(Vec2 position, float range, LayerMask layerMask, int theRow, int theDamage, int rangeRow) {
  for (const Ref<Zombie> zombie : Enemies(position, range, layerMask, theRow, rangeRow)) {
    if (PotatoAoeRange(zombie->theStatus)) zombie->TakeDamage(DmgType::Explode, theDamage);
  }
}
