#pragma once

#include "engine/core/named_enum.h"

/// `Default` and `Dying` are common to all zombies; the rest are states of particular kinds.
NAMED_ENUM(ZombieStatus, Default = 0, Dying = 1, Pol_run = 2, Pol_jump = 3, Paper_lookPaper = 4, Paper_losePaper = 5,
           Paper_angry = 6, Snokle_inWater = 7, Dolphinrider_fast = 8, Dolphinrider_jump = 9, Flying = 10,
           Jackbox_surprise = 11, Miner_digging = 12, Miner_rising = 13, Polo_jump = 14, Gargantuar_withImp = 15,
           Imp_fly = 16, Imp_Land = 17, WithLadder = 18, Polo_waiting = 19, Polo_bigJump = 20, Boss = 21,
           Bungi_wating = 22, Bungi_down = 23, Bungi_up = 24, Spider_raising = 25);

/// `Left` is towards the house.
NAMED_ENUM(Towards, Left = 0, Right = 1);

/// How a hit on a zombie is routed through shield, helmet and body. Plants take `DamageType`.
NAMED_ENUM(DmgType, Normal = 0, NormalAll = 1, Ice = 2, IceAll = 3, Shieldless = 4, IceShieldless = 5, RealDamage = 6,
           Explode = 10, Squash = 11, Carred = 12);

/// Worn armour.
NAMED_ENUM(FirstArmorType, Nothing = 0, Cone = 1, Bucket = 2, Doll = 3, FootballHelmet = 4, WallNut = 5, TallNut = 6,
           TallNutFootball = 7, BucketNut = 8, Balloon = 9, IronBalloon = 10);

/// A held shield.
NAMED_ENUM(SecondArmorType, Nothing = 0, Door = 1, Paper = 2, Ladder = 3);

/// Equipment that a magnet can take.
NAMED_ENUM(UniqueItemType, Nothing = 0, Jackbox = 1, Jumper = 2, Pickaxe = 3, IronHead = 4, RedIronHead = 5);

NAMED_ENUM(KnockBackReason, ByUmbrella = 0, ByIronPea = 1, ByJalapeno = 2, ByTangleKelp = 3);

/// Tints of status effects.
NAMED_ENUM(ZombieColor, Default = 0, Cold = 1, MindConrolled = 2, Jalaed = 3, Doom = 4, Poison = 5,
           Poison_with_cold = 6);

/// How a zombie leaves the board: the argument of `Zombie::Die`.
NAMED_ENUM(ZombieDeath,   //
           Normal = 0,    // plays its death animation
           Mown = 1,      // gone at once, with a splat and a cloud
           Removed = 2);  // gone at once, leaving nothing

/// Both end a freeze and poison; `Full` also ends a chill.
enum class WarmType { Full, KeepChill };

/// The rank of a zombie called up by the golden doom shroom, which pays a reward for it.
enum class AwardLevel { None, Follower, Leader };

/// When armour looks worn and spent, against two thirds and one third of its full health.
enum class Thirds {
  Below,         // below each, rounded down
  BelowExactly,  // below each, unrounded
  AtMost,        // on reaching each
  Between,       // on reaching the first, and below the second
};
