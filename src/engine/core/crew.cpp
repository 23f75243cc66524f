#include "engine/core/crew.h"

#include <algorithm>

namespace engine {

Crew& Crew::Get() {
  // Never freed: the threads wait for work until the program ends.
  static auto& crew = *new Crew;
  return crew;
}

void Crew::Call() {
  bell_.fetch_add(1, std::memory_order_release);
  bell_.notify_all();
}

void Crew::Run(int count, const std::function<void(int)>& task) {
  if (count > kMostTasks) {
    for (int from = 0; from < count; from += kMostTasks) {
      Run(std::min(count - from, kMostTasks), [&](int each) { task(from + each); });
    }
    return;
  }
  Work(Open(count, task), 0);
  AwaitDone();
}

void Crew::Start(int count, const std::function<void(int)>& task) { Open(count, task); }

uint64_t Crew::Open(int count, const std::function<void(int)>& task) {
  task_ = &task;
  count_.store(count, std::memory_order_relaxed);
  done_.store(0, std::memory_order_relaxed);
  const uint64_t round = round_.load(std::memory_order_relaxed) + 1;
  // Thread `i` of `workers` is dealt tasks i, i + workers, i + 2 workers and so on: as many as are below the count.
  // The stores release the task and the count to whichever thread takes a task of the deal.
  for (int worker = 0; worker < workers_; ++worker) {
    const auto dealt = static_cast<uint64_t>((count - worker + workers_ - 1) / workers_);
    deals_[worker].left.store(round << 32 | dealt, std::memory_order_release);
  }
  round_.store(round, std::memory_order_release);
  Call();
  return round;
}

void Crew::Wait() {
  // What no thread has taken yet, the calling thread's own deal after `Start` among it, is taken here.
  Work(round_.load(std::memory_order_relaxed), 0);
  AwaitDone();
}

void Crew::AwaitDone() {
  const int count = count_.load(std::memory_order_relaxed);
  // The last tasks are mostly under way: waiting awake for them is quicker than being woken.
  for (const auto until = std::chrono::steady_clock::now() + kWaitAwake;
       done_.load(std::memory_order_acquire) < count && std::chrono::steady_clock::now() < until;) {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  }
  for (int done = done_.load(std::memory_order_acquire); done < count; done = done_.load(std::memory_order_acquire)) {
    done_.wait(done, std::memory_order_acquire);
  }
}

Crew::Crew() {
  const int threads = std::max(std::min(static_cast<int>(std::thread::hardware_concurrency()) - 1, kMostThreads), 0);
  workers_ = threads + 1;
  for (int i = 0; i < threads; ++i) {
    threads_.emplace_back([this, own = i + 1] {
      for (uint64_t heard = 0, seen = 0;;) {
        bell_.wait(heard, std::memory_order_acquire);
        const auto until = std::chrono::steady_clock::now() + kWaitAwake;
        while (round_.load(std::memory_order_acquire) == seen && std::chrono::steady_clock::now() < until) {
#if defined(__x86_64__) || defined(__i386__)
          __builtin_ia32_pause();
#endif
        }
        heard = bell_.load(std::memory_order_acquire);
        if (round_.load(std::memory_order_acquire) == seen) continue;
        seen = round_.load(std::memory_order_acquire);
        Work(seen, own);
        heard = bell_.load(std::memory_order_acquire);
      }
    });
    threads_.back().detach();
  }
}

void Crew::Work(uint64_t round, int own) {
  for (int at = 0; at < workers_; ++at) {
    const int dealtTo = (own + at) % workers_;
    for (int task; Take(round, deals_[dealtTo], at == 0, task);) {
      (*task_)(dealtTo + task * workers_);
      if (done_.fetch_add(1, std::memory_order_acq_rel) + 1 == count_.load(std::memory_order_relaxed)) {
        done_.notify_all();
      }
    }
  }
}

// The tasks are taken by the compare-and-swap on the whole of what is left, so that the thread that was dealt them and
// another that takes from the end never take the same one, and a thread late to a round takes none of the next. The
// acquiring swap sees the task and the count stored before the deal was released.
bool Crew::Take(uint64_t round, Deal& deal, bool fromStart, int& task) {
  for (uint64_t left = deal.left.load(std::memory_order_acquire);;) {
    if (left >> 32 != round) return false;
    const int first = static_cast<int>(left >> 16 & UINT16_MAX), end = static_cast<int>(left & UINT16_MAX);
    if (first >= end) return false;
    if (deal.left.compare_exchange_weak(left, fromStart ? left + (uint64_t{1} << 16) : left - 1,
                                        std::memory_order_acq_rel, std::memory_order_acquire)) {
      task = fromStart ? first : end - 1;
      return true;
    }
  }
}

}  // namespace engine
