#pragma once

#include "zombies/core/zombie.h"

class ZombieBoss;

/// Drops onto a cell on a rope, grabs a plant and is pulled up with it. Some bring a zombie down instead.
class BungiZombie : public Zombie {
 public:
  Ref<Node> BungeeCord;
  Ref<Node> bungeeTarget;  // the marker that falls onto the cell
  Ref<ZombieBoss> boss;    // the robot that dropped it
  int targetColumn = 0;
  Vec2 target;              // the ground point of the cell
  float moveSpeed = 12;     // of the rope, units a second
  float startY = 14;        // going up past this removes it
  bool targetLand = false;  // the marker is down
  RefList<SortingGroup> hands;
  Ref<SpriteRenderer> s;   // its shadow on the target, which grows as it comes down
  bool setZombie = false;  // it brings a zombie rather than stealing
  ZombieType theSetZombieType = ZombieType::NormalZombie;
  Ref<Node> preZombie;  // the zombie that it brings, hanging from it

  void Created() override;
  void FirstFrame() override;
  void Frame() override;
  void PositionUpdate() override;
  void AttributeEvent() override;
  void Die(ZombieDeath reason = ZombieDeath::Normal) override;
  int GetDamage(int theDamage, bool fix) override;
  void ChangeArmSpirte(Ref<Node> arm) override {}
  void ContactStay(Ref<Collider> other) override {}
  void ContactExit(Ref<Collider> other) override {}
  void CancelAttack() override {}
  void EatGarlic(Ref<Plant> plant, float time = 1, bool withSound = true) override {}
  void Garliced(bool playSound = false, bool certainRow = false) override {}
  void KnockBack(float x, KnockBackReason reason = KnockBackReason::ByUmbrella) override {}
  void PrepareFigure() override;

  /// From now on it brings a zombie of a random kind.
  void SetZombie();
  /// An umbrella sends it back up empty-handed.
  void Blocked();

  // Events of its clips.
  void AnimCatch();
  void Scream();

  /// Whether a bungee may carry the plant off.
  static bool Stealable(Ref<Plant> plant);

 private:
  void SetTarget();
  void GetZombiePlace();
  void MoveToTarget();
  void TargetUpdate();
  void FindUmbrella();
  void AnimPutZombie();
  void Rise();
  void Descend(float speed, float shadowGrowth);
};
