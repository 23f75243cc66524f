// What a zombie bites or runs over, and what that does to it.

#include "input/grid_item.h"
#include "modes/ize_brains.h"
#include "plants/core/create_plant.h"
#include "plants/defence/hypno_emperor.h"
#include "zombies/core/zombie_kit.h"

namespace {

constexpr float kBiteVolume = 0.3f;
constexpr int kHypnoNutOdds = 25;

// Used when choosing a target. Crushing in CrashEntity has its own, shorter list of exempt states.
bool CanBeBitten(ZombieStatus status) {
  using enum ZombieStatus;
  return !OneOf(status, Dying, Flying, Miner_digging, Polo_bigJump, Boss, Bungi_wating, Bungi_down, Bungi_up);
}

bool ResistsPuffs(ZombieType kind) {
  return OneOf(kind, ZombieType::UltimateFootballDrown, ZombieType::UltimateFootballZombie);
}

/// What is left of a fused hypno-shroom once it has been eaten.
PlantType RemainsOf(PlantType kind) {
  using enum PlantType;
  // Nothing doubles as a signal: BiteHypno takes it to mean that the plant is not one of these
  // fused kinds and leaves nothing behind.
  switch (kind) {
    case HypnoFume: return FumeShroom;
    case ScaredyHypno: return ScaredyShroom;
    case SuperHypno: return ScaredFume;
    case HypnoMagnet: return Magnetshroom;
    default: return Nothing;
  }
}

bool IsGarlicky(PlantType kind) {
  using enum PlantType;
  return OneOf(kind, Garlic, UltimateMelon, EmeraldUmbrella, GarlicUltimateChomper, RedEmeraldUmbrella, GarlicCorn,
               GarlicCabbage, GarlicMelon, GarlicUmbrella, GarlicPot, SilverGarlic, GoldGarlic, SuperUmbrella,
               GarlicFume);
}

/// What the plant's biter takes, for a bite of that strength.
int ThornsOf(PlantType kind, int bite) {
  using enum PlantType;
  // Zero means no thorns, and EatEffect then deals no damage. CaltropNut halves in integers, so a
  // bite of 50 returns 25 and a bite of 1 returns 0. The fivefold ObsidianWallNut case saturates
  // instead of overflowing.
  switch (kind) {
    case UltimatePumpkin:
    case CherryUltimatePumpkin:
    case CactusPumpkin:
    case SuperPumpkin: return bite;
    case ObsidianWallNut:
      return SaturatingMultiply(bite, Lawnf::TravelAdvanced(AdvancedBuff::ObsidianSpike_damage) ? 5 : 1);
    case CaltropNut: return bite / 2;
    case TallFireNut: return 20;
    default: return 0;
  }
}

bool StopsCrushers(PlantType kind) {
  using enum PlantType;
  return OneOf(kind, UltimateChomper, UltimateTallNut, GarlicUltimateChomper, UltimatePotatoNut, SuperMachineNut);
}

// ObsidianWallNut punctures whatever crushes it, while CaltropNut spares the four listed kinds.
bool Punctures(PlantType kind, ZombieType crusher) {
  using enum ZombieType;
  return kind == PlantType::ObsidianWallNut ||
         (kind == PlantType::CaltropNut &&
          !OneOf(crusher, SubmarineZombie, IronGargantuar, IronRedGargantuar, SuperSubmarine));
}

}  // namespace

// Handles one contact at a time. With no target, the contact may become one; with a target, only
// contact with that same node is looked at, to drop it once it changes row, is crashed or gains a
// ladder. Target choice is therefore first come, first served.
void Zombie::ContactStay(Ref<Collider> other) {
  if (isChangingRow && !board->boardTag.isTowerDefence) return;
  if (beforeDying || IsDying()) {
    // The animator is not told: a zombie beheaded at its meal stays there until it drops.
    theAttackTarget = nullptr;
    isAttacking = false;
    return;
  }
  if (!theAttackTarget) return ChooseTarget(other);
  if (theAttackTarget != other->node) return;

  if (const auto plant = other->Get<Plant>()) {
    if (plant->thePlantRow != theZombieRow || plant->isCrashed || GetLadder(plant)) CancelAttack();
  } else if (const auto zombie = other->Get<Zombie>()) {
    if (zombie->theZombieRow != theZombieRow) CancelAttack();
  }
}

