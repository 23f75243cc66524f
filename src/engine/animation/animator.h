#pragma once

#include <memory>
#include <vector>

#include "engine/core/name.h"
#include "engine/scene/component.h"

namespace engine {

class Playback;

/// Plays a template's clips on its node and the parts below it, and sends their events to the node's behaviours.
///
/// It writes only what one of its states animates, and takes what code does to those parts as their new rest.
/// A state, layer or parameter that it lacks is ignored. When its node comes back on, it starts over.
class Animator final : public Component {
 public:
  static constexpr bool kBuiltIn = true;
  /// The first layer that has the state.
  static constexpr int kAnyLayer = -1;

  Animator();
  ~Animator() override;

  /// Multiplies the speed of every state. At 0 there are no events either.
  float speed = 1;
  /// It runs on real time, so also while the game is paused.
  bool unscaled = false;
  /// It moves its node by the root motion itself.
  bool applyMotion = false;

  /// With at least this many animators running, the last posing of each frame is done in parts on the crew of threads
  /// where that cannot change what anything sees. Fewer are faster on one thread, as their parts stay in its cache.
  static inline int posedInPartsFrom = 1024;

  /// Starts the state at once, also if it is the current one. Its hooks and events come with the next update.
  void Play(Name state, int layer = kAnyLayer, float normalizedTime = 0);
  void CrossFade(Name state, float seconds, int layer = kAnyLayer);

  /// It stays set until a transition uses it.
  void SetTrigger(Name trigger) { SetFloat(trigger, 1); }
  void ResetTrigger(Name trigger) { SetFloat(trigger, 0); }
  void SetBool(Name flag, bool value) { SetFloat(flag, value ? 1 : 0); }
  bool GetBool(Name flag) const { return GetFloat(flag) != 0; }
  void SetInteger(Name parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
  int GetInteger(Name parameter) const { return ToInt(GetFloat(parameter)); }
  void SetFloat(Name parameter, float value);
  /// Until it is set, one that is a state's speed reads 1 and any other 0.
  float GetFloat(Name parameter) const;

  bool HasState(Name state, int layer = kAnyLayer) const;
  /// During a cross-fade, the state that is fading in.
  Name CurrentState(int layer = 0) const;
  bool IsIn(Name state, int layer = kAnyLayer) const;
  /// Passes since the state began. It goes on past 1, whether or not the state loops.
  float NormalizedTime(int layer = 0) const;
  /// The seconds of one pass of the current state at speed 1.
  float CurrentLength(int layer = 0) const;

  /// The last update's root motion as a step in the world. An owner that adds it once each frame loses nothing.
  Vec2 RootMotion() const;
  /// Where reading the root motion and setting the last parameter again read, to be asked for ahead.
  const void* MotionLine() const { return &motion_; }
  /// The same for each second.
  Vec2 Velocity() const;

  /// Of all layers, in their author's order.
  std::vector<Name> StateNames() const;
  /// Puts the parts as that state has them at that time, now, with no events or hooks: for film strips.
  void Pose(Name state, float normalizedTime);

  void SwitchedOn() override;
  void SwitchedOff() override;

 private:
  friend struct AnimatorMembers;
  friend struct AnimatorSystem;

  friend class Playback;

  std::unique_ptr<Playback> playback_;
  int place_ = -1;
  // What game code reads or sets on every frame is kept here rather than in the playback, so that it reads nothing but
  // the animator: the last update's root motion in the node's own space and how long that update was, and the
  // parameter last set with where its value is in the playback.
  float motionSeconds_ = 0;
  Vec2 motion_;
  float* setValue_ = nullptr;
  Name setName_;
};

}  // namespace engine
