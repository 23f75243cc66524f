#include "input/in_game_text.h"

#include "app/game_app.h"
#include "engine/render/camera.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace {

constexpr Vec2 kPadding{64, 20};
/// Kept free between the backdrop and the screen's side or the mini map.
constexpr float kGap = 12;
/// However little room there is, the lines are never narrower.
constexpr float kLeastWidth = 240;

}  // namespace

void InGameText::Created() {
  Instance = this;
  t = node->Get<Text>();
  if (const auto rect = node->Get<Rect>()) box_ = rect->Size();
}

void InGameText::Frame() {
  if (CountDown(existTime)) {
    used = false;
    SetShown(false);
  }
  if (GameAPP::theGameStatus == GameStatus::Pause && !used) {
    existTime = 0;
    SetShown(false);
  }
  // The mini map may be shown or hidden, or the window resized, while a message is up.
  if (t && t->IsEnabled() && Room() != room_) LayOut();
}

Ref<InGameText> InGameText::GetIngameText() {
  if (Instance && !Instance->IsDoomed()) return Instance;
  return Template::Load("UI/InGameMenu/Tutor").Copy({.parent = GameAPP::canvasUp})->Get<InGameText>();
}

void InGameText::EnableText(std::string_view text, float time, bool cover) {
  if (!t || (!cover && used && t->IsEnabled())) return;
  used = used || cover;
  existTime = time;
  t->SetText(text);
  SetShown(true);
  LayOut();
}

std::pair<float, float> InGameText::Room() const {
  const Ref<Node> parent = node->Parent();
  const auto canvas = parent ? parent->Get<Rect>() : nullptr;
  if (!canvas) return {-box_.x / 2, box_.x / 2};
  const Box screen = canvas->LocalBox();
  float right = screen.max.x;
  // The mini camera draws over the upper canvas, so the lines end left of what it shows.
  if (const Ref<Camera> mini = GameAPP::miniCamera; mini && mini->node->IsActiveSelf()) {
    const Vec2 corner = Camera::Main()->ScreenToWorld(mini->PixelBox().min);
    right = std::min(right, parent->World().InversePoint(corner).x);
  }
  return {screen.min.x + kGap, right - kGap};
}

void InGameText::LayOut() {
  room_ = Room();
  const auto [left, right] = room_;
  if (box_.x > 0) t->SetBox({std::max(std::min(box_.x, right - left - kPadding.x), kLeastWidth), box_.y});
  // Centred on the screen where it fits, or else as near the middle as the room allows.
  const Box lines = t->LocalBounds();
  float shift = std::min(0.f, right - (lines.max.x + kPadding.x / 2));
  shift = std::max(shift, left - (lines.min.x - kPadding.x / 2));
  node->SetLocalPosition({shift, node->LocalPosition().y});
  if (!backdrop) return;
  backdrop->node->SetActive(!t->GetText().empty());
  backdrop->SetSize(lines.Size() + kPadding);
  backdrop->node->SetLocalPosition(lines.Center());
}

void InGameText::SetShown(bool shown) {
  if (t) t->SetEnabled(shown);
  for (int i = 0; i < node->ChildCount(); ++i) node->Child(i)->SetActive(shown);
}

COMPONENT(InGameText, Component, FIELD(backdrop));
