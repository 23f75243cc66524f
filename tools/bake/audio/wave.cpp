/*
 * Loads, finishes and saves clips through libsndfile, with two helpers that read a text file and
 * hash a string. The finishing steps work in place on the interleaved samples, turn times into
 * indices through IndexAt, and end in SetLevel, which passes each scaled sample through RoundOff.
 */
#include "wave.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sndfile.hh>
#include <sstream>

namespace {

// Leaves room for the overshoot that lossy coding and resampling add.
constexpr float kCeiling = 0.85f;
constexpr float kKnee = 0.55f;
constexpr double kVorbisQuality = 0.45;
// The Vorbis encoder keeps each block on its stack.
constexpr size_t kWriteBlock = 8192;

// The curve leaves the knee at a slope of 1 and does not pass kCeiling: 0.85 becomes 0.55 + 0.3 *
// tanh(1), about 0.78.
float RoundOff(float sample) {
  const float excess = std::abs(sample) - kKnee;
  if (excess <= 0) return sample;
  return std::copysign(kKnee + (kCeiling - kKnee) * std::tanh(excess / (kCeiling - kKnee)), sample);
}

}  // namespace

Wave Wave::Read(const std::filesystem::path& file) {
  SndfileHandle in(file.string());
  if (in.error()) throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), in.strError()));
  Wave wave{in.channels(), std::vector<float>(in.frames() * in.channels())};
  in.readf(wave.samples.data(), in.frames());
  return wave;
}

void Wave::Write(const std::filesystem::path& file) const {
  const bool vorbis = file.extension() == ".ogg";
  const int format = vorbis ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SndfileHandle out(file.string(), SFM_WRITE, format, channels, kSampleRate);
  double quality = kVorbisQuality;
  if (vorbis) out.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  // libsndfile wants whole frames in each write, and 8192 divides evenly by 1, 2 or 4 channels.
  for (size_t done = 0; done < samples.size(); done += kWriteBlock) {
    const sf_count_t count = std::min(kWriteBlock, samples.size() - done);
    if (out.write(&samples[done], count) != count) {
      throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), out.strError()));
    }
  }
}

// Rounding to a frame before multiplying lands on its first channel: 0.05 seconds give 2205, or
// 4410 in stereo.
size_t Wave::IndexAt(double seconds) const { return std::lround(seconds * kSampleRate) * channels; }

void Wave::WrapAt(double seconds) {
  const size_t size = IndexAt(seconds);
  // A tail longer than the loop goes round again: with a size of 4, sample 9 is added to sample 1.
  // The size must not be 0.
  for (size_t i = size; i < samples.size(); ++i) samples[i % size] += samples[i];
  samples.resize(size);
}

void Wave::FadeOut(double seconds) {
  const size_t count = std::min(IndexAt(seconds), samples.size());
  // Counts from the end, so the very last sample becomes 0.
  for (size_t i = 0; i < count; ++i) samples[samples.size() - 1 - i] *= float(i) / count;
}

void Wave::SetLevel(float decibels, double window) {
  const size_t span = IndexAt(window);
  double energy = 0, most = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += double(samples[i]) * samples[i];
    if (i >= span) energy -= double(samples[i - span]) * samples[i - span];
    most = std::max(most, energy);
  }
  // An infinite or NaN sample never leaves the running sum, so one check at the end finds it.
  if (!std::isfinite(energy) || most <= 0) throw std::runtime_error("the clip is silent");
  const float gain = std::pow(10.f, decibels / 20) / std::sqrt(most / span);
  for (float& sample : samples) sample = RoundOff(sample * gain);
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

uint64_t HashOf(std::string_view text) {
  uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
  // Unsigned, so that bytes above 0x7f hash alike where char is signed.
  for (unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}
