#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Keeps the pointer from the controls drawn under it. Its area is a control's: its collider, else its rectangle, else
/// its picture; with none of these, the whole screen.
class Blocker : public Component {
 public:
  static constexpr bool kBuiltIn = true;

  bool wholeScreen = false;

  /// Makes it a control that does nothing.
  void PointerPress() override {}
};

/// Which control the pointer is on. The events themselves are steps of `Component`.
namespace Pointer {

struct VisibleControl {
  /// The first text in it that shows anything, without tags; else its node's name.
  std::string label;
  /// In screen pixels from the lower left corner: a click here reaches it.
  Vec2 point;
  Ref<Node> node;
};

/// As the main camera sees it.
Vec2 WorldPosition();
/// The control on top under the pointer now; none if there is none or a blocker lies over it.
Ref<Node> ControlUnder();
/// The same for a point of the screen.
Ref<Node> ControlAt(Vec2 screenPoint);
/// The top thing under the pointer is a blocker.
bool IsBlocked();
/// Every control that a click could reach now, the oldest first. For tools: it is slow.
std::vector<VisibleControl> VisibleControls();

}  // namespace Pointer
}  // namespace engine
