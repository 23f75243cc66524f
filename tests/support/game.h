#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver.h"

/// The real game with a fresh profile, and all that `Driver` can do to it. It starts when first needed.
/// A fault that the test does not take itself fails it.
class Game : public testing::Test, public Driver {
 protected:
  void TearDown() override {
    Quit();
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
  }
};

/// The same, on an empty day lawn with the battle running.
class Battle : public Game {
 protected:
  void SetUp() override { EmptyLawn(); }
};
