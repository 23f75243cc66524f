#include "engine/scene/scene.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/core/clock.h"
#include "engine/core/heap.h"
#include "engine/core/prefetch.h"
#include "engine/scene/changed_nodes.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

struct DelayedEnd {
  Ref<Object> object;
  double due;
};

/// A component with a frame or a physics step, and what its step reads first, kept beside it so that all of that can be
/// asked for ahead without waiting for the component itself.
struct Stepper {
  Component* component = nullptr;
  const Node* node = nullptr;     // the one that carries it, which outlives it
  const void* handles = nullptr;  // the node's handle, among those of what was made with it
  /// How many of the component's first lines its steps read.
  uint8_t lines = 2;
  /// The component said where else its steps read, which the list of hints holds at the same place.
  bool hinted = false;
};

/// Where a step reads beyond its component and node, as the component gave it: lines of parts that are seldom near it
/// in memory. They are kept apart from the list of steps, which stays short for the many that give none. An empty hint
/// holds the component again, so that asking for all of them takes no test.
using Hints = decltype(Component::StepHints::at);

void TakeHints(Stepper& stepper, Hints& hints) {
  const Component::StepHints given = stepper.component->Hints();
  stepper.lines = static_cast<uint8_t>(std::clamp(given.lines, 1, 16));
  stepper.hinted = std::ranges::any_of(given.at, [](const void* hint) { return hint != nullptr; });
  for (size_t i = 0; i < hints.size(); ++i) hints[i] = given.at[i] ? given.at[i] : stepper.component;
}

struct State {
  Node* top = nullptr;
  std::vector<Ref<Component>> awaitingFirstFrame;
  // In first-frame order. A destroyed component leaves a null, which the next walk closes.
  std::vector<Stepper> frameSteps, physicsSteps;
  std::vector<Hints> frameHints, physicsHints;
  RefList<Component> controls;
  std::vector<Ref<Object>> condemned;
  std::vector<Node*> losingChildren;
  std::vector<DelayedEnd> delayedEnds;
  uint64_t revision = 0;
};

State state;

std::vector<void (*)()>& Systems(Phase phase) {
  static std::array<std::vector<void (*)()>, static_cast<size_t>(Phase::Stop) + 1> systems;
  return systems[static_cast<size_t>(phase)];
}

void RunSystems(Phase phase) {
  for (const auto run : Systems(phase)) run();
}

void CondemnThoseDue() {
  std::erase_if(state.delayedEnds, [](const DelayedEnd& end) {
    const bool due = Clock::Now() + 1e-6 >= end.due;
    if (due) Destroy(end.object);
    return due || !end.object;
  });
}

Sequence CallAfter(float seconds, std::function<void()> call) {
  co_await Wait(seconds);
  call();
}

}  // namespace

Scene::Scene() {
  if (state.top) RaiseFault("only one scene can run at a time");
  Heap::PreferHugePages();
  Clock::state_ = {};
  state.top = new Node;
  state.top->active_ = true;
  RunSystems(Phase::Start);
}

Scene::~Scene() {
  // A destruction step may still make things.
  while (state.top->ChildCount() > 0) {
    state.top->DestroyChildren();
    RunDestruction();
  }
  Scheduler::Clear();
  RunSystems(Phase::Stop);
  delete state.top;
  state = {};
  ChangedNodes::OfScene() = {};
}

Node& Scene::Top() {
  if (!state.top) RaiseFault("no scene is running");
  return *state.top;
}

const RefList<Component>& Scene::Controls() { return state.controls; }

uint64_t Scene::Revision() { return state.revision; }

void Scene::NoteChange() { ++state.revision; }

ChangedNodes ChangedNodes::scene_;

void ChangedNodes::Note(Node& node) {
  // More than a scene holds would take longer to visit than a survey of every collider.
  constexpr size_t kMostKept = 4096;
  const unsigned bit = BitOf(node);
  noted_[bit / 64] |= uint64_t{1} << bit % 64;
  if (overflowed || (!nodes.empty() && nodes.back() == &node)) return;
  if (nodes.size() == kMostKept) {
    overflowed = true;
    nodes = {};
    return;
  }
  nodes.emplace_back(&node);
}

bool Scene::AddSystem(Phase phase, void (*run)()) {
  Systems(phase).push_back(run);
  return true;
}

void Scene::RunFrame(double seconds) {
  Clock::BeginFrame(seconds);
  RunSystems(Phase::Input);
  RunFirstFrames();
  while (Clock::BeginPhysicsStep()) {
    RunSteps(true);
    RunFirstFrames();
    RunSystems(Phase::Simulation);
    Scheduler::ResumeAfterPhysicsStep();
    RunDestruction();
    RunFirstFrames();
  }
  state.controls.RemoveEmpty();
  RunSystems(Phase::Pointer);
  RunFirstFrames();
  RunSteps(false);
  Scheduler::ResumeAfterFrameSteps();
  RunFirstFrames();
  RunSystems(Phase::Animators);
  RunFirstFrames();
  RunSystems(Phase::Particles);
  CondemnThoseDue();
  RunDestruction();
  RunSystems(Phase::Late);
  Heap::KeepOnHugePages();
}

