#pragma once

#include <filesystem>
#include <string>

/// A tune in plain ABC, with our own directives (see docs/adding-a-sound.md) written out.
struct Score {
  std::string abc;
  /// The written bars' length, without what rings on after them.
  double seconds = 0;
  bool loops = true;
  /// How far into the clip the first bar of a loop begins.
  double lead = 0;
  float level = -21;
};

/// Throws, quoting the line, if a directive is wrong or the players' parts differ in length.
Score ReadScore(const std::filesystem::path& file);
