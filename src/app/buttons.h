#pragma once

#include "app/prelude.h"

NAMED_ENUM(ButtonSoundType, Default = 0, Grave = 1);

/// Told when the pointer is over something clickable. The game keeps the system's cursor, so both do nothing.
struct CursorChange {
  static void SetDefaultCursor() {}
  static void SetClickCursor() {}
};

/// Hands a touch that has just begun to what lies under it, as a release. The pointer already takes the first finger,
/// so the game itself has no use for it.
struct Touch {
  static void CheckTouchUp();
};

/// A button on a canvas: it lights up under the pointer and dips when pressed. A kind overrides `PointerClick`.
class UIBtn : public Component {
 public:
  Sprite highLightSprite;
  ButtonSoundType buttonSoundType = ButtonSoundType::Default;
  Ref<Rect> rectTransform;
  Ref<Image> image;
  Sprite originSprite;
  Vec2 originPosition;  // anchored

  void Created() override;
  void PointerEnter() override;
  void PointerLeave() override;
  void PointerPress() override;
  void PointerClick() override;

 protected:
  /// The pressed look, and the way back from it and from the highlight.
  void Dip();
  void Rest();
  /// Back in place from the pressed look, still lit if it was.
  void Settle();

 private:
  bool dipped_ = false;
};

/// The same for a sprite in the world.
class NormalBtn : public Component {
 public:
  Sprite highLightSprite;
  ButtonSoundType buttonSoundType = ButtonSoundType::Default;
  Ref<SpriteRenderer> spriteRenderer;
  Sprite originSprite;
  Vec2 originPosition;
  float originDepth = 0;  // with `originPosition`, where it rests

  void FirstFrame() override;
  void PointerEnter() override;
  void PointerLeave() override;
  void PointerPress() override;
  void PointerClick() override;

 private:
  void BackToRest();
};

/// The message of a notice, drawn twice for its shadow.
class MenuText : public Component {
 public:
  Ref<Text> text1, text2;

  void UpdateText(std::string_view text);
};
