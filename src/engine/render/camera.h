#pragma once

#include "engine/core/containers.h"
#include "engine/scene/component.h"

namespace engine {

/// The surface that is drawn on, in pixels from its lower left corner. 1280 x 720 until a window says otherwise.
namespace Screen {

int Width();
int Height();
Vec2 Size();
void SetSize(int width, int height);

}  // namespace Screen

/// Shows the world about its node's position, leaving out what has less depth than that node.
class Camera : public Component {
 public:
  static constexpr bool kBuiltIn = true;
  static constexpr float kMainDepth = -200;

  /// The scene's own camera, made when it is first asked for.
  static Ref<Camera> Main();
  /// Those that are switched on, in the order of drawing: the main one, and the others over it.
  static const RefList<Camera>& All();

  /// Half the height of the view, in world units.
  float size = 5;
  /// On a screen narrower than this it shows more above and below, rather than less at the sides.
  float leastAspect = 0;
  /// Its part of the screen, as fractions from the lower left corner.
  Box viewport{{0, 0}, {1, 1}};
  Color background = Colors::Black;

  /// Its part of the screen in pixels.
  Box PixelBox() const;
  /// Width over height.
  float Aspect() const;
  /// What it sees of the world.
  Box ViewBox() const;
  Vec2 ScreenToWorld(Vec2 pixel) const;
  Vec2 WorldToScreen(Vec2 point) const;

  void SwitchedOn() override;
  void SwitchedOff() override;
};

}  // namespace engine
