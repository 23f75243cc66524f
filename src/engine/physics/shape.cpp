/*
 * Holds the geometry of one collider or query area and tests it against points, rays and other
 * shapes. The setters store world coordinates and bounds, and the tests try the bounds first where
 * they can. Circles and upright boxes are answered from the bounds alone, while turned boxes and
 * polygons walk their outline through AnyEdge.
 */
#include "engine/physics/shape.h"

namespace engine {
namespace {

// There must be at least one point.
Box BoundsOf(std::span<const Vec2> points) {
  Box box{points[0], points[0]};
  for (const Vec2 point : points) {
    box.min = {std::min(box.min.x, point.x), std::min(box.min.y, point.y)};
    box.max = {std::max(box.max.x, point.x), std::max(box.max.y, point.y)};
  }
  return box;
}

// The outline is closed: the first edge runs from the last point to the first. A test that returns
// false throughout visits every edge.
template <class Test>
bool AnyEdge(std::span<const Vec2> outline, Test test) {
  Vec2 from = outline.back();
  for (const Vec2 to : outline) {
    if (test(from, to)) return true;
    from = to;
  }
  return false;
}

/// Where `origin + t * step` meets an edge, as t; negative if it does not.
float Crossing(Vec2 origin, Vec2 step, Vec2 from, Vec2 to) {
  const float turn = Cross(step, to - from);
  // Parallel lines have no single crossing, and the divisions below would fail.
  if (turn == 0) return -1;
  const float alongEdge = Cross(from - origin, step) / turn;
  // From (0, 0) with step (1, 0), the edge from (2, -1) to (2, 1) is met halfway along, and t is
  // 2.
  return alongEdge >= 0 && alongEdge <= 1 ? Cross(from - origin, to - from) / turn : -1;
}

Vec2 NearestOnEdge(Vec2 point, Vec2 from, Vec2 to) {
  const float squaredLength = (to - from).SquaredLength();
  return squaredLength > 0 ? Lerp(from, to, Dot(point - from, to - from) / squaredLength) : from;
}

}  // namespace

void Shape::SetBox(const Affine& pose, Vec2 center, Vec2 size) {
  const Vec2 middle = pose.Point(center), across = pose.right * (size.x / 2), up = pose.up * (size.y / 2);
  // A box of 2 by 2 turned by 45 degrees reaches about 1.41 from its middle on both axes.
  const Vec2 half{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
  kind_ = across.y == 0 && up.x == 0 ? Kind::Upright : Kind::Turned;
  corners_ = {middle - across - up, middle + across - up, middle + across + up, middle - across + up};
  bounds_ = {middle - half, middle + half};
}

void Shape::SetCircle(Vec2 center, float radius) {
  kind_ = Kind::Circle;
  radius_ = std::abs(radius);
  bounds_ = Box::Around(center, {2 * radius_, 2 * radius_});
}

void Shape::SetPolygon(const Affine& pose, Vec2 offset, std::span<const Vec2> points) {
  kind_ = Kind::Polygon;
  points_.clear();
  for (const Vec2 point : points) points_.push_back(pose.Point(point + offset));
  bounds_ = BoundsOf(points_);
}

bool Shape::Contains(Vec2 point) const {
  if (!bounds_.Contains(point)) return false;
  if (FillsBounds() || IsCircle()) return IsWithin(0, point);
  bool inside = false;
  // Counts the edges to the right of the point; an odd number means inside. One end of an edge
  // must be above the point and the other not, so a corner shared by two rising edges counts once.
  AnyEdge(Outline(), [&](Vec2 from, Vec2 to) {
    if ((from.y > point.y) != (to.y > point.y) && (Cross(to - from, point - from) > 0) == (to.y > from.y)) {
      inside = !inside;
    }
    return false;
  });
  return inside;
}

bool Shape::IsWithin(float distance, Vec2 point) const {
  const auto within = [point](float reach, Vec2 nearest) { return (nearest - point).SquaredLength() <= reach * reach; };
  if (IsCircle()) return within(distance + radius_, bounds_.Center());
  if (FillsBounds()) {
    return within(distance, {std::clamp(point.x, bounds_.min.x, bounds_.max.x),  //
                             std::clamp(point.y, bounds_.min.y, bounds_.max.y)});
  }
  // Contains does not come back here for these kinds, so the two cannot call each other forever.
  return Contains(point) ||
         AnyEdge(Outline(), [&](Vec2 from, Vec2 to) { return within(distance, NearestOnEdge(point, from, to)); });
}

bool Shape::Overlaps(const Shape& other) const {
  if (!bounds_.Overlaps(other.bounds_)) return false;
  if (FillsBounds() && other.FillsBounds()) return true;
  // A circle overlaps whatever is within its radius of its center.
  if (other.IsCircle()) return IsWithin(other.radius_, other.bounds_.Center());
  if (IsCircle()) return other.IsWithin(radius_, bounds_.Center());
  // A shape that lies wholly inside the other crosses none of its edges, and then any one of its
  // points tells.
  if (Contains(other.Outline()[0]) || other.Contains(Outline()[0])) return true;
  return AnyEdge(Outline(), [&](Vec2 start, Vec2 end) {
    return AnyEdge(other.Outline(), [&](Vec2 from, Vec2 to) {
      const float along = Crossing(start, end - start, from, to);
      return along >= 0 && along <= 1;
    });
  });
}

std::optional<float> Shape::DistanceAlong(Vec2 origin, Vec2 direction) const {
  if (Contains(origin)) return 0;
  if (IsCircle()) {
    const Vec2 toCenter = bounds_.Center() - origin;
    const float ahead = Dot(toCenter, direction), aside = Cross(toCenter, direction);
    // The origin is outside by now, so a circle with its center behind cannot be met.
    if (ahead < 0 || std::abs(aside) > radius_) return std::nullopt;
    // With radius 5, a center 10 ahead and 3 aside, half the chord is 4, so the ray enters at 6.
    return ahead - std::sqrt(radius_ * radius_ - aside * aside);
  }
  std::optional<float> nearest;
  AnyEdge(Outline(), [&](Vec2 from, Vec2 to) {
    const float distance = Crossing(origin, direction, from, to);
    if (distance >= 0 && (!nearest || distance < *nearest)) nearest = distance;
    return false;
  });
  return nearest;
}

}  // namespace engine
