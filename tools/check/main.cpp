// Prepares the baked templates whose paths start with one of the arguments, and prints what is wrong with them.

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/template.h"

int main(int count, char** arguments) try {
  std::vector<std::string> prefixes(arguments + 1, arguments + count);
  if (prefixes.empty()) prefixes.emplace_back();

  int passed = 0, failed = 0;
  for (const std::string& path : engine::Template::AllPaths()) {
    if (std::ranges::none_of(prefixes, [&](const std::string& prefix) { return path.starts_with(prefix); })) continue;
    const auto messages = engine::Template::Load(path).Prepare();
    for (const std::string& message : messages) fmt::print("{}\n", message);
    ++(messages.empty() ? passed : failed);
  }
  fmt::print("{} passed, {} failed\n", passed, failed);
  return failed == 0 && passed > 0 ? 0 : 1;
} catch (const std::exception& failure) {
  fmt::print(stderr, "error: {}\n", failure.what());
  return 1;
}
