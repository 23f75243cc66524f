/*
 * Steps a 64-bit state by a constant and scrambles it, so one seed and one order of calls give one
 * sequence. The Random functions share `rules`, so each draw shifts those after it.
 */
#include "engine/core/random.h"

namespace engine {
namespace {

RandomStream rules;

}  // namespace

uint64_t RandomStream::Next() {
  uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

int RandomStream::Int(int low, int high) {
  if (high <= low) return low;
  // Widened first, since the full int range holds 2^32 values.
  const uint64_t count = static_cast<int64_t>(high) - low + 1;
  return static_cast<int>(low + static_cast<int64_t>(Next() % count));
}

float RandomStream::Float(float low, float high) {
  constexpr double kLargest = (1 << 24) - 1;
  // Takes the top 24 bits; dividing by their largest value makes `high` reachable.
  return static_cast<float>(low + (static_cast<double>(high) - low) * ((Next() >> 40) / kLargest));
}

void Random::Seed(uint64_t seed) { rules = RandomStream(seed); }

int Random::Int(int low, int high) { return rules.Int(low, high); }

float Random::Float(float low, float high) { return rules.Float(low, high); }

Vec2 Random::InUnitSphere() {
  while (true) {
    const Vec2 point{Float(-1, 1), Float(-1, 1)};
    const float z = Float(-1, 1);
    // Redrawing points outside the sphere keeps the spread even.
    if (point.SquaredLength() + z * z <= 1) return point;
  }
}

}  // namespace engine
