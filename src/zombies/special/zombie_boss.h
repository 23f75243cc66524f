#pragma once

#include "zombies/core/zombie.h"

NAMED_ENUM(BossStatus, enter = 0, idle = 1, spawn = 2, foot = 3, rv = 4, head_enter = 5, head_idle = 6, head_leave = 7,
           bungi = 8);

/// The giant robot at the right of the lawn. It summons, stomps and drops bungees or its van, and can be hurt only
/// while its head is down to throw a ball.
class ZombieBoss : public Zombie {
 public:
  int targetRow = 0;        // of the summon, ball, stomp or van
  int targetColumn = 0;     // the left end of the van's landing
  int ballType = 0;         // 0 fire, 1 ice
  int summonCount = 0;      // so far: it decides the next kind
  int spawnCount = 8;       // still to summon before the head comes down
  float summonTime = 5;     // to the next summon or stomp
  float ballCountDown = 3;  // to the head's ball
  bool ball = false;        // this head phase has thrown its ball
  Ref<Animator> animDriver;
  Ref<Animator> animRV;
  Ref<Node> ballPosition, spawnPosition;
  Ref<SpriteRenderer> eye;  // its children are the fire and the ice glow
  BossStatus bossStatus = BossStatus::enter;
  Ref<Node> head, thumb, jaw, hand, foot_inner, foot_outter;
  Ref<Node> eyes;

  void Created() override;
  void Frame() override;
  void Die(ZombieDeath reason = ZombieDeath::Normal) override;
  void DieEvent(ZombieDeath reason) override;
  void TakeDamage(DmgType theDamageType, int theDamage, bool fix = false) override;
  void BodyTakeDamage(int theDamage) override;
  void ContactStay(Ref<Collider> other) override {}
  void DropAward() override;
  void Charred(int damage = GameStrategy::AshDamage, bool fix = false) override;
  void SetMindControl(int controlLevel = 0) override {}
  void SetFreeze(float time) override;
  void SetPoison(float time) override {}
  void AddPoisonLevel() override {}
  void EatGarlic(Ref<Plant> plant, float time = 1, bool withSound = true) override {}
  void Garliced(bool playSound = false, bool certainRow = false) override {}
  void SetCold(float time) override;
  void Buttered(float time = 4, bool sprite = true) override {}
  void KnockBack(float x, KnockBackReason reason = KnockBackReason::ByUmbrella) override {}
  /// It stands where it is.
  void PositionUpdate() override {}

  /// Drops a bungee zombie onto that column.
  virtual void SetBungi(int theColumn);
  /// The van lands.
  virtual void AnimRv();
  /// Bungees while it has more than half its health, else the van.
  void Skill();
  /// The head is down, and hits reach it.
  bool Exposed() const { return theStatus == ZombieStatus::Default; }

  // Events of its clips.
  void AnimSpawn();
  void AnimCrash();
  void AnimFootSound();
  void AnimPutBall();
  void AnimBungi();
  void MachineSound2();
  void RemoveDeBuff();
  void DieExplode();
  void DriverDie();
  void DieAnimOver();

  // What its state hooks do.
  void EnterIdle();
  void HeadDown();
  void AttackOver();
  void BeginHeadLeave();
  void EndHeadLeave();
  void ShowRv(bool shown);

 protected:
  void SetCollider(bool on);
  /// 0 whole, 1 battered, 2 wrecked.
  int Stage() const;
  static void ShowStagePiece(Ref<Node> part, int stage);

 private:
  void BossUpdate();
  void SpawnUpdate();
  void HeadUpdate();
  void FootCrash(int row);
  ZombieType GetZombieType() const;
  void RvPositionUpdate();
  Sequence ColoredEye(Color color);

  bool skillDue_ = false;  // the head has just come up, and the idle state that follows starts the skill
};
