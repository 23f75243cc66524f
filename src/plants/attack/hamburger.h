#pragma once

#include "plants/attack/shooter.h"

/// Grows a layer for each fitting plant that it is fed.
class Hamburger : public Shooter {
 public:
  Ref<Node> r1, r2, r3;  // the filling that it asks for next

  void Frame() override;
  void ProducerUpdate() override;
  void InitPlant() override;
  Ref<Bullet> AnimShoot() override;
  void AnimShoot2() { ShootFromStage(1); }
  void AnimShoot3() { ShootFromStage(2); }
  void AnimShoot4() { ShootFromStage(3); }

  /// True when it took the plant.
  bool AddStage(PlantType thePlantType);

 private:
  void ShootFromStage(int stage);
};
