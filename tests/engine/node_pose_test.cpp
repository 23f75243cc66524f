#include <fmt/core.h>

#include <bit>
#include <cstring>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene_fixture.h"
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
    EXPECT_TRUE(SameBits(node->World(), expected)) << node->Path();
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
