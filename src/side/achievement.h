#pragma once

#include "engine/core/named_enum.h"

/// The values are stored in the player file. Those from 1000 are the challenges.
NAMED_ENUM(Achievement, Welcome = 0, PeaSunflower = 1, GatlingPea = 2, TwinFlower = 3, SuperGatling = 4,
           CherryPaper = 5, BigWallNut = 6, Puff = 7, SunBomb = 8, CherryPaper95 = 9, BigWallNut2 = 10,
           BigWallNut3 = 11, HypnoShroom = 12, VantrelZombie = 13, ScaredyHypno = 14, HypnoNut = 15, LilyPad = 16,
           ThreePeater = 17, SquashKelp = 18, ThreeSpike = 19, SunSeaShroom = 20, StarBlover = 21, MagnetShroom = 22,
           CornCabbage = 23, GarlicCorn = 24, CabbageUmbrella = 25, GoldMelon = 26, SquashTorch = 27,
           UltimateTorch = 28, Superkelp = 29, DarkThreePeater = 30, AshThreePeater = 31, SuperThreePeater = 32,
           MagnetCactus = 33, SuperStar = 34, UltimateStar = 35, MagnetShroom2 = 36, UltimateStar2 = 37,
           HypnoMagnet = 38, SunMagnet = 39, SuperCherryShooter = 40, UltimateGatling = 41, HypnoEmperor = 42,
           CobCannon = 43, IceCannon = 44, FireCannon = 45, UltimateCannon = 46, SuperUmbrella = 47,
           EmeraldUmbrella = 48, RedEmeraldUmbrella = 49, Plantern = 50, SuperFume = 51, UltimateFume = 52,
           UltimteGloom = 53, CattailPlant = 54, CattailGirl = 55, Cattailour = 56, WallNut = 57, SuperChomper = 58,
           UltimateChomper = 59, UltimateTallNut = 60, SuperMachineNut = 61, SuperSunNut = 62, UltimatePumpkin = 63,
           MelonJump = 64, IronNut = 65, Sub = 999, WelcomeChallenge = 1000, Travel = 1001, Travel2 = 1002,
           Travel3 = 1003, Travel_noBuff = 1004, Travel_noNut = 1005, Travel_sun = 1006, Travel_fast = 1007,
           SuperMachineNut_health = 1008, SuperDamage = 1009);

/// The two groups of the achievement screen.
NAMED_ENUM(AchievementType, Default = 0, Challenge = 1);
