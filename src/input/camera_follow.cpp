/*
 * Lets the player drag the view of a big board with the right button and zoom it with the wheel.
 * Each frame settles whether roaming is allowed, then applies the zoom, then the drag, and either
 * one ends by pulling the view back inside the limits. The drag is measured from
 * lastMousePosition, a point in the world, so that point is read again whenever the camera has
 * moved.
 */
#include "input/camera_follow.h"

#include "app/game_app.h"
#include "board/board.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"
#include "input/mouse.h"

namespace {

constexpr float kWidestView = 12.5f;
constexpr float kZoomPerNotch = 1;

/// Where the middle of a view may be. One too large for the limits is centred on them.
float Confine(float middle, float half, float low, float high) {
  // With limits of -10 and 31, a half width of 8 keeps the middle between -2 and 23, while a half
  // width of 21 centres it on 10.5. The width is tested first because std::clamp needs its low
  // bound not to exceed the high one.
  return high - low <= 2 * half ? (low + high) / 2 : std::clamp(middle, low + half, high - half);
}

}  // namespace

void CamaraFollowMouse::Created() {
  Instance = this;
  camera = Camera::Main();
}

void CamaraFollowMouse::Frame() {
  const bool roaming = Board::Instance && Board::Instance->boardTag.isBigMap && GameAPP::InGame() &&
                       !(Mouse::Instance && Mouse::Instance->theItemOnMouse);
  if (!roaming || !Input::ButtonHeld(MouseButton::Right)) isFollowing = false;
  if (!roaming) return;

  if (Input::ButtonDown(MouseButton::Right)) {
    isFollowing = true;
    lastMousePosition = Pointer::WorldPosition();
  }
  if (Input::Scroll() != 0) {
    camera->size = std::max(std::min(camera->size - kZoomPerNotch * Input::Scroll(), kWidestView), GameAPP::cameraSize);
    AdjustCameraPosition();
    lastMousePosition = Pointer::WorldPosition();
  }
  if (isFollowing) {
    const Vec2 step = (Pointer::WorldPosition() - lastMousePosition) * moveSpeed * Clock::Delta();
    camera->node->Move(GameAPP::mouseFlip ? -step : step);
    AdjustCameraPosition();
    lastMousePosition = Pointer::WorldPosition();
  }
}

void CamaraFollowMouse::AdjustCameraPosition() {
  const Vec2 middle = camera->node->Position(), half = camera->ViewBox().Size() / 2;
  camera->node->SetPosition({Confine(middle.x, half.x, minPosition.x, maxPosition.x),
                             Confine(middle.y, half.y, minPosition.y, maxPosition.y)});
}

void CamaraFollowMouse::ResetCamera() {
  const auto main = Camera::Main();
  main->size = GameAPP::cameraSize;
  main->node->SetPosition({});
  main->node->SetDepth(Camera::kMainDepth);
  if (GameAPP::miniCamera) GameAPP::miniCamera->node->SetActive(false);
}

COMPONENT(CamaraFollowMouse, Component);
