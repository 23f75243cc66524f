#include "engine/core/json_record.h"

#include <fmt/core.h>

#include <charconv>

namespace engine::detail {

namespace {

/// Whether the lists and objects of the text nest no deeper than `kMostJsonDepth`. Exact for a text that is JSON; of
/// one that is not, any answer does, since it will not parse.
bool ShallowEnough(std::string_view text) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMostJsonDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

}  // namespace

// A deep text is refused before any tree is built, so that a damaged file is judged at once: building and freeing a
// tree millions of levels deep takes seconds. Reading then goes only as deep as the record does.
std::optional<nlohmann::json> ParseJsonObject(std::string_view text) {
  if (!ShallowEnough(text)) return std::nullopt;
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  return std::optional<nlohmann::json>(std::in_place, std::move(json));
}

std::string JsonText(const nlohmann::ordered_json& json, JsonLayout layout) {
  return json.dump(layout == JsonLayout::Indented ? 4 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

double ShortestDouble(float value) {
  // JSON has no way to write these.
  if (std::isnan(value)) return 0;
  value = std::clamp(value, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
  const std::string digits = fmt::format("{}", value);
  double number = value;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

int64_t WholeNumber(const nlohmann::json& number) {
  if (number.is_number_unsigned()) return static_cast<int64_t>(std::min<uint64_t>(number.get<uint64_t>(), INT64_MAX));
  if (number.is_number_integer()) return number.get<int64_t>();
  const double value = number.get<double>();
  return value >= 0x1p63 ? INT64_MAX : value <= -0x1p63 ? INT64_MIN : static_cast<int64_t>(value);
}

}  // namespace engine::detail
