/*
 * Advances game time by frames and hands out the physics steps that this time owes. BeginFrame has
 * to come first, then BeginPhysicsStep until it returns false, which also switches Delta and Now
 * back to frame time.
 */
#include "engine/core/clock.h"

#include <ctime>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr double kStep = 0.02;
// Sums of frame times fall a hair short of the step that they should reach.
constexpr double kSlack = 1e-6;

std::function<int64_t()> wallClock;

}  // namespace

Clock::State Clock::state_;

float Clock::StepFraction() { return Clamp01(static_cast<float>((state_.time - state_.physicsTime) / kStep)); }

void Clock::SetScale(float scale) { state_.scale = scale > 0 ? std::min(scale, 100.f) : 0; }

int64_t Clock::WallSeconds() { return wallClock ? wallClock() : std::time(nullptr); }

void Clock::SetWallClock(std::function<int64_t()> source) { wallClock = std::move(source); }

void Clock::BeginFrame(double seconds) {
  const double scaled = std::min<double>(seconds, state_.maxDelta) * state_.scale;
  state_.unscaledDelta = static_cast<float>(seconds);
  state_.delta = static_cast<float>(scaled);
  state_.unscaledTime += seconds;
  state_.time += scaled;
  ++state_.frame;
}

bool Clock::BeginPhysicsStep() {
  // Multiplied from the count rather than summed, so that rounding does not build up. At time 0.05
  // the steps at 0.02 and 0.04 run, and 0.06 waits.
  const double next = static_cast<double>(state_.physicsSteps + 1) * kStep;
  state_.inPhysicsStep = next <= state_.time + kSlack;
  if (!state_.inPhysicsStep) return false;
  ++state_.physicsSteps;
  state_.physicsTime = next;
  return true;
}

}  // namespace engine