void Scene::RunFirstFrames() {
  auto& waiting = state.awaitingFirstFrame;
  for (size_t i = 0; i < waiting.size(); ++i) {
    Component* component = waiting[i].Pointer();
    if (!component || component->started_ || !component->on_ || component->IsDoomed()) continue;
    component->started_ = true;
    const Stepper stepper{component, component->node, component->node->slot_};
    if (component->steps_.frame) {
      component->framePlace_ = static_cast<int>(state.frameSteps.size());
      state.frameSteps.push_back(stepper);
      state.frameHints.emplace_back();
    }
    if (component->steps_.physics) {
      component->physicsPlace_ = static_cast<int>(state.physicsSteps.size());
      state.physicsSteps.push_back(stepper);
      state.physicsHints.emplace_back();
    }
    if (component->steps_.pointer) state.controls.Add(component);
    RunStep(*component, "first-frame step", [&] { component->FirstFrame(); });
    // What its steps read is in place once it has had its first frame. A component retired meanwhile has left its
    // place empty.
    if (const int place = component->framePlace_; place >= 0)
      TakeHints(state.frameSteps[place], state.frameHints[place]);
    if (const int place = component->physicsPlace_; place >= 0) {
      TakeHints(state.physicsSteps[place], state.physicsHints[place]);
    }
  }
  waiting.clear();
}

void Scene::RunSteps(bool physics) {
  auto& list = physics ? state.physicsSteps : state.frameSteps;
  auto& hints = physics ? state.physicsHints : state.frameHints;
  size_t kept = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    // Each step reads a component and its node that the step before did not: they are asked for a few steps ahead,
    // the component's first lines (two, where behaviours keep what their steps read, unless it says more) and the
    // node's first two (its pose), the handles of the node and of what was made with it, which lie together (a step
    // follows handles to its parts), and what else the component said its steps read.
    if (i + 8 < list.size() && list[i + 8].component) {
      const Stepper& ahead = list[i + 8];
      Prefetch(ahead.component, 64 * size_t{ahead.lines});
      Prefetch(ahead.node, 128);
      Prefetch(ahead.handles);
      if (ahead.hinted) {
        for (const void* hint : hints[i + 8]) Prefetch(hint);
      }
    }
    const Stepper stepper = list[i];
    Component* component = stepper.component;
    if (!component) continue;
    (physics ? component->physicsPlace_ : component->framePlace_) = static_cast<int>(kept);
    if (stepper.hinted && kept != i) hints[kept] = hints[i];
    list[kept++] = stepper;
    if (!component->IsRunning()) continue;
    if (physics) {
      RunStep(*component, "physics step", [&] { component->PhysicsStep(); });
    } else {
      RunStep(*component, "frame step", [&] { component->Frame(); });
    }
  }
  list.resize(kept);
  hints.resize(kept);
}

void Scene::RefreshActivity(Node& node) {
  const bool active = node.activeSelf_ && !node.asleep_ && node.parent_->active_;
  if (active == node.active_) return;
  MarkActivity(node);
  // Behaviours find the engine's components ready when they come on, and still there when they go off.
  SwitchTree(node, active);
  SwitchTree(node, !active);
}

void Scene::MarkActivity(Node& node) {
  node.active_ = node.activeSelf_ && !node.asleep_ && node.parent_->active_;
  for (Node* child : node.children_) MarkActivity(*child);
}

void Scene::SwitchTree(Node& node, bool builtIn) {
  for (size_t i = 0; i < node.components_.size(); ++i) {
    if (node.components_[i]->steps_.builtIn == builtIn) RefreshSwitch(*node.components_[i]);
  }
  for (size_t i = 0; i < node.children_.size();) {
    Node* child = node.children_[i];
    SwitchTree(*child, builtIn);
    // A creation step may have moved children about. Switching is idempotent, so starting over is safe.
    i = i < node.children_.size() && node.children_[i] == child ? i + 1 : 0;
  }
}

void Scene::RefreshSwitch(Component& component) {
  if (component.retired_) return;
  if (!component.created_) {
    if (!component.node->active_) return;
    component.created_ = true;
    RunStep(component, "creation step", [&] { component.Created(); });
  }
  const bool on = component.enabled_ && component.node->active_;
  if (on == component.on_) return;
  component.on_ = on;
  NoteChange();
  ChangedNodes::OfScene().Note(*component.node);
  if (on && !component.started_) state.awaitingFirstFrame.push_back(&component);
  RunStep(component, "switching", [&] { on ? component.SwitchedOn() : component.SwitchedOff(); });
}

