// Cold, the kelp's grip, butter, poison, garlic and burning.

#include "zombies/core/zombie_kit.h"

namespace {

constexpr float kSlowed = 0.5f;
constexpr float kChillTime = 10;  // also what follows a freeze
constexpr float kAuraRadius = 4;
// Each freeze raises the level needed for the next one by the step, until it stands at the
// highest.
constexpr int kFreezeStep = 100, kHighestFreezeLevel = 400;
constexpr int kPoisonPerStack = 20, kStacksToPoison = 5;
constexpr int kGripsToHurt = 6, kGripsToKill = 30;

Color TintOf(ZombieColor color) {
  switch (color) {
    case ZombieColor::Cold: return {90 / 255.f, 100 / 255.f, 1};
    case ZombieColor::MindConrolled: return {210 / 255.f, 120 / 255.f, 1};
    case ZombieColor::Jalaed: return {1, 160 / 255.f, 160 / 255.f};
    case ZombieColor::Doom: return {210 / 255.f, 20 / 255.f, 20 / 255.f};
    case ZombieColor::Poison: return {0.58f, 1, 0.56f};
    case ZombieColor::Poison_with_cold: return {0.47f, 0.7f, 0.78f};
    default: return Colors::White;
  }
}

// Hands back the node it was given, so an effect can be placed, layered and stored in one
// expression.
Ref<Node> DrawnOn(SortingLayer layer, int order, Ref<Node> effect) {
  const auto group = effect->GetOrAdd<SortingGroup>();
  group->sortingLayer = layer;
  group->sortingOrder = order;
  return effect;
}

}  // namespace

// Cold and poison blend whichever came first, and isJalaed overrides any colour asked for. Callers
// therefore update the flag and the countdowns before calling.
void Zombie::SetColor(ZombieColor colorType) {
  if ((colorType == ZombieColor::Cold && thePoisonCountDown > 0) ||
      (colorType == ZombieColor::Poison && theSlowCountDown > 0)) {
    colorType = ZombieColor::Poison_with_cold;
  }
  const Color tint = TintOf(isJalaed ? ZombieColor::Jalaed : colorType);
  for (const auto part : spriteRenderers) part->color = tint;
}

// The countdowns are independent, so several effects can end in the same update. The slow one also
// times the kelp's grip, which is why its end goes through RestoreSpeed.
void Zombie::EffectUpdate() {
  if (CountDown(theSlowCountDown)) {
    theSpeed = theOriginSpeed;
    RestoreSpeed();
  }
  if (CountDown(theFreezeCountDown)) Unfrezzing();
  if (CountDown(theButterCountDown)) UnButtered();
  if (CountDown(thePoisonCountDown)) UnPoisoned();
}

// Thawing and curing run only if there is something to end; an unconditional Unfrezzing would
// scatter ice from a zombie that was never frozen.
void Zombie::EndEffects() {
  Destroy(grap);
  if (iceTrap || theFreezeCountDown > 0) Unfrezzing();
  if (thePoisonCountDown > 0) UnPoisoned();
  garlicSpeed = 1;
  if (theButterCountDown > 0) UnButtered();
}

// No vehicle means false. Both limits must hold: the row gap may equal rowRange, but a distance of
// exactly 4 is already outside.
bool Zombie::NearIceVehicle(int rowRange) const {
  const Ref<Zombie> vehicle = ChainHead(ZombieType::UltimateVantrelDriver);
  return vehicle && std::abs(vehicle->theZombieRow - theZombieRow) <= rowRange &&
         Distance(vehicle->Ground(), Ground()) < kAuraRadius;
}

// Replaces the slow time left instead of adding to it, and puts out burning before the tint is
// chosen.
void Zombie::SetCold(float time) {
  if (NearIceVehicle(kMostRows)) return;
  coldSpeed = kSlowed;
  theSlowCountDown = time;
  isJalaed = false;
  SetColor(ZombieColor::Cold);
}

void Zombie::SetFreeze(float time) {
  using enum ZombieStatus;
  if (IsDying() || NearIceVehicle(2)) return;
  isJalaed = false;
  // A zombie in the middle of a jump or flight is only chilled, so it is not stopped in the air.
  if (OneOf(theStatus, Pol_jump, Dolphinrider_jump, Flying, Imp_fly)) return SetCold(kChillTime);
  const bool frozen = theFreezeCountDown > 0;
  // A freeze can be lengthened but not shortened. One that is already running keeps its ice and
  // skips the rest.
  theFreezeCountDown = std::max(theFreezeCountDown, time);
  if (frozen || time <= 0) return;

  coldSpeed = kSlowed;
  freezeSpeed = 0;
  // Both countdowns run together, so SetFreeze(4) sets the slow time to 14 and leaves 10 seconds
  // of it after the thaw.
  theSlowCountDown = time + kChillTime;
  SetColor(ZombieColor::Cold);
  Destroy(std::exchange(iceTrap, {}));
  // These zombies are frozen too, but get no block of ice at their feet.
  if (inWater || OneOf(theZombieType, ZombieType::ZombieBoss, ZombieType::ZombieBoss2)) return;
  iceTrap = DrawnOn(RowLayer(Row::Particle, theZombieRow), iceLayer,
                    Place("Image/ice/icetrap", {.parent = node, .at = Ground()}));
}

