// The walls that stand around another plant, and their flying minions.

#include "plants/defence/pumpkins.h"

#include "board/magnet_system.h"
#include "plants/core/plant_kit.h"
#include "plants/defence/minions.h"

namespace {

// Redirects a zombie's bite from the plant in a cell to the wall around it, and adds timed effects
// on top. The timed kinds load `attributeCountdown` in `FirstFrame` and load it again in
// `AttributeEvent`, so an override that forgets this has no next pulse. Pumpkins and flies refer
// to each other: the pumpkin fills its slots through `Hatch`, each fly keeps the pumpkin as
// `parentPlant`, and a cherry fly that dies asks the pumpkin through `DelaySummon` for a
// replacement. The flies choose and follow their targets through `Hunt`.
constexpr float kSowInterval = 30, kFirstSowing = 10;
constexpr int kLastBloverColumn = 9;

bool Sow(int column, int row, PlantType kind, bool isFreeSet = false) {
  // The cell test comes first because callers pass raw neighbours: a pumpkin in column 0 asks for
  // column -1. No cloud appears when planting is refused.
  if (!Board::Instance->HasCell(column, row) || !CreatePlant::SetPlant(column, row, kind, {.isFreeSet = isFreeSet}))
    return false;
  CreateParticle::SetParticle(Particle::RandomCloud, Mouse::CellGround(column, row) + Vec2{0, 0.5f}, row);
  return true;
}

// One match in any of the four groups is enough, so a zombie counts as iron by its kind even after
// its armour is gone.
bool CarriesIron(const Zombie& zombie) {
  using enum ZombieType;
  using Worn = FirstArmorType;
  using Item = UniqueItemType;
  return OneOf(zombie.theFirstArmorType, Worn::Bucket, Worn::FootballHelmet, Worn::TallNutFootball, Worn::BucketNut) ||
         OneOf(zombie.theSecondArmorType, SecondArmorType::Door, SecondArmorType::Ladder) ||
         OneOf(zombie.theUniqueItemType, Item::Jackbox, Item::Jumper, Item::Pickaxe) ||
         OneOf(zombie.theZombieType, SubmarineZombie, DriverZombie, SuperDriver, IronGargantuar, IronRedGargantuar,
               MachineNutZombie, IronPeaZombie, SuperSubmarine, VantrelDriver, SuperMachineNutZombie,
               UltimateMachineNutZombie, UltimateKirovZombie, UltimateVantrelDriver);
}

}  // namespace

void Pumpkin::ContactStay(Ref<Collider> other) {
  const auto zombie = other->node->Get<Zombie>();
  if (!zombie || zombie->theZombieRow != thePlantRow || !zombie->isAttacking || !zombie->theAttackTarget) return;
  const auto meal = zombie->theAttackTarget->Get<Plant>();
  // Only a zombie already biting a plant in this very cell is turned; one that is walking, or
  // eating next door, keeps its target.
  if (meal && meal->thePlantColumn == thePlantColumn && meal->thePlantRow == thePlantRow)
    zombie->theAttackTarget = node;
}
COMPONENT(Pumpkin, WallNut);

/// Its cell is safe from bombs; `Plant::TakeDamage` sees to that.
class IFVPumpkin : public Pumpkin {};
COMPONENT(IFVPumpkin, Pumpkin);

void BloverPumpkin::FirstFrame() {
  Pumpkin::FirstFrame();
  attributeCountdown = kSowInterval;
}

void BloverPumpkin::AttributeEvent() {
  attributeCountdown = kSowInterval;
  // Starts at its own cell and stops at the first that accepts. `Sow` refuses cells off the board,
  // so a narrower lawn needs no other limit.
  for (int column = thePlantColumn; column <= kLastBloverColumn; ++column) {
    if (Sow(column, thePlantRow, PlantType::Blower)) return;
  }
}
COMPONENT(BloverPumpkin, Pumpkin);

void SuperPumpkin::FirstFrame() {
  BloverPumpkin::FirstFrame();
  // Must follow the parent's `FirstFrame`, which loads 30; the first sowing then comes after 10
  // and later ones after 30.
  attributeCountdown = kFirstSowing;
  CreateFly();
}

