#pragma once

#include "engine/scene/node.h"

namespace engine {

class Body;
class Shape;

/// The area of a node for contacts, queries and the pointer: a polygon if it has `points`, else a circle if it has a
/// `radius`, else a box of `size`. It follows its node's scale, angle and mirroring.
///
/// Its contacts are told to the components of its own node. Colliders of one node or one body never meet.
class Collider : public Component {
 public:
  static constexpr bool kBuiltIn = true;

  /// Measures are in the node's own units. Setting one of these three also chooses the shape.
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  const List<Vec2>& Points() const { return points_; }
  /// An outline that may be concave. Solid, it is a wall along that outline unless it is convex and has at most 8.
  void SetPoints(List<Vec2> points);
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);

  /// A trigger only reports overlaps; solid colliders push each other.
  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  /// Of two that meet, the greater bounce counts.
  void SetSurface(float bounce, float friction);

  /// In the world, as the node stands now; also while switched off.
  Box Bounds() const;
  Vec2 Center() const { return Bounds().Center(); }
  bool Contains(Vec2 worldPoint) const;
  /// The nearest one at or above its node, or none.
  Ref<Body> GetBody() const;
  /// `other->Get<Zombie>()`: a component of its node, or none.
  template <class T>
  Ref<T> Get() const {
    return node->Get<T>();
  }

  /// Its node has had another collider too.
  bool HasSiblings() const { return siblings_; }

  void Created() override;
  void SwitchedOn() override;
  void SwitchedOff() override;
  void Moved() override;
  void LayerChanged() override;

 private:
  friend struct ColliderMembers;
  friend class ColliderIndex;
  friend class Solids;

  void Trace(Shape& shape) const;

  Vec2 size_{1, 1}, offset_;
  float radius_ = 0, bounce_ = 0, friction_ = 0.4f;
  List<Vec2> points_;
  bool trigger_ = true, siblings_ = false;
  /// Its place in the index while it is switched on.
  int proxy_ = -1;
};

}  // namespace engine
