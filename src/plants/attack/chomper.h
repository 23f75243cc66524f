#pragma once

#include "plants/attack/shooter.h"

/// Bites the first zombie in the box in front of it, or the one that eats it, swallows it whole and chews a long time.
class Chomper : public Attacker {
 public:
  Vec2 range{1.5f, 1.5f}, centerOffset{1.5f, 0.5f};  // the box that it bites in
  float swallowMaxCountDown = 40;
  Ref<Zombie> chomperTarget;
  bool canToChew = false;

  void PhysicsStep() override;
  void AttributeEvent() override { Swallow(); }
  void UpgradeEvent(int level) override;

  /// The jaws close: an event of its "bite" clip.
  virtual void BiteEvent();
  void ToChew();

 protected:
  virtual bool TooBig(const Zombie& zombie) const;
  virtual void Chomp(Ref<Zombie> zombie);
  /// The zombie is gone, and the chewing begins once the bite's clip allows.
  void Gulp(Ref<Zombie> zombie);
  virtual void Swallow();
  /// Chooses its next prey, and opens its jaws.
  virtual void ChomperSearchZombie();

  /// The zombies that it may bite in its box, widened by that much; the dying are among them, the headless only when
  /// asked for.
  RefList<Zombie> InReach(float extraWidth = 0, bool evenHeadless = false) const;
  bool IsEatenBy(const Zombie& zombie) const;
  /// Starts a bite at the zombie that eats it, or else at the foremost one in its box.
  void TakeAim();
  /// A miss: the clip runs on to its rest.
  static void ChompBack();

 private:
  Ref<Zombie> Foremost() const;
};
