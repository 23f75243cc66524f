#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/assets/data.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"

namespace engine {

/// One number, or [low, high] to draw from.
struct Range {
  float low = 0, high = 0;

  float Draw(RandomStream& stream) const { return low == high ? low : stream.Float(low, high); }
};

void Read(const Data& data, Range& value);

/// What a template says of a particle system, shared by all its copies. docs/templates.md explains the keys.
struct ParticleSetup {
  /// What multiplies a particle's size and colour at some share of its life.
  struct Look {
    float size = 1;
    Color color;
  };

  std::vector<Sprite> pictures;
  std::vector<Color> colors;
  Range burst, life{1, 1}, speed, size{1, 1}, angle, spin, direction;
  float rate = 0, duration = 0, delay = 0, radius = 0, gravity = 0, drag = 0;
  float bounce = 0.3f, friction = 8, clearance = 0;
  std::optional<float> floor;
  Vec2 box;
  int most = 500;
  bool loop = false, prewarm = false, outward = false, ring = false, align = false, local = false;
  bool glow = false, emit = true, destroy = false;

  Look LookAt(float share) const {
    const float place = Clamp01(share) * kLookSteps;
    const int step = std::min(static_cast<int>(place), kLookSteps - 1);
    // The same sums as `Lerp`, whose clamp has nothing to do here: the share of the step is from 0 to 1.
    const float t = place - step;
    const Look &from = looks_[step], &change = changes_[step];
    return {from.size + change.size * t,
            {from.color.r + change.color.r * t, from.color.g + change.color.g * t, from.color.b + change.color.b * t,
             from.color.a + change.color.a * t}};
  }

  /// Good for the whole process. A mistake is a fault.
  static const ParticleSetup& Of(const Data& setup);

 private:
  static constexpr int kLookSteps = 40;

  explicit ParticleSetup(const Data& data);
  void ReadEmission(const Data& data);
  void ReadFlight(const Data& data);
  void ReadLooks(const Data& data);

  std::array<Look, kLookSteps + 1> looks_;
  /// From each step to the next.
  std::array<Look, kLookSteps> changes_;
};

}  // namespace engine
