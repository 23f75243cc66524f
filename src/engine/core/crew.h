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

  /// The most tasks of a round: more are run in several.
  static constexpr int kMostTasks = UINT16_MAX;

  static Crew& Get();

  int Size() const { return static_cast<int>(threads_.size()); }

  /// Wakes the crew, which then waits a little for work without sleeping, as a round is about to come.
  void Call();

  /// Runs `task` for each number below `count`, on the crew and on the calling thread, and returns once all are done.
  /// The numbers are dealt out in turn, the first to the calling thread and each next one to the next thread of the
  /// crew, the same way every round: a task that reads and writes what the same task did in the round before, such
  /// as a part of the same children, then mostly finds it in its own core's caches, not in another's. A thread that
  /// has done its own takes those left of another's, the last first.
  void Run(int count, const std::function<void(int)>& task);

  /// Deals the tasks as `Run` does and returns at once, so that the calling thread can go on with work that the crew's
  /// tasks wait for. The calling thread's own tasks are left for a thread of the crew that is done with its own to
  /// take, or for `Wait`. Until `Wait` has returned, `task` must live and the crew must not be given another round.
  void Start(int count, const std::function<void(int)>& task);
  /// Takes what no thread has taken yet of the round that `Start` dealt, and returns once all of its tasks are done.
  void Wait();

 private:
  /// What is left of one thread's deal of a round: the tasks from `first` to `end` of those dealt to it, with the
  /// round in the upper half, so that a thread that comes late to a round cannot take a task of the next. Each lies on
  /// a line of its own, as its thread takes from it while others may.
  struct alignas(64) Deal {
    std::atomic<uint64_t> left{0};
  };

  Crew();

  /// Deals the round's tasks and wakes the crew.
  uint64_t Open(int count, const std::function<void(int)>& task);
  /// Returns once all the round's tasks are done.
  void AwaitDone();
  /// Takes the tasks of that round, its own deal's first, until none is left.
  void Work(uint64_t round, int own);
  /// Takes a task of the deal from its start, or from its end; false if none of that round is left.
  bool Take(uint64_t round, Deal& deal, bool fromStart, int& task);

  std::vector<std::thread> threads_;
  const std::function<void(int)>* task_ = nullptr;
  std::atomic<int> count_{0};
  std::atomic<uint64_t> round_{0};
  std::atomic<uint32_t> bell_{0};
  std::atomic<int> done_{0};
  /// The calling thread and the crew: set before the crew starts.
  int workers_ = 1;
  /// The calling thread's, then each of the crew's.
  Deal deals_[kMostThreads + 1];
};

}  // namespace engine
