#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Ends an effect: its node is destroyed after a time, or at the animation event `DestroySelf`.
class Lifetime final : public Component {
 public:
  /// Scaled seconds from its first frame; at 0 it waits for the event.
  float seconds = 0;

  void FirstFrame() override;
  void DestroySelf();
};

}  // namespace engine
