#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/puppet.h"

namespace engine {

/// Where one animator is in its graph: the state machine behind `Animator`.
class Playback {
 public:
  using State = AnimatorGraph::State;

  /// One layer's place.
  struct Cursor {
    const AnimatorGraph::Layer* layer;
    const State* state;
    /// The state whose exit hooks are owed, and whether `state` still waits for its enter hooks.
    const State* entered = nullptr;
    bool entering = true;
    /// A state that does not loop has reached its end.
    bool ended = false;
    int passes = 0;
    float phase = 0;
    size_t nextEvent = 0;
    /// Where its clip was last sampled, to look for the next cut from.
    mutable size_t cut = 0;
    float fadeLength = 0, fadeLeft = 0;
    /// The pose in which the last state was left.
    std::vector<float> fadeFrom;
  };

  Playback(Animator& owner, const AnimatorGraph& graph, Puppet puppet);

  const AnimatorGraph& Graph() const { return graph_; }
  /// Null if there is no such layer.
  const Cursor* CursorOf(int layer) const;
  /// The first layer that has the state, among all or just the one given; `kNone` without one.
  int LayerWith(Name state, int layer) const;

  void Play(Name state, int layer, float time, float fade);
  /// Back to each layer's first state, with no triggers set.
  void Rewind();
  /// Ends the cross-fades and holds that state at that time, where 1 is its end even if it loops.
  void Hold(Name state, float time);
  /// Where the value now is, until the next parameter that it lacks is set.
  float& Set(Name parameter, float value);
  float Get(Name parameter) const;

  /// With `putOff`, the last posing may be put off to the crew, and what would run game code first has it done.
  void Update(float seconds, bool putOff = false);
  /// Asks for what `Update` will read, a link at a time: 0 the playback itself, 1 its lists, 2 its states and its
  /// parts' handles and nodes; without `parts`, only what tells whether posing switches a part.
  void Prefetch(int link, bool parts = true) const;
  /// Brings the parts to the current pose, if it has changed.
  void Show();
  /// Samples the pose and moves and paints the parts to it, for a figure that has no switched parts: what the crew
  /// does for a figure whose posing is put off.
  void Place(std::vector<float>& pose);
  /// Moves and paints the parts to a pose sampled before, switching nothing.
  void Place(const float* pose) { puppet_.Place(pose); }
  /// Every part was the animator's node or below it when the copy was made.
  bool KeepsToItsNode() const { return puppet_.Contained(); }

 private:
  static void Seek(Cursor& cursor, const State& state, float time);
  void Begin(Cursor& cursor, const State& state, float time, float fade);
  /// Takes the first transition that is due, and returns it.
  const AnimatorGraph::Transition* Follow(Cursor& cursor, bool atEnd);
  void FollowAllLayers();
  void Consume(const AnimatorGraph::Transition* transition);
  void RunHooks(Cursor& cursor);
  void Advance(Cursor& cursor, float seconds);
  void RunTo(Cursor& cursor, float phase, float seconds);
  void EndPass(Cursor& cursor);
  float PassesPerSecond(const State& state) const;
  /// The pose that the layers up to and including `top` give.
  void Sample(const Cursor& top, std::vector<float>& pose) const;
  void Sample(const Cursor& top, float* pose) const;
  /// `Show`, with the posing put off unless it switches a part.
  void PutOff();

  Animator& owner_;
  const AnimatorGraph& graph_;
  std::vector<Cursor> cursors_;
  std::vector<AnimatorGraph::Parameter> parameters_;
  Puppet puppet_;
  bool changed_ = true, shown_ = false;
};

}  // namespace engine
