// The mystery boxes and the walkers who leave coins.

#include "input/in_game_text.h"
#include "modes/travel_mgr.h"
#include "zombies/core/armored_zombies.h"
#include "zombies/core/zombie_kit.h"

namespace {

// Kinds are drawn from half-open ranges: 0 to 149 for a common box, 0 to 199 early in a sandbox
// battle, and 200 upwards for the super kinds.
constexpr int kFirstUncommonKind = 150, kFirstSuperKind = 200;
constexpr float kSuperKindsFrom = 240;  // seconds into a sandbox battle

// RicherSun is decided by the board's tag alone, before the never-dealt rule is asked. Every other
// buff follows that rule.
bool BoxCanHold(AdvancedBuff buff, const BoardTag& tag) {
  if (buff == AdvancedBuff::RicherSun) return tag.isHappyRandom;
  return !TravelMgr::IsNeverDealt(buff);
}

/// The numbers that keep a strong kind fair in a balanced sandbox match.
void Balance(Zombie& zombie) {
  // A helmet of 0 means that the first armour keeps the health it came with.
  struct Numbers {
    ZombieType kind;
    int health, helmet = 0;
  };
  static constexpr Numbers kBalanced[]{{ZombieType::SuperSubmarine, 8000},
                                       {ZombieType::BlackFootball, 270, 3000},
                                       {ZombieType::QingZombie, 720},
                                       {ZombieType::JackboxJumpZombie, 270, 8000},
                                       {ZombieType::SuperMachineNutZombie, 1350}};
  // This kind is scaled from its own numbers, not given fixed ones, and its maximum saturates so
  // that doubling cannot overflow.
  if (zombie.theZombieType == ZombieType::DrownZombie) {
    zombie.theHealth *= 2;
    zombie.theMaxHealth = SaturatingMultiply(zombie.theMaxHealth, 2);
  }
  // BlackFootball, for example, leaves with 270 body health and 3000 on the helmet, while
  // QingZombie gets 720 and no change to its armour. A kind outside the table passes through
  // untouched.
  for (const auto& [kind, health, helmet] : kBalanced) {
    if (kind != zombie.theZombieType) continue;
    zombie.theHealth = zombie.theMaxHealth = health;
    if (helmet > 0) zombie.theFirstArmorHealth = zombie.theFirstArmorMaxHealth = helmet;
  }
}

}  // namespace

/// When its box breaks it becomes a zombie of any kind or, rarely, a travel buff for the player.
class RandomZombie : public ConeZombie {
 public:
  // Set once the box has opened, so that losing its head afterwards does not open it again.
  bool summoned = false;

  bool Instead(int damage) override { return false; }
  void FirstArmorBroken() override { WearFirstArmor(SpriteId::RandomCone2, SpriteId::RandomCone3); }
  // Goes straight to the Zombie version and drops its result: the caller is told 0 however hard
  // the hit was.
  int FirstArmorTakeDamage(int theDamage) override {
    Zombie::FirstArmorTakeDamage(theDamage);
    return 0;
  }
  // The second way to open the box, for one that loses its head while the hat is still on.
  void LoseHeadEvent() override {
    if (!summoned) FirstArmorFall();
  }

  // A dying box opens nothing. Otherwise luck is drawn first, and a lucky box with no buff left to
  // give still releases a zombie. The box goes away even if no kind could be placed, and
  // `summoned` is set before Die so that a head lost from then on has no effect.
  void FirstArmorFall() override {
    if (IsDying()) return;
    if (!IsLucky() || !UnlockTravelBuff()) {
      if (const Ref<Zombie> zombie = SetRandomZombie(Ground())) RandomEvent(zombie);
    }
    summoned = true;
    CreateParticle::SetParticle(Particle::RandomCloud, Ground() + Vec2{0, 1}, theZombieRow, false);
    Die(ZombieDeath::Removed);
  }

 protected:
  /// None only when no kind at all can stand there.
  virtual Ref<Zombie> SetRandomZombie(Vec2 position) {
    return board->isEveStarted ? GetEveZombie(position) : ReleaseOneOf(0, kFirstUncommonKind, position);
  }

  /// Settles the new zombie's numbers.
  virtual void RandomEvent(Ref<Zombie> zombie) {
    if (!Lawnf::EveBalaced()) return Lawnf::SetZombieHealth(zombie, Random::Int(1, 6) / 5.f);
    // Balance assigns health outright, so it has to come before the scaling, which it would
    // otherwise overwrite. A draw of 4 then passes on a factor of 0.25, where an unbalanced match
    // would pass 0.8.
    Balance(*zombie);
    Lawnf::SetZombieHealth(zombie, 1.f / Random::Int(1, 5));
  }

  /// Of the kinds numbered from `first` up to `end`. One that the row refuses gives way to another.
  Ref<Zombie> ReleaseOneOf(int first, int end, Vec2 position) const {
    // Only kinds that have a prefab and may come from a box are listed. Kinds useless under mind
    // control are dropped only when the box itself is charmed.
    List<ZombieType> kinds;
    for (int number = first; number < end; ++number) {
      const ZombieType kind{number};
      const bool useless = isMindControlled && TypeMgr::UselessHypnoZombie(kind);
      if (GameAPP::zombiePrefab[kind] && !TypeMgr::NotRandomZombie(kind) && !useless) kinds.push_back(kind);
    }
    // Shuffling and then taking the first that succeeds gives a random pick with fallbacks. Each
    // kind is tried at most once, so the loop ends even when the row refuses them all, and the
    // result is then empty.
    Random::Shuffle(kinds);
    for (const ZombieType kind : kinds) {
      if (const Ref<Zombie> zombie = Summon(kind, theZombieRow, position.x)) return zombie;
    }
    return {};
  }

