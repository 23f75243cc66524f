#include "engine/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "engine/audio/clip_file.h"
#include "engine/audio/voices.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kMostVoices = 256;
// Longer clips are decoded as they play; shorter ones once, when first heard.
constexpr int kLongestKeptSeconds = 8;
// A second and a half ahead, which outlasts a frame that loads a level.
constexpr int kStreamBuffers = 16;
constexpr int kStreamBufferFrames = 4096;
// The mixer glides to a new volume within its next block, which is well inside this.
constexpr float kFadeSeconds = 0.1f;

/// The library tries one sound system after another, and each that is missing prints its failure, as does the sound
/// system's own library: a player without a sound device would read a screenful of them before the game's one line that
/// says it stays silent. Unless the player asked for the library's log, both are kept quiet while the device opens, and
/// the sound system's library for good, since it reports each later trouble the same way.
class QuietLibraries {
 public:
  QuietLibraries() {
    if (std::getenv(kLogLevel)) return;
    // Read once, as the first device opens; afterwards the player's environment is as it was.
    setenv(kLogLevel, "0", 0);
    quieted_ = true;
    QuietAlsa();
  }
  ~QuietLibraries() {
    if (quieted_) unsetenv(kLogLevel);
  }
  QuietLibraries(const QuietLibraries&) = delete;
  QuietLibraries& operator=(const QuietLibraries&) = delete;

 private:
  static constexpr const char* kLogLevel = "ALSOFT_LOGLEVEL";

  /// Its messages go to a handler of the whole process, which stays set while the library is loaded: it is loaded here
  /// and kept, where the mixer would load it anyway.
  static void Ignore(const char*, int, const char*, int, const char*, ...) {}
  static void QuietAlsa() {
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
    using SetHandler = int (*)(Handler);
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
      set(Ignore);
    }
  }

  bool quieted_ = false;
};

void Upload(ALuint buffer, const ClipFile& file, std::span<const float> samples) {
  alBufferData(buffer, file.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
               samples.size_bytes(), file.Rate());
}

ALint Ask(ALuint source, ALenum what) {
  ALint value = 0;
  alGetSourcei(source, what, &value);
  return value;
}

/// Keeps a source's queue filled from a file.
class Stream {
 public:
  Stream(std::unique_ptr<ClipFile> file, double seconds) : file_(std::move(file)) {
    if (seconds > 0) file_->Seek(seconds * file_->Rate());
    alGenBuffers(kStreamBuffers, buffers_);
    spare_.assign(buffers_, buffers_ + kStreamBuffers);
  }
  ~Stream() { alDeleteBuffers(kStreamBuffers, buffers_); }

  /// Returns whether anything is left to play.
  bool Feed(ALuint source, bool loop) {
    for (int done = Ask(source, AL_BUFFERS_PROCESSED); done > 0; --done) {
      alSourceUnqueueBuffers(source, 1, &spare_.emplace_back());
    }
    while (!spare_.empty() && Decode(spare_.back(), loop)) {
      alSourceQueueBuffers(source, 1, &spare_.back());
      spare_.pop_back();
    }
    return spare_.size() < kStreamBuffers;
  }

 private:
  bool Decode(ALuint buffer, bool loop) {
    std::vector<float> samples(kStreamBufferFrames * file_->Channels());
    size_t count = file_->Read(samples);
    if (count == 0 && loop) {
      file_->Seek(0);
      count = file_->Read(samples);
    }
    if (count > 0) Upload(buffer, *file_, std::span(samples).first(count));
    return count > 0;
  }

  std::unique_ptr<ClipFile> file_;
  ALuint buffers_[kStreamBuffers] = {};
  std::vector<ALuint> spare_;
};

struct Voice {
  explicit Voice(ALuint source) : source(source) {}
  Voice(const Voice&) = delete;
  // Before the stream goes: queued buffers cannot be deleted.
  ~Voice() { alDeleteSources(1, &source); }

  ALuint source;
  std::unique_ptr<Stream> stream;
  Voices::Settings settings{};
  std::optional<float> fadeLeft;
};

struct Device {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::map<const AudioClipData*, ALuint> kept;
  std::map<Voices::Id, Voice> voices;
};

// Owned by the `AudioOutput`, and not a static object, so that it is never torn down after the library.
Device* output = nullptr;
Voices::Id lastVoice = 0;

Voice* Find(Voices::Id id) {
  if (!output) return nullptr;
  const auto found = output->voices.find(id);
  return found == output->voices.end() ? nullptr : &found->second;
}

