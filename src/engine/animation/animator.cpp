#include "engine/animation/animator.h"

#include <fmt/core.h>

#include "engine/animation/playback.h"
#include "engine/animation/pose_batch.h"
#include "engine/assets/component_class.h"
#include "engine/core/clock.h"
#include "engine/core/crew.h"
#include "engine/core/prefetch.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

Roster<Animator> running;
/// Those that came on since the last walk began.
std::vector<Ref<Animator>> unposed;

void CheckEvents(const AnimatorGraph& graph, const TemplateView& view) {
  const int self = view.NodeIndex(".");
  // A figure without a behaviour can be shown by itself and drops its events, but an effect must be able to end.
  const auto dropped = [&](Name event) { return !view.HasBehaviour(self) && event != Name("DestroySelf"); };
  for (const auto& layer : graph.layers) {
    for (const auto& state : layer.states) {
      for (const auto& event : state.events) {
        if (dropped(event.name) || view.HasEvent(self, event.name)) continue;
        RaiseFault(fmt::format("state '{}': no behaviour has the event '{}'", state.name.Text(), event.name.Text()));
      }
    }
  }
}

/// The figures whose posing would tell a component other than a collider of a move, as of that revision of the scene.
std::vector<const Node*> loudFigures;
uint64_t loudAt = UINT64_MAX;

void FindLoudFigures() {
  if (std::exchange(loudAt, Scene::Revision()) == Scene::Revision()) return;
  loudFigures.clear();
  for (const Ref<Node> watched : Node::LoudlyWatched()) {
    for (const Node* node = watched.Pointer(); node; node = node->RawParent()) {
      if (node->animatorsOn > 0) loudFigures.push_back(node);
    }
  }
}

// Revisions start over with each scene.
void ForgetLoudFigures() {
  loudFigures.clear();
  loudAt = UINT64_MAX;
}

/// Its posing and root motion write only its own nodes and what lies below them, which no other figure's posing
/// reaches, and tell only colliders of their moves.
bool PosesAlone(const Animator& animator) {
  const Node& node = *animator.node;
  if (node.animatorsOn != 1) return false;
  for (const Node* above = node.RawParent(); above; above = above->RawParent()) {
    if (above->animatorsOn > 0) return false;
  }
  return std::ranges::find(loudFigures, &node) == loudFigures.end();
}

}  // namespace

struct AnimatorSystem {
  static FieldSetter Prepare(const Data& setup, const TemplateView& view) {
    const AnimatorGraph& graph = AnimatorGraph::Of(setup);
    CheckEvents(graph, view);
    return [&graph, places = Puppet::Locate(graph, view), speed = ReadOr(setup["speed"], 1.f),
            unscaled = ReadOr(setup["unscaled"], false),
            applyMotion = ReadOr(setup["applyMotion"], false)](void* field, std::span<Node* const> copy) {
      Animator& animator = *static_cast<Animator*>(field);
      animator.speed = speed;
      animator.unscaled = unscaled;
      animator.applyMotion = applyMotion;
      animator.playback_ = std::make_unique<Playback>(animator, graph, Puppet(graph, *animator.node, places, copy));
      animator.setValue_ = nullptr;
    };
  }

  static void Update() {
    unposed.clear();
    const bool inParts = static_cast<int>(running.Size()) >= Animator::posedInPartsFrom && Crew::Get().Size() > 0;
    // The crew's first round comes soon.
    if (inParts) Crew::Get().Call();
    running.ForEach([&](Animator& animator) {
      // Each animator reads a chain of memory (itself, its playback, the playback's lists, its parts' handles, the
      // parts), whose links are asked for at shrinking distances ahead, so that a figure's misses overlap the work on
      // the figures before it instead of following one another. Where the crew poses the figures, only it reads their
      // parts, and it asks for them itself; this walk then reads only its states and what tells whether a figure may
      // be put off.
      if (const Animator* ahead = running.Ahead(8)) Prefetch(ahead, sizeof(Animator));
      if (const Animator* ahead = running.Ahead(4)) {
        ahead->playback_->Prefetch(0);
        if (inParts) Prefetch(&ahead->node->animatorsOn);
      }
      if (const Animator* ahead = running.Ahead(2)) {
        ahead->playback_->Prefetch(1, !inParts);
        // Whether it may be put off reads the node above it too.
        if (const Node* above = ahead->node->RawParent(); above && inParts) Prefetch(&above->animatorsOn);
      }
      if (const Animator* ahead = running.Ahead(1)) ahead->playback_->Prefetch(2, !inParts);
      if (animator.IsDoomed()) return;
      Playback& playback = *animator.playback_;
      if (inParts) FindLoudFigures();
      const bool putOff = inParts && playback.KeepsToItsNode() && PosesAlone(animator);
      // What is done here must find all before it posed.
      if (!putOff) PoseBatch::Flush();
      playback.Update(animator.unscaled ? Clock::UnscaledDelta() : Clock::Delta(), putOff);
      if (animator.applyMotion && animator.motion_ != Vec2{}) {
        putOff ? PoseBatch::AddMotion(animator) : animator.node->Move(animator.RootMotion());
      }
      if (putOff) PoseBatch::Hand();
    });
    PoseBatch::Finish();
  }

