#pragma once

#include "engine/core/named_enum.h"

/// Every bullet kind. The three overlays are never fired: torches attach them to a bullet they set alight.
NAMED_ENUM(BulletType, Pea = 0, Cherry = 1, Peanut = 2, SuperCherry = 3, ZombieBlock1 = 4, ZombieBlock2 = 5,
           ZombieBlock3 = 6, Potato = 7, SmallSun = 8, Puff = 9, PuffPea = 10, IronPea = 11, ThreeSpike = 12,
           Puff_randomColor = 13, Puff_love = 14, SnowPea = 15, Puff_snowPea = 16, IceSpark = 17, IceSpark_small = 18,
           FirePuffPeaOverlay = 19, MagicTrack = 20, Puff_snow = 21, Puff_dark = 22, Doom = 23, IceDoom = 24,
           FirePea_yellow = 25, FirePea_orange = 26, FirePea_red = 27, Squash = 28, Tangkelp = 29, Firekelp = 30,
           FireCherryOverlay = 31, SquashKelp = 32, NormalTrack = 33, IceTrack = 34, FireTrack = 35,
           CherrySquashBullet = 36, Cactus = 37, LanternCactus = 38, Star = 39, LanternStar = 40, SeaStar = 41,
           CactusStar = 42, JackboxStar = 43, PickaxeStar = 44, MagnetStar = 45, IronStar = 46, MagnetCactus = 47,
           SuperStar = 48, UltimateStar = 49, EletricPea = 50, SwordBullet = 51, Cabbage = 52, SunCabbage = 53,
           Kernal = 54, Butter = 55, BigKernal = 56, BigButter = 57, Basketball = 58, MelonBullet = 59,
           WinterMelonBullet = 60, GarlicKernal = 61, GarlicButter = 62, GarlicCabbage = 63, GarlicMelon = 64,
           CannonBullet = 65, Melon_corn = 66, Melon_butter = 67, CannonBullet_fire = 68, CannonBullet_ice = 69,
           Melon_cabbage = 70, Melon_super = 71, Melon_ultimate = 72, Melon_cannon = 73, Cabbage_silver = 74,
           Cabbage_gold = 75, Kernal_silver = 76, Kernal_gold = 77, Butter_silver = 78, Butter_gold = 79,
           ProjectileCannon_smallGold = 80, Melon_silver = 81, Melon_gold = 82, GoldMelon_cannon = 83,
           Ultimate_cannon = 84, Ultimate_kernal = 85, Melon_fire = 86, Super_fire_pea = 87,
           UltimateFirePeaOverlay = 88, Bomb_garlic = 89, PuffPea_iron = 90, CactusBullet_lour = 91, Puff_potato = 92,
           ProjectileSteelPea = 93, Shulk_leaf = 94, SunSpark = 95, EndoSunBullet = 96, ExtremeSnowPea = 97,
           ProjectileSilver = 98, ProjectileGold = 99, UltimateCactus = 100, SnowBall = 101, Cactus_doom = 102);

/// The size of a table indexed by `BulletType`.
inline constexpr int kBulletTypeSlots = 128;

/// A bullet's movement law, chosen by whoever fires it.
NAMED_ENUM(MoveWay, Jump = -1, MoveRight = 0, Roll = 1, Free = 2, Puff = 3, Three_up = 4, Three_down = 5, Track = 6,
           Fly = 7, Fly2 = 8, Left = 9, Stable = 10, Rounding = 11, LittleFly = 12, Throw = 13, Cannon = 14,
           Right_free = 15, Convolute = 16, Quick_throw = 17, Freefly = 18);

/// The special role of a shell, sun shot or star.
NAMED_ENUM(BulletStatus, Default = 0, Melon_cannon = 1, GoldMelon_cannon = 2, Endoflame_sun = 3,
           Lanternstar_advanced = 4);

/// A split shooter's backward shot, before and after it turns round at the left edge.
NAMED_ENUM(SpecialBulletType, Nothing = 0, Split_left = 1, Split_left2 = 2);

/// The fire that torches have put on a bullet. It only rises.
enum class FireLevel { None, Yellow, Orange, Red };
