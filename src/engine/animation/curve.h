#pragma once

#include <functional>
#include <vector>

#include "engine/assets/data.h"
#include "engine/core/named_enum.h"

namespace engine {

NAMED_ENUM(Ease, smooth, linear, step);

/// A polynomial in the time since its start.
struct Cubic {
  float a = 0, b = 0, c = 0, d = 0;

  float At(float t) const { return a + t * (b + t * (c + t * d)); }
};

/// A value over the time from 0 to 1. It passes through its keys without overshooting and holds beyond them.
class Curve {
 public:
  struct Key {
    float time, value;
    float slope = 0;
  };
  using ValueReader = std::function<float(const Data&)>;

  Curve() = default;
  /// The keys are in order of time. In a loop that ends where it began, the curve is smooth across the seam too.
  Curve(std::vector<Key> keys, Ease ease, bool loop);

  /// The keys of a track: a list of evenly spaced values, a map from time to value, or one constant. Listed steps get
  /// an equal share of the time each, so that the last one is seen too.
  static std::vector<Key> ReadKeys(const Data& track, Ease ease, const ValueReader& read);
  static Curve OfNumbers(const Data& track, Ease ease = Ease::smooth, bool loop = false);

  bool Empty() const { return keys_.empty(); }
  const std::vector<Key>& Keys() const { return keys_; }
  /// The curve from that time up to its next key. An empty curve is 0.
  Cubic From(float time) const;
  float At(float time) const;

 private:
  Cubic Piece(float time) const;

  std::vector<Key> keys_;
  Ease ease_ = Ease::smooth;
};

/// A map's key as a time; a fault unless it is a number from 0 to 1.
float ReadTime(const std::string& key);

}  // namespace engine
