#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/name.h"

namespace engine {

/// Names the drawing layers, from back to front; one of them must be "Default". The game does this once, before
/// anything names a layer.
void DefineSortingLayers(const std::vector<std::string>& backToFront);
/// Names up to 31 collision layers besides "Default".
void DefineCollisionLayers(const std::vector<std::string>& names);

/// A drawing layer. An unknown name is a fault.
class SortingLayer {
 public:
  constexpr SortingLayer() = default;
  explicit SortingLayer(Name name);

  Name GetName() const;
  /// Greater is nearer the viewer; "Default" is 0.
  constexpr int Rank() const { return rank_; }
  constexpr bool operator==(const SortingLayer&) const = default;

 private:
  int16_t rank_ = 0;
};

/// A collision layer. An unknown name is a fault.
class Layer {
 public:
  constexpr Layer() = default;
  explicit Layer(Name name);

  Name GetName() const;
  constexpr int Number() const { return number_; }
  constexpr bool operator==(const Layer&) const = default;

 private:
  uint8_t number_ = 0;
};

struct LayerMask {
  uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Of(Layer layer) { return {1u << layer.Number()}; }
  /// `LayerMask::Of({"Plant", "TorchWood"})`.
  static LayerMask Of(std::initializer_list<Name> names);

  constexpr bool Contains(Layer layer) const { return bits >> layer.Number() & 1; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
