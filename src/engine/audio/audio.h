#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine {

class Data;
struct AudioClipData;

/// A baked sound or tune. A cheap handle, good for the whole process.
class AudioClip {
 public:
  AudioClip() = default;
  /// Empty if there is none at that resource path.
  static AudioClip Find(std::string_view path);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const AudioClip&) const = default;
  std::string_view Path() const;
  /// Seconds; 0 for an empty clip.
  float Length() const;

 private:
  friend class AudioSource;

  AudioClipData* data_ = nullptr;
};

void Read(const Data& data, AudioClip& value);

/// Plays one clip, whatever the time scale. With no sound device it is silent and otherwise behaves the same.
/// It stops when it is switched off or destroyed.
class AudioSource : public Component {
 public:
  static constexpr bool kBuiltIn = true;

  AudioClip clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  /// Plays as soon as it is switched on.
  bool autoplay = false;

  /// Starts `clip` from the beginning, or from the position set since the last stop.
  void Play();
  void Stop();
  void Pause();
  /// Goes on if paused; otherwise does nothing.
  void Resume();
  bool IsPlaying() const;
  /// Seconds into the clip.
  float Position() const;
  void SetPosition(float seconds);

  void SwitchedOn() override;
  void SwitchedOff() override;

 private:
  friend struct AudioSystem;

  void Advance(float seconds);
  void WrapOrEnd();
  /// Brings the voice into line with what the frame has made of this source.
  void Sound();

  /// Empty when stopped.
  AudioClip playing_;
  double position_ = 0;
  uint64_t voice_ = 0;
  bool paused_ = false, cued_ = false, needsVoice_ = false;
};

}  // namespace engine
