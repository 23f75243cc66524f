#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// A name that compares as one number. A literal is hashed by the compiler, so `SetFloat("Speed", …)` costs no look-up.
class Name {
 public:
  constexpr Name() = default;
  consteval Name(const char* literal) : hash_(HashOf(literal)), text_(literal) {}
  /// For text made at run time. The text is kept for good, so this is for names, not for data.
  static Name Of(std::string_view text);

  constexpr std::string_view Text() const { return text_; }
  constexpr uint64_t Hash() const { return hash_; }
  constexpr bool Empty() const { return *text_ == '\0'; }
  constexpr bool operator==(const Name& other) const { return hash_ == other.hash_; }

 private:
  static constexpr uint64_t HashOf(std::string_view text) {
    uint64_t hash = 0;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3 + 0x9e3779b97f4a7c15;
    return hash;
  }

  uint64_t hash_ = 0;
  const char* text_ = "";
};

}  // namespace engine
