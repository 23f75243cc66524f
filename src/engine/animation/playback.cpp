/*
 * Moves an animator's layers through their states and turns the result into poses. Each layer has
 * a cursor with its state, phase and fade. `Update` runs hooks that are due, follows transitions,
 * advances the cursors and then shows the pose or leaves it to `PoseBatch`. `changed_` says that
 * the pose is out of date, `shown_` that there is one to fade from. Hooks and event handlers are
 * game code and may play states or switch the node off, so the steps check for that again after
 * them.
 */
#include "engine/animation/playback.h"

#include "engine/animation/pose_batch.h"
#include "engine/animation/state_hook.h"
#include "engine/assets/component_class.h"
#include "engine/core/prefetch.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using Transition = AnimatorGraph::Transition;
constexpr int kNone = AnimatorGraph::kNone;

/// Frame times add up with rounding; what is due this soon after a frame's end belongs to that frame.
constexpr float kSlack = 1e-5f;
/// Events and pass ends of one layer in one frame. Only an absurd speed gets here.
constexpr int kMostStops = 10000;

float Blended(AnimatorGraph::Blend blend, float from, float to, float weight) {
  // A switched value has nothing in between, so the new state's holds from the start of the fade.
  if (blend == AnimatorGraph::Blend::Switch) return to;
  // A wheel that has turned almost a whole round must not unwind.
  const float gap = blend == AnimatorGraph::Blend::Turn ? std::remainder(from - to, 360.f) : from - to;
  // The weight is the old pose's share and falls from 1 to 0. For a turn from 350 to 10 the gap is
  // 340 - 360 = -20, so halfway gives 10 - 10 = 0, the short way round.
  return to + gap * weight;
}

}  // namespace

Playback::Playback(Animator& owner, const AnimatorGraph& graph, Puppet puppet)
    : owner_(owner), graph_(graph), parameters_(graph.parameters), puppet_(std::move(puppet)) {
  cursors_.reserve(graph.layers.size());
  for (const auto& layer : graph.layers) cursors_.push_back({&layer, &layer.states.front()});
}

// Null for a layer out of range, which includes `kAnyLayer`.
const Playback::Cursor* Playback::CursorOf(int layer) const {
  return layer >= 0 && layer < std::ssize(cursors_) ? &cursors_[layer] : nullptr;
}

int Playback::LayerWith(Name state, int layer) const {
  for (int i = 0; i < std::ssize(cursors_); ++i) {
    if ((layer == Animator::kAnyLayer || layer == i) && graph_.layers[i].Find(state) != kNone) return i;
  }
  return kNone;
}

void Playback::Play(Name state, int layer, float time, float fade) {
  layer = LayerWith(state, layer);
  if (layer == kNone) return;
  Cursor& cursor = cursors_[layer];
  Begin(cursor, cursor.layer->states[cursor.layer->Find(state)], time, fade);
}

void Playback::Rewind() {
  for (Cursor& cursor : cursors_) {
    Begin(cursor, cursor.layer->states.front(), 0, 0);
    // The states left behind get no exit hooks. The enter hooks of the first states still come
    // with the next update.
    cursor.entered = nullptr;
  }
  for (const int trigger : graph_.triggers) parameters_[trigger].value = 0;
  shown_ = false;
}

void Playback::Hold(Name state, float time) {
  const int layer = LayerWith(state, Animator::kAnyLayer);
  if (layer == kNone) return;
  Play(state, layer, time, 0);
  // `Seek` takes time 1 of a looping state as the start of its second pass, but here the end of
  // the pass is wanted.
  if (time == 1) cursors_[layer].phase = 1;
  for (Cursor& cursor : cursors_) cursor.fadeLeft = 0;
  Show();
}

// An unknown parameter is added at the end, so the graph's indices stay good. That may move the
// values, after which references returned earlier no longer hold.
float& Playback::Set(Name parameter, float value) {
  const auto found = std::ranges::find(parameters_, parameter, &AnimatorGraph::Parameter::name);
  if (found != parameters_.end()) return found->value = value;
  return parameters_.emplace_back(parameter, value).value;
}

float Playback::Get(Name parameter) const {
  const auto found = std::ranges::find(parameters_, parameter, &AnimatorGraph::Parameter::name);
  return found != parameters_.end() ? found->value : 0;
}

void Playback::Seek(Cursor& cursor, const State& state, float time) {
  // This also turns a NaN into 0.
  if (!(time > 0)) time = 0;
  cursor.state = &state;
  cursor.entering = true;
  cursor.ended = false;
  // At 2.25 a looping state is in pass 2 at phase 0.25; any other is in pass 0 at phase 1.
  cursor.passes = state.loop ? ToInt(time) : 0;
  cursor.phase = Clamp01(time - cursor.passes);
  // An event exactly at the phase is still to come; earlier ones are skipped.
  cursor.nextEvent =
      std::ranges::lower_bound(state.events, cursor.phase, {}, &AnimatorGraph::Event::time) - state.events.begin();
}

