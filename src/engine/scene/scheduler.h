#pragma once

#include "engine/scene/sequence.h"

namespace engine {

class Component;

/// Runs the sequences of all components, in the order in which they were started. Internal to the engine.
class Scheduler {
 public:
  static SequenceHandle Start(Component& owner, Sequence sequence);
  static void StopAll(const Component& owner);
  static void ResumeAfterFrameSteps() { ResumeDue(false); }
  static void ResumeAfterPhysicsStep() { ResumeDue(true); }
  static void Clear();

 private:
  friend struct Pause;
  friend class SequenceHandle;
  struct Task;
  struct State;

  static State& TheState();
  static Task* Find(uint64_t id);
  static void ResumeDue(bool physicsStep);
  static void Resume(Task& task);
};

}  // namespace engine
