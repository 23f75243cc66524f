#include "input/in_game_text.h"

#include "app/game_app.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace {

constexpr Vec2 kPadding{64, 20};

}  // namespace

void InGameText::Created() {
  Instance = this;
  t = node->Get<Text>();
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
  if (!backdrop) return;
  const Box lines = t->LocalBounds();
  backdrop->node->SetActive(!text.empty());
  backdrop->SetSize(lines.Size() + kPadding);
  backdrop->node->SetLocalPosition(lines.Center());
}

void InGameText::SetShown(bool shown) {
  if (t) t->SetEnabled(shown);
  for (int i = 0; i < node->ChildCount(); ++i) node->Child(i)->SetActive(shown);
}

COMPONENT(InGameText, Component, FIELD(backdrop));
