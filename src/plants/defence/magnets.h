#pragma once

#include "plants/core/plant.h"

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
  void Summon(BucketType type) { NotBuilt("HypnoMagnet::Summon"); }
};

/// Stores the metal of its network as magnetic force.
class MagnetBox : public Plant {
 public:
  void AddMagnet(BucketType type, Ref<Bucket> bucket) { NotBuilt("MagnetBox::AddMagnet"); }
};
