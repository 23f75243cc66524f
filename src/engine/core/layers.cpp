/*
 * Keeps two shared lists of layer names and turns a name into a small number and back: a rank
 * relative to "Default" for drawing, an index for collision. Constructors search the lists as they
 * stand, so the lists must be defined before layers are made.
 */
#include "engine/core/layers.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/fault.h"

namespace engine {
namespace {

struct Layers {
  std::vector<Name> sorting{"Default"};
  int defaultPlace = 0;
  std::vector<Name> collision{"Default"};
};

Layers& TheLayers() {
  static Layers layers;
  return layers;
}

int PlaceOf(Name name, const std::vector<Name>& names, std::string_view sort) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) RaiseFault(fmt::format("unknown {} layer '{}'", sort, name.Text()));
  return static_cast<int>(found - names.begin());
}

}  // namespace

void DefineSortingLayers(const std::vector<std::string>& backToFront) {
  Layers& layers = TheLayers();
  layers.sorting.clear();
  for (const auto& name : backToFront) layers.sorting.push_back(Name::Of(name));
  // With {"Sky", "Default", "Hud"} this is 1, so the ranks are -1, 0 and 1.
  layers.defaultPlace = PlaceOf("Default", layers.sorting, "sorting");
}

void DefineCollisionLayers(const std::vector<std::string>& names) {
  // These 31 and "Default" fill the 32 bits of a LayerMask.
  if (names.size() > 31) RaiseFault("too many collision layers");
  // Keeps "Default" at 0, the number of a default-made Layer, and drops names from an earlier
  // call.
  TheLayers().collision.resize(1);
  for (const auto& name : names) TheLayers().collision.push_back(Name::Of(name));
}

SortingLayer::SortingLayer(Name name)
    : rank_(static_cast<int16_t>(PlaceOf(name, TheLayers().sorting, "sorting") - TheLayers().defaultPlace)) {}

Name SortingLayer::GetName() const { return TheLayers().sorting.at(rank_ + TheLayers().defaultPlace); }

Layer::Layer(Name name) : number_(static_cast<uint8_t>(PlaceOf(name, TheLayers().collision, "collision"))) {}

Name Layer::GetName() const { return TheLayers().collision.at(number_); }

LayerMask LayerMask::Of(std::initializer_list<Name> names) {
  LayerMask mask;
  for (const Name name : names) mask = mask | Of(Layer(name));
  return mask;
}

}  // namespace engine
