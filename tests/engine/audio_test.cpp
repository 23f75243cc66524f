/*
 * Plays clips in a small scene and checks both the sources' own state and the sound that comes
 * out. The plain fixture has no output, so its tests follow positions and playing flags alone; the
 * mixing fixture adds a loopback output, from which samples are pulled after every frame. Loudness
 * is judged by root mean square, and the right passage by likeness to samples read straight from
 * the file.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <sndfile.hh>

#include "engine/audio/audio_output.h"
#include "engine/core/clock.h"
#include "engine/core/fault.h"
#include "engine/platform/paths.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr char kTune[] = "Music/Day";
constexpr char kEffect[] = "Sound/Bomb/explosion";
constexpr float kSilence = 1e-4f;

using Samples = std::vector<float>;

double Dot(std::span<const float> a, std::span<const float> b) {
  double sum = 0;
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) sum += a[i] * b[i];
  return sum;
}

double Rms(std::span<const float> samples) { return std::sqrt(Dot(samples, samples) / samples.size()); }

/// 1 if `heard` is `wanted` at some volume, after no more than the limiter's delay.
double Likeness(std::span<const float> heard, std::span<const float> wanted) {
  constexpr size_t kLongestDelay = 256;
  // The wanted part is shortened so that every delayed window still fits into what was heard. The
  // sizes are unsigned, so heard must hold at least 256 samples.
  wanted = wanted.first(std::min(heard.size() - kLongestDelay, wanted.size()));
  double best = 0;
  // Steps of two keep left samples against left and right against right.
  for (size_t delay = 0; delay < kLongestDelay; delay += 2) {
    const auto late = heard.subspan(delay, wanted.size());
    // Dividing by both strengths cancels the volume. A silent window gives 0 / 0, and the
    // comparison in std::max then keeps the earlier best.
    best = std::max(best, Dot(late, wanted) / std::sqrt(Dot(late, late) * Dot(wanted, wanted)));
  }
  return best;
}

/// Two seconds of the tune from that time, going round its end.
Samples TuneFrom(float seconds) {
  SndfileHandle file(AssetFolder() + "/audio/" + kTune + ".ogg");
  Samples samples(file.frames() * 2);
  file.readf(samples.data(), file.frames());
  // The sample at that time becomes the first, and those before it move behind the end, as in a
  // loop. Two samples make one stereo frame, hence the factor 2.
  std::ranges::rotate(samples, samples.begin() + 2 * static_cast<size_t>(double{seconds} * file.samplerate()));
  samples.resize(2 * 2 * file.samplerate());
  return samples;
}

class Audio : public testing::Test {
 protected:
  ~Audio() override { EXPECT_EQ(TakeFaults(), std::vector<std::string>()); }

  Ref<AudioSource> Play(std::string_view path, bool loop = false) {
    const auto source = Node::Create("Source")->Add<AudioSource>();
    source->clip = AudioClip::Find(path);
    source->loop = loop;
    source->Play();
    return source;
  }

  /// Returns what was heard, if there is an output.
  Samples Run(float seconds) {
    constexpr size_t kPerFrame = 2 * AudioOutput::kLoopbackRate / kFramesPerSecond;
    // Rounded to whole frames: 0.25 s is 15 frames. Without an output the samples stay at 0.
    Samples heard(std::lround(seconds * kFramesPerSecond) * kPerFrame);
    for (size_t done = 0; done < heard.size(); done += kPerFrame) {
      scene_.RunFrame(1.0 / kFramesPerSecond);
      if (output_) output_->Mix(std::span(heard).subspan(done, kPerFrame));
    }
    return heard;
  }

  std::optional<AudioOutput> output_;
  // Declared after the output and so destroyed before it: the sources go while the output still
  // stands.
  Scene scene_;
};

class AudioMix : public Audio {
 protected:
  AudioMix() { output_.emplace(AudioOutput::Kind::Loopback); }
};

TEST_F(Audio, KeepsUnscaledTimeWithoutADevice) {
  Clock::SetScale(0);
  // With the clock stopped, both sounds still advance: after 0.25 s the tune is at 0.25, and the
  // effect, at double pitch, at 0.5.
  const auto tune = Play(kTune, true), effect = Play(kEffect);
  effect->pitch = 2;
  Run(0.25f);
  EXPECT_NEAR(tune->Position(), 0.25f, 1e-3f);
  EXPECT_NEAR(effect->Position(), 0.5f, 1e-3f);

  tune->Pause();
  Run(2);
  EXPECT_FALSE(tune->IsPlaying());
  EXPECT_NEAR(tune->Position(), 0.25f, 1e-3f);
  // The effect ran out during the two seconds above, and resuming is for paused sounds, so it must
  // not start again.
  effect->Resume();
  EXPECT_FALSE(effect->IsPlaying()) << "it had ended";

  tune->Resume();
  // One second before the end, 1.5 s of play lead round to 0.5.
  tune->SetPosition(tune->clip.Length() - 1);
  Run(1.5f);
  EXPECT_TRUE(tune->IsPlaying());
  EXPECT_NEAR(tune->Position(), 0.5f, 1e-3f);
}

TEST_F(Audio, StartsFromAPositionOnlyIfItWasSetSinceTheLastStop) {
  const auto source = Play(kTune);
  source->Stop();
  source->SetPosition(1);
  source->Play();
  EXPECT_EQ(source->Position(), 1);
  // The position set after the stop was used up by the first start, so this one begins at 0.
  source->Play();
  EXPECT_EQ(source->Position(), 0);
}

TEST_F(Audio, AMissingClipPlaysNothing) {
  const auto source = Play("Sound/None");
  EXPECT_FALSE(source->clip);
  EXPECT_EQ(source->clip.Length(), 0);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, AutoplayFollowsItsNode) {
  const auto source = Play(kTune);
  source->autoplay = true;
  source->node->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  source->node->SetActive(true);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(Audio, AMachineWithoutADeviceIsSilentAndNoError) {
  // In a process of its own, because the library reads its list of drivers only once.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto playWithoutDrivers = [&] {
    // Must come before the first output is made, since the library reads the variable then.
    setenv("ALSOFT_DRIVERS", "none", 1);
    const AudioOutput speakers;
    const auto tune = Play(kTune);
    Run(0.5f);
    return !speakers.IsOpen() && tune->IsPlaying();
  };
  // Exit code 0 means success, so the result is negated, and the message must also appear on the
  // error stream.
  EXPECT_EXIT(std::_Exit(!playWithoutDrivers()), testing::ExitedWithCode(0), "no sound device");
}

TEST_F(Audio, ASoundSystemWithoutADeviceLeavesTheGamesLineAlone) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto openWithoutACard = [](const char* logLevel) {
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    // A sound system that knows of no device at all, on any machine.
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    if (logLevel) {
      setenv("ALSOFT_LOGLEVEL", logLevel, 1);
    } else {
      unsetenv("ALSOFT_LOGLEVEL");
    }
    const AudioOutput speakers;
    const char* after = std::getenv("ALSOFT_LOGLEVEL");
    const bool environmentAsBefore = logLevel ? after && std::string_view(after) == logLevel : !after;
    // Exits with 0 only if no device opened and the log variable is again as it was, including
    // unset if it was unset.
    std::_Exit(speakers.IsOpen() || !environmentAsBefore);
  };
  // The pattern spans the whole error output: exactly one line, with nothing from the sound system
  // around it.
  EXPECT_EXIT(openWithoutACard(nullptr), testing::ExitedWithCode(0), "^[^\n]*no sound device[^\n]*\n$");
  // Whoever asks for the library's log gets it.
  EXPECT_EXIT(openWithoutACard("1"), testing::ExitedWithCode(0), "Unknown PCM default(.|\n)*no sound device");
}

TEST_F(AudioMix, ATuneStreamsRoundItsEndWithoutAGap) {
  const auto tune = Play(kTune, true);
  tune->SetPosition(tune->clip.Length() - 1);
  scene_.RunFrame(0);
  EXPECT_GT(Likeness(Run(2), TuneFrom(tune->clip.Length() - 1)), 0.99);
}

TEST_F(AudioMix, APausedTuneIsSilentAndGoesOnWhereItWas) {
  const auto tune = Play(kTune, true);
  Run(1);
  tune->Pause();
  // This stretch is thrown away, as the pause may take a moment to reach the output.
  Run(0.1f);
  EXPECT_LT(Rms(Run(1)), kSilence);
  tune->Resume();
  EXPECT_GT(Likeness(Run(1), TuneFrom(1 + 1.f / kFramesPerSecond)), 0.99);
}

TEST_F(AudioMix, AStreamRecoversFromAFrameThatOutlastsItsQueue) {
  Play(kTune, true);
  Run(0.1f);
  Samples stall(2 * 3 * AudioOutput::kLoopbackRate);
  // Three seconds are pulled with no scene frame between them, so nothing refills the stream's
  // queue meanwhile.
  output_->Mix(stall);
  EXPECT_GT(Rms(Run(1)), 0.02);
}

TEST_F(AudioMix, FollowsVolumeAndFallsSilentWhenDestroyed) {
  for (const char* path : {kTune, kEffect}) {
    SCOPED_TRACE(path);
    const auto heardAt = [&](float volume) {
      const auto source = Play(path);
      source->volume = volume;
      const double level = Rms(Run(0.3f));
      Destroy(source->node);
      // Leaves a short time for the sound to die away before silence is demanded.
      Run(0.05f);
      EXPECT_LT(Rms(Run(0.3f)), kSilence);
      return level;
    };
    const double full = heardAt(1);
    EXPECT_GT(full, 0.03);
    EXPECT_NEAR(heardAt(0.25f) / full, 0.25, 0.02);
    // A volume below 0 counts as silence and doesn't turn the wave over.
    EXPECT_LT(heardAt(-0.1f), kSilence);
  }
}

TEST_F(AudioMix, AShortEffectIsHeardWholeThoughASlowFrameEndsIt) {
  const auto tap = Play("Sound/BottonAndPutDown/tap");
  scene_.RunFrame(0);
  // The node is gone before any sample was pulled, and the long frame passes too; the tap must
  // still be heard afterwards.
  Destroy(tap->node);
  scene_.RunFrame(0.2);
  EXPECT_GT(Rms(Run(0.1f)), 0.01);
}

TEST_F(AudioMix, MoreBlastsThanVoicesDoNotClip) {
  Play(kTune, true);
  Samples heard = Run(0.5f);
  for (int volley = 0; volley < 12; ++volley) {
    // The remainder is taken first, so pitches run from 1 to 1.4: i = 7 gives 1 + 2 * 0.1 = 1.2.
    for (int i = 0; i < 40; ++i) Play(i % 2 ? kEffect : "Sound/Bomb/cherrybomb")->pitch = 1 + i % 5 * 0.1f;
    std::ranges::copy(Run(0.1f), std::back_inserter(heard));
  }
  const auto [lowest, highest] = std::ranges::minmax(heard);
  EXPECT_GT(highest, 0.5f);
  EXPECT_LT(std::max(highest, -lowest), 1.0001f);
  const auto atCeiling = std::ranges::count_if(heard, [](float sample) { return std::abs(sample) > 0.999f; });
  // Cutting would leave many samples flat at the ceiling, so fewer than one in 500 may be there.
  EXPECT_LT(atCeiling, std::ssize(heard) / 500) << "turned down, not cut flat";

  Run(3);
  Play(kEffect);
  EXPECT_GT(Rms(Run(0.2f)), 0.03) << "the voices are free again";
}

}  // namespace
}  // namespace engine
