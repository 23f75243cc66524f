#pragma once

#include "engine/core/named_enum.h"

/// The sun items, with their `ItemType` values.
NAMED_ENUM(SunType, NormalSun = 0, BigSun = 1, SmallSun = 2, LittleSun = 13);

/// Zombie equipment lying on the lawn, which can change a plant.
NAMED_ENUM(BucketType, Bucket = 0, Helmet = 1, Jackbox = 2, Pickaxe = 3, Machine = 4, SuperMachine = 5, Jumper = 6,
           Ladder = 7, IronHead = 8, RedIronHead = 9, Door = 10);

/// What the pointer carries.
NAMED_ENUM(MouseItemType, Nothing = 0, Plant_preview = 1, Zombie_preview = 2, Shovel = 3, Glove = 4, Hammer = 5,
           Cannon = 6, Bucket = 7, Bean = 8);

/// How a new sun or coin reaches its counter.
enum class CoinMove { Hop, FlyAtOnce };

/// How a dropped card moves.
enum class CardMove { Thrown, Falling, Still, OnBelt };
