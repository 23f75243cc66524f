/*
 * Turns a template's setup data into a graph of layers, states and transitions, and builds and
 * samples the clips in it. `Of` keeps each graph under its setup's identity and runs a
 * `GraphReader` only the first time. The reader goes layer by layer, and in each takes all state
 * names before any state's content, because transitions refer to states by index. Parameters,
 * pictures and channels are numbered at first mention and shared by all layers. A clip turns its
 * tracks into cubics that `Sample` evaluates in groups of four.
 */
#include "engine/animation/animator_graph.h"

#include <fmt/core.h>

#include <unordered_map>

#include "engine/animation/state_hook.h"
#include "engine/assets/fields.h"

namespace engine {
namespace {

using Graph = AnimatorGraph;

// Ties a key of a part's tracks to an aspect and to its place among that aspect's channels. If a
// part's pose starts at channel 6, its `sx` is channel 6 + 3 = 9.
struct TrackKind {
  std::string_view key;
  Aspect aspect;
  int offset = 0;
};

constexpr TrackKind kTrackKinds[] = {
    {"x", Aspect::Pose, kPoseX},
    {"y", Aspect::Pose, kPoseY},
    {"angle", Aspect::Pose, kPoseAngle},
    {"sx", Aspect::Pose, kPoseScaleX},
    {"sy", Aspect::Pose, kPoseScaleY},
    {"scale", Aspect::Pose, kPoseScale},
    {"alpha", Aspect::Alpha},
    {"tint", Aspect::Tint},
    {"brightness", Aspect::Brightness},
    {"active", Aspect::Active},
    {"picture", Aspect::Picture},
    {"emit", Aspect::Emit},
    {"collider", Aspect::Collider},
};

// This rests on the order of `Aspect`: from `Active` on, values are switched and not blended. A
// new aspect has to go on the right side of it.
bool IsSwitched(Aspect aspect) { return aspect >= Aspect::Active; }

// One number for each channel of the aspect, in channel order. `FirstChannel` reserves as many
// channels as this returns, so the pose's list has to match `PoseChannel`.
std::vector<float> RestOf(Aspect aspect) {
  if (aspect == Aspect::Pose) return {0, 0, 0, 1, 1, 1};
  if (aspect == Aspect::Tint) return {1, 1, 1, 1};
  return {IsSwitched(aspect) ? kUnswitched : 1};
}

/// The same as a list, where one item may stand alone.
std::span<const Data> OneOrMany(const Data& data) {
  return data && !data.Is(Data::Kind::List) ? std::span(&data, 1) : data.Items();
}

// Calls nest, so a fault gains its place from the inside out, as in "state 'run': tracks of 'arm':
// unknown key 'z'".
template <class Call>
void Within(std::string_view what, std::string_view name, Call&& call) {
  try {
    call();
  } catch (const Fault& fault) {
    RaiseFault(fmt::format("{} '{}': {}", what, name, fault.what()));
  }
}

// Good for one reading, as `Read` moves the graph out. While a layer is read it is the last in
// `graph_.layers`, which `StateIndex` relies on.
class GraphReader {
 public:
  Graph Read(const Data& setup) {
    setup.AllowOnly({"states", "start", "any", "layers", "speed", "unscaled", "applyMotion"});
    // The setup itself is the first layer. With neither states nor further layers the graph stays
    // without layers; with further layers but no states of its own, `ReadLayer` raises the fault.
    if (!setup["states"].Entries().empty() || setup["layers"]) ReadLayer(setup);
    for (const Data& layer : setup["layers"].Items()) {
      // `start` is not allowed here, so a further layer begins with the first state that it lists.
      layer.AllowOnly({"states", "any"});
      ReadLayer(layer);
    }
    return std::move(graph_);
  }

 private:
  void ReadLayer(const Data& data) {
    Graph::Layer& layer = graph_.layers.emplace_back();
    const Data& states = data["states"];
    // Names only at first, so that a transition can lead to a state listed further down. An entry
    // without a value is left out.
    for (const auto& [name, state] : states.Entries()) {
      if (state) layer.states.push_back({.name = Name::Of(name)});
    }
    if (layer.states.empty()) RaiseFault("a layer has no states");
    if (const Data& start = data["start"]) {
      const auto first = std::ranges::find(layer.states, Name::Of(start.Text()), &Graph::State::name);
      if (first == layer.states.end()) RaiseFault("start: there is no state '" + start.Text() + "'");
      // A playback begins with the front state. The others keep their order: a, b, c with start c
      // becomes c, a, b. It has to come before the first `StateIndex`, as it changes the indices.
      std::rotate(layer.states.begin(), first, first + 1);
    }

    const auto any = ReadTransitions(data["any"]);
    for (Graph::State& state : layer.states) {
      // They go in before the state's own, which gives them precedence. One that leads to the
      // state itself is left out, or it would restart the state for as long as its conditions
      // hold.
      std::ranges::copy_if(any, std::back_inserter(state.transitions),
                           [&](const Graph::Transition& way) { return &layer.states[way.to] != &state; });
      Within("state", state.name.Text(), [&] { ReadState(states[state.name.Text()], state); });
      std::ranges::copy(state.clip.Channels(), std::back_inserter(layer.channels));
    }
    // Each channel may be listed only once: a cross-fade blends the listed channels in place, and
    // a second round would blend the result again.
    std::ranges::sort(layer.channels);
    layer.channels.erase(std::ranges::unique(layer.channels).begin(), layer.channels.end());
  }

