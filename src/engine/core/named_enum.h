#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The names and values of one enumeration, in declaration order.
class EnumTable {
 public:
  struct Entry {
    std::string_view name;
    int value;
  };

  /// `declaration` is the text between the braces; explicit values must be decimal literals.
  EnumTable(std::string_view typeName, std::string_view declaration);

  std::string_view TypeName() const { return typeName_; }
  const std::vector<Entry>& Entries() const { return entries_; }
  bool Has(int value) const;
  /// The enumerator's name, or the number when it has none.
  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;

 private:
  std::string_view typeName_;
  std::vector<Entry> entries_;
};

template <class E>
concept NamedEnum = requires(E value) {
  EnumTableOf(value);
};

template <NamedEnum E>
std::string EnumName(E value) {
  return EnumTableOf(value).NameOf(static_cast<int>(value));
}

/// Whether a number, from a file for instance, is one of the enumerators.
template <NamedEnum E>
bool IsNamed(E value) {
  return EnumTableOf(value).Has(static_cast<int>(value));
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& entry : EnumTableOf(E{}).Entries()) values.push_back(static_cast<E>(entry.value));
  return values;
}

}  // namespace engine

/// Declares an `enum class` whose enumerators templates and logs can name. Namespace scope only: a class
/// that wants it as a member adds a `using` declaration.
#define NAMED_ENUM(Name, ...)                                    \
  enum class Name : int { __VA_ARGS__ };                         \
  inline const ::engine::EnumTable& EnumTableOf(Name) {          \
    static const ::engine::EnumTable table(#Name, #__VA_ARGS__); \
    return table;                                                \
  }                                                              \
  static_assert(true)
