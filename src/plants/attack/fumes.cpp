// The censer caps, whose smoke strikes a stretch of their row at once.

#include "engine/particles/particle_system.h"
#include "plants/attack/aiming.h"
#include "plants/attack/doom_fume.h"
#include "plants/attack/shooter.h"
#include "plants/core/plant_kit.h"

namespace {

constexpr float kReach = 7;

// Both ends of the stretch count, and an infinite reach covers the rest of the row. The plant's
// own SearchUniqueZombie has the last word, so a plant that overrides it changes whom its smoke
// can hit.
RefList<Zombie> InSmoke(Plant& plant, float reach) {
  const float own = plant.Ground().x;
  return plant.board->zombieArray.Where([&](Ref<Zombie> zombie) {
    if (zombie->theZombieRow != plant.thePlantRow) return false;
    const float x = zombie->Ground().x;
    return x >= own && x <= own + reach && plant.SearchUniqueZombie(zombie);
  });
}

void Puff(const Plant& plant, Particle smoke) {
  CreateParticle::SetParticle(smoke, plant.Muzzle(0), plant.thePlantRow);
  GameAPP::PlaySound(Sound::Fume);
}

/// The weaker it is, and the more colours of spore have marked it, the likelier.
bool Succumbs(const Zombie& zombie, int marks) {
  const float whole = static_cast<float>(zombie.theMaxHealth) + static_cast<float>(zombie.theFirstArmorMaxHealth);
  // Health and first armour are weighed together against their maxima. A zombie whose maxima add
  // up to 0 counts as unhurt, which avoids a division by zero.
  const float share = whole > 0 ? (zombie.theHealth + static_cast<float>(zombie.theFirstArmorHealth)) / whole : 1;
  // The share is doubled and capped, so above half strength all unmarked zombies resist alike.
  // Unmarked at a quarter, will is 0.5 with a root of about 0.71, so the bar is 0.75 and the
  // chance is one in four. With two marks, will is 0.4 and the bar drops to 0.65, a chance of 35
  // in a hundred.
  const float relief = 0.05f * static_cast<float>(marks), will = std::min(1.0f, 2 * share) - relief;
  return will >= 0 && Random::Float(0, 1) >= std::max(std::sqrt(will), 0.75f - relief);
}

}  // namespace

// The smoke is no projectile: AnimShoot strikes at once and returns an empty bullet. The variants
// below replace Attack alone and inherit the aim, the cloud and the choice of victims, so a change
// to AttackZombie reaches all of them.
class FumeShroom : public Shooter {
 public:
  Particle smoke = Particle::Fume;

  Ref<Zombie> SearchZombie() override {
    return FindTarget([this](Ref<Zombie> z) { return z->theZombieRow == thePlantRow && IsAhead(z, kReach); });
  }
  Ref<Bullet> AnimShoot() override {
    Puff(*this, smoke);
    AttackZombie();
    return {};
  }
  virtual void AttackZombie() {
    // The victims are gathered when the clip fires and not when the target was found, so a zombie
    // that has entered the smoke since is hit as well.
    HitAll(InSmoke(*this, kReach), [this](Ref<Zombie> zombie) { Attack(zombie); });
  }
  virtual void Attack(Ref<Zombie> zombie) { zombie->TakeDamage(DmgType::NormalAll, attackDamage); }
};
COMPONENT(FumeShroom, Shooter, FIELD(smoke));

class BucketFume : public FumeShroom {
 public:
  void Attack(Ref<Zombie> zombie) override {
    // The armour is looked at before the blow falls, so the hit that breaks it still counts
    // threefold: 20 becomes 60.
    zombie->TakeDamage(DmgType::NormalAll, SaturatingMultiply(attackDamage, zombie->theFirstArmor ? 3 : 1));
  }
};
COMPONENT(BucketFume, FumeShroom);

class GarlicFume : public FumeShroom {
 public:
  void Attack(Ref<Zombie> zombie) override {
    // The damage comes first, at the poison level that the zombie already had; this puff's poison
    // is added after it.
    FumeShroom::Attack(zombie);
    zombie->AddPoisonLevel();
  }
};
COMPONENT(GarlicFume, FumeShroom);

