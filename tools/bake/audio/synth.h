#pragma once

#include "recipe.h"
#include "wave.h"

/// The finished mono clip. Noise is seeded by the recipe's name, so a bake is repeatable.
Wave Synthesize(const Recipe& recipe);

/// Whether a layer's `vowels` may hold that letter.
bool IsVowel(char letter);
