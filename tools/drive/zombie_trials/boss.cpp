// How the robot boss and the bungee zombie are tried.

#include "drive/zombie_trials.h"
#include "zombies/special/zombie_boss.h"

namespace {

using enum ZombieType;
using enum ZombieStatus;

/// One summon before its head comes down, so that the trial does not wait out a whole round of them.
void Hurry(Meeting& m) {
  if (const auto robot = m.zombie.As<::ZombieBoss>()) robot->spawnCount = 1;
}

const ZombieHabits kHabits = {
    // It stomps the plant in its reach, and can be hurt, frozen or killed only while its head is down.
    {.kinds = {ZombieBoss, ZombieBoss2},
     .row = 0,
     .provoke = Hurry,
     .midway = IsIn<Default>,
     .seconds = 60,
     .charmable = false,
     .countedWhileDying = true},
    // It carries its plant off; it is caught while it hangs over it.
    {.kinds = {BungiZombie}, .prey = PlantType::Peashooter, .midway = IsIn<Default>},
};

}  // namespace