void Playback::Begin(Cursor& cursor, const State& state, float time, float fade) {
  // There is nothing to fade from before the figure has been seen.
  if (!shown_ || !(fade > 0)) fade = 0;
  // The pose is taken before the cursor moves on and includes a fade still under way, so a
  // broken-off fade does not jump. It needs a buffer of its own, because `Sample` may be reading
  // `fadeFrom`.
  if (fade > 0) {
    static std::vector<float> pose;
    Sample(cursor, pose);
    cursor.fadeFrom = pose;
  }
  cursor.fadeLength = cursor.fadeLeft = fade;
  Seek(cursor, state, time);
  changed_ = true;
}

// Takes the first transition that applies. The trigger is left set, and the caller has to pass the
// result to `Consume`.
const Transition* Playback::Follow(Cursor& cursor, bool atEnd) {
  const auto holds = [&](const AnimatorGraph::Condition& is) { return parameters_[is.parameter].value == is.value; };
  for (const Transition& way : cursor.state->transitions) {
    if (way.trigger != kNone && parameters_[way.trigger].value == 0) continue;
    if ((way.atEnd && !atEnd) || !std::ranges::all_of(way.conditions, holds)) continue;
    Begin(cursor, cursor.layer->states[way.to], 0, way.fade);
    return &way;
  }
  return nullptr;
}

// Triggers are used up only afterwards, so that one trigger can start a state on each of several layers.
void Playback::FollowAllLayers() {
  static std::vector<const Transition*> taken;
  for (Cursor& cursor : cursors_) {
    // A state that has ended keeps its `atEnd` transitions open, so one whose condition comes true
    // later is still taken.
    if (const Transition* way = Follow(cursor, cursor.ended)) taken.push_back(way);
  }
  for (const Transition* way : taken) Consume(way);
  taken.clear();
}

void Playback::Consume(const Transition* transition) {
  if (transition->trigger != kNone) parameters_[transition->trigger].value = 0;
}

void Playback::RunHooks(Cursor& cursor) {
  if (!cursor.entering || !owner_.IsOn()) return;
  // Cleared before the hooks run, so that none gets a second exit. A state replaced before its
  // enter hooks ran gets no exit hooks either.
  if (const State* left = std::exchange(cursor.entered, nullptr)) {
    if (!left->hooks.empty()) PoseBatch::Flush();
    for (StateHook* hook : left->hooks) RunStep(owner_, "exit hook", [&] { hook->Exit(owner_); });
    if (!owner_.IsOn()) return;
  }
  // Cleared before the enter hooks, because a hook that plays a state sets it again for the next
  // run.
  cursor.entering = false;
  const State* state = cursor.entered = cursor.state;
  if (!state->hooks.empty()) PoseBatch::Flush();
  for (StateHook* hook : state->hooks) RunStep(owner_, "enter hook", [&] { hook->Enter(owner_); });
}

// Each link reads what the one before fetched, so they are to be called in rising order with time
// in between.
void Playback::Prefetch(int link, bool parts) const {
  if (link == 0) {
    engine::Prefetch(this, sizeof(Playback));
  } else if (link == 1) {
    engine::Prefetch(cursors_.data());
    engine::Prefetch(parameters_.data());
  } else if (link == 2) {
    for (const Cursor& cursor : cursors_) engine::Prefetch(cursor.state, sizeof(State));
  }
  parts ? puppet_.Prefetch(link) : puppet_.PrefetchSwitches(link);
}

void Playback::Update(float seconds, bool putOff) {
  owner_.motion_ = {};
  owner_.motionSeconds_ = seconds;
  // These are for states played since the last update. They come first, so that a transition
  // cannot replace such a state before its hooks have run.
  for (Cursor& cursor : cursors_) RunHooks(cursor);
  if (!owner_.IsOn()) return;
  FollowAllLayers();
  for (Cursor& cursor : cursors_) {
    RunHooks(cursor);
    // With no time passed, hooks and transitions still work, but phases and fades stand still.
    if (seconds > 0) Advance(cursor, seconds);
  }
  if (owner_.IsOn()) putOff ? PutOff() : Show();
}

float Playback::PassesPerSecond(const State& state) const {
  return owner_.speed * (state.speedParameter == kNone ? state.speed : parameters_[state.speedParameter].value) /
         state.length;
}

