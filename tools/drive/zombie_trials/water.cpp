// How the dolphin riders, the snorkel zombie, the submarines, the digger and the drowned throwers are tried.

#include "drive/zombie_trials.h"

namespace {

using enum ZombieType;
using enum ZombieStatus;

constexpr Test kLeaps = [](const Meeting& m) { return IsIn<Default>(m) && LeapsPrey(m); };
constexpr Test kLeapsOrShoots = [](const Meeting& m) { return HurtsPrey(m) || kLeaps(m); };
constexpr Test kThrows = [](const Meeting& m) { return m.zombie->anim->IsIn("throw"); };

const ZombieHabits kHabits = {
    {.kinds = {Dolphinrider, SnowDolphinrider}, .midway = IsIn<Dolphinrider_jump>, .acts = kLeaps, .freezable = false},
    // Its shots may end the prey before it leaps.
    {.kinds = {DolphinPeaZombie, DolphinGatlingZombie},
     .midway = [](const Meeting& m) { return IsIn<Dolphinrider_jump>(m) || HurtsPrey(m); },
     .acts = kLeapsOrShoots,
     .freezable = std::nullopt},
    // It is out of sight until it comes up to eat.
    {.kinds = {SnorkleZombie}, .arrives = AtOnce},
    {.kinds = {MinerZombie}, .column = 0, .midway = IsIn<Miner_digging>, .acts = HurtsPrey, .freezable = false},
    {.kinds = {DrownZombie, FootballDrown}, .column = 2, .midway = kThrows},
    {.kinds = {UltimateFootballDrown}, .column = 5, .midway = kThrows, .charmable = false},
};

}  // namespace