void SuperPumpkin::AttributeEvent() {
  attributeCountdown = kSowInterval;
  SowAround(PlantType::CactusBlover);
}

void SuperPumpkin::DieEvent(DieReason reason) {
  // The flies' own `Die` may ask for replacements while this runs; `Hatch` turns those requests
  // down because the pumpkin is dying.
  for (const Ref<LittleFly> fly : {littleFly, littleFly2, littleFly3}) {
    if (fly) fly->Die();
  }
}

void SuperPumpkin::DelaySummon(float time) {
  // Calls the virtual `CreateFly`, so an ultimate pumpkin refills its extra slots too. Overlapping
  // requests do no harm, as filled slots are skipped.
  After(time, [this] { CreateFly(); });
}

// Takes the slot itself by reference, so the new fly is stored in the pumpkin's own field. The
// state is tested here and not when the request is made, because a delayed request can arrive
// after the pumpkin has begun to die or been crushed.
void SuperPumpkin::Hatch(Ref<LittleFly>& fly, float positionOffset) {
  if (fly || dying || isCrashed) return;
  const Vec2 perch = Ground() + Vec2{-0.5f, Random::Float(1.3f, 1.5f)};
  fly = flyPrefab.Copy({.parent = board->node, .at = perch})->Get<LittleFly>();
  fly->parentPlant = this;
  fly->positionOffset = positionOffset;
}

void SuperPumpkin::SowAround(PlantType kind) {
  // Goes column by column from the left, and down the rows within each. It plants one at most per
  // call, and its own cell is the fifth tried.
  for (int column = thePlantColumn - 1; column <= thePlantColumn + 1; ++column) {
    for (int row = thePlantRow - 1; row <= thePlantRow + 1; ++row) {
      if (Sow(column, row, kind)) return;
    }
  }
}
COMPONENT(SuperPumpkin, BloverPumpkin, FIELD(flyPrefab));

void UltimatePumpkin::FirstMeet() { AchievementManager::UnlockAchievement(Achievement::UltimatePumpkin); }

void UltimatePumpkin::CreateFly() {
  SuperPumpkin::CreateFly();
  // The buff is read at each call, so one gained later takes effect with the next `CreateFly`.
  if (Lawnf::TravelUltimate(UltimateBuff::Pumpkin_threeMinions)) Supplement();
}

void UltimatePumpkin::Supplement() {
  Hatch(littleFly2, 0.3f);
  Hatch(littleFly3, 0.6f);
}

void UltimatePumpkin::AttributeEvent() {
  ConvertLinkedPumpkin();
  // A pulse either upgrades one cactus blover or sows one new plant, never both. Converting a
  // linked pumpkin is separate and can happen in the same pulse.
  if (!UpgradeBlover()) SowAround(PlantType::UltimateFly);
  attributeCountdown = board->boardTag.isShooting ? 5 : kSowInterval;
}

void UltimatePumpkin::ConvertLinkedPumpkin() {
  for (const Ref<Plant> plant : MagnetSystem::GetPlants(this)) {
    // Passes over pumpkins with neither a `pre` nor a `next` link. One is converted per pulse, so
    // a chain of three takes three pulses.
    if (plant->thePlantType != PlantType::IFVPumpkin || (!plant->pre && !plant->next)) continue;
    // The old pumpkin goes first so that it no longer holds the cell when its successor is set.
    // `thePlantType` is this plant's own kind, so a subclass spreads itself.
    plant->Die();
    Sow(plant->thePlantColumn, plant->thePlantRow, thePlantType, true);
    return;
  }
}

// True means that a cactus blover was found and removed, which keeps the caller from sowing in the
// same pulse.
bool UltimatePumpkin::UpgradeBlover() {
  for (const Ref<Plant> plant : Lawnf::Get3x3Plants(thePlantColumn, thePlantRow)) {
    if (plant->thePlantType != PlantType::CactusBlover) continue;
    plant->Die();
    Sow(plant->thePlantColumn, plant->thePlantRow, PlantType::UltimateFly);
    return true;
  }
  return false;
}
COMPONENT(UltimatePumpkin, SuperPumpkin);

