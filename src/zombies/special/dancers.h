#pragma once

#include "zombies/core/zombie.h"

/// Moon-walks in backwards, then strikes a pose and calls its troupe around it, and calls again whenever one is gone.
class ZombieVantrel : public Zombie {
 public:
  static constexpr int kPlaces = 4;  // above, ahead, behind and below

  float moonWalkTime = 0;
  Table<Ref<Zombie>, kPlaces> dancer;
  bool isMoonWalkFinish = false;
  bool isAbledToAttack = false;  // the pose is over

  void Created() override;
  void FirstFrame() override;
  void Frame() override;
  void PhysicsStep() override;
  void ChangeArmSpirte(Ref<Node> arm) override;
  void ContactStay(Ref<Collider> other) override;
  void SetMindControl(int controlLevel = 0) override;
  /// What it calls.
  virtual ZombieType GetZombieType() const;
  virtual void StopMoonWalk();

  // Events of its clips.
  void PointOver() { isAbledToAttack = true; }
  void AnimSummon();
  void LookForward() { LookBack(false); }
  void AdjustAttackPosition() { LookBack(false); }

  /// Whether that place lies on its board and on land, and is to be filled.
  bool HasPlace(int place) const;
  /// The place has no living dancer.
  bool IsEmpty(int place) const;

 protected:
  /// Looks back over its shoulder, or the way it goes, and stays where it stands.
  void LookBack(bool back);

 private:
  Vec2 PlaceOf(int place) const;
};

/// The dancer that rides the great ice vehicle: it turns about, and every ninth turn points and calls dancers round it.
class UltimateVantrelTurn : public Component {
 public:
  Ref<Zombie> zombie;  // the vehicle
  Ref<Animator> anim;
  bool active = true;  // an almanac figure only turns

  void Turn();
  void AnimSummon();

 private:
  static void CallAt(float x, int row);
};
