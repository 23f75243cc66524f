#pragma once

#include <span>

namespace engine {

/// Makes the scene's audio sources heard for as long as it lives. The game's host makes one; without it, as in most
/// tests, sources keep time in silence. Only one can exist at a time.
class AudioOutput {
 public:
  enum class Kind {
    Speakers,
    /// Nothing is played until `Mix` asks for it.
    Loopback,
  };
  static constexpr int kLoopbackRate = 44100;

  /// A machine with no sound device is no error: the output just stays closed.
  explicit AudioOutput(Kind kind = Kind::Speakers);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  bool IsOpen() const;
  /// Of a loopback: what the speakers would play next, left and right in turn.
  void Mix(std::span<float> samples);

 private:
  Kind kind_;
};

}  // namespace engine
