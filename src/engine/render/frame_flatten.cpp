// Flattening: a faint group is drawn solid on a layer of its own, which one quad then shows as faint as the group was,
// so that its parts do not show through one another.

#include <optional>

#include "engine/render/frame_builder.h"

namespace engine {

/// Calls `visit` for each quad that was placed from `first` on, in order: in the frame, or where it was drawn while
/// the quads are only planned.
template <class Visitor>
void FrameBuilder::ForEachPlaced(int first, Visitor&& visit) {
  if (!planning_) {
    for (Quad& quad : Quads().subspan(first)) visit(quad);
    return;
  }
  if (first >= planned_) return;
  // Within a flattened group nothing is copied whole, so these all come from where they were drawn.
  const std::vector<Copy>& copies = share_->copies;
  const int from = first - share_->base;
  for (auto at = std::ranges::upper_bound(copies, from, {}, &Copy::to) - 1; at != copies.end(); ++at) {
    const int skip = std::max(0, from - at->to);
    for (Quad& quad : std::span(at->from + skip, at->count - skip)) visit(quad);
  }
}

/// Has the quads from `first` on drawn solid on a layer, and adds one that shows the layer as faint as they were.
void FrameBuilder::Flatten(int first) {
  uint8_t alpha = 0;
  ForEachPlaced(first, [&](const Quad& quad) { alpha = std::max({alpha, quad.leftColor.a, quad.rightColor.a}); });
  if (QuadCount() - first < 2 || alpha == 0 || alpha == UINT8_MAX) return;
  if (inPlace_ != kNone) LeavePlace();
  std::optional<Box> bounds;
  ForEachPlaced(first, [&](Quad& quad) {
    for (Rgba* color : {&quad.leftColor, &quad.rightColor}) color->a = color->a * UINT8_MAX / alpha;
    if (!bounds) bounds = Box{quad.corners[0], quad.corners[0]};
    Grow(*bounds, quad);
  });
  const auto [min, max] = *bounds;
  const Rgba faint = Rgba::Of(Colors::White.WithAlpha(alpha / 255.f));
  layers_.push_back({first, QuadCount()});
  const Quad layer{.corners = {min, {max.x, min.y}, {min.x, max.y}, max},
                   .leftColor = faint,
                   .rightColor = faint,
                   .paint = Paint::Layer};
  if (planning_) {
    Plan(*share_, {&layerQuads_.emplace_back(layer), 1}, planned_++ - share_->base);
  } else {
    frame_->quads.push_back(layer);
  }
}

}  // namespace engine
