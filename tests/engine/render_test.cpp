#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <set>

#include "bake/pictures.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame.h"
#include "engine/render/line_renderer.h"
#include "engine/render/picture_store.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Pictures baked from sources and with a cache of their own.
struct Studio {
  std::filesystem::path folder = testing::TempDir() + "quillmere-pictures-" + std::to_string(getpid());

  Studio() {
    unsetenv("QUILLMERE_BAKE_CACHE");
    std::filesystem::create_directories(folder);
  }
  ~Studio() { std::filesystem::remove_all(folder); }

  void Write(const std::string& file, const std::string& parts) const {
    std::ofstream(folder / file) << "<svg><defs>" << parts << "</defs></svg>";
  }
  bake::PictureReport Bake(std::vector<bake::WantedPicture> pictures, std::vector<bake::ComposedPicture> flat = {}) {
    return bake::BakePictures({folder, folder, folder, pictures, flat});
  }
};

TEST(PictureBaker, RendersAgainOnlyWhatAChangeReaches) {
  Studio studio;
  const auto bakeWithEye = [&](const std::string& radius) {
    studio.Write("a.svg", "<circle id='eye' r='" + radius + "'/><circle id='ball' r='9'/>");
    studio.Write("b.svg", "<g id='face'><use href='a.svg#eye'/></g>");
    return studio.Bake({{"a#eye"}, {"a#ball"}, {"b#face"}}).rendered;
  };
  EXPECT_EQ(bakeWithEye("3"), 3);
  EXPECT_EQ(bakeWithEye("3"), 0);
  EXPECT_EQ(bakeWithEye("4"), 2);
}

TEST(PictureBaker, NamesEachMistake) {
  const std::pair<std::string, std::string> cases[] = {
      {"<g id='other'/>", "a.svg has no part 'p'"},
      {"<use id='p' href='gone.svg#q'/>", "no file gone.svg"},
      {"<g id='q'/><use id='p' href='#q'/>", "must name its file"},
      {"<rect id='p' fill='url(#lost)'/>", "no part 'lost'"},
      {"<g id='p'><use href='a.svg#p'/></g>", "uses itself"},
      {"<g id='p'>", "a.svg: "},
  };
  Studio studio;
  for (const auto& [parts, message] : cases) {
    studio.Write("a.svg", parts);
    EXPECT_THAT(studio.Bake({{"a#p"}}).errors, ElementsAre(HasSubstr(message)));
  }
}

class Drawing : public SceneTest {
 protected:
  static void SetUpTestSuite() {
    if (Sprite::Find("square")) return;
    Studio studio;
    studio.Write("paints.svg", R"x(<linearGradient id="g"><stop stop-color="#00f"/></linearGradient>
        <rect id="blue" width="100" height="100" fill="url(#g)"/>)x");
    studio.Write("test.svg", R"(<rect id="square" x="-50" y="-50" width="100" height="100" fill="currentColor"/>
        <circle id="disc" r="50"/><use id="blue" href="paints.svg#blue"/>
        <rect id="wall" x="-500" y="-50" width="1000" height="100" fill="#0f0"/>
        <g id="backdrop"><rect x="-1300" y="-750" width="1300" height="1500" fill="#f00"/>
          <rect y="-750" width="1301" height="1500" fill="#00f"/><rect x="-400" y="-100" width="200" height="200" fill="#0f0"/></g>)");
    const bake::ComposedPicture pair{"pair", {{"test#blue"}, {"test#square@#ffffff", {.origin = {0, 1}}, Colors::Red}}};
    ASSERT_THAT(studio
                    .Bake({{"test#square@#ffffff", {"square"}},
                           {"test#disc"},
                           {"test#blue"},
                           {"test#wall"},
                           {"test#backdrop"},
                           {"test#backdrop@#ffffff", {"backdrop2"}}},
                          {pair})
                    .errors,
                IsEmpty());
    PictureStore::Mount(studio.folder / kPicturePackFile);
  }

