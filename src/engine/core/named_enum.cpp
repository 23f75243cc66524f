/*
 * Parses an enumerator list from its source text into names and values, then answers look-ups by a
 * linear search, so the first entry wins where a value repeats. The names are views into that
 * text, which must outlive the table.
 */
#include "engine/core/named_enum.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

std::string_view Trim(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

}  // namespace

EnumTable::EnumTable(std::string_view typeName, std::string_view declaration) : typeName_(typeName) {
  int value = 0;
  while (!declaration.empty()) {
    const size_t comma = std::min(declaration.find(','), declaration.size());
    const std::string_view item = declaration.substr(0, comma);
    // The last item has no comma, so the cut is held to what is left.
    declaration.remove_prefix(std::min(comma + 1, declaration.size()));

    const size_t equals = item.find('=');
    if (equals != std::string_view::npos) {
      const std::string_view number = Trim(item.substr(equals + 1));
      std::from_chars(number.data(), number.data() + number.size(), value);
    }
    const std::string_view name = Trim(item.substr(0, equals));
    // "A, B = 5, C" gives 0, 5 and 6. The empty item after a trailing comma is skipped and uses up
    // no value.
    if (!name.empty()) entries_.push_back({name, value++});
  }
}

bool EnumTable::Has(int value) const { return std::ranges::find(entries_, value, &Entry::value) != entries_.end(); }

std::string EnumTable::NameOf(int value) const {
  const auto entry = std::ranges::find(entries_, value, &Entry::value);
  return entry != entries_.end() ? std::string(entry->name) : std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  const auto entry = std::ranges::find(entries_, name, &Entry::name);
  return entry != entries_.end() ? std::optional(entry->value) : std::nullopt;
}

}  // namespace engine
