#pragma once

#include <filesystem>

#include "score.h"
#include "wave.h"

/// Plays the score on the soundfont and returns the finished stereo clip. Working files go into the folder `scratch`.
Wave Perform(const Score& score, const std::filesystem::path& scratch);