  static Ref<SpriteRenderer> Show(Vec2 at, Ref<Node> parent = {}, std::string_view picture = "square") {
    const auto shown = Node::Create("shown", parent)->Add<SpriteRenderer>();
    shown->node->SetPosition(at);
    shown->sprite = Sprite::Load(picture);
    return shown;
  }
  static Ref<SortingGroup> Group(Ref<Node> parent = {}) { return Node::Create("group", parent)->Add<SortingGroup>(); }
  /// A sorted figure of three parts a little apart, the middle one tinted half see-through if it is flattened.
  static Ref<SortingGroup> Figure(Ref<Node> board, Vec2 at, int order, bool flatten, float spacing,
                                  const std::array<int, 3>& partOrders) {
    const auto figure = Group(board);
    figure->sortingOrder = order;
    figure->flatten = flatten;
    for (int part = 0; part < 3; ++part)
      Show(at + Vec2{spacing * part, 0}, figure->node)->sortingOrder = partOrders[part];
    if (flatten) figure->node->Child(1)->Get<SpriteRenderer>()->color = Colors::Red.WithAlpha(0.5f);
    return figure;
  }
  /// Of the loose sprites of a wide board, some lie deeper, some are switched off and some are masked.
  static void Vary(SpriteRenderer& shown, int i, bool masked) {
    if (i % 7 == 0) shown.node->SetDepth(static_cast<float>(i % 3));
    if (i % 11 == 0) shown.node->SetActive(false);
    if (masked && i % 13 == 0) shown.mask = MaskRule::Inside;
  }

  /// The x of each quad, in the order of drawing.
  std::vector<int> Drawn() {
    frame.Build();
    std::vector<int> places;
    for (const Quad& quad : frame.quads) places.push_back(std::lround((quad.corners[0].x + quad.corners[1].x) / 2));
    return places;
  }

  /// Builds frames on one thread and with the board's children walked in parts, round after round as they move, and
  /// expects them to be the same, quad for quad and batch for batch.
  void ExpectTheSameInParts(const Ref<Node>& board, size_t leastQuads) {
    // A batch ends only where a large picture other than its own comes, or where the target changes.
    const auto checkBatches = [](const Frame& built) {
      int next = 0, large = -1;
      for (const Batch& batch : built.batches) {
        ASSERT_EQ(batch.first, next);
        const Quad& first = built.quads[batch.first];
        if (next > 0 && batch.target == (&batch - 1)->target) {
          EXPECT_TRUE(first.paint == Paint::LargePicture && first.picture != large) << "batch at " << next;
        }
        large = -1;
        for (const Quad& quad : std::span(built.quads).subspan(batch.first, batch.count)) {
          if (quad.paint != Paint::LargePicture) continue;
          EXPECT_TRUE(large == -1 || large == quad.picture) << "batch at " << next;
          large = quad.picture;
        }
        EXPECT_EQ(batch.largePicture, large);
        next += batch.count;
      }
      EXPECT_EQ(next, static_cast<int>(built.quads.size()));
    };
    const auto bytes = [](const Frame& built) {
      std::vector<uint8_t> all(reinterpret_cast<const uint8_t*>(built.quads.data()),
                               reinterpret_cast<const uint8_t*>(built.quads.data() + built.quads.size()));
      for (const Batch& batch : built.batches) all.push_back(static_cast<uint8_t>(batch.count));
      all.push_back(static_cast<uint8_t>(built.shapes.size()));
      return all;
    };
    const int partsFrom = Frame::partsFrom;
    for (int round = 0; round < 3; ++round) {
      Frame::partsFrom = 0;
      frame.Build();
      const auto alone = bytes(frame);
      Frame::partsFrom = 256;
      frame.Build();
      EXPECT_GT(frame.quads.size(), leastQuads);
      EXPECT_EQ(bytes(frame), alone) << "round " << round;
      checkBatches(frame);
      EXPECT_GT(frame.DrawCalls(), 2);
      for (int i = 0; i < board->ChildCount(); i += 3) {
        board->Child(i)->SetPosition(board->Child(i)->Position() + Vec2{0.3f, 0});
      }
      RunFrames(1);
    }
    Frame::partsFrom = partsFrom;
  }

