#pragma once

namespace engine::shader {

/// What both stages begin with. The numbers are those of `Paint`.
constexpr char kCommon[] = R"(#version 300 es
precision highp float;
precision highp int;
const int kPicture = 0, kLargePicture = 1, kSolid = 2, kGlyph = 3, kStroke = 4, kBeam = 5, kLayer = 6;
uniform highp sampler2D places, shapes;

// From a point of a picture to its page of the atlas and the point on that.
vec3 InAtlas(int picture, vec2 point) {
  vec4 place = texelFetch(places, ivec2(picture % 256, picture / 256), 0);
  return vec3(vec2(place.x, fract(place.y)) + point * place.zw, floor(place.y));
}

// A point of the world in a shape's unit square, and the shape's picture.
vec3 InShape(int shape, vec2 point) {
  ivec2 at = ivec2(shape % 512 * 2, shape / 512);
  vec4 axes = texelFetch(shapes, at, 0), rest = texelFetch(shapes, at + ivec2(1, 0), 0);
  return vec3(axes.xy * point.x + axes.zw * point.y + rest.xy, rest.z);
}
)";

/// Each instance is one `Quad`.
constexpr char kVertex[] = R"(
layout(location = 0) in vec4 lowerCorners;
layout(location = 1) in vec4 upperCorners;
layout(location = 2) in vec4 source;
layout(location = 3) in vec4 leftColor;
layout(location = 4) in vec4 rightColor;
layout(location = 5) in vec4 accentColor;
layout(location = 6) in vec4 style;    // paint, brightness, gray, outline
layout(location = 7) in vec3 numbers;  // picture, clip, first mask
layout(location = 8) in vec2 masking;  // count, inside
uniform vec4 view;  // centre, half size
out vec2 world, inClip;
out vec3 point;
out vec4 color;
flat out vec4 accent;
flat out vec3 effect;
flat out ivec4 mode;

void main() {
  bool right = (gl_VertexID & 1) != 0, upper = (gl_VertexID & 2) != 0;
  vec4 corners = upper ? upperCorners : lowerCorners;
  world = right ? corners.zw : corners.xy;
  gl_Position = vec4((world - view.xy) / view.zw, 0.0, 1.0);

  mode = ivec4(style.x, numbers.z, masking);
  point = vec3(right ? source.z : source.x, upper ? source.w : source.y, 0.0);
  if (mode.x != kGlyph) point /= 65535.0;
  if (mode.x == kPicture) point = InAtlas(int(numbers.x), point.xy);
  inClip = numbers.y > 0.0 ? InShape(int(numbers.y), world).xy : vec2(0.5);
  color = (right ? rightColor : leftColor) / 255.0;
  accent = accentColor / 255.0;
  effect = style.yzw / vec3(50.0, 255.0, 255.0);
}
)";

/// All colours that it reads from textures, and the one that it writes, are premultiplied.
constexpr char kFragment[] = R"(
uniform mediump sampler2DArray atlas;
uniform mediump sampler2D large, glyphs, layer;
in vec2 world, inClip;
in vec3 point;
in vec4 color;
flat in vec4 accent;
flat in vec3 effect;  // brightness, gray, outline
flat in ivec4 mode;   // paint, first mask, mask count, inside
out vec4 result;

// Leans towards the larger level, which keeps ink lines crisp.
const float kSharpen = -0.6;

float InUnitSquare(vec2 p) { return all(greaterThanEqual(p, vec2(0.0))) && all(lessThan(p, vec2(1.0))) ? 1.0 : 0.0; }

// A glyph's field falls by this much over one of its texels, and its strokes are drawn this much heavier.
const float kFieldPerTexel = 1.0 / 18.0, kWeight = 0.5 * kFieldPerTexel;

vec4 Glyph() {
  float field = texture(glyphs, point.xy / vec2(textureSize(glyphs, 0))).r - 0.5;
  // From the scale, not from the field's own slope, which breaks down across the thin strokes of small text.
  float perPixel = max(length(vec4(dFdx(point.xy), dFdy(point.xy))) * 0.7071 * kFieldPerTexel, 0.004);
  field += kWeight;
  float fill = clamp(field / perPixel + 0.5, 0.0, 1.0);
  float outlined = clamp((field + effect.z) / perPixel + 0.5, 0.0, 1.0);
  return mix(vec4(accent.rgb, 1.0) * accent.a * outlined, vec4(color.rgb, 1.0), fill);
}

vec4 Beam() {
  float away = min(length(point.xy * 2.0 - 1.0), 1.0);
  float halo = (1.0 - away) * (1.0 - away), body = 1.0 - smoothstep(0.25, 0.55, away);
  float core = 1.0 - smoothstep(0.05, 0.3, away);
  return vec4(mix(color.rgb, vec3(1.0), core * 0.85), 1.0) * mix(halo, 1.0, body);
}

vec4 Painted() {
  if (mode.x == kGlyph) return Glyph();
  if (mode.x == kBeam) return Beam();
  vec4 paint = vec4(1.0);
  if (mode.x == kPicture) paint = texture(atlas, point, kSharpen);
  if (mode.x == kLargePicture) paint = texture(large, point.xy, kSharpen);
  if (mode.x == kLayer) paint = texelFetch(layer, ivec2(gl_FragCoord.xy), 0);
  if (mode.x == kStroke) paint *= min(min(point.y, 1.0 - point.y) / max(fwidth(point.y), 1e-5), 1.0);
  return vec4(mix(paint.rgb * color.rgb, accent.rgb * paint.a, accent.a), paint.a);
}

float Unmasked() {
  float covered = 0.0;
  for (int i = 0; i < mode.z; ++i) {
    vec3 p = InShape(mode.y + i, world);
    float opaque = p.z < 0.0 ? 1.0 : textureLod(atlas, InAtlas(int(p.z), p.xy), 0.0).a;
    covered = max(covered, opaque * InUnitSquare(p.xy));
  }
  return mode.w != 0 ? covered : 1.0 - covered;
}

void main() {
  vec4 paint = Painted();
  vec3 shade = mix(paint.rgb, vec3(dot(paint.rgb, vec3(0.299, 0.587, 0.114))), effect.y);
  result = vec4(min(shade * effect.x, paint.a), paint.a) * (color.a * InUnitSquare(inClip) * Unmasked());
  // Light hides less of what lies under it than paint does.
  if (mode.x != kGlyph) result.a *= 1.0 - effect.z;
}
)";

}  // namespace engine::shader
