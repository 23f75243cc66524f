#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

/// What a sequence waits for: `co_await Wait(0.5f)`.
struct Pause {
  enum class Until : uint8_t { Seconds, UnscaledSeconds, PhysicsStep };

  Until until;
  float seconds;

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> resumeAt) const;
  void await_resume() const {}
};

/// Scaled seconds; never resumes in the frame that began the wait.
[[nodiscard]] inline Pause Wait(float seconds) { return {Pause::Until::Seconds, seconds}; }
[[nodiscard]] inline Pause WaitUnscaled(float seconds) { return {Pause::Until::UnscaledSeconds, seconds}; }
/// Also resumes at time scale 0.
[[nodiscard]] inline Pause NextFrame() { return WaitUnscaled(0); }
/// Resumes after the contacts of the next physics step.
[[nodiscard]] inline Pause NextPhysicsStep() { return {Pause::Until::PhysicsStep, 0}; }

/// A coroutine that spreads steps over time. Hand it to `Component::Start`, or `co_await` it from another sequence.
///
/// Write it as a member or free function that takes its arguments by value: a lambda's captures, references and raw
/// pointers are gone after the first wait. A `Ref` may have become empty after any wait.
class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
        return self.promise().caller;
      }
    };

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Sequence& operator=(Sequence&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
  }

 private:
  friend class Scheduler;
  using Handle = std::coroutine_handle<promise_type>;

  explicit Sequence(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// Names a started sequence or a delayed call. Copies are cheap, and a stale or empty one is harmless.
class SequenceHandle {
 public:
  bool IsRunning() const;
  /// A sequence that stops itself runs on to its next wait.
  void Stop() const;

 private:
  friend class Scheduler;
  uint64_t id_ = 0;
};

}  // namespace engine
