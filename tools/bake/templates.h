#pragma once

#include "bake/picture_list.h"

namespace bake {

/// What comes of baking templates.
struct BakedTemplates {
  explicit BakedTemplates(const Sources& sources) : pictures(sources) {}

  /// By resource path. One with a mistake is not among them.
  std::map<std::string, Data> templates;
  PictureList pictures;
  /// The key of each picture that code loads by a resource path.
  std::map<std::string, std::string> aliases;
};

/// One template, with its preview if it has one.
BakedTemplates BakeTemplate(const Sources& sources, const std::string& path, Mistakes& mistakes);
/// All but the bases.
BakedTemplates BakeTemplates(const Sources& sources, Mistakes& mistakes);
/// The bytes of the file that the game loads.
std::string PackLibrary(const Sources& sources, const BakedTemplates& baked);

}  // namespace bake
