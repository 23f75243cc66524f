#pragma once

#include "app/prelude.h"

NAMED_ENUM(ObstacleType, FireBall = 0, IceBall = 1, SilverZombie = 2, GoldZombie = 3, BigWeapon = 4);

class Bullet;

/// A ball or block that zombies put on the lawn. The board lists them in `zombieBalls`.
class Obstacle : public Component {
 public:
  ObstacleType obstacleType = ObstacleType::FireBall;
  int theBallRow = 0;
  float flashTime = 0;
  RefList<SpriteRenderer> spriteRenderers;

  void Created() override;
  void PhysicsStep() override;
  /// Takes the first free place in the board's list.
  virtual void AddToList();
  /// Removes it. Whoever destroys an obstacle calls this.
  virtual void Die();

  void GetSpriteRenderers(Ref<Node> obj);
  void FlashUpdate();
  /// 1 is its usual look, 4 the brightest.
  void SetBrightness(float b);

 protected:
  /// Whether a bullet that touches it stops on it: lobbed shots pass over, and straight ones only stop in its row.
  bool Stops(const Bullet& bullet) const;
};

/// An obstacle with health, that stops the bullets of its row.
class ZombieObstacle : public Obstacle {
 public:
  float theHealth = 1000;

  void ContactEnter(Ref<Collider> other) override;
};

/// A fire or ice ball that rolls down its row, flattening plants and bruising zombies.
class ZombieBall : public Obstacle {
 public:
  int bulletTime = 0;  // bullets absorbed
  float existTime = 0;
  Ref<Body> rb;
  Ref<Animator> anim;
  float Vx = -1.5f;   // towards the house while negative
  bool boss = false;  // the robot threw it: it keeps its pace and bullets do not stop it

  void Created() override;
  void FirstFrame() override;
  void Frame() override;
  void ContactEnter(Ref<Collider> other) override;
  void Die() override;

  /// It swells to 1.7 times its size over a second, then rolls slower.
  void StartBigger();

 private:
  void MoveUpdate();
  Sequence Bigger();
  bool dead_ = false;
};

/// The ball that a giant hurls; where it lands, a machine-nut zombie climbs out.
class SuperBall : public Component {
 public:
  Vec2 velocity;
  int theRow = 0;

  void Created() override;
  void Frame() override;
};
