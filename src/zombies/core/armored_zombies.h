#pragma once

#include "zombies/core/zombie.h"

/// Wears a hat that comes off.
class ConeZombie : public ArmorZombie {
 public:
  void FirstArmorBroken() override { WearFirstArmor(SpriteId::Cone2, SpriteId::Cone3); }
  void FirstArmorFall() override { ThrowOff("LoseCone"); }
};

/// Wears a pail.
class BucketZombie : public ArmorZombie {
 public:
  void FirstArmorBroken() override { WearFirstArmor(SpriteId::Bucket2, SpriteId::Bucket3); }
  void FirstArmorFall() override { ThrowOff("LoseBucket"); }
};

/// Holds a door before it.
class DoorZombie : public ArmorZombie {
 public:
  Ref<Node> hand1, hand2, hand3;  // the parts that grip the door

  void Created() override;
  void SecondArmorBroken() override { WearSecondArmor(SpriteId::Door2, SpriteId::Door3); }
  void SecondArmorFall() override;
  virtual void GetHand();
  /// Also for a magnet that takes the door.
  void DestoryHand();
};

/// Carries a ladder as its shield, and leans it on the first nut that it meets.
class LadderZombie : public DoorZombie {
 public:
  Ref<Plant> ladderTarget;

  void Created() override;
  void ContactStay(Ref<Collider> other) override;
  void GetHand() override {}
  void ChangeArmSpirte(Ref<Node> arm) override { ShowStage(arm, 1); }
  void SecondArmorBroken() override;
  void SecondArmorFall() override;
  void AnimSetLadder();
  /// Also for a magnet that takes the ladder.
  void LoseLadder();

 private:
  void PartWithLadder(Name trigger);
};

/// Reads its shield, and charges once that is torn.
class PaperZombie : public ArmorZombie {
 public:
  void FirstFrame() override;
  void ChangeArmSpirte(Ref<Node> arm) override { SetPicture(arm, SpriteId::PaperArmStump); }
  void SecondArmorBroken() override { WearSecondArmor(SpriteId::Paper2, SpriteId::Paper3); }
  void SecondArmorFall() override;
  void AngrySound();
  void Angry() { ChangeStatus(ZombieStatus::Paper_angry); }

  /// The sight and sound of any reader's paper being torn from it.
  static void TearPaper(Zombie& reader);
};

/// A reader whose body nothing can hurt until it is angry.
class HardenedReader : public PaperZombie {
 public:
  void FirstFrame() override;
  void TakeDamage(DmgType theDamageType, int theDamage, bool fix = false) override;
  void BodyTakeDamage(int theDamage) override;
  void Charred(int damage = GameStrategy::AshDamage, bool fix = false) override;
  void ChangeArmSpirte(Ref<Node> arm) override { SetPicture(arm, SpriteId::PaperArmStump2); }
  void SetFreeze(float time) override;
  void Buttered(float time = 4, bool sprite = true) override;
};