  /// What was made too late for this frame's update must not be drawn at rest.
  static void PoseNewcomers() {
    for (size_t i = 0; i < unposed.size(); ++i) {
      if (Animator* animator = unposed[i].Pointer(); animator && animator->IsOn()) animator->playback_->Show();
    }
    unposed.clear();
  }
};

Animator::Animator() {
  static const AnimatorGraph kNoStates;
  playback_ = std::make_unique<Playback>(*this, kNoStates, Puppet());
}

Animator::~Animator() = default;

void Animator::Play(Name state, int layer, float normalizedTime) { playback_->Play(state, layer, normalizedTime, 0); }

void Animator::CrossFade(Name state, float seconds, int layer) { playback_->Play(state, layer, 0, seconds); }

void Animator::SetFloat(Name parameter, float value) {
  if (setValue_ && parameter == setName_) {
    *setValue_ = value;
  } else {
    setValue_ = &playback_->Set(parameter, value);
    setName_ = parameter;
  }
}

float Animator::GetFloat(Name parameter) const { return playback_->Get(parameter); }

bool Animator::HasState(Name state, int layer) const {
  return playback_->LayerWith(state, layer) != AnimatorGraph::kNone;
}

Name Animator::CurrentState(int layer) const {
  const auto* cursor = playback_->CursorOf(layer);
  return cursor ? cursor->state->name : Name();
}

bool Animator::IsIn(Name state, int layer) const {
  for (int i = 0; const auto* cursor = playback_->CursorOf(i); ++i) {
    if ((layer == kAnyLayer || layer == i) && cursor->state->name == state) return true;
  }
  return false;
}

float Animator::NormalizedTime(int layer) const {
  const auto* cursor = playback_->CursorOf(layer);
  return cursor ? cursor->passes + cursor->phase : 0;
}

float Animator::CurrentLength(int layer) const {
  const auto* cursor = playback_->CursorOf(layer);
  return cursor ? cursor->state->length : 0;
}

Vec2 Animator::RootMotion() const { return node->World().Direction(motion_); }

Vec2 Animator::Velocity() const { return motionSeconds_ > 0 ? RootMotion() / motionSeconds_ : Vec2{}; }

std::vector<Name> Animator::StateNames() const {
  std::vector<Name> names;
  for (const auto& layer : playback_->Graph().layers) {
    for (const auto& state : layer.states) names.push_back(state.name);
  }
  return names;
}

void Animator::Pose(Name state, float normalizedTime) { playback_->Hold(state, normalizedTime); }

void Animator::SwitchedOn() {
  running.Add(*this, place_);
  unposed.push_back(this);
  if (node->animatorsOn < UINT8_MAX) ++node->animatorsOn;
}

void Animator::SwitchedOff() {
  running.Remove(place_);
  if (node->animatorsOn < UINT8_MAX) --node->animatorsOn;
  motion_ = {};
  if (!node->IsActive()) playback_->Rewind();
}

COMPONENT(Animator, Component,
          Member{"setup", [](Component& self) -> void* { return &static_cast<Self&>(self); }, AnimatorSystem::Prepare});

constexpr auto UpdateAnimators = AnimatorSystem::Update, PoseNewAnimators = AnimatorSystem::PoseNewcomers;
ENGINE_SYSTEM(Animators, UpdateAnimators);
ENGINE_SYSTEM(Late, PoseNewAnimators);
ENGINE_SYSTEM(Stop, ForgetLoudFigures);

}  // namespace engine
