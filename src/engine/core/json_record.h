#pragma once

#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/containers.h"
#include "engine/core/math.h"
#include "engine/platform/files.h"

/// Names the fields of a struct that is kept as JSON, in the order in which they are written. Put it in the struct's
/// namespace, in a source file, because this header is slow to compile: `JSON_RECORD(SavedPlant, column, row, type);`
///
/// A field is a flag, a number, an enumerator (kept as its number), a text, a `Vec2`, another record, or a `List`,
/// `Table`, vector or set of these. An optional one tells whether the file had it; empty, it is written as a new value.
#define JSON_RECORD(Type, ...)                                                \
  template <class Self, class Visit>                                          \
  requires std::same_as<std::remove_const_t<Self>, Type>                      \
  void VisitJsonFields(Self& record, Visit visit) {                           \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JSON_RECORD_FIELD, __VA_ARGS__)) \
  }                                                                           \
  static_assert(true)
#define JSON_RECORD_FIELD(field) visit(#field, record.field);

namespace engine {

JSON_RECORD(Vec2, x, y);

enum class JsonLayout { Compact, Indented };

/// How deep lists and objects may nest in a text that is read. The game's own records go five deep.
constexpr int kMostJsonDepth = 64;

namespace detail {

struct AnyJsonVisit {
  void operator()(const char*, auto&) const {}
};
template <class T>
concept JsonRecord = requires(T& record) {
  VisitJsonFields(record, AnyJsonVisit{});
};
template <class T>
concept JsonOptional = std::same_as<T, std::optional<typename T::value_type>>;

/// Anything but an object is no record, nor is a text nested deeper than `kMostJsonDepth`.
std::optional<nlohmann::json> ParseJsonObject(std::string_view text);
std::string JsonText(const nlohmann::ordered_json& json, JsonLayout layout);
/// The number with the fewest digits that reads back as this float.
double ShortestDouble(float value);
/// Held to the range of a 64-bit integer.
int64_t WholeNumber(const nlohmann::json& number);

template <class T>
nlohmann::ordered_json ToJsonValue(const T& value) {
  if constexpr (JsonRecord<T>) {
    auto object = nlohmann::ordered_json::object();
    VisitJsonFields(value, [&](const char* key, const auto& field) { object[key] = ToJsonValue(field); });
    return object;
  } else if constexpr (JsonOptional<T>) {
    return ToJsonValue(value.value_or(typename T::value_type{}));
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int64_t>(value);
  } else if constexpr (std::same_as<T, float>) {
    return ShortestDouble(value);
  } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
    return value;
  } else {
    auto array = nlohmann::ordered_json::array();
    for (const auto& item : value) array.push_back(ToJsonValue(item));
    return array;
  }
}

template <class T>
bool FromJsonValue(const nlohmann::json& json, T& value);

// An item of the wrong type keeps its place in a list of values, because flags are looked up by their index. In a
// list of records or a set it is dropped: a record made of nothing but defaults would be a thing the file never held.
template <class T>
void FromJsonArray(const nlohmann::json& array, T& items) {
  if constexpr (requires { items.clear(); }) {
    using Item = typename T::value_type;
    constexpr bool keepsPlaces = !requires { typename T::key_type; }
    &&!JsonRecord<Item>;
    items.clear();
    for (const auto& element : array) {
      Item item{};
      const bool read = FromJsonValue(element, item);
      if (read || keepsPlaces) items.insert(items.end(), std::move(item));
    }
  } else {
    for (size_t i = 0; i < array.size() && i < static_cast<size_t>(items.size()); ++i)
      FromJsonValue(array[i], items[i]);
  }
}

/// False, leaving `value` as it is, if the JSON is of another type.
template <class T>
bool FromJsonValue(const nlohmann::json& json, T& value) {
  if constexpr (JsonRecord<T>) {
    if (!json.is_object()) return false;
    VisitJsonFields(value, [&](const char* key, auto& field) {
      if (const auto found = json.find(key); found != json.end()) FromJsonValue(*found, field);
    });
  } else if constexpr (JsonOptional<T>) {
    typename T::value_type present{};
    if (!FromJsonValue(json, present)) return false;
    value = std::move(present);
  } else if constexpr (std::same_as<T, bool>) {
    if (!json.is_boolean()) return false;
    value = json.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    if (!FromJsonValue(json, number)) return false;
    value = static_cast<T>(number);
  } else if constexpr (std::is_integral_v<T>) {
    using Limits = std::numeric_limits<T>;
    static_assert(Limits::digits < 64, "use int64_t");
    if (!json.is_number()) return false;
    value = static_cast<T>(std::clamp<int64_t>(WholeNumber(json), Limits::min(), Limits::max()));
  } else if constexpr (std::is_floating_point_v<T>) {
    using Limits = std::numeric_limits<T>;
    if (!json.is_number()) return false;
    value = static_cast<T>(std::clamp<double>(json.get<double>(), Limits::lowest(), Limits::max()));
  } else if constexpr (std::same_as<T, std::string>) {
    if (!json.is_string()) return false;
    value = json.get<std::string>();
  } else {
    if (!json.is_array()) return false;
    FromJsonArray(json, value);
  }
  return true;
}

}  // namespace detail

template <detail::JsonRecord T>
std::string ToJson(const T& record, JsonLayout layout = JsonLayout::Compact) {
  return detail::JsonText(detail::ToJsonValue(record), layout);
}

/// A field that is absent or of the wrong type keeps its value, and a number too large for its field saturates.
/// False, changing nothing, if the text is no JSON object or nests deeper than `kMostJsonDepth`.
template <detail::JsonRecord T>
bool FromJson(std::string_view text, T& record) {
  const auto json = detail::ParseJsonObject(text);
  return json && detail::FromJsonValue(*json, record);
}

/// `record` changes only if the result is `Ok`. A file that does not parse is set aside.
template <detail::JsonRecord T>
Files::Status LoadRecord(std::string_view path, T& record) {
  const Files::Content content = Files::Read(path);
  if (!content || FromJson(content.text, record)) return content.status;
  Files::SetAside(path);
  return Files::Status::Damaged;
}

/// `LoadRecord<SurvivalData>(path)`: none unless it loaded.
template <detail::JsonRecord T>
std::optional<T> LoadRecord(std::string_view path) {
  T record{};
  if (LoadRecord(path, record) != Files::Status::Ok) return std::nullopt;
  return record;
}

/// A failure has been logged, and has left the old file whole.
template <detail::JsonRecord T>
[[nodiscard]] bool SaveRecord(std::string_view path, const T& record, JsonLayout layout = JsonLayout::Compact) {
  return Files::Write(path, ToJson(record, layout));
}

}  // namespace engine
