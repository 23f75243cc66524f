#pragma once

#include "plants/core/plant.h"

/// The cell to its left holds a plant that fills two cells.
bool IsUnderWidePlant(const Plant& ground);

/// Ground for another plant. A pot fused with a thrower improves the throwers of that family.
class Pot : public Plant {
 public:
  bool carry = false;  // a plant stands in it

  void PhysicsStep() override;
  void TakeDamage(int damage, DamageType damageType = DamageType::Default) override;
  void OnCreate(int theColumn, int theRow) override;
  void OnMove(int originalColumn, int originalRow, int newColumn, int newRow) override;
  void DieEvent(DieReason reason) override;

 private:
  void Lift(int column, int row, float height) const;
  void UniqueEffect(int column, int row) const;
};
