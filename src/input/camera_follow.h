#pragma once

#include "app/prelude.h"

/// Pans and zooms the main camera on the big maps.
class CamaraFollowMouse : public Component {
 public:
  static inline Ref<CamaraFollowMouse> Instance;

  Ref<Camera> camera;
  float moveSpeed = 100;
  Vec2 minPosition{-10, -17}, maxPosition{31, 6.5f};  // of what may be seen
  Vec2 lastMousePosition;
  bool isFollowing = false;

  void Created() override;
  void Frame() override;

  /// Holds the view inside the limits.
  void AdjustCameraPosition();
  /// Back to the origin at the player's size, with the mini map off.
  static void ResetCamera();
};