/// Its minions explode, and it plants nothing.
class CherryUltimatePumpkin : public UltimatePumpkin {
 public:
  // Also drops the inherited conversion of linked pumpkins and upgrade of blovers, while the flies
  // still come from `CreateFly`.
  void AttributeEvent() override {}
};
COMPONENT(CherryUltimatePumpkin, UltimatePumpkin);

/// Hurts the zombies that carry iron past it, the more the faster they go.
class MagnetPumpkin : public Pumpkin {
 public:
  void FirstFrame() override {
    Pumpkin::FirstFrame();
    attributeCountdown = kPulseInterval;
  }
  void AttributeEvent() override {
    attributeCountdown = kPulseInterval;
    // With `attackDamage` 20 and `magnetCount` 3 the force is 60; a zombie of speed 1.5 then takes
    // 90, or 180 on water. Without magnets the force is 0.
    const auto force = static_cast<float>(SaturatingMultiply(attackDamage, magnetCount));
    for (const Ref<Zombie> zombie : Physics::InBox<Zombie>(Ground() + Vec2{0, 0.2f}, {3, 3}, zombieLayer)) {
      // The box is not bound to rows, so the row test limits the pulse to its own row and the two
      // beside it.
      if (zombie->isMindControlled || std::abs(zombie->theZombieRow - thePlantRow) > 1) continue;
      if (!AttackLandZombie(zombie) || !CarriesIron(*zombie)) continue;
      const bool wet = board->IsWater(Mouse::GetColumnFromX(zombie->Ground().x), zombie->theZombieRow);
      zombie->TakeDamage(DmgType::Shieldless, SaturatingMultiply(ToInt(zombie->theSpeed * force), wet ? 2 : 1));
      FlashOnce();
    }
  }

 private:
  static constexpr float kPulseInterval = 6;
};
COMPONENT(MagnetPumpkin, Pumpkin);

/// Bombs do it no harm.
class JackboxPumpkin : public MagnetPumpkin {
 public:
  void TakeDamage(int damage, DamageType damageType) override {
    if (damageType != DamageType::JackboxExplode) MagnetPumpkin::TakeDamage(damage, damageType);
  }
};
COMPONENT(JackboxPumpkin, MagnetPumpkin);

/// Bombs heal it.
class BigPumpkin : public JackboxPumpkin {
 public:
  void TakeDamage(int damage, DamageType damageType) override {
    // Must be tested before the call to the parent, which would swallow the blast without healing.
    if (damageType == DamageType::JackboxExplode)
      Recover(damage);
    else
      JackboxPumpkin::TakeDamage(damage, damageType);
  }
};
COMPONENT(BigPumpkin, JackboxPumpkin);

/// Lights the cells around it, and heals in the light of others.
class LanternPumpkin : public Pumpkin {
 public:
  void FirstFrame() override {
    Pumpkin::FirstFrame();
    attributeCountdown = kHealInterval;
  }
  // Creation, moving and death have to balance: each +1 is taken back by one -1 at the cell where
  // it was given, or light would stay behind on the lawn.
  void OnCreate(int theColumn, int theRow) override { CreatePlant::AdjustLightLevel(theColumn, theRow, 1, 1); }
  void OnMove(int originalColumn, int originalRow, int newColumn, int newRow) override {
    CreatePlant::AdjustLightLevel(originalColumn, originalRow, -1, 1);
    CreatePlant::AdjustLightLevel(newColumn, newRow, 1, 1);
  }
  void DieEvent(DieReason reason) override { CreatePlant::AdjustLightLevel(thePlantColumn, thePlantRow, -1, 1); }
  void AttributeEvent() override {
    attributeCountdown = kHealInterval;
    // Level 1 heals nothing; level 3 heals 150 * 2 = 300.
    if (currentLightLevel > 1) Recover(150 * (currentLightLevel - 1));
  }

 private:
  static constexpr float kHealInterval = 15;
};
COMPONENT(LanternPumpkin, Pumpkin);

/// Explodes at each stage of wear, which `attributeCount` remembers, and when it dies.
class PotatoPumpkin : public Pumpkin {
 public:
  void ReplaceSprite() override {
    const int stage = static_cast<int>(ShowWear(*this, looks).value_or(Wear::Intact));
    // Only a stage higher than any before sets off a burst. Falling from stage 0 straight to 2
    // bursts once, and healing to 1 and wearing down to 2 again does not burst.
    if (stage <= attributeCount) return;
    attributeCount = stage;
    PotatoBurst(*this, kBlast);
  }
  void DieEvent(DieReason reason) override { PotatoBurst(*this, kBlast); }

