/*
 * Supplies the helpers for editing and reading parsed data that the baking code shares. Data is
 * treated as a value: With, Without, Merge and DropNulls leave their arguments alone and return
 * the result. A null entry survives Merge as a mark of removal until DropNulls takes it out.
 */
#include "bake/values.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace bake {
namespace {

// A replaced entry keeps its place in the order, and a new one goes last.
void Set(std::vector<Data::Entry>& entries, std::string_view key, Data value) {
  const auto found = std::ranges::find(entries, key, &Data::Entry::first);
  if (found == entries.end()) {
    entries.emplace_back(key, std::move(value));
  } else {
    found->second = std::move(value);
  }
}

/// A map from times to values. The keys of two curves, mixed, would be a curve that nobody drew.
bool IsTrack(std::string_view key, const Data& value) {
  return key != "events" && value.Is(Data::Kind::Map) && !value.Entries().empty() &&
         ParseNumber(value.Entries().front().first);
}

}  // namespace

// True for a key whose value is null too, unlike a test of map[key].
bool Has(const Data& map, std::string_view key) {
  return std::ranges::find(map.Entries(), key, &Data::Entry::first) != map.Entries().end();
}

Data With(const Data& map, std::string_view key, Data value) {
  std::vector<Data::Entry> entries(map.Entries().begin(), map.Entries().end());
  Set(entries, key, std::move(value));
  return Data::OfMap(std::move(entries));
}

Data Without(const Data& map, std::initializer_list<std::string_view> keys) {
  const auto unwanted = [keys](const Data::Entry& entry) { return std::ranges::find(keys, entry.first) != keys.end(); };
  if (std::ranges::none_of(map.Entries(), unwanted)) return map;
  std::vector<Data::Entry> entries(map.Entries().begin(), map.Entries().end());
  std::erase_if(entries, unwanted);
  return Data::OfMap(std::move(entries));
}

Data Merge(const Data& base, const Data& change) {
  if (!base.Is(Data::Kind::Map) || !change.Is(Data::Kind::Map)) return change;
  std::vector<Data::Entry> entries(base.Entries().begin(), base.Entries().end());
  for (const auto& [key, value] : change.Entries()) {
    // Maps merge key by key: {a: {b: 1}} changed by {a: {c: 2}} gives {a: {b: 1, c: 2}}. Lists and
    // tracks are replaced whole.
    Set(entries, key, IsTrack(key, value) ? value : Merge(base[key], value));
  }
  return Data::OfMap(std::move(entries));
}

Data DropNulls(const Data& data) {
  // Inner maps come first. One that loses all its entries stays as an empty map.
  const Data inner = MapValues(data, DropNulls);
  const auto isNull = [](const Data::Entry& entry) { return !entry.second; };
  if (!inner.Is(Data::Kind::Map) || std::ranges::none_of(inner.Entries(), isNull)) return inner;
  std::vector<Data::Entry> entries(inner.Entries().begin(), inner.Entries().end());
  std::erase_if(entries, isNull);
  return Data::OfMap(std::move(entries));
}

std::span<const Data> OneOrMany(const Data& data) {
  // A single value is seen as a span over 'data' itself, so 'data' must outlive the result.
  return !data || data.Is(Data::Kind::List) ? data.Items() : std::span(&data, 1);
}

engine::Vec2 PairOf(const Data& data, float fallback) {
  if (!data) return {fallback, fallback};
  const auto items = OneOrMany(data);
  // A single number passes and serves for both axes, as front and back are then the same item.
  if (data.Is(Data::Kind::List) && items.size() != 2) RaiseFault("expected [x, y], found " + data.Describe());
  return {static_cast<float>(items.front().Number()), static_cast<float>(items.back().Number())};
}

std::optional<double> ParseNumber(std::string_view text) {
  // Keeps out words such as 'inf' and 'nan', which from_chars would accept.
  if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return {};
  const char* end = text.data() + text.size();
  double number = 0;
  // from_chars takes no leading plus, so it is skipped. Text left over or a number out of range
  // gives no result.
  const auto [stop, error] = std::from_chars(text.data() + text.starts_with('+'), end, number);
  return stop == end && error == std::errc() ? std::optional(number) : std::nullopt;
}

std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> names;
  while (!path.empty()) {
    // 'a//b' gives an empty name between the two, which Reach refuses, but 'a/' gives just 'a'.
    const size_t slash = std::min(path.find('/'), path.size());
    names.push_back(path.substr(0, slash));
    path.remove_prefix(std::min(slash + 1, path.size()));
  }
  return names;
}

void Mistakes::Add(std::string_view file, std::string_view node, std::string_view what) {
  std::string message =
      node.empty() ? fmt::format("{}: {}", file, what) : fmt::format("{}: node '{}': {}", file, node, what);
  // The same fault can be met more than once, as when two nodes use one faulty template.
  if (std::ranges::find(messages, message) == messages.end()) messages.push_back(std::move(message));
}

}  // namespace bake
