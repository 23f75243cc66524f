#include <fmt/core.h>

#include <bit>
#include <cstring>
#include <functional>
#include <map>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/fixture_templates.h"

namespace engine {
namespace {

using testing::ElementsAre;

std::vector<std::string> heard;

class Listener : public Component {
 public:
  void Moved() override { heard.push_back(std::string(node->name.Text())); }
};

using NodePoses = SceneTest;

// Setting a node where it already is may skip its marking only where that changes nothing: what lies below it is
// still worked out again from it, as after any move, and whatever listens still hears of it.
TEST_F(NodePoses, SettingANodeWhereItIsMarksWhatIsBelowAsAnyMoveDoes) {
  heard.clear();
  const auto map = Node::Create("map"), node = Node::Create("node", map), tip = Node::Create("tip", node);
  map->SetPosition({-10.3f, 5.7f});
  map->SetLocalAngle(33);
  map->SetScale(1.7f);
  const Vec2 placed{0.6f, -1.04f};
  node->SetPosition(placed);
  tip->SetLocalPosition({0.25f, 0.5f});
  // Where the node is once it is worked out from its parent, which rounds away from where it was set.
  const auto twin = Node::Create("twin", map);
  twin->SetLocalPosition(node->LocalPosition());
  const Vec2 worked = twin->Position();
  ASSERT_NE(worked, placed);

  EXPECT_EQ(node->Position(), placed);
  map->Add<Listener>();
  map->SetPosition(map->Position());
  EXPECT_EQ(node->Position(), worked);
  EXPECT_THAT(heard, ElementsAre("map"));

  // With nothing fresh below it, the node stays exactly where it was set, and still follows its parent after.
  Destroy(tip);
  RunFrames(1);
  node->SetPosition(placed);
  (void)node->Position();
  node->SetPosition(placed);
  EXPECT_EQ(node->Position(), placed);
  map->SetPosition(map->Position() + Vec2{1, 0});
  EXPECT_LT(Distance(node->Position(), placed + Vec2{1, 0}), 1e-5f);
}

/// A node's world pose as its parent's times its own, as the pose of an affine map is composed.
Affine Composed(const Node& node) {
  const float side = node.IsLocallyMirrored() ? -1 : 1;
  const Vec2 heading = node.LocalAngle() == 0 ? Vec2{1, 0} : Vec2::AtAngle(node.LocalAngle()), scale = node.Scale();
  const Affine local{Vec2{heading.x * side, heading.y} * scale.x, Vec2{-heading.y * side, heading.x} * scale.y,
                     node.LocalPosition()};
  return node.RawParent()->World() * local;
}

bool SameBits(const Affine& a, const Affine& b) { return std::memcmp(&a, &b, sizeof(Affine)) == 0; }

// Working a pose out lane by lane must give the same bits as the plain products and sums, down chains of turned,
// scaled, mirrored and flattened nodes, and at signed zeros and extreme values.
TEST_F(NodePoses, AWorldPoseIsTheComposedPoseToTheBit) {
  const float edges[] = {0.f, -0.f, 1e-30f, -3e7f, 1e30f, 0.1f, -1.f};
  std::vector<Ref<Node>> nodes;
  for (int i = 0; i < 400; ++i) {
    const Ref<Node> parent = i % 8 == 0 || nodes.empty() ? Ref<Node>() : nodes[Random::Below(std::ssize(nodes))];
    const auto node = Node::Create("node", parent);
    const auto pick = [&](float low, float high) {
      return Random::OneIn(5) ? edges[Random::Below(std::size(edges))] : Random::Float(low, high);
    };
    node->SetLocalPosition({pick(-500, 500), pick(-500, 500)});
    node->SetLocalAngle(pick(-720, 720));
    node->SetScale({pick(-3, 3), pick(-3, 3)});
    node->SetLocallyMirrored(Random::OneIn(3));
    nodes.push_back(node);
  }
  for (const Ref<Node>& node : nodes) {
    const Affine expected = Composed(*node);
    // As a walk works it out from its parent's, without keeping it.
    Affine room;
    EXPECT_TRUE(node->IsStale());
    EXPECT_TRUE(SameBits(node->WorldBelow(node->RawParent()->World(), room), expected)) << node->Path();
    EXPECT_TRUE(SameBits(node->World(), expected)) << node->Path();
    EXPECT_TRUE(SameBits(node->WorldBelow({}, room), expected)) << node->Path();
  }
}

// A joint below another that has just been found in its place is checked by its parent alone; one that has been
// taken from its parent, even to hang right beside it, is left alone until it is put back.
TEST_F(NodePoses, AJointTakenFromItsAnimatedParentKeepsStillUntilPutBack) {
  const auto figure = fixture::MakeTemplate(
                          "nodes: {arm: {}, arm/hand: {}, arm/hand/finger: {}}\nanimator: {states: {a: {loop: true, "
                          "tracks: {arm: {x: [0, 1, 0]}, arm/hand: {x: [0, 1, 0]}, arm/hand/finger: {y: [0, 1, 0]}}}}}")
                          .Copy();
  const auto arm = figure->Find("arm"), hand = arm->Find("hand"), finger = hand->Find("finger");
  RunFor(0.1);
  const auto still = [&](const std::function<void()>& change) {
    change();
    const Vec2 before = hand->LocalPosition(), fingerBefore = finger->LocalPosition();
    RunFor(0.1);
    return std::pair(hand->LocalPosition() == before, finger->LocalPosition() == fingerBefore);
  };
  EXPECT_EQ(still([] {}), std::pair(false, false));
  EXPECT_EQ(still([&] { hand->SetParent(figure, Keep::Local); }), std::pair(true, true));
  EXPECT_EQ(still([&] { hand->SetParent(arm, Keep::Local); }), std::pair(false, false));
  EXPECT_EQ(still([&] { finger->SetParent(arm, Keep::Local); }), std::pair(false, true));
}

/// Notes each move it is told of, in order, by the node's path below the scene's root, in the journal of that root.
class Journal : public Component {
 public:
  static inline std::map<std::string, std::vector<std::string>> kept;

