// How the balloons, the airships and the catapults are tried.

#include "drive/zombie_trials.h"
#include "zombies/special/airships.h"

namespace {

using enum ZombieType;
using enum ZombieStatus;

/// It has let its load go and not yet reloaded.
bool IsThrowing(const Meeting& m) {
  const auto airship = m.zombie.As<KirovAirship>();
  return airship && !airship->existBomb;
}

bool IsShooting(const Meeting& m) { return m.zombie && m.zombie->anim->GetBool("shooting"); }

/// It floats past its prey, unhurt.
bool FloatsOver(const Meeting& m) { return IsIn<Flying>(m) && LeapsPrey(m); }

void Wound(Meeting& m) { m.zombie->TakeDamage(DmgType::NormalAll, m.zombie->theMaxHealth / 3 + 1, true); }

const ZombieHabits kHabits = {
    {.kinds = {BalloonZombie, IronBallonZombie}, .midway = IsIn<Flying>, .acts = FloatsOver, .freezable = false},
    {.kinds = {IronBallonZombie2}, .midway = IsIn<Flying>, .acts = ShootsPrey, .freezable = false},
    {.kinds = {KirovZombie, SuperKirov, SuperBombThrower},
     .column = 8,
     .midway = IsThrowing,
     .seconds = 60,
     .freezable = false},
    {.kinds = {CatapultZombie, CherryCatapultZombie, DrownpultZombie}, .midway = IsShooting},
    {.kinds = {UltimateKirovZombie},
     .provoke = Wound,
     .midway = IsIn<Spider_raising>,
     .seconds = 60,
     .charmable = false,
     .freezable = false},
};

}  // namespace
