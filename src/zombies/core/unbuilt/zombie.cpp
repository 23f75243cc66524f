// Stand-ins that give way to the real definitions. Delete this file once Zombie is built.

#include "zombies/core/zombie.h"

// Weak definitions of Zombie methods, each of which reports its own name through NotBuilt and does
// no other work. A strong definition of the same method elsewhere in the link wins without a
// duplicate-symbol error, so the two can stand side by side while the class is filled in. Methods
// with a result follow the report with an empty value, which a caller then acts on as if it were a
// real answer. The helper here gives the one method that returns a Sequence something that ends at
// once.
static Sequence Nothing() { co_return; }

// clang-format off
[[gnu::weak]] void Zombie::Created() { NotBuilt("Zombie::Created"); }
// zombie.cpp has strong definitions of this, Frame, PhysicsStep and Destroyed, so those are the
// ones used when it is linked. Virtual methods fill slots in the class's vtable, which needs a
// symbol for each even if nobody calls it.
[[gnu::weak]] void Zombie::FirstFrame() { NotBuilt("Zombie::FirstFrame"); }
[[gnu::weak]] void Zombie::Frame() { NotBuilt("Zombie::Frame"); }
[[gnu::weak]] void Zombie::PhysicsStep() { NotBuilt("Zombie::PhysicsStep"); }
[[gnu::weak]] void Zombie::Destroyed() { NotBuilt("Zombie::Destroyed"); }
[[gnu::weak]] void Zombie::ContactStay(Ref<Collider> other) { NotBuilt("Zombie::ContactStay"); }
[[gnu::weak]] void Zombie::ContactExit(Ref<Collider> other) { NotBuilt("Zombie::ContactExit"); }
// The return keeps control from running off the end of a non-void function, which would be
// undefined behaviour if NotBuilt comes back.
[[gnu::weak]] Vec2 Zombie::ColliderPosition() const { NotBuilt("Zombie::ColliderPosition"); return {}; }
// The default of 0 for the level is given in zombie.h alone. Repeating a default argument here
// would not compile.
[[gnu::weak]] void Zombie::SetMindControl(int controlLevel) { NotBuilt("Zombie::SetMindControl"); }
[[gnu::weak]] void Zombie::SetLayerMask() { NotBuilt("Zombie::SetLayerMask"); }
// Frame calls this and then PoisonUpdate on each frame in game, so a stub in force here calls
// NotBuilt every such frame, not once.
[[gnu::weak]] void Zombie::MoveUpdate() { NotBuilt("Zombie::MoveUpdate"); }
[[gnu::weak]] void Zombie::PositionUpdate() { NotBuilt("Zombie::PositionUpdate"); }
[[gnu::weak]] void Zombie::KnockBack(float x, KnockBackReason reason) { NotBuilt("Zombie::KnockBack"); }
[[gnu::weak]] Vec2 Zombie::Velocity() const { NotBuilt("Zombie::Velocity"); return {}; }
[[gnu::weak]] void Zombie::AdjustPosition(Vec2 position) { NotBuilt("Zombie::AdjustPosition"); }
[[gnu::weak]] void Zombie::ChangeRowNotMove(int theTargetRow, float duringTime) { NotBuilt("Zombie::ChangeRowNotMove"); }
[[gnu::weak]] void Zombie::ChangeRowAndMove(int theTargetRow, float time) { NotBuilt("Zombie::ChangeRowAndMove"); }
[[gnu::weak]] void Zombie::MoveSpawnedZombieToTargetRow(Ref<Zombie> zombie, int theTargetRow) { NotBuilt("Zombie::MoveSpawnedZombieToTargetRow"); }
// Gives row 0 whatever row is passed in, so a caller would be sent there and not to a neighbour.
[[gnu::weak]] int Zombie::GetAvaliableRow(int row) { NotBuilt("Zombie::GetAvaliableRow"); return {}; }
[[gnu::weak]] int Zombie::GetCertainRow(int row) { NotBuilt("Zombie::GetCertainRow"); return {}; }
// Listed as an EVENT in the COMPONENT entry of zombie.cpp, like PlayFallSound and DestoryZombie,
// so it must keep this name.
[[gnu::weak]] void Zombie::PlayEatSound() { NotBuilt("Zombie::PlayEatSound"); }
[[gnu::weak]] void Zombie::CancelAttack() { NotBuilt("Zombie::CancelAttack"); }
// False means there is no ladder to climb, so the plant would be bitten.
[[gnu::weak]] bool Zombie::GetLadder(Ref<Plant> plant) { NotBuilt("Zombie::GetLadder"); return {}; }
[[gnu::weak]] void Zombie::AttackEffect(Ref<Plant> plant) { NotBuilt("Zombie::AttackEffect"); }
[[gnu::weak]] bool Zombie::CrashEntity(Ref<Collider> collision, bool inWater) { NotBuilt("Zombie::CrashEntity"); return {}; }
[[gnu::weak]] void Zombie::AttackPlant(Ref<Plant> plant) { NotBuilt("Zombie::AttackPlant"); }
[[gnu::weak]] void Zombie::AttackZombie(Ref<Zombie> zombie) { NotBuilt("Zombie::AttackZombie"); }
[[gnu::weak]] void Zombie::AttackBrain(Ref<IZEBrains> brain) { NotBuilt("Zombie::AttackBrain"); }
[[gnu::weak]] bool Zombie::EatEffect(Ref<Plant> plant) { NotBuilt("Zombie::EatEffect"); return {}; }
[[gnu::weak]] void Zombie::BeSmall() { NotBuilt("Zombie::BeSmall"); }
// From here to ExistAnim, zombie_damage.cpp has strong definitions of all but AnimLoseActive.
[[gnu::weak]] void Zombie::TakeDamage(DmgType theDamageType, int theDamage, bool fix) { NotBuilt("Zombie::TakeDamage"); }
[[gnu::weak]] void Zombie::Charred(int damage, bool fix) { NotBuilt("Zombie::Charred"); }
[[gnu::weak]] bool Zombie::Instead(int damage) { NotBuilt("Zombie::Instead"); return {}; }
[[gnu::weak]] int Zombie::GetDamage(int theDamage, bool fix) { NotBuilt("Zombie::GetDamage"); return {}; }
// A result of 0 says that the armour let nothing through, so RouteDamage would stop a Normal hit
// here with the armour's health unchanged.
[[gnu::weak]] int Zombie::FirstArmorTakeDamage(int theDamage) { NotBuilt("Zombie::FirstArmorTakeDamage"); return {}; }
[[gnu::weak]] int Zombie::SecondArmorTakeDamage(int theDamage) { NotBuilt("Zombie::SecondArmorTakeDamage"); return {}; }
[[gnu::weak]] void Zombie::BodyTakeDamage(int theDamage) { NotBuilt("Zombie::BodyTakeDamage"); }
[[gnu::weak]] void Zombie::ChangeArmSpirte(Ref<Node> arm) { NotBuilt("Zombie::ChangeArmSpirte"); }
[[gnu::weak]] void Zombie::AnimLoseActive(Ref<Node> obj) { NotBuilt("Zombie::AnimLoseActive"); }
[[gnu::weak]] void Zombie::SetCarred() { NotBuilt("Zombie::SetCarred"); }
[[gnu::weak]] bool Zombie::ExistAnim() { NotBuilt("Zombie::ExistAnim"); return {}; }
// Leaves theStatus alone, so the zombie does not become Dying and Frame calls this again on each
// frame in game while theHealth is below 1.
[[gnu::weak]] void Zombie::Die(ZombieDeath reason) { NotBuilt("Zombie::Die"); }
[[gnu::weak]] void Zombie::PlayFallSound() { NotBuilt("Zombie::PlayFallSound"); }
[[gnu::weak]] void Zombie::DestoryZombie() { NotBuilt("Zombie::DestoryZombie"); }
[[gnu::weak]] void Zombie::DropAward() { NotBuilt("Zombie::DropAward"); }
[[gnu::weak]] void Zombie::DropItem() { NotBuilt("Zombie::DropItem"); }
[[gnu::weak]] bool Zombie::TryDropAward() { NotBuilt("Zombie::TryDropAward"); return {}; }
[[gnu::weak]] void Zombie::DropGardenPlant() { NotBuilt("Zombie::DropGardenPlant"); }
[[gnu::weak]] void Zombie::SetCold(float time) { NotBuilt("Zombie::SetCold"); }
[[gnu::weak]] void Zombie::SetFreeze(float time) { NotBuilt("Zombie::SetFreeze"); }
[[gnu::weak]] void Zombie::Unfrezzing() { NotBuilt("Zombie::Unfrezzing"); }
[[gnu::weak]] void Zombie::AddfreezeLevel(int level) { NotBuilt("Zombie::AddfreezeLevel"); }
[[gnu::weak]] void Zombie::SetGrap(float time) { NotBuilt("Zombie::SetGrap"); }
[[gnu::weak]] void Zombie::Warm(WarmType warmType) { NotBuilt("Zombie::Warm"); }
[[gnu::weak]] void Zombie::RestoreSpeed() { NotBuilt("Zombie::RestoreSpeed"); }
[[gnu::weak]] void Zombie::Buttered(float time, bool sprite) { NotBuilt("Zombie::Buttered"); }
// LoseHead calls this before it destroys the head parts.
[[gnu::weak]] void Zombie::UnButtered() { NotBuilt("Zombie::UnButtered"); }
[[gnu::weak]] bool Zombie::CheckButtered() { NotBuilt("Zombie::CheckButtered"); return {}; }
[[gnu::weak]] void Zombie::SetPoison(float time) { NotBuilt("Zombie::SetPoison"); }
[[gnu::weak]] void Zombie::AddPoisonLevel() { NotBuilt("Zombie::AddPoisonLevel"); }
[[gnu::weak]] void Zombie::PoisonUpdate() { NotBuilt("Zombie::PoisonUpdate"); }
[[gnu::weak]] void Zombie::UnPoisoned() { NotBuilt("Zombie::UnPoisoned"); }
[[gnu::weak]] void Zombie::EatGarlic(Ref<Plant> plant, float time, bool withSound) { NotBuilt("Zombie::EatGarlic"); }
[[gnu::weak]] void Zombie::Garliced(bool playSound, bool certainRow) { NotBuilt("Zombie::Garliced"); }
// With no co_return of its own this is a plain function, so NotBuilt runs at the call itself and
// not when the sequence is first stepped. The caller still gets a real coroutine to run.
[[gnu::weak]] Sequence Zombie::DeLayGarliced(float during, bool playSound, bool certainRow) { NotBuilt("Zombie::DeLayGarliced"); return Nothing(); }
[[gnu::weak]] void Zombie::RecoverGarliced() { NotBuilt("Zombie::RecoverGarliced"); }
[[gnu::weak]] void Zombie::SetJalaed() { NotBuilt("Zombie::SetJalaed"); }
[[gnu::weak]] void Zombie::JalaedExplode(bool jala, int damage) { NotBuilt("Zombie::JalaedExplode"); }
[[gnu::weak]] void Zombie::SetColor(ZombieColor colorType) { NotBuilt("Zombie::SetColor"); }
// Strong in zombie.cpp, as are InitHealth and UpdateHealthText.
[[gnu::weak]] void Zombie::SetBrightness(float b) { NotBuilt("Zombie::SetBrightness"); }
[[gnu::weak]] void Zombie::SetRowLayer(int theRow) { NotBuilt("Zombie::SetRowLayer"); }
[[gnu::weak]] void Zombie::SetMaskLayer() { NotBuilt("Zombie::SetMaskLayer"); }
[[gnu::weak]] void Zombie::InitHealth() { NotBuilt("Zombie::InitHealth"); }
[[gnu::weak]] void Zombie::UpdateHealthText() { NotBuilt("Zombie::UpdateHealthText"); }
// Private and not virtual, like the five stubs after it, so only Zombie's own code can need these
// symbols.
[[gnu::weak]] Ref<Node> Zombie::FindJaw(Ref<Node> root) { NotBuilt("Zombie::FindJaw"); return {}; }
[[gnu::weak]] void Zombie::DropWheat() { NotBuilt("Zombie::DropWheat"); }
[[gnu::weak]] void Zombie::DropCard() { NotBuilt("Zombie::DropCard"); }
[[gnu::weak]] void Zombie::DropKilledAward() { NotBuilt("Zombie::DropKilledAward"); }
[[gnu::weak]] void Zombie::TowerDropSun() { NotBuilt("Zombie::TowerDropSun"); }
[[gnu::weak]] void Zombie::ShootingDropSun() { NotBuilt("Zombie::ShootingDropSun"); }
