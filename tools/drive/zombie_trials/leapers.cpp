// How the vaulters and the pogo jumpers are tried.

#include "drive/zombie_trials.h"

namespace {

using enum ZombieType;
using enum ZombieStatus;

// Vaulters must be back in Default as well as past the plant, so a zombie still in Pol_jump does
// not pass. DancePolZombie instead needs exactly five zombies counted, so a sixth fails it as
// surely as a fourth missing one.
const ZombieHabits kHabits = {
    {.kinds = {PolevaulterZombie, DancePolZombie2, SuperDancePolZombie},
     .column = 6,
     .midway = IsIn<Pol_jump>,
     .acts = [](const Meeting& m) { return IsIn<Default>(m) && LeapsPrey(m); },
     .freezable = false},
    {.kinds = {DancePolZombie},
     .column = 6,
     .midway = IsIn<Pol_jump>,
     .acts = [](const Meeting& m) { return LeapsPrey(m) && Driver::Zombies().Count() == 5; },
     .freezable = false},
    {.kinds = {PogoZombie}, .midway = IsIn<Polo_jump>, .acts = LeapsPrey, .freezable = false},
    {.kinds = {SuperPogoZombie, JackboxJumpZombie},
     .column = 5,
     .midway = IsIn<Polo_bigJump>,
     .acts = LeapsPrey,
     .freezable = false},
};

}  // namespace
