// The spikes that zombies walk over.

#include "plants/core/plant_kit.h"
#include "plants/defence/caltrop.h"

namespace {

// Both the stab search and the vehicle search use this box, so a change here alters both.
constexpr Vec2 kReach = {1, 1};

float Jitter() { return Random::Float(-0.1f, 0.1f); }

}  // namespace

void Caltrop::Frame() {
  Attacker::Frame();
  // A timer that has already run out, as an interval of 0 leaves it, stabs at once.
  if (!GameAPP::InGame() || (thePlantAttackCountDown -= Clock::Delta()) > 0) return;
  ReadyToAttack();
  // The jitter can be negative, so the floor keeps the countdown positive: an interval of 0 with a
  // jitter of -0.07 gives 0.01.
  thePlantAttackCountDown = std::max(thePlantAttackInterval + Jitter(), 0.01f);
}

// A vehicle starts the clip on contact without waiting for the countdown, and the wrecking itself
// happens later, in AnimAttack.
void Caltrop::ContactEnter(Ref<Collider> other) {
  const auto zombie = other->node->Get<Zombie>();
  if (zombie && !zombie->isMindControlled && IsVehicleOnIt(zombie)) anim->SetTrigger("attack");
}

// This only starts the clip. AnimAttack searches again when its event comes, so a zombie that has
// left by then is not stabbed.
void Caltrop::ReadyToAttack() {
  if (!Treaders().empty()) anim->SetTrigger("attack");
}

void Caltrop::AnimAttack() {
  KillCar();
  const auto treaders = Treaders();
  // Without this return, a swing that finds nobody would still reach Struck, with its sound and,
  // in SquashSpike, its gourd.
  if (treaders.empty()) return;
  for (const Ref<Zombie> zombie : treaders) Stab(zombie);
  Struck();
}

// One life pays for every vehicle found in the same sweep: three wrecked together still cost one
// plant.
void Caltrop::KillCar() {
  if (WreckVehicles() > 0) Die();
}

void Caltrop::Stab(Ref<Zombie> zombie) { zombie->TakeDamage(DmgType::Shieldless, attackDamage); }

void Caltrop::Struck() { GameAPP::PlayOneOf(Sound::Splat, Sound::Splat3); }

int Caltrop::WreckVehicles() {
  int wrecked = 0;
  for (const Ref<Zombie> zombie : Physics::InBox<Zombie>(Ground(), kReach, zombieLayer)) {
    if (!IsVehicleOnIt(zombie)) continue;
    zombie->KillByCaltrop();
    GameAPP::PlaySound(Sound::BalloonPop);
    ++wrecked;
  }
  return wrecked;
}

// The row test drops whatever the box catches from neighbouring rows.
RefList<Zombie> Caltrop::Treaders() {
  return Physics::InBox<Zombie>(Ground(), kReach).Where([&](Ref<Zombie> zombie) {
    return zombie->theZombieRow == thePlantRow && SearchUniqueZombie(zombie);
  });
}

// Position is not tested here: callers pass a zombie that touched the plant or was found in its
// box. A dying vehicle is refused, so it is not counted, and paid for, again.
bool Caltrop::IsVehicleOnIt(Ref<Zombie> zombie) const {
  return zombie->theZombieRow == thePlantRow && !zombie->IsDying() && TypeMgr::IsDriverZombie(zombie->theZombieType);
}
COMPONENT(Caltrop, Attacker, EVENT(AnimAttack));

/// A spike whose stab chills, and in time freezes.
template <class Base, int kFrost>
class IcySpike : public Base {
 protected:
  // The base's stab is replaced, not extended, since calling it as well would deal the damage
  // twice.
  void Stab(Ref<Zombie> zombie) override {
    zombie->TakeDamage(DmgType::IceShieldless, this->attackDamage);
    zombie->AddfreezeLevel(kFrost);
  }
};

/// A spike whose stab leaves pepper in the wound.
template <class Base>
class PepperySpike : public Base {
 protected:
  void Stab(Ref<Zombie> zombie) override {
    Base::Stab(zombie);
    zombie->SetJalaed();
  }
};

// The template adds only the stab. The registration below names Caltrop as the parent, not the
// template in between.
class IceCaltrop : public IcySpike<Caltrop, 10> {};
COMPONENT(IceCaltrop, Caltrop);

class JalaSpike : public PepperySpike<Caltrop> {};
COMPONENT(JalaSpike, Caltrop);

/// Knocks back what it stabs, and sends a gourd after it.
class SquashSpike : public Caltrop {
 protected:
  void Stab(Ref<Zombie> zombie) override {
    Caltrop::Stab(zombie);
    zombie->KnockBack(0.2f, KnockBackReason::ByIronPea);
  }
  // Runs once per swing, so one gourd flies however many zombies were stabbed. With an attack of
  // 20 it carries 40.
  void Struck() override {
    Caltrop::Struck();
    GameAPP::PlayOneOf(Sound::SquashHmm, Sound::SquashHmm2);
    Fire({.from = Ground() + Vec2{0, 0.5f},
          .type = BulletType::Squash,
          .damage = SaturatingMultiply(attackDamage, 2),
          .sound = std::nullopt});
  }
};
COMPONENT(SquashSpike, Caltrop);

/// Also shoots spikes down three rows.
class ThreeSpike : public Caltrop {
 public:
  float shootTime = 0, shootMaxTime = 1.5f;

