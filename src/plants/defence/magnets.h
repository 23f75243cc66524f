#pragma once

#include "plants/core/plant.h"

/// The pickup that shows a taken item of that kind.
ItemType PickupOf(BucketType type);

/// Takes one piece of metal from a zombie, holds it while it recovers, and then passes its kind to its network.
class Magnetshroom : public Plant {
 public:
  BucketType attrackType = BucketType::Bucket;  // of the last item taken
  Ref<Node> targetItem;
  float attrackRange = 4, attrackMaxTime = 15, rangeRow = 2;
  LayerMask magnetLayer = LayerMaskMgr::enemies | LayerMaskMgr::ladders;

  void PhysicsStep() override;
  void AttributeEvent() override;
  void DieEvent(DieReason reason) override;

  virtual void SearchZombieWithIron();
  /// Makes it the held item; a zombie's own gear is swapped for a pickup of `attrackType`.
  virtual void AttrackItem(Ref<Node> item, int theRow);
  virtual void ChangeLayer();
  virtual void MoveIronItem();
  virtual void SetItemUseable(Ref<Node> obj);
  virtual Sequence MoveObject(Ref<Node> obj, Vec2 targetPosition, float duration);
  /// True when the zombie had something to take.
  bool TryAttrackZombie(Ref<Zombie> zombie);

 protected:
  void StartRecovery();
  /// Draws the held item to that part, which then carries it.
  void CarryOn(Ref<Node> part);
  void SortItem(SortingLayer layer, std::optional<int> order) const;

 private:
  bool TakeFirstArmor(Ref<Zombie> zombie);
  bool TakeSecondArmor(Ref<Zombie> zombie);
  bool TakeUniqueItem(Ref<Zombie> zombie);
  void Take(BucketType type, Ref<Node> item, Ref<Zombie> from);
  Ref<Node> MakePickup(Vec2 position) const;
  void Hold(Ref<Node> pickup);
  void HandOn();
};

/// Turns the metal of its network into charmed zombies.
class HypnoMagnet : public Plant {
 public:
  BucketType itemType = BucketType::Bucket;  // of the zombie it is summoning

  bool UseItem(BucketType type, Ref<Bucket> bucket) override;
  /// Starts summoning a charmed zombie that wears that kind of metal.
  void Summon(BucketType type);
  /// The event of its summoning clip.
  void AnimSummon();
};

class MagnetInterface;

/// Stores the metal of its network as magnetic force, and shares it with the interfaces of its network.
class MagnetBox : public Plant {
 public:
  int value = 0;            // the force it holds
  int outPutCount = 10000;  // the most it shares in one second
  Ref<Text> valueText;
  RefList<MagnetInterface> interfaces;

  void Created() override;
  void FirstFrame() override;
  void Frame() override;
  void AttributeEvent() override;
  bool UseItem(BucketType type, Ref<Bucket> bucket) override;
  void UpdateMagnetCount(int count) override;

  void InitValueText();
  /// One share of its force among the interfaces that are not full.
  void InterfaceUpdate();
  /// Adds the force of that kind; a pickup gives its own kind, and is used up.
  void AddMagnet(BucketType bucketType, Ref<Bucket> item);
};

/// Spends the force that a box sends it on using its chosen item on the plant to its right.
class MagnetInterface : public Plant {
 public:
  int energy = 0, fullEnergy = 3000;
  BucketType setType = BucketType::Bucket;  // what it uses
  Ref<Text> valueText;
  Ref<Node> theBucket;  // the copy of the pickup that chose its item

  void Created() override;
  void FirstFrame() override;
  void Frame() override;
  void AttributeEvent() override;
  /// Chooses the item that it uses. It never takes the item itself.
  bool UseItem(BucketType type, Ref<Bucket> bucket) override;

  void InitValueText();
  /// Takes that much force, up to its fill, and returns what did not fit.
  int Supply(int value);
};
