/*
 * Numbers the sounds, particles, sprites, items and grid items of the game, with one enum for each
 * kind of resource. A value is only a slot, so a new enumerator also needs a path paired with it
 * before it can load anything. A number or name means something only together with its type:
 * Ladder is 42 as an item but 3 as a grid item. The values are written out, so inserting a name
 * does not shift the others. They need not be dense: among the sounds, 36 and 88 belong to no
 * enumerator.
 */
#pragma once

#include "engine/core/named_enum.h"

// Slots of the resource registries; resource_paths.cpp says what each one loads.

/// Variants of one sound have consecutive values, so that one can be drawn at random.
NAMED_ENUM(Sound, Splat = 0, Splat2 = 1, Splat3 = 2, Throw = 3, Throw2 = 4, ZombieFalling = 5, ZombieFalling2 = 6,
           LimbsPop = 7, Chomp = 8, Chomp2 = 9, ChompSoft = 10, Gulp = 11, PlasticHit = 12, PlasticHit2 = 13,
           ShieldHit = 14, ShieldHit2 = 15, Points = 16, Coin = 17, Coin2 = 18, Tap = 19, Tap2 = 20, Shovel = 21,
           Plant = 22, Plant2 = 23, PlantWater = 24, SeedLift = 25, Buzzer = 26, Bleep = 27, GraveButton = 28,
           ButtonClick = 29, Pause = 30, ReadySetPlant = 31, HugeWave = 32, FinalWave = 33, Awooga = 34, Siren = 35,
           LightFill = 37, RollIn = 38, ReverseExplosion = 39, CherryBomb = 40, DoomShroom = 41, Jalapeno = 42,
           Explosion = 43, NewspaperRip = 44, NewspaperRarrgh = 45, NewspaperRarrgh2 = 46, PotatoMine = 47,
           DirtRise = 48, BigChomp = 49, GrassStep = 50, PoleVault = 51, LoseMusic = 52, Bowling = 53,
           BowlingImpact = 54, BowlingImpact2 = 55, PlantGrow = 56, Puff = 57, Fume = 58, Ignite = 59, Ignite2 = 60,
           FirePea = 61, Floop = 62, MindControlled = 63, Bonk = 64, Fertilizer = 65, Prize = 66, Frozen = 67,
           SnowPeaSparkles = 68, Dancer = 69, SmallDoom = 70, PlantWater2 = 71, SquashHmm = 72, SquashHmm2 = 73,
           GargantuarThump = 74, ZombieSplash = 75, IceMachine = 76, BalloonPop = 77, DolphinAppears = 78,
           DolphinBeforeJumping = 79, CattailHit = 80, CattailPlant = 81, CattailPlant2 = 82, MagnetShroom = 83,
           WinMusic = 84, Plantern = 85, BalloonInflate = 86, Blover = 87, JackInTheBox = 89, JackSurprise = 90,
           JackSurprise2 = 91, AirshipReporting = 92, Swing = 93, WakeUp = 94, Portal = 95, Lightning = 96,
           MoneyFalls = 97, KernelPult = 98, KernelPult2 = 99, Butter = 100, Basketball = 101, Yuck = 102, Yuck2 = 103,
           MelonImpact = 104, MelonImpact2 = 105, Boing = 106, CobLaunch = 107, Shoop = 108, PogoZombie = 109,
           Imp = 110, Imp2 = 111, GargantuarDeath = 112, Watering = 113, Ceramic = 114, BugSpray = 115,
           Phonograph = 116, Chime = 117, Hydraulic = 118, HydraulicShort = 119, RvThrow = 120, BossBoulderAttack = 121,
           BungeeScream = 122, BungeeScream2 = 123, BungeeScream3 = 124, Diamond = 125, VaseBreaking = 126,
           LaserCharge = 127, Laser = 128);

// Values 79 to 90 belong to no enumerator: GarlicCloud is 78 and FumeMagnet 91. A loop over the
// numbers from 0 to 100 would therefore meet slots without a particle. Some variants stand side by
// side, such as Gloom 37, GloomFire 38 and GloomIce 39, but related names are not reliably
// neighbours: Fume is 19, FumeIce 30 and FumeMagnet 91, and MelonSplat is 55 while MelonSplatFire
// is 74. Before adding an offset to a value, check that the whole series is consecutive.
NAMED_ENUM(Particle, PeaSplat = 0, Dirt = 1, BombCloud = 2, SunBombCloud = 3, CherrySplat = 4, NutParticle = 5,
           CherryNutParticle = 6, NutSplat = 7, PotatoParticle = 8, PotatoRise = 9, GreenCherrySplat = 10,
           RandomCloud = 11, ZombieBlockSplat = 12, PurpleNutDust = 13, BombCloudSmall = 14, PotatoSplat = 15,
           Health = 16, PuffSplat = 17, IronPeaSplat = 18, Fume = 19, MindControl = 20, FumeColorful = 21,
           FumeColorful2 = 22, Star = 23, SnowPeaSplat = 24, Doom = 25, PuffBlackSplat = 26, DoomSplat = 27,
           IceDoomSplat = 28, IceDoom = 29, FumeIce = 30, FumeDoom = 31, WaterSplats = 32, Fire = 33,
           MachineExplode = 34, FireFree = 35, MachineExplodeRed = 36, Gloom = 37, GloomFire = 38, GloomIce = 39,
           LanternShine = 40, BombKirov = 41, BombJackbox = 42, LanternLaser = 43, StarSplat = 44,
           PickaxeStarSplat = 45, MagnetStarSplat = 46, JackboxStarSplat = 47, MagnetLight = 48, BombStarCloud = 49,
           UltimateStarSplat = 50, UltimateStarCloud = 51, SuperGloom = 52, LightningArcExplosion = 53,
           MachineExplodeBrown = 54, MelonSplat = 55, WinterMelonSplat = 56, SplatWhite = 57, SplatWhiteBig = 58,
           CannonSplat = 59, MelonSplatKernel = 60, MelonSplatButter = 61, PrizeSplat = 62, BallFire = 63, BallIce = 64,
           BallChainSplat = 65, CannonMelonSplat = 66, SilverCoinSplat = 67, SmallCannonSplat = 68,
           SuperKillEffect = 69, MelonSplatSilver = 70, MelonSplatGold = 71, Flame = 72, JalaedCloudSmall = 73,
           MelonSplatFire = 74, BossExplosion = 75, SummonFireBall = 76, SummonIceBall = 77, GarlicCloud = 78,
           FumeMagnet = 91, FumeIron = 92, FumeHelmet = 93, FumeGarlic = 94, SteelPeaSplat = 95, SplatSun = 96,
           IceBallExplode = 97, DoomSolar = 98, ElectricSplat = 99, LanternCloud = 100);

