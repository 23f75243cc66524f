#pragma once

#include "engine/core/containers.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

/// A band through points, whose width and colour run from its start to its end.
class LineRenderer : public Drawable {
 public:
  List<Vec2> points;
  /// False puts the points in the node's space. Widths are world units either way.
  bool worldSpace = true;
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor, endColor;
  /// Stretched along the whole line, its left edge at the start.
  Sprite sprite;
  /// Without a picture: a beam with a white-hot core and a soft halo, or else a plain stroke.
  bool glow = true;

  void SetEnds(Vec2 start, Vec2 end) { points = {start, end}; }
  void SetWidth(float width) { startWidth = endWidth = width; }
  void SetColor(Color both) { startColor = endColor = both; }

  void Draw(DrawList& list) override;
};

}  // namespace engine