void Zombie::AddfreezeLevel(int level) {
  freezeLevel = SaturatingAdd(freezeLevel, level);
  // While frozen, the level still grows but cannot start another freeze, and Unfrezzing then
  // clears it.
  if (freezeLevel < freezeMaxLevel || freezeSpeed == 0) return;
  freezeLevel = 0;
  // A threshold of 200 becomes 300 for the next freeze; one of 400 stays.
  if (freezeMaxLevel < kHighestFreezeLevel) freezeMaxLevel += kFreezeStep;
  SetFreeze(4);
}

void Zombie::Unfrezzing() {
  // Parented to the board and not to the zombie, so the effect outlives the zombie's node when the
  // thaw comes from Die.
  DrawnOn(RowLayer(Row::Particle, theZombieRow), 0,
          Place("Particle/Prefabs/IceTrap", {.parent = board->node, .at = Ground() + Vec2{0, 1}}));
  // Only the freeze is lifted. coldSpeed stays reduced until the slow countdown ends or Warm
  // resets it.
  freezeSpeed = 1;
  theFreezeCountDown = 0;
  freezeLevel = 0;
  Destroy(std::exchange(iceTrap, {}));
}

// Repeated grips add slow time and are counted. The count is tested before it is raised, so the
// first six calls do no damage and the seventh starts taking a hundredth of body and first armour:
// 20 out of 2000. From the 31st call on, the full amount is taken as well.
void Zombie::SetGrap(float time) {
  if (!grap) {
    grap = DrawnOn(RowLayer(Row::Zombie, theZombieRow), kelpLayer,
                   Place("Bullet/Other/Grap", {.parent = node, .at = Ground() + Vec2{0, 0.25f}}));
    GameAPP::PlaySound(Sound::PlantWater2);
  }
  theSlowCountDown += time;
  const int bulk = SaturatingAdd(theMaxHealth, theFirstArmorMaxHealth);
  if (grapTimes >= kGripsToHurt) TakeDamage(DmgType::NormalAll, bulk / 100);
  if (grapTimes >= kGripsToKill) TakeDamage(DmgType::NormalAll, bulk);
  grapSpeed = kSlowed;
  ++grapTimes;
}

void Zombie::Warm(WarmType warmType) {
  freezeLevel = 0;
  if (theFreezeCountDown > 0 || iceTrap) Unfrezzing();
  if (thePoisonCountDown > 0) UnPoisoned();
  theFreezeCountDown = 0;
  // With kelp attached, the slow countdown is kept even for a full warming, because its end is
  // what releases the grip. Only the cold part of the slowdown is lifted then.
  if (warmType == WarmType::Full && !grap) {
    theSlowCountDown = 0;
    return RestoreSpeed();
  }
  coldSpeed = 1;
  SetColor(isMindControlled ? ZombieColor::MindConrolled : ZombieColor::Default);
}

void Zombie::RestoreSpeed() {
  using enum ZombieColor;
  grapSpeed = coldSpeed = 1;
  SetColor(isMindControlled ? MindConrolled : thePoisonCountDown > 0 ? Poison : Default);
  // The handle is emptied as the kelp is destroyed, so the next SetGrap places a new one.
  Destroy(std::exchange(grap, {}));
}

bool Zombie::CheckButtered() {
  using enum ZombieType;
  using enum ZombieStatus;
  return !OneOf(theZombieType, SubmarineZombie, DriverZombie, SuperDriver, ZombieBoss, ZombieBoss2, SuperSubmarine,
                UltimateVantrelDriver) &&
         !OneOf(theStatus, Pol_jump, Dolphinrider_jump, Flying, Miner_digging, Miner_rising, Polo_jump, Polo_waiting,
                Polo_bigJump, Bungi_wating, Bungi_down, Bungi_up);
}

// A short hit of up to 0.5 seconds, or one with sprite false, stops the zombie without showing
// butter. A repeated hit sets the time anew and keeps the butter already on the head.
void Zombie::Buttered(float time, bool sprite) {
  if (beforeDying || !butterHead || time <= 0 || !CheckButtered()) return;
  if (time > 0.5f && sprite && !butter) {
    const Placement onHead{.parent = butterHead, .at = butterHead->Position() + Vec2{-0.1f, 0.2f}};
    butter = DrawnOn(RowLayer(Row::Zombie, theZombieRow), butterLayer,
                     GameAPP::itemPrefab[ItemType::ButterSplat].Copy(onHead));
  }
  theButterCountDown = time;
  butterSpeed = 0;
}

void Zombie::UnButtered() {
  Destroy(std::exchange(butter, {}));
  butterSpeed = 1;
}

// Adds to the time left and leaves poisonLevel alone, so AddPoisonLevel can prolong the poison
// without making it stronger.
void Zombie::StartPoison(float time) {
  thePoisonCountDown += time;
  isJalaed = false;
  SetColor(ZombieColor::Poison);
  AchievementManager::UnlockAchievement(Achievement::GarlicCorn);
}

