#pragma once

#include <cstdint>

namespace engine {
struct AudioClipData;
}

/// The sounding side of audio sources. A voice only follows orders: its source keeps the time, so the game runs the
/// same with and without a device. Orders to a voice that is gone, or to 0, are ignored.
namespace engine::Voices {

using Id = uint64_t;

struct Settings {
  float volume, pitch;
  bool loop, paused;
  bool operator==(const Settings&) const = default;
};

/// It goes by itself when it has played out. 0 if there is no output, or it is full.
Id Start(const AudioClipData& clip, double seconds, const Settings& settings);
void Adjust(Id voice, const Settings& settings);
/// Fades it out at once, without a click.
void Silence(Id voice);

/// Once a frame: feeds the streams, and starts new voices together, so that the layers of a tune stay in step.
void Update(float seconds);

}  // namespace engine::Voices
