#pragma once

// Small questions and sums that several families of bullets share.

#include "board/board.h"
#include "engine/physics/collider.h"
#include "zombies/core/zombie.h"

inline bool IsFrozen(Ref<Zombie> zombie) { return zombie->freezeSpeed == 0; }

/// Cold shots shatter what is frozen solid.
inline int Shattering(Ref<Zombie> zombie, int damage, int factor = 4) {
  return IsFrozen(zombie) ? SaturatingMultiply(damage, factor) : damage;
}

/// Garlic bites deeper for each dose that the zombie has had.
inline int Festering(Ref<Zombie> zombie, int damage, int perLevel = 20) {
  return SaturatingAdd(damage, SaturatingMultiply(perLevel, zombie->poisonLevel));
}

inline bool HoldsMetalShield(Ref<Zombie> zombie) {
  return OneOf(zombie->theSecondArmorType, SecondArmorType::Door, SecondArmorType::Ladder);
}

inline bool WearsIron(Ref<Zombie> zombie) {
  using enum FirstArmorType;
  return HoldsMetalShield(zombie) ||
         OneOf(zombie->theFirstArmorType, Bucket, FootballHelmet, TallNutFootball, BucketNut);
}

/// What is left of its body and helmet together, from 0 to 1.
inline float HealthShare(Ref<Zombie> zombie) {
  const float full = static_cast<float>(zombie->theMaxHealth) + zombie->theFirstArmorMaxHealth;
  return full > 0 ? std::max(0.f, (zombie->theHealth + zombie->theFirstArmorHealth) / full) : 0;
}

inline bool HasLiveCollider(Ref<Zombie> zombie) { return zombie->col && zombie->col->IsEnabled(); }

/// Of the board's zombies that have a collider and pass the test, the nearest; the earlier one of two as near.
template <class Test>
Ref<Zombie> NearestZombie(Vec2 from, Test test) {
  Ref<Zombie> nearest;
  float least = INFINITY;
  for (const Ref<Zombie> zombie : Board::Instance->zombieArray) {
    if (!zombie->col || !test(zombie)) continue;
    const float distance = (zombie->col->Center() - from).SquaredLength();
    if (distance >= least) continue;
    least = distance;
    nearest = zombie;
  }
  return nearest;
}

/// Turns a node that share of the shorter way to an angle.
inline void TurnTowards(Ref<Node> node, float degrees, float share) {
  const float from = node->Angle();
  node->SetAngle(from + std::remainder(degrees - from, 360.f) * Clamp01(share));
}
