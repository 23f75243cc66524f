#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/pictures.h"
#include "bake/sources.h"
#include "engine/core/math.h"

namespace bake {

/// "#rrggbb" or "#rrggbbaa" as it is, or what the palette has for a name.
std::string HexColor(const Sources& sources, const Data& color);
/// The same, or a list of three or four numbers.
engine::Color ColorOf(const Sources& sources, const Data& color);

/// How large a picture is drawn.
struct Magnification {
  float scale = 1;
  bool onCanvas = false;
};

/// The pictures that templates name, by key: `file`, `file#id`, or either with `@#rrggbb`.
class PictureList {
 public:
  struct Use {
    /// The largest at which it is drawn in the world, and on a canvas; 0 if it is not.
    float worldScale = 0, canvasScale = 0;
    /// A file that names it.
    std::string wantedBy;
  };

  explicit PictureList(const Sources& sources) : sources_(&sources) {}

  /// Notes a picture and returns its key. `color` holds unless the name has its own. A fault if there is none.
  std::string Add(std::string_view name, const Data& color, Magnification size);
  /// Notes each text in a field's value that names a picture, and returns the value with their keys.
  Data AddAllIn(const Data& value, const Data& color, Magnification size);
  void Include(const PictureList& other, const std::string& file);

  std::map<std::string, Use> uses;
  /// The layers of each preview, back to front, by its key.
  std::map<std::string, std::vector<PlacedPicture>> previews;

 private:
  const Sources* sources_;
};

}  // namespace bake
