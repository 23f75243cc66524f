#include "engine/core/name.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace engine {

Name Name::Of(std::string_view text) {
  // Never freed, so that names stay readable while other statics are torn down.
  static auto& texts = *new std::unordered_map<uint64_t, std::string>;
  static std::mutex mutex;

  Name name;
  name.hash_ = HashOf(text);
  const std::lock_guard lock(mutex);
  name.text_ = texts.try_emplace(name.hash_, text).first->second.c_str();
  return name;
}

}  // namespace engine