  Frame frame;
};

TEST_F(Drawing, SortsByLayerOrderDepthAndTreeWithGroupsAsOne) {
  const auto group = Group(), nested = Group(group->node), escaped = Group(group->node);
  group->sortingOrder = nested->sortingOrder = 5;
  escaped->sortAtRoot = true;
  escaped->sortingOrder = INT_MAX;
  const RefList<SpriteRenderer> shown{Show({0, 0}),
                                      Show({1, 0}),
                                      Show({2, 0}),
                                      Show({3, 0}),
                                      Show({4, 0}, nested->node),
                                      Show({5, 0}, group->node),
                                      Show({6, 0}, escaped->node),
                                      Show({7, 0})};
  shown[0]->sortingLayer = SortingLayer("front");
  shown[0]->sortingOrder = INT_MIN;
  shown[3]->node->SetDepth(1);
  shown[4]->sortingLayer = SortingLayer("back");
  shown[5]->sortingOrder = 4;
  shown[7]->sortingOrder = 6;

  const std::vector<int> order = Drawn();
  ASSERT_THAT(order, ElementsAre(3, 1, 2, 5, 4, 7, 6, 0));
  for (size_t a = 0; a < order.size(); ++a) {
    for (size_t b = 0; b < order.size(); ++b)
      EXPECT_EQ(DrawsOnTop(*shown[order[a]]->node, *shown[order[b]]->node), a > b);
  }
}

TEST_F(Drawing, SortsSmallAndLargeGroupsAlike) {
  // Orders with many ties, so that the tree's order decides much; groups of both sizes take the same rule.
  for (const int count : {12, 300}) {
    const auto group = Group();
    std::vector<std::pair<int, int>> expected;
    for (int i = 0; i < count; ++i) {
      const int order = (i * 7919) % 5;
      Show({static_cast<float>(i) / count, 0}, group->node)->sortingOrder = order;
      expected.push_back({order, i});
    }
    std::ranges::sort(expected);
    frame.Build();
    std::vector<std::pair<int, int>> drawn;
    for (const Quad& quad : frame.quads) {
      const int i = static_cast<int>(std::lround((quad.corners[0].x + quad.corners[1].x) / 2 * count));
      drawn.push_back({(i * 7919) % 5, i});
    }
    EXPECT_EQ(drawn, expected) << count << " items";
    Destroy(group->node);
    RunFrames(1);
  }
}

TEST_F(Drawing, LeavesOutWhatCannotBeSeen) {
  Show({0, 0})->SetEnabled(false);
  Show({1, 0})->node->SetActive(false);
  Show({2, 0})->node->SetDepth(Camera::kMainDepth - 1);
  Show({3, 0}, Show({4, 0})->node)->node->Parent()->opacity = 0;
  Show({20, 0});
  Show({30, 0})->node->drawOffset = {-25, 0};
  EXPECT_THAT(Drawn(), ElementsAre(5));
}

TEST_F(Drawing, MaskedFiguresShareOneDrawCall) {
  Show({}, {}, "test#wall");
  for (int i = 0; i < 100; ++i) {
    const auto figure = Group();
    figure->node->Add<SpriteMask>();
    Show({}, figure->node)->mask = MaskRule::Outside;
  }
  frame.Build();
  EXPECT_EQ(frame.DrawCalls(), 1);
  EXPECT_EQ(frame.quads.back().maskCount, 1);
}