class HelmetFume : public FumeShroom {
 public:
  void Attack(Ref<Zombie> zombie) override { zombie->TakeDamage(DmgType::RealDamage, attackDamage); }
};
COMPONENT(HelmetFume, FumeShroom);

class IceFumeShroom : public FumeShroom {
 public:
  void Attack(Ref<Zombie> zombie) override {
    zombie->TakeDamage(DmgType::IceAll, attackDamage);
    zombie->AddfreezeLevel(5);
  }
};
COMPONENT(IceFumeShroom, FumeShroom);

class MagnetFume : public FumeShroom {
 public:
  void Attack(Ref<Zombie> zombie) override {
    zombie->TakeDamage(DmgType::NormalAll, SaturatingMultiply(attackDamage, Lawnf::ZombieWithIron(zombie) ? 2 : 1));
  }
};
COMPONENT(MagnetFume, FumeShroom);

class HyponoFume : public FumeShroom {
 public:
  void Attack(Ref<Zombie> zombie) override {
    // A zombie that is charmed takes no damage from this puff; one that resists takes the ordinary
    // hit.
    if (!TrySetMindControl(zombie)) FumeShroom::Attack(zombie);
  }

 private:
  static bool TrySetMindControl(Ref<Zombie> zombie) {
    // The marks are the entries of controlledLevel that are set, and each one makes it easier to
    // win the zombie over.
    if (!Succumbs(*zombie, static_cast<int>(std::ranges::count(zombie->controlledLevel, true)))) return false;
    zombie->SetMindControl();
    return true;
  }
};
COMPONENT(HyponoFume, FumeShroom);

/// Smokes what is near, and spits spores at what is far.
class ScaredFume : public Shooter {
 public:
  static constexpr int kSpore = 0, kSmoke = 1;
  int shootType = kSpore;

  // The search does more than find a target: it also decides between smoke and spores and leaves
  // the choice in shootType.
  Ref<Zombie> SearchZombie() override {
    Ref<Zombie> nearest;
    for (const auto zombie : board->zombieArray) {
      if (zombie->theZombieRow != thePlantRow || !IsAhead(zombie) || !SearchUniqueZombie(zombie)) continue;
      if (!nearest || zombie->Ground().x < nearest->Ground().x) nearest = zombie;
    }
    const float edge = Ground().x + kReach;
    // A nearest zombie standing exactly on the edge counts as no target, so shootType keeps its
    // former value.
    if (!nearest || nearest->Ground().x == edge) return {};
    shootType = nearest->Ground().x < edge ? kSmoke : kSpore;
    return nearest;
  }
  void PlantShootUpdate() override {
    // The search has to come before shootType is read, since it sets it. AttackDue stands first,
    // so no search is made while the plant is still recharging.
    if (!AttackDue(*this, 0) || !(SearchZombie() || SearchBoss())) return;
    if (shootType == kSmoke) return anim->SetTrigger("shoot1");
    anim->Play("shoot");
  }
  Ref<Bullet> AnimShoot() override { return Fire({.from = Muzzle(), .type = BulletType::Puff, .sound = Sound::Puff}); }
  void AnimShootFume() {
    Puff(*this, Particle::Fume);
    // The smoke deals a fixed 20, whatever attackDamage is.
    HitAll(InSmoke(*this, kReach), [](Ref<Zombie> zombie) { zombie->TakeDamage(DmgType::NormalAll, 20); });
  }
};
COMPONENT(ScaredFume, Shooter, EVENT(AnimShootFume));

class IceDoomFume : public PeaShooter {
 public:
  void FirstMeet() override { AchievementManager::UnlockAchievement(Achievement::SuperFume); }
  BulletType GetBulletType() override { return BulletType::IceDoom; }
  Ref<Zombie> SearchZombie() override {
    // There is no limit to the distance, and the first match in the board's order is taken, not
    // the nearest; for a shot along the row any match will do.
    return board->zombieArray.FirstWhere([this](Ref<Zombie> z) { return IsDownRow(z) && SearchUniqueZombie(z); });
  }

 protected:
  bool IsDownRow(Ref<Zombie> zombie) const {
    return zombie->theZombieRow == thePlantRow && zombie->Ground().x > Ground().x;
  }
};
COMPONENT(IceDoomFume, PeaShooter);

