/*
 * Reads YAML into Data. The raw text is first searched for unquoted colours, because the parser
 * would drop them as comments and leave no trace. Then yaml-cpp builds its nodes and Convert
 * copies them recursively. Errors of the parser are rethrown as faults with a line number, in the
 * same form as the faults raised here.
 */
#include "bake/yaml.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "bake/values.h"

namespace bake {
namespace {

// Only these exact spellings are flags, so `True` and `yes` stay texts.
Data PlainScalar(const std::string& text) {
  if (text == "true" || text == "false") return Data::OfFlag(text == "true");
  if (const auto number = ParseNumber(text)) return Data::OfNumber(*number);
  return Data::OfText(text);
}

Data Convert(const YAML::Node& node) {
  // yaml-cpp tags a plain scalar "?" and a quoted one "!", so `12` becomes a number and `"12"` a
  // text.
  if (node.IsScalar()) return node.Tag() == "?" ? PlainScalar(node.Scalar()) : Data::OfText(node.Scalar());
  if (node.IsSequence()) {
    std::vector<Data> items;
    for (const auto& item : node) items.push_back(Convert(item));
    return Data::OfList(std::move(items));
  }
  // An empty value, `null` or an empty document ends up here as a null.
  if (!node.IsMap()) return {};
  std::vector<Data::Entry> entries;
  for (const auto& entry : node) {
    // yaml-cpp counts lines from 0.
    const int line = entry.first.Mark().line + 1;
    if (!entry.first.IsScalar()) RaiseFault(fmt::format("line {}: a key must be a text", line));
    const std::string& key = entry.first.Scalar();
    if (std::ranges::find(entries, key, &Data::Entry::first) != entries.end()) {
      RaiseFault(fmt::format("line {}: the key '{}' appears twice", line, key));
    }
    entries.emplace_back(key, Convert(entry.second));
  }
  return Data::OfMap(std::move(entries));
}

/// To YAML `color: #44609c` is an empty value and a comment, which would silently remove the key.
void RefuseBareColors(std::string_view text) {
  for (size_t at = text.find(": #"); at != std::string_view::npos; at = text.find(": #", at + 1)) {
    const std::string_view before = text.substr(0, at), line = before.substr(before.rfind('\n') + 1);
    // Counts the hex digits right after the `#`: 6 for `: #44609c`, 0 for `: # note`. The `min`
    // covers digits that run to the end of the text.
    const size_t digits = std::min(text.find_first_not_of("0123456789abcdefABCDEF", at + 3), text.size()) - (at + 3);
    const bool inComment = line.starts_with('#') || line.find(" #") != std::string_view::npos;
    // An odd number of double quotes before the match means that it lies inside a quoted text, as
    // in `"see: #44609c"`.
    if ((digits != 6 && digits != 8) || inComment || std::ranges::count(line, '"') % 2) continue;
    RaiseFault(fmt::format("line {}: a colour needs quotes", std::ranges::count(before, '\n') + 1));
  }
}

}  // namespace

Data ParseYaml(const std::string& text) {
  RefuseBareColors(text);
  try {
    return Convert(YAML::Load(text));
  } catch (const YAML::Exception& error) {
    const bool mayBeBraces = text.find("${") != std::string::npos;
    RaiseFault(fmt::format("line {}: {}{}", error.mark.line + 1, error.msg,
                           mayBeBraces ? " (inside [...] or {...}, a ${...} needs quotes)" : ""));
  }
}

}  // namespace bake
