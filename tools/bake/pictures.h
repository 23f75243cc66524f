#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace bake {

/// A picture that a template or the code uses. Several with one key count as one.
struct WantedPicture {
  /// `file`, `file#id`, and either with `@#rrggbb`; the file is a path from the assets without `.svg`. A palette name
  /// has been replaced by its colour. `Sprite::Load` finds it by exactly this text.
  std::string key;
  /// Other names for `Sprite::Load`: resource paths.
  std::vector<std::string> aliases;
  /// The largest scale at which it is shown.
  float scale = 1;
  /// The file that asks for it, for messages.
  std::string wantedBy;
};

struct PlacedPicture {
  /// As a `WantedPicture`'s; it need not be wanted itself.
  std::string key;
  /// In world units, y up, from the pivot of the whole.
  engine::Affine pose;
  engine::Color tint;
};

/// One flat picture made of several.
struct ComposedPicture {
  /// Any text that no other picture has as a name.
  std::string key;
  /// Back to front.
  std::vector<PlacedPicture> parts;
  std::string wantedBy;
};

struct PictureOrder {
  /// The folder of the sources.
  std::filesystem::path assets;
  /// The folder of the baked assets, which gets `pictures.pack`.
  std::filesystem::path output;
  /// Where rendered pictures are kept between bakes, unless `QUILLMERE_BAKE_CACHE` names a folder.
  std::filesystem::path cache;
  std::vector<WantedPicture> pictures;
  std::vector<ComposedPicture> composed;
};

struct PictureReport {
  /// One line for each mistake, with the file and the name. With any, nothing has been written.
  std::vector<std::string> errors;
  /// How many were not in the cache.
  int rendered = 0;
};

/// Renders, on all cores, the pictures that the cache lacks, and writes the pack that the game reads.
PictureReport BakePictures(const PictureOrder& order);

}  // namespace bake
