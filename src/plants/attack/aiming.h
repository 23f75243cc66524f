#pragma once

// What the families of attackers share.

#include "plants/core/plant.h"

/// Runs the attack timer. True when it has run out; it then starts again, give or take `spread` seconds.
bool AttackDue(Plant& plant, float spread);
/// Hits each that is still there, the last first, with one thud for them all.
void HitAll(const RefList<Zombie>& zombies, const std::function<void(Ref<Zombie>)>& hit);
/// A spike or star can reach it, in the air too.
bool IsExposed(Ref<Zombie> zombie);
/// The glow of a lantern hybrid, on in bright light.
void ShineInLight(const Plant& plant);
/// A sea shroom's hybrid grows up, once.
void GrowUp(Plant& plant, int& growLevel);
/// Counts a doom shot, and now and then makes it a big one. True when the plant must then rest.
bool ChargeDoomShot(Ref<Bullet> bullet, int& doomTimes);
/// A snow pea is colder beside an ice bean; any other shot stays what it is.
BulletType Chilled(const Plant& plant, BulletType shot);
/// The last act of a potato's hybrid. Its dust rises from that height above the ground.
void BurstLikeAMine(const Plant& plant, int damage, float height = 0.2f);
