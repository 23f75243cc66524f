// Stand-ins that give way to the real definitions. Delete this file once Bullet is built.

#include "projectiles/bullet.h"

// clang-format off
[[gnu::weak]] void Bullet::Created() { NotBuilt("Bullet::Created"); }
// A weak definition yields at link time to an ordinary one with the same signature, so a real
// method can be added elsewhere without a duplicate symbol. Until then, calls such as
// Pea::FirstFrame(), which Pea inherits, end up here.
[[gnu::weak]] void Bullet::FirstFrame() { NotBuilt("Bullet::FirstFrame"); }
[[gnu::weak]] void Bullet::Frame() { NotBuilt("Bullet::Frame"); }
[[gnu::weak]] void Bullet::PhysicsStep() { NotBuilt("Bullet::PhysicsStep"); }
[[gnu::weak]] void Bullet::Destroyed() { NotBuilt("Bullet::Destroyed"); }
[[gnu::weak]] void Bullet::ContactEnter(Ref<Collider> other) { NotBuilt("Bullet::ContactEnter"); }
[[gnu::weak]] void Bullet::ContactStay(Ref<Collider> other) { NotBuilt("Bullet::ContactStay"); }
[[gnu::weak]] void Bullet::Die() { NotBuilt("Bullet::Die"); }
// LanternStarBullet and UltimateStarBullet override this without calling it, but CactusStarBullet
// does not, so its tracking depends on this method.
[[gnu::weak]] void Bullet::TrackUpdate() { NotBuilt("Bullet::TrackUpdate"); }
[[gnu::weak]] void Bullet::MoveDieUpdate(Vec2 p) { NotBuilt("Bullet::MoveDieUpdate"); }
[[gnu::weak]] void Bullet::ShadowTransformUpdate() { NotBuilt("Bullet::ShadowTransformUpdate"); }
[[gnu::weak]] void Bullet::PostionUpdate() { NotBuilt("Bullet::PostionUpdate"); }
[[gnu::weak]] void Bullet::RollingUpdate() { NotBuilt("Bullet::RollingUpdate"); }
[[gnu::weak]] void Bullet::ThrowBulletUpdate() { NotBuilt("Bullet::ThrowBulletUpdate"); }
[[gnu::weak]] void Bullet::CannonBulletUpdate() { NotBuilt("Bullet::CannonBulletUpdate"); }
[[gnu::weak]] void Bullet::ConvoluteUpdate() { NotBuilt("Bullet::ConvoluteUpdate"); }
[[gnu::weak]] void Bullet::HitLandUpdate() { NotBuilt("Bullet::HitLandUpdate"); }
// The braces give an empty Ref, which ChaseOrDrift() takes as having no target.
[[gnu::weak]] Ref<Zombie> Bullet::GetNearestZombie() { NotBuilt("Bullet::GetNearestZombie"); return {}; }
// Gives false if NotBuilt() returns, so a search that uses this condition accepts no zombie.
[[gnu::weak]] bool Bullet::NearestZombieCondition(Ref<Zombie> zombie) { NotBuilt("Bullet::NearestZombieCondition"); return {}; }
[[gnu::weak]] Ref<Zombie> Bullet::GetNearestFlyingZombie() { NotBuilt("Bullet::GetNearestFlyingZombie"); return {}; }
// Many of the kinds call this for their plain hit, so they deal no damage through it until the
// real one is linked.
[[gnu::weak]] void Bullet::HitZombie(Ref<Zombie> zombie) { NotBuilt("Bullet::HitZombie"); }
[[gnu::weak]] void Bullet::HitLand() { NotBuilt("Bullet::HitLand"); }
[[gnu::weak]] void Bullet::PlaySound(Ref<Zombie> zombie) { NotBuilt("Bullet::PlaySound"); }
[[gnu::weak]] void Bullet::CheckZombie(Ref<Zombie> zombie) { NotBuilt("Bullet::CheckZombie"); }
[[gnu::weak]] void Bullet::TrackZombie(Ref<Zombie> zombie) { NotBuilt("Bullet::TrackZombie"); }
// The const is part of the signature: a real definition without it would be a different function
// and would not replace this one.
[[gnu::weak]] bool Bullet::HitZombieCondition(ZombieStatus status) const { NotBuilt("Bullet::HitZombieCondition"); return {}; }
// Callers may leave out warm, but its default belongs to the declaration in the class and must not
// be repeated here.
[[gnu::weak]] void Bullet::FireZombie(Ref<Zombie> zombie, bool warm) { NotBuilt("Bullet::FireZombie"); }
[[gnu::weak]] void Bullet::FireOtherZombie(Ref<Zombie> zombie, bool warm) { NotBuilt("Bullet::FireOtherZombie"); }
[[gnu::weak]] bool Bullet::AllowSputter(Ref<Zombie> zombie) { NotBuilt("Bullet::AllowSputter"); return {}; }
[[gnu::weak]] void Bullet::CheckPlant(Ref<Plant> plant) { NotBuilt("Bullet::CheckPlant"); }
[[gnu::weak]] void Bullet::Rebound(Ref<Plant> plant) { NotBuilt("Bullet::Rebound"); }
[[gnu::weak]] void Bullet::HitPlantInDream(Ref<Shooter> shooter) { NotBuilt("Bullet::HitPlantInDream"); }
[[gnu::weak]] bool Bullet::AllowUp(PlantType plantType) { NotBuilt("Bullet::AllowUp"); return {}; }
[[gnu::weak]] bool Bullet::AllowDown(PlantType plantType) { NotBuilt("Bullet::AllowDown"); return {}; }
// A signature changed in the header has to be changed here as well, or this definition no longer
// matches a declared member and fails to compile.
[[gnu::weak]] void Bullet::Rotate(Ref<Node> object, float angle) { NotBuilt("Bullet::Rotate"); }
