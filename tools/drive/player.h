#pragma once

#include "drive/driver.h"

// The simple player of `play`, who uses only the pointer.

/// Enters that level with the earlier adventure levels won and no tutorial, and gets through its intro taking the
/// cards that the player knows best.
void EnterAndBegin(Driver& driver, LevelType type, int number);
/// Plays that long, or until the battle ends or is won.
void PlayFor(Driver& driver, double seconds);
/// How much the player wants a chooser card: lower first, and none is not taken.
std::optional<int> RankCard(const CardUI& card);
/// Whether the level's prize has appeared.
bool HasWonLevel();
/// Pauses, goes to the main menu, confirms, and requires that the board is gone.
void LeaveLevel(Driver& driver);
