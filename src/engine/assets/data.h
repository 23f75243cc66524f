#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A value of a baked asset: nothing, a flag, a number, a text, a list, or a map that keeps its author's order.
/// It cannot change, so copies share it. Reading it as what it is not is a fault that says what was expected.
class Data {
 public:
  enum class Kind { Null, Flag, Number, Text, List, Map };
  using Entry = std::pair<std::string, Data>;

  Data() = default;
  static Data OfFlag(bool flag);
  static Data OfNumber(double number);
  static Data OfText(std::string text);
  static Data OfList(std::vector<Data> items);
  static Data OfMap(std::vector<Entry> entries);

  Kind GetKind() const;
  bool Is(Kind kind) const { return GetKind() == kind; }
  explicit operator bool() const { return value_ != nullptr; }

  bool Flag() const;
  double Number() const;
  const std::string& Text() const;
  /// Null reads as an empty list or map.
  std::span<const Data> Items() const;
  std::span<const Entry> Entries() const;
  /// Null for a key that the map lacks.
  const Data& operator[](std::string_view key) const;
  /// A fault if the map has any other key, so that a misspelt one is not ignored.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  /// Equal for copies of one value, and the baker stores equal values once: a key for what is prepared from it.
  const void* Identity() const { return value_.get(); }
  /// A short rendering for messages.
  std::string Describe() const;

 private:
  struct Value;

  explicit Data(Value value);
  template <class T>
  const T& Expect(std::string_view wanted) const;

  std::shared_ptr<const Value> value_;
};

}  // namespace engine
