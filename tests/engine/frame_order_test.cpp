#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/frame.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene_fixture.h"

namespace engine {
namespace {

/// A small square, drawn without a picture.
class Tile : public Drawable {
 public:
  void Draw(DrawList& list) override { list.Rectangle(node->World(), {{-kHalf, -kHalf}, {kHalf, kHalf}}); }

  static constexpr float kHalf = 0.02f;
};

class FrameOrder : public SceneTest {
 protected:
  static constexpr int kColumns = 100;
  static constexpr float kStep = 0.08f;

  FrameOrder() { Camera::Main(); }

  /// A tile at a place of its own in the view, which its quad tells again.
  Ref<Tile> Place(int number, Ref<Node> parent = {}) {
    const auto tile = Node::Create("tile", parent)->Add<Tile>();
    tile->node->SetPosition(PlaceOf(number));
    tiles.push_back(tile);
    return tile;
  }
  static Vec2 PlaceOf(int number) {
    return {static_cast<float>(number % kColumns) * kStep - 4, static_cast<float>(number / kColumns) * kStep - 4};
  }
  static int NumberOf(const Quad& quad) {
    const Vec2 at = quad.corners[0] + Vec2{Tile::kHalf + 4, Tile::kHalf + 4};
    return static_cast<int>(std::lround(at.y / kStep)) * kColumns + static_cast<int>(std::lround(at.x / kStep));
  }
  static Ref<SortingGroup> Group(Ref<Node> parent = {}) { return Node::Create("group", parent)->Add<SortingGroup>(); }

  /// The quads and batches of the frame.
  std::vector<uint8_t> Bytes() const {
    std::vector<uint8_t> all(frame.quads.size() * sizeof(Quad));
    if (!all.empty()) std::memcpy(all.data(), frame.quads.data(), all.size());
    for (const Batch& batch : frame.batches) {
      for (const int field : {batch.first, batch.count, batch.largePicture}) all.push_back(static_cast<uint8_t>(field));
    }
    return all;
  }

