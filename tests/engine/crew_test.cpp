#include "engine/core/crew.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Rounds follow one another at once, of every size up to a few per thread and beyond what a deal's count holds, with
// some tasks far slower than others so that threads take from each other's deals: each task must run exactly once,
// and within its own round.
TEST(Crew, RunsEveryTaskOfEachRoundOnceWhoeverTakesIt) {
  Crew& crew = Crew::Get();
  std::vector<int> counts;
  for (int count = 0; count <= 70; ++count) counts.push_back(count);
  counts.push_back(Crew::kMostTasks);
  counts.push_back(Crew::kMostTasks + 5);
  std::vector<std::atomic<int>> runs(Crew::kMostTasks + 5);
  for (int pass = 0; pass < 3; ++pass) {
    for (const int count : counts) {
      for (int i = 0; i < count; ++i) runs[i].store(0, std::memory_order_relaxed);
      crew.Run(count, [&](int task) {
        ASSERT_GE(task, 0);
        ASSERT_LT(task, count);
        runs[task].fetch_add(1, std::memory_order_relaxed);
        // The calling thread's own tasks are slow every other pass, the crew's in the pass between.
        const bool slow = count < 100 && task % (crew.Size() + 1) == 0;
        if (slow == (pass % 2 == 0)) std::this_thread::sleep_for(std::chrono::microseconds(50));
      });
      int wrong = 0;
      for (int i = 0; i < count; ++i) wrong += runs[i].load(std::memory_order_relaxed) != 1;
      EXPECT_EQ(wrong, 0) << count << " tasks, pass " << pass;
    }
  }
}

// A round that is started goes on while the calling thread does other work, here handing over what its tasks wait
// for, and each of its tasks, the calling thread's own deal among them, runs exactly once before `Wait` returns.
TEST(Crew, StartsARoundThatRunsWhileTheCallerGoesOn) {
  Crew& crew = Crew::Get();
  for (const int count : {0, 1, 2, 4, 9, 40}) {
    std::vector<std::atomic<int>> runs(count);
    std::atomic<bool> handed{false};
    const std::function<void(int)> task = [&](int at) {
      // Only the crew waits here: the calling thread takes tasks only in `Wait`, after it has handed over.
      while (!handed.load(std::memory_order_acquire)) std::this_thread::yield();
      runs[at].fetch_add(1, std::memory_order_relaxed);
    };
    crew.Start(count, task);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    handed.store(true, std::memory_order_release);
    crew.Wait();
    int wrong = 0;
    for (int i = 0; i < count; ++i) wrong += runs[i].load(std::memory_order_relaxed) != 1;
    EXPECT_EQ(wrong, 0) << count << " tasks";
  }
}

}  // namespace
}  // namespace engine
