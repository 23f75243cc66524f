#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// An area in world space. Internal to physics. Setting one again reuses its memory.
class Shape {
 public:
  void SetBox(const Affine& pose, Vec2 center, Vec2 size);
  void SetCircle(Vec2 center, float radius);
  void SetPolygon(const Affine& pose, Vec2 offset, std::span<const Vec2> points);

  const Box& Bounds() const { return bounds_; }
  bool IsCircle() const { return kind_ == Kind::Circle; }
  /// An upright box, which is all of its bounds.
  bool FillsBounds() const { return kind_ == Kind::Upright; }
  float Radius() const { return radius_; }
  /// Not for a circle.
  std::span<const Vec2> Outline() const { return kind_ == Kind::Polygon ? std::span<const Vec2>(points_) : corners_; }

  bool Contains(Vec2 point) const;
  bool Overlaps(const Shape& other) const;
  /// How far along a ray with a unit direction it begins: 0 from inside, none for a miss.
  std::optional<float> DistanceAlong(Vec2 origin, Vec2 direction) const;

 private:
  enum class Kind : uint8_t { Upright, Turned, Circle, Polygon };

  bool IsWithin(float distance, Vec2 point) const;

  Box bounds_;
  float radius_ = 0;
  Kind kind_ = Kind::Upright;
  std::array<Vec2, 4> corners_;
  std::vector<Vec2> points_;
};

}  // namespace engine
