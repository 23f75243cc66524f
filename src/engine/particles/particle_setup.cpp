/*
 * Turns the data of one particle effect into settled numbers: how particles are emitted, how they
 * fly and how they look. A field that is left out keeps its default or takes one that depends on
 * other fields. Size and colour over a life are sampled from curves into a table, with the change
 * from each sample to the next beside it. `Of` does this once for each data identity and hands out
 * the kept result.
 */
#include "engine/particles/particle_setup.h"

#include <unordered_map>

#include "engine/animation/curve.h"
#include "engine/assets/fields.h"

namespace engine {
namespace {

template <class T>
void ReadInto(const Data& data, T& value) {
  if (data) Read(data, value);
}

/// One text, or a list of values to draw from.
template <class T>
void ReadChoices(const Data& data, std::vector<T>& choices) {
  for (const Data& item : data.Is(Data::Kind::Text) ? std::span(&data, 1) : data.Items()) {
    choices.push_back(ReadOr(item, T{}));
  }
}

Curve ColorCurve(const Data& track, float Color::*channel) {
  // Without a tint each channel stays at 1, which changes nothing when multiplied in.
  if (!track) return {{{0, 1}}, Ease::linear, false};
  const auto read = [channel](const Data& value) { return ReadOr(value, Color{}).*channel; };
  return {Curve::ReadKeys(track, Ease::linear, read), Ease::linear, false};
}

}  // namespace

void Read(const Data& data, Range& value) {
  const Vec2 ends = ReadOr(data, Vec2{});
  value = {ends.x, ends.y};
}

ParticleSetup::ParticleSetup(const Data& data) {
  data.AllowOnly({"picture", "pictures", "color", "colors", "burst",     "rate",      "duration", "loop",   "delay",
                  "prewarm", "most",     "emit",  "life",   "speed",     "direction", "spread",   "radius", "ring",
                  "box",     "gravity",  "drag",  "size",   "angle",     "spin",      "align",    "local",  "grow",
                  "alpha",   "tint",     "glow",  "floor",  "clearance", "bounce",    "friction", "destroy"});
  // Emission goes first, since ReadLooks tests the `rate` and `burst` that it sets.
  ReadEmission(data);
  ReadFlight(data);
  ReadLooks(data);
}

void ParticleSetup::ReadEmission(const Data& data) {
  ReadInto(data["burst"], burst);
  ReadInto(data["rate"], rate);
  ReadInto(data["delay"], delay);
  ReadInto(data["prewarm"], prewarm);
  ReadInto(data["most"], most);
  ReadInto(data["emit"], emit);
  ReadInto(data["destroy"], destroy);
  ReadInto(data["life"], life);
  // A stream that is given no end has none.
  loop = ReadOr(data["loop"], rate > 0 && !data["duration"]);
  // A rate of 10 with neither field given loops with a duration of 1; a burst alone gets 0.
  duration = ReadOr(data["duration"], loop || rate > 0 ? 1.f : 0.f);
  // Tests both ends, since a range may be written high to low.
  if (!(std::min(life.low, life.high) > 0)) RaiseFault("a particle's life must be above 0");
  if (loop && duration < 0.001f) RaiseFault("a loop needs a duration");
}

void ParticleSetup::ReadFlight(const Data& data) {
  outward = !data["direction"] && !data["spread"];
  const float halfSpread = ReadOr(data["spread"], outward ? 360.f : 0.f) / 2;
  direction = ReadOr(data["direction"], Range{90, 90});
  // A direction of 90 to 90 with spread 30 becomes 75 to 105. With neither given, the half spread
  // of 180 covers the full circle, -90 to 270.
  direction = {direction.low - halfSpread, direction.high + halfSpread};
  ring = static_cast<bool>(data["ring"]);
  ReadInto(data[ring ? "ring" : "radius"], radius);
  ReadInto(data["box"], box);
  ReadInto(data["speed"], speed);
  ReadInto(data["gravity"], gravity);
  ReadInto(data["drag"], drag);
  ReadInto(data["angle"], angle);
  ReadInto(data["spin"], spin);
  ReadInto(data["align"], align);
  ReadInto(data["local"], local);
  ReadInto(data["bounce"], bounce);
  ReadInto(data["friction"], friction);
  ReadInto(data["clearance"], clearance);
  if (data["floor"]) floor = ReadOr(data["floor"], 0.f);
}

void ParticleSetup::ReadLooks(const Data& data) {
  ReadChoices(data[data["picture"] ? "picture" : "pictures"], pictures);
  ReadChoices(data[data["color"] ? "color" : "colors"], colors);
  // A setup with no rate and no burst may go without a picture.
  if (pictures.empty() && (rate > 0 || burst.high > 0)) RaiseFault("particles need a picture");
  ReadInto(data["size"], size);
  ReadInto(data["glow"], glow);

  const Curve grow = data["grow"] ? Curve::OfNumbers(data["grow"]) : Curve({{0, 1}}, Ease::linear, false);
  // By default alpha holds at 1 for 70% of the life and then fades to 0; at 0.85 it is about 0.5.
  const Curve alpha = data["alpha"] ? Curve::OfNumbers(data["alpha"]) : Curve({{0.7f, 1}, {1, 0}}, Ease::linear, false);
  const Data& tint = data["tint"];
  const Curve r = ColorCurve(tint, &Color::r), g = ColorCurve(tint, &Color::g), b = ColorCurve(tint, &Color::b),
              a = ColorCurve(tint, &Color::a);
  // The end is included, because kLookSteps intervals need one more sample than that. A tint alpha
  // of 0.5 under an alpha of 0.5 is stored as 0.25.
  for (int i = 0; i <= kLookSteps; ++i) {
    const float t = static_cast<float>(i) / kLookSteps;
    looks_[i] = {grow.At(t), {r.At(t), g.At(t), b.At(t), a.At(t) * alpha.At(t)}};
  }
  // A look between two samples is then the earlier one plus a fraction of its change.
  for (int i = 0; i < kLookSteps; ++i) {
    const Look &from = looks_[i], &to = looks_[i + 1];
    changes_[i] = {
        to.size - from.size,
        {to.color.r - from.color.r, to.color.g - from.color.g, to.color.b - from.color.b, to.color.a - from.color.a}};
  }
}

// The returned reference stays valid as the map grows, because an unordered_map does not move its
// elements and nothing here erases them.
const ParticleSetup& ParticleSetup::Of(const Data& setup) {
  // Each entry keeps its setup alive, so that no other can come to have the same identity.
  static std::unordered_map<const void*, std::pair<Data, ParticleSetup>> prepared;
  auto found = prepared.find(setup.Identity());
  if (found == prepared.end()) found = prepared.try_emplace(setup.Identity(), setup, ParticleSetup(setup)).first;
  return found->second.second;
}

}  // namespace engine