 private:
  Ref<Zombie> GetEveZombie(Vec2 position) const {
    // At 100 seconds the draw stops at kind 199; from 240 seconds on it covers every slot.
    return ReleaseOneOf(0, board->eveCurrentTime >= kSuperKindsFrom ? kZombieTypeSlots : kFirstSuperKind, position);
  }

  bool IsLucky() const {
    return Random::OneIn(board->boardTag.isUltimateSuperRandom ? 100 : 200) && board->lastRandomBuffTime <= 0 &&
           !board->isIZ && !isMindControlled;
  }

  /// False when the player has every buff already.
  bool UnlockTravelBuff() {
    // A battle may have no travel manager yet, so one is added here to hold the buff.
    const Ref<TravelMgr> travel = TravelMgr::Instance ? TravelMgr::Instance : GameAPP::gameAPP->Add<TravelMgr>();
    List<std::pair<BuffType, int>> buffs;
    for (int i = 0; i < kAdvancedBuffCount; ++i) {
      const bool open = !travel->advancedUpgrades[i] && BoxCanHold(AdvancedBuff{i}, board->boardTag);
      if (open) buffs.emplace_back(BuffType::AdvancedBuff, i);
    }
    for (int i = 0; i < kUltimateBuffCount; ++i) {
      if (!travel->ultimateUpgrades[i]) buffs.emplace_back(BuffType::UltimateBuff, i);
    }
    if (buffs.empty()) return false;

    // Both kinds of buff are numbered from 0, so the type has to travel with the number to tell
    // them apart.
    const auto [type, number] = Random::Pick(buffs);
    if (type == BuffType::AdvancedBuff) {
      travel->UpgradeAdvancedPlantData(AdvancedBuff{number});
    } else {
      travel->UpgradeUltimatePlantData(UltimateBuff{number});
    }
    InGameText::Show(TravelMgr::GetText(type, number), 10, true);
    // IsLucky refuses another buff until this has come down to 0.
    board->lastRandomBuffTime = board->boardTag.isUltimateSuperRandom ? 20 : 60;
    return true;
  }
};
COMPONENT(RandomZombie, ConeZombie);

/// A gold box: what comes out has its full health.
class RandomPlusZombie : public RandomZombie {
 public:
  void FirstArmorBroken() override { WearFirstArmor(SpriteId::Gold2, SpriteId::Gold3); }
  void RandomEvent(Ref<Zombie> zombie) override {}
};
COMPONENT(RandomPlusZombie, RandomZombie);

/// A diamond box, which holds one of the super kinds.
class DiamondRandomZombie : public RandomZombie {
 public:
  void FirstArmorBroken() override {
    ShowStage(theFirstArmor, WearStage(theFirstArmorHealth, theFirstArmorMaxHealth, Thirds::Between));
  }
  // The sandbox clock plays no part here, so super kinds can come out in any battle from the
  // start.
  Ref<Zombie> SetRandomZombie(Vec2 position) override {
    return ReleaseOneOf(kFirstSuperKind, kZombieTypeSlots, position);
  }
  // Replaces the balancing step as well: a draw of 4 gives a factor of 0.8, whatever the match.
  void RandomEvent(Ref<Zombie> zombie) override { Lawnf::SetZombieHealth(zombie, Random::Int(4, 6) / 5.f); }
};
COMPONENT(DiamondRandomZombie, RandomZombie);

/// Harms nothing, soon fades, and leaves diamonds.
class MoneyZombie : public Zombie {
 public:
  void Frame() override {
    Zombie::Frame();
    // Past 15 seconds it loses a tenth of its maximum each second, so an unhurt one fades in about
    // ten more.
    if (GameAPP::InGame() && existTime > kLifetime) theHealth -= 0.1f * theMaxHealth * Clock::Delta();
  }
  void PositionUpdate() override {
    Zombie::PositionUpdate();
    if (Ground().x > kEntryX) AdjustPosition({kEntryX, Ground().y});
  }
  // The whole hit comes off the body, whatever its type or the `fix` flag, and no armour is
  // consulted.
  void TakeDamage(DmgType theDamageType, int theDamage, bool fix = false) override {
    flashTime = 0.3f;
    theHealth -= theDamage;
    UpdateHealthText();
  }
  void Die(ZombieDeath reason = ZombieDeath::Normal) override { Zombie::Die(ZombieDeath::Removed); }
  void DieEvent(ZombieDeath reason) override {
    Emit(Particle::RandomCloud, {0, 1});
    const int coins = theZombieType == ZombieType::GoldZombie ? 3 : 1;
    for (int i = 0; i < coins; ++i) CreateItem::SetCoin(Ground() + Vec2{0, 1}, ItemType::DiamondCoin);
    GameAPP::PlaySound(Sound::Chime);
  }

  // Without contact it never starts a bite, and the empty overrides below keep charm, cold, poison
  // and garlic from altering its walk.
  void ContactStay(Ref<Collider> other) override {}
  void SetMindControl(int controlLevel = 0) override {}
  void SetFreeze(float time) override {}
  void SetCold(float time) override {}
  void SetPoison(float time) override {}
  void EatGarlic(Ref<Plant> plant, float time = 1, bool withSound = true) override {}
  void Garliced(bool playSound = false, bool certainRow = false) override {}

 private:
  static constexpr float kLifetime = 15, kEntryX = 8;
};
COMPONENT(MoneyZombie, Zombie);
