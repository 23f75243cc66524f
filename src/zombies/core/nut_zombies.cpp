/*
 * Registers the walkers with nuts for heads and adds two whose heads differ in look or in their
 * answer to cold. Wear itself is inherited, so a new head mostly needs its own cracked pictures.
 */
#include "zombies/core/nut_zombies.h"

#include "zombies/core/zombie_kit.h"

COMPONENT(WallNutZ, ArmorZombie);
COMPONENT(BucketNutZ, WallNutZ);
COMPONENT(TallNutFootballZ, BucketNutZ);

/// Its head is a cherry nut.
class CherryNutZ : public WallNutZ {
 public:
  void FirstArmorBroken() override {
    WearFirstArmor(SpriteId::CherryNutCracked1, SpriteId::CherryNutCracked2, Thirds::BelowExactly);
  }
};
COMPONENT(CherryNutZ, WallNutZ);

/// Its head is an ice nut, so cold does nothing to it.
class TallIceNutZ : public WallNutZ {
 public:
  void FirstArmorBroken() override { WearFirstArmor(SpriteId::TallIceCracked1, SpriteId::TallIceCracked2); }
  void SetFreeze(float time) override {}
  void SetCold(float time) override {}
};
COMPONENT(TallIceNutZ, WallNutZ);

// The usual bite comes first. Each debuff then sets its timer to 1, so repeated bites renew the
// wound and never add up.
void BlackFootballZombie::AttackEffect(Ref<Plant> plant) {
  Zombie::AttackEffect(plant);
  if (Lawnf::TravelDebuff(Debuff::BlackFootball_blocksHealing)) plant->timers[PlantTimer::RecoverLess] = 1;
  if (Lawnf::TravelDebuff(Debuff::BlackFootball_wounds)) plant->timers[PlantTimer::MoreDamage] = 1;
}
COMPONENT(BlackFootballZombie, TallNutFootballZ);
