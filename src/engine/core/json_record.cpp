#include "engine/core/json_record.h"

#include <fmt/core.h>

#include <charconv>

namespace engine::detail {

// The library parses and frees without recursion, and reading goes only as deep as the record does, so no nesting can
// exhaust the stack as long as what is parsed here is never copied or printed.
std::optional<nlohmann::json> ParseJsonObject(std::string_view text) {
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