  std::vector<Ref<Tile>> tiles;
  Frame frame;
};

TEST_F(FrameOrder, LargeGroupsSortByLayerOrderDepthAndTree) {
  // Keys at the ends of their ranges and many ties, at the root and in a large group, with groups of one tile among
  // them; the layers a step apart, and then so far apart that the ranks are sorted all in one.
  for (const int between : {0, 1100}) {
    std::vector<std::string> layers{"back", "Default"};
    for (int i = 0; i < between; ++i) layers.push_back("between" + std::to_string(i));
    layers.insert(layers.end(), {"front", "top"});
    DefineSortingLayers(layers);
    const SortingLayer kLayers[] = {SortingLayer("back"), SortingLayer("Default"), SortingLayer("front"),
                                    SortingLayer("top")};
    const int kOrders[] = {INT_MIN, INT_MIN + 1, -70000, -1, 0, 0, 1, 65536, INT_MAX - 1, INT_MAX};
    const float kDepths[] = {0, 0, 0, 1, -1, 0.5f, 150, 3e38f};

    const Ref<Node> board = Node::Create("board");
    const auto large = Group(board);
    tiles.clear();
    for (int i = 0; i < 900; ++i) {
      Ref<Node> parent = i % 3 == 0 ? large->node : board;
      if (i % 10 == 1) {
        const auto single = Group(parent);
        single->sortingLayer = kLayers[i / 10 % 4];
        single->sortingOrder = kOrders[i / 7 % 10];
        single->sortAtRoot = i % 30 == 1;
        parent = single->node;
      }
      const auto tile = Place(i, parent);
      tile->sortingLayer = kLayers[i * 7 % 4];
      tile->sortingOrder = kOrders[i * 13 % 10];
      tile->node->SetLocalDepth(kDepths[i * 5 % 8]);
      if (i % 10 == 7) {
        // A group on the tile's own node.
        const auto own = tile->node->Add<SortingGroup>();
        own->sortingLayer = kLayers[i / 10 % 4];
        own->sortingOrder = kOrders[i / 3 % 10];
        own->sortAtRoot = i % 20 == 7;
      }
    }
    frame.Build();
    std::vector<int> drawn;
    for (const Quad& quad : frame.quads) drawn.push_back(NumberOf(quad));
    std::vector<int> each = drawn;
    std::ranges::sort(each);
    ASSERT_EQ(each.size(), tiles.size()) << between;
    for (int i = 0; i < static_cast<int>(each.size()); ++i) ASSERT_EQ(each[i], i) << between;
    for (size_t k = 1; k < drawn.size(); ++k) {
      EXPECT_TRUE(DrawsOnTop(*tiles[drawn[k]]->node, *tiles[drawn[k - 1]]->node))
          << between << " layers between: " << drawn[k - 1] << " before " << drawn[k];
    }
    Destroy(board);
    RunFrames(1);
  }
}

TEST_F(FrameOrder, RowsSortAsOneSortOfTheirKeys) {
  // Rows of tiles at the root and in a large group, each row a layer of its own, with orders that come in runs, in
  // reverse, at random with ties of order and depth, and from one end of their range to the other; rows of a few, of
  // a few dozen and of hundreds. The frame's order is the one that a sort by the drawing order gives.
  std::vector<std::string> names{"Default"};
  for (int i = 0; i < 20; ++i) names.push_back("row" + std::to_string(i));
  DefineSortingLayers(names);
  const float kDepths[] = {0, -2, 0.5f, 0, 3, -0.25f};
  const int kOrders[] = {INT_MIN, -1, 0, 1, INT_MAX};
  uint32_t random = 12345;
  const auto next = [&] { return random = random * 1103515245 + 12345, static_cast<int>(random >> 16); };
  for (int round = 0; round < 3; ++round) {
    tiles.clear();
    const Ref<Node> board = Node::Create("board");
    const auto large = Group(board);
    int number = 0, layer = 0;
    for (const int count : {10, 33, 200, 700}) {
      for (int row = 0; row < 5; ++row, ++layer) {
        for (int i = 0; i < count; ++i) {
          const auto tile = Place(number++, i % 5 == round ? large->node : board);
          tile->sortingLayer = SortingLayer(Name::Of(names[layer + 1]));
          int& order = tile->sortingOrder;
          switch (row) {
            case 0: order = i % 12 * 80 + i / 12 + round; break;
            case 1: order = 10000 - i * 100; break;
            case 2:
              order = next() % 8;
              tile->node->SetLocalDepth(kDepths[next() % 6]);
              break;
            case 3: order = kOrders[next() % 5]; break;
            default: order = i % 3 == 0 ? next() % 50 : 0; break;
          }
        }
      }
    }
    frame.Build();
    std::vector<int> drawn;
    for (const Quad& quad : frame.quads) drawn.push_back(NumberOf(quad));
    std::vector<int> sorted(tiles.size());
    for (int i = 0; i < static_cast<int>(sorted.size()); ++i) sorted[i] = i;
    std::ranges::sort(sorted, [&](int a, int b) { return DrawsOnTop(*tiles[b]->node, *tiles[a]->node); });
    EXPECT_EQ(drawn, sorted) << round;
    Destroy(board);
    RunFrames(1);
  }
}

TEST_F(FrameOrder, APlainFrameCopiesOutAsAMaskedOneDoes) {
  // With nothing masked the quads are copied out in one pass; one more tile, masked where no mask reaches it so that it
  // shows nowhere, makes the frame go the general way. Both must give the same frame, as the tiles reorder.
  const auto large = Group();
  std::vector<Ref<SortingGroup>> groups{large};
  for (int i = 0; i < 600; ++i) {
    Ref<Node> parent = i % 4 == 0 ? large->node : Ref<Node>{};
    if (i % 9 == 0) {
      groups.push_back(Group(parent));
      groups.back()->sortingOrder = i % 5;
      groups.back()->sortAtRoot = i % 27 == 0;
      parent = groups.back()->node;
    }
    Place(i, parent)->sortingOrder = i * 7919 % 5;
  }
  const auto hidden = Place(999);
  hidden->mask = MaskRule::Inside;
  for (int round = 0; round < 4; ++round) {
    hidden->node->SetActive(false);
    frame.Build();
    const auto plain = Bytes();
    hidden->node->SetActive(true);
    frame.Build();
    ASSERT_EQ(frame.quads.size(), tiles.size() - 1) << round;
    EXPECT_EQ(Bytes(), plain) << round;
    for (int i = round; i < static_cast<int>(tiles.size()) - 1; i += 5) tiles[i]->sortingOrder = (i + round) % 6 - 2;
    for (size_t i = round; i < groups.size(); i += 3) groups[i]->sortingOrder = -groups[i]->sortingOrder;
    RunFrames(1);
  }
}

TEST_F(FrameOrder, AGroupOfOneIsMaskedByItsOwnKey) {
  // A mask of a figure reaches the groups in it by their keys, not by those of what is in them, and a group's own mask
  // keeps it apart. A group of one ties by its own place in the tree, before a group in it that is sorted at the root.
  const auto figure = Group();
  const auto mask = figure->node->Add<SpriteMask>();
  mask->size = {10, 10};
  mask->customRange = true;
  mask->frontOrder = 5;
  const auto reached = Group(figure->node), passed = Group(figure->node), own = Group(figure->node);
  reached->sortingOrder = 5;
  passed->sortingOrder = 9;
  own->sortingOrder = 9;
  own->node->Add<SpriteMask>()->size = {10, 10};
  const Ref<Tile> inReached = Place(0, reached->node), inPassed = Place(1, passed->node);
  Place(2, own->node);
  // Groups on the tiles' own nodes.
  Place(5, figure->node)->node->Add<SortingGroup>()->sortingOrder = 5;
  tiles.back()->sortingOrder = 9;
  Place(6, figure->node)->node->Add<SortingGroup>()->sortingOrder = 9;
  tiles.back()->sortingOrder = 5;
  inReached->sortingOrder = 9;
  inPassed->sortingOrder = 5;
  for (const auto& tile : tiles) tile->mask = MaskRule::Inside;
  const auto holder = Group(), escaped = Group(holder->node);
  escaped->sortAtRoot = true;
  Place(3, escaped->node);
  Place(4, holder->node);
  frame.Build();
  std::vector<int> drawn;
  for (const Quad& quad : frame.quads) {
    drawn.push_back(NumberOf(quad));
    EXPECT_EQ(quad.maskCount, drawn.back() == 3 || drawn.back() == 4 ? 0 : 1) << drawn.back();
  }
  EXPECT_EQ(drawn, (std::vector{0, 5, 2, 4, 3}));
}

TEST_F(FrameOrder, AClipReachesOnlyWhatIsBelowItsNode) {
  struct Cut : Clipper {
    Box box;
    Box ClipBox() const override { return box; }
  };
  // Row 0 of the tiles: 0 at x = -4, each 0.08 further right.
  const Ref<Node> outer = Node::Create("outer"), inner = Node::Create("inner", outer);
  outer->Add<Cut>()->box = {{-4.1f, -4.1f}, {-3.5f, -3.9f}};
  inner->Add<Cut>()->box = {{-3.75f, -4.1f}, {-3, -3.9f}};
  Place(0, outer);
  Place(9, outer);
  Place(1, inner);
  Place(4, inner);
  Place(10);
  frame.Build();
  std::vector<std::pair<int, int>> drawn;
  for (const Quad& quad : frame.quads) drawn.push_back({NumberOf(quad), quad.clip});
  EXPECT_EQ(drawn, (std::vector<std::pair<int, int>>{{4, 2}, {0, 1}, {10, 0}}));
}

}  // namespace
}  // namespace engine
