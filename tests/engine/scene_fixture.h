#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"

namespace engine {

/// An empty scene on a simulated clock. A fault that the test does not take itself fails it.
class SceneTest : public testing::Test {
 protected:
  SceneTest() {
    DefineSortingLayers({"back", "Default", "front", "top"});
    DefineCollisionLayers({"A", "B", "C"});
    Random::Seed(1);
  }
  ~SceneTest() override { EXPECT_THAT(TakeFaults(), testing::IsEmpty()); }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) scene.RunFrame(1.0 / fps);
  }
  void RunFor(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * fps))); }

  Scene scene;
  int fps = 50;
};

}  // namespace engine
