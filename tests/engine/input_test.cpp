/*
 * Checks how queued events turn into the state that Input shows frame by frame. Each test posts
 * events, runs frames and then reads the buttons, keys, text, scrolling or touches. Posting alone
 * shows nothing, so the number of frames run between the checks is part of what is tested.
 */
#include "engine/platform/input.h"

#include "engine/scene_fixture.h"

namespace engine {
namespace {

using InputTest = SceneTest;
using Type = InputEvent::Type;

/// The left button as "down", "held" and "up".
std::string Button() {
  // A press reads "DH" in its first frame and "H" while it lasts; a release reads "U" for one
  // frame.
  return std::string(Input::ButtonDown() ? "D" : "") + (Input::ButtonHeld() ? "H" : "") +
         (Input::ButtonUp() ? "U" : "");
}

TEST_F(InputTest, ClicksQueuedTogetherAreEachSeenWhereTheyHappened) {
  Input::PostClick({10, 20});
  Input::PostClick({30, 40});
  // Two clicks take four frames, and the second does not move the pointer to 30 before the first
  // is released at 10.
  for (const auto& [button, x] : {std::pair("DH", 10), {"U", 10}, {"DH", 30}, {"U", 30}, {"", 30}}) {
    RunFrames(1);
    EXPECT_EQ(Button(), button);
    EXPECT_EQ(Input::PointerPosition().x, x);
  }
}

TEST_F(InputTest, AHeldKeyRepeatsOnlyForTypingAndIsLetGoWithTheFocus) {
  Input::Post({.type = Type::KeyDown, .key = Key::Backspace});
  // A second KeyDown with no KeyUp between is a repeat: it types again, but is no new press.
  Input::Post({.type = Type::KeyDown, .key = Key::Backspace});
  RunFrames(1);
  EXPECT_TRUE(Input::KeyDown(Key::Backspace) && Input::KeyTyped(Key::Backspace));
  RunFrames(1);
  EXPECT_TRUE(!Input::KeyDown(Key::Backspace) && Input::KeyTyped(Key::Backspace) && Input::KeyHeld(Key::Backspace));
  Input::Post({.type = Type::FocusLost});
  RunFrames(1);
  // The key is let go although no KeyUp was posted.
  EXPECT_TRUE(Input::KeyUp(Key::Backspace) && !Input::KeyHeld(Key::Backspace));
}

TEST_F(InputTest, TextAndScrollingAddUpWithinOneFrame) {
  for (const char* text : {"豌", "豆"}) {
    Input::Post({.type = Type::Text, .text = text});
    Input::Post({.type = Type::Scroll, .scroll = -1});
  }
  RunFrames(1);
  EXPECT_EQ(Input::TypedText(), "豌豆");
  EXPECT_EQ(Input::Scroll(), -2);
  RunFrames(1);
  EXPECT_EQ(Input::TypedText(), "");
  EXPECT_EQ(Input::Scroll(), 0);
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePointer) {
  Input::Post({.type = Type::TouchDown, .position = {5, 5}, .touch = 7});
  Input::Post({.type = Type::TouchDown, .position = {90, 90}, .touch = 8});
  Input::Post({.type = Type::TouchUp, .position = {90, 90}, .touch = 8});
  RunFrames(1);
  EXPECT_EQ(Button(), "DH");
  RunFrames(2);
  // Had the second finger's release counted, the button would no longer be held.
  EXPECT_EQ(Button(), "H");
  EXPECT_EQ(Input::PointerPosition(), (Vec2{5, 5}));
  Input::Post({.type = Type::TouchUp, .position = {6, 5}, .touch = 7});
  RunFrames(1);
  EXPECT_EQ(Button(), "U");
  // A lifted finger stays listed for the frame in which it ends.
  ASSERT_EQ(Input::Touches().size(), 1);
  EXPECT_EQ(Input::Touches()[0].phase, TouchPoint::Phase::Ended);
}

TEST_F(InputTest, KeysAreFoundByName) {
  EXPECT_EQ(KeyNamed("q"), Key::Q);
  EXPECT_EQ(KeyNamed("3"), Key::Digit3);
  EXPECT_EQ(KeyNamed("ESCAPE"), Key::Escape);
  EXPECT_EQ(KeyNamed("any"), std::nullopt);
}

}  // namespace
}  // namespace engine
