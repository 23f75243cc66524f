// The plants that stand in a zombie's way, and the nuts that roll at it.

#include "board/roof.h"
#include "plants/attack/producer.h"
#include "plants/core/plant_kit.h"
#include "plants/defence/super_nuts.h"

namespace {

constexpr float kMendInterval = 15;
constexpr int kMending = 1500;
constexpr Vec2 kMiddle = {0, 0.5f};

// An index that matches no child hides them all.
void ShowOnly(Ref<Node> parent, int index) {
  for (int i = 0; i < parent->ChildCount(); ++i) parent->Child(i)->SetActive(i == index);
}

// Zeroes the speed only while a living zombie in the same row has this very plant as its attack
// target. Nothing here restores it: the caller's PhysicsStep resets the speed each step, so the
// plant moves on once the biting ends.
void StandStillIfBitten(Plant& plant, Ref<Collider> other) {
  const auto zombie = other->node->Get<Zombie>();
  if (zombie && zombie->theZombieRow == plant.thePlantRow && zombie->theAttackTarget == plant.node &&
      !zombie->IsDying())
    plant.thePlantSpeed = 0;
}

/// A zombie for the player's side, of the kind that suits the plant's row.
Ref<Zombie> CallAlly(const Plant& plant, ZombieType onLand, ZombieType onWater, float ahead = 0) {
  const ZombieType type = plant.board->IsWaterRow(plant.thePlantRow) ? onWater : onLand;
  return CreateZombie::SetZombieWithMindControl(plant.thePlantRow, type, plant.Ground().x + ahead, true);
}

}  // namespace

// Splits health at thirds of the maximum, rounded down. With 4000 at most the marks are 1333 and
// 2666: 3000 is Intact, 2000 Worn and 1000 BadlyWorn. Health exactly on a mark gives an empty
// result and leaves the looks as they were, and callers here read that as Intact. The Wear value
// doubles as the index of the child to show.
std::optional<Wear> ShowWear(const Plant& plant, Ref<Node> looks) {
  // Held in 64 bits so that doubling a very large maximum for the upper mark can't overflow.
  const int64_t health = plant.thePlantHealth, most = plant.thePlantMaxHealth;
  const int64_t low = most / 3, high = 2 * most / 3;
  if (health == low || health == high) return {};
  const Wear wear = health > high ? Wear::Intact : health > low ? Wear::Worn : Wear::BadlyWorn;
  if (looks) ShowOnly(looks, static_cast<int>(wear));
  return wear;
}

void PotatoBurst(const Plant& plant, int damage, float height) {
  AoeDamage::SmallBombPotato(plant.Ground(), 1, plant.zombieLayer, plant.thePlantRow, damage);
  plant.Emit(Particle::PotatoParticle, {0, height});
  GameAPP::PlaySound(Sound::PotatoMine);
}

void WallNut::FirstMeet() {
  AchievementManager::UnlockAchievement(thePlantType == PlantType::IronNut ? Achievement::IronNut
                                                                           : Achievement::WallNut);
}

// Undoes the standstill that ContactStay imposes, so a nut that has its own speed starts moving
// again when no biter reports contact.
void WallNut::PhysicsStep() {
  Plant::PhysicsStep();
  thePlantSpeed = theOriginSpeed;
}

void WallNut::ContactStay(Ref<Collider> other) { StandStillIfBitten(*this, other); }

// The damage must land first, because the wear stage is judged by the health that is left.
void WallNut::TakeDamage(int damage, DamageType damageType) {
  Plant::TakeDamage(damage, damageType);
  ReplaceSprite();
}
COMPONENT(WallNut, Plant, FIELD(looks));

/// A tall nut in a helmet.
class TallNutFootball : public WallNut {};
COMPONENT(TallNutFootball, WallNut);

