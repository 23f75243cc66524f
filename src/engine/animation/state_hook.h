#pragma once

#include <memory>

#include "engine/animation/animator.h"

namespace engine {

/// Told when a state that lists it under `hooks` begins and ends. All animators share one object of each class, so it
/// keeps nothing: what it changes is on `animator.node`.
class StateHook {
 public:
  virtual ~StateHook() = default;

  virtual void Enter(Animator& animator) {}
  /// Before the next state's `Enter`.
  virtual void Exit(Animator& animator) {}

  /// Null for a class that is not registered.
  static StateHook* Named(Name name);
  /// Use `STATE_HOOK`.
  static bool Register(Name name, std::unique_ptr<StateHook> hook);
};

}  // namespace engine

/// Lets templates name a hook, in one source file.
#define STATE_HOOK(Class) \
  [[maybe_unused]] static const bool k##Class##Hooked = ::engine::StateHook::Register(#Class, std::make_unique<Class>())
