/*
 * Bakes a project's assets into a template library and a pack of pictures. Bake reads the sources,
 * bakes and writes the templates, and turns the pictures that they turned out to need into an
 * order for the picture bake. Mistakes gather in one list along the way instead of ending the run,
 * and main prints them and exits with 1 if there are any.
 */
#include <fmt/core.h>

#include <fstream>
#include <utility>

#include "bake/pictures.h"
#include "bake/templates.h"

namespace {

namespace fs = std::filesystem;

bake::PictureOrder OrderFor(const bake::BakedTemplates& baked) {
  // Turned round from path to key into key to paths, so that each picture finds its aliases. Those
  // of a key without a use are dropped.
  std::multimap<std::string, std::string> aliasesByKey;
  for (const auto& [path, key] : baked.aliases) aliasesByKey.emplace(key, path);

  bake::PictureOrder order;
  for (const auto& [key, use] : baked.pictures.uses) {
    auto& wanted = order.pictures.emplace_back(key);
    wanted.scale = std::max(use.worldScale, use.canvasScale);
    wanted.wantedBy = use.wantedBy;
    for (auto [alias, end] = aliasesByKey.equal_range(key); alias != end; ++alias)
      wanted.aliases.push_back(alias->second);
  }
  for (const auto& [key, parts] : baked.pictures.previews) order.composed.push_back({key, parts, key});
  return order;
}

/// Through a rename, so that a running game never reads half a file.
void WriteWhole(const fs::path& path, const std::string& bytes) {
  const fs::path draft = path.string() + ".new";
  std::ofstream file(draft, std::ios::binary);
  // Throws at once if the file did not open, and later if writing or closing fails, so the rename
  // is not reached and the old file stays.
  file.exceptions(std::ios::failbit | std::ios::badbit);
  file << bytes;
  file.close();
  fs::rename(draft, path);
}

std::vector<std::string> Bake(const fs::path& project, const fs::path& output, const fs::path& cache) {
  bake::Mistakes mistakes;
  const auto sources = bake::Sources::Read(project / "assets", mistakes);
  const auto baked = bake::BakeTemplates(sources, mistakes);
  fs::create_directories(output);
  WriteWhole(output / "templates.bin", bake::PackLibrary(sources, baked));

  bake::PictureOrder order = OrderFor(baked);
  order.assets = project / "assets";
  order.output = output;
  order.cache = cache;
  std::ranges::move(bake::BakePictures(order).errors, std::back_inserter(mistakes.messages));
  return mistakes.messages;
}

/// A mistake in a rig shows in each template that is built on it. Printing them all would bury the other mistakes.
void Print(const std::vector<std::string>& mistakes) {
  // Cuts a message down to what its repeats share: "a: node 'b': c (for d)" becomes ": node 'b':
  // c". The result is a view into the message, so the list must outlive the counts.
  const auto gist = [](std::string_view message) {
    message = message.substr(0, message.rfind(" (for "));
    const size_t node = message.find(": node '");
    return node == std::string_view::npos ? message : message.substr(node);
  };
  std::map<std::string_view, int> counts;
  for (const std::string& message : mistakes) ++counts[gist(message)];
  for (const std::string& message : mistakes) {
    // The first message of a gist takes the whole count and leaves 0, which skips the rest: of
    // three alike, one is printed with "(and in 2 more)".
    const int count = std::exchange(counts[gist(message)], 0);
    if (count == 0) continue;
    fmt::print(stderr, "error: {}{}\n", message, count > 1 ? fmt::format(" (and in {} more)", count - 1) : "");
  }
}

}  // namespace

int main(int count, char** arguments) try {
  if (count != 4) {
    fmt::print(stderr, "usage: quillmere-bake PROJECT OUTPUT CACHE\n");
    return 2;
  }
  const auto mistakes = Bake(arguments[1], arguments[2], arguments[3]);
  Print(mistakes);
  return mistakes.empty() ? 0 : 1;
} catch (const std::exception& failure) {
  fmt::print(stderr, "error: {}\n", failure.what());
  return 1;
}
