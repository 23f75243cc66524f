/*
 * Gives buttons their look and sound under the pointer, on a canvas and in the world, and hands a
 * fresh touch to the node beneath it. Both kinds of button remember a resting place and sprite,
 * dip by a fixed offset from that place when pressed, and return to it on click or leave. The
 * canvas kind reads its place again at each new press, while the world kind keeps the one from its
 * first frame.
 */
#include "app/buttons.h"

#include "app/game_app.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

constexpr Vec2 kCanvasDip{1, -1}, kWorldDip{0.02f, -0.02f};

void PlayPressSound(ButtonSoundType type) {
  GameAPP::PlaySound(type == ButtonSoundType::Grave ? Sound::GraveButton : Sound::ButtonClick);
}

}  // namespace

void UIBtn::Created() {
  if (!rectTransform) rectTransform = node->GetOrAdd<Rect>();
  originPosition = rectTransform->AnchoredPosition();
  if (!image) image = node->Get<Image>();
  if (image) originSprite = image->sprite;
}

void UIBtn::PointerEnter() {
  if (image && highLightSprite) image->sprite = highLightSprite;
  CursorChange::SetClickCursor();
}

void UIBtn::PointerLeave() { Rest(); }

void UIBtn::PointerPress() {
  PlayPressSound(buttonSoundType);
  Dip();
}

void UIBtn::PointerClick() { Rest(); }

// A second press while still dipped keeps the stored place. Reading it again would take the dipped
// position for the resting one, and the button would creep by `kCanvasDip` each time.
void UIBtn::Dip() {
  // A grid or a slide may have moved it since it was made.
  if (!dipped_) originPosition = rectTransform->AnchoredPosition();
  dipped_ = true;
  rectTransform->SetAnchoredPosition(originPosition + kCanvasDip);
}

void UIBtn::Rest() {
  Settle();
  if (image && highLightSprite) image->sprite = originSprite;
}

// Clearing the flag as it is read means only a pressed button moves. Without that, merely leaving
// a button would pull it back to an outdated `originPosition`.
void UIBtn::Settle() {
  if (std::exchange(dipped_, false)) rectTransform->SetAnchoredPosition(originPosition);
  CursorChange::SetDefaultCursor();
}

COMPONENT(UIBtn, Component, FIELD(highLightSprite), FIELD(buttonSoundType), FIELD(rectTransform), FIELD(image));

// A node moved after this must have `originPosition` updated too, or the next leave or click puts
// it back here.
void NormalBtn::FirstFrame() {
  originPosition = node->Position();
  originDepth = node->Depth();
  spriteRenderer = node->Get<SpriteRenderer>();
  if (spriteRenderer) originSprite = spriteRenderer->sprite;
}

void NormalBtn::PointerEnter() {
  if (spriteRenderer && highLightSprite) spriteRenderer->sprite = highLightSprite;
  CursorChange::SetClickCursor();
}

void NormalBtn::PointerLeave() {
  BackToRest();
  if (spriteRenderer && highLightSprite) spriteRenderer->sprite = originSprite;
  CursorChange::SetDefaultCursor();
}

void NormalBtn::PointerPress() {
  PlayPressSound(buttonSoundType);
  node->SetPosition(originPosition + kWorldDip);
  node->SetDepth(0);
}

// Unlike `UIBtn`, the highlight stays on after a click, and `PointerLeave` takes it off.
void NormalBtn::PointerClick() {
  CursorChange::SetDefaultCursor();
  BackToRest();
}

void NormalBtn::BackToRest() {
  node->SetPosition(originPosition);
  node->SetDepth(originDepth);
}

COMPONENT(NormalBtn, Component, FIELD(highLightSprite), FIELD(buttonSoundType));

void MenuText::UpdateText(std::string_view text) {
  text1->SetText(text);
  text2->SetText(text);
}

COMPONENT(MenuText, Component, FIELD(text1), FIELD(text2));

void Touch::CheckTouchUp() {
  const List<TouchPoint>& touches = Input::Touches();
  // Only the first touch counts, and only in its opening phase, so a held finger is not handed on
  // again.
  if (touches.empty() || touches.front().phase != TouchPoint::Phase::Began) return;
  const Hits hits = Physics::Raycast(Camera::Main()->ScreenToWorld(touches.front().position), {});
  if (hits.empty()) return;
  RefList<Component> parts;  // one may add or remove others as it answers
  for (const auto& part : hits.First()->node->Components()) parts.Add(part.get());
  for (const auto part : parts) part->PointerRelease();
}
