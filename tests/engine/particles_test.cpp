/*
 * Checks particle systems by playing them for set stretches of game time and comparing counts,
 * positions and drawn quads with values worked out by hand. Each system is built from a line of
 * template text and then steered through its node or its own fields before time runs. Expected
 * values come from closed formulas for emission, fall and growth, so they must hold at either
 * frame rate, some within a tolerance.
 */
#include "engine/assets/component_class.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/scene_fixture.h"
#include "support/fixture_templates.h"

namespace engine {
namespace {

class LandingCounter : public Component {
 public:
  int landings = 0;
  void ParticleLanded() { ++landings; }
};
// The registered name is what `behaviour: LandingCounter` in a template refers to, and the event
// entry ties `ParticleLanded` to the system's news, as the method overrides nothing.
COMPONENT(LandingCounter, Component, EVENT(ParticleLanded));

/// Each test runs at a slow and at a fast frame rate.
class Particles : public SceneTest, public testing::WithParamInterface<int> {
 protected:
  Particles() { fps = GetParam(); }

  static Ref<ParticleSystem> Make(const std::string& keys, const std::string& more = "",
                                  const std::string& picture = "") {
    // `more` starts on a new line outside the braces, so its keys, such as `nodes` or `active`,
    // stand beside `particles` and not within it.
    const std::string yaml = "particles: {picture: '" + picture + "', " + keys + "}\n" + more;
    return fixture::MakeTemplate(yaml).Copy()->Get<ParticleSystem>();
  }
};
INSTANTIATE_TEST_SUITE_P(Rates, Particles, testing::Values(30, 200));

TEST_P(Particles, EmissionKeepsItsTimesAndLeavesTheRulesRandomNumbersAlone) {
  // Emission starts at time zero: bursts of 2 at 0, 0.3, 0.6 and 0.9 make 8, and a rate of 100 for
  // 0.245 seconds gives 24 whole intervals and the first particle, 25.
  const std::pair<const char*, int> afterOneSecond[] = {
      {"burst: 7, life: 9, speed: [1, 2]", 7},
      {"burst: 7, life: 0.9", 0},
      {"burst: 7, life: 9, delay: 1.1", 0},
      {"burst: 2, life: 9, loop: true, duration: 0.3", 8},
      {"rate: 99.5, life: 9", 100},
      {"rate: 100, life: 9, duration: 0.245", 25},
      {"rate: 100, life: 9, most: 10", 10},
      {"rate: 100, life: 9, emit: false", 0},
      {"rate: 1.1, life: 8.5, prewarm: true", 9},
  };
  for (const auto& [keys, count] : afterOneSecond) {
    const auto system = Make(keys);
    RunFor(1);
    EXPECT_EQ(system->Count(), count) << keys;
  }
  // The shared generator must still give the first number of a fresh stream seeded with 1, so a
  // single draw from it by a system would show here.
  EXPECT_EQ(Random::Int(0, 1 << 30), RandomStream(1).Int(0, 1 << 30));
}

TEST_P(Particles, FlightFollowsTheNodesPoseAndStopsWithTheGame) {
  for (const bool local : {false, true}) {
    const auto system = Make(fmt::format("burst: 1, life: 9, speed: 3, direction: 0, gravity: 4, local: {}", local));
    system->node->SetPosition({10, 0});
    system->node->SetScale(0.5f);
    system->node->SetMirrored(true);
    RunFor(1);
    system->node->Move({0, 5});
    Clock::SetScale(0);
    RunFor(0.5);
    Clock::SetScale(1);
    // Mirroring and half scale turn speed 3 into -1.5, so x goes from 10 to 8.5; the fall of 4 / 2
    // is halved to 1. Only local particles follow the later move up by 5, to 4.
    EXPECT_NEAR(Distance(system->PositionOf(0), {8.5f, local ? 4.f : -1.f}), 0, 1e-3);
  }
}

TEST_P(Particles, AStripLiesEvenlyAlongItsNodeAndSwitchesOnAndOff) {
  const auto system = Make("rate: 100, life: 0.5");
  system->shapeSize = {6, 0};
  system->node->SetAngle(90);
  RunFor(1);
  float reach = 0;
  for (int i = 0; i < system->Count(); ++i) {
    ASSERT_NEAR(system->PositionOf(i).x, 0, 1e-3);
    reach = std::max(reach, std::abs(system->PositionOf(i).y));
  }
  // Half the strip's length is 3, so the farthest particle must lie between 2.5 and 3.
  EXPECT_NEAR(reach, 2.75, 0.25);
  system->SetEmitting(false);
  RunFor(1);
  EXPECT_EQ(system->Count(), 0);
  system->SetEmitting(true);
  RunFor(0.1);
  EXPECT_NEAR(system->Count(), 10, 1);
  system->Stop();
  system->Clear();
  system->Emit(3);
  RunFor(0.1);
  EXPECT_EQ(system->Count(), 3);
}

TEST_P(Particles, APieceBouncesOnItsPlaneTellsItsNodeOnceAndComesToRest) {
  // The plane goes with its node, or is taken from the system.
  for (const bool cleared : {false, true}) {
    const auto system =
        Make("burst: 1, life: 9, speed: 1, direction: 0, gravity: 8, bounce: 0.5", "behaviour: LandingCounter");
    const auto ground = Node::Create("ground");
    ground->SetY(-1);
    system->AddPlane(ground);
    RunFor(0.8);
    // It lands at 0.5 seconds with speed 4 and leaves with 2; 0.3 seconds later it is 0.6 - 0.36 =
    // 0.24 above the plane.
    EXPECT_NEAR(system->PositionOf(0).y, -0.75, 0.06);
    RunFor(3);
    const Vec2 rest = system->PositionOf(0);
    RunFor(1);
    EXPECT_NEAR(Distance(system->PositionOf(0), {rest.x, -1}), 0, 1e-3);
    EXPECT_EQ(system->node->Get<LandingCounter>()->landings, 1);
    cleared ? system->ClearPlanes() : Destroy(ground);
    RunFor(1);
    EXPECT_LT(system->PositionOf(0).y, -2) << cleared;
  }
}

TEST_P(Particles, AnEffectEndsAfterAllItsSystemsAndAHiddenOnePlaysWhenShown) {
  const auto effect = Make("burst: 1, life: 0.2, destroy: true",
                           "nodes: {smoke: {particles: {picture: '', burst: 1, delay: 0.5, life: 0.5}}}");
  const auto hidden = Make("burst: 2, life: 0.5", "active: false");
  RunFor(0.9);
  EXPECT_TRUE(effect);
  for (int i = 0; i < 2; ++i) {
    hidden->node->SetActive(true);
    RunFor(0.2);
    // Two and not four in the second round: the burst from the earlier showing is not added to the
    // new one.
    EXPECT_EQ(hidden->Count(), 2);
    hidden->node->SetActive(false);
  }
  // The child's particle lasts until 0.5 + 0.5 = 1 second, which holds the effect at 0.9 though
  // its own ended at 0.2; by now 1.3 have passed.
  EXPECT_FALSE(effect);
}

TEST_P(Particles, TheyAreDrawnInTheirStartColourChangingOverTheirLife) {
  Camera::Main();
  const auto system = Make("burst: 3, alpha: [1, 0], grow: [0, 4]", "", "Background/props#butterfly");
  system->startColor = Colors::Red;
  RunFor(0.5);
  Frame frame;
  frame.Build();
  ASSERT_EQ(frame.quads.size(), 3u);
  const Quad half = frame.quads[0];
  EXPECT_TRUE(half.leftColor.r == 255 && half.leftColor.g == 0);
  EXPECT_NEAR(half.leftColor.a, 128, 2);
  RunFor(0.3);
  frame.Build();
  const auto width = [](const Quad& quad) { return Distance(quad.corners[0], quad.corners[1]); };
  // Growth is linear from 0, so the widths at 0.8 and 0.5 seconds stand as 0.8 / 0.5 = 1.6,
  // whatever the picture's size.
  EXPECT_NEAR(width(frame.quads.at(0)) / width(half), 1.6, 0.01);
}

}  // namespace
}  // namespace engine
