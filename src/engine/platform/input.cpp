/*
 * Turns a queue of input events into a state that stays fixed for the frame, which the `Input`
 * functions then read. `Post` only queues; `ApplyInput`, run at the Input stage, clears what
 * lasted one frame and then applies events in order until `MustWait` holds one back. That event
 * and all behind it stay queued for a later frame, so polling code misses no press, release or
 * position. Touches are applied through `ApplyTouch`, which also drives the pointer and the left
 * button from one finger. All of it lives in `state`, which `ClearInput` resets at the Stop stage.
 */
#include "engine/platform/input.h"

#include <bitset>
#include <cctype>
#include <deque>

#include "engine/scene/scene.h"

namespace engine {
namespace {

using Type = InputEvent::Type;

/// The mouse buttons, or the keys.
struct Switches {
  // `held` lasts from press to release; `down` and `up` mark changes and are cleared by
  // `BeginFrame`.
  std::bitset<64> held, down, up;

  void BeginFrame() { down = up = {}; }
  bool HasChanged(size_t which) const { return down[which] || up[which]; }
  bool AnyChanged() const { return down.any() || up.any(); }
  void Set(size_t which, bool pressed) {
    // A repeated press of a held key sets no new `down`, and a release without a press sets no
    // `up`.
    if (held[which] == pressed) return;
    held[which] = pressed;
    (pressed ? down : up)[which] = true;
  }
  // What was held shows as released in this frame; `up` bits already set are kept.
  void ReleaseAll() { up |= std::exchange(held, {}); }
};
// Key values index bitsets of 64, and `Alt` is the last enumerator. A key added after it must take
// its place in this check.
static_assert(static_cast<int>(Key::Alt) < 64);

struct State {
  std::deque<InputEvent> queue;
  Vec2 pointer;
  Switches buttons, keys;
  // Set by every KeyDown event, repeats included, where `keys.down` needs the key to have been up.
  std::bitset<64> typedKeys;
  float scroll = 0;
  std::string text;
  List<TouchPoint> touches;
  /// The finger that acts as the pointer.
  std::optional<int> pointingTouch;
  bool textEntry = false;
};

State state;

constexpr size_t Bit(auto enumerator) { return static_cast<size_t>(enumerator); }

TouchPoint* FindTouch(int id) {
  const auto found = std::ranges::find(state.touches, id, &TouchPoint::id);
  return found != state.touches.end() ? &*found : nullptr;
}

/// Whether applying it now would hide from polling code what has happened in this frame, or where, or in what order.
bool MustWait(const InputEvent& event) {
  switch (event.type) {
    // The pointer must stay where the button changed until the frame is over, or a click would
    // seem to happen at the later position.
    case Type::Move: return state.buttons.AnyChanged();
    case Type::ButtonDown:
    case Type::ButtonUp: return state.buttons.HasChanged(Bit(event.button));
    case Type::KeyDown:
      // A second repeat of one key waits, so that each counts once. Text already typed in this
      // frame also holds a key back, since polling code could not tell which came first.
      return state.keys.HasChanged(Bit(event.key)) || state.typedKeys[Bit(event.key)] || !state.text.empty();
    case Type::KeyUp: return state.keys.HasChanged(Bit(event.key));
    // Letters typed after a Backspace must not join its frame, where they might be taken to come
    // before it.
    case Type::Text: return state.typedKeys[Bit(Key::Backspace)] || state.typedKeys[Bit(Key::Delete)];
    case Type::TouchDown:
    case Type::TouchMove:
    case Type::TouchUp: {
      const TouchPoint* touch = FindTouch(event.touch);
      // A finger that has just begun or ended keeps that phase for a whole frame. Several moves
      // may share one frame.
      return state.buttons.AnyChanged() ||
             (touch && OneOf(touch->phase, TouchPoint::Phase::Began, TouchPoint::Phase::Ended));
    }
    case Type::FocusLost: return state.buttons.AnyChanged() || state.keys.AnyChanged();
    case Type::Scroll: break;
  }
  return false;
}

void ApplyTouch(const InputEvent& event) {
  const bool ends = event.type == Type::TouchUp;
  if (TouchPoint* touch = FindTouch(event.touch)) {
    touch->phase = ends ? TouchPoint::Phase::Ended : TouchPoint::Phase::Moved;
    // Adds up over the frame: from x 10 to 14 and then to 15 gives a delta of 5.
    touch->delta += event.position - std::exchange(touch->position, event.position);
  } else if (event.type == Type::TouchDown) {
    // Only a finger that comes down with no other on the screen becomes the pointer. When it
    // lifts, the remaining fingers do not take over.
    if (state.touches.empty()) state.pointingTouch = event.touch;
    state.touches.push_back({.id = event.touch, .position = event.position});
  }
  if (state.pointingTouch != event.touch) return;
  state.pointer = event.position;
  state.buttons.Set(Bit(MouseButton::Left), !ends);
  if (ends) state.pointingTouch.reset();
}

void Apply(const InputEvent& event) {
  switch (event.type) {
    case Type::Move: state.pointer = event.position; break;
    case Type::ButtonDown:
    case Type::ButtonUp: state.buttons.Set(Bit(event.button), event.type == Type::ButtonDown); break;
    case Type::Scroll: state.scroll += event.scroll; break;
    // Falls through, so that the key is marked as typed and then also pressed; for a repeat, `Set`
    // changes nothing.
    case Type::KeyDown: state.typedKeys.set(Bit(event.key)); [[fallthrough]];
    case Type::KeyUp: state.keys.Set(Bit(event.key), event.type == Type::KeyDown); break;
    case Type::Text: state.text += event.text; break;
    case Type::TouchDown:
    case Type::TouchMove:
    case Type::TouchUp: ApplyTouch(event); break;
    case Type::FocusLost:
      state.buttons.ReleaseAll();
      state.keys.ReleaseAll();
      state.pointingTouch.reset();
      // The touches stay in the list as ended for this frame, and the next `ApplyInput` drops
      // them.
      for (TouchPoint& touch : state.touches) touch.phase = TouchPoint::Phase::Ended;
      break;
  }
}

void ApplyInput() {
  state.buttons.BeginFrame();
  state.keys.BeginFrame();
  state.typedKeys = {};
  state.scroll = 0;
  state.text.clear();
  // Ended touches go only now, after a full frame in which they could be seen. The others lose
  // their delta and become stationary until an event moves them.
  std::erase_if(state.touches, [](const TouchPoint& touch) { return touch.phase == TouchPoint::Phase::Ended; });
  for (TouchPoint& touch : state.touches) touch = {touch.id, TouchPoint::Phase::Stationary, touch.position};

  // After `PostClick`, the move and the press are applied in one frame. The release then finds the
  // `down` bit set and waits for the next, where `BeginFrame` has cleared it.
  for (; !state.queue.empty() && !MustWait(state.queue.front()); state.queue.pop_front()) Apply(state.queue.front());
}
ENGINE_SYSTEM(Input, ApplyInput);

void ClearInput() { state = {}; }
ENGINE_SYSTEM(Stop, ClearInput);

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
  const bool digit = name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0]));
  // "7" becomes "Digit7", because an enumerator cannot be named by a digit alone. The comparison
  // ignores case.
  const std::string wanted = (digit ? "Digit" : "") + std::string(name);
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  for (const auto& [text, value] : EnumTableOf(Key{}).Entries()) {
    if (std::ranges::equal(text, wanted, {}, lower, lower)) return static_cast<Key>(value);
  }
  return std::nullopt;
}

