#pragma once

#include <utility>

#include "app/prelude.h"

/// The message line.
class InGameText : public Component {
 public:
  static inline Ref<InGameText> Instance;

  Ref<Text> t;
  Ref<Rect> backdrop;   // fitted to each message
  float existTime = 0;  // left of the message
  bool used = false;    // the message is a covering one

  void Created() override;
  void Frame() override;

  /// The line, made if there is none.
  static Ref<InGameText> GetIngameText();
  void EnableText(std::string_view text, float time, bool cover = false);
  /// The usual way to tell the player something.
  static void Show(std::string_view text, float time, bool cover = false) {
    if (const auto line = GetIngameText()) line->EnableText(text, time, cover);
  }

 private:
  void SetShown(bool shown);
  /// From where to where the backdrop may reach, in the upper canvas's units.
  std::pair<float, float> Room() const;
  /// Fits the lines to the room, and the backdrop to the lines.
  void LayOut();

  Vec2 box_;  // the template's, as wide as the lines go with room enough
  std::pair<float, float> room_;
};
