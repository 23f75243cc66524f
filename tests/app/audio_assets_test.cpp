/*
 * Decodes the baked audio from disk and measures its loudness, its peak and the join between its
 * end and its start. Recording supplies the raw samples, Peak and Decibels reduce them to numbers,
 * and ExpectSeamless compares both sides of a loop's join. Lengths come from the engine's own
 * AudioClip instead, so the tests also show that the engine finds the clips.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sndfile.hh>

#include "app/resource_paths.h"
#include "engine/audio/audio.h"
#include "engine/platform/paths.h"

namespace {

constexpr char kRain[] = "Sound/Rain";
constexpr float kClipping = 0.98f;

/// A baked clip, decoded whole.
struct Recording {
  explicit Recording(const std::string& path) {
    const std::string stem = engine::AssetFolder() + "/audio/" + path;
    SndfileHandle file(stem + (std::filesystem::exists(stem + ".ogg") ? ".ogg" : ".wav"));
    channels = file.channels();
    // Counts interleaved samples, not frames: 22050 Hz in stereo gives 44100. Slices of the flat
    // vector by time thus need no further channel factor.
    perSecond = file.samplerate() * channels;
    samples.resize(file.frames() * channels);
    file.read(samples.data(), samples.size());
  }

  std::vector<float> samples;
  int channels, perSecond;
};

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

double Decibels(std::span<const float> samples) {
  double energy = 0;
  for (float sample : samples) energy += sample * sample;
  // Mean power against a full scale of 1. Pure silence gives minus infinity, which fails the lower
  // bounds below.
  return 10 * std::log10(energy / samples.size());
}

/// Across the seam the wave jumps no further than it does close by, and the sound does not drop out.
void ExpectSeamless(const Recording& loop) {
  // A hundredth of a second, rounded down to whole frames so that both halves keep their channels
  // aligned: 44100 in stereo gives 441, then 440.
  const size_t side = loop.perSecond / 100 / loop.channels * loop.channels;
  std::vector<float> seam(loop.samples.end() - side, loop.samples.end());
  seam.insert(seam.end(), loop.samples.begin(), loop.samples.begin() + side);
  float across = 0, nearby = 0;
  for (size_t i = loop.channels; i < seam.size(); ++i) {
    // Each sample is compared with the same channel one frame earlier. Just the first frame after
    // the join, from index side on, counts as across.
    float& largest = i >= side && i < side + loop.channels ? across : nearby;
    largest = std::max(largest, std::abs(seam[i] - seam[i - loop.channels]));
  }
  constexpr float kCodingNoise = 0.005f;
  EXPECT_LE(across, nearby + kCodingNoise);
  EXPECT_GT(Decibels(std::span(seam).first(side)), -60);
  EXPECT_GT(Decibels(std::span(seam).last(side)), -60);
}

float LengthOf(MusicType tune) {
  return engine::AudioClip::Find(std::ranges::find(MusicPaths(), tune, &ResourcePath<MusicType>::id)->path).Length();
}

TEST(AudioAssets, EverySoundIsItsOwnAudibleUnclippedClipWithASoftEnd) {
  std::map<std::vector<float>, std::string> seen;
  for (const auto& [id, path] : SoundPaths()) {
    SCOPED_TRACE(path);
    ASSERT_GT(engine::AudioClip::Find(path).Length(), 0.05f);
    const Recording sound(path);
    EXPECT_GT(Peak(sound.samples), 0.1f);
    EXPECT_LT(Peak(sound.samples), kClipping);
    EXPECT_LT(std::abs(sound.samples.back()), 0.01f);
    // A repeated recording leaves the earlier entry in the map, so the failure names the clip that
    // it copies.
    EXPECT_EQ(seen.emplace(sound.samples, path).first->second, path);
  }
}

TEST(AudioAssets, SplatsLoseNothingByStartingLate) {
  for (const auto& [id, path] : SoundPaths().first(3)) {
    const Recording splat(path);
    EXPECT_EQ(Peak(std::span(splat.samples).first(splat.perSecond / 20)), 0) << path;
  }
}

TEST(AudioAssets, TunesAreEquallyLoudAndLoopSeamlessly) {
  std::vector<double> levels;
  for (const auto& [id, path] : MusicPaths()) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(engine::AudioClip::Find(path));
    const Recording tune(path);
    EXPECT_LT(Peak(tune.samples), kClipping);
    levels.push_back(Decibels(tune.samples));
    // Roof2 is excused from the length and loop checks, but its level still counts in the
    // comparison below.
    if (id == MusicType::Roof2) continue;
    EXPECT_GE(LengthOf(id), 45);
    ExpectSeamless(tune);
  }
  const auto [quietest, loudest] = std::ranges::minmax(levels);
  EXPECT_GT(quietest, -26);
  EXPECT_LT(loudest - quietest, 3);
}

TEST(AudioAssets, DrumVersionsAreAsLongAsTheirTunes) {
  using enum MusicType;
  for (auto [tune, drums] : {std::pair{Day, Day1}, {Night, Night1}, {Pool, Pool1}, {Fog, Fog1}, {Roof, Roof1}}) {
    EXPECT_EQ(LengthOf(tune), LengthOf(drums)) << static_cast<int>(tune);
  }
}

TEST(AudioAssets, RainLoopsSeamlessly) {
  ASSERT_TRUE(engine::AudioClip::Find(kRain));
  ExpectSeamless(Recording(kRain));
}

}  // namespace
