#pragma once

#include "engine/ui/callback.h"
#include "engine/ui/text.h"

namespace engine {

/// One line that the player types in. A click gives it the keyboard; Enter, Escape or a click elsewhere takes it away.
class TextField : public Component {
 public:
  static constexpr bool kBuiltIn = true;

  /// Shows the text; by default the first `Text` on or below the node.
  Ref<Text> label;
  /// Shown faintly while the field is empty.
  std::string placeholder;
  /// Takes only digits and a leading minus.
  bool numeric = false;
  /// In characters.
  int maxLength = 32;
  /// The player has changed the text, or has left the field. `SetText` calls neither.
  Callback onChange, onCommit;

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  /// The text as a whole number; none when it is empty, holds anything else or is too large for one.
  std::optional<int> WholeNumber() const;

  bool HasFocus() const;
  void Focus();
  /// Gives up the keyboard and commits.
  void Blur();
  /// Hot keys should hold back. Still true in the frame of the key that ended the typing.
  static bool AnyHasFocus();

  void Created() override;
  void FirstFrame() override { Show(); }
  void Frame() override;
  void SwitchedOff() override;
  void PointerPress() override;

 private:
  friend struct TextFieldMembers;

  void Insert(std::string_view typed);
  void ApplyEditingKeys();
  size_t Before(size_t place) const;
  size_t Behind(size_t place) const;
  void DropFocus();
  void Show();

  std::string text_;
  /// In bytes.
  size_t caret_ = 0;
  double editedAt_ = 0;
};

}  // namespace engine