TEST_F(Drawing, EachChangeShowsInTheNextFrame) {
  // The main camera's quads stay where they were drawn for as long as their order allows; a second camera's are always
  // copied out in order, as the main camera's once were. Both must agree, frame after frame, with a frame built afresh.
  const auto twin = Node::Create("twin")->Add<Camera>();
  twin->node->SetDepth(Camera::kMainDepth);
  const auto figure = Group();
  const RefList<SpriteRenderer> shown{Show({0, 0}), Show({1, 0}, figure->node), Show({2, 0}, figure->node),
                                      Show({3, 0}), Show({4, 0})};
  Ref<SortingGroup> escaped;
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"moves",
       [&] {
         shown[0]->node->SetPosition({0, 1});
       }},
      {"changes picture", [&] { shown[1]->sprite = Sprite::Load("test#disc"); }},
      {"changes colour", [&] { shown[2]->color = Colors::Red; }},
      {"goes behind", [&] { shown[4]->sortingOrder = -1; }},
      {"comes in front", [&] { shown[0]->sortingOrder = 1; }},
      {"goes back to its place", [&] { shown[0]->sortingOrder = shown[4]->sortingOrder = 0; }},
      {"is hidden", [&] { shown[3]->node->SetActive(false); }},
      {"shows again", [&] { shown[3]->node->SetActive(true); }},
      {"is sorted at the root from within the group",
       [&] {
         escaped = Group(figure->node);
         escaped->sortAtRoot = true;
         escaped->sortingOrder = -1;
         shown[0]->sortingOrder = -2;
         Show({5, 0}, escaped->node);
       }},
      {"leaves again",
       [&] {
         Destroy(escaped->node);
         shown[0]->sortingOrder = 0;
         RunFrames(1);
       }},
      {"is masked away", [&] { shown[1]->mask = MaskRule::Inside; }},
      {"fades as a whole",
       [&] {
         figure->flatten = true;
         shown[2]->color = Colors::Red.WithAlpha(0.5f);
       }},
      {"joins the group", [&] { shown[3]->node->SetParent(figure->node); }},
      {"is destroyed",
       [&] {
         Destroy(shown[2]->node);
         RunFrames(1);
       }},
  };
  // Masks are numbered in the order in which the cameras reach them.
  const auto plain = [](std::span<const Quad> quads) {
    std::vector<Quad> copies(quads.begin(), quads.end());
    for (Quad& quad : copies) quad.firstMask = 0;
    return std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(copies.data()),
                                reinterpret_cast<const uint8_t*>(copies.data() + copies.size()));
  };
  frame.Build();
  for (const auto& [what, change] : changes) {
    const auto before = plain(frame.quads);
    change();
    frame.Build();
    Frame fresh;
    fresh.Build();
    const std::span quads(frame.quads);
    ASSERT_EQ(quads.size() % 2, 0u) << what;
    EXPECT_EQ(plain(quads.first(quads.size() / 2)), plain(quads.last(quads.size() / 2))) << what;
    EXPECT_EQ(plain(quads), plain(fresh.quads)) << what;
    EXPECT_NE(plain(quads), before) << what;
    // Nothing is drawn twice: a group that is emitted whole must not also have its parts emitted elsewhere.
    std::set<std::vector<uint8_t>> distinct;
    for (const Quad& quad : quads.first(quads.size() / 2)) distinct.insert(plain({&quad, 1}));
    EXPECT_EQ(distinct.size(), quads.size() / 2) << what;
  }
}

TEST_F(Drawing, AWideTreeDrawsTheSameOnSeveralThreads) {
  // A node with many children has them walked in parts on other threads; parts with what only the main thread may
  // draw or read (a mask, a line) are walked again there. The frame must be that of one thread, quad for quad.
  const Ref<Node> board = Node::Create("board");
  for (int i = 0; i < 700; ++i) {
    const Vec2 at{static_cast<float>(i % 40) / 4 - 5, static_cast<float>(i / 40) / 4 - 2};
    if (i % 5 == 0) {
      const auto figure = Figure(board, at, i % 3, i % 35 == 0, 0.1f, {0, -1, -2});
      if (i % 45 == 0) {
        const auto escaped = Group(figure->node);
        escaped->sortAtRoot = true;
        Show(at, escaped->node);
      }
    } else {
      const auto shown = Show(at, board);
      shown->sortingOrder = (i * 7919) % 4;
      Vary(*shown, i, true);
    }
    if (i == 333) board->Child(board->ChildCount() - 1)->Add<SpriteMask>();
    if (i == 501) Node::Create("line", board)->Add<LineRenderer>()->points = {{0, 0}, {1, 1}};
    if (i % 97 == 0) Show(at, board, i % 2 ? "test#backdrop" : "backdrop2")->sortingOrder = i % 4;
  }
  ExpectTheSameInParts(board, 800);
}