// It goes from stop to stop, because each event and hook may change the speed, the state or the node.
void Playback::Advance(Cursor& cursor, float seconds) {
  for (int stops = 0; stops < kMostStops; ++stops) {
    // A state that a handler has just played waits for the next frame, so that it cannot replay itself for ever.
    if (cursor.entering || !owner_.IsOn() || owner_.IsDoomed()) return;
    const State& state = *cursor.state;
    const float rate = PassesPerSecond(state);
    // At a rate of 0 or below the phase stays where it is, while a fade goes on.
    if (!(rate > 0)) return RunTo(cursor, cursor.phase, seconds);

    const bool event = cursor.nextEvent < state.events.size();
    const float stop = event ? state.events[cursor.nextEvent].time : 1;
    // From phase 0.4 at 2 passes a second, an event at 0.5 is 0.05 seconds away. A frame of 0.1
    // seconds stops there and has 0.05 left for the next round.
    const float needed = (stop - cursor.phase) / rate;
    if (cursor.ended || needed > seconds + kSlack) return RunTo(cursor, cursor.phase + rate * seconds, seconds);

    // Within the slack, `needed` can exceed what is left, and the remaining time must not go below
    // 0.
    const float spent = std::clamp(needed, 0.f, seconds);
    RunTo(cursor, stop, spent);
    seconds -= spent;
    if (event) {
      // The handler finds the parts where they are at the event, whatever the frame rate.
      const Name name = state.events[cursor.nextEvent++].name;
      PoseBatch::Flush();
      Show();
      SendEvent(*owner_.node, name);
    } else {
      EndPass(cursor);
    }
  }
}

void Playback::RunTo(Cursor& cursor, float phase, float seconds) {
  const State& state = *cursor.state;
  if (cursor.fadeLeft > 0) {
    // Fades follow the animator's speed but not the state's. Below 0 counts as over.
    cursor.fadeLeft -= seconds * std::max(owner_.speed, 0.f);
    changed_ = true;
  }
  if (!cursor.ended && phase != cursor.phase) {
    // Only the difference is added, so the steps of a pass add up to its whole distance however
    // the frames cut it.
    if (!state.moveX.Empty()) owner_.motion_.x += state.moveX.At(phase) - state.moveX.At(cursor.phase);
    if (!state.moveY.Empty()) owner_.motion_.y += state.moveY.At(phase) - state.moveY.At(cursor.phase);
    changed_ = true;
  }
  cursor.phase = phase;
}

void Playback::EndPass(Cursor& cursor) {
  if (const Transition* way = Follow(cursor, true)) {
    Consume(way);
    RunHooks(cursor);
  } else if (cursor.state->loop) {
    cursor.passes = SaturatingAdd(cursor.passes, 1);
    cursor.phase = 0;
    cursor.nextEvent = 0;
    changed_ = true;
  } else {
    // From now on the phase runs past 1 without stops, and the pose stays that of the end.
    cursor.ended = true;
  }
}

void Playback::Sample(const Cursor& top, std::vector<float>& pose) const {
  pose.resize(graph_.restPose.size());
  Sample(top, pose.data());
}

// Starts from rest and lets each layer up to `top` overwrite the channels that it animates. `top`
// has to be an element of `cursors_`, as the walk ends at its address.
void Playback::Sample(const Cursor& top, float* pose) const {
  std::copy(graph_.restPose.begin(), graph_.restPose.end(), pose);
  for (const Cursor* cursor = cursors_.data(); cursor <= &top; ++cursor) {
    cursor->state->clip.Sample(std::min(cursor->phase, 1.f), pose, cursor->cut);
    if (cursor->fadeLeft <= 0) continue;
    const float weight = cursor->fadeLeft / cursor->fadeLength;
    // A channel that the new state does not animate fades to what the layers below or the rest
    // pose give.
    for (const int i : cursor->layer->channels)
      pose[i] = Blended(graph_.blends[i], cursor->fadeFrom[i], pose[i], weight);
  }
}

void Playback::Show() {
  if (!std::exchange(changed_, false) || cursors_.empty()) return;
  shown_ = true;
  float* pose = puppet_.Room();
  Sample(cursors_.back(), pose);
  puppet_.Take(pose);
}

void Playback::Place(std::vector<float>& pose) {
  Sample(cursors_.back(), pose);
  puppet_.Place(pose.data());
}

void Playback::PutOff() {
  if (!std::exchange(changed_, false) || cursors_.empty()) return;
  shown_ = true;
  // Without a switched part the pose need not be seen here, and the crew samples it too.
  if (!puppet_.HasSwitches()) {
    PoseBatch::Add(owner_, *this, false);
    return;
  }
  float* pose = PoseBatch::Add(owner_, *this, true);
  Sample(cursors_.back(), pose);
  // If nothing is to be switched, the pose stays in the batch.
  if (!puppet_.Switches(pose)) return;
  // Switching runs game code, which must find the figures before this one posed and this one not yet.
  static std::vector<float> taken;
  // The pose's room came from the batch, so it is copied before the entry is dropped.
  taken.assign(pose, pose + graph_.restPose.size());
  PoseBatch::Drop();
  PoseBatch::Flush();
  puppet_.Take(taken.data());
}

}  // namespace engine
