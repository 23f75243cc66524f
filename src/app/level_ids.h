/*
 * Gives names to the plain level numbers that menus, map lookup and saved progress pass around as
 * `int`. A number means nothing without its `LevelType`: 1 is `Travel1` as a challenge,
 * `DayNormal` in survival and `BigGatling` in explore. Names repeat across the enums too, so
 * `Travel2` is 2 as a challenge but 12 in survival. Completion is looked up by these values, so
 * renumbering a level would attach its progress to another one. `CustomMap` must stay one above
 * `CustomMapEditor`, because the level list adds 1 to the editor's number to find the completion
 * of the map made with it.
 */
#pragma once

#include "engine/core/named_enum.h"

// The values are level numbers. Adventure and play-as-zombie levels have no names.

NAMED_ENUM(ChallengeLevel, Travel1 = 1, Travel2 = 2, Travel3 = 3, Travel4 = 4, Travel5 = 5, Travel6 = 6,
           SuperCherryShooter = 7, SuperCherryShooter2 = 8, SuperCherryShooter3 = 9, SuperChomper = 10,
           SuperChomper2 = 11, SuperChomper3 = 12, FlagDay = 13, FlagPlantZombie = 14, FlagRandomPlant = 15,
           FlagRandomZombie = 16, FlagRandomAll = 17, FlagNight = 18, SuperHypno = 19, SuperHypno2 = 20,
           SuperHypno3 = 21, SuperFume = 22, SuperFume2 = 23, SuperFume3 = 24, ScaredDream = 25, FlagDream = 26,
           FlagElite = 27, PolDance = 28, PuffTime = 29, PaperBattle = 30, SuperTorch = 31, SuperKelp = 32,
           FlagPool = 33, DriverBattle = 34, TowerDefense = 35, TowerDefense2 = 36, Doll = 37, Column = 38,
           SuperPresent = 39, Shooting = 40, FlagShooting = 41, SeedRain = 42, Indestructible = 43, AirBattle = 44,
           Travel7 = 45, Travel8 = 46, BigMapDay = 47, UltimatePresent = 48, BigMapPool = 49, TowerDefense3 = 50,
           Travel9 = 51, CustomMapEditor = 52, CustomMap = 53, SuperStar = 54, SuperPumpkin = 55, RandomTower = 56,
           FlagFog = 57, Explosion = 58, PogoParty = 59, Travel10 = 60, Garden1 = 61, Gargantuar = 62,
           BallChainGame = 63, WheatProtection = 64, Squalour = 65, Mirror = 66, HypnoNut = 67, FlagExchange = 68,
           FlagExchange2 = 69, Travel11 = 70, Travel12 = 71, Shooting2 = 72, FlagShooting2 = 73, SuperMelon = 74,
           SuperUmbrella = 75, Loon = 76, Boss = 77, GoldMagnet = 78, Travel13 = 79, FlagConvey = 80,
           TowerDefense4 = 81, PuffTime2 = 82, TowerDefense5 = 83, Shooting3 = 84, FlagShooting3 = 85, ObsidianImp = 86,
           FlagRoof = 87, ShootingAll = 88, Garden2 = 89, Garden3 = 90, Garden4 = 91, Garden5 = 92, ImitaterRandom = 93,
           Travel14 = 94, ImitaterRandom2 = 95, DisMix = 96, TowerDefense6 = 97, Single = 98, BungiBattle = 99,
           MatchThree = 100, Travel15 = 101, ScaryPot = 102, ScaryPot2 = 103, NewGarden = 104, TravelAll = 105,
           UltimateBattle = 106, LookStar = 107, Travel16 = 108, RandomMix = 109, RandomMix2 = 110, GloveZombie = 111,
           UltimateRandom = 112, Shooting4 = 113, HappyRandom = 114, ScaryPot3 = 115, BilliardBall = 116,
           BilliardBall2 = 117, BilliardBall3 = 118, OppositeRandom = 119, UltimateRandom2 = 120, Shooting5 = 121,
           PVPScaryPot = 122);

// Levels of one setting are not consecutive: the pool's are 3, 6 and 7, and the fog's are 9, 10
// and 19. Code that wants a group has to list its members, not test a range.
NAMED_ENUM(SurvivalLevel, DayNormal = 1, NightNormal = 2, PoolNormal = 3, DayHard = 4, NightHard = 5, PoolHard = 6,
           PoolEndless = 7, Travel = 8, FogNormal = 9, FogHard = 10, EndlessTower = 11, Travel2 = 12, RoofNormal = 13,
           RoofHard = 14, EndlessSuperRandom = 15, Travel3 = 16, DayEndless = 17, NightEndless = 18, FogEndless = 19,
           RoofEndless = 20, Travel4 = 21);

// Completion of these is asked with `contains`, not by array index, so a number without an entry
// simply reads as not completed.
NAMED_ENUM(ExploreLevel, BigGatling = 1, MorePotatoMine = 2, BigPumpkin = 3, PotatoPuff = 4, ScaredyPotato = 5,
           BigChomper = 6, GarlicFume = 7, HypnoBlover = 8, CherryTorch = 9, CherryJalapeno = 10, CaltropNut = 11,
           BigSeashroom = 12);

/// One level for each weak ultimate plant.
NAMED_ENUM(TravelAdvanture, DoomGatling = 1, SuperSunNut = 2, SnowGatlingPuff = 3, HypnoEmperor = 4, SuperHypnoDoom = 5,
           SuperThreePeater = 6, ObsidianSpike = 7, CattailLour = 8, IFVPumpkin = 9, EmeraldUmbrella = 10,
           GoldThreeTorch = 11, SolarPot = 12, LaserUmbrella = 13);
