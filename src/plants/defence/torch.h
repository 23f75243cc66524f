#pragma once

// What the torches of land and water share.

#include "plants/core/plant.h"

/// The player's shot that has touched the torch, unless the torch has treated it already.
Ref<Bullet> FreshShot(const Plant& torch, Ref<Collider> other);
/// It flies in the torch's row, or in none.
bool CrossesTorch(const Plant& torch, const Bullet& bullet);
/// Plants a kind, in a puff of cloud, on the first cell to the right that takes it; with `withGround`, first laying
/// a pad or pot on each cell that needs one.
Ref<Plant> SummonAhead(const Plant& torch, PlantType kind, float cloudHeight, bool withGround = false);
