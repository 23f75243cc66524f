/*
 * Advances a shooter's attack timer while it is awake, then runs the base frame; the clip's events
 * call AnimShoot, where PeaShooter fires its bullet.
 */
#include "plants/attack/shooter.h"

#include "plants/core/plant_kit.h"

void Shooter::Frame() {
  if (IsAwake()) {
    CountDown(dreamTime);
    // In a dream only the dreamer fires by itself.
    if (!board->boardTag.isScaredyDream || thePlantType == PlantType::ScaredyShroom) PlantShootUpdate();
  }
  Attacker::Frame();
}

Ref<Bullet> PeaShooter::AnimShoot() { return Fire({.from = Muzzle(), .type = GetBulletType()}); }

COMPONENT(Attacker, Plant);
COMPONENT(Shooter, Attacker, FIELD(dreamTime), EVENT(AnimShoot));
COMPONENT(PeaShooter, Shooter);
