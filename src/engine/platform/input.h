#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/containers.h"
#include "engine/core/math.h"
#include "engine/core/named_enum.h"

namespace engine {

enum class MouseButton { Left, Right, Middle };

NAMED_ENUM(Key, None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit0, Digit1,
           Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Escape, Space, Enter, Tab, Backspace, Delete,
           Left, Right, Up, Down, Home, End, Shift, Control, Alt);

/// "q", "Q", "1", "escape": letters in either case, a digit, or an enumerator's name.
std::optional<Key> KeyNamed(std::string_view name);

/// A finger on the screen. The first one is also the pointer with its left button.
struct TouchPoint {
  enum class Phase { Began, Moved, Stationary, Ended };

  int id = 0;
  Phase phase = Phase::Began;
  Vec2 position;
  /// Since the last frame.
  Vec2 delta;
};

/// What the window, a test or the harness tells `Input`. Positions are screen pixels from the lower left corner.
struct InputEvent {
  enum class Type {
    Move,
    ButtonDown,
    ButtonUp,
    Scroll,
    KeyDown,
    KeyUp,
    Text,
    TouchDown,
    TouchMove,
    TouchUp,
    FocusLost
  };

  Type type = Type::Move;
  /// For `Move` and the touches.
  Vec2 position;
  MouseButton button = MouseButton::Left;
  Key key = Key::None;
  float scroll = 0;
  int touch = 0;
  std::string text;
};

/// The pointer and the keyboard as they are in this frame. "Down" and "up" are true for the one frame of the change.
namespace Input {

/// Screen pixels from the lower left corner.
Vec2 PointerPosition();
bool ButtonDown(MouseButton button = MouseButton::Left);
bool ButtonHeld(MouseButton button = MouseButton::Left);
bool ButtonUp(MouseButton button = MouseButton::Left);
/// Notches in this frame; positive is away from the player.
float Scroll();

bool KeyDown(Key key);
bool KeyHeld(Key key);
bool KeyUp(Key key);
/// Down, or repeated by being held: for editing text.
bool KeyTyped(Key key);

const List<TouchPoint>& Touches();

/// The UTF-8 text typed in this frame.
const std::string& TypedText();
/// A text field says when it has the keyboard. Only then does the input method run, which would swallow hot keys.
void SetTextEntry(bool wanted);
bool IsTextEntry();

/// Queues an event for the next frame. What would hide an earlier event from code that polls, such as the release of a
/// button pressed in the same frame, waits for the frame after, and so does all behind it.
void Post(InputEvent event);
bool HasQueuedEvents();
void PostMove(Vec2 position);
/// Moves there, presses and releases: two frames.
void PostClick(Vec2 position, MouseButton button = MouseButton::Left);
/// Presses and releases: two frames.
void PostKey(Key key);

}  // namespace Input
}  // namespace engine
