#pragma once

#include "app/prelude.h"

NAMED_ENUM(BilliardBallType, Normal = 0, Cherry = 1, Ice = 2, Iron = 3, Hypno = 4, Sun = 5);

namespace engine {
class LineRenderer;
}

/// A ball on the table. What it runs into takes damage by its speed, and the effect of its kind.
class BilliardBall : public Component {
 public:
  Ref<Body> rb;
  Vec2 v;  // as this frame found it
  Ref<Node> shadow;
  Ref<Drawable> r;
  BilliardBallType theBallType = BilliardBallType::Normal;

  void Created() override;
  void Frame() override;
  void CollisionEnter(Ref<Collider> other) override;
  void ContactEnter(Ref<Collider> other) override;

  bool IsResting() const;
  /// Struck by the cue from there.
  void Hit(Vec2 rodPositon, float force);
  /// What a zombie takes from it at this speed.
  int Damage() const;

 private:
  void HitZombie(Ref<Zombie> zombie);
};

/// The cue: it aims at the white ball from the pointer, and strikes with the charge that was held.
class BilliardRod : public Component {
 public:
  float force = 0;  // shown by its pull-back, 0 to 1
  bool forcing = false;
  float currentForce = 0;  // caught at the release
  float timer = 0;         // the button has been held so long
  Ref<Node> sprites;       // its picture, shown while it can be used
  Ref<LineRenderer> line;
  int level = 0;
  bool clicking = false;

  void Created() override;
  /// Once: a heavier tip. False when it has it already.
  bool Upgrade();
  void PositionUpdate();
  void OnUpdate();

 private:
  void ForceUpdate();
  void HitBall();
};

/// The billiards challenges.
class BilliardManager : public Component {
 public:
  static inline Ref<BilliardManager> Instance;

  List<Template> prefabs;  // by kind
  Ref<BilliardBall> whiteBall;
  Ref<BilliardRod> billiardRod;
  RefList<BilliardBall> billiardBalls;
  bool shown = false;

  void Created() override { Instance = this; }
  void FirstFrame() override;
  void Frame() override;

  /// Shows the cue and the balls, which wait hidden until the battle begins.
  void ShowBalls();
  static Ref<BilliardBall> SetBall(int theColumn, int theRow, BilliardBallType theBallType);
  bool AllResting() const;
};
