/*
 * Builds frames from drawables in many poses, colours and materials and checks their quads,
 * corners bit for bit, against sums written out plainly here. Show adds a node below the board and
 * records the case; ExpectThePlainQuads then builds the frame and walks cases and quads side by
 * side, passing over cases that the plain sums find out of sight or clear. Edge finds where a
 * picture leaves the view, so that culling is tried on both sides of that point. Cases pile up
 * within a test, so a later check covers the earlier ones again.
 */
#include "engine/render/draw_list.h"

#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <utility>

#include "engine/assets/component_class.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/picture_pack.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene_fixture.h"

namespace engine {

/// Its picture tinted, as a particle is drawn.
class TintedPicture : public Drawable {
 public:
  Sprite sprite;
  Color tint;

  void Draw(DrawList& list) override { list.Picture(sprite, node->World(), tint); }
  Box LocalBounds() const override { return sprite.Bounds(); }
};

COMPONENT(TintedPicture, Drawable);

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity(), kNaN = std::numeric_limits<float>::quiet_NaN();

/// A picture's quad by the plain sums, one axis at a time: where it is seen, the drawing must give these bits.
struct Plain {
  std::array<Vec2, 4> corners;
  Rgba color;

  static std::optional<Plain> Of(const Affine& pose, const Box& area, Vec2 offset, const Box& visible, Color color) {
    const Vec2 corner = pose.Point(area.min) + offset;
    const Vec2 across = pose.right * area.Size().x, up = pose.up * area.Size().y;
    // The extent of the upright box around the turned quad. A unit square at 45 degrees has across
    // (0.71, 0.71) and up (-0.71, 0.71), which gives 1.41 each way.
    const Vec2 reach{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    if (!visible.Overlaps(Box::Around(corner + (across + up) * 0.5f, reach))) return std::nullopt;
    const Rgba bytes{Rgba::Byte(color.r), Rgba::Byte(color.g), Rgba::Byte(color.b), Rgba::Byte(color.a)};
    // Judged on the byte and not on the float: an alpha slightly above zero that becomes 0 as a
    // byte gives no quad.
    if (bytes.a == 0) return std::nullopt;
    return Plain{{corner, corner + across, corner + up, corner + across + up}, bytes};
  }
};

// Bit patterns are compared because by value a NaN would differ from itself and -0 would equal 0.
std::array<uint32_t, 8> Bits(const Vec2 (&corners)[4]) { return std::bit_cast<std::array<uint32_t, 8>>(corners); }
std::array<uint32_t, 8> Bits(const std::array<Vec2, 4>& corners) {
  return std::bit_cast<std::array<uint32_t, 8>>(corners);
}

class DrawingQuads : public SceneTest {
 protected:
  struct Case {
    Ref<Drawable> drawn;
    const SpriteData* picture;
    Color tint;
    bool flipped;
  };
  struct Look {
    Color color = Colors::White, tint = Colors::White;
    float transparency = 0, brightness = 1;
  };

  /// A picture shown by a sprite renderer, flipped or not, or `tinted` as a particle is.
  void Show(const SpriteData& picture, Vec2 place, float angle, Vec2 scale, bool mirrored, bool flipped, bool tinted,
            const Look& look) {
    const auto node = Node::Create("shown", board);
    node->SetLocalPose(place, angle, scale);
    node->SetLocallyMirrored(mirrored);
    Ref<Drawable> drawn;
    if (tinted) {
      const auto shown = node->Add<TintedPicture>();
      shown->sprite = Sprite(&picture);
      shown->tint = look.tint;
      drawn = shown;
    } else {
      const auto shown = node->Add<SpriteRenderer>();
      shown->sprite = Sprite(&picture);
      shown->flipX = flipped;
      drawn = shown;
    }
    drawn->color = look.color;
    drawn->material.transparency = look.transparency;
    drawn->material.brightness = look.brightness;
    // Only the sprite renderer flips and only the tinted picture takes a tint, so the one that
    // does not apply is recorded as false or white.
    cases.push_back({drawn, &picture, tinted ? look.tint : Colors::White, flipped && !tinted});
  }

