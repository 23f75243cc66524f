#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace bake {

/// A rendered drawing. Its boxes are in the drawing's units, y down.
struct Raster {
  int width = 0, height = 0;
  /// Premultiplied RGBA, the top row first.
  std::vector<uint8_t> pixels;
  /// The drawing's extent, and that of the pixels.
  engine::Box bounds, pixelBounds;
};

/// Renders the content of an `<svg>` at `density` pixels a unit, or fewer if no texture would hold that. Without an
/// `extent` it finds that of the ink and leaves a clear margin. Throws `std::runtime_error`.
Raster Rasterize(const std::string& content, float density, std::optional<engine::Box> extent);

}  // namespace bake
