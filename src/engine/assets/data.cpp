/*
 * Implements an immutable value as a shared pointer to a variant, with a null pointer standing for
 * nothing. The typed readers go through `Expect`, which raises the fault when the kind is wrong.
 * Lists and maps let null through as empty first, so lookups can be chained across absent keys.
 */
#include "engine/assets/data.h"

#include <fmt/core.h>

#include <algorithm>
#include <variant>

#include "engine/core/fault.h"

namespace engine {

struct Data::Value {
  // In the order of `Kind`.
  std::variant<std::monostate, bool, double, std::string, std::vector<Data>, std::vector<Entry>> content;
};

Data::Data(Value value) : value_(std::make_shared<const Value>(std::move(value))) {}

Data Data::OfFlag(bool flag) { return Data(Value{flag}); }
Data Data::OfNumber(double number) { return Data(Value{number}); }
Data Data::OfText(std::string text) { return Data(Value{std::move(text)}); }
Data Data::OfList(std::vector<Data> items) { return Data(Value{std::move(items)}); }
Data Data::OfMap(std::vector<Entry> entries) { return Data(Value{std::move(entries)}); }

// The variant's index is the kind: a list's content is alternative 4, and `Kind::List` is 4.
Data::Kind Data::GetKind() const { return value_ ? static_cast<Kind>(value_->content.index()) : Kind::Null; }

// `get_if` gives null for any other alternative, so nothing and a wrong kind end in the same
// fault.
template <class T>
const T& Data::Expect(std::string_view wanted) const {
  const T* content = value_ ? std::get_if<T>(&value_->content) : nullptr;
  if (!content) RaiseFault(fmt::format("expected {}, found {}", wanted, Describe()));
  return *content;
}

bool Data::Flag() const { return Expect<bool>("true or false"); }
double Data::Number() const { return Expect<double>("a number"); }
const std::string& Data::Text() const { return Expect<std::string>("a text"); }

std::span<const Data> Data::Items() const {
  if (!value_) return {};
  return Expect<std::vector<Data>>("a list");
}

std::span<const Data::Entry> Data::Entries() const {
  if (!value_) return {};
  return Expect<std::vector<Entry>>("a map");
}

const Data& Data::operator[](std::string_view key) const {
  // Static because the result is a reference, which must outlive the call.
  static const Data nothing;
  // A linear search, in which the first of two equal keys wins. On a value that is neither null
  // nor a map, `Entries` raises a fault.
  for (const auto& [name, value] : Entries()) {
    if (name == key) return value;
  }
  return nothing;
}

// Null has no entries and so passes.
void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [name, value] : Entries()) {
    if (std::ranges::find(keys, name) == keys.end()) RaiseFault(fmt::format("unknown key '{}'", name));
  }
}

std::string Data::Describe() const {
  switch (GetKind()) {
    case Kind::Null: return "nothing";
    case Kind::Flag: return Flag() ? "true" : "false";
    case Kind::Number: return fmt::format("{}", Number());
    case Kind::Text: return fmt::format("'{}'", Text());
    case Kind::List: return fmt::format("a list of {}", Items().size());
    case Kind::Map: return "a map";
  }
  return {};
}

}  // namespace engine