// Leaving something other than the current target changes nothing, so brushing past a neighbour
// does not interrupt a meal.
void Zombie::ContactExit(Ref<Collider> other) {
  if (beforeDying || IsDying()) {
    theAttackTarget = nullptr;
    isAttacking = false;
  } else if (theAttackTarget == other->node) {
    CancelAttack();
  }
}

// The shared test for biting and crushing. Charmed zombies never reach a plant, and in tower
// defence only plants standing on Dirt can be reached.
bool Zombie::IsInReach(Ref<Plant> plant) const {
  if (isMindControlled || plant->thePlantRow != theZombieRow || plant->IsDoomed()) return false;
  return !board->boardTag.isTowerDefence || board->boxType[plant->thePlantColumn][plant->thePlantRow] == BoxType::Dirt;
}

void Zombie::ChooseTarget(Ref<Collider> other) {
  bool chosen = false;
  if (const auto plant = other->Get<Plant>()) {
    // GetLadder comes last because it also writes the ladder fields; it should run only for a
    // plant the zombie could otherwise bite.
    chosen = IsInReach(plant) && !plant->isCrashed && !plant->plantTag.caltropPlant && !GetLadder(plant);
  } else if (const auto zombie = other->Get<Zombie>()) {
    // The sides must differ, so charmed and enemy zombies fight each other but not their own.
    chosen = zombie->isMindControlled != isMindControlled && zombie->theZombieRow == theZombieRow &&
             CanBeBitten(zombie->theStatus);
  } else if (board->isIZ && !isMindControlled) {
    const auto brain = other->Get<IZEBrains>();
    chosen = brain && brain->theRow == theZombieRow;
  }
  if (!chosen) return;
  theAttackTarget = other->node;
  SetAttacking(true);
}

// Keeps the flag and the animator's parameter in step.
void Zombie::SetAttacking(bool attacking) {
  isAttacking = attacking;
  anim->SetBool("isAttacking", attacking);
}

void Zombie::CancelAttack() {
  theAttackTarget = nullptr;
  SetAttacking(false);
}

// Returns true whenever the plant has a ladder, so the plant is not bitten. The timer starts only
// if it is idle and the cell differs from the last one, so staying in contact with the same ladder
// does not start it again.
bool Zombie::GetLadder(Ref<Plant> plant) {
  const Ref<GridItem> ladder = plant->GetLadder();
  if (!ladder) return false;
  const Cell cell{ladder->theItemColumn, ladder->theItemRow};
  if (ladderTime == 0 && cell != lastLadder) {
    lastLadder = cell;
    ladderTime = 1;
  }
  return true;
}

// Deals the bite as well as the sound. The target may have gone or changed sides since it was
// chosen, so it is checked again here; if no case fits, attacking stops. Plants and brains are
// bitten only by uncharmed zombies, while a zombie target needs opposite sides.
void Zombie::PlayEatSound() {
  if (IsDying() || beforeDying) return;
  if (theAttackTarget && !theAttackTarget->IsDoomed()) {
    const auto zombie = theAttackTarget->Get<Zombie>();
    if (zombie && zombie->isMindControlled != isMindControlled) return AttackZombie(zombie);
    if (const auto plant = theAttackTarget->Get<Plant>(); plant && !isMindControlled) return AttackPlant(plant);
    if (const auto brain = theAttackTarget->Get<IZEBrains>(); brain && !isMindControlled) return AttackBrain(brain);
  }
  SetAttacking(false);
}

void Zombie::AttackPlant(Ref<Plant> plant) {
  // True means that the bite has been dealt with in full, so the usual sound and damage are
  // skipped.
  if (EatEffect(plant)) return;
  if (TypeMgr::IsNut(plant->thePlantType)) {
    GameAPP::PlaySound(Sound::ChompSoft, kBiteVolume);
    const Particle chips =
        plant->thePlantType == PlantType::CherryNut ? Particle::CherryNutParticle : Particle::NutParticle;
    // A zombie without a jaw node still bites, just without the chips.
    if (const auto jaw = FindJaw(node)) CreateParticle::SetParticle(chips, jaw->Position(), theZombieRow);
  } else {
    GameAPP::PlayOneOf(Sound::Chomp, Sound::Chomp2, kBiteVolume);
  }
  AttackEffect(plant);
}

