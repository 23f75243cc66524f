#pragma once

/// Puts all process-wide state back to its defaults, and places the game in the running `engine::Scene`.
void StartGame();

/// Use `RESET_ON_START`.
bool AddStartReset(void (*reset)());

/// Has a function restore a file's statics before each start; tests start the game many times in one process.
/// A static `Ref` needs none: it empties with its scene.
#define RESET_ON_START(function) [[maybe_unused]] static const bool k##function##Resets = ::AddStartReset(function)
