// How a hit passes through shield, helmet and body.

#include "modes/single_buff_manager.h"
#include "zombies/core/zombie_kit.h"

namespace {

// Takes a hit from TakeDamage to its outcome: Instead may pass it to a guard, GetDamage scales it,
// and RouteDamage sends it through the held armour, the worn armour and then the body. Each armour
// step returns what is left over, and the damage type decides whether the next layer gets that or
// the whole hit. The body step sheds the arm and then the head as health falls. Charred burns a
// weak enough zombie at once and hands the others to TakeDamage.
constexpr float kFlashTime = 0.2f;
constexpr float kChillTime = 10;

/// The share of a hit that the difficulty lets through.
float DifficultyShare() { return GameAPP::difficulty >= 5 ? 0.4f : GameAPP::difficulty == 4 ? 0.7f : 1; }

/// Visits the parts with that tag, without looking inside them.
template <class Visit>
void ForEachTagged(Node& root, Name tag, Visit visit) {
  if (root.tag == tag) return visit(Ref<Node>(&root));
  for (int i = 0; i < root.ChildCount(); ++i) ForEachTagged(*root.Child(i), tag, visit);
}

void DestroyTagged(Node& root, Name tag) {
  ForEachTagged(root, tag, [](Ref<Node> part) { Destroy(part); });
}

}  // namespace

void Zombie::TakeDamage(DmgType theDamageType, int theDamage, bool fix) {
  flashTime = kFlashTime;
  // A hit that a guard takes still flashes this zombie, but leaves its hit count and timer alone.
  if (!isMindControlled && Instead(theDamage)) return;
  // Must come before the two updates below: the factors read the time since the previous hit and
  // the number of earlier hits.
  const int damage = GetDamage(theDamage, fix);
  lastTakeDamageDuring = 0;
  takeDamageTimes = SaturatingAdd(takeDamageTimes, 1);
  RouteDamage(theDamageType, damage);
  theHealth = std::max(theHealth, 0.f);
  UpdateHealthText();
}

void Zombie::RouteDamage(DmgType type, int damage) {
  using enum DmgType;
  if (!OneOf(type, Normal, NormalAll, Ice, IceAll, Shieldless, IceShieldless, RealDamage, Explode, Squash, Carred)) {
    return;
  }
  if (theSecondArmor && !OneOf(type, Shieldless, IceShieldless)) {
    const int overflow = SecondArmorTakeDamage(damage);
    // Other types go on whole. Against a shield with 20 left, a Normal hit of 50 passes on 30, a
    // NormalAll hit 50.
    if (OneOf(type, Normal, Ice)) {
      if (overflow <= 0) return;
      damage = overflow;
    }
  }
  // Placed after the shield's return, so an Ice hit that the shield stops does not chill.
  if (OneOf(type, Ice, IceAll, IceShieldless)) SetCold(kChillTime);
  if (type == Squash && theHealth + theFirstArmorHealth <= damage && !TypeMgr::IsGargantuar(theZombieType)) {
    return Die(ZombieDeath::Removed);
  }
  if (theFirstArmor) {
    const int overflow = FirstArmorTakeDamage(damage);
    // RealDamage wears the helmet and still costs the body all of it: 60 against a helmet with 40
    // left takes 60 from the body, where Explode takes 20.
    if (type != RealDamage) damage = overflow;
    // A doll or a box is gone with its shell.
    if (IsDoomed()) return;
    // Only these stop at a helmet that takes it all; the others go on to the body with nothing.
    if (damage <= 0 && OneOf(type, Normal, Ice, Carred)) return;
  }
  if (type == Carred && damage > theHealth) return SetCarred();
  BodyTakeDamage(damage);
}

bool Zombie::Instead(int damage) {
  const Ref<Zombie> guard = ChainHead(ZombieType::UltimateMachineNutZombie);
  if (!guard || guard->isMindControlled) return false;
  // Passes on the unscaled damage, so that the guard's own factors apply. The original type and
  // `fix` are dropped.
  guard->TakeDamage(DmgType::Normal, damage);
  return true;
}

int Zombie::GetDamage(int theDamage, bool fix) {
  if (theDamage <= 0) return 0;
  // A positive hit costs at least 1: 5 at difficulty 5 with an ultimate gargantuar about is 5 *
  // 0.4 * 0.1 = 0.2, raised to 1.
  const float damage = std::max(DamageFactors(static_cast<float>(theDamage), fix), 1.f);
  if (board->controledPlant && SingleBuffManager::CheckBuff(SingleBuffManager::BuffType::StealHealth)) {
    board->controledPlant->Recover(ToInt(damage / 10));
  }
  return ToInt(damage);
}

float Zombie::DamageFactors(float damage, bool fix) const {
  using enum AdvancedBuff;
  // A charmed zombie skips every factor below, even those for difficulty.
  if (isMindControlled) return Lawnf::TravelAdvanced(HolyCharmed) ? damage * 0.2f : damage;

  if (Lawnf::TravelAdvanced(ZombiesTakeMore)) damage *= 1.2f;
  if (Lawnf::TravelAdvanced(Corruption)) damage *= 1 + 0.05f * takeDamageTimes;
  if (Lawnf::TravelAdvanced(Overload)) {
    const float rest = lastTakeDamageDuring;
    // Grows from 1 at no rest to 10 at one second, then slowly by the logarithm. The two halves
    // meet at 10, since log(1) is 0.
    damage *= rest < 1 ? 1 + 9 * rest : 10 + 9 * std::log(rest);
  }
  if (SingleBuffManager::CheckBuff(SingleBuffManager::BuffType::Damage)) damage *= 2;
  if (isJalaed) damage *= Lawnf::TravelAdvanced(FiercerBurning) ? 2.5f : 1.5f;
  if (!fix) {
    damage *= DifficultyShare();
    if (board->ultimateGargantuarCount >= 1) damage *= 0.1f;
  }
  if (damage > GameStrategy::AshDamage && Lawnf::TravelAdvanced(CriticalHit)) damage += GameStrategy::AshDamage;
  return damage;
}