void Zombie::AttackEffect(Ref<Plant> plant) {
  plant->FlashOnce();
  // An invincible plant flashes but loses no health, unless disableCount is above zero.
  if (plant->invincible && plant->disableCount <= 0) return;
  plant->TakeDamage(theAttackDamage);
  if (plant->thePlantHealth <= 0) GameAPP::PlaySound(Sound::Gulp);
}

void Zombie::AttackZombie(Ref<Zombie> zombie) {
  // The tenfold bite applies only when the biter is the charmed one.
  const bool holy = isMindControlled && Lawnf::TravelAdvanced(AdvancedBuff::HolyCharmed);
  zombie->TakeDamage(DmgType::Shieldless, SaturatingMultiply(theAttackDamage, holy ? 10 : 1));
  GameAPP::PlayOneOf(Sound::Chomp, Sound::Chomp2, 0.2f);
}

void Zombie::AttackBrain(Ref<IZEBrains> brain) {
  brain->theHealth = SaturatingSubtract(brain->theHealth, theAttackDamage);
  GameAPP::PlayOneOf(Sound::Chomp, Sound::Chomp2, kBiteVolume);
  brain->FlashOnce();
}

// The order matters: a hypno plant is settled first, then garlic, and both end the bite here.
// Thorns, fire and cold come on top of an ordinary bite, so those cases return false and
// AttackPlant goes on to damage the plant.
bool Zombie::EatEffect(Ref<Plant> plant) {
  const PlantType kind = plant->thePlantType;
  if (BiteHypno(plant)) return true;
  if (IsGarlicky(kind)) {
    EatGarlic(plant);
    return true;
  }
  if (const int thorns = ThornsOf(kind, theAttackDamage)) TakeDamage(DmgType::Shieldless, thorns);
  if (kind == PlantType::TallFireNut) SetJalaed();
  // Each such bite also adds 10 to the freeze level, so a long meal can end in a full freeze.
  if (OneOf(kind, PlantType::TallIceNut, PlantType::IceNut)) {
    SetCold(10);
    AddfreezeLevel(10);
  }
  return false;
}

bool Zombie::BiteHypno(Ref<Plant> plant) {
  using enum PlantType;
  const PlantType kind = plant->thePlantType, remains = RemainsOf(kind);
  if (kind == IceHypno) {
    BiteIceHypno(plant);
    return true;
  }
  // For HypnoNut the roll decides everything. One bite in 25 charms the zombie and leaves the nut
  // standing; the other 24 fail the next test too and count as ordinary bites.
  const bool survives =
      OneOf(kind, HypnoEmperor, HypnoQueen, UltimateHypno) || (kind == HypnoNut && Random::OneIn(kHypnoNutOdds));
  if (!survives && remains == Nothing && !OneOf(kind, HypnoShroom, HypnoPuff, HypnoDoom)) return false;

  if (kind == HypnoShroom) AchievementManager::UnlockAchievement(Achievement::HypnoShroom);
  // Set before SetMindControl, which picks the Doom tint from it. The flag stays until Die turns
  // it into the doom blast.
  if (kind == HypnoDoom) isDoom = true;
  SetMindControl();
  if (const auto emperor = plant.As<HyponoEmperor>(); emperor && emperor->restHealth > 0) --emperor->restHealth;
  // The eaten plant goes first, since its remains are planted in the same column and row below.
  if (!survives) plant->Die();
  if (kind == HypnoPuff && !ResistsPuffs(theZombieType)) BeSmall();
  if (remains != Nothing) CreatePlant::SetPlant(plant->thePlantColumn, plant->thePlantRow, remains);
  return true;
}

