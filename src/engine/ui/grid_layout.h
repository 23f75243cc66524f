#pragma once

#include "engine/scene/node.h"
#include "engine/ui/text_layout.h"

namespace engine {

/// Puts its active children in the middles of cells, row by row, within its node's `Rect` or else from the node itself.
/// It arranges them only when they or its fields change, so a child may be moved by hand in between.
class GridLayout : public Component {
 public:
  static constexpr bool kBuiltIn = true;

  Vec2 cell{100, 100};
  /// Between cells.
  Vec2 spacing;
  /// 0 is as many as fit the rectangle's width; without one, a single row.
  int columns = 0;
  /// Where the block of cells lies in the rectangle.
  Align align = Align::left;
  VerticalAlign valign = VerticalAlign::top;

  /// At once. Otherwise it happens before the frame is drawn.
  void Arrange();

  void FirstFrame() override { Arrange(); }
  void SwitchedOn() override;
  void SwitchedOff() override;

 private:
  struct Plan {
    Vec2 first, step;
    int columns = 0;
    std::vector<Ref<Node>> children;

    bool operator==(const Plan&) const = default;
  };

  Plan done_, wanted_;
};

}  // namespace engine