/// Spreads each hit over all its fellows on the lawn, and mends itself.
class UltimateTallNut : public TallNutFootball {
 public:
  void Created() override {
    TallNutFootball::Created();
    attributeCountdown = kMendInterval;
  }
  // The countdown has to be set again here, or the mending would not repeat every 15 seconds.
  void AttributeEvent() override {
    attributeCountdown = kMendInterval;
    Recover(kMending);
  }
  bool Instead(int theDamage) override { return false; }
  // Works in two passes. A hit from outside is capped and split, and each share comes back through
  // this method marked UltimateTallNutAll, which goes straight to WallNut and so ends the
  // recursion. A hit of 1000 is capped to 200; four fellows take 50 each, or 5 each when the
  // Legend buff is on and one of the two chompers stands on the lawn.
  void TakeDamage(int damage, DamageType damageType) override {
    damage = std::min(damage, kHardestHit);
    if (damageType == DamageType::UltimateTallNutAll) return WallNut::TakeDamage(damage, damageType);
    if (damageType != DamageType::Default) AchievementManager::UnlockAchievement(Achievement::UltimateTallNut);

    RefList<Plant> group = OfKinds(PlantType::UltimateTallNut, PlantType::UltimatePotatoNut);
    // Falls back to this plant alone, so that the division below can't be by zero.
    if (group.empty()) group.Add(this);
    int share = damage / group.Count();
    if (Lawnf::TravelAdvanced(AdvancedBuff::Legend) &&
        !OfKinds(PlantType::UltimateChomper, PlantType::GarlicUltimateChomper).empty())
      share /= 10;
    for (const Ref<Plant> member : group) {
      // Integer division can bring a share down to 0, for instance 6 / 10 under the buff, so each
      // member loses at least one point.
      member->TakeDamage(std::max(share, 1), DamageType::UltimateTallNutAll);
      member->FlashOnce();
    }
  }

 private:
  static constexpr int kHardestHit = 200;

  RefList<Plant> OfKinds(PlantType first, PlantType second) const {
    return board->plantArray.Where([&](Ref<Plant> plant) { return OneOf(plant->thePlantType, first, second); });
  }
};
COMPONENT(UltimateTallNut, TallNutFootball);

/// Saves up the damage that it is dealt, and lets it out in a blast.
class ObsidianPotatoNut : public UltimateTallNut {
 public:
  float storgedDamage = 0;

  // Stores the amount before the base class caps it at 200. The shares that a fellow hands out
  // arrive here as well and are stored too.
  void TakeDamage(int damage, DamageType damageType) override {
    if (damage > 0) Storge(damage);
    UltimateTallNut::TakeDamage(damage, damageType);
  }

 private:
  void Storge(int damage) {
    storgedDamage += static_cast<float>(damage);
    // A store of exactly 1000 is still held and 1001 goes off. What exceeds the limit is dropped
    // and not carried over to the next blast.
    if (storgedDamage <= 1000) return;
    storgedDamage = 0;
    PotatoBurst(*this, 500, 0.5f);
  }
};
COMPONENT(ObsidianPotatoNut, UltimateTallNut);

/// Mends itself, and shrugs off the heaviest blows.
class ObsidianWallNut : public WallNut {
 public:
  void Created() override {
    WallNut::Created();
    attributeCountdown = kMendInterval;
  }
  void AttributeEvent() override {
    attributeCountdown = kMendInterval;
    Recover(kMending);
  }
  // The buff divides first and the cap comes after: 40000 becomes 2000 and then 1000, while 19
  // would round to 0 and is raised to 1.
  void TakeDamage(int damage, DamageType damageType) override {
    if (Lawnf::TravelAdvanced(AdvancedBuff::ObsidianSpike_health)) damage = std::max(1, damage / 20);
    WallNut::TakeDamage(std::min(damage, 1000), damageType);
  }
};
COMPONENT(ObsidianWallNut, WallNut);

// Heals only on a real change of armour; choosing the current one again just flashes. Plain leaves
// the armour nodes as they are, and any other value serves as the index of the child to show.
void MachineNut::TurnStatus(NutArmour type) {
  if (type != machineType) Recover(3000);
  machineType = type;
  FlashOnce();
  if (type != NutArmour::Plain) ShowOnly(armours, static_cast<int>(type));
}

// LimHealth lets health grow to four times the maximum, while a single hit counts for one maximum
// at most. With a maximum of 4000, a blow of 1000000 is passed on as 4000.
void MachineNut::TakeDamage(int damage, DamageType damageType) {
  WallNut::TakeDamage(std::min(damage, thePlantMaxHealth), damageType);
}

