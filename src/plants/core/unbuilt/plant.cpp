// Stand-ins that give way to the real definitions. Delete this file once Plant is built.

#include "plants/core/plant.h"

// clang-format off
[[gnu::weak]] void Plant::Created() { NotBuilt("Plant::Created"); }
// Virtual, since Present overrides it. The class's virtual table needs an address for each virtual
// function that isn't pure, so a definition must be linked even if nobody calls this one directly.
[[gnu::weak]] void Plant::FirstFrame() { NotBuilt("Plant::FirstFrame"); }
[[gnu::weak]] void Plant::Frame() { NotBuilt("Plant::Frame"); }
[[gnu::weak]] void Plant::PhysicsStep() { NotBuilt("Plant::PhysicsStep"); }
[[gnu::weak]] void Plant::Destroyed() { NotBuilt("Plant::Destroyed"); }
// From here to SameRight, plant_cell.cpp has ordinary definitions, and the linker prefers those.
// The const belongs to the signature: dropping it on one side would make two different functions.
[[gnu::weak]] Ref<GridItem> Plant::GetLadder() const { NotBuilt("Plant::GetLadder"); return {}; }
[[gnu::weak]] Ref<Plant> Plant::GetPumpkin() const { NotBuilt("Plant::GetPumpkin"); return {}; }
// Empty braces give an enum its zero value, which here is Peashooter; Nothing is -1 and has to be
// named.
[[gnu::weak]] PlantType Plant::PotType() const { NotBuilt("Plant::PotType"); return {}; }
[[gnu::weak]] bool Plant::WithGoldPot() const { NotBuilt("Plant::WithGoldPot"); return {}; }
[[gnu::weak]] Ref<Plant> Plant::SameUpper() const { NotBuilt("Plant::SameUpper"); return {}; }
[[gnu::weak]] Ref<Plant> Plant::SameLower() const { NotBuilt("Plant::SameLower"); return {}; }
[[gnu::weak]] Ref<Plant> Plant::SameLeft() const { NotBuilt("Plant::SameLeft"); return {}; }
[[gnu::weak]] Ref<Plant> Plant::SameRight() const { NotBuilt("Plant::SameRight"); return {}; }
[[gnu::weak]] void Plant::PlantUpdate() { NotBuilt("Plant::PlantUpdate"); }
[[gnu::weak]] void Plant::TryBeDisable(float timer) { NotBuilt("Plant::TryBeDisable"); }
[[gnu::weak]] void Plant::TryBeActive() { NotBuilt("Plant::TryBeActive"); }
// TakeDamage through Crashed are defined in plant_health.cpp, whose bodies win. Calls such as
// Die() without a reason rely on default arguments; those belong to the declaration in the header
// and must not be repeated on a definition.
[[gnu::weak]] void Plant::TakeDamage(int damage, DamageType damageType) { NotBuilt("Plant::TakeDamage"); }
[[gnu::weak]] int Plant::GetDamage(int damage) { NotBuilt("Plant::GetDamage"); return {}; }
[[gnu::weak]] bool Plant::Instead(int theDamage) { NotBuilt("Plant::Instead"); return {}; }
[[gnu::weak]] void Plant::Recover(int health) { NotBuilt("Plant::Recover"); }
[[gnu::weak]] void Plant::LimHealth() { NotBuilt("Plant::LimHealth"); }
[[gnu::weak]] void Plant::Die(DieReason reason) { NotBuilt("Plant::Die"); }
[[gnu::weak]] void Plant::Crashed(int level, std::optional<Sound> soundID, Ref<Zombie> zombie) { NotBuilt("Plant::Crashed"); }
[[gnu::weak]] void Plant::PlantShootUpdate() { NotBuilt("Plant::PlantShootUpdate"); }
[[gnu::weak]] bool Plant::Shootable() { NotBuilt("Plant::Shootable"); return {}; }
// An empty reference means that no target was found, so callers must test it.
[[gnu::weak]] Ref<Zombie> Plant::SearchZombie() { NotBuilt("Plant::SearchZombie"); return {}; }
[[gnu::weak]] Ref<Zombie> Plant::SearchBoss() { NotBuilt("Plant::SearchBoss"); return {}; }
[[gnu::weak]] bool Plant::SearchUniqueZombie(Ref<Zombie> zombie) { NotBuilt("Plant::SearchUniqueZombie"); return {}; }
[[gnu::weak]] bool Plant::AttackLandZombie(Ref<Zombie> zombie) { NotBuilt("Plant::AttackLandZombie"); return {}; }
[[gnu::weak]] bool Plant::SearchGoldMagnet() { NotBuilt("Plant::SearchGoldMagnet"); return {}; }
// The parameter has the same name as the member thePlantType and hides it in the body; the member
// would need `this->`.
[[gnu::weak]] void Plant::AdjustDamage(PlantDamageAdder index, float value, PlantType thePlantType) { NotBuilt("Plant::AdjustDamage"); }
[[gnu::weak]] bool Plant::SuperSkill() { NotBuilt("Plant::SuperSkill"); return {}; }
[[gnu::weak]] bool Plant::Upgrade(int targetLevel, bool free) { NotBuilt("Plant::Upgrade"); return {}; }
[[gnu::weak]] bool Plant::UseItem(BucketType type, Ref<Bucket> bucket) { NotBuilt("Plant::UseItem"); return {}; }
[[gnu::weak]] void Plant::UpdateMagnetCount(int count) { NotBuilt("Plant::UpdateMagnetCount"); }
[[gnu::weak]] void Plant::Connected(Ref<Plant> plant) { NotBuilt("Plant::Connected"); }
[[gnu::weak]] void Plant::DisConnected() { NotBuilt("Plant::DisConnected"); }
// Instead calls this on a guard right after the guard has taken the hit.
[[gnu::weak]] void Plant::FlashOnce() { NotBuilt("Plant::FlashOnce"); }
[[gnu::weak]] void Plant::FlashUpdate() { NotBuilt("Plant::FlashUpdate"); }
[[gnu::weak]] void Plant::SetBrightness(float b) { NotBuilt("Plant::SetBrightness"); }
[[gnu::weak]] void Plant::SetGray() { NotBuilt("Plant::SetGray"); }
[[gnu::weak]] void Plant::SetWheat() { NotBuilt("Plant::SetWheat"); }
[[gnu::weak]] void Plant::SetColor(Ref<Node> obj, Color color) { NotBuilt("Plant::SetColor"); }
[[gnu::weak]] void Plant::InitHealth() { NotBuilt("Plant::InitHealth"); }
// Called after a change of health in TakeDamage and Recover, so it should read the new value of
// thePlantHealth.
[[gnu::weak]] void Plant::UpdateHealthText() { NotBuilt("Plant::UpdateHealthText"); }
// PositionUpdate through RemoveFromList come from plant_cell.cpp when both files are linked.
[[gnu::weak]] void Plant::PositionUpdate() { NotBuilt("Plant::PositionUpdate"); }
[[gnu::weak]] void Plant::MoveBox(int theColumn, int theRow) { NotBuilt("Plant::MoveBox"); }
[[gnu::weak]] void Plant::AdjustPositionY(float y) { NotBuilt("Plant::AdjustPositionY"); }
[[gnu::weak]] void Plant::AdjustY(float y) { NotBuilt("Plant::AdjustY"); }
[[gnu::weak]] void Plant::RemoveFromList() { NotBuilt("Plant::RemoveFromList"); }
[[gnu::weak]] Ref<Text> Plant::GetHealth(Name name, int order) { NotBuilt("Plant::GetHealth"); return {}; }
// The ordinary definition is in plant_health.cpp; Die calls it for the Default reason alone, and
// Flatten calls it directly.
[[gnu::weak]] void Plant::GiveSunInIZ() { NotBuilt("Plant::GiveSunInIZ"); }
