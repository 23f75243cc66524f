/*
 * Renders a recipe into a finished mono clip. Synthesize mixes the strikes of each layer into one
 * wave, adds the echo, takes out the lowest frequencies, folds a loop's tail onto its start and
 * then sets the level; a clip that does not loop is trimmed and faded after that. A strike is made
 * sample by sample: an oscillator feeds the filters in turn, and an envelope scales what comes
 * out. One Dice, seeded from the recipe's name, goes through all the layers, so the order of
 * layers and of rolls decides the sound.
 */
#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

namespace {

constexpr double kTau = 2 * std::numbers::pi;
constexpr float kHighestHz = 16000;
constexpr float kReleaseSeconds = 0.008f;
constexpr float kRoomSeconds = 0.7f;
constexpr float kLevelWindow = 0.05f;
constexpr float kInaudible = 0.001f;

/// An overtone of a struck or plucked thing; `damping` makes it die sooner than the fundamental.
struct Partial {
  float ratio, gain, damping;
};
const std::map<Timbre, std::vector<Partial>> kPartials = {
    {Timbre::Bell, {{1, 1, 0}, {2.01f, .35f, 2}, {2.76f, .3f, 4}, {5.4f, .12f, 9}}},
    {Timbre::Metal,
     {{1, .7f, 1}, {1.47f, .6f, 0}, {2.09f, .6f, 2}, {2.56f, .45f, 1}, {3.39f, .4f, 4}, {4.83f, .3f, 6}}},
    {Timbre::Wood, {{1, 1, 1}, {2.57f, .5f, 7}, {4.1f, .3f, 14}}},
    {Timbre::Pluck, {{1, 1, 0}, {2, .6f, 2}, {3, .45f, 4}, {4, .3f, 7}, {5, .2f, 10}, {7, .12f, 15}}}};

/// The three formants of each mouth shape; 'm' is a closed mouth.
using Formants = std::array<float, 3>;
const std::map<char, Formants> kVowels = {{'a', {800, 1200, 2700}}, {'e', {500, 1850, 2600}}, {'i', {300, 2300, 3100}},
                                          {'o', {480, 820, 2700}},  {'u', {330, 700, 2500}},  {'m', {250, 400, 2100}}};
constexpr Formants kFormantGains = {1, 0.7f, 0.25f};
constexpr float kFormantQ = 6;

// The standard fixes the numbers of std::mt19937 but not those of its distributions, so Roll
// scales the raw 32 bits itself: 0 becomes -1 and 2147483648 becomes 0.
class Dice {
 public:
  explicit Dice(uint64_t seed) : engine_(seed) {}
  /// From -1 to 1.
  float Roll() { return engine_() / 2147483648.f - 1; }

 private:
  std::mt19937 engine_;
};

/// A state-variable filter, which stays stable while its frequency slides.
class Filter {
 public:
  struct Outputs {
    float low, band, high;
  };
  Outputs Run(float input, float hz, float q) {
    // The tangent grows without bound towards half the sample rate, 22050 Hz, so hz is capped
    // first.
    const float g = std::tan(std::numbers::pi_v<float> * std::min(hz, kHighestHz) / kSampleRate), k = 1 / q;
    const float band = (bandState_ + g * (input - lowState_)) / (1 + g * (g + k));
    const float low = lowState_ + g * band;
    bandState_ = 2 * band - bandState_;
    lowState_ = 2 * low - lowState_;
    // Scaled by k, the band has a gain of 1 at its centre whatever q is, and the three outputs add
    // up to the input.
    return {low, k * band, input - k * band - low};
  }

 private:
  float bandState_ = 0, lowState_ = 0;
};

/// Slides are even in pitch, not in hertz.
float Along(const Glide& glide, float progress) {
  // A glide needs at least one point, and none may be 0. With {200, 800} and a progress of 0.5,
  // the place is 0.5 and the result 200 * 4^0.5 = 400. On the last point both indices are the
  // same, so the ratio is 1.
  const float place = progress * (glide.size() - 1);
  const size_t from = place, to = std::min(from + 1, glide.size() - 1);
  return glide[from] * std::pow(glide[to] / glide[from], place - from);
}

/// A sawtooth whose jump is smoothed over one sample, against aliasing.
float Saw(double phase, float step) {
  const float x = phase - std::floor(phase);
  const auto squared = [](float value) { return value * value; };
  // Both sides of the jump are bent to meet at 0: at x = 0 this is -1 + 1, and just below 1 the
  // next line gives 1 - 1.
  if (x < step) return 2 * x - 1 + squared(1 - x / step);
  if (x > 1 - step) return 2 * x - 1 - squared(1 + (x - 1) / step);
  return 2 * x - 1;
}

/// Plays a layer once.
class Strike {
 public:
  Strike(const Layer& layer, float pitch, Dice& dice) : layer_(layer), pitch_(pitch), dice_(dice) {
    for (char vowel : layer.vowels) {
      for (size_t i = 0; i < formants_.size(); ++i) formants_[i].push_back(kVowels.at(vowel)[i]);
    }
  }

