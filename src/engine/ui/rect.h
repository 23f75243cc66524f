#pragma once

#include "engine/scene/node.h"

namespace engine {

class Data;
struct Member;

/// A part of the parent's rectangle, in shares of it from its lower left corner. A point when both corners are equal.
struct Anchor {
  Vec2 min{0.5f, 0.5f}, max{0.5f, 0.5f};

  static constexpr Anchor At(Vec2 point) { return {point, point}; }
  static constexpr Anchor Fill() { return {{0, 0}, {1, 1}}; }
};

/// A name such as top-left, center or fill; [x, y]; or {min, max}.
void Read(const Data& data, Anchor& value);

/// A node's rectangle, in its own units, and how it hangs in its parent's. The node's position is the pivot.
///
/// The anchored position is the pivot's offset from the anchor. It is only another view of the node's local position,
/// so either may be set. A parent without a rectangle counts as a point.
class Rect : public Component {
 public:
  static constexpr bool kBuiltIn = true;

  Vec2 Size() const { return span_ + size_; }
  void SetSize(Vec2 size);
  /// In the node's own space.
  Box LocalBox() const;
  bool Contains(Vec2 worldPoint) const { return LocalBox().Contains(node->World().InversePoint(worldPoint)); }

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  Anchor GetAnchor() const { return anchor_; }
  /// These two keep the anchored position.
  void SetAnchor(Anchor anchor);
  void SetPivot(Vec2 pivot);
  Vec2 Pivot() const { return pivot_; }
  /// It has been given a size, or stretches with its parent.
  bool IsSized() const { return sized_ || anchor_.min != anchor_.max; }

  /// Template fields that set the rectangle of their component's node, adding one if need be.
  static Member SizeField(Name key);
  static Member AnchorField();
  static Member PivotField();

  void Created() override { Hang(); }
  void ParentChanged(bool keptWorldPose) override;

 private:
  /// Follows the parent's rectangle as it is now, and has the children follow this one.
  void Hang(bool keepPlace = false);

  Anchor anchor_;
  Vec2 pivot_{0.5f, 0.5f};
  /// Beyond what the anchor spans.
  Vec2 size_;
  /// Of the anchor, in the parent's space, when it was last followed.
  Vec2 span_, anchorPoint_;
  bool sized_ = false;
};

/// Of any node: one without a rectangle is a point, anchored on its parent's pivot.
Vec2 AnchoredPosition(Ref<Node> node);
void SetAnchoredPosition(Ref<Node> node, Vec2 position);

}  // namespace engine