  /// The quads of a frame against the plain sums; how many were seen.
  size_t ExpectThePlainQuads() {
    frame.Build();
    // Advances only for cases that should be seen, so the frame must hold its quads in the order
    // of the Show calls.
    size_t next = 0;
    for (size_t number = 0; number < cases.size(); ++number) {
      const auto& [drawn, picture, tint, flipped] = cases[number];
      const Affine world = drawn->node->World();
      // A flip turns the picture about its node's origin and not about its middle: one that
      // reaches from 0 to 3 then covers -3 to 0.
      const Affine pose = flipped ? Affine{-world.right, world.up, world.origin} : world;
      const Color color = drawn->color.WithAlpha(drawn->color.a * (1 - drawn->material.transparency)) * tint;
      const auto plain = Plain::Of(pose, picture->pixelBounds, offset, view, color);
      if (!plain) continue;
      if (next == frame.quads.size()) {
        ADD_FAILURE() << "case " << number << " is missing";
        return next;
      }
      const Quad& quad = frame.quads[next++];
      EXPECT_EQ(Bits(quad.corners), Bits(plain->corners)) << "case " << number;
      EXPECT_EQ(quad.leftColor, plain->color) << "case " << number;
      EXPECT_EQ(quad.rightColor, plain->color) << "case " << number;
      EXPECT_EQ(quad.picture, picture->number) << "case " << number;
      EXPECT_EQ(quad.paint, picture->IsLarge() ? Paint::LargePicture : Paint::Picture) << "case " << number;
      // The division by 255 cancels the scaling to a byte, which leaves the brightness in steps of
      // kBrightnessUnit.
      EXPECT_EQ(quad.brightness, Rgba::Byte(drawn->material.brightness * (Quad::kBrightnessUnit / 255)))
          << "case " << number;
    }
    EXPECT_EQ(frame.quads.size(), next);
    return next;
  }

  /// The last distance from the centre of sight along `direction` at which the plain sums see the picture shown
  /// upright there, and the first at which they do not.
  std::pair<float, float> Edge(const SpriteData& picture, Vec2 direction, bool flipped) const {
    const auto seen = [&](float distance) {
      // Takes the offset off because Plain::Of adds it again, so the distance is measured from the
      // centre of the view.
      const Affine pose{{flipped ? -1.f : 1.f, 0}, {0, 1}, view.Center() + direction * distance - offset};
      return Plain::Of(pose, picture.pixelBounds, offset, view, Colors::White).has_value();
    };
    float in = 0, out = 1e4f;
    // Halves the gap until in and out are neighbouring floats. This relies on the picture being
    // seen at 0 and gone at 1e4.
    while (std::nextafter(in, out) != out) {
      // When the ends are close, the half can round onto one of them and the loop would never
      // finish; stepping to the next float always narrows the gap.
      const float half = in + (out - in) / 2, middle = half == in || half == out ? std::nextafter(in, out) : half;
      (seen(middle) ? in : out) = middle;
    }
    return {in, out};
  }