  /// At a peak of 1 before the envelope's attack, so that gains compare alike whatever the filters take away.
  std::vector<float> Render() {
    std::vector<float> samples(layer_.time * kSampleRate);
    // Starting above 0 keeps a silent strike from a division by zero, and a nearly silent one from
    // being raised to full strength.
    float peak = kInaudible;
    for (size_t i = 0; i < samples.size(); ++i) {
      const float seconds = float(i) / kSampleRate, progress = seconds / layer_.time;
      samples[i] = Shape(Oscillate(seconds, progress), progress) * Envelope(seconds);
      peak = std::max(peak, std::abs(samples[i]));
    }
    for (float& sample : samples) sample /= peak;
    return samples;
  }

 private:
  float Oscillate(float seconds, float progress) {
    const float vibrato = 1 + layer_.vibrato.depth * std::sin(kTau * layer_.vibrato.rate * seconds);
    const float hz = Along(layer_.hz, progress) * pitch_ * vibrato, step = hz / kSampleRate;
    // The phase is summed step by step, since hz changes with glide and vibrato, and a phase
    // worked out from the time alone would jump.
    phase_ += step;
    switch (layer_.wave) {
      case Timbre::Sine: return std::sin(kTau * phase_);
      case Timbre::Triangle: return std::asin(std::sin(kTau * phase_));
      case Timbre::Saw: return Saw(phase_, step);
      // The slopes of two saws half a cycle apart cancel, which leaves -1 for the first half and 1
      // for the second.
      case Timbre::Square: return Saw(phase_, step) - Saw(phase_ + 0.5, step);
      case Timbre::Noise: return dice_.Roll();
      case Timbre::Crackle: return Crackle(step);
      default: return Ring(hz, progress);
    }
  }

  /// Grains of noise at random moments, `chance` of them a sample.
  float Crackle(float chance) {
    constexpr float kGrainDecay = 0.99f;
    // At 441 Hz the chance is 0.01, so about 441 grains start in a second.
    grain_ = std::abs(dice_.Roll()) < chance ? dice_.Roll() : grain_ * kGrainDecay;
    return grain_ * dice_.Roll();
  }

  float Ring(float hz, float progress) const {
    float sum = 0;
    for (auto [ratio, gain, damping] : kPartials.at(layer_.wave)) {
      // Damping counts in progress, not in seconds, so an overtone fades by the same share in a
      // short strike as in a long one. Those from kHighestHz up are left out, because the highest
      // would alias.
      if (hz * ratio < kHighestHz) sum += gain * std::exp(-damping * progress) * std::sin(kTau * phase_ * ratio);
    }
    return sum;
  }

  // The filters run in series. Band, low and high move with the strike's pitch, but the formants
  // do not, so a vowel stays the same on each note.
  float Shape(float sample, float progress) {
    if (!layer_.vowels.empty()) sample = Mouth(sample, progress);
    if (!layer_.band.empty()) sample = band_.Run(sample, Along(layer_.band, progress) * pitch_, layer_.q).band;
    if (!layer_.low.empty()) sample = low_.Run(sample, Along(layer_.low, progress) * pitch_, layer_.q).low;
    if (!layer_.high.empty()) sample = high_.Run(sample, Along(layer_.high, progress) * pitch_, layer_.q).high;
    return sample;
  }

  float Mouth(float sample, float progress) {
    float sum = 0;
    for (size_t i = 0; i < formants_.size(); ++i) {
      sum += kFormantGains[i] * mouth_[i].Run(sample, Along(formants_[i], progress), kFormantQ).band;
    }
    return sum;
  }

