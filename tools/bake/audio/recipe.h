#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Values spread evenly over a layer's time and joined by slides. Empty means "not used".
using Glide = std::vector<float>;

enum class Timbre { Sine, Triangle, Saw, Square, Noise, Crackle, Bell, Metal, Wood, Pluck };

/// A wobble: how often a second, and how deep from 0 to 1.
struct Wobble {
  float rate = 0;
  float depth = 0;
};

/// One tone or noise of a sound effect. docs/adding-a-sound.md explains the fields.
struct Layer {
  Timbre wave = Timbre::Sine;
  float at = 0;
  float time = 0.2f;
  float gain = 1;
  float attack = 0.003f;
  float decay = 2;
  Glide hz = {440};
  Glide low, high, band;
  float q = 1;
  std::string vowels;
  Wobble vibrato, tremolo;
  /// One strike for each entry, that many semitones up.
  std::vector<float> notes = {0};
  float every = 0.1f;
  float fade = 1;
  float scatter = 0;
};

struct Recipe {
  std::string name;
  /// The YAML that it was made from, with that of the recipe it is like.
  std::string source;
  std::vector<Layer> layers;
  float level = -15;
  float room = 0;
  float lead = 0;
  float loop = 0;
};

/// Reads a file of named recipes. Throws, naming the recipe and the field, if one is wrong.
std::vector<Recipe> ReadRecipes(const std::filesystem::path& file);
