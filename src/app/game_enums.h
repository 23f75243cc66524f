#pragma once

#include "engine/core/named_enum.h"

/// The global switch: plants, zombies, cards, tools and the board act only while it is `InGame`.
NAMED_ENUM(GameStatus,        //
           OpenOptions = -2,  // a dialog lies over the main menu
           OutGame = -1,      // on a menu screen
           InGame = 0,        // a battle runs
           Pause = 1,         // the pause menu or the lose menu is open
           InInterlude = 2,   // a level's intro, or the break between rounds
           Selecting = 3,     // choosing cards
           Almanac = 4,       // an almanac view opened from inside a screen
           Car = 5,           // the car-building minigame
           Wating = 6);       // time stands still for the buff choice after a huge wave

/// With a level number, identifies a level. `IZ` is play-as-zombie.
NAMED_ENUM(LevelType, Advanture = 0, Challenge = 1, IZ = 2, Survival = 3, Explore = 4, TravelAdvanture = 5);

/// The look and layout of a map.
NAMED_ENUM(SceneType, Day = 0, Night = 1, Pool = 2, NightPool = 3, Roof = 4, NightRoof = 5, Day_6 = 6, Night_6 = 7,
           BigDay = 8, BigPool = 9, Travel_roof = 10, Test_green = 11, Travel_roof_dusk = 12, Travel_roof_night = 13,
           MidDay = 14, BilliardBallDay = 15, BilliardBallMidDay = 16, PVPScaryPot = 17);

/// Slots of the music registry. `WinMusic` has no clip: the win tune is `Sound::WinMusic`.
NAMED_ENUM(MusicType, MainMenu = 0, SelectCard = 1, Day = 2, Day1 = 3, Night = 4, Night1 = 5, Pool = 6, Pool1 = 7,
           Fog = 8, Fog1 = 9, Roof = 10, Roof1 = 11, Loon = 12, UltimateBattle = 13, WinMusic = 14, IZE = 15,
           Roof2 = 16, Garden = 17, Boss = 18, Boss2 = 19);
