#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "bake/values.h"

namespace bake {

/// A value as its author wrote it.
struct Source {
  /// For messages: "assets/Plants/Pea.yaml".
  std::string file;
  Data content;
};

/// All that templates are made from, by resource path.
struct Sources {
  /// Reads a whole folder of assets.
  static Sources Read(const std::filesystem::path& folder, Mistakes& mistakes);
  /// Takes in one file, by its path in that folder. Files of other sorts are ignored.
  void Add(const std::string& path, const std::string& text, Mistakes& mistakes);

  /// The content is null if its file did not parse.
  std::map<std::string, Source> templates;
  /// The pictures that code loads.
  std::map<std::string, Source> aliases;
  std::map<std::string, Source> texts;
  /// The ids in each SVG file.
  std::map<std::string, std::set<std::string>> drawings;
  Data palette;
};

/// Whether a template is only there for others to extend or use.
bool IsBase(std::string_view path);
/// Calls `work` with each number below `count`, on all cores.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace bake