// The multiplication saturates, so a huge maximum can't wrap round into a negative limit.
void MachineNut::LimHealth() { thePlantHealth = std::min(thePlantHealth, SaturatingMultiply(thePlantMaxHealth, 4)); }

// The armour worn at the moment of death decides the effect; kinds other than Fire and Ice leave
// nothing behind.
void MachineNut::DieEvent(DieReason reason) {
  if (machineType == NutArmour::Fire)
    board->CreateFireLine(thePlantRow);
  else if (machineType == NutArmour::Ice)
    board->CreateFreeze(Ground() + kMiddle);
}
COMPONENT(MachineNut, WallNut, FIELD(armours));

void SuperMachineNut::TakeDamage(int damage, DamageType damageType) {
  WallNut::TakeDamage(std::min(damage, thePlantMaxHealth), damageType);
}

// The cap of a billion still fits a 32-bit int. Both achievements are tested on the capped value
// and independently, so one big gain can unlock the two together.
void SuperMachineNut::LimHealth() {
  thePlantHealth = std::min(thePlantHealth, 1'000'000'000);
  if (thePlantHealth > 1'000'000) AchievementManager::UnlockAchievement(Achievement::SuperMachineNut);
  if (thePlantHealth > 100'000'000) AchievementManager::UnlockAchievement(Achievement::SuperMachineNut_health);
}

// The old submarine goes first, so the nut has one at a time. The new one gets a third of the
// nut's current health, not of its maximum: 9000 gives 3000.
void SuperMachineNut::Summon() {
  Scuttle();
  landSubmarine = CallAlly(*this, ZombieType::LandSubmarine, ZombieType::SuperSubmarine, 1);
  if (!landSubmarine) return;
  landSubmarine->theMaxHealth = thePlantHealth / 3;
  landSubmarine->theHealth = static_cast<float>(landSubmarine->theMaxHealth);
  CreateParticle::SetParticle(Particle::RandomCloud, landSubmarine->Ground() + kMiddle, thePlantRow);
}

// The field is emptied before Die runs, so anything that comes back here during that call finds no
// submarine to kill again.
void SuperMachineNut::Scuttle() {
  if (const auto submarine = std::exchange(landSubmarine, nullptr)) submarine->Die();
}
COMPONENT(SuperMachineNut, WallNut);

/// Makes sun, and spills more as it cracks and when it dies.
class SunNut : public Producer {
 public:
  Ref<Node> looks;
  bool produceSun1 = false, produceSun2 = false;

  // Repeats the speed, bite and wear handling of WallNut, because this nut derives from Producer
  // instead.
  void PhysicsStep() override {
    Producer::PhysicsStep();
    thePlantSpeed = theOriginSpeed;
  }
  void TakeDamage(int damage, DamageType damageType) override {
    Producer::TakeDamage(damage, damageType);
    ReplaceSprite();
  }
  void ContactStay(Ref<Collider> other) override { StandStillIfBitten(*this, other); }
  void ReplaceSprite() override {
    const Wear wear = ShowWear(*this, looks).value_or(Wear::Intact);
    if (wear == Wear::Intact || board->isIZ) return;
    // Picks the flag of the current stage and sets it while reading the old value, so each stage
    // pays once, even if the nut is mended and cracks again. A drop from Intact straight to
    // BadlyWorn pays for the second stage only.
    if (!std::exchange(wear == Wear::Worn ? produceSun1 : produceSun2, true)) ProduceSun();
  }
  void DieEvent(DieReason reason) override {
    if (board->isIZ) return;
    ProduceSunWithNoSound();
    ProduceSunWithNoSound();
  }
};
COMPONENT(SunNut, Producer, FIELD(looks));

// The size of the hit is ignored: each call costs a flat 50, or 10 with the buff, and drops one
// small sun. Many weak hits therefore hurt more than a single heavy one.
void SuperSunNut::TakeDamage(int damage, DamageType damageType) {
  WallNut::TakeDamage(Lawnf::TravelAdvanced(AdvancedBuff::SuperSunNut_health) ? 10 : 50, damageType);
  Drop(ItemType::SmallSun);
}

// The player must own more than the cost: 500 sun is refused at a cost of 500, and 501 leaves 1.
// Payment and healing come before the roller is placed one column to the right, and they stand
// even if no roller can be set there.
void SuperSunNut::SummonAndRecover() {
  const int cost = Lawnf::TravelAdvanced(AdvancedBuff::SuperSunNut_cost) ? 200 : 500;
  if (board->theSun <= cost) return;
  board->UseSun(cost);
  Recover(thePlantMaxHealth);
  const auto roller = CreatePlant::SetPlant(thePlantColumn + 1, thePlantRow, PlantType::BigSunNut, {.isFreeSet = true});
  if (!roller) return;
  roller->Emit(Particle::RandomCloud, kMiddle);
  AchievementManager::UnlockAchievement(Achievement::SuperSunNut);
}
COMPONENT(SuperSunNut, WallNut);

/// Explodes at each stage of wear, and hardest when it dies.
class PotatoNut : public WallNut {
 public:
  bool isExplode1 = false, isExplode2 = false;
  float flashInterval = 3, flashTime = 0;

  void Frame() override {
    WallNut::Frame();
    // Updated ahead of the timer test, so a shorter interval counts at once: with 2 seconds gone,
    // a change from 5 to 1 flashes in this same frame.
    SetFlash();
    flashTime += Clock::Delta();
    if (flashTime <= flashInterval) return;
    flashTime = 0;
    anim->SetTrigger("flash");
  }
  void ReplaceSprite() override {
    const Wear wear = ShowWear(*this, looks).value_or(Wear::Intact);
    if (wear == Wear::Intact) return;
    // One flag for each stage keeps healing and renewed cracking from setting off the same blast
    // twice.
    if (!std::exchange(wear == Wear::Worn ? isExplode1 : isExplode2, true)) PotatoBurst(*this, 500);
  }
  void DieEvent(DieReason reason) override {
    PotatoBurst(*this, GameStrategy::AshDamage);
    ScreenShake::TriggerShake();
  }

 private:
  /// It blinks faster as the next blast nears.
  void SetFlash() {
    // The marks are fixed amounts of health and don't scale with the maximum. 3000 gives 5
    // seconds, 1600 gives 1, 900 gives 5 again and 400 gives 1. From 2000 to 2667, and at exactly
    // 500 or 1333, the previous interval stays.
    const int health = thePlantHealth;
    if (health > 2667 || (health > 500 && health < 1333))
      flashInterval = 5;
    else if (health < 500 || (health > 1333 && health < 2000))
      flashInterval = 1;
  }
};
COMPONENT(PotatoNut, WallNut);

/// Goes off as a cherry bomb when it dies.
class CherryNut : public WallNut {
 public:
  void DieEvent(DieReason reason) override { board->CreateCherryExplode(Ground() + kMiddle, thePlantRow); }
};
COMPONENT(CherryNut, WallNut);

/// Sends whoever bites it into another row; roused, the whole of its row.
class Garlic : public WallNut {
 public:
  // Left empty to drop WallNut's standstill, so being bitten doesn't halt this plant.
  void ContactStay(Ref<Collider> other) override {}
  void AnimSuperShoot() override {
    // The row is gathered before the first zombie eats, so whatever garlic does to one can't alter
    // who is chosen.
    const auto row = board->zombieArray.Where(
        [&](Ref<Zombie> zombie) { return zombie->theZombieRow == thePlantRow && SearchUniqueZombie(zombie); });
    for (const Ref<Zombie> zombie : row) zombie->EatGarlic(nullptr, 0.1f);
  }
};
COMPONENT(Garlic, WallNut);

/// Calls up charmed zombies, and a stronger one for each full set of coloured spores that it catches.
class HypnoNut : public WallNut {
 public:
  std::array<int, 7> hyponos{};  // spores caught, by colour

  void Created() override {
    WallNut::Created();
    attributeCountdown = kCallInterval;
  }
  void AttributeEvent() override {
    CallAlly(*this, ZombieType::RandomZombie, ZombieType::ConeZombieDuck);
    attributeCountdown = kCallInterval;
  }
  void ContactEnter(Ref<Collider> other) override {
    const auto spore = other->node->Get<Bullet>();
    if (!spore || spore->theBulletType != BulletType::Puff_randomColor) return;
    // The colour is the index, and at() throws for one outside the seven.
    int& caught = hyponos.at(static_cast<size_t>(spore->puffColor));
    caught = std::min(caught + 1, 3);
    spore->HitLand();
    FlashOnce();
    Recover(100);
    // A zero means that some colour is still missing. Otherwise one of each is spent and the
    // surplus stays: 3,1,1,1,1,1,1 becomes 2,0,0,0,0,0,0.
    if (std::ranges::min(hyponos) == 0) return;
    for (int& count : hyponos) --count;
    CallAlly(*this, ZombieType::RandomPlusZombie, ZombieType::BucketZombieDuck);
    AchievementManager::UnlockAchievement(Achievement::HypnoNut);
    Recover(thePlantMaxHealth);
  }

 private:
  static constexpr float kCallInterval = 45;
};
COMPONENT(HypnoNut, WallNut);

/// Rolls down its row and off the lawn, grinding all that it meets. Nothing stops it.
class BigWallNut : public Plant {
 public:
  struct DamageZombie {
    Ref<Zombie> zombie;
    int dmg = 0;
  };
  // Holds one entry for each zombie ground so far, summed up by ContactStay and read by
  // PhysicsStep for the achievement.
  std::vector<DamageZombie> damageZombies;

  void FirstFrame() override {
    GameAPP::PlaySound(Sound::Bowling);
    anim->Play("Round");
    if (thePlantType == PlantType::BigWallNut) AchievementManager::UnlockAchievement(Achievement::BigWallNut);
    if (board->boardTag.isRoof) node->GetOrAdd<RoofEntity>()->entityRow = thePlantRow;
  }
  void Frame() override {}
  // Die and Crashed are empty here, so the roller leaves by destroying its own node once it is a
  // unit past the lawn's edge.
  void PhysicsStep() override {
    if (Ground().x > board->boardMaxX + 1) Destroy(node);
    if (met_ > 10) AchievementManager::UnlockAchievement(Achievement::BigWallNut2);
    if (std::ranges::any_of(damageZombies, [](const DamageZombie& entry) { return entry.dmg > 20000; }))
      AchievementManager::UnlockAchievement(Achievement::BigWallNut3);
  }
  // Handles only the impact: sound, shake and count. The damage is left to ContactStay, which
  // doesn't test for the two boss types.
  void ContactEnter(Ref<Collider> other) override {
    const auto zombie = InItsWay(other);
    if (!zombie || OneOf(zombie->theZombieType, ZombieType::ZombieBoss, ZombieType::ZombieBoss2)) return;
    GameAPP::PlayOneOf(Sound::BowlingImpact, Sound::BowlingImpact2);
    ScreenShake::TriggerShake(0.02f);
    ++met_;
  }
  void ContactStay(Ref<Collider> other) override {
    const auto zombie = InItsWay(other);
    if (!zombie) return;
    zombie->TakeDamage(DmgType::Shieldless, attackDamage);
    const auto entry = std::ranges::find_if(damageZombies, [&](const auto& known) { return known.zombie == zombie; });
    if (entry == damageZombies.end())
      damageZombies.push_back({zombie, attackDamage});
    else
      entry->dmg = SaturatingAdd(entry->dmg, attackDamage);
  }
  bool Instead(int theDamage) override { return false; }
  void Die(DieReason reason) override {}
  void Crashed(int level, std::optional<Sound> soundID, Ref<Zombie> zombie) override {}

 private:
  // Gives the zombie only if the roller can hit it: same row, not charmed, and not in a state such
  // as flying or digging. Both contact handlers rely on this one filter.
  Ref<Zombie> InItsWay(Ref<Collider> other) const {
    using enum ZombieStatus;
    const auto zombie = other->node->Get<Zombie>();
    if (!zombie || zombie->theZombieRow != thePlantRow || zombie->isMindControlled) return nullptr;
    if (OneOf(zombie->theStatus, Flying, Miner_digging, Polo_bigJump, Boss, Bungi_wating, Bungi_down, Bungi_up))
      return nullptr;
    return zombie;
  }

  int met_ = 0;  // zombies struck
};
COMPONENT(BigWallNut, Plant);
