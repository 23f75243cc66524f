#include "engine/animation/state_hook.h"
#include "plants/core/plant.h"
#include "zombies/core/zombie.h"

/// Returns a plant or zombie to its ordinary status when it leaves the state.
class DefaultStatus : public StateHook {
 public:
  void Exit(Animator& animator) override {
    if (const auto plant = animator.node->Get<Plant>()) {
      plant->theStatus = PlantStatus::Defalut;
    } else if (const auto zombie = animator.node->Get<Zombie>()) {
      // The state may have been left for its death.
      zombie->ChangeStatus(ZombieStatus::Default);
    }
  }
};
STATE_HOOK(DefaultStatus);
