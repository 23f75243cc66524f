/*
 * Holds the surface's size and the list of switched-on cameras in file-wide state, and maps
 * between pixels and the world. Nothing geometric is cached: screen size and viewport give the
 * pixel box, whose aspect shapes the view box. The conversions carry points between the two.
 */
#include "engine/render/camera.h"

#include "engine/assets/component_class.h"

namespace engine {
namespace {

constexpr float kSmallestSize = 1e-3f;

int screenWidth = 1280, screenHeight = 720;
Ref<Camera> mainCamera;
RefList<Camera> cameras;

/// The point that lies in `to` as `point` does in `from`.
Vec2 Carry(Vec2 point, const Box& from, const Box& to) {
  // The heights' ratio serves both axes, since `ViewBox` takes its aspect from `PixelBox`.
  return to.Center() + (point - from.Center()) * (to.Size().y / from.Size().y);
}

}  // namespace

int Screen::Width() { return screenWidth; }

int Screen::Height() { return screenHeight; }

Vec2 Screen::Size() { return {static_cast<float>(screenWidth), static_cast<float>(screenHeight)}; }

void Screen::SetSize(int width, int height) {
  screenWidth = std::max(width, 1);
  screenHeight = std::max(height, 1);
}

Ref<Camera> Camera::Main() {
  if (mainCamera) return mainCamera;
  const Ref<Node> node = Node::Create("Main Camera");
  node->SetDepth(kMainDepth);
  mainCamera = node->Add<Camera>();
  // `mainCamera` was not yet set while `Add` ran, so `SwitchedOn` put the new camera last; this
  // moves it first.
  std::ranges::rotate(cameras.Slots(), cameras.Slots().end() - 1);
  return mainCamera;
}

const RefList<Camera>& Camera::All() {
  Main();
  return cameras;
}

Box Camera::PixelBox() const {
  const auto pixel = [](Vec2 share) {
    return Vec2{std::round(share.x * Screen::Size().x), std::round(share.y * Screen::Size().y)};
  };
  const Vec2 min = pixel(viewport.min), max = pixel(viewport.max);
  // At least one pixel each way, so `Aspect` never divides by zero.
  return {min, {std::max(max.x, min.x + 1), std::max(max.y, min.y + 1)}};
}

float Camera::Aspect() const {
  const Vec2 pixels = PixelBox().Size();
  return pixels.x / pixels.y;
}

Box Camera::ViewBox() const {
  // With `size` 5, `leastAspect` 1.5 and 600 x 800 pixels, the factor is 1.5 / 0.75 = 2: 20 units
  // high, 15 wide.
  const float height = 2 * std::max(size, kSmallestSize) * std::max(1.0f, leastAspect / Aspect());
  return Box::Around(node->Position(), Vec2{Aspect(), 1} * height);
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const { return Carry(pixel, PixelBox(), ViewBox()); }

Vec2 Camera::WorldToScreen(Vec2 point) const { return Carry(point, ViewBox(), PixelBox()); }

void Camera::SwitchedOn() {
  cameras.Slots().insert(mainCamera == this ? cameras.Slots().begin() : cameras.Slots().end(), this);
}

void Camera::SwitchedOff() { cameras.Remove(this); }

COMPONENT(Camera, Component, FIELD(size), FIELD(background), FIELD_AS("viewportMin", viewport.min),
          FIELD_AS("viewportMax", viewport.max));

}  // namespace engine