  void ReadState(const Data& data, Graph::State& state) {
    data.AllowOnly({"length", "loop", "speed", "tracks", "move", "events", "to", "next", "fade", "hooks"});
    state.length = ReadOr(data["length"], 1.f);
    // Written this way round, it also refuses a NaN. The playback divides by the length.
    if (!(state.length > 0)) RaiseFault("its length must be above 0");
    state.loop = ReadOr(data["loop"], false);
    if (data["speed"].Is(Data::Kind::Text)) {
      // A parameter starts at 0, which would keep the state standing still until game code sets
      // it.
      state.speedParameter = Parameter(data["speed"].Text());
      graph_.parameters[state.speedParameter].value = 1;
    } else {
      state.speed = ReadOr(data["speed"], 1.f);
    }

    std::vector<Clip::Track> tracks;
    for (const auto& [path, part] : data["tracks"].Entries()) {
      Within("tracks of", path, [&] { ReadTracks(path, part, state.loop, tracks); });
    }
    state.clip = Clip(tracks);
    ReadMotion(data["move"], state);
    ReadEvents(data["events"], state);
    for (const Data& name : OneOrMany(data["hooks"])) {
      state.hooks.push_back(StateHook::Named(Name::Of(name.Text())));
      if (!state.hooks.back()) RaiseFault(fmt::format("there is no state hook '{}'", name.Text()));
    }

    std::ranges::move(ReadTransitions(data["to"]), std::back_inserter(state.transitions));
    // It has no conditions, so it is taken at the end of a pass unless an earlier transition
    // applies. The state's `fade` belongs to it alone.
    if (const Data& next = data["next"]) {
      state.transitions.push_back(
          {.to = StateIndex(next.Text()), .fade = ReadOr(data["fade"], Graph::kDefaultFade), .atEnd = true});
    }
  }

  void ReadTracks(const std::string& path, const Data& part, bool loop, std::vector<Clip::Track>& tracks) {
    const Ease ease = ReadOr(part["ease"], Ease::smooth);
    for (const auto& [key, track] : part.Entries()) {
      if (key == "ease" || !track) continue;
      const auto* kind = std::ranges::find(kTrackKinds, key, &TrackKind::key);
      if (kind == std::end(kTrackKinds)) RaiseFault(fmt::format("unknown key '{}'", key));
      // All channels of the aspect are reserved together, even if the part animates just one. The
      // others stay at rest.
      int channel = FirstChannel(path, kind->aspect) + kind->offset;
      if (IsSwitched(kind->aspect)) {
        tracks.push_back({channel, ReadSwitches(track, kind->aspect)});
      } else if (kind->aspect == Aspect::Tint) {
        // One colour track becomes four curves, for which the keys are read four times. The
        // channel counts up in the order of the members, r first.
        for (const auto member : {&Color::r, &Color::g, &Color::b, &Color::a}) {
          const auto read = [member](const Data& value) { return ReadOr(value, Color{}).*member; };
          tracks.push_back({channel++, Curve(Curve::ReadKeys(track, ease, read), ease, loop)});
        }
      } else {
        tracks.push_back({channel, Curve::OfNumbers(track, ease, loop)});
      }
    }
  }

  Curve ReadSwitches(const Data& track, Aspect aspect) {
    auto keys = Curve::ReadKeys(track, Ease::step, [&](const Data& value) -> float {
      return aspect == Aspect::Picture ? PictureIndex(value) : value.Flag();
    });
    // A curve holds its first value before its first key too, which would switch the part too
    // early. With a lone key 1 at 0.5, the keys become -1 at 0 and 1 at 0.5, so the first half
    // leaves the part alone.
    if (keys.front().time > 0) keys.insert(keys.begin(), {0, kUnswitched});
    return {std::move(keys), Ease::step, false};
  }

