#pragma once

#include "engine/core/named_enum.h"

/// The ground of a cell.
NAMED_ENUM(BoxType, Grass = 0, Water = 1, Dirt = 2, Roof = 3);

/// The ground of a row. A `Bare` one gets no mower.
NAMED_ENUM(RoadType, Bare = -1, Land = 0, Water = 1);

NAMED_ENUM(BoardGame, Default = 0, WheatProtection = 1);

/// How the music answers a crowd of zombies: not at all, by adding drums, or by fading over to them.
enum class DrumStyle { None, Day, Night };

/// A cherry blast chars; a sun blast also gives sun for each zombie; a shot's is small and deals the shot's damage.
NAMED_ENUM(BombType, Cherry = 0, Sun = 1, Shot = 2);

/// What a doom blast does besides hurting.
enum class DoomEffect { Plain, PauseWaves, HealthShare, Charm };
