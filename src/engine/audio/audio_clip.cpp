/*
 * Finds clips by path and reads their sound files through libsndfile. Each path asked for gets one
 * entry in a static map, and handles point into it, which works because map nodes do not move. A
 * clip's length is read from its file at first need and then kept.
 */
#include <filesystem>
#include <map>
#include <sndfile.hh>

#include "engine/assets/data.h"
#include "engine/audio/audio.h"
#include "engine/audio/clip_file.h"
#include "engine/core/fault.h"
#include "engine/platform/paths.h"

namespace engine {

ClipFile::ClipFile(const AudioClipData& clip) : file_(std::make_unique<SndfileHandle>(clip.file)) {
  if (file_->error()) {
    ReportFault("the clip " + clip.path, file_->strError());
    return;
  }
  channels_ = file_->channels();
  rate_ = file_->samplerate();
  frames_ = file_->frames();
}

ClipFile::~ClipFile() = default;

void ClipFile::Seek(int64_t frame) { file_->seek(std::min(frame, frames_), SEEK_SET); }

// Counts single samples, not frames: 4096 stereo frames are 8192. A failed read counts as 0.
size_t ClipFile::Read(std::span<float> samples) {
  return std::max<sf_count_t>(file_->read(samples.data(), samples.size()), 0);
}

AudioClip AudioClip::Find(std::string_view path) {
  static std::map<std::string, AudioClipData, std::less<>> clips;
  auto found = clips.find(path);
  if (found == clips.end()) {
    AudioClipData data{std::string(path)};
    for (const char* extension : {".wav", ".ogg"}) {
      const std::string file = AssetFolder() + "/audio/" + data.path + extension;
      // There is no early exit, so an .ogg wins over a .wav of the same name.
      if (std::error_code ignored; std::filesystem::exists(file, ignored)) data.file = file;
    }
    // Stored even when no file was found, so a miss is not searched for again.
    found = clips.emplace(path, std::move(data)).first;
  }
  AudioClip clip;
  if (!found->second.file.empty()) clip.data_ = &found->second;
  return clip;
}

std::string_view AudioClip::Path() const { return data_ ? data_->path : std::string_view(); }

float AudioClip::Length() const {
  if (!data_) return 0;
  if (!data_->length) {
    const ClipFile file(*data_);
    data_->length = static_cast<double>(file.Frames()) / file.Rate();
  }
  return *data_->length;
}

void Read(const Data& data, AudioClip& value) {
  value = AudioClip::Find(data.Text());
  if (!value) RaiseFault("there is no sound '" + data.Text() + "'");
}

}  // namespace engine
