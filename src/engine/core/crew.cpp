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
  task_ = &task;
  count_.store(count, std::memory_order_relaxed);
  done_.store(0, std::memory_order_relaxed);
  const uint64_t round = round_.load(std::memory_order_relaxed) + 1;
  next_.store(round << 32, std::memory_order_release);
  round_.store(round, std::memory_order_release);
  Call();
  Work(round);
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
  const int threads = std::min(static_cast<int>(std::thread::hardware_concurrency()) - 1, kMostThreads);
  for (int i = 0; i < threads; ++i) {
    threads_.emplace_back([this] {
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
        Work(seen);
        heard = bell_.load(std::memory_order_acquire);
      }
    });
    threads_.back().detach();
  }
}

// A task is taken by raising the count of the round that it is in, so that a thread that comes late to a round cannot
// take a task of the next.
void Crew::Work(uint64_t round) {
  for (uint64_t ticket = next_.load(std::memory_order_acquire);;) {
    if (ticket >> 32 != round) return;
    const int task = static_cast<int>(ticket & UINT32_MAX);
    if (task >= count_.load(std::memory_order_relaxed)) return;
    if (!next_.compare_exchange_weak(ticket, ticket + 1, std::memory_order_acq_rel)) continue;
    (*task_)(task);
    if (done_.fetch_add(1, std::memory_order_acq_rel) + 1 == count_.load(std::memory_order_relaxed)) {
      done_.notify_all();
    }
    ticket = next_.load(std::memory_order_acquire);
  }
}

}  // namespace engine
