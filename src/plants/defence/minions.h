#pragma once

#include "app/layers.h"
#include "projectiles/little_fly.h"

/// Hunts any zombie, flying ones first, and burns all that its beam crosses.
class UltimateLittleFly : public LittleFly {
 public:
  LayerMask layerMask = LayerMaskMgr::enemies;
  bool small = false;  // it leaves divers and flyers alone

  void Frame() override;
  Ref<Zombie> GetZombie() override;
  void AnimShoot() override;

 protected:
  bool CheckZombie(Ref<Zombie> zombie) const;
  /// Finds, keeps or drops its target. True when it has one to follow in this frame.
  bool Hunt();
};

/// Flies into its target and explodes.
class CherryLittleFly : public UltimateLittleFly {
 public:
  void Frame() override;
  void Die() override;
};
