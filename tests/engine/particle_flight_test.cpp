#include <bit>
#include <cstring>

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/scene_fixture.h"
#include "support/fixture_templates.h"

namespace engine {
namespace {

/// The particles' flight and quads are shown to the player, so a faster way to work them out must keep every sum. A
/// print of everything they did and drew over a few seconds, for each kind of flight, is checked against the one the
/// plain sums gave; it is to be taken again only when the flight or the look is meant to change.
class ParticleFlight : public SceneTest {
 protected:
  static constexpr int kFramesPerSecond = 60;

  ParticleFlight() { fps = kFramesPerSecond; }

  static Ref<ParticleSystem> Make(const std::string& keys) {
    return fixture::MakeTemplate("particles: {" + keys + "}\n").Copy()->Get<ParticleSystem>();
  }

  void Take(const void* bytes, size_t size) {
    for (size_t i = 0; i < size; ++i) print_ = (print_ ^ static_cast<const uint8_t*>(bytes)[i]) * 0x100000001b3u;
  }
  void Take(float value) { Take(&value, sizeof value); }

  /// Every particle's place, and every quad of a frame.
  void TakeAll(const std::vector<Ref<ParticleSystem>>& systems, Frame& frame) {
    for (const auto& system : systems) {
      const int count = system ? system->Count() : -1;
      Take(&count, sizeof count);
      for (int i = 0; i < count; ++i) {
        const Vec2 at = system->PositionOf(i);
        Take(at.x);
        Take(at.y);
      }
    }
    frame.Build();
    const size_t quads = frame.quads.size();
    Take(&quads, sizeof quads);
    Take(frame.quads.data(), quads * sizeof(Quad));
  }

  uint64_t print_ = 0xcbf29ce484222325u;
};

TEST_F(ParticleFlight, EveryKindOfFlightAndLookKeepsItsSums) {
  Camera::Main();
  const std::string pictures = "pictures: ['Background/props#butterfly', 'Background/props#boat']";
  std::vector<Ref<ParticleSystem>> systems{
      // Turning as they fly, in two colours, with a picture of two, from a moving node.
      Make("rate: 40, life: [0.5, 1.5], speed: [1, 3], gravity: 2, spin: [-200, 200], angle: [0, 360], "
           "size: [0.5, 1], colors: [[1, 0.5, 0.25], [0.2, 0.9, 1, 0.5]], grow: [1, 2, 0.5], " +
           pictures),
      // Along their way, slowed, bouncing on a floor, in loops of bursts.
      Make("burst: [3, 6], loop: true, duration: 0.4, align: true, speed: [2, 4], direction: [30, 150], "
           "gravity: 6, drag: 1.5, floor: -1, bounce: 0.4, tint: [[1, 1, 1], [1, 0, 0]], " +
           pictures),
      // In the node's own space, which is turned, shrunk and mirrored; they do not turn.
      Make("rate: 25, life: 2, speed: 2, spread: 90, spin: 90, local: true, ring: 0.5, " + pictures),
      // Sliding on a sloping plane with friction and clearance, from a box, at a set angle.
      Make("burst: 12, loop: true, duration: 0.7, life: [1, 2.5], speed: [0.5, 5], gravity: 9, bounce: 0.2, "
           "friction: 3, clearance: 0.5, box: [2, 1], spin: [10, 40], " +
           pictures),
      // One picture in place of the template's, a prewarmed stream of short lives.
      Make("rate: 90, life: [0.05, 0.8], speed: 1, radius: 1, prewarm: true, alpha: [1, 0.5, 0], " + pictures),
  };
  systems[0]->node->SetPosition({-3, 1});
  systems[1]->node->SetPosition({2, 0});
  systems[2]->node->SetPosition({0, 2});
  systems[2]->node->SetAngle(30);
  systems[2]->node->SetScale(0.6f);
  systems[2]->node->SetMirrored(true);
  systems[2]->spinning = false;
  systems[3]->startRotation = 45;
  systems[3]->node->SetMirrored(true);
  systems[4]->picture = Sprite::Load("Background/props#boat");
  systems[4]->startColor = {0.5f, 1, 0.75f, 0.9f};
  const auto slope = Node::Create("slope");
  slope->SetPosition({0, -2});
  slope->SetAngle(-20);
  systems[3]->AddPlane(slope);

  Frame frame;
  for (int i = 0; i < 4 * kFramesPerSecond; ++i) {
    systems[0]->node->Move({0.05f, std::sin(static_cast<float>(i) / 7) * 0.1f});
    RunFrames(1);
    if (i == 2 * kFramesPerSecond) systems[1]->SetEmitting(false);
    if (i % 5 == 0) TakeAll(systems, frame);
  }
  EXPECT_EQ(print_, 6119322821551515586u);
}

}  // namespace
}  // namespace engine
