// How the giants, the imps and the rolling nut machines are tried.

#include "drive/zombie_trials.h"
#include "zombies/special/imp_zombie.h"

namespace {

using enum ZombieType;
using enum ZombieStatus;

/// Just below half its health, where a giant throws what it carries.
void HalfKill(Meeting& m) { m.zombie->BodyTakeDamage(ToInt(m.zombie->theHealth - 0.45f * m.zombie->theMaxHealth)); }

bool Throws(const Meeting& m) { return m.zombie && m.zombie->anim->IsIn("throw"); }

template <ZombieType kind>
bool HasWalking(const Meeting&) {
  return static_cast<bool>(
      Driver::Zombies().FirstWhere([](Ref<Zombie> z) { return z->theZombieType == kind && z->theStatus == Default; }));
}

/// It has smashed its prey, and imps walk: the one it threw, or those that its smash called up.
bool WithImps(const Meeting& m) { return HurtsPrey(m) && HasWalking<ImpZombie>(m); }
bool WithObsidianImps(const Meeting& m) { return HurtsPrey(m) && HasWalking<ObsidianImpZombie>(m); }

const ZombieHabits kHabits = {
    {.kinds = {Gargantuar, RedGargantuar}, .provoke = HalfKill, .midway = Throws, .acts = WithImps},
    {.kinds = {SuperGargantuar}, .provoke = HalfKill, .midway = Throws, .acts = WithImps, .charmable = false},
    {.kinds = {UltimateGargantuar},
     .provoke = HalfKill,
     .midway = Throws,
     .acts = WithObsidianImps,
     .charmable = false},
    {.kinds = {IronGargantuar, IronRedGargantuar}, .midway = HurtsPrey, .charmable = false, .freezable = false},
    {.kinds = {MachineNutZombie, SuperMachineNutZombie}, .midway = HurtsPrey},
    {.kinds = {UltimateMachineNutZombie}, .midway = HurtsPrey, .charmable = false},
    {.kinds = {ImpZombie},
     .column = 4,
     .provoke = [](Meeting& m) { m.zombie.As<::ImpZombie>()->Thrown(); },
     .midway = IsIn<Imp_fly>,
     .acts = [](const Meeting& m) { return IsIn<Default>(m) && HurtsPrey(m); },
     .freezable = false},
    {.kinds = {ObsidianImpZombie}, .midway = IsIn<Imp_fly>, .freezable = false},
};

}  // namespace