/// Keeps its whole row under a smoke that freezes the strong and charms the weak.
class UltimateFume : public IceDoomFume {
 public:
  Ref<ParticleSystem> particle;

  void Created() override {
    IceDoomFume::Created();
    // The smoke stays off until the shooting clip turns it on through its events.
    DisableParticle();
  }
  void FirstMeet() override { AchievementManager::UnlockAchievement(Achievement::UltimateFume); }
  void PlantShootUpdate() override {
    // The attack timer only paces the search here. The flag keeps the clip running while there is
    // a target, and the clip's events switch the smoke and deal the hits.
    if (AttackDue(*this, 0.1f)) anim->SetBool("shooting", SearchZombie() || SearchBoss());
  }
  void EnableParticle() {
    // The layer follows the plant's row and is set anew each time, so that the smoke is drawn
    // among the things of its own row.
    particle->node->Get<SortingGroup>()->sortingLayer = RowLayer(Row::Particle, thePlantRow);
    particle->SetEmitting(true);
  }
  void DisableParticle() { particle->SetEmitting(false); }
  void AttackZombie() {
    HitAll(board->zombieArray.Where([this](Ref<Zombie> z) { return IsDownRow(z) && AttackLandZombie(z); }),
           [this](Ref<Zombie> zombie) { TrySetMindControl(zombie); });
  }

 private:
  void TrySetMindControl(Ref<Zombie> zombie) {
    // Without this test a zombie already on the plants' side would be rolled for or hurt again.
    if (zombie->isMindControlled) return;
    if (Succumbs(*zombie, 0)) {
      // The charm has to come before the small doom: SmallDoom passes over charmed zombies, and
      // this one stands at the centre of it.
      zombie->SetMindControl();
      SmallDoom(zombie->Ground());
      return GameAPP::PlaySound(Sound::SmallDoom);
    }
    const int times = Lawnf::TravelUltimate(UltimateBuff::Fume_damage) ? 3 : 1;
    // With the buff an attack of 100 deals 300; the small doom above is threefold with or without
    // it.
    zombie->TakeDamage(DmgType::IceAll, SaturatingMultiply(attackDamage, times));
    zombie->AddfreezeLevel(Lawnf::TravelUltimate(UltimateBuff::Fume_freeze) ? 30 : 10);
  }

  void SmallDoom(Vec2 at) {
    for (const auto zombie : Physics::InCircle<Zombie>(at, 1, zombieLayer)) {
      if (zombie->theZombieRow != thePlantRow || zombie->isMindControlled) continue;
      zombie->TakeDamage(DmgType::Explode, SaturatingMultiply(attackDamage, 3));
    }
    CreateParticle::SetParticle(Particle::DoomSplat, at + Vec2{0, 0.5f}, thePlantRow, false);  // over every row
  }
};
COMPONENT(UltimateFume, IceDoomFume, FIELD(particle), EVENT(EnableParticle), EVENT(DisableParticle),
          EVENT(AttackZombie));

void DoomFume::FirstFrame() {
  Plant::FirstFrame();
  // A countdown of 0 means ready, so the first shot can be fired as soon as the plant stands.
  thePlantAttackCountDown = 0;
}

void DoomFume::Frame() {
  Plant::Frame();
  if (thePlantAttackCountDown <= 0) return;
  // The clamp makes the countdown end at exactly 0, which the next line and Shoot both compare
  // with. The early return above keeps the trigger to the one frame in which the countdown runs
  // out.
  thePlantAttackCountDown = std::max(0.0f, thePlantAttackCountDown - Clock::Delta());
  if (thePlantAttackCountDown == 0) anim->SetTrigger("backToIdle");
}

void DoomFume::Shoot() {
  if (thePlantAttackCountDown != 0) return;
  anim->SetTrigger("shoot");
  // One shot a minute: further calls are ignored until Frame has counted this down. The blast
  // itself waits for the clip, which calls AnimShoot.
  thePlantAttackCountDown = 60;
}

void DoomFume::AnimShoot() {
  Puff(*this, Particle::FumeDoom);
  HitAll(InSmoke(*this, INFINITY), [this](Ref<Zombie> z) { z->TakeDamage(DmgType::NormalAll, attackDamage); });
}

COMPONENT(DoomFume, Plant, EVENT(AnimShoot));