int Zombie::SecondArmorTakeDamage(int theDamage) {
  if (theDamage < theSecondArmorHealth) {
    theSecondArmorHealth -= theDamage;
    SecondArmorBroken();
    return 0;
  }
  const int overflow = theDamage - theSecondArmorHealth;
  Destroy(theSecondArmor);
  // The hook runs before the clearing, so it can still read the armour's type and health.
  SecondArmorFall();
  ClearSecondArmor();
  return overflow;
}

int Zombie::FirstArmorTakeDamage(int theDamage) {
  // Must stay the exact opposite of the test in WearDownFirstArmor, so that the helmet falls just
  // when its health is spent. A hit equal to that health spends it and lets 0 through.
  if (theDamage >= theFirstArmorHealth) {
    Destroy(theFirstArmor);
    FirstArmorFall();
  }
  return WearDownFirstArmor(theDamage);
}

int Zombie::WearDownFirstArmor(int theDamage) {
  if (theDamage < theFirstArmorHealth) {
    theFirstArmorHealth -= theDamage;
    FirstArmorBroken();
    return 0;
  }
  const int overflow = theDamage - theFirstArmorHealth;
  ClearFirstArmor();
  return overflow;
}

void Zombie::BodyTakeDamage(int theDamage) {
  theHealth -= theDamage;
  // With 270 health the arm goes below 180 and the head below 90, so a hit of 200 takes both. A
  // held shield puts off the arm until a later call finds it gone.
  if (!loseHand && !theSecondArmor && theHealth < 2.f * theMaxHealth / 3) LoseArm();
  if (!beforeDying && theHealth < theMaxHealth / 3.f) LoseHead();
}

void Zombie::LoseArm() {
  loseHand = true;
  GameAPP::PlaySound(Sound::LimbsPop);
  DestroyTagged(*node, "ZombieHand");
  ForEachTagged(*node, "ZombieArmUpper", [this](Ref<Node> arm) { ChangeArmSpirte(arm); });
  for (const auto child : node->Children()) {
    if (child->name == "LoseArm") AnimLoseActive(child);
  }
}

void Zombie::LoseHead() {
  // Set first, so that damage dealt from the hook cannot take the head twice. From here Frame
  // drains a tenth of full health each second.
  beforeDying = true;
  LoseHeadEvent();
  UnButtered();
  GameAPP::PlaySound(Sound::LimbsPop);
  DestroyTagged(*node, "ZombieHead");
  DestroyTagged(*node, "ZombieJaw");
  for (const auto child : node->Children()) {
    if (child->name == "LoseHead") AnimLoseActive(child);
  }
  // Reached with the shield still up when the hit went round or through it, as Shieldless and
  // NormalAll do.
  if (theSecondArmor) {
    SecondArmorFall();
    ClearSecondArmor();
  }
}

void Zombie::ChangeArmSpirte(Ref<Node> arm) {
  SetPicture(arm, SpriteId::ZombieArmStump);
  arm->SetScale(4);
}

void Zombie::Charred(int damage, bool fix) {
  const float bulk = GameAPP::difficulty >= 4 ? theHealth + theFirstArmorHealth : theHealth;
  // At difficulty 5 a blast of 1000 burns up to 400 of health and helmet together. Below 4 the
  // helmet does not count and the share is 1. The damage goes on unscaled, since GetDamage applies
  // the share.
  if (bulk > DifficultyShare() * damage) return TakeDamage(DmgType::Carred, damage, fix);
  SetCarred();
}

void Zombie::SetCarred() {
  if (shadow && !inWater && !beforeDying && ExistAnim()) {
    const bool giant = OneOf(theZombieType, ZombieType::Gargantuar, ZombieType::RedGargantuar);
    const auto ashes = Place(giant ? "Zombies/Charred/Gargantuar/Gargantuar_charred" : "Zombies/Charred/Zombie_Charred",
                             {.parent = board->node});
    ashes->SetMirrored(node->IsMirrored());
    // Lines the ashes' shadow up with the zombie's ground point, wherever their own origin is.
    ashes->Move(Ground() - ashes->Find("Shadow")->Position());
    ashes->GetOrAdd<SortingGroup>()->sortingLayer =
        sortingGroup ? sortingGroup->sortingLayer : RowLayer(Row::Zombie, theZombieRow);
  }
  // Reached with or without ashes, so the zombie goes either way.
  Die(ZombieDeath::Removed);
}

bool Zombie::ExistAnim() {
  using enum ZombieType;
  using enum ZombieStatus;
  // A kind not listed here leaves ashes, so a new one without a fitting figure must be added.
  return !OneOf(theZombieType, DriverZombie, SuperDriver, KirovZombie, CatapultZombie, ImpZombie, IronGargantuar,
                IronRedGargantuar, MachineNutZombie, BungiZombie, CherryCatapultZombie, VantrelDriver, SuperKirov,
                SuperBombThrower, SuperMachineNutZombie, ObsidianImpZombie, DrownpultZombie, UltimateMachineNutZombie,
                UltimateKirovZombie, UltimateVantrelDriver) &&
         !OneOf(theStatus, Dying, Pol_jump, Flying, Miner_digging, Polo_bigJump, Boss);
}

/// The ashes that a blast leaves standing.
class Charred : public Component {
 public:
  void Die() { Destroy(node, 0.2f); }
};
COMPONENT(Charred, Component, EVENT(Die));