  // A map gives a curve of the distance covered for each axis, anything else the distance of a
  // whole pass. A move of (3, 0) makes `moveX` rise evenly from 0 to 3, so 0.75 at a quarter, and
  // leaves `moveY` empty.
  static void ReadMotion(const Data& move, Graph::State& state) {
    if (move.Is(Data::Kind::Map)) {
      move.AllowOnly({"x", "y", "ease"});
      const Ease ease = ReadOr(move["ease"], Ease::smooth);
      if (move["x"]) state.moveX = Curve::OfNumbers(move["x"], ease, state.loop);
      if (move["y"]) state.moveY = Curve::OfNumbers(move["y"], ease, state.loop);
    } else if (move) {
      const Vec2 pass = ReadOr(move, Vec2{});
      if (pass.x != 0) state.moveX = Curve({{0, 0}, {1, pass.x}}, Ease::linear, false);
      if (pass.y != 0) state.moveY = Curve({{0, 0}, {1, pass.y}}, Ease::linear, false);
    }
  }

  static void ReadEvents(const Data& events, Graph::State& state) {
    for (const auto& [time, names] : events.Entries()) {
      for (const Data& name : OneOrMany(names)) state.events.push_back({ReadTime(time), Name::Of(name.Text())});
    }
    // The playback searches the events by time and steps through them. Being stable, the sort
    // keeps events of the same time in the order of the setup.
    std::ranges::stable_sort(state.events, {}, &Graph::Event::time);
  }

  std::vector<Graph::Transition> ReadTransitions(const Data& data) {
    std::vector<Graph::Transition> transitions;
    for (const auto& [to, ways] : data.Entries()) {
      Within("transition to", to, [&] {
        // A target may list several ways, and each becomes a transition of its own, so that any
        // one of them is enough.
        for (const Data& way : OneOrMany(ways)) transitions.push_back(ReadTransition(StateIndex(to), way));
      });
    }
    return transitions;
  }

  Graph::Transition ReadTransition(int to, const Data& data) {
    data.AllowOnly({"trigger", "if", "unless", "equals", "fade", "atEnd"});
    Graph::Transition way{to};
    if (data["trigger"]) {
      way.trigger = Parameter(data["trigger"].Text());
      graph_.triggers.push_back(way.trigger);
    }
    // Conditions are compared exactly: `if` wants 1 and `unless` wants 0, so an integer parameter
    // at 2 meets neither.
    for (const Data& flag : OneOrMany(data["if"])) way.conditions.push_back({Parameter(flag.Text()), 1});
    for (const Data& flag : OneOrMany(data["unless"])) way.conditions.push_back({Parameter(flag.Text()), 0});
    for (const auto& [name, value] : data["equals"].Entries()) {
      if (value) way.conditions.push_back({Parameter(name), ReadOr(value, 0.f)});
    }
    way.fade = ReadOr(data["fade"], way.fade);
    way.atEnd = ReadOr(data["atEnd"], false);
    // Such a transition would be taken at the next update, whatever happens.
    if (way.trigger == Graph::kNone && way.conditions.empty() && !way.atEnd) RaiseFault("nothing says when it fires");
    return way;
  }

  int StateIndex(const std::string& name) const {
    const int index = graph_.layers.back().Find(Name::Of(name));
    if (index == Graph::kNone) RaiseFault(fmt::format("there is no state '{}'", name));
    return index;
  }

  // The index of the parameter, which is added at first mention. A playback copies this list in
  // the same order, so the index is good there too.
  int Parameter(const std::string& text) {
    auto& all = graph_.parameters;
    const Name name = Name::Of(text);
    const size_t index = std::ranges::find(all, name, &Graph::Parameter::name) - all.begin();
    if (index == all.size()) all.push_back({name});
    return static_cast<int>(index);
  }

  // Pose channels are floats, so a picture is animated as its index. Equal pictures share one.
  int PictureIndex(const Data& key) {
    auto& all = graph_.pictures;
    const Sprite picture = ReadOr(key, Sprite{});
    const size_t index = std::ranges::find(all, picture) - all.begin();
    if (index == all.size()) all.push_back(picture);
    return static_cast<int>(index);
  }