void Load(Voice& voice, const AudioClipData& clip, double seconds) {
  if (!output->kept.contains(&clip)) {
    auto file = std::make_unique<ClipFile>(clip);
    if (file->Frames() > kLongestKeptSeconds * file->Rate()) {
      voice.stream = std::make_unique<Stream>(std::move(file), seconds);
      return;
    }
    std::vector<float> samples(file->Frames() * file->Channels());
    file->Read(samples);
    alGenBuffers(1, &output->kept[&clip]);
    Upload(output->kept[&clip], *file, samples);
  }
  alSourcei(voice.source, AL_BUFFER, output->kept[&clip]);
  alSourcef(voice.source, AL_SEC_OFFSET, seconds);
}

void Apply(Voice& voice, const Voices::Settings& settings) {
  voice.settings = settings;
  alSourcef(voice.source, AL_GAIN, settings.volume);
  alSourcef(voice.source, AL_PITCH, settings.pitch);
  alSourcei(voice.source, AL_LOOPING, settings.loop && !voice.stream);
}

}  // namespace

Voices::Id Voices::Start(const AudioClipData& clip, double seconds, const Settings& settings) {
  if (!output) return 0;
  ALuint source = 0;
  alGenSources(1, &source);
  if (!alIsSource(source)) return 0;
  Voice& voice = output->voices.try_emplace(++lastVoice, source).first->second;
  alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  Load(voice, clip, seconds);
  Apply(voice, settings);
  return lastVoice;
}

void Voices::Adjust(Id id, const Settings& settings) {
  if (Voice* voice = Find(id); voice && voice->settings != settings) Apply(*voice, settings);
}

void Voices::Silence(Id id) {
  if (Voice* voice = Find(id)) {
    alSourcef(voice->source, AL_GAIN, 0);
    voice->fadeLeft = kFadeSeconds;
  }
}

void Voices::Update(float seconds) {
  if (!output) return;
  std::vector<ALuint> starting, pausing;
  for (auto entry = output->voices.begin(); entry != output->voices.end();) {
    Voice& voice = entry->second;
    // Asked before feeding: a stream that stops after this is restarted next frame, without repeating itself.
    const ALint state = Ask(voice.source, AL_SOURCE_STATE);
    const bool hasMore = voice.stream ? voice.stream->Feed(voice.source, voice.settings.loop) : state != AL_STOPPED;
    const bool faded = voice.fadeLeft && (*voice.fadeLeft -= seconds) < 0;
    if (!hasMore || faded) {
      entry = output->voices.erase(entry);
      continue;
    }
    if (voice.settings.paused && state == AL_PLAYING) pausing.push_back(voice.source);
    if (!voice.settings.paused && state != AL_PLAYING) starting.push_back(voice.source);
    ++entry;
  }
  if (!pausing.empty()) alSourcePausev(pausing.size(), pausing.data());
  if (!starting.empty()) alSourcePlayv(starting.size(), starting.data());
}

AudioOutput::AudioOutput(Kind kind) : kind_(kind) {
  if (output) RaiseFault("only one audio output can be open at a time");
  std::vector<ALCint> wishes = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,   ALC_HRTF_SOFT, ALC_FALSE,
                                ALC_MONO_SOURCES,        kMostVoices};
  if (kind == Kind::Loopback) {
    wishes.insert(wishes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, kLoopbackRate});
  }
  wishes.push_back(0);

  const QuietLibraries quiet;
  ALCdevice* device = kind == Kind::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  ALCcontext* context = device ? alcCreateContext(device, wishes.data()) : nullptr;
  if (!context) {
    if (device) alcCloseDevice(device);
    Log::Info("There is no sound device; the game will be silent.");
    return;
  }
  alcMakeContextCurrent(context);
  output = new Device{device, context};
}

AudioOutput::~AudioOutput() {
  if (!output) return;
  output->voices.clear();
  for (const auto& [clip, buffer] : output->kept) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(output->context);
  alcCloseDevice(output->device);
  delete std::exchange(output, nullptr);
}

bool AudioOutput::IsOpen() const { return output != nullptr; }

void AudioOutput::Mix(std::span<float> samples) {
  if (!output || kind_ != Kind::Loopback) RaiseFault("only an open loopback output can be mixed");
  alcRenderSamplesSOFT(output->device, samples.data(), samples.size() / 2);
}

}  // namespace engine
