#include <fmt/core.h>

#include "engine/scene_fixture.h"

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

}  // namespace
}  // namespace engine
