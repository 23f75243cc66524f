#pragma once

#include "zombies/core/zombie.h"

/// Its head is a nut, which is its first armour and stays on when it is spent.
class WallNutZ : public ArmorZombie {
 public:
  int FirstArmorTakeDamage(int theDamage) override { return WearDownFirstArmor(theDamage); }
  void FirstArmorBroken() override {
    WearFirstArmor(SpriteId::WallNutCracked1, SpriteId::WallNutCracked2, Thirds::BelowExactly);
  }
};

/// An iron nut, which leaves a bucket when it falls.
class BucketNutZ : public WallNutZ {
 public:
  void FirstArmorBroken() override { WearFirstArmor(SpriteId::IronNut2, SpriteId::IronNut3); }
  void LoseHeadEvent() override { DropArmor(); }
  Ref<Node> DropArmor() override { return LeaveItem(ItemType::Bucket); }
};

/// A runner under a tall nut, which leaves a helmet.
class TallNutFootballZ : public BucketNutZ {
 public:
  void FirstArmorBroken() override { WearFirstArmor(SpriteId::TallNutFootball2, SpriteId::TallNutFootball3); }
  Ref<Node> DropArmor() override { return LeaveItem(ItemType::Helmet); }
  void ChangeArmSpirte(Ref<Node> arm) override {}
};

/// The elite runner, whose bites can fester in a travel run.
class BlackFootballZombie : public TallNutFootballZ {
 public:
  void FirstArmorBroken() override { WearFirstArmor(SpriteId::BlackFootballHead1, SpriteId::BlackFootballHead2); }
  void LoseHeadEvent() override {}
  void AttackEffect(Ref<Plant> plant) override;
};
