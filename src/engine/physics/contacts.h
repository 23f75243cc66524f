#pragma once

#include "engine/physics/collider.h"

/// The contacts of triggers. Internal to physics.
namespace engine::Contacts {

/// Compares what overlaps now with the last step, and tells the exits, then the enters, then the stays.
void Step();
/// Takes a collider out of the index, and tells both sides of each of its contacts that it has ended.
void Withdraw(Collider& collider);

enum class News { Enter, Stay, Exit, CollisionEnter, CollisionStay };
/// To the running components of the collider's node.
void Tell(const Collider& collider, News news, Ref<Collider> other);

}  // namespace engine::Contacts
