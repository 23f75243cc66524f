#pragma once

#include "app/prelude.h"
#include "board/board_enums.h"
#include "zombies/core/zombie_enums.h"

class Zombie;

/// A row's last defence: the first zombie to touch it sends it down the row, once.
class Mower : public Component {
 public:
  int theMowerRow = 0;
  RoadType theMowerType = RoadType::Land;
  bool isStart = false, inWater = false;
  float speed = 5;
  int theBoxX = 0;  // the column that it is in
  Ref<Node> shadow;
  Ref<Body> rb;
  Ref<Animator> anim;

  void Created() override;
  void Frame() override;
  void PhysicsStep() override;
  void ContactStay(Ref<Collider> other) override;

  void StartMove();
  void Die();

  /// A zombie that touches it.
  void Meet(Ref<Zombie> zombie);
  /// Tells the mowers and the house line that a zombie's collider, moving from `from` to `to` in one step, passed over
  /// without overlapping at either end: at a high game speed in a slow frame, a dash carries a zombie farther than a
  /// mower is wide.
  static void Sweep(Ref<Zombie> zombie, const Box& from, const Box& to);

 private:
  void WaterUpdate();
};

/// Passes the zombies of its row on to another portal.
class Portal : public Component {
 public:
  int thePortalRow = 0;
  Ref<Portal> next;
  Ref<Node> axis;                   // where zombies come out
  Towards towards = Towards::Left;  // the way that they then face

  static Ref<Portal> CreatePortal(int theColumn, int theRow);

  void Created() override;
  void FirstFrame() override;
  void ContactEnter(Ref<Collider> other) override;

  void Die() { Destroy(node); }
};