TEST_F(Drawing, AWideTreeCopiesOutTheSameOnSeveralThreads) {
  // Enough items at the root to be merged and copied out in many shares. Masks and flattening keep to one corner, so
  // that the other shares are planned on the crew, with groups nested in groups, groups holding a large picture and
  // groups that leave for the root.
  const Ref<Node> board = Node::Create("board");
  for (int i = 0; i < 2400; ++i) {
    const Vec2 at{static_cast<float>(i % 60) / 6 - 5, static_cast<float>(i / 60) / 8 - 2.5f};
    if (i % 6 == 0) {
      const auto figure = Figure(board, at, i % 3, i == 120, 0.05f, {0, 1, 0});
      if (i % 24 == 0) {
        const auto nested = Group(figure->node);
        nested->sortingOrder = -1;
        Show(at, nested->node);
        Show(at, nested->node, i % 48 == 0 ? "test#backdrop" : "square")->node->SetScale(0.01f);
      }
      if (i % 90 == 0) {
        const auto escaped = Group(figure->node);
        escaped->sortAtRoot = true;
        escaped->sortingOrder = 2;
        Show(at, escaped->node);
      }
    } else {
      const bool large = i % 400 == 1;
      const auto shown = Show(at, board, large ? "backdrop2" : "square");
      shown->sortingOrder = large ? i / 400 % 3 : (i * 7919) % 4;
      Vary(*shown, i, i < 300);
    }
    if (i == 150) board->Child(board->ChildCount() - 1)->Add<SpriteMask>();
  }
  ExpectTheSameInParts(board, 3000);
}

/// All that a frame holds, byte for byte: its views, batches, quads and shapes.
std::vector<uint8_t> Contents(const Frame& frame) {
  std::vector<uint8_t> all;
  const auto add = [&](const auto& value) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
    all.insert(all.end(), bytes, bytes + sizeof value);
  };
  for (const View& view : frame.views) add(view);
  for (const Batch& batch : frame.batches) {
    for (const int field : {batch.first, batch.count, batch.largePicture, static_cast<int>(batch.target)}) add(field);
  }
  for (const Quad& quad : frame.quads) add(quad);
  for (const Shape& shape : frame.shapes) add(shape);
  return all;
}