void Zombie::SetPoison(float time) {
  ++poisonLevel;
  StartPoison(time);
}

// From zero, five calls only build up the level; the sixth and later ones find it at 5 and add 5
// seconds each. A level above 5 comes from SetPoison, and from then on each call adds 10 seconds
// and another level.
void Zombie::AddPoisonLevel() {
  if (poisonLevel > kStacksToPoison) return SetPoison(10);
  if (poisonLevel == kStacksToPoison) return StartPoison(5);
  ++poisonLevel;
}

void Zombie::PoisonUpdate() {
  // The damage timer is reached only while poison lasts, so it stands still otherwise.
  if (thePoisonCountDown <= 0 || (poisonDamageTime -= Clock::Delta()) > 0) return;
  // A level of 5 costs 100 per tick.
  TakeDamage(DmgType::Shieldless, SaturatingMultiply(poisonLevel, kPoisonPerStack));
  poisonDamageTime = poisonDamageMaxTime;
}

void Zombie::UnPoisoned() {
  using enum ZombieColor;
  // Zeroed before SetColor, which would otherwise turn Cold into the blended tint.
  thePoisonCountDown = 0;
  poisonLevel = 0;
  SetColor(theSlowCountDown > 0 ? Cold : isMindControlled ? MindConrolled : Default);
}

// Stops the zombie and leaves the row change to the delayed step. The zero in garlicSpeed also
// blocks a second bite during the wait. The plant may be empty, in which case only the pause and
// the row change follow.
void Zombie::EatGarlic(Ref<Plant> plant, float time, bool withSound) {
  if (garlicSpeed == 0 || beforeDying || isChangingRow || TypeMgr::IsDriverZombie(theZombieType) ||
      OneOf(theStatus, ZombieStatus::Dying, ZombieStatus::Polo_jump)) {
    return;
  }
  eatGarlic = true;
  garlicSpeed = 0;
  const bool certainRow = plant && plant->PotType() == PlantType::GarlicPot;
  if (plant) {
    plant->FlashOnce();
    GameAPP::PlayOneOf(Sound::Chomp, Sound::Chomp2, 0.3f);
    plant->TakeDamage(certainRow ? 10 : 15);
  }
  Start(DeLayGarliced(time, withSound, certainRow));
}

Sequence Zombie::DeLayGarliced(float during, bool playSound, bool certainRow) {
  co_await Wait(during);
  // Must be cleared first, as Garliced turns back while it is set.
  eatGarlic = false;
  Garliced(playSound, certainRow);
}

void Zombie::Garliced(bool playSound, bool certainRow) {
  // Restored ahead of the checks, so a zombie that may not change rows still walks on.
  garlicSpeed = 1;
  if (eatGarlic || isChangingRow || TypeMgr::IsDriverZombie(theZombieType) ||
      OneOf(theStatus, ZombieStatus::Dying, ZombieStatus::Imp_fly, ZombieStatus::Imp_Land)) {
    return;
  }
  if (headGarlic) {
    headGarlic->sprite = GameAPP::spritePrefab[SpriteId::GrossOutHead];
    if (jawGarlic) jawGarlic->SetEnabled(false);
  }
  CancelAttack();
  if (playSound) GameAPP::PlayOneOf(Sound::Yuck, Sound::Yuck2);
  ChangeRowAndMove(certainRow ? GetCertainRow(theZombieRow) : GetAvaliableRow(theZombieRow), 1);
  After(1.5f, [this] { RecoverGarliced(); });
}

void Zombie::RecoverGarliced() {
  if (!headGarlic) return;
  headGarlic->sprite = headOriginalSprite;
  if (jawGarlic) jawGarlic->SetEnabled(true);
}

// The flag is set before Warm, whose own SetColor calls then keep the Jalaed tint while cold and
// poison are removed.
void Zombie::SetJalaed() {
  isJalaed = true;
  SetColor(ZombieColor::Jalaed);
  Warm();
}

// Hurts zombies within one unit and at most one row away, and sets them burning if jala is true. A
// charmed zombie's blast harms none of them, but its sound and cloud still appear.
void Zombie::JalaedExplode(bool jala, int damage) {
  using enum ZombieStatus;
  const Vec2 centre = Ground() + Vec2{0, 0.7f};
  for (const auto zombie : Physics::InCircle<Zombie>(centre, 1, zombieLayer)) {
    if (isMindControlled || zombie == this || std::abs(zombie->theZombieRow - theZombieRow) > 1 ||
        OneOf(zombie->theStatus, Miner_digging, Imp_fly, Polo_bigJump, Boss, Bungi_wating, Bungi_down, Bungi_up)) {
      continue;
    }
    zombie->TakeDamage(DmgType::Shieldless, damage);
    if (jala) zombie->SetJalaed();
  }
  GameAPP::PlaySound(Sound::CherryBomb, 0.2f);
  CreateParticle::SetParticle(Particle::JalaedCloudSmall, centre, theZombieRow);
}
