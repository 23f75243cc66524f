// How the walkers, the shooters, the paper readers and the dolls are tried.

#include "drive/zombie_trials.h"

namespace {

using enum ZombieType;
using enum ZombieStatus;

// Shared by the paper rows whose zombie passes through Paper_losePaper once BreakShield has run;
// CherryPaperZombie is tried with AtOnce instead.
constexpr Test kReels = IsIn<Paper_losePaper>;
// Both halves must hold in the same check: anger with an unhurt plant is not enough, nor is a hurt
// plant while the status is anything but Paper_angry.
constexpr Test kCharges = [](const Meeting& m) { return IsIn<Paper_angry>(m) && HurtsPrey(m); };

// Designated initialisers must follow the field order of ZombieHabits, and a field left out keeps
// its default there. The ladder row passes only with the plant unhurt and the zombie more than 1
// to its left: with the plant at x = 3, it must be below 2.
const ZombieHabits kHabits = {
    {.kinds = {PeaShooterZombie, CherryShooterZombie, SuperCherryShooterZombie, IronPeaZombie, IronPeaDoorZombie,
               GatlingFootballZombie},
     .column = 2,
     .acts = ShootsPrey,
     .seconds = 12},
    {.kinds = {SnowGunZombie}, .column = 2, .acts = ShootsPrey, .seconds = 12, .freezable = false},
    {.kinds = {TallIceNutZombie}, .freezable = false},
    {.kinds = {PaperZombie}, .provoke = BreakShield, .midway = kReels, .acts = kCharges},
    {.kinds = {CherryPaperZombie}, .column = 2, .provoke = BreakShield, .midway = AtOnce, .acts = ShootsPrey},
    {.kinds = {ElitePaperZombie, CherryPaperZ95},
     .provoke = BreakShield,
     .midway = kReels,
     .acts = kCharges,
     .freezable = false},
    {.kinds = {UltimatePaperZombie},
     .column = 2,
     .provoke = BreakShield,
     .midway = kReels,
     .acts = kCharges,
     .seconds = 8,
     .charmable = false,
     .freezable = false},
    {.kinds = {UltimateFootballZombie},
     .acts = [](const Meeting& m) { return !m.prey && Driver::Zombies().Count() == 2; },
     .charmable = false},
    {.kinds = {LadderZombie},
     .provoke = [](Meeting& m) { m.prey->plantTag.nutPlant = true; },
     .midway = [](const Meeting& m) { return m.zombie->anim->IsIn("ladder"); },
     .acts = [](const Meeting& m) { return !HurtsPrey(m) && m.zombie->Ground().x < m.prey->Ground().x - 1; }},
    // Not a lone sunflower, which a bungee out of the box would spare and leave at once.
    {.kinds = {DollDiamond, DollGold, DollSilver, RandomZombie, RandomPlusZombie, DiamondRandomZombie},
     .prey = PlantType::WallNut,
     .provoke =
         [](Meeting& m) {
           // Set before the helmet break is scheduled, so the value is already in place when the
           // helmet goes.
           Board::Instance->lastRandomBuffTime = 1000;
           // The break is delayed, so provoke returns with the helmet still on. The lambda holds
           // the Meeting by reference, which must therefore outlive the wait.
           m.zombie->After(10, [&m] { BreakHelmet(m); });
         },
     .midway = AtOnce,
     .acts = LeavesAnother},
    {.kinds = {SilverZombie, GoldZombie},
     .midway = AtOnce,
     .acts = [](const Meeting& m) { return IsGone(m) && !HurtsPrey(m) && Board::Instance->theTotalNumOfCoin > 0; },
     .charmable = false,
     .freezable = false},
    {.kinds = {SquashZombie, JalaSquashZombie},
     .midway = [](const Meeting& m) { return m.zombie->beforeDying; },
     .acts = [](const Meeting& m) { return IsGone(m) && HurtsPrey(m); }},
    {.kinds = {JalapenoZombie},
     .column = 0,
     .midway = AtOnce,
     .acts = [](const Meeting& m) { return IsGone(m) && HurtsPrey(m); }},
    {.kinds = {SnowZombie}, .acts = IsGone, .seconds = 90},
};

}  // namespace