TEST_F(Drawing, AFrameFinishedDuringTheNextStepIsThatOfItsOwnStep) {
  // A frame is started, and the scene then changes and steps before it is finished: it must be the frame built at once
  // before the change, view for view and quad for quad. A wide board is walked in parts, with flattened figures,
  // masks, large pictures and a clip; a second camera sees it all again, so that its clip comes after the first
  // camera's masks, or after its clips alone once the mask is switched off.
  struct Cut : Clipper {
    Box ClipBox() const override { return {{-4, -2}, {0, 0}}; }
  };
  const int partsFrom = Frame::partsFrom;
  Frame::partsFrom = 256;
  const auto twin = Node::Create("twin")->Add<Camera>();
  twin->node->SetDepth(Camera::kMainDepth);
  twin->viewport = {{0.5f, 0}, {1, 0.5f}};
  const Ref<Node> board = Node::Create("board");
  for (int i = 0; i < 900; ++i) {
    const Vec2 at{static_cast<float>(i % 40) / 4 - 5, static_cast<float>(i / 40) / 4 - 3};
    if (i % 5 == 0) {
      Figure(board, at, i % 3, i % 35 == 0, 0.1f, {0, -1, -2});
    } else {
      const auto shown = Show(at, board, i % 97 == 1 ? "backdrop2" : "square");
      shown->sortingOrder = (i * 7919) % 4;
      Vary(*shown, i, true);
    }
  }
  const Ref<Node> mask = board->Child(333);
  mask->Add<SpriteMask>()->size = {4, 4};
  const Ref<Node> clipped = Node::Create("clipped");
  clipped->Add<Cut>();
  for (int i = 0; i < 5; ++i) Show({-1.5f * static_cast<float>(i), -1}, clipped);

  const auto change = [&](int round) {
    for (int i = round; i < board->ChildCount(); i += 4) {
      board->Child(i)->SetPosition(board->Child(i)->Position() + Vec2{0.2f, 0.1f});
    }
    for (int i = round; i < board->ChildCount(); i += 9) {
      if (const auto shown = board->Child(i)->Get<SpriteRenderer>()) shown->sortingOrder = 3 - shown->sortingOrder;
    }
    Destroy(board->Child(round * 7 + 1));
    Show({0.3f, 0.4f}, board)->mask = MaskRule::Outside;
    mask->SetActive(round % 2 == 1);
    RunFrames(1);
  };
  for (int round = 0; round < 4; ++round) {
    Frame atOnce;
    atOnce.Build();
    ASSERT_EQ(atOnce.views.size(), 2u);
    frame.Start();
    change(round);
    if (round == 2) {
      // Built at once while the started frame is still being finished.
      Frame meanwhile, again;
      meanwhile.Build();
      again.Build();
      EXPECT_EQ(Contents(meanwhile), Contents(again));
      EXPECT_NE(Contents(meanwhile), Contents(atOnce));
    }
    frame.Finish();
    EXPECT_EQ(Contents(frame), Contents(atOnce)) << "round " << round;
    // The mask adds shapes while it is switched on, besides a clip for each camera.
    EXPECT_EQ(frame.shapes.size() > 3, round % 2 == 0) << "round " << round;
  }
  Frame::partsFrom = partsFrom;
}

TEST(QuadBuffers, KeepTheirQuadsAsTheyGrow) {
  QuadBuffer quads;
  for (uint16_t i = 0; i < 5; ++i) quads.push_back({.picture = i});
  // Appended to itself, it grows while the quads are read from the block that it leaves.
  for (int round = 0; round < 4; ++round) quads.Append(quads);
  ASSERT_EQ(quads.size(), 80u);
  const QuadBuffer copy = quads;
  for (size_t i = 0; i < copy.size(); ++i) ASSERT_EQ(copy[i].picture, i % 5) << i;
  quads.Shrink(3);
  EXPECT_EQ(quads.Extend(2), quads.data() + 3);
  EXPECT_EQ(quads.size(), 5u);
  EXPECT_EQ(std::vector<Quad>(copy).size(), 80u);
}

TEST(Colours, TakeTheSameBytesFourAtATime) {
  const float shares[] = {-1,           -0.f,   0, 1e-40f, 0.001f,   0.5f / 255, 0.5f,
                          100.5f / 255, 0.998f, 1, 1.5f,   INFINITY, -INFINITY,  NAN};
  const size_t count = std::size(shares);
  for (size_t i = 0; i < count; ++i) {
    const Color color{shares[i], shares[(i + 3) % count], shares[(i + 6) % count], shares[(i + 9) % count]};
    const Rgba bytes{Rgba::Byte(color.r), Rgba::Byte(color.g), Rgba::Byte(color.b), Rgba::Byte(color.a)};
    EXPECT_EQ(Rgba::Of(color), bytes) << color.r << " " << color.g << " " << color.b << " " << color.a;
  }
}

class Pixels : public Drawing {
 protected:
  struct Sample {
    Vec2 at;
    Color color;
  };

