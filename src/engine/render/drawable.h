#pragma once

#include "engine/core/layers.h"
#include "engine/core/named_enum.h"
#include "engine/scene/component.h"

namespace engine {

class Data;
class DrawList;
class Sprite;

/// How a drawable's colours are changed. Each has its own: nothing is shared.
struct Material {
  /// Multiplies the colour; from 1 to 4 it is a flash.
  float brightness = 1;
  /// 0 is solid and 1 invisible.
  float transparency = 0;
  /// 1 takes all the colour out.
  float gray = 0;
  /// Painted over the picture within its outline, as strongly as its alpha says.
  Color wash = Colors::Clear;
  /// A picture adds its light to what lies under it.
  bool glow = false;

  bool operator==(const Material&) const = default;
};

void Read(const Data& data, Material& value);

/// Where a drawable shows: everywhere, only inside the masks that reach it, or only outside them.
NAMED_ENUM(MaskRule, None, Inside, Outside);

/// Something that is drawn while it is enabled on an active node.
///
/// The order is by layer, then order, then depth (the far first), then the order of the tree.
class Drawable : public Component {
 public:
  static constexpr bool kBuiltIn = true;

  SortingLayer sortingLayer;
  int sortingOrder = 0;
  Color color;
  Material material;

 private:
  // Before `mask`, so that a small field of a derived class can fill the padding after it: a sprite then takes two
  // cache lines.
  Drawable* next_ = nullptr;

 public:
  MaskRule mask = MaskRule::None;

  /// Adds its quads, to which the list applies `color`, `material` and `mask`. It must not change the tree.
  virtual void Draw(DrawList& list) = 0;
  /// Its extent in its node's space.
  virtual Box LocalBounds() const { return {}; }
  /// What an animator's picture track sets; null if it shows no picture.
  virtual Sprite* PictureSlot() { return nullptr; }
  /// The upright box about that extent in the world.
  Box WorldBounds() const;

  /// A class that overrides these calls them too.
  void SwitchedOn() override;
  void SwitchedOff() override;
  /// The next that is shown on the same node.
  Drawable* NextOnNode() const { return next_; }
  /// Whether its `Draw` may run on a drawing thread while others draw: it reads only its own fields, its node and the
  /// nodes above it, and shared data that no drawing changes.
  bool DrawsOnAnyThread() const { return drawsOnAnyThread_; }

 protected:
  /// A class that sets it must keep to that, and so must those derived from it that draw in their own way.
  bool drawsOnAnyThread_ = false;
};

/// Cuts off what is drawn on its node and below it outside a box. Nested ones intersect.
class Clipper : public Component {
 public:
  static constexpr bool kBuiltIn = true;

  /// In the world.
  virtual Box ClipBox() const = 0;

  void SwitchedOn() override;
  void SwitchedOff() override;
};

/// The upright box about a box that has been put in a pose.
Box BoundsOf(const Box& local, const Affine& pose);

/// Whether `a` is drawn over `b`. A node counts as its group, else its drawable, else the first of those below it.
bool DrawsOnTop(const Node& a, const Node& b);

}  // namespace engine
