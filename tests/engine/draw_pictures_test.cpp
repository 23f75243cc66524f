#include <array>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "engine/assets/component_class.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/frame.h"
#include "engine/render/picture_pack.h"
#include "engine/scene_fixture.h"

namespace engine {

/// Many pictures on its node, each in its own pose and tint, drawn one call at a time or written together.
class PictureSet : public Drawable {
 public:
  enum class Way { EachCall, Together, OneShape };
  struct Shown {
    Sprite sprite;
    Affine pose;
    Color tint;
  };

  std::vector<Shown> shown;
  Way way = Way::EachCall;

  void Draw(DrawList& list) override {
    const Affine& world = node->World();
    if (way == Way::EachCall) {
      for (const auto& [sprite, pose, tint] : shown) list.Picture(sprite, world * pose, tint);
      return;
    }
    DrawList::Pictures pictures(list, shown.size());
    if (way == Way::Together) {
      for (const auto& [sprite, pose, tint] : shown) pictures.Picture(sprite, world * pose, tint);
      return;
    }
    // All show the first one's sprite.
    const DrawList::Pictures::Shape shape = pictures.Prepare(shown.front().sprite);
    for (const auto& [sprite, pose, tint] : shown) pictures.Picture(shape, world * pose, tint);
  }
};

COMPONENT(PictureSet, Drawable);

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity(), kNaN = std::numeric_limits<float>::quiet_NaN();

/// Only what drawing one reads: its extent, its number, and its pixels' size, which tells whether it is large.
SpriteData PictureOf(Box pixels, uint16_t number, uint16_t width = 64, uint16_t height = 64) {
  SpriteData picture{.bounds = pixels, .pixelBounds = pixels, .number = number};
  picture.width = width;
  picture.height = height;
  return picture;
}

// Off centre, flat and large, inside out, without a size, vast, endless, and tall and large.
const std::array<SpriteData, 7> kPictures{
    PictureOf({{-0.52f, -0.51f}, {0.53f, 0.54f}}, 1),
    PictureOf({{-0.01f, -0.02f}, {3.01f, 0.21f}}, 2, 2000),
    PictureOf({{0.4f, 0.4f}, {-0.4f, -0.4f}}, 3),
    PictureOf({}, 4),
    PictureOf({{-1e30f, -1}, {1e30f, 1}}, 5),
    PictureOf({{-2, -kInfinity}, {2, 1}}, 6),
    PictureOf({{-1, -3}, {1, 3}}, UINT16_MAX, 64, 1017),
};

/// Particles write their quads together: every byte of every quad, and which are seen, must be as when each picture
/// is drawn by its own call, whatever the pose, colour, material or place of the drawable.
class DrawingPictures : public SceneTest {
 protected:
  /// The quads, and the draw calls as first quad, count and large picture.
  std::pair<std::vector<Quad>, std::vector<std::array<int, 3>>> Drawn(PictureSet::Way way) {
    for (const auto& set : sets) set->way = way;
    frame.Build();
    std::vector<std::array<int, 3>> calls;
    for (const Batch& batch : frame.batches) calls.push_back({batch.first, batch.count, batch.largePicture});
    return {frame.quads, calls};
  }

  void ExpectTheSameQuads(PictureSet::Way way) {
    const auto [each, eachCalls] = Drawn(PictureSet::Way::EachCall);
    const auto [together, calls] = Drawn(way);
    EXPECT_GT(each.size(), 300u);
    EXPECT_LT(each.size(), sets.size() * sets.front()->shown.size());
    ASSERT_EQ(together.size(), each.size());
    for (size_t i = 0; i < each.size(); ++i)
      EXPECT_EQ(std::memcmp(&together[i], &each[i], sizeof(Quad)), 0) << "quad " << i;
    // Large pictures are batched on their own.
    EXPECT_EQ(calls, eachCalls);
    EXPECT_GT(calls.size(), 2u);
  }

  const Box view = Camera::Main()->ViewBox();
  const Ref<Node> board = Node::Create("board");
  std::vector<Ref<PictureSet>> sets;
  Frame frame;
};

TEST_F(DrawingPictures, TogetherAreTheQuadsOfOneCallEach) {
  board->drawOffset = {0.25f, -0.125f};
  const Vec2 places[] = {view.Center(),          {3.3f, -1.7f}, view.max,       view.min - Vec2{0.3f, 0},
                         {view.max.x + 0.5f, 0}, {1e30f, 0},    {kInfinity, 0}, {0, kNaN}};
  const Vec2 axes[] = {{1, 0}, {-0.5f, 0.8f}, {0, 0}, {1e-30f, 1e30f}, {kInfinity, 1}, {1, kNaN}, {-1, -0}};
  // Plain, over and under the range, clear, NaN, just short of a step of alpha, and endless.
  const Color tints[] = {{1, 1, 1, 1},
                         {0, 0, 0, 1},
                         {0.5f, 2, -1, 0.3f},
                         {1, 1, 1, 0},
                         {kNaN, 1, 1, 1},
                         {1, 1, 1, kNaN},
                         {0.3f, 0.6f, 0.9f, 1.4f / 255},
                         {-kInfinity, kInfinity, 0.5f, 0.75f}};
  const Material materials[] = {{},
                                {.brightness = 1.5f, .gray = 0.5f},
                                {.transparency = 0.25f, .wash = {1, 0, 0, 0.5f}, .glow = true},
                                {.transparency = 1}};
  for (size_t set = 0; set < 12; ++set) {
    const auto node = Node::Create("set", board);
    node->SetLocalPose(set % 3 == 0 ? Vec2{} : places[set % std::size(places)], set * 25.f, {set % 4 ? 1.f : -2, 1});
    const auto pictures = node->Add<PictureSet>();
    pictures->color = set % 5 == 4 ? Color{0.5f, 1, 0.25f, 0.8f} : Colors::White;
    pictures->material = materials[set % std::size(materials)];
    pictures->sortingOrder = static_cast<int>(set);
    const SpriteData& picture = kPictures[set % kPictures.size()];
    for (size_t i = 0; i < 300; ++i) {
      // Mostly the set's own picture, sometimes another one or none.
      const Sprite sprite = i % 7 == 3    ? Sprite(&kPictures[i % kPictures.size()])
                            : i % 29 == 5 ? Sprite()
                                          : Sprite(&picture);
      const Vec2 right = axes[i / 3 % std::size(axes)];
      const Vec2 up = i % 11 == 0 ? right : Vec2{-right.y, right.x};
      const Vec2 place = places[i % std::size(places)] + Vec2{static_cast<float>(i % 13) - 6, 0.5f * (i % 5)};
      pictures->shown.push_back({sprite, {i % 2 ? -right : right, up, place}, tints[i / 2 % std::size(tints)]});
    }
    sets.push_back(pictures);
  }

  ExpectTheSameQuads(PictureSet::Way::Together);

  // With one shape for all, each shows the set's own picture.
  for (const auto& set : sets) {
    const Sprite own(&kPictures[static_cast<size_t>(set->sortingOrder) % kPictures.size()]);
    for (auto& shown : set->shown) shown.sprite = own;
  }
  ExpectTheSameQuads(PictureSet::Way::OneShape);
}

}  // namespace
}  // namespace engine