  void Expect(std::initializer_list<Sample> samples) {
    const Screenshot shot = renderer.Capture();
    for (const auto& [at, color] : samples) {
      const Vec2 pixel = Camera::Main()->WorldToScreen(at);
      const Rgba seen = shot.At(ToInt(pixel.x), shot.height - 1 - ToInt(pixel.y)), wanted = Rgba::Of(color);
      EXPECT_LE(std::abs(seen.r - wanted.r) + std::abs(seen.g - wanted.g) + std::abs(seen.b - wanted.b), 9)
          << fmt::format("at {}, {}: {} {} {}", at.x, at.y, seen.r, seen.g, seen.b);
    }
  }

  Window window{{.offScreen = true}};
  Renderer renderer;
};

TEST_F(Pixels, BakedPicturesKeepTheirPivotsAndPaints) {
  Show({0, 0}, {}, "pair");
  Show({-3, 0}, {}, "test#blue")->flipX = true;
  Show({0, -3}, {}, "test#wall");
  Expect({{{0.5f, -0.5f}, Colors::Blue},
          {{0, 1}, Colors::Red},
          {{-3.5f, -0.5f}, Colors::Blue},
          {{-2.5f, -0.5f}, Colors::Black},
          {{4, -3}, Colors::Green}});
}

TEST_F(Pixels, TheGameLoopShowsAFrameLeftToTheDrawingThreadAStepLate) {
  // A frame closed at once is shown at once. One walked in parts, whose close is finished on the drawing thread while
  // the next step runs, is shown by the draw after that step; the first such is shown at once and again by the next
  // draw. A capture always shows the scene as it stands.
  const int partsFrom = Frame::partsFrom;
  const Ref<Node> board = Node::Create("board");
  for (int i = 0; i < 64; ++i) Node::Create("empty", board);
  const auto shown = Show({-3, 0}, board);
  shown->color = Colors::Red;
  const auto red = [](Vec2 at) {
    const Vec2 pixel = Camera::Main()->WorldToScreen(at);
    Rgba seen;
    glReadPixels(ToInt(pixel.x), ToInt(pixel.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &seen);
    return seen.r > 200 && seen.g < 50;
  };
  const Vec2 places[] = {{-3, 0}, {3, 0}, {0, 3}, {0, -3}, {-3, -3}, {3, 3}};
  const auto stepTo = [&](int place) {
    shown->node->SetPosition(places[place]);
    RunFrames(1);
    renderer.Draw();
  };
  renderer.Draw();
  EXPECT_TRUE(red(places[0]));
  stepTo(1);
  EXPECT_TRUE(red(places[1]));

  Frame::partsFrom = 64;
  stepTo(2);
  EXPECT_TRUE(red(places[2]));
  for (int place = 3; place < 5; ++place) {
    stepTo(place);
    EXPECT_TRUE(red(places[place - 1])) << place;
    EXPECT_FALSE(red(places[place])) << place;
  }
  Expect({{places[4], Colors::Red}});

  // Back on the main thread alone, the late frame is drawn and the new one over it at once.
  Frame::partsFrom = partsFrom;
  stepTo(5);
  EXPECT_TRUE(red(places[5]));
  EXPECT_FALSE(red(places[4]));
}

// Shown at no size and then small, it is kept at a quarter of its size; shown larger, it is made again from the full
// picture.
TEST_F(Pixels, ALargePictureKeptSmallerStillFillsItsPlace) {
  ASSERT_TRUE(Sprite::Load("test#backdrop").Baked()->IsLarge());
  const auto shown = Show({0, 0}, {}, "test#backdrop");
  shown->node->SetScale(0);
  renderer.Capture();
  shown->node->SetScale(0.25f);
  Expect(
      {{{-2.5f, 1}, Colors::Red}, {{-0.75f, 0}, Colors::Green}, {{-0.25f, 0}, Colors::Red}, {{1, -1}, Colors::Blue}});
  shown->node->SetScale(1);
  Expect({{{-6, 2}, Colors::Red}, {{-3, 0}, Colors::Green}, {{-1.5f, 0}, Colors::Red}, {{1, -2}, Colors::Blue}});
}

TEST_F(Pixels, TintAndMaterialChangeTheColour) {
  const auto show = [](float x, Material material) {
    const auto shown = Show({x, 0});
    shown->color = {0.4f, 0.2f, 0};
    shown->material = material;
  };
  show(0, {});
  show(1, {.brightness = 4});
  show(2, {.transparency = 0.5f});
  show(3, {.gray = 1});
  show(4, {.wash = Colors::Blue.WithAlpha(0.5f)});
  Expect({{{0, 0}, {0.4f, 0.2f, 0}},
          {{1, 0}, {1, 0.8f, 0}},
          {{2, 0}, {0.2f, 0.1f, 0}},
          {{3, 0}, {0.237f, 0.237f, 0.237f}},
          {{4, 0}, {0.2f, 0.1f, 0.5f}}});
}

TEST_F(Pixels, MasksReachOnlyTheirGroupAndRange) {
  const auto group = Group();
  const auto mask = group->node->Add<SpriteMask>();
  mask->sprite = Sprite::Load("test#disc");
  const auto shown = Show({}, group->node);
  const Vec2 middle{0, 0}, corner{0.45f, 0.45f};
  shown->mask = MaskRule::Inside;
  Expect({{middle, Colors::White}, {corner, Colors::Black}});
  shown->mask = MaskRule::Outside;
  Expect({{middle, Colors::Black}, {corner, Colors::White}});
  mask->customRange = true;
  mask->frontOrder = 1;
  Expect({{middle, Colors::White}});
  shown->sortingOrder = 1;
  Expect({{middle, Colors::Black}});
  shown->node->SetParent({});
  Expect({{middle, Colors::White}});
  mask->global = true;
  Expect({{middle, Colors::Black}});
}

TEST_F(Pixels, AFlattenedFigureCoversEachPixelOnce) {
  const auto figure = Group();
  Show({0, 0}, figure->node)->color = Colors::Red.WithAlpha(0.5f);
  Show({0.5f, 0}, figure->node)->color = Colors::Blue.WithAlpha(0.5f);
  Expect({{{0.25f, 0}, {0.25f, 0, 0.5f}}});
  figure->flatten = true;
  Expect({{{0.25f, 0}, {0, 0, 0.5f}}, {{-0.25f, 0}, {0.5f, 0, 0}}});
}

TEST_F(Pixels, ASecondCameraDrawsInItsCorner) {
  const auto camera = Node::Create("mini")->Add<Camera>();
  camera->node->SetPosition({100, 0});
  camera->viewport = {{0.5f, 0.5f}, {1, 1}};
  camera->background = Colors::Blue;
  Show({100, 0})->color = Colors::Red;
  const Vec2 middle = Camera::Main()->ScreenToWorld(camera->WorldToScreen({100, 0}));
  Expect({{middle, Colors::Red}, {{1, 1}, Colors::Blue}, {{-1, -1}, Colors::Black}});
}

TEST_F(Pixels, LinesTaperBlendAndAreClipped) {
  struct LeftOfThree : Clipper {
    Box ClipBox() const override { return {{-9, -9}, {3, 9}}; }
  };
  const auto line = Node::Create("line")->Add<LineRenderer>();
  line->node->Add<LeftOfThree>();
  line->glow = false;
  line->SetEnds({-4, 0}, {4, 0});
  line->startWidth = 2;
  line->startColor = Colors::Red;
  line->endColor = Colors::Blue;
  Expect({{{0, 0}, {0.5f, 0, 0.5f}},
          {{-2, 0.6f}, {0.75f, 0, 0.25f}},
          {{2, 0.6f}, Colors::Black},
          {{3.2f, 0}, Colors::Black}});
}

}  // namespace
}  // namespace engine