  // Finds or reserves the channels of one aspect of one part. If the first track is a pose, it
  // gets 0 to 5, and an alpha after it gets 6. `restPose` and `blends` grow together, so that one
  // index fits both.
  int FirstChannel(const std::string& path, Aspect aspect) {
    for (const Graph::Target& target : graph_.targets) {
      if (target.aspect == aspect && target.path == path) return target.channel;
    }
    const int first = static_cast<int>(graph_.restPose.size());
    graph_.targets.push_back({path, aspect, first});
    std::ranges::copy(RestOf(aspect), std::back_inserter(graph_.restPose));
    graph_.blends.resize(graph_.restPose.size(), IsSwitched(aspect) ? Graph::Blend::Switch : Graph::Blend::Linear);
    if (aspect == Aspect::Pose) graph_.blends[first + kPoseAngle] = Graph::Blend::Turn;
    return first;
  }

  Graph graph_;
};

}  // namespace

// The tracks are taken four at a time. No two tracks of a clip share a channel.
Clip::Clip(const std::vector<Track>& tracks) : cuts_{0} {
  // Between two neighbouring cuts no curve passes a key, so one cubic for each is enough. Keys at
  // 0, 0.5, 1 and at 0, 0.25, 1 give the cuts 0, 0.25, 0.5, 1.
  for (const Track& track : tracks) {
    for (const Curve::Key& key : track.curve.Keys()) cuts_.push_back(key.time);
  }
  std::ranges::sort(cuts_);
  cuts_.erase(std::ranges::unique(cuts_).begin(), cuts_.end());
  // The lane of each group that reads each track.
  const auto track = [&](size_t group, int lane) { return std::min(group * 4 + lane, tracks.size() - 1); };
  // Five tracks make (5 + 3) / 4 = 2 groups, the second with track 4 in all lanes. Without tracks
  // there are no groups, so `track` is not called and its `size() - 1` cannot wrap.
  const size_t groups = (tracks.size() + 3) / 4;
  for (size_t group = 0; group < groups; ++group) {
    Group& channels = groups_.emplace_back();
    for (int lane = 0; lane < 4; ++lane) channels[lane] = tracks[track(group, lane)].channel;
  }
  // `Sample` counts on this order, all groups of a cut side by side: with 2 groups, cut 3 starts
  // at piece 6.
  for (const float cut : cuts_) {
    for (size_t group = 0; group < groups; ++group) {
      Pieces& pieces = pieces_.emplace_back();
      for (int lane = 0; lane < 4; ++lane) {
        const Cubic piece = tracks[track(group, lane)].curve.From(cut);
        pieces.a[lane] = piece.a;
        pieces.b[lane] = piece.b;
        pieces.c[lane] = piece.c;
        pieces.d[lane] = piece.d;
      }
    }
  }
}

// From one sampling to the next the time mostly stays within a cut or moves to the next. Four channels at a time, each
// lane with the sums and products of `Cubic::At` in the same order. A channel that fills up the last group is written
// twice with the same number.
void Clip::Sample(float time, float* pose, size_t& cut) const {
  // The last cut at or before the time, else the first: the cuts rise from 0. It is written back only when it moves, as
  // it lies beside what the walk over the animators reads, and the crew samples too.
  size_t at = std::min(cut, cuts_.size() - 1);
  while (at > 0 && !(cuts_[at] <= time)) --at;
  while (at + 1 < cuts_.size() && cuts_[at + 1] <= time) ++at;
  if (at != cut) cut = at;
  const float since = time - cuts_[at];
  const Four t{since, since, since, since};
  const Pieces* pieces = pieces_.data() + at * groups_.size();
  for (const Group& channels : groups_) {
    const Four value = pieces->a + t * (pieces->b + t * (pieces->c + t * pieces->d));
    ++pieces;
    pose[channels[0]] = value[0];
    pose[channels[1]] = value[1];
    pose[channels[2]] = value[2];
    pose[channels[3]] = value[3];
  }
}

std::vector<int> Clip::Channels() const {
  std::vector<int> channels;
  for (const Group& group : groups_) channels.insert(channels.end(), group.begin(), group.end());
  std::ranges::sort(channels);
  channels.erase(std::ranges::unique(channels).begin(), channels.end());
  return channels;
}

int AnimatorGraph::Layer::Find(Name state) const {
  const auto found = std::ranges::find(states, state, &State::name);
  return found == states.end() ? kNone : static_cast<int>(found - states.begin());
}

const AnimatorGraph& AnimatorGraph::Of(const Data& setup) {
  // Each entry keeps its setup alive, so that no other can come to have the same identity.
  static std::unordered_map<const void*, std::pair<Data, AnimatorGraph>> prepared;
  auto found = prepared.find(setup.Identity());
  // If reading raises a fault, nothing is stored and the next call reads again. The map does not
  // move its entries as it grows, so references handed out stay good.
  if (found == prepared.end()) found = prepared.try_emplace(setup.Identity(), setup, GraphReader().Read(setup)).first;
  return found->second.second;
}

}  // namespace engine
