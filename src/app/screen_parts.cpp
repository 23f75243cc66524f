// Small components that screens of any kind carry.

#include "app/game_app.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/ui/rect.h"
#include "input/in_game_ui_mgr.h"

/// Shrinks a screen, laid out in 800 x 600, when the player's choice of fit leaves the canvas less room than that.
class FitScreen : public Component {
 public:
  void Frame() override {
    const Vec2 room = node->Parent()->Get<Rect>()->Size();
    const float scale = std::min({1.f, room.x / kLayout.x, room.y / kLayout.y});
    if (scale != node->Scale().x) node->SetScale(scale);
  }

 private:
  static constexpr Vec2 kLayout{800, 600};
};
COMPONENT(FitScreen, Component);

/// Grows the painting behind a screen, from the scale its template gives, just enough that it covers the canvas, so
/// that a window wider than the painting shows no bars at its sides. The picture is on the node or on its child
/// "Painting".
class CoverScreen : public Component {
 public:
  void FirstFrame() override { scale = node->Scale().x; }
  void Frame() override {
    const auto rect = node->Parent() ? node->Parent()->Get<Rect>() : Ref<Rect>{};
    Ref<Drawable> picture = node->Get<Drawable>();
    if (const auto painting = picture ? Ref<Node>{} : node->Find("Painting")) picture = painting->Get<Drawable>();
    if (!rect || !picture || scale <= 0) return;
    const Box painted = picture->LocalBounds();
    const Vec2 half = rect->Size() / 2;
    float needed = 1;
    for (const float reach : {-painted.min.x, painted.max.x}) {
      if (reach > 0) needed = std::max(needed, half.x / (reach * scale));
    }
    for (const float reach : {-painted.min.y, painted.max.y}) {
      if (reach > 0) needed = std::max(needed, half.y / (reach * scale));
    }
    if (scale * needed != node->Scale().x) node->SetScale(scale * needed);
  }

 private:
  float scale = 0;
};
COMPONENT(CoverScreen, Component);

/// A hint on how to move a screen that can be dragged and zoomed. It goes once the player has dragged or zoomed, so
/// that it no longer covers what lies under it.
class DragHint : public Component {
 public:
  void Frame() override {
    const Vec2 pointer = Input::PointerPosition();
    const bool dragged = Input::ButtonHeld() && !Input::ButtonDown() && pointer != lastPointer;
    lastPointer = pointer;
    if (dragged || Input::Scroll() != 0) node->SetActive(false);
  }

 private:
  Vec2 lastPointer;
};
COMPONENT(DragHint, Component);

/// Lays its children out in rows, in world units, and may be dragged and scrolled.
class GridManager : public Component {
 public:
  Vec2 spacing{1, 1};
  int theNumberOfColumn = 1;
  bool allowMoving = false, freezingX = false, freezingY = false;
  float minY = 0, maxY = 0;

  void Frame() override {
    minY = std::min(minY, maxY);
    if (allowMoving) {
      FollowPointer();
      Glide();
    }
    LayOut();
  }

 private:
  static constexpr float kScrollRate = 15;
  static constexpr float kNotch = 0.1f;  // of the wheel's travel

  void FollowPointer() {
    if (!Input::ButtonHeld()) {
      moving = false;
      offsetY -= Input::Scroll() * kNotch * kScrollRate;
      return;
    }
    const Vec2 pointer = Camera::Main()->ScreenToWorld(Input::PointerPosition());
    const Vec2 step = pointer - std::exchange(startPosition, pointer);
    if (std::exchange(moving, true)) node->Move({freezingX ? 0 : step.x, freezingY ? 0 : step.y});
  }

  void Glide() {
    const float rate = kScrollRate * Clock::UnscaledDelta();
    const float wanted = node->Position().y + offsetY * rate;
    const float y = std::clamp(wanted, minY, maxY);
    offsetY = y == wanted ? offsetY - std::clamp(offsetY, -rate, rate) : 0;
    node->SetY(y);
  }

  void LayOut() {
    theNumberOfColumn = std::max(theNumberOfColumn, 1);
    spacing = {std::max(spacing.x, 1.f), std::max(spacing.y, 1.f)};
    for (int i = 0; i < node->ChildCount(); ++i) {
      const int column = i % theNumberOfColumn, row = i / theNumberOfColumn;
      node->Child(i)->SetPosition(node->Position() + Vec2{spacing.x * column, -spacing.y * row});
    }
  }

  Vec2 startPosition;
  bool moving = false;
  float offsetY = 0;
};
COMPONENT(GridManager, Component, FIELD(spacing), FIELD(theNumberOfColumn), FIELD(allowMoving), FIELD(freezingX),
          FIELD(freezingY), FIELD(minY), FIELD(maxY));

/// Marks the main camera's view on the mini map. Its picture is one unit square.
/// The mini camera draws after the main one, over the canvases; so while a menu lies over the battle (any status but
/// `InGame`) it draws nothing, and the dimmed frame of the mini map stays under the menu like the rest of the battle.
class MiniMapMask : public Component {
 public:
  void Frame() override {
    const bool running = GameAPP::InGame();
    if (const auto camera = node->Parent() ? node->Parent()->Get<Camera>() : nullptr) camera->SetEnabled(running);
    // Its frame would be an empty board without the map: it goes and comes with it, and stays shown or hidden as the
    // player chose.
    if (const auto hud = InGameUIMgr::Instance) {
      if (const auto frame = hud->MiniMap->Get<Drawable>()) frame->SetEnabled(running);
    }
    const Box view = Camera::Main()->ViewBox();
    node->SetPosition(view.Center());
    node->SetDepth(Camera::kMainDepth - 1);
    node->SetScale(view.Size());
  }
};
COMPONENT(MiniMapMask, Component);

/// Moves its node to the upper canvas, where it stays over the lawn.
class CanvasUpUI : public Component {
 public:
  void FirstFrame() override { node->SetParent(GameAPP::canvasUp); }
};
COMPONENT(CanvasUpUI, Component);

/// Logs its node's contacts, for trying out colliders.
class TT : public Component {
 public:
  void ContactEnter(Ref<Collider>) override { Log::Info("enter"); }
  void ContactStay(Ref<Collider>) override { Log::Info("stay"); }
  void ContactExit(Ref<Collider>) override { Log::Info("exit"); }
  void CollisionEnter(Ref<Collider>) override { Log::Info("3"); }
};
COMPONENT(TT, Component);
