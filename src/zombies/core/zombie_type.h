#pragma once

#include "engine/core/named_enum.h"

/// Every zombie kind. The values are stored in save files and must never change.
NAMED_ENUM(ZombieType,  //
           Nothing = -1,
           // Classic kinds.
           NormalZombie = 0, ConeZombie = 2, PolevaulterZombie = 3, BucketZombie = 4, PaperZombie = 5,
           DancePolZombie = 6, DancePolZombie2 = 7, DoorZombie = 8, FootballZombie = 9, VantrelZombie = 10,
           ZombieDuck = 11, ConeZombieDuck = 12, BucketZombieDuck = 13, SubmarineZombie = 14, ElitePaperZombie = 15,
           DriverZombie = 16, SnorkleZombie = 17, SuperDriver = 18, Dolphinrider = 19, DrownZombie = 20,
           DollDiamond = 21, DollGold = 22, DollSilver = 23, JackboxZombie = 24, BalloonZombie = 25, KirovZombie = 26,
           SnowDolphinrider = 27, MinerZombie = 28, IronBallonZombie = 29, SuperJackboxZombie = 30, CatapultZombie = 31,
           PogoZombie = 32, LadderZombie = 33, SuperPogoZombie = 34, Gargantuar = 35, RedGargantuar = 36,
           ImpZombie = 37, IronGargantuar = 38, IronRedGargantuar = 39, MachineNutZombie = 40, SilverZombie = 41,
           GoldZombie = 42, SuperGargantuar = 43, ZombieBoss = 44, BungiZombie = 45, ZombieBoss2 = 46, SnowZombie = 47,
           NewYearZombie = 48, SnowGunZombie = 49,
           // Plant-headed and mystery-box kinds.
           PeaShooterZombie = 100, CherryShooterZombie = 101, SuperCherryShooterZombie = 102, WallNutZombie = 103,
           CherryPaperZombie = 104, RandomZombie = 105, BucketNutZombie = 106, CherryNutZombie = 107,
           IronPeaZombie = 108, TallNutFootballZombie = 109, RandomPlusZombie = 110, TallIceNutZombie = 111,
           CherryCatapultZombie = 112, DolphinPeaZombie = 113, IronPeaDoorZombie = 114, SquashZombie = 115,
           JalaSquashZombie = 116, JalapenoZombie = 117, GatlingFootballZombie = 118, IronBallonZombie2 = 119,
           // Super and ultimate kinds.
           SuperSubmarine = 200, VantrelDriver = 201, FootballDrown = 202, CherryPaperZ95 = 203, BlackFootball = 204,
           SuperKirov = 205, SuperBombThrower = 206, QuickVantrelZombie = 207, QingZombie = 208,
           JackboxJumpZombie = 209, SuperMachineNutZombie = 210, LandSubmarine = 211, UltimateGargantuar = 212,
           ObsidianImpZombie = 213, DolphinGatlingZombie = 214, DiamondRandomZombie = 215, DrownpultZombie = 216,
           SuperDancePolZombie = 217, UltimateFootballDrown = 218, UltimateMachineNutZombie = 219,
           UltimateFootballZombie = 220, UltimateKirovZombie = 221, UltimateVantrelDriver = 222,
           UltimatePaperZombie = 223, UltimateJackboxZombie = 224);

/// The size of a table indexed by `ZombieType`.
inline constexpr int kZombieTypeSlots = 256;
