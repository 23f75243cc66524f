#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/sequence.h"

namespace engine {

class Collider;
class Node;

/// Which steps a class overrides, so that the engine calls no others.
struct Steps {
  bool frame : 1 = false;
  bool physics : 1 = false;
  bool contactEnter : 1 = false;
  bool contactStay : 1 = false;
  bool contactExit : 1 = false;
  bool collision : 1 = false;
  bool pointer : 1 = false;
  bool moved : 1 = false;
  /// Its `Moved` is the collider's, which only notes the move for physics.
  bool movesQuietly : 1 = false;
  bool builtIn : 1 = false;
};

/// A part of a node: a behaviour of the game, or a picture, collider or animator of the engine.
///
/// A constructor runs before the component has a node or its template's values; set up in `Created`.
class Component : public Object {
 public:
  /// The engine's own components say true. They are made ready before any behaviour's creation step.
  static constexpr bool kBuiltIn = false;

  /// The node that carries it, which outlives it.
  Node* node = nullptr;

  /// Inside the call that copies the template or adds the component; on an inactive node, at its first activation.
  virtual void Created() {}
  /// Later, once the creator has set its fields, and before any of the steps below.
  virtual void FirstFrame() {}
  /// Every frame, also at time scale 0.
  virtual void Frame() {}
  /// Every 0.02 scaled seconds.
  virtual void PhysicsStep() {}
  /// Just before it goes, if it had its creation step. Its node and the node's children are still there.
  virtual void Destroyed() {}
  /// It is now enabled on an active node; also right after `Created`.
  virtual void SwitchedOn() {}
  /// It no longer is; also just before `Destroyed`.
  virtual void SwitchedOff() {}

  /// A collider of this node and another overlap, and one of them is a trigger. `other` is there during the call.
  virtual void ContactEnter(Ref<Collider> other) {}
  virtual void ContactStay(Ref<Collider> other) {}
  virtual void ContactExit(Ref<Collider> other) {}
  /// Two solid colliders touch.
  virtual void CollisionEnter(Ref<Collider> other) {}
  virtual void CollisionStay(Ref<Collider> other) {}

  /// Overriding any of these makes the node a control. Its area is its collider, else its rectangle, else its
  /// picture; of the controls and blockers under the pointer, only the one drawn on top is told.
  virtual void PointerEnter() {}
  virtual void PointerLeave() {}
  virtual void PointerPress() {}
  /// Pressed on it and released over it.
  virtual void PointerClick() {}
  /// Pressed on it and released anywhere; after `PointerClick`.
  virtual void PointerRelease() {}
  /// While false, the pointer passes through it as if it were no control.
  virtual bool TakesPointer() const { return true; }

  /// The node's world pose has changed since it was last read. It must not read or change any pose itself. Figures
  /// posed on other threads have their moves told afterwards, in the order of one thread; a figure whose posing would
  /// tell any component but a collider is posed on the main thread.
  virtual void Moved() {}
  virtual void ParentChanged(bool keptWorldPose) {}
  virtual void LayerChanged() {}

  /// What its frame and physics steps read first, for the scene to ask for a few steps ahead: how many of its own first
  /// cache lines, and where they read beyond itself and its node (its parts' handles and nodes, say). Taken once, after
  /// its first-frame step: only hints, which may have moved or been freed since and then cost a wasted fetch, never a
  /// fault. Empty ones ask for nothing.
  struct StepHints {
    int lines = 2;
    std::array<const void*, 8> at{};
  };
  virtual StepHints Hints() const { return {}; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, created and on an active node.
  bool IsOn() const { return on_; }
  /// On, past its first-frame step and not doomed: it gets steps, contacts and pointer events.
  bool IsRunning() const { return on_ && started_ && !IsDoomed(); }
  Steps GetSteps() const { return steps_; }

  /// Runs a sequence up to its first wait, and then on until it ends, is stopped, or this component is destroyed.
  SequenceHandle Start(Sequence sequence);
  /// Calls `call` after scaled seconds, unless this component has been destroyed. Repeated calls stack.
  SequenceHandle After(float seconds, std::function<void()> call);
  /// Ends all of this component's sequences and delayed calls.
  void StopSequences();

 private:
  friend class Node;
  friend class Scene;

  Steps steps_;
  bool enabled_ = true, created_ = false, on_ = false, started_ = false, retired_ = false;
  int framePlace_ = -1, physicsPlace_ = -1;
};

/// Its `Moved` is the collider's own.
template <class T>
concept MovesQuietly = std::same_as<decltype(&T::Moved), void (Collider::*)()>;

template <std::derived_from<Component> T>
constexpr Steps StepsOf() {
  using Plain = void (Component::*)();
  using Contact = void (Component::*)(Ref<Collider>);
  // An inherited member's address has the base's type. A private override has none that we can see, which also tells.
#define OVERRIDES(step, Type) \
  !requires { requires std::same_as<decltype(&T::step), Type>; }
  return {
      .frame = OVERRIDES(Frame, Plain),
      .physics = OVERRIDES(PhysicsStep, Plain),
      .contactEnter = OVERRIDES(ContactEnter, Contact),
      .contactStay = OVERRIDES(ContactStay, Contact),
      .contactExit = OVERRIDES(ContactExit, Contact),
      .collision = OVERRIDES(CollisionEnter, Contact) || OVERRIDES(CollisionStay, Contact),
      .pointer = OVERRIDES(PointerEnter, Plain) || OVERRIDES(PointerLeave, Plain) || OVERRIDES(PointerPress, Plain) ||
                 OVERRIDES(PointerClick, Plain) || OVERRIDES(PointerRelease, Plain),
      .moved = OVERRIDES(Moved, Plain),
      .movesQuietly = MovesQuietly<T>,
      .builtIn = T::kBuiltIn,
  };
#undef OVERRIDES
}

/// Destroys a component, or a node with all below it, at the end of the running physics step or frame.
/// Destroying twice, or nothing, is harmless.
void Destroy(Ref<Object> object);
/// The same after scaled seconds.
void Destroy(Ref<Object> object, float delay);

}  // namespace engine
