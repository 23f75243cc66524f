#pragma once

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
};
