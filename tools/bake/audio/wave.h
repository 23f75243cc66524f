#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

constexpr int kSampleRate = 44100;

/// Interleaved samples at `kSampleRate`, with the steps that finish a clip.
struct Wave {
  int channels = 1;
  std::vector<float> samples;

  static Wave Read(const std::filesystem::path& file);
  /// Ogg Vorbis if the name ends in ".ogg", 16-bit WAV otherwise.
  void Write(const std::filesystem::path& file) const;

  /// The index of the first sample at that time.
  size_t IndexAt(double seconds) const;
  /// Cuts to that length and mixes what rings on past it into the start, so that a loop has no seam.
  void WrapAt(double seconds);
  void FadeOut(double seconds);
  /// Scales the clip so that its loudest `window` seconds have that RMS level, and rounds off peaks short of clipping.
  void SetLevel(float decibels, double window);
};

std::string ReadText(const std::filesystem::path& file);
/// The same on every machine, unlike `std::hash`.
uint64_t HashOf(std::string_view text);