namespace Input {

Vec2 PointerPosition() { return state.pointer; }
bool ButtonDown(MouseButton button) { return state.buttons.down[Bit(button)]; }
bool ButtonHeld(MouseButton button) { return state.buttons.held[Bit(button)]; }
bool ButtonUp(MouseButton button) { return state.buttons.up[Bit(button)]; }
float Scroll() { return state.scroll; }

bool KeyDown(Key key) { return state.keys.down[Bit(key)]; }
bool KeyHeld(Key key) { return state.keys.held[Bit(key)]; }
bool KeyUp(Key key) { return state.keys.up[Bit(key)]; }
bool KeyTyped(Key key) { return state.typedKeys[Bit(key)]; }

const List<TouchPoint>& Touches() { return state.touches; }

const std::string& TypedText() { return state.text; }
void SetTextEntry(bool wanted) { state.textEntry = wanted; }
bool IsTextEntry() { return state.textEntry; }

void Post(InputEvent event) { state.queue.push_back(std::move(event)); }
bool HasQueuedEvents() { return !state.queue.empty(); }

void PostMove(Vec2 position) { Post({.type = Type::Move, .position = position}); }

void PostClick(Vec2 position, MouseButton button) {
  PostMove(position);
  Post({.type = Type::ButtonDown, .button = button});
  Post({.type = Type::ButtonUp, .button = button});
}

void PostKey(Key key) {
  Post({.type = Type::KeyDown, .key = key});
  Post({.type = Type::KeyUp, .key = key});
}

}  // namespace Input
}  // namespace engine