  float Envelope(float seconds) const {
    // Clamped, because a negative base with a fractional power would give NaN.
    const float left = std::max(layer_.time - seconds, 0.f);
    // With a time of 1, an attack of 0.1 and a decay of 2, the body at 0.55 seconds is (0.45 /
    // 0.9)^2 = 0.25.
    const float body = seconds < layer_.attack ? std::pow(seconds / layer_.attack, 2.f)
                                               : std::pow(left / (layer_.time - layer_.attack), layer_.decay);
    const float tremolo = 1 - layer_.tremolo.depth * (0.5 - 0.5 * std::cos(kTau * layer_.tremolo.rate * seconds));
    // The last 8 ms ramp down to 0 even where a small decay leaves the body loud, so that the end
    // does not click.
    return body * tremolo * std::min(left / kReleaseSeconds, 1.f);
  }

  const Layer& layer_;
  const float pitch_;
  Dice& dice_;
  double phase_ = 0;
  float grain_ = 0;
  Filter low_, high_, band_;
  std::array<Glide, 3> formants_;
  std::array<Filter, 3> mouth_;
};

void AddLayer(Wave& wave, const Layer& layer, float lead, Dice& dice) {
  float gain = layer.gain;
  for (size_t i = 0; i < layer.notes.size(); ++i, gain *= layer.fade) {
    // A note of 12 doubles the pitch, while scatter counts in octaves.
    const float pitch = std::exp2(layer.notes[i] / 12 + layer.scatter * dice.Roll());
    // Capped at 1, the scatter moves a strike by at most one beat, so that none starts before the
    // layer does.
    const float beat = i + (i > 0 ? std::min(layer.scatter, 1.f) * dice.Roll() : 0);
    const size_t start = wave.IndexAt(lead + layer.at + beat * layer.every);
    const std::vector<float> strike = Strike(layer, pitch, dice).Render();
    wave.samples.resize(std::max(wave.samples.size(), start + strike.size()));
    for (size_t j = 0; j < strike.size(); ++j) wave.samples[start + j] += gain * strike[j];
  }
}

/// A courtyard's echo: damped combs of unrelated lengths.
void AddRoom(Wave& wave, float amount) {
  constexpr std::array<size_t, 6> kDelays = {1087, 1283, 1489, 1693, 1913, 2179};
  constexpr float kDamping = 0.4f;
  wave.samples.resize(wave.samples.size() + wave.IndexAt(kRoomSeconds));
  // Each comb hears this copy, already lengthened by the silence that the echo fills, and not what
  // the other combs add.
  const std::vector<float> dry = wave.samples;
  for (size_t delay : kDelays) {
    // Chosen so that an echo falls to 0.001 over kRoomSeconds: a delay of 1087 goes round about
    // 28.4 times in 30870 samples, which needs about 0.784 a round.
    const float feedback = std::pow(kInaudible, delay / (kRoomSeconds * kSampleRate));
    std::vector<float> line(delay);
    float damped = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
      // The slot holds what was stored one delay ago, so it must be read before the next line
      // overwrites it. Blending in the previous value makes high tones die first.
      damped = std::lerp(line[i % delay], damped, kDamping);
      line[i % delay] = dry[i] + damped * feedback;
      wave.samples[i] += amount * damped / 2;
    }
  }
}

/// Rumble that no speaker plays would only use up headroom.
void RemoveRumble(Wave& wave) {
  constexpr float kLowestHz = 45, kFlatQ = 0.707f;
  Filter filter;
  for (float& sample : wave.samples) sample = filter.Run(sample, kLowestHz, kFlatQ).high;
}

}  // namespace

bool IsVowel(char letter) { return kVowels.contains(letter); }

Wave Synthesize(const Recipe& recipe) {
  Dice dice(HashOf(recipe.name));
  Wave wave;
  for (const Layer& layer : recipe.layers) AddLayer(wave, layer, recipe.lead, dice);
  if (recipe.room > 0) AddRoom(wave, recipe.room);
  RemoveRumble(wave);
  // The room comes before this, so that its echo also runs on into the loop's start. The level
  // comes after, because the mixing changes it.
  if (recipe.loop > 0) wave.WrapAt(recipe.loop);
  wave.SetLevel(recipe.level, kLevelWindow);
  if (recipe.loop == 0) {
    // The game limits the live copies of an effect, so a silent tail would only keep the next one waiting.
    while (!wave.samples.empty() && std::abs(wave.samples.back()) < kInaudible) wave.samples.pop_back();
    wave.FadeOut(kReleaseSeconds);
  }
  return wave;
}
