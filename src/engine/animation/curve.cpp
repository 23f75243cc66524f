#include "engine/animation/curve.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/core/fault.h"

namespace engine {
namespace {

float Secant(const Curve::Key& from, const Curve::Key& to) { return (to.value - from.value) / (to.time - from.time); }

/// The harmonic mean is at most twice the smaller slope, which keeps a cubic from overshooting.
float SlopeBetween(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

}  // namespace

float ReadTime(const std::string& key) {
  float time = -1;
  const char* end = key.data() + key.size();
  if (std::from_chars(key.data(), end, time).ptr != end || !(time >= 0 && time <= 1)) {
    RaiseFault(fmt::format("'{}' is not a time from 0 to 1", key));
  }
  return time;
}

Curve::Curve(std::vector<Key> keys, Ease ease, bool loop) : keys_(std::move(keys)), ease_(ease) {
  const size_t count = keys_.size();
  if (count < 2) return;
  for (size_t i = 1; i + 1 < count; ++i) {
    keys_[i].slope = SlopeBetween(Secant(keys_[i - 1], keys_[i]), Secant(keys_[i], keys_[i + 1]));
  }
  Key &first = keys_.front(), &last = keys_.back();
  const float opening = Secant(first, keys_[1]), closing = Secant(keys_[count - 2], last);
  const bool whole = first.time == 0 && last.time == 1;
  if (loop && first.value == last.value) {
    if (whole) first.slope = last.slope = SlopeBetween(closing, opening);
    return;
  }
  // A spin or a plain fade runs evenly; any other motion starts at once and settles.
  if (first.time == 0) first.slope = opening;
  if (whole && (loop || count == 2)) last.slope = closing;
}

std::vector<Curve::Key> Curve::ReadKeys(const Data& track, Ease ease, const ValueReader& read) {
  std::vector<Key> keys;
  if (track.Is(Data::Kind::Map)) {
    for (const auto& [time, value] : track.Entries()) {
      if (value) keys.push_back({ReadTime(time), read(value)});
    }
    // A derived template may spell a time differently from its base: the later one holds.
    std::ranges::reverse(keys);
    std::ranges::stable_sort(keys, {}, &Key::time);
    keys.erase(std::ranges::unique(keys, {}, &Key::time).begin(), keys.end());
  } else if (track.Is(Data::Kind::List)) {
    const auto items = track.Items();
    const float shares = std::max(1.f, items.size() - (ease == Ease::step ? 0.f : 1.f));
    for (size_t i = 0; i < items.size(); ++i) keys.push_back({i / shares, read(items[i])});
  } else {
    keys.push_back({0, read(track)});
  }
  if (keys.empty()) RaiseFault("a track has no keys");
  return keys;
}

Curve Curve::OfNumbers(const Data& track, Ease ease, bool loop) {
  return {ReadKeys(track, ease, [](const Data& value) { return static_cast<float>(value.Number()); }), ease, loop};
}

// Inlined into both of its callers, so that the value alone costs no more than its own sums.
[[gnu::always_inline]] inline Cubic Curve::Piece(float time) const {
  if (keys_.empty()) return {};
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return {next->value};
  const Key& key = next[-1];
  if (next == keys_.end() || ease_ == Ease::step) return {key.value};

  const float secant = Secant(key, *next), t = time - key.time;
  if (ease_ == Ease::linear) return {key.value + secant * t, secant};
  const float span = next->time - key.time;
  const Cubic whole{key.value, key.slope, (3 * secant - 2 * key.slope - next->slope) / span,
                    (key.slope + next->slope - 2 * secant) / (span * span)};
  return {whole.At(t), whole.b + t * (2 * whole.c + 3 * whole.d * t), whole.c + 3 * whole.d * t, whole.d};
}

Cubic Curve::From(float time) const { return Piece(time); }

float Curve::At(float time) const { return Piece(time).a; }

}  // namespace engine