/// Pictures swapped in at run time, mostly the damage stages of armour and nuts.
NAMED_ENUM(SpriteId, ZombieArmStump = 0, Cone2 = 1, Cone3 = 2, Bucket2 = 3, Bucket3 = 4, PaperArmStump = 5, Paper2 = 6,
           Paper3 = 7, WallNutCracked1 = 8, WallNutCracked2 = 9, CherryPaper1 = 10, CherryPaper2 = 11, RandomCone2 = 12,
           RandomCone3 = 13, IronNut2 = 14, IronNut3 = 15, CherryNutCracked1 = 16, CherryNutCracked2 = 17, Door2 = 18,
           Door3 = 19, FootballHelmet2 = 20, FootballHelmet3 = 21, TallNutFootball2 = 22, TallNutFootball3 = 23,
           Gold2 = 24, Gold3 = 25, VantrelArmStump = 26, TallIceCracked1 = 27, TallIceCracked2 = 28,
           DriverPart1Damage1 = 29, DriverPart1Damage2 = 30, DriverPart2Damage1 = 31, DriverPart2Damage2 = 32,
           SuperDriverBodyDamage1 = 33, SuperDriverLowerDamage1 = 34, SuperDriverBodyDamage2 = 35,
           SuperDriverLowerDamage2 = 36, SuperDriverBelowDamage = 37, PaperArmStump2 = 38, FireIronPea = 39,
           FootballDrownDamage1 = 40, FootballDrownDamage2 = 41, Book2 = 42, Book3 = 43, DiamondDoll2 = 44,
           DiamondDoll3 = 45, GoldDoll2 = 46, GoldDoll3 = 47, SilverDoll2 = 48, SilverDoll3 = 49, ColorfulPuff1 = 50,
           ColorfulPuff2 = 51, ColorfulPuff3 = 52, ColorfulPuff4 = 53, ColorfulPuff5 = 54, ColorfulPuff6 = 55,
           ColorfulPuff7 = 56, BalloonArmStump = 57, JackboxArmStump = 58, SnowDolphinriderArm = 59, MinerArmStump = 60,
           BlackFootballHead1 = 61, BlackFootballHead2 = 62, Trophy = 63, SuperJackboxCone2 = 64,
           SuperJackboxCone3 = 65, GrossOutHead = 66);

/// Lawn, garden and interface items.
NAMED_ENUM(ItemType, NormalSun = 0, BigSun = 1, SmallSun = 2, KirovBomb = 3, Bucket = 4, Door = 5, Helmet = 6,
           Jackbox = 7, Pickaxe = 8, DroppedCard = 9, BigStar = 10, BigSuperStar = 11, BigUltimateStar = 12,
           LittleSun = 13, SuperBomb = 14, ButterSplat = 15, CannonTarget = 16, Jumper = 17, BubbleWater = 18,
           BubbleFertilizer = 19, BubbleBugSpray = 20, BubblePhonograph = 21, GardenPot = 22, Fertilizer = 23,
           WateringCan = 24, BugSpray = 25, Phonograph = 26, GardenPotPreview = 27, SproutPotPrize = 28,
           NormalCard = 29, IronHead = 30, RedIronHead = 31, FireBall = 32, IceBall = 33, SilverCoin = 34,
           GoldCoin = 35, DiamondCoin = 36, Bean = 37, SmallSilverCoin = 38, SmallGoldCoin = 39, BeltCard = 40,
           Machine = 41, Ladder = 42, EliteIcon = 43, EpicIcon = 44, UltimateIcon = 45, Solar = 46, SolarStar = 47);

/// Things that occupy a cell without being plants.
NAMED_ENUM(GridItemType, CraterDay = 0, CraterNight = 1, CraterNight2 = 2, Ladder = 3, ScaryPot = 4, ScaryPot_plant = 5,
           ScaryPot_zombie = 6);
