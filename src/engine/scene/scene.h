#pragma once

#include <exception>

#include "engine/scene/node.h"

namespace engine {

/// Where an engine system takes its turn. From `Input` to `Late` this is the order of a frame.
enum class Phase {
  Start,  ///< A scene begins.
  Input,
  Simulation,  ///< In each physics step, after the components' own steps: bodies move, contacts are told.
  Pointer,     ///< Before the frame steps and sequences.
  Animators,
  Particles,
  Late,  ///< After destruction and before drawing: layout, gliding, audio.
  Stop,  ///< The scene has ended and all its nodes are gone.
};

/// The one running scene: it owns the tree and runs the frames. A host, a test or the harness makes one; game code
/// never needs to name it.
class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  /// Runs one frame, all but its drawing, as if that many real seconds had passed.
  void RunFrame(double seconds);

  /// The nameless node above the scene's top-level nodes.
  static Node& Top();
  /// Gives the first-frame step to every component that waits for it.
  static void RunFirstFrames();
  /// The components with pointer steps that have had their first frame, on or off.
  static const RefList<Component>& Controls();
  /// Use `ENGINE_SYSTEM`.
  static bool AddSystem(Phase phase, void (*run)());
  /// Rises whenever a component is added, switched on or off or doomed, or a node changes parent. While it stays the
  /// same, so do the components that each node has on, and where each finds its parents' components.
  static uint64_t Revision();

 private:
  friend class Component;
  friend class Node;
  friend void Destroy(Ref<Object>);

  static void NoteChange();
  static void RefreshActivity(Node& node);
  static void MarkActivity(Node& node);
  static void SwitchTree(Node& node, bool builtIn);
  static void RefreshSwitch(Component& component);
  static void Reparented(Node& node);
  static void Doom(Object& object);
  static void SetDoomed(Node& node, bool doomed);
  static void RunDestruction();
  static void Retire(Component& component);
  static void RetireTree(Node& node);
  static void Free(Node* node);
  static void RunSteps(bool physics);
};

void ReportStepFault(const Component& component, const char* step, const std::exception& fault);

/// Every call from the engine into game code goes through this, so that a fault abandons only that call.
template <class Call>
void RunStep(const Component& component, const char* step, Call&& call) {
  try {
    call();
  } catch (const std::exception& fault) {
    ReportStepFault(component, step, fault);
  }
}

}  // namespace engine

/// Has a function run in that phase of every scene.
#define ENGINE_SYSTEM(phase, function) \
  [[maybe_unused]] static const bool k##function##Runs = ::engine::Scene::AddSystem(::engine::Phase::phase, function)