 private:
  static constexpr int kBlast = 500;
};
COMPONENT(PotatoPumpkin, Pumpkin);

bool UltimateLittleFly::CheckZombie(Ref<Zombie> zombie) const {
  using enum ZombieStatus;
  if (zombie->isMindControlled) return false;
  // Submerged and flying zombies are left to the full-sized flies; small ones ignore them.
  if (OneOf(zombie->theStatus, Snokle_inWater, Flying)) return !small;
  return !OneOf(zombie->theStatus, Dying, Pol_jump, Dolphinrider_jump, Miner_digging, Polo_bigJump, Boss, Bungi_wating,
                Bungi_down, Bungi_up);
}

Ref<Zombie> UltimateLittleFly::GetZombie() {
  const auto rank = [&](Ref<Zombie> zombie) {
    // Pairs compare their first part first, and false sorts before true: a flying zombie at
    // distance 6 beats a walking one at distance 1. Distance decides only within the same group.
    return std::pair(zombie->theStatus != ZombieStatus::Flying, Distance(zombie->Ground(), node->Position()));
  };
  Ref<Zombie> best;
  for (const Ref<Zombie> zombie : Board::Instance->zombieArray) {
    if (zombie->col && CheckZombie(zombie) && (!best || rank(zombie) < rank(best))) best = zombie;
  }
  return best;
}

// True only when `target` can be hit and has a collider, so callers may then read `target->col`.
// Losing a target, searching for one and finding one each return false, so pursuit starts on a
// later frame.
bool UltimateLittleFly::Hunt() {
  if (target) {
    if (target->col && CheckZombie(target)) return true;
    target = nullptr;
  } else {
    target = GetZombie();
    FlyHome();
  }
  onTarget = false;
  return false;
}

void UltimateLittleFly::Frame() {
  if (!GameAPP::InGame() || !Hunt()) return;
  const Box bounds = target->col->Bounds();
  // Aims at the zombie's left edge at half height, where the cherry fly below heads for the
  // centre.
  FollowingTarget({bounds.min.x, bounds.Center().y});
  PlaceShadow();
  if (onTarget) ShootUpdate();
}

void UltimateLittleFly::AnimShoot() {
  const int damage = Lawnf::TravelUltimate(UltimateBuff::Pumpkin_damage) ? 600 : 200;
  for (const Ref<Zombie> zombie : Physics::AlongRay<Zombie>(shoot->Position(), {0.9f, -0.4f}, INFINITY, layerMask)) {
    // The ray crosses several rows, so hits are held to the target's row; if the target has gone
    // by the time the clip fires, any row counts.
    if (CheckZombie(zombie) && (!target || zombie->theZombieRow == target->theZombieRow))
      zombie->TakeDamage(DmgType::NormalAll, damage);
  }
  GameAPP::PlaySound(Sound::CattailHit, 1, 2);
}
COMPONENT(UltimateLittleFly, LittleFly, FIELD(small));

void CherryLittleFly::Frame() {
  if (!GameAPP::InGame()) return;
  // An orphan dies without exploding.
  if (!parentPlant) return Die();
  if (!Hunt()) return;
  FollowingTarget(target->col->Bounds().Center());
  PlaceShadow();
  if (!onTarget) return;
  Die();
  Board::Instance->CreateCherryExplode(node->Position(), target->theZombieRow,
                                       small ? BombType::Shot : BombType::Cherry);
}

void CherryLittleFly::Die() {
  // Keeps a second call from requesting a second replacement.
  if (IsDoomed()) return;
  // The cast gives null when the parent is not a `SuperPumpkin`, as with flies hatched by a torch,
  // and then no replacement is requested.
  if (const auto pumpkin = parentPlant ? parentPlant->node->Get<SuperPumpkin>() : nullptr)
    pumpkin->DelaySummon(pumpkin->board->boardTag.isShooting ? 3 : 30);
  UltimateLittleFly::Die();
}
COMPONENT(CherryLittleFly, UltimateLittleFly);
