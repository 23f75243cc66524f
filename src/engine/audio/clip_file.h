#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

class SndfileHandle;

namespace engine {

/// What an `AudioClip` points to. The file is not opened until its length or its sound is wanted.
struct AudioClipData {
  std::string path;
  std::string file;
  std::optional<float> length;
};

/// Decodes a baked clip. One that cannot be read is reported as a fault and is empty.
class ClipFile {
 public:
  explicit ClipFile(const AudioClipData& clip);
  ~ClipFile();

  int Channels() const { return channels_; }
  int Rate() const { return rate_; }
  int64_t Frames() const { return frames_; }

  void Seek(int64_t frame);
  /// Interleaved samples. Returns how many there were, which is fewer at the end.
  size_t Read(std::span<float> samples);

 private:
  std::unique_ptr<SndfileHandle> file_;
  int channels_ = 1;
  int rate_ = 44100;
  int64_t frames_ = 0;
};

}  // namespace engine
