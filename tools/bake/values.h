#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data.h"
#include "engine/core/fault.h"
#include "engine/core/math.h"

namespace bake {

using engine::Data;
using engine::RaiseFault;

/// Also true of a key whose value is null.
bool Has(const Data& map, std::string_view key);
/// The map with that key set, in its old place or last.
Data With(const Data& map, std::string_view key, Data value);
Data Without(const Data& map, std::initializer_list<std::string_view> keys);
/// Maps merge key by key and anything else replaces, as does a track. Nulls stay, to remove from what is merged later.
Data Merge(const Data& base, const Data& change);
/// Without the keys whose value is null, at any depth.
Data DropNulls(const Data& data);
/// The items of a list, or the value as the only one.
std::span<const Data> OneOrMany(const Data& data);
/// [x, y], one number for both, or `fallback` for both if the value is absent.
engine::Vec2 PairOf(const Data& data, float fallback);
std::optional<double> ParseNumber(std::string_view text);
std::vector<std::string_view> SplitPath(std::string_view path);

/// A list or map with `change` applied to each value. What does not change stays shared.
template <class Change>
Data MapValues(const Data& data, Change change) {
  if (data.Is(Data::Kind::List)) {
    std::vector<Data> items;
    for (size_t i = 0; i < data.Items().size(); ++i) {
      Data item = change(data.Items()[i]);
      if (item.Identity() == data.Items()[i].Identity()) continue;
      if (items.empty()) items.assign(data.Items().begin(), data.Items().end());
      items[i] = std::move(item);
    }
    return items.empty() ? data : Data::OfList(std::move(items));
  }
  if (!data.Is(Data::Kind::Map)) return data;
  std::vector<Data::Entry> entries;
  for (size_t i = 0; i < data.Entries().size(); ++i) {
    Data value = change(data.Entries()[i].second);
    if (value.Identity() == data.Entries()[i].second.Identity()) continue;
    if (entries.empty()) entries.assign(data.Entries().begin(), data.Entries().end());
    entries[i].second = std::move(value);
  }
  return entries.empty() ? data : Data::OfMap(std::move(entries));
}

/// Runs `work`, and puts `context` before the message of a fault that it raises.
template <class Work>
auto Within(std::string_view context, Work work) {
  try {
    return work();
  } catch (const engine::Fault& fault) {
    RaiseFault(std::string(context) + ": " + fault.what());
  }
}

/// The mistakes found so far. Baking goes on after one, so that an author sees them all at once.
struct Mistakes {
  /// Runs `work`, and notes a fault that it raises.
  template <class Work>
  void Try(std::string_view file, std::string_view node, Work work) {
    try {
      work();
    } catch (const engine::Fault& fault) {
      Add(file, node, fault.what());
    }
  }
  void Add(std::string_view file, std::string_view node, std::string_view what);

  std::vector<std::string> messages;
};

}  // namespace bake
