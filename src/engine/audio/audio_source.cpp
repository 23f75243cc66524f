/*
 * Keeps time for sound sources by the unscaled clock and makes the voices follow, so positions
 * advance even when no voice could be started. Play, Stop and SetPosition change the state at
 * once, but a new voice is started only by the step registered under Late, when `needsVoice_` asks
 * for it. The step under Input moves positions on. Both walk one shared list, which Play adds to
 * and only the Late step shrinks.
 */
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/assets/component_class.h"
#include "engine/audio/audio.h"
#include "engine/audio/voices.h"
#include "engine/core/clock.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// The device runs a little behind the game. An effect that is ended this close to its end is left to finish.
constexpr double kRingOutSeconds = 0.1;
constexpr float kLowestPitch = 0.01f, kHighestPitch = 8;

/// Unlike `std::clamp`, it also catches NaN.
float Held(float value, float least, float most) { return value > least ? std::min(value, most) : least; }

}  // namespace

/// Runs the sources that are playing or paused.
struct AudioSystem {
  static inline std::vector<Ref<AudioSource>> sources;

  static void Advance() {
    for (const Ref<AudioSource> source : sources) {
      if (source) source->Advance(Clock::UnscaledDelta());
    }
  }

  static void Sound() {
    std::erase_if(sources, [](Ref<AudioSource> source) { return !source || !source->playing_; });
    for (const Ref<AudioSource> source : sources) source->Sound();
    Voices::Update(Clock::UnscaledDelta());
  }
};

void AudioSource::Play() {
  // Taken before `Stop`, which clears both the cue and the position.
  const double start = cued_ ? position_ : 0;
  Stop();
  if (!IsOn() || clip.Length() <= 0) return;
  playing_ = clip;
  position_ = start;
  needsVoice_ = true;
  const Ref<AudioSource> self = this;
  // A source stopped and restarted within a frame is still listed; listed twice, it would advance
  // at double speed.
  if (std::ranges::count(AudioSystem::sources, self) == 0) AudioSystem::sources.push_back(self);
}

void AudioSource::Stop() {
  // At 9.95 of a 10 second clip only 0.05 is left, so the voice is let go and plays out by itself.
  const bool almostOver = !loop && !paused_ && playing_.Length() - position_ < kRingOutSeconds;
  if (!almostOver) Voices::Silence(voice_);
  voice_ = 0;
  playing_ = {};
  position_ = 0;
  paused_ = cued_ = needsVoice_ = false;
}

void AudioSource::Pause() { paused_ = static_cast<bool>(playing_); }

void AudioSource::Resume() { paused_ = false; }

bool AudioSource::IsPlaying() const { return playing_ && !paused_; }

float AudioSource::Position() const { return static_cast<float>(position_); }

void AudioSource::SetPosition(float seconds) {
  cued_ = true;
  // Writing back the current position does not restart the voice, though it still counts as a cue.
  if (seconds == Position()) return;
  position_ = seconds > 0 ? seconds : 0;
  Voices::Silence(std::exchange(voice_, 0));
  needsVoice_ = true;
}

void AudioSource::SwitchedOn() {
  if (autoplay) Play();
}

void AudioSource::SwitchedOff() { Stop(); }

void AudioSource::Advance(float seconds) {
  if (!IsPlaying()) return;
  cued_ = false;
  position_ += seconds * Held(pitch, kLowestPitch, kHighestPitch);
  WrapOrEnd();
}

void AudioSource::WrapOrEnd() {
  if (position_ < playing_.Length()) return;
  if (loop) {
    position_ = std::fmod(position_, playing_.Length());
  } else {
    Stop();
  }
}

void AudioSource::Sound() {
  // The position may have been set past the end since `Advance`: 12 in a looping 5 second clip
  // becomes 2. If this stops the source, `needsVoice_` is false and `voice_` is 0, which matches
  // no voice.
  WrapOrEnd();
  const Voices::Settings settings{Held(volume, 0, 1), Held(pitch, kLowestPitch, kHighestPitch), loop, paused_};
  if (std::exchange(needsVoice_, false)) {
    voice_ = Voices::Start(*playing_.data_, position_, settings);
  } else {
    Voices::Adjust(voice_, settings);
  }
}

static void AdvanceAudio() { AudioSystem::Advance(); }
static void SoundAudio() { AudioSystem::Sound(); }
ENGINE_SYSTEM(Input, AdvanceAudio);
ENGINE_SYSTEM(Late, SoundAudio);

COMPONENT(AudioSource, Component, FIELD(clip), FIELD(volume), FIELD(pitch), FIELD(loop), FIELD(autoplay));

}  // namespace engine