// A node shares the fate of its new parent: it can be saved from a doomed tree, or put into one.
void Scene::Reparented(Node& node) {
  NoteChange();
  ChangedNodes::OfScene().Note(node);
  if (node.parent_->doomed_ == node.doomed_) return;
  if (node.parent_->doomed_) return Doom(node);
  SetDoomed(node, false);
  for (const Ref<Object> object : state.condemned) {
    if (const auto condemned = object.As<Node>()) {
      SetDoomed(*condemned, true);
    } else if (object) {
      object->doomed_ = true;
    }
  }
}

void Scene::Doom(Object& object) {
  NoteChange();
  ChangedNodes::OfScene().Note(object.Is<Node>() ? static_cast<Node&>(object) : *static_cast<Component&>(object).node);
  state.condemned.push_back(&object);
  if (object.Is<Node>()) {
    SetDoomed(static_cast<Node&>(object), true);
  } else {
    object.doomed_ = true;
  }
}

void Scene::SetDoomed(Node& node, bool doomed) {
  node.doomed_ = doomed;
  for (const auto& component : node.components_) {
    component->doomed_ = doomed;
    if (!doomed && component->on_ && !component->started_) state.awaitingFirstFrame.push_back(component.get());
  }
  for (Node* child : node.children_) SetDoomed(*child, doomed);
}

void Scene::RunDestruction() {
  // Everyone takes leave before anyone is freed, so destruction steps can still read each other.
  auto& condemned = state.condemned;
  for (size_t i = 0; i < condemned.size(); ++i) {
    const Ref<Object> object = condemned[i];
    if (const auto node = object.As<Node>()) {
      RetireTree(*node);
    } else if (object) {
      Retire(static_cast<Component&>(*object));
    }
  }
  // Each parent loses all its leaving children in one pass, so that a crowd leaving at once costs no more than its
  // size.
  auto& parents = state.losingChildren;
  for (const Ref<Object> object : condemned) {
    const auto node = object.As<Node>();
    if (!node || std::exchange(node->leaving_, true)) continue;
    if (!std::exchange(node->parent_->losingChildren_, true)) parents.push_back(node->parent_);
  }
  for (Node* parent : parents) {
    std::erase_if(parent->children_, [](const Node* child) { return child->leaving_; });
    parent->Relink();
    parent->losingChildren_ = false;
  }
  parents.clear();
  for (const Ref<Object> object : condemned) {
    if (const auto node = object.As<Node>()) {
      Free(node.Pointer());
    } else if (const auto* component = static_cast<Component*>(object.Pointer())) {
      Node& node = *component->node;
      node.components_.erase(std::ranges::find(node.components_, component, &std::unique_ptr<Component>::get));
      if (node.watcher_ != Node::kNoWatcher) node.FindWatchers();
    }
  }
  condemned.clear();
}

void Scene::Retire(Component& component) {
  if (component.framePlace_ >= 0) state.frameSteps[std::exchange(component.framePlace_, -1)] = {};
  if (component.physicsPlace_ >= 0) state.physicsSteps[std::exchange(component.physicsPlace_, -1)] = {};
  if (std::exchange(component.retired_, true) || !component.created_) return;
  if (std::exchange(component.on_, false)) {
    NoteChange();
    ChangedNodes::OfScene().Note(*component.node);
    RunStep(component, "switching", [&] { component.SwitchedOff(); });
  }
  RunStep(component, "destruction step", [&] { component.Destroyed(); });
}

void Scene::RetireTree(Node& node) {
  for (const bool builtIn : {false, true}) {
    for (size_t i = 0; i < node.components_.size(); ++i) {
      if (node.components_[i]->steps_.builtIn == builtIn) Retire(*node.components_[i]);
    }
  }
  for (size_t i = 0; i < node.children_.size();) {
    Node* child = node.children_[i];
    RetireTree(*child);
    i = i < node.children_.size() && node.children_[i] == child ? i + 1 : 0;
  }
}

void Scene::Free(Node* node) {
  for (Node* child : node->children_) Free(child);
  node->components_.clear();
  delete node;
}

void ReportStepFault(const Component& component, const char* step, const std::exception& fault) {
  ReportFault(fmt::format("the {} of {} on {}", step, TypeName(typeid(component)), component.node->Path()),
              fault.what());
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (node) Scene::RefreshSwitch(*this);
}

SequenceHandle Component::Start(Sequence sequence) { return Scheduler::Start(*this, std::move(sequence)); }

SequenceHandle Component::After(float seconds, std::function<void()> call) {
  return Start(CallAfter(seconds, std::move(call)));
}

void Component::StopSequences() { Scheduler::StopAll(*this); }

void Destroy(Ref<Object> object) {
  if (object) Scene::Doom(*object);
}

void Destroy(Ref<Object> object, float delay) {
  if (object) state.delayedEnds.push_back({object, Clock::Now() + delay});
}

}  // namespace engine
