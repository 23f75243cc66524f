/*
 * Turns the keyboard into edits of one line of UTF-8 text and shows the result through a `Text`.
 * At most one field holds the focus, kept in `focused`, and only that one handles input in
 * `Frame`. There typed characters go in first, then the editing keys apply, the label is
 * refreshed, `onChange` runs, and last the field may give up the focus. `caret_` is a byte offset
 * that has to stay on a character boundary, which is why it moves through `Before` and `Behind`.
 */
#include "engine/ui/text_field.h"

#include <charconv>

#include "engine/assets/component_class.h"
#include "engine/core/clock.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"
#include "engine/ui/utf8.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kPlaceholderTransparency = 0.5f;

Ref<TextField> focused;
bool focusedThisFrame = false;

// Taken once a frame, so a field that blurs later in the frame still counts in `AnyHasFocus`.
void NoteFocus() { focusedThisFrame = static_cast<bool>(focused); }
ENGINE_SYSTEM(Input, NoteFocus);

}  // namespace

std::optional<int> TextField::WholeNumber() const {
  int value = 0;
  const char* end = text_.data() + text_.size();
  const auto [last, error] = std::from_chars(text_.data(), end, value);
  // `last` must reach the end, or "12a" would pass as 12. A number beyond `int` sets `error`.
  if (text_.empty() || error != std::errc{} || last != end) return std::nullopt;
  return value;
}

void TextField::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  caret_ = text_.size();
  Show();
}

bool TextField::HasFocus() const { return focused == this; }

bool TextField::AnyHasFocus() { return focused || focusedThisFrame; }

void TextField::Focus() {
  if (HasFocus() || !IsOn()) return;
  // The other field commits before this one takes over. Its `DropFocus` turns text entry off, so
  // turning it on has to come afterwards.
  if (focused) focused->Blur();
  focused = this;
  caret_ = text_.size();
  editedAt_ = Clock::UnscaledNow();
  Input::SetTextEntry(true);
  Show();
}

void TextField::Blur() {
  if (!HasFocus()) return;
  // Focus goes first, so that `onCommit` finds the field already released and may focus another.
  DropFocus();
  onCommit();
}

void TextField::DropFocus() {
  focused = nullptr;
  Input::SetTextEntry(false);
  Show();
}

void TextField::Created() {
  if (!label) label = node->GetInTree<Text>();
  Show();
}

void TextField::SwitchedOff() {
  // Being switched off ends the typing without a commit.
  if (HasFocus()) DropFocus();
}

void TextField::PointerPress() {
  Focus();
  if (!label || text_.empty()) return;
  const float x = label->node->World().InversePoint(Pointer::WorldPosition()).x;
  const auto miss = [&](size_t place) { return std::abs(label->PenBefore(place) - x); };
  // Walks right while the next boundary is at least as near to the click. With boundaries at 0, 10
  // and 20, a click at 14 stops at 10, and one at 15 goes on to 20.
  caret_ = 0;
  while (caret_ < text_.size() && miss(Behind(caret_)) <= miss(caret_)) caret_ = Behind(caret_);
}

void TextField::Frame() {
  if (!HasFocus()) return;
  const std::string before = text_;
  const size_t caretBefore = caret_;
  Insert(Input::TypedText());
  ApplyEditingKeys();
  if (text_ != before || caret_ != caretBefore) editedAt_ = Clock::UnscaledNow();
  Show();
  if (text_ != before) onChange();
  const bool clickedAway = Input::ButtonDown() && Pointer::ControlUnder() != node;
  if (clickedAway || Input::KeyDown(Key::Enter) || Input::KeyDown(Key::Escape)) Blur();
}

void TextField::Insert(std::string_view typed) {
  while (!typed.empty() && CountCharacters(text_) < maxLength) {
    const char* const first = typed.data();
    const char32_t character = TakeCharacter(typed);
    if (character < ' ' || character == kUnreadableCharacter) continue;
    const bool fitsNumber = (character >= '0' && character <= '9') || (character == '-' && caret_ == 0);
    // Nothing may go in front of an existing minus. At the end of the text `text_[caret_]` reads
    // the terminating zero, which is allowed.
    if (numeric && (!fitsNumber || text_[caret_] == '-')) continue;
    const std::string_view bytes(first, typed.data());
    text_.insert(caret_, bytes);
    caret_ += bytes.size();
  }
}

void TextField::ApplyEditingKeys() {
  if (Input::KeyTyped(Key::Left)) caret_ = Before(caret_);
  if (Input::KeyTyped(Key::Right)) caret_ = Behind(caret_);
  if (Input::KeyTyped(Key::Home)) caret_ = 0;
  if (Input::KeyTyped(Key::End)) caret_ = text_.size();
  if (Input::KeyTyped(Key::Delete)) text_.erase(caret_, Behind(caret_) - caret_);
  if (Input::KeyTyped(Key::Backspace)) {
    // `end` keeps the old caret while `caret_` steps back a whole character, so a two-byte letter
    // loses both bytes. At the start both are 0 and nothing is erased.
    const size_t end = std::exchange(caret_, Before(caret_));
    text_.erase(caret_, end - caret_);
  }
}

size_t TextField::Before(size_t place) const {
  while (place > 0 && IsContinuationByte(text_[--place])) {
  }
  return place;
}

size_t TextField::Behind(size_t place) const {
  while (place < text_.size() && IsContinuationByte(text_[++place])) {
  }
  return place;
}

void TextField::Show() {
  if (!label) return;
  const bool hinting = text_.empty() && !HasFocus();
  label->SetText(hinting ? placeholder : text_);
  label->material.transparency = hinting ? kPlaceholderTransparency : 0;
  label->tags = false;
  label->wrap = false;
  label->autoSize = true;
  // Lit for the first half of each second since the last edit or caret move: at 0.3 yes, at 0.7
  // no. An edit therefore shows the caret at once.
  const bool lit = std::fmod(Clock::UnscaledNow() - editedAt_, kBlinkSeconds) < kBlinkSeconds / 2;
  label->caret = HasFocus() && lit ? std::optional(caret_) : std::nullopt;
}

COMPONENT(TextField, Component, FIELD_AS("text", text_), FIELD(label), FIELD(placeholder), FIELD(numeric),
          FIELD(maxLength), FIELD(onChange), FIELD(onCommit), Rect::SizeField("size"), Rect::AnchorField(),
          Rect::PivotField());

}  // namespace engine