  void FirstMeet() override { AchievementManager::UnlockAchievement(Achievement::ThreeSpike); }
  void Frame() override {
    Caltrop::Frame();
    if (GameAPP::InGame()) PlantShootUpdate();
  }
  void PlantShootUpdate() override {
    shootTime -= Clock::Delta();
    if (shootTime >= 0) return;
    // The timer restarts before the search, so a search without a target also waits a full
    // interval, 1.4 to 1.6 seconds by default.
    shootTime = shootMaxTime + Jitter();
    if (SearchZombie() || SearchBoss()) anim->SetTrigger("shoot");
  }
  Ref<Zombie> SearchZombie() override {
    return FindTarget(
        [&](Ref<Zombie> zombie) { return std::abs(zombie->theZombieRow - thePlantRow) <= 1 && IsAhead(zombie); });
  }
  // Under the balance rule all three spikes fly down the plant's own row from staggered muzzles;
  // otherwise the outer two go to the neighbouring rows.
  void AnimShoot() {
    Launch(Muzzle(), thePlantRow);
    GameAPP::PlayOneOf(Sound::Throw, Sound::Throw2);
    if (Lawnf::EveBalaced()) {
      for (const float dx : {-0.1f, 0.3f}) Launch(Muzzle(dx), thePlantRow);
      return;
    }
    ShootAside(thePlantRow + 1, MoveWay::Three_down);
    ShootAside(thePlantRow - 1, MoveWay::Three_up);
  }

 private:
  // The damage is a fixed 5, so changes to attackDamage do not reach these spikes.
  void Launch(Vec2 from, int row, MoveWay way = MoveWay::MoveRight) const {
    Fire({.from = from, .type = BulletType::ThreeSpike, .way = way, .row = row, .damage = 5, .sound = std::nullopt});
  }
  /// At the lawn's edge, the spike that has no row follows the straight one.
  void ShootAside(int row, MoveWay way) {
    // From row 0 the upper spike asks for row -1 and goes straight 0.2 seconds later instead. A
    // neighbouring water row gets no spike and no substitute.
    if (!board->HasRow(row))
      After(0.2f, [this] { Launch(Muzzle(0), thePlantRow); });
    else if (!board->IsWaterRow(row))
      Launch(Muzzle(), row, way);
  }
};
COMPONENT(ThreeSpike, Caltrop, FIELD(shootMaxTime), EVENT(AnimShoot));

/// Outlasts several vehicles and giants, losing its great horns as it wears.
class SpikeRock : public Caltrop {
 public:
  Ref<Node> horns;  // its two children break off in turn

  void PhysicsStep() override {
    Caltrop::PhysicsStep();
    SpriteUpdate();
  }
  void Crashed(int level, std::optional<Sound> soundID, Ref<Zombie> zombie) override {
    Caltrop::Crashed(level, soundID, zombie);
    // Must follow the base call, which may set the flag, so that a crash does not mark the rock as
    // crashed for good.
    isCrashed = false;
  }
  void KillCar() override {
    // Each vehicle is a separate hit through the virtual TakeDamage, so ObsidianSpike's buff cuts
    // each 50 to 2.
    for (int wrecked = WreckVehicles(); wrecked > 0; --wrecked) TakeDamage(50);
    if (thePlantHealth == 0) Die();
  }

 private:
  void SpriteUpdate() {
    // The product is 64-bit because doubling a large maximum could overflow an int. With a maximum
    // of 4000 the first horn goes at 2666 health and the second at 1333; healing above those marks
    // shows them again.
    horns->Child(0)->SetActive(thePlantHealth > int64_t{2} * thePlantMaxHealth / 3);
    horns->Child(1)->SetActive(thePlantHealth > thePlantMaxHealth / 3);
  }
};
COMPONENT(SpikeRock, Caltrop, FIELD(horns));

class FireSpikeRock : public PepperySpike<SpikeRock> {};
COMPONENT(FireSpikeRock, SpikeRock);

class IceSpikeRock : public IcySpike<SpikeRock, 5> {};
COMPONENT(IceSpikeRock, SpikeRock);

/// A spike rock that mends itself.
class ObsidianSpike : public SpikeRock {
 public:
  void Created() override {
    SpikeRock::Created();
    attributeCountdown = kMendInterval;
  }
  void AttributeEvent() override {
    // The countdown has to be set again here, or the mending would not repeat.
    attributeCountdown = kMendInterval;
    Recover(500);
  }
  void TakeDamage(int damage, DamageType damageType) override {
    // Integer division would turn a hit under 20 into 0, so at least 1 is kept: 50 becomes 2, and
    // 10 becomes 1.
    if (Lawnf::TravelAdvanced(AdvancedBuff::ObsidianSpike_health)) damage = std::max(1, damage / 20);
    SpikeRock::TakeDamage(damage, damageType);
  }

 protected:
  void Stab(Ref<Zombie> zombie) override {
    const int factor = Lawnf::TravelAdvanced(AdvancedBuff::ObsidianSpike_damage) ? 5 : 1;
    zombie->TakeDamage(DmgType::Shieldless, SaturatingMultiply(attackDamage, factor));
  }

 private:
  static constexpr float kMendInterval = 15;
};
COMPONENT(ObsidianSpike, SpikeRock);
