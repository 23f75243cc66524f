#pragma once

#include "plants/core/plant.h"

/// The thirds of a wall's health, in the order of its looks.
enum class Wear { Intact, Worn, BadlyWorn };

/// Shows the child of `looks` that suits the plant's health. Exactly between two thirds, it changes nothing.
std::optional<Wear> ShowWear(const Plant& plant, Ref<Node> looks);
/// The blast of a wall with a potato in it.
void PotatoBurst(const Plant& plant, int damage, float height = 1);

/// Stands in the way and is eaten slowly. It holds its breath while it is bitten.
class WallNut : public Plant {
 public:
  Ref<Node> looks;  // one child for each `Wear`

  void FirstMeet() override;
  void PhysicsStep() override;
  void ContactStay(Ref<Collider> other) override;
  void TakeDamage(int damage, DamageType damageType = DamageType::Default) override;
  void ReplaceSprite() override { ShowWear(*this, looks); }
};
