#pragma once

#include "app/prelude.h"

/// A plant's companion: it rests above its owner, and flies out to shoot thorns at flying zombies.
class LittleFly : public Component {
 public:
  // Set by its owner.
  Ref<Plant> parentPlant;
  int theFlyRow = 0;
  float positionOffset = 0;  // keeps several apart at home

  Ref<Zombie> target;
  bool onTarget = false;  // it is at its firing point
  float shootCountDown = 1;
  float moveSpeed = 6, rotationSpeed = 5;
  Vec2 offset;  // keeps several apart at one target
  Ref<Animator> anim;
  Ref<Node> shadow, shoot;

  void Created() override;
  void Frame() override;
  virtual Ref<Zombie> GetZombie();
  /// The event of its shooting clip.
  virtual void AnimShoot();
  virtual void Die();

 protected:
  void SetLayer(Ref<Node> object);
  /// Makes for its firing point before `position`, and faces that.
  void FollowingTarget(Vec2 position);
  void ShootUpdate();
  void FlyHome();
  void PlaceShadow();
};
