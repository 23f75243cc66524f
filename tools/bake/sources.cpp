/*
 * Gathers a folder of assets into maps by resource path. `Read` lists the files, lets worker
 * threads take each into a `Sources` and a `Mistakes` of its own through `Add`, and then merges
 * these on one thread in the order of the paths. So no map needs a lock, and the messages come in
 * the same order on every run.
 */
#include "bake/sources.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "bake/yaml.h"

namespace bake {
namespace {

std::string ReadWhole(const std::filesystem::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return std::move(text).str();
}

std::set<std::string> IdsIn(const std::string& svg) {
  std::set<std::string> ids;
  // For `id="leaf"` at 0, the quote is at 3, the name starts at 4 and ends at the next such quote,
  // at 8. The bound keeps both positions inside the text.
  for (size_t at = svg.find("id="); at != std::string::npos && at + 4 < svg.size(); at = svg.find("id=", at + 3)) {
    const size_t start = at + 4;
    ids.insert(svg.substr(start, svg.find(svg[at + 3], start) - start));
  }
  return ids;
}

// The first definition stays and the later one is only reported, so the order of calls decides
// which one counts.
void Put(std::map<std::string, Source>& sources, const std::string& path, const Source& source, Mistakes& mistakes) {
  const auto [place, added] = sources.emplace(path, source);
  if (!added) mistakes.Add(source.file, "", fmt::format("'{}' is also defined in {}", path, place->second.file));
}

}  // namespace

void Sources::Add(const std::string& path, const std::string& text, Mistakes& mistakes) {
  const std::string file = "assets/" + path, stem = path.substr(0, path.rfind('.'));
  if (path.ends_with(".svg")) {
    drawings[stem] = IdsIn(text);
  } else if (path.ends_with(".csv") || path.ends_with(".json") || path.ends_with(".txt")) {
    Put(texts, stem, {file, Data::OfText(text)}, mistakes);
  }
  if (!path.ends_with(".yaml") || path.ends_with(".sound.yaml")) return;

  Data content;
  mistakes.Try(file, "", [&] {
    const auto entries = ParseYaml(text);
    // Assigned only once the parse has succeeded; until then the content is null, and a template
    // is still entered under its path.
    content = Data::OfMap({entries.Entries().begin(), entries.Entries().end()});
  });
  if (path == "palette.yaml") {
    palette = content;
  } else if (stem.ends_with(".set")) {
    for (const auto& [name, value] : content.Entries()) {
      const bool sound = value.Is(Data::Kind::Map);
      if (!sound) mistakes.Add(file, "", fmt::format("'{}' must be a map", name));
      Put(templates, name, {fmt::format("{} ({})", file, name), sound ? value : Data()}, mistakes);
    }
  } else if (stem.ends_with(".pictures")) {
    for (const auto& [name, value] : content.Entries()) Put(aliases, name, {file, value}, mistakes);
  } else {
    Put(templates, stem, {file, content}, mistakes);
  }
}

Sources Sources::Read(const std::filesystem::path& folder, Mistakes& mistakes) {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(folder).generic_string());
  }
  std::ranges::sort(paths);

  // Sized before the threads start, as each of them writes to its own element by index.
  std::vector<std::pair<Sources, Mistakes>> files(paths.size());
  ForEachInParallel(paths.size(),
                    [&](size_t i) { files[i].first.Add(paths[i], ReadWhole(folder / paths[i]), files[i].second); });

  Sources all;
  for (auto& [one, found] : files) {
    mistakes.messages.insert(mistakes.messages.end(), found.messages.begin(), found.messages.end());
    for (const auto sort : {&Sources::templates, &Sources::aliases, &Sources::texts}) {
      for (const auto& [path, source] : one.*sort) Put(all.*sort, path, source, mistakes);
    }
    all.drawings.merge(one.drawings);
    if (one.palette) all.palette = one.palette;
  }
  return all;
}

bool IsBase(std::string_view path) {
  const auto names = SplitPath(path);
  // `_Rigs` counts at the start of a name anywhere in the path, a plain underscore only in the
  // last: `Plants/_Base` is a base, `_Parts/Leaf` is not.
  return std::ranges::any_of(names, [](std::string_view name) { return name.starts_with("_Rigs"); }) ||
         (!names.empty() && names.back().starts_with('_'));
}

void ForEachInParallel(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  // Declared after `next`, so destroyed before it: the destructors join the threads, and the
  // function returns only when all the work is done. `work` must not throw, since an exception
  // that leaves a thread ends the program.
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::jthread([&] {
      for (size_t i = next++; i < count; i = next++) work(i);
    });
  }
}

}  // namespace bake