  const Box view = Camera::Main()->ViewBox();
  const Vec2 offset{0.25f, -0.125f};
  const Ref<Node> board = Node::Create("board");
  std::vector<Case> cases;
  Frame frame;
};

// Pictures of every shape about their pivots: off centre, flat and large, inside out, without a size, vast and endless.
const std::array<SpriteData, 6> kPictures{{
    {.bounds = {{-0.5f, -0.5f}, {0.5f, 0.5f}}, .pixelBounds = {{-0.52f, -0.51f}, {0.53f, 0.54f}}, .number = 1},
    {.bounds = {{0, 0}, {3, 0.2f}}, .pixelBounds = {{-0.01f, -0.02f}, {3.01f, 0.21f}}, .width = 2000, .number = 2},
    {.bounds = {{0.4f, 0.4f}, {-0.4f, -0.4f}}, .pixelBounds = {{0.4f, 0.4f}, {-0.4f, -0.4f}}, .number = 3},
    {.bounds = {}, .pixelBounds = {}, .number = 4},
    {.bounds = {{-1e30f, -1}, {1e30f, 1}}, .pixelBounds = {{-1e30f, -1}, {1e30f, 1}}, .number = 5},
    {.bounds = {{-2, -kInfinity}, {2, 1}}, .pixelBounds = {{-2, -kInfinity}, {2, 1}}, .number = 6},
}};

TEST_F(DrawingQuads, ArePlacedCulledAndColouredByThePlainSums) {
  // The plain sums add this same offset, so the board above the shown nodes must carry it before
  // the frame is built.
  board->drawOffset = offset;
  // On each edge of sight and a hair beyond it, as the plain sums find them.
  const Vec2 directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.6f, 0.8f}};
  int edges = 0;
  // The vast picture reaches 1e30 to each side and would still be in sight at 1e4, so sideways it
  // has no edge for the search to find.
  for (const SpriteData& picture : std::span(kPictures).first(3)) {
    for (const Vec2 direction : directions) {
      for (const bool flipped : {false, true}) {
        for (const bool tinted : {false, true}) {
          const auto [in, out] = Edge(picture, direction, flipped && !tinted);
          for (const float distance : {in, out})
            Show(picture, view.Center() + direction * distance - offset, 0, {1, 1}, false, flipped, tinted, {});
          edges += 2;
        }
      }
    }
  }
  // 3 pictures, 5 directions, 2 flips and 2 tints make 60 pairs, so edges is 120; of each pair the
  // nearer one is seen and the farther one is not.
  EXPECT_EQ(ExpectThePlainQuads(), static_cast<size_t>(edges / 2));

  // Poses, colours and materials of every kind, in and out of sight and nowhere.
  const Vec2 places[] = {{0, 0},     {3.3f, -1.7f},  view.max, view.min - Vec2{0.3f, 0},
                         {1e30f, 0}, {kInfinity, 0}, {0, kNaN}};
  const float angles[] = {0, 30, 90, 180, -45, 1e-3f};
  const Vec2 scales[] = {{1, 1}, {-2, 0.5f}, {0, 1}, {1e-30f, 1e30f}, {kInfinity, 1}, {1, kNaN}};
  const Color colors[] = {{1, 1, 1, 1},
                          {0.5f, 2, -1, 0.3f},
                          {1, 1, 1, 0},
                          {1, kNaN, 1, 1},
                          {1, 1, 1, kNaN},
                          {0.2f, 0.4f, 0.6f, 1.9f / 255},
                          {kInfinity, -kInfinity, 0, 0.75f}};
  const Color tints[] = {{1, 1, 1, 1}, {0.5f, 0.25f, 2, 0.5f}, {kNaN, 1, 1, 1}};
  const float transparencies[] = {0, 0.25f, 1};
  for (int i = 0; i < 1000; ++i) {
    // Each list advances at its own pace to mix the values. For i = 7 the tint is the second, the
    // angle 90 and the picture the one without a size; it is asked to be both flipped and tinted,
    // so the flip has no effect.
    const Look look{colors[i % std::size(colors)], tints[i / 5 % std::size(tints)],
                    transparencies[i / 13 % std::size(transparencies)], i % 17 == 0 ? 1.5f : 1};
    Show(kPictures[i / 2 % kPictures.size()], places[i % std::size(places)], angles[i / 3 % std::size(angles)],
         scales[i / 11 % std::size(scales)], i % 23 < 5, i % 3 == 1, i % 4 == 3, look);
  }
  // Includes the 60 edge cases seen before, which are still in the list. More than 100 of the new
  // thousand must be in sight too, or the comparison would cover too little.
  const size_t seen = ExpectThePlainQuads();
  EXPECT_GT(seen, static_cast<size_t>(edges / 2) + 100);
}

}  // namespace
}  // namespace engine
