/*
 * Resolves a node's animator layer by layer: a state with `like` is merged with the state it
 * names, tracks of gone nodes drop out, and picture tracks go through the baker passed in. The
 * animator itself is treated as a layer first, so states may stand directly in it as well as in
 * `layers`. Nulls that are left by then are dropped at the end.
 */
#include "bake/animators.h"

#include <fmt/core.h>

namespace bake {
namespace {

Data Inherited(const Data& states, const Data& state, size_t depth = 0) {
  if (!state["like"]) return state;
  const std::string& like = state["like"].Text();
  if (!states[like]) RaiseFault(fmt::format("like: there is no state '{}'", like));
  // A chain of n states without a repeat has at most n - 1 steps, so a depth above n proves a
  // circle: two states that are like each other stop at depth 3.
  if (depth > states.Entries().size()) RaiseFault("'like' goes round in a circle");
  return Merge(Inherited(states, states[like], depth + 1), Without(state, {"like"}));
}

Data BakeTracks(const TreeNode& node, const Data& tracks, const PictureTrackBaker& bakePictures) {
  std::vector<Data::Entry> kept;
  std::string missing;
  for (const auto& [path, part] : tracks.Entries()) {
    if (!part) continue;
    const TreeNode* target = node.Resolve(path);
    if (!target) missing += fmt::format("{}'{}'", missing.empty() ? "" : ", ", path);
    if (!target || target->IsGone()) continue;
    const Data& pictures = part["picture"];
    kept.emplace_back(path, pictures ? With(part, "picture", bakePictures(*target, pictures)) : part);
  }
  if (!missing.empty()) RaiseFault("tracks: there is no node " + missing);
  return Data::OfMap(std::move(kept));
}

Data BakeLayer(const TreeNode& node, const Data& layer, const PictureTrackBaker& bakePictures) {
  const Data& written = layer["states"];
  std::vector<Data::Entry> states;
  for (const auto& [name, own] : written.Entries()) {
    if (!own) continue;
    Within(fmt::format("state '{}'", name), [&] {
      // Looks in the written states, not the baked ones, so a state may be like one that stands
      // below it.
      const Data state = Inherited(written, own);
      const Data& tracks = state["tracks"];
      states.emplace_back(name, tracks ? With(state, "tracks", BakeTracks(node, tracks, bakePictures)) : state);
    });
  }
  return written ? With(layer, "states", Data::OfMap(std::move(states))) : layer;
}

}  // namespace

Data BakeAnimator(const TreeNode& node, const PictureTrackBaker& bakePictures) {
  const auto bakeLayer = [&](const Data& layer) { return BakeLayer(node, layer, bakePictures); };
  Data animator = bakeLayer(node.keys["animator"]);
  if (animator["layers"]) animator = With(animator, "layers", MapValues(animator["layers"], bakeLayer));
  return DropNulls(animator);
}

}  // namespace bake
