#include "engine/render/line_renderer.h"

#include "engine/assets/component_class.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

using Rung = DrawList::Rung;

// A quad that narrows kinks its picture along its diagonal, so a tapering line is cut into many that hardly do.
constexpr int kTaperPieces = 24;
// A beam's halo reaches beyond the width that it is given.
constexpr float kHaloWidth = 2;
constexpr float kLongestMitre = 2;

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

/// The side of a band of half-width 1 where it turns from one direction to another.
Vec2 Mitre(Vec2 before, Vec2 after) {
  const Vec2 middle = (before + after).Normalized();
  if (middle == Vec2{}) return LeftOf(before);
  return LeftOf(middle) / std::max(Dot(middle, before), 1 / kLongestMitre);
}

/// Rounds off one end of a beam. For the shader, `along` runs from the tip at 0 to the full beam at a half.
void DrawCap(DrawList& list, const Rung& end, Vec2 outward) {
  list.Band({end.center + outward * end.side.Length(), end.side, end.color, 0}, end, {}, Paint::Beam);
}

}  // namespace

void LineRenderer::Draw(DrawList& list) {
  static std::vector<Vec2> path;
  path.clear();
  float length = 0;
  for (const Vec2 point : points) {
    const Vec2 place = worldSpace ? point : list.Pose().Point(point);
    if (!path.empty() && (place - path.back()).Normalized() == Vec2{}) continue;
    if (!path.empty()) length += Distance(path.back(), place);
    path.push_back(place);
  }

  const bool beam = glow && !sprite;
  const auto rungAt = [&](Vec2 center, Vec2 side, float along) {
    const float halfWidth = Lerp(startWidth, endWidth, along) * (beam ? kHaloWidth : 1) / 2;
    return Rung{center, side * halfWidth, Lerp(startColor, endColor, along), beam ? 0.5f : along};
  };
  const auto heading = [&](size_t i) { return (path[i + 1] - path[i]).Normalized(); };

  float along = 0;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const bool first = i == 0, last = i + 2 == path.size();
    const Vec2 ahead = heading(i);
    const Vec2 fromSide = Mitre(first ? ahead : heading(i - 1), ahead),
               toSide = Mitre(ahead, last ? ahead : heading(i + 1));
    const float share = Distance(path[i], path[i + 1]) / length;
    const int pieces = startWidth == endWidth ? 1 : 1 + ToInt(share * kTaperPieces);

    Rung from = rungAt(path[i], fromSide, along);
    if (beam && first) DrawCap(list, from, -ahead);
    for (int piece = 1; piece <= pieces; ++piece) {
      const float t = static_cast<float>(piece) / pieces;
      const Rung to = rungAt(Lerp(path[i], path[i + 1], t), Lerp(fromSide, toSide, t), along + share * t);
      list.Band(from, to, sprite, beam ? Paint::Beam : Paint::Stroke);
      from = to;
    }
    if (beam && last) DrawCap(list, from, ahead);
    along += share;
  }
}

COMPONENT(LineRenderer, Drawable, FIELD(points), FIELD(worldSpace), FIELD(startWidth), FIELD(endWidth),
          FIELD(startColor), FIELD(endColor), FIELD(sprite), FIELD(glow));

}  // namespace engine
