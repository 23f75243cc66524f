#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// Game time. Only the frame loop advances it, by the seconds that its host hands it.
class Clock {
 public:
  static constexpr float kFixedStep = 0.02f;

  /// Scaled seconds since the last frame; the fixed step while a physics step runs.
  static float Delta() { return state_.inPhysicsStep ? kFixedStep : state_.delta; }
  static float UnscaledDelta() { return state_.unscaledDelta; }
  /// Scaled seconds since the start.
  static double Now() { return state_.inPhysicsStep ? state_.physicsTime : state_.time; }
  static double UnscaledNow() { return state_.unscaledTime; }
  static uint64_t FrameCount() { return state_.frame; }
  static bool InPhysicsStep() { return state_.inPhysicsStep; }
  /// How far the frame is past the last physics step, from 0 to 1.
  static float StepFraction();

  static float Scale() { return state_.scale; }
  /// Takes effect from the next frame. Held to 0..100.
  static void SetScale(float scale);
  /// A slower frame advances the game by no more than this.
  static void SetMaxDelta(float seconds) { state_.maxDelta = seconds; }
  static int TargetFrameRate() { return state_.targetFrameRate; }
  static void SetTargetFrameRate(int perSecond) { state_.targetFrameRate = perSecond; }

  /// Whole seconds since 1970 in UTC.
  static int64_t WallSeconds();
  /// Replaces the wall clock; an empty function restores the real one.
  static void SetWallClock(std::function<int64_t()> source);

 private:
  friend class Scene;

  struct State {
    double time = 0, unscaledTime = 0, physicsTime = 0;
    float delta = 0, unscaledDelta = 0, scale = 1, maxDelta = 1.f / 3;
    uint64_t frame = 0, physicsSteps = 0;
    int targetFrameRate = 60;
    bool inPhysicsStep = false;
  };

  static void BeginFrame(double seconds);
  /// Enters the next physics step if the frame owes one.
  static bool BeginPhysicsStep();

  static State state_;
};

/// Lowers a positive timer by the frame time. True in the one frame in which it runs out; it then rests at 0.
inline bool CountDown(float& timer) {
  if (timer <= 0) return false;
  timer -= Clock::Delta();
  if (timer > 0) return false;
  timer = 0;
  return true;
}

}  // namespace engine
