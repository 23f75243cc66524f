#pragma once

#include <string>
#include <string_view>

namespace engine {

constexpr char32_t kUnreadableCharacter = 0xfffd;

constexpr bool IsContinuationByte(char byte) { return (byte & 0xc0) == 0x80; }

/// Takes the first character off a text that is not empty. A broken one costs one byte and reads as unreadable.
constexpr char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xc2 || lead > 0xf4) return kUnreadableCharacter;
  const size_t following = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
  char32_t character = lead & (0x3f >> following);
  for (size_t i = 0; i < following; ++i) {
    if (i >= text.size() || !IsContinuationByte(text[i])) return kUnreadableCharacter;
    character = character << 6 | (text[i] & 0x3f);
  }
  text.remove_prefix(following);
  return character;
}

constexpr int CountCharacters(std::string_view text) {
  int count = 0;
  for (; !text.empty(); ++count) TakeCharacter(text);
  return count;
}

}  // namespace engine
