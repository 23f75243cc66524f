// Stand-ins that give way to the real definitions. Delete this file once AoeDamage is built.

#include "board/aoe_damage.h"

// clang-format off
[[gnu::weak]] void AoeDamage::SmallBomb(Vec2 position, float range, LayerMask layerMask, int theRow, int theDamage) { NotBuilt("AoeDamage::SmallBomb"); }
// The bool comes back as false, because `{}` value-initialises it. NotBuilt gets the name first,
// so the report comes before a caller can act on that false.
[[gnu::weak]] bool AoeDamage::MidBomb(Vec2 position, float range, LayerMask layerMask, int theRow, int theDamage) { NotBuilt("AoeDamage::MidBomb"); return {}; }
[[gnu::weak]] void AoeDamage::BigBomb(Vec2 position, float range, LayerMask layerMask, int theRow, int theDamage) { NotBuilt("AoeDamage::BigBomb"); }
[[gnu::weak]] void AoeDamage::SmallBombPotato(Vec2 position, float range, LayerMask layerMask, int theRow, int theDamage) { NotBuilt("AoeDamage::SmallBombPotato"); }
// False for every status, and the same holds for PotatoAoeRange, so a filter built on either lets
// no zombie through.
[[gnu::weak]] bool AoeDamage::InLandAoeRange(ZombieStatus theZombieStatus) { NotBuilt("AoeDamage::InLandAoeRange"); return {}; }
[[gnu::weak]] bool AoeDamage::PotatoAoeRange(ZombieStatus theZombieStatus) { NotBuilt("AoeDamage::PotatoAoeRange"); return {}; }
// `rangeRow` is read no more than the other arguments: 0 rows or 5, the result is false.
[[gnu::weak]] bool AoeDamage::Bomb(Vec2 position, float range, LayerMask layerMask, int theRow, int theDamage, int rangeRow) { NotBuilt("AoeDamage::Bomb"); return {}; }
[[gnu::weak]] void AoeDamage::BombPotato(Vec2 position, float range, LayerMask layerMask, int theRow, int theDamage, int rangeRow) { NotBuilt("AoeDamage::BombPotato"); }
