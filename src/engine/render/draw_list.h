#pragma once

#include <vector>

#include "engine/render/glyph_sheet.h"
#include "engine/render/quad.h"
#include "engine/render/sprite.h"

namespace engine {

class Drawable;

/// Takes the quads of one drawable after another, each over the last, and drops those that are out of sight.
///
/// A `pose` leads from the drawable's own space to the world: usually `node->World()`. Colours are multiplied by the
/// drawable's `color` and the opacity of its nodes, and the nodes' `drawOffset` is added.
class DrawList {
 public:
  struct Outline {
    Color color = Colors::Clear;
    /// How far it reaches beyond the edge, as a share of the field's whole range: less than 0.5.
    float width = 0;
  };

  /// Where a piece of a band begins or ends, in the world.
  struct Rung {
    Vec2 center;
    /// From the centre to the band's left side.
    Vec2 side;
    Color color;
    /// From 0 at the start of the whole band to 1 at its end.
    float along = 0;
  };

  /// At its own size, with its pivot on the pose's origin. An empty sprite draws nothing.
  void Picture(Sprite sprite, const Affine& pose, Color tint = {});
  /// Mirrored left to right about its pivot if `mirrored`, as a sprite renderer shows it.
  void Picture(Sprite sprite, const Affine& pose, bool mirrored);
  /// Stretched over `area`. Its `data-slice` borders keep their size, where one unit of the drawing is `unit` of the
  /// pose's space: 1 on a canvas. An empty sprite draws a plain rectangle.
  void Stretched(Sprite sprite, const Affine& pose, const Box& area, Color tint = {}, float unit = 1);
  /// A part of it, in fractions from its lower left corner, stretched over `area`.
  void Cropped(Sprite sprite, const Affine& pose, const Box& area, const Box& part, Color tint = {});
  void Rectangle(const Affine& pose, const Box& area, Color color = {});
  /// `area` is that of the whole cell. Both colours take only the alpha of the drawable's `color`.
  void Glyph(GlyphCell cell, const Affine& pose, const Box& area, Color color, const Outline& outline);
  void Glyph(GlyphCell cell, const Affine& pose, const Box& area, Color color) { Glyph(cell, pose, area, color, {}); }
  /// A piece of a line: the picture if there is one, else `paint`.
  void Band(const Rung& from, const Rung& to, Sprite sprite, Paint paint);

  /// Whether any of this box of the world is in sight: lets a drawable of many quads skip them all.
  bool Sees(const Box& bounds) const { return visible_.Overlaps({bounds.min + offset_, bounds.max + offset_}); }

 private:
  friend class FrameBuilder;
  friend struct Walk;

  void Begin(const Drawable& drawable, float opacity);
  /// Null if it would not be seen. `mirrored` turns the pose's x axis round.
  Quad* Add(const Affine& pose, const Box& area, Color tint, bool mirrored = false);

  QuadBuffer quads_;
  /// How many of them show large pictures.
  int largeCount_ = 0;
  Quad pattern_;
  Color color_;
  Vec2 offset_;
  Box visible_;
};

}  // namespace engine
