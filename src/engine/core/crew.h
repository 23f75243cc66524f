#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace engine {

/// Threads that take parts of the engine's work (walking parts of the tree to build a frame) while the main thread
/// takes others. They sleep between frames.
class Crew {
 public:
  static constexpr int kMostThreads = 3;
  /// How long a called crew waits for its round before it sleeps again.
  static constexpr std::chrono::microseconds kWaitAwake{500};

  static Crew& Get();

  int Size() const { return static_cast<int>(threads_.size()); }

  /// Wakes the crew, which then waits a little for work without sleeping, as a round is about to come.
  void Call();

  /// Runs `task` for each number below `count`, on the crew and on the calling thread, and returns once all are done.
  void Run(int count, const std::function<void(int)>& task);

 private:
  Crew();

  /// Takes tasks of that round until none is left.
  void Work(uint64_t round);

  std::vector<std::thread> threads_;
  const std::function<void(int)>* task_ = nullptr;
  std::atomic<int> count_{0};
  std::atomic<uint64_t> round_{0}, next_{0};
  std::atomic<uint32_t> bell_{0};
  std::atomic<int> done_{0};
};

}  // namespace engine
