#pragma once

#include "zombies/core/zombie.h"

namespace engine {
class AudioSource;
}

/// Tunnels under the lawn with its pickaxe to the far end, where it comes up behind the plants and turns on them.
class MinerZombie : public Zombie {
 public:
  Ref<AudioSource> audioSource;  // its digging, which loops
  bool audioSourcePlaying = false;

  void FirstFrame() override;
  void Frame() override;
  void ChangeArmSpirte(Ref<Node> arm) override;
  void ContactStay(Ref<Collider> other) override;
  void SetFreeze(float time) override;
  void SetCold(float time) override;

  /// It comes up at once, turned to walk away from the house.
  void Rise();
  using Zombie::ChangeStatus;
  /// The event that ends its coming up.
  void ChangeStatus();

 private:
  /// Only one digger is heard at a time.
  bool AvaliableToPlay() const;
  bool HasPickaxe() const;
  void DropPickaxe();
  void Surprised();
  void StopDigging();
  void DigCheck();
};
