// The achievement screen: pages of trees of achievements, dragged by the pointer and zoomed by the wheel.

#include <algorithm>
#include <optional>

#include "app/buttons.h"
#include "app/game_app.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "side/achievement_clip.h"
#include "side/achievement_manager.h"

namespace {

constexpr float kLeastScale = 0.3f, kMostScale = 1;
constexpr float kZoomPerNotch = 0.1f;  // what one notch of the wheel adds to the scale
constexpr Vec2 kPageHome{-110, 326};
constexpr float kFlip = 660;  // from the right of a node to its left

}  // namespace

/// Moves and zooms the page that is open.
class AchievementMenu : public Component {
 public:
  static inline Ref<AchievementMenu> Instance;

  Ref<Node> mask;          // its children are the pages
  Ref<Node> achievements;  // the open page
  float moveSpeed = 200;   // kept for the template; the page follows the pointer one to one
  Vec2 lastMousePosition;
  bool isFollowing = false;

  void Created() override {
    mask->SetActive(true);
    Instance = this;
    for (const auto page : mask->Children()) page->SetActive(false);
    if (mask->ChildCount() > 0) mask->Child(0)->SetActive(true);
  }

  void Frame() override {
    if (!achievements) return;
    Drag();
    Zoom();
  }

  void Open(Ref<Node> page) {
    for (const auto child : mask->Children()) {
      if (child != page) {
        child->SetActive(false);
        continue;
      }
      achievements = child;
      child->SetActive(true);
      child->GetOrAdd<Rect>()->SetAnchoredPosition(kPageHome);
    }
  }

 private:
  static Vec2 Pointer() { return Camera::Main()->ScreenToWorld(Input::PointerPosition()); }

  void Drag() {
    if (Input::ButtonDown()) {
      isFollowing = true;
      lastMousePosition = Pointer();
    }
    if (Input::ButtonUp()) {
      isFollowing = false;
      return;
    }
    if (!isFollowing) return;
    const Vec2 pointer = Pointer();
    if (pointer == lastMousePosition) return;  // a round trip through the world would creep
    // The page goes as far as the pointer went, whatever the frame rate, so that the row under the pointer stays there.
    achievements->Move(Held(pointer - lastMousePosition));
    lastMousePosition = pointer;
  }

  /// A step of the page, cut short where it would carry its first or last row or column past the edge of the view. A
  /// page that lies outside those limits (zoomed, or just opened) may come back in but goes no further out.
  Vec2 Held(Vec2 step) const {
    const auto clip = mask->Get<Clip>();
    if (!clip) return step;
    const Box view = clip->ClipBox();
    std::optional<Box> rows;
    for (const auto drawable : achievements->GetAllInTree<Drawable>("Introduce")) {
      if (!drawable->node->IsActive()) continue;
      const Box bounds = drawable->WorldBounds();
      rows = rows ? rows->Joined(bounds) : bounds;
    }
    if (!rows) return {};
    const Vec2 alignLow = view.min - rows->min, alignHigh = view.max - rows->max;
    const auto hold = [](float along, float toLow, float toHigh) {
      return std::clamp(along, std::min({toLow, toHigh, 0.f}), std::max({toLow, toHigh, 0.f}));
    };
    return {hold(step.x, alignLow.x, alignHigh.x), hold(step.y, alignLow.y, alignHigh.y)};
  }

  void Zoom() {
    const float notches = Input::Scroll();
    if (notches == 0) return;
    achievements->SetScale(std::clamp(achievements->Scale().x + notches * kZoomPerNotch, kLeastScale, kMostScale));
  }
};
COMPONENT(AchievementMenu, Component, FIELD(mask), FIELD(achievements), FIELD(moveSpeed));

/// Opens one page of the screen.
class AchievementBtn : public UIBtn {
 public:
  Ref<Node> pageToOpten;

  void PointerClick() override {
    UIBtn::PointerClick();
    if (AchievementMenu::Instance) AchievementMenu::Instance->Open(pageToOpten);
  }
};
COMPONENT(AchievementBtn, UIBtn, FIELD(pageToOpten));

void AchievementClip::FirstFrame() {
  _index = Achievement{index};
  introduce = node->Child(0);
  introduce->SetActive(false);
  if (image) originalSprite = image->sprite;
  if (trophy) trophy->SetActive(AchievementManager::CheckAchievement(_index));

  // A value without words keeps the labels' authored texts.
  const auto wording = achievementsText.find(_index);
  const bool worded = wording != achievementsText.end();
  constexpr std::pair<int, Vec2> kLabels[] = {{1, {325, 40}}, {2, {323, 42}}};
  for (const auto& [child, place] : kLabels) {
    if (introduce->ChildCount() <= child) break;
    const Ref<Node> label = introduce->Child(child);
    label->GetOrAdd<Rect>()->SetAnchoredPosition(place);
    label->SetScale(1);
    const auto text = label->Get<Text>();
    if (!text) continue;
    text->SetBox({370, 70});
    text->autoSize = true;
    text->size = 36;
    text->align = Align::left;
    text->valign = VerticalAlign::middle;
    if (worded) text->SetText(wording->second.description);
  }
  if (const auto window = node->Find("Window"); window && window->ChildCount() > 0) {
    if (const auto title = window->Child(0)->Get<Text>()) {
      title->SetBox({80, 30});
      if (worded) title->SetText(wording->second.title);
    }
  }
}

void AchievementClip::PointerEnter() {
  node->SetSiblingIndex(node->Parent()->ChildCount() - 1);
  if (image && highlightSprite) image->sprite = highlightSprite;
  if (introduce) {
    introduce->SetActive(true);
    KeepOnScreen();
  }
  CursorChange::SetClickCursor();
}

void AchievementClip::KeepOnScreen() {
  // The description lies to the right of its node, or to the left where the screen ends first.
  introduce->SetLocalPosition({});
  if (introduce->ChildCount() == 0) return;
  const auto panel = introduce->Child(0)->Get<Image>();
  if (!panel) return;
  const Box view = Camera::Main()->ViewBox();
  if (panel->WorldBounds().max.x > view.max.x) introduce->SetLocalPosition({-kFlip, 0});
}

void AchievementClip::PointerLeave() {
  if (image) image->sprite = originalSprite;
  if (introduce) introduce->SetActive(false);
  CursorChange::SetDefaultCursor();
}

COMPONENT(AchievementClip, Component, FIELD(index), FIELD(image), FIELD(highlightSprite), FIELD(trophy), FIELD(childs));
