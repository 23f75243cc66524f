#include "bake/yaml.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "bake/values.h"

namespace bake {
namespace {

Data PlainScalar(const std::string& text) {
  if (text == "true" || text == "false") return Data::OfFlag(text == "true");
  if (const auto number = ParseNumber(text)) return Data::OfNumber(*number);
  return Data::OfText(text);
}

Data Convert(const YAML::Node& node) {
  if (node.IsScalar()) return node.Tag() == "?" ? PlainScalar(node.Scalar()) : Data::OfText(node.Scalar());
  if (node.IsSequence()) {
    std::vector<Data> items;
    for (const auto& item : node) items.push_back(Convert(item));
    return Data::OfList(std::move(items));
  }
  if (!node.IsMap()) return {};
  std::vector<Data::Entry> entries;
  for (const auto& entry : node) {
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

}  // namespace

Data ParseYaml(const std::string& text) {
  try {
    return Convert(YAML::Load(text));
  } catch (const YAML::Exception& error) {
    const bool mayBeBraces = text.find("${") != std::string::npos;
    RaiseFault(fmt::format("line {}: {}{}", error.mark.line + 1, error.msg,
                           mayBeBraces ? " (inside [...] or {...}, a ${...} needs quotes)" : ""));
  }
}

}  // namespace bake
