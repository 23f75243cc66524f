/*
 * Measures the walk animations of several kinds: the planted foot must not slide, and the body
 * must move at the expected pace. The figure is loaded without its zombie logic, so the clip's own
 * motion is all that moves it.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "zombies/core/zombie.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

/// A kind's figure that walks by its clips alone.
Ref<Animator> Puppet(Scene& scene, const std::string& kind) {
  const auto holder = Node::Create("holder");
  holder->SetActive(false);
  const auto figure = Template::Load("Zombies/_Prefab/" + kind).Copy({.parent = holder});
  // The component is removed and a frame is run while the holder is still off, so the zombie logic
  // is gone before the figure wakes.
  Destroy(figure->Get<Zombie>());
  scene.RunFrame(kFrameSeconds);
  holder->SetActive(true);
  const auto animator = figure->Get<Animator>();
  animator->applyMotion = true;
  return animator;
}

TEST(WalkerRig, KeepsItsPaceWithOneFootPlanted) {
  struct Case {
    const char* kind;
    Name state;
    float pace;
  };
  for (const auto& [kind, state, pace] : {Case{"Zombie", "walk", 0.2f},
                                          {"Zombie", "walk2", 0.2f},
                                          {"DollDiamondZombie", "walk", 0.2f},
                                          {"FootballZombie", "walk", 0.48f},
                                          {"LadderZombie", "freeWalk", 0.2f}}) {
    SCOPED_TRACE(fmt::format("{} {}", kind, state.Text()));
    Scene scene;
    const auto animator = Puppet(scene, kind);
    const auto root = animator->node;
    animator->Play(state);
    // Lets the clip pose the figure once before the first foot position is taken.
    scene.RunFrame(kFrameSeconds);

    // Each foot bears the weight for its half of the pass.
    const float start = root->Position().x;
    int frames = 0;
    for (const auto& [path, until] : {std::pair{"body/legFar/shin/foot", 0.5f}, {"body/legNear/shin/foot", 0.99f}}) {
      const auto foot = root->FindPath(path);
      const Vec2 planted = foot->Position();
      float slide = 0;
      // The frame count runs on over both feet because the pace is taken over the whole pass. Its
      // limit of 1000 ends the loop if the clip stands still.
      for (; animator->NormalizedTime() < until && frames < 1000; ++frames) {
        slide = std::max({slide, std::abs(foot->Position().x - planted.x), std::abs(foot->Position().y - planted.y)});
        scene.RunFrame(kFrameSeconds);
      }
      EXPECT_LT(slide, 0.02f) << path;
    }
    // The walk goes left, so start minus end is positive. A shift of 0.4 in 120 frames, or 2
    // seconds, gives a pace of 0.2.
    EXPECT_NEAR((start - root->Position().x) / (frames * kFrameSeconds), pace, 0.01);
  }
}

}  // namespace