// Replaces the biter with a charmed ally at the same spot, of a kind that depends on whether the
// row is water. A biter that resists puffs is not removed, yet the ally still appears.
void Zombie::BiteIceHypno(Ref<Plant> plant) {
  board->CreateFreeze(plant->Ground());
  plant->Die();
  if (!ResistsPuffs(theZombieType)) Die(ZombieDeath::Removed);
  const ZombieType ally = board->IsWaterRow(theZombieRow) ? ZombieType::BucketZombieDuck : ZombieType::TallIceNutZombie;
  CreateZombie::SetZombieWithMindControl(theZombieRow, ally, Ground().x);
}

// Halves the maximums along with the current values, so the proportions stay about the same;
// integer division rounds down, and 1101 of armour becomes 550. Drops based on FullHealthOf shrink
// as well.
void Zombie::BeSmall() {
  for (int* number : {&theSecondArmorMaxHealth, &theSecondArmorHealth, &theFirstArmorMaxHealth, &theFirstArmorHealth}) {
    *number /= 2;
  }
  if (theHealth > 0) {
    theMaxHealth /= 2;
    theHealth /= 2;
  }
  // Its falling pieces shrink with it.
  const Vec2 ground = Ground();
  // The ground point was read before this, so AdjustPosition receives where the zombie stood at
  // its old size.
  node->SetScale(node->Scale() / 2);
  AdjustPosition(ground);
  UpdateHealthText();
}

// Searches depth first, starting with the root itself, and returns an empty reference if no node
// matches.
Ref<Node> Zombie::FindJaw(Ref<Node> root) {
  if (root->name == "Zombie_jaw" || root->tag == "ZombieJaw") return root;
  for (int i = 0; i < root->ChildCount(); ++i) {
    if (const auto jaw = FindJaw(root->Child(i))) return jaw;
  }
  return {};
}

// Returns true only when a plant was hit. Brains and opposing zombies are hurt but give false.
bool Zombie::CrashEntity(Ref<Collider> collision, bool inWater) {
  if (const auto plant = collision->Get<Plant>()) {
    return IsInReach(plant) && !TypeMgr::IsCaltrop(plant->thePlantType) && CrashPlant(plant, inWater);
  }
  // A crusher flattens a brain at once.
  if (const auto brain = collision->Get<IZEBrains>(); brain && !isMindControlled && brain->theRow == theZombieRow) {
    // The old value is tested as it is cleared, so a brain already at zero makes no more sound.
    if (std::exchange(brain->theHealth, 0) > 0) GameAPP::PlayOneOf(Sound::Chomp, Sound::Chomp2, kBiteVolume);
    return false;
  }
  const auto zombie = collision->Get<Zombie>();
  if (zombie && zombie->isMindControlled != isMindControlled && zombie->theZombieRow == theZombieRow &&
      !OneOf(zombie->theStatus, ZombieStatus::Flying, ZombieStatus::Miner_digging)) {
    zombie->TakeDamage(DmgType::Shieldless, 20);
  }
  return false;
}

// Sturdy plants take 500, nuts of level 3 or more take 1000, and both hold the crusher up; the
// rest are flattened. A puncturing plant kills the crusher and still takes its 500.
bool Zombie::CrashPlant(Ref<Plant> plant, bool inWater) {
  const bool punctured = Punctures(plant->thePlantType, theZombieType);
  const bool sturdy = punctured || StopsCrushers(plant->thePlantType);
  if (punctured) {
    GameAPP::PlaySound(Sound::BalloonPop);
    KillByCaltrop();
  }
  if (sturdy || (plant->plantTag.nutPlant && plant->theLevel >= 3)) {
    plant->FlashOnce();
    plant->TakeDamage(sturdy ? 500 : 1000);
    node->Move(node->Right());
    GameAPP::PlayOneOf(Sound::SquashHmm, Sound::SquashHmm2);
    return true;
  }
  // Reached only when the plant is flattened; one that holds makes no splash.
  if (inWater) {
    Lawnf::SetWaterSplat(plant->Ground() - Vec2{0, 0.4f}, {0.5f, 0.5f}, plant->thePlantRow);
    GameAPP::PlaySound(Sound::ZombieSplash);
  }
  plant->Crashed(0, Random::Between(Sound::Chomp, Sound::Chomp2), this);
  return true;
}
