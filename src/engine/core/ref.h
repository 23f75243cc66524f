#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engine/core/fault.h"

namespace engine {

class Object;

namespace detail {

/// Slots are recycled but never freed, so a stale handle can always read its slot's generation.
struct Slot {
  Object* object = nullptr;
  uint64_t generation = 1;
};

constexpr size_t kMostClasses = 2048;

/// A small number for each concrete class, so that asking what an object is costs one table read.
uint16_t ClassIndex(const std::type_info& type);

}  // namespace detail

/// What a `Ref` can point at: a node or a component.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// `Destroy` has been called on it or on what holds it. It stays readable until the end of the physics step or
  /// frame, but gets no more steps.
  bool IsDoomed() const { return doomed_; }

  /// Nodes and components come from blocks kept for objects of their size, in the order they are made, so that the
  /// parts of one copy lie together in memory and a walk over the scene reads it in a stream.
  static void* operator new(size_t size);
  static void operator delete(void* memory, size_t size);

  template <class T>
  bool Is() const {
    enum Answer : int8_t { Unknown, Yes, No };
    static Answer answers[detail::kMostClasses];
    if (!classIndex_) classIndex_ = detail::ClassIndex(typeid(*this));
    Answer& answer = answers[classIndex_];
    if (answer == Unknown) answer = dynamic_cast<const T*>(this) ? Yes : No;
    return answer == Yes;
  }

 protected:
  Object();

 private:
  template <class>
  friend class Ref;
  friend class Scene;

  detail::Slot* slot_;
  mutable uint16_t classIndex_ = 0;
  bool doomed_ = false;
};

/// A handle that reads as empty once its target is gone. Following an empty one is a `Fault`, never a crash.
/// `T` need only be declared where a `Ref<T>` is merely stored or passed on.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* target) {
    if (!target) return;
    slot_ = static_cast<Object*>(target)->slot_;
    generation_ = slot_->generation;
  }
  template <class U>
  requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(Ref<U> other)
      : slot_(other.slot_), generation_(other.generation_) {}

  explicit operator bool() const { return Target() != nullptr; }
  /// Null when empty. Never keep the pointer beyond the running step.
  T* Pointer() const { return static_cast<T*>(Target()); }
  T* operator->() const {
    Object* target = Target();
    if (!target) [[unlikely]]
      RaiseEmptyRef(typeid(T*));
    return static_cast<T*>(target);
  }
  T& operator*() const { return *operator->(); }
  /// Asks for what following it reads first.
  void Prefetch() const { __builtin_prefetch(slot_); }
  /// Where following it reads first, to be asked for ahead; null when empty.
  const void* Handle() const { return slot_; }

  /// The same object as a `U`; empty if it is none.
  template <class U>
  Ref<U> As() const {
    Object* target = Target();
    return target && target->Is<U>() ? static_cast<U*>(target) : nullptr;
  }

  /// All empty handles are equal.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Target() == other.Target();
  }
  bool operator==(const Object* other) const { return Target() == other; }

 private:
  template <class>
  friend class Ref;

  Object* Target() const { return slot_ && slot_->generation == generation_ ? slot_->object : nullptr; }

  const detail::Slot* slot_ = nullptr;
  uint64_t generation_ = 0;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
