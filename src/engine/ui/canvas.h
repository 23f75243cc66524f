#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sorting_group.h"

namespace engine {

/// Keeps its node over the main camera's view, with a `Rect` as large as the screen and the origin in its middle.
/// What is below it is measured in canvas units, and also has true world positions.
class Canvas : public SortingGroup {
 public:
  static constexpr Vec2 kReferenceSize{3200 / 3.f, 600};

  Canvas() { mainCameraOnly = true; }

  /// On a screen of another shape, 0 keeps the reference width and 1 the reference height.
  float Match() const { return match_; }
  void SetMatch(float match);

  /// Canvases follow the camera's node at once, and its size and the screen's at the start and the end of each frame.
  /// Call this to read world positions right after changing one of those two.
  static void FitAll();

  void Created() override;
  void Destroyed() override;
  void ParentChanged(bool keptWorldPose) override { Fit(); }

 private:
  friend struct CanvasMembers;

  void Fit();

  float match_ = 0;
};

/// Hides what its node and all below it draw outside its `Rect`, and keeps the pointer from it there.
class Clip : public Clipper {
 public:
  Box ClipBox() const override;
};

}  // namespace engine