  void Moved() override {
    const std::string path = node->Path();
    const size_t slash = path.find('/');
    kept[path.substr(0, slash)].push_back(path.substr(slash + 1));
  }
};

/// Whether a drawable would read its node's pose, were it drawn now.
bool ReadsPose(Drawable& drawable) {
  if (drawable.Is<SpriteRenderer>()) return true;
  if (const auto text = Ref<Component>(&drawable).As<Text>()) return !text->GetText().empty() || text->caret;
  if (const auto image = Ref<Component>(&drawable).As<Image>()) return image->fill > 0;
  if (const auto line = Ref<Component>(&drawable).As<LineRenderer>()) return !line->worldSpace && !line->points.empty();
  const auto particles = Ref<Component>(&drawable).As<ParticleSystem>();
  return particles && particles->node->name == Name("smoke") && particles->Count() > 0;
}

/// Asks for the pose of every node whose drawable the walk would read it for, as the walk once did for each: the walk
/// then finds them all kept.
void AskPosesAsDrawn(const Node& node) {
  if (!node.IsActive() || node.opacity <= 0) return;
  for (Drawable* drawable = node.drawables; drawable; drawable = drawable->NextOnNode()) {
    if (ReadsPose(*drawable)) (void)node.World();
  }
  for (const Node* child = node.FirstChild(); child; child = child->NextSibling()) AskPosesAsDrawn(*child);
}

std::vector<uint8_t> BytesOf(const Frame& frame) {
  const auto* const bytes = reinterpret_cast<const uint8_t*>(frame.quads.data());
  return {bytes, bytes + frame.quads.size() * sizeof(Quad)};
}

// The walk that builds a frame works poses out as it goes and keeps them only in watched nodes. Two copies of one
// scene, moved alike step after step, one drawn so and the other with every pose that a drawable reads asked for
// first, as the walk once did, must draw the same quads, keep the same watched nodes up to date and tell the same
// moves in the same order.
TEST_F(NodePoses, AWalkThatKeepsOnlyWatchedPosesDrawsAndTellsAsOneThatKeptThemAll) {
  Camera::Main();
  const auto figure = fixture::MakeTemplate(R"(
nodes:
  body: {at: [0.3, 0.1], angle: 20, scale: [1.5, 0.8], picture: 'Background/props#butterfly', collider: {radius: 0.5}}
  body/arm: {at: [0.5, 0.25], mirrored: true, picture: 'Background/props#boat'}
  body/arm/hand: {at: [0.2, 0.1], angle: -35, scale: [-0.7, 1.2], picture: 'Background/props#butterfly'}
  body/arm/hand/puff: {particles: {rate: 40, life: 0.5, speed: 1, direction: 80, picture: 'Background/props#butterfly'}}
  body/arm/hand/smoke: {at: [0.1, 0], particles: {local: true, rate: 30, life: 0.4, speed: 0.5, direction: 10, picture: 'Background/props#boat'}}
  body/arm/grip: {at: [0.1, -0.1], collider: {size: [0.2, 0.2]}}
  body/arm/grip/nail: {picture: 'Background/props#boat'}
  body/label: {at: [0, 1], angle: 10, text: {text: "豌豆射手", size: 0.25, outline: "#000000"}}
  body/empty: {text: {text: "", size: 0.25}}
  body/bar: {at: [0, -1], image: {size: [1, 0.2], fill: 0.5}}
  body/full: {at: [0, -1.3], mirrored: true, image: {size: [1, 0.2], fill: 1}}
  body/none: {image: {size: [1, 0.2], fill: 0}}
  body/line: {at: [0.2, 0.2], line: {points: [[0, 0], [1, 1], [2, 0]], startWidth: 0.1, endWidth: 0.05}}
  body/wire: {line: {points: [[0, 0], [1, 1]], worldSpace: true}}
  tail: {at: [-0.5, 0], mirrored: true, scale: 1.3}
  tail/tip: {at: [0.1, 0.3], picture: 'Background/props#butterfly', collider: {size: [0.2, 0.2]}}
  tail/tip/end: {at: [0.2, 0], angle: 90, picture: 'Background/props#boat'}
)");
  struct Copy {
    Ref<Node> root, stage, tail;
    std::vector<Ref<Node>> dots;
    std::vector<Ref<Node>> figures;
  };
  std::vector<Copy> copies;
  for (const std::string_view name : {"walked", "asked"}) {
    Copy copy{Node::Create(Name::Of(name))};
    copy.stage = Node::Create("stage", copy.root);
    copy.stage->SetLocalPose({0.5f, -0.25f}, 15, {1.1f, 0.9f});
    for (int i = 0; i < 6; ++i) {
      // Half on the stage, which moves, and half on a node that does not.
      const Ref<Node> parent = i % 2 ? copy.stage : copy.root;
      copy.figures.push_back(figure.Copy({.parent = parent}));
      copy.figures.back()->name = Name::Of(fmt::format("figure{}", i));
      copy.figures.back()->SetLocalPosition({static_cast<float>(i) * 0.7f - 2, static_cast<float>(i % 3) * 0.4f});
    }
    copy.figures[1]->SetLocallyMirrored(true);
    copy.figures[2]->SetScale({-1.2f, 0.6f});
    // Loud watchers: on a figure's body, on a node between a stale one and a watched one, and on the stage.
    copy.figures[0]->Find("body")->Add<Journal>();
    copy.figures[3]->FindPath("body/arm")->Add<Journal>();
    copy.figures[4]->FindPath("body/arm/grip")->Add<Journal>();
    // Loud watchers with no collider below them, which physics would bring up to date.
    copy.figures[3]->FindPath("body/arm/hand")->Add<Journal>();
    copy.figures[1]->FindPath("body/label")->Add<Journal>();
    copy.figures[2]->FindPath("body/line")->Add<Journal>();
    copy.figures[5]->FindPath("body/wire")->Add<Journal>();
    copy.stage->Add<Journal>();
    copy.tail = copy.figures[5]->Find("tail");
    // Enough on the stage for it to be walked in parts, some watched, some with a collider.
    for (int i = 0; i < 150; ++i) {
      const auto dot = Node::Create(Name::Of(fmt::format("dot{}", i)), copy.stage);
      dot->SetLocalPosition({static_cast<float>(i % 15) * 0.3f - 2, static_cast<float>(i / 15) * 0.3f - 1.5f});
      dot->Add<SpriteRenderer>()->sprite = Sprite::Load("Background/props#butterfly");
      const auto spot = Node::Create("spot", dot);
      spot->SetLocalPose({0.05f, 0.1f}, 30, {0.5f, -0.5f});
      spot->Add<SpriteRenderer>()->sprite = Sprite::Load("Background/props#boat");
      if (i % 5 == 0) dot->Add<Journal>();
      if (i % 7 == 0) spot->Add<Journal>();
      copy.dots.push_back(dot);
    }
    copies.push_back(std::move(copy));
  }
  Journal::kept.clear();
  const int partsFrom = Frame::partsFrom;
  Frame walked, asked;
  const auto watchedAndKept = [](const Node& root) {
    std::vector<std::string> kept;
    std::function<void(const Node&)> visit = [&](const Node& node) {
      if (node.IsWatched() && !node.IsStale()) kept.push_back(node.Path().substr(node.Path().find('/')));
      for (const Node* child = node.FirstChild(); child; child = child->NextSibling()) visit(*child);
    };
    visit(root);
    return kept;
  };
  for (int step = 0; step < 40; ++step) {
    for (Copy& copy : copies) {
      const auto& figures = copy.figures;
      const float t = static_cast<float>(step);
      if (step % 3 == 0) copy.stage->SetLocalPosition({0.5f + 0.01f * t, -0.25f});
      figures[0]->FindPath("body/arm")->SetLocalAngle(t * 7);
      // Set where it asks, which a pose worked out again from its parent would round.
      figures[1]->Find("body")->SetPosition({0.123f * t - 1, 0.77f});
      figures[2]->FindPath("body/arm/hand")->SetPosition({0.05f * t, -0.31f});
      if (step % 4 == 1) figures[3]->Find("tail")->SetLocallyMirrored(step % 8 == 1);
      if (step % 5 == 2) figures[4]->SetScale({1 + 0.01f * t, 1});
      if (step % 2 == 0) (void)copy.tail->FindPath("tip/end")->Position();
      if (step == 10) copy.tail->SetParent(figures[0]->Find("body"), Keep::World);
      if (step == 20) copy.tail->SetParent(figures[5], Keep::Local);
      if (step == 14) figures[2]->Find("body")->SetActive(false);
      if (step == 18) figures[2]->Find("body")->SetActive(true);
      if (step == 25) Destroy(figures[4]->FindPath("body/arm"));
      if (step % 7 == 3) figures[3]->opacity = step % 14 == 3 ? 0 : 1;
      for (size_t i = step % 3; i < copy.dots.size(); i += 4) copy.dots[i]->SetLocalAngle(t * 3 + i);
      if (step % 3 == 1) copy.dots[10]->SetPosition({0.01f * t, 0.2f});
    }
    RunFrames(1);
    copies[1].root->opacity = 0;
    // Every other frame with the stage walked in parts.
    Frame::partsFrom = step % 2 ? 128 : 0;
    walked.Build();
    Frame::partsFrom = partsFrom;
    copies[1].root->opacity = 1;
    copies[0].root->opacity = 0;
    AskPosesAsDrawn(*copies[1].root);
    asked.Build();
    copies[0].root->opacity = 1;
    ASSERT_GT(walked.quads.size(), 100u);
    ASSERT_EQ(walked.quads.size(), asked.quads.size()) << "step " << step;
    EXPECT_EQ(BytesOf(walked), BytesOf(asked)) << "step " << step;
    EXPECT_EQ(watchedAndKept(*copies[0].root), watchedAndKept(*copies[1].root)) << "step " << step;
    EXPECT_EQ(Journal::kept["walked"], Journal::kept["asked"]) << "step " << step;
  }
  EXPECT_GT(Journal::kept["walked"].size(), 20u);
  // Below nodes that no component watches, what was drawn stays stale.
  EXPECT_TRUE(copies[0].figures[3]->FindPath("tail/tip/end")->IsStale());
  EXPECT_FALSE(copies[1].figures[3]->FindPath("tail/tip/end")->IsStale());
}

// The count of posings that tells which joints were found in place starts over before long: a joint that has been
// away since must not then seem found, or one hanging below it would move.
TEST_F(NodePoses, AJointBelowOneTakenAwayKeepsStillWhenTheCountOfPosingsStartsOver) {
  const auto figure = fixture::MakeTemplate(
                          "nodes: {arm: {}, arm/hand: {}, arm/hand/finger: {}}\nanimator: {states: {a: {loop: true, "
                          "tracks: {arm/hand: {x: [0, 1, 0]}, arm/hand/finger: {y: [0, 1, 0]}}}}}")
                          .Copy();
  const auto hand = figure->Find("arm")->Find("hand"), finger = hand->Find("finger");
  RunFor(0.1);
  hand->SetParent(figure, Keep::Local);
  const Vec2 still = finger->LocalPosition();
  const Ref<Animator> animator = figure->Get<Animator>();
  for (int i = 0; i < 70000; ++i) {
    animator->Pose("a", static_cast<float>(i % 100) / 100 + 0.005f);
    ASSERT_EQ(finger->LocalPosition(), still) << "posing " << i;
  }
}

}  // namespace
}  // namespace engine
