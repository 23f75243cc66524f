/*
 * Supplies small value types for plane geometry and colour, along with the numeric helpers they
 * are built from. Angles are in degrees and are converted just around the trigonometric calls.
 * Interpolation holds its parameter to 0..1, and the saturating integer helpers compute in double
 * and come back through one conversion.
 */
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace engine {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegreesPerRadian = 180 / kPi;

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr Vec2& operator*=(float k) { return *this = *this * k; }
  constexpr bool operator==(const Vec2&) const = default;

  constexpr float SquaredLength() const { return x * x + y * y; }
  float Length() const { return std::sqrt(SquaredLength()); }
  /// Zero for a vector too short to have a direction.
  Vec2 Normalized() const {
    const float length = Length();
    // The threshold also keeps rounding noise in a tiny vector from being blown up to unit length.
    return length > 1e-5f ? *this / length : Vec2{};
  }
  /// Degrees counter-clockwise from the x axis.
  float Angle() const { return std::atan2(y, x) * kDegreesPerRadian; }
  static Vec2 AtAngle(float degrees) {
    return {std::cos(degrees / kDegreesPerRadian), std::sin(degrees / kDegreesPerRadian)};
  }
};

constexpr Vec2 operator*(float k, Vec2 v) { return v * k; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// Positive when `b` lies counter-clockwise from `a`: {1, 0} and {0, 1} give 1. Parallel vectors
// give 0.
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

constexpr float Clamp01(float t) { return std::clamp(t, 0.f, 1.f); }
/// `t` is held to 0..1.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
/// Steps towards `to` and stops exactly on it.
inline float MoveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  const float distance = Distance(from, to);
  // From {0, 0} to {3, 4} with step 1 the distance is 5, so a fifth of the way is covered: {0.6,
  // 0.8}. The zero test matters for a negative step, which would otherwise divide by zero.
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

/// Truncates towards zero, saturating; NaN gives 0. Use it in place of every cast from float.
constexpr int ToInt(double value) {
  // NaN is the one value unequal to itself. The clamp must come before the cast, because casting a
  // value outside int's range is undefined; double holds both limits exactly.
  return value != value ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}
constexpr int SaturatingAdd(int a, int b) { return ToInt(static_cast<double>(a) + b); }
constexpr int SaturatingSubtract(int a, int b) { return ToInt(static_cast<double>(a) - b); }
// A product past 2^53 may round in double, but it is far outside int and saturates anyway.
constexpr int SaturatingMultiply(int a, int b) { return ToInt(static_cast<double>(a) * b); }

struct Box {
  // A default box is the single point {0, 0}, not an empty box, so joining onto it pulls in the
  // origin.
  Vec2 min, max;

  static constexpr Box Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // Edges count, so boxes that just touch overlap.
  constexpr bool Overlaps(const Box& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  constexpr Box Joined(const Box& o) const {
    return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)}, {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
  }
  constexpr bool operator==(const Box&) const = default;
};

/// A plane transform, given by where it sends the two unit vectors and the origin.
struct Affine {
  Vec2 right{1, 0}, up{0, 1}, origin;

  constexpr Vec2 Direction(Vec2 v) const { return right * v.x + up * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
  // Applies `inner` first: (a * b).Point(p) equals a.Point(b.Point(p)), apart from rounding.
  constexpr Affine operator*(const Affine& inner) const {
    return {Direction(inner.right), Direction(inner.up), Point(inner.origin)};
  }
  /// A flattened transform has no inverse; every point then maps to the origin.
  constexpr Vec2 InversePoint(Vec2 p) const {
    const float area = Cross(right, up);
    // Solves right * x + up * y = p - origin by Cramer's rule. With right {2, 0}, up {0, 4},
    // origin {1, 1} and p {5, 9}, the area is 8 and both crosses are 16, giving {2, 2}.
    return area == 0 ? Vec2{} : Vec2{Cross(p - origin, up), Cross(right, p - origin)} / area;
  }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

namespace Colors {
constexpr Color White{1, 1, 1}, Black{0, 0, 0}, Gray{0.5f, 0.5f, 0.5f}, Clear{0, 0, 0, 0};
constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};
constexpr Color Cyan{0, 1, 1}, Magenta{1, 0, 1}, Yellow{1, 235 / 255.f, 4 / 255.f};
}  // namespace Colors

}  // namespace engine
