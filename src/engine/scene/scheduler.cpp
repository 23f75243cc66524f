/*
 * Runs each component's coroutines as tasks, kept in starting order. Starting one runs it at once
 * to its first wait; later resumptions come from a pass after each physics step or after the frame
 * steps. A pause records its wait in the task that `current` names, so a coroutine may pause only
 * while resumed through here.
 */
#include "engine/scene/scheduler.h"

#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/scene/scene.h"

namespace engine {

struct Scheduler::Task {
  uint64_t id;
  Ref<Component> owner;
  Sequence sequence;
  // The innermost paused coroutine, which is not the task's own while that awaits another
  // sequence.
  std::coroutine_handle<> resumeAt;
  Pause::Until until = Pause::Until::Seconds;
  double due = 0;
  uint64_t pausedInFrame = 0;
  bool stopped = false;

  bool IsLive() const { return !stopped && owner && !owner->IsDoomed(); }

  bool IsDue(bool physicsStep) const {
    if (until == Pause::Until::PhysicsStep) return physicsStep;
    // A zero wait begun in frame 7 is thus first due in frame 8.
    if (physicsStep || pausedInFrame == Clock::FrameCount()) return false;
    // Sums of frame times fall a hair short of the moment that they should reach.
    return (until == Pause::Until::Seconds ? Clock::Now() : Clock::UnscaledNow()) + 1e-6 >= due;
  }
};

struct Scheduler::State {
  std::vector<std::unique_ptr<Task>> tasks;  // By rising id.
  Task* current = nullptr;
  uint64_t lastId = 0;
};

Scheduler::State& Scheduler::TheState() {
  static State state;
  return state;
}

SequenceHandle Scheduler::Start(Component& owner, Sequence sequence) {
  State& state = TheState();
  SequenceHandle handle;
  handle.id_ = ++state.lastId;
  const std::coroutine_handle<> first = sequence.handle_;
  // Tasks are held by pointer, since the coroutine may start others and so make the list grow
  // while its own task is in use.
  state.tasks.push_back(std::make_unique<Task>(Task{handle.id_, &owner, std::move(sequence), first}));
  Resume(*state.tasks.back());
  return handle;
}

void Scheduler::StopAll(const Component& owner) {
  for (const auto& task : TheState().tasks) {
    if (task->owner == &owner) task->stopped = true;
  }
}

void Scheduler::Clear() { TheState().tasks.clear(); }

Scheduler::Task* Scheduler::Find(uint64_t id) {
  const auto& tasks = TheState().tasks;
  // Ids only rise and erasing keeps the order, so the list is always sorted.
  const auto found = std::ranges::lower_bound(tasks, id, {}, &Task::id);
  return found != tasks.end() && (*found)->id == id ? found->get() : nullptr;
}

void Scheduler::ResumeDue(bool physicsStep) {
  auto& tasks = TheState().tasks;
  // Tasks started during the pass have already run to their first wait, so they are left for the
  // next one.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    if (tasks[i]->IsDue(physicsStep) && tasks[i]->IsLive()) Resume(*tasks[i]);
  }
  // Only here is no coroutine on the stack, so only here can their frames be freed.
  std::erase_if(tasks, [](const auto& task) { return !task->IsLive(); });
}

void Scheduler::Resume(Task& task) {
  // A running sequence may start another, so the outer task is put back for its next pause.
  Task* const outer = std::exchange(TheState().current, &task);
  task.resumeAt.resume();
  TheState().current = outer;
  if (!task.sequence.handle_.done()) return;
  task.stopped = true;
  // Rethrows what the coroutine threw, so that it is reported as a fault of the owner.
  RunStep(*task.owner, "sequence", [&] { task.sequence.await_resume(); });
}

void Pause::await_suspend(std::coroutine_handle<> resumeAt) const {
  Scheduler::Task& task = *Scheduler::TheState().current;
  task.resumeAt = resumeAt;
  task.until = until;
  task.due = (until == Until::Seconds ? Clock::Now() : Clock::UnscaledNow()) + seconds;
  task.pausedInFrame = Clock::FrameCount();
}

bool SequenceHandle::IsRunning() const {
  const auto* task = Scheduler::Find(id_);
  return task && task->IsLive();
}

void SequenceHandle::Stop() const {
  if (auto* task = Scheduler::Find(id_)) task->stopped = true;
}

}  // namespace engine
