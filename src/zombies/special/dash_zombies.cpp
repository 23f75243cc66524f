// The stiff old officials: one dashes along its row, the other hops.

#include "engine/particles/particle_system.h"
#include "modes/ize_brains.h"
#include "modes/travel_buffs.h"
#include "zombies/core/zombie_kit.h"

namespace {

constexpr float kBiteVolume = 0.3f;
constexpr float kBurstVolume = 0.5f;

bool IsGone(Ref<Node> target) { return !target || target->IsDoomed(); }

/// A plant that a dash or a burst reaches: a pumpkin shields what it holds.
bool IsExposed(const Plant& plant) {
  return !TypeMgr::IsCaltrop(plant.thePlantType) && !plant.plantTag.flyingPlant &&
         (plant.plantTag.pumpkinPlant || !plant.GetPumpkin());
}

/// Up in the air, under water or ground, or out of reach on a cord.
bool IsOutOfReach(const Zombie& zombie) {
  using enum ZombieStatus;
  return OneOf(zombie.theStatus, Pol_jump, Snokle_inWater, Dolphinrider_jump, Flying, Miner_digging, Imp_fly,
               Polo_bigJump, Boss, Bungi_wating, Bungi_down, Bungi_up);
}

/// Their own bite, which plants' tricks do not answer.
void Bite(Zombie& biter) {
  if (biter.IsDying() || biter.beforeDying) return;
  const Ref<Node> target = IsGone(biter.theAttackTarget) ? nullptr : biter.theAttackTarget;
  const Ref<Plant> plant = target ? target->Get<Plant>() : nullptr;
  const Ref<Zombie> zombie = target ? target->Get<Zombie>() : nullptr;
  const Ref<IZEBrains> brain = target ? target->Get<IZEBrains>() : nullptr;
  if (plant && !biter.isMindControlled) {
    plant->FlashOnce();
    GameAPP::PlayOneOf(Sound::Chomp, Sound::Chomp2, kBiteVolume);
    if (!plant->invincible) plant->TakeDamage(biter.theAttackDamage);
    return;
  }
  if (zombie && zombie->isMindControlled != biter.isMindControlled && !zombie->IsDying()) {
    zombie->TakeDamage(DmgType::Shieldless, biter.theAttackDamage);
    GameAPP::PlayOneOf(Sound::Chomp, Sound::Chomp2, kBiteVolume);
    return;
  }
  if (brain && !biter.isMindControlled) return biter.AttackBrain(brain);
  biter.CancelAttack();
}

}  // namespace

/// Walks, and every few seconds dashes along its row, striking all that it passes. Its body bursts when it is gone.
class QingZombie : public Zombie {
 public:
  bool quickmove = false;  // a dash is under way
  Ref<ParticleSystem> particle;

  void Created() override {
    Zombie::Created();
    attributeCountDown = Random::Float(4.4f, 7.54f) * Haste();
  }

  void FirstFrame() override {
    Zombie::FirstFrame();
    if (Lawnf::TravelDebuff(Debuff::Drownpult_immune)) theAttackDamage = SaturatingMultiply(theAttackDamage, 3);
  }

  void AttributeEvent() override {
    if (IsDying() || beforeDying) return;
    anim->SetTrigger("quickMove");
    attributeCountDown = Random::Float(8.8f, 15.8f) * Haste();
  }

  // Struck down mid-dash, it goes on trailing until its body bursts.
  void DieEvent(ZombieDeath reason) override {
    Zombie::DieEvent(reason);
    anim->SetTrigger("shake");
  }

  void ChangeArmSpirte(Ref<Node> arm) override { ShowStage(arm, 1); }

  void ContactEnter(Ref<Collider> other) override {
    Zombie::ContactEnter(other);
    if (quickmove && !beforeDying) DashHit(other);
  }

  void ContactExit(Ref<Collider> other) override {
    Zombie::ContactExit(other);
    if (quickmove && !beforeDying) DashHit(other);
  }

  // Bursts as its body is removed, in place of fading.
  void DestoryZombie() override {
    constexpr float kRadius = 2;
    const Vec2 feet = Ground();
    CreateParticle::SetParticle(Particle::MachineExplodeRed, feet + Vec2{0, 1}, theZombieRow);
    GameAPP::PlaySound(Sound::CherryBomb, kBurstVolume);
    Destroy(node);
    if (isMindControlled) return;
    const DamageType type =
        Lawnf::TravelDebuff(Debuff::Qing_trueBlast) ? DamageType::Default : DamageType::JackboxExplode;
    for (const auto plant : Physics::InCircle<Plant>(feet + Vec2{0, 0.75f}, kRadius, plantLayer)) {
      if (std::abs(plant->thePlantRow - theZombieRow) >= 2 || !IsExposed(*plant)) continue;
      plant->FlashOnce();
      plant->TakeDamage(theAttackDamage, type);
    }
  }

  void PlayEatSound() override { Bite(*this); }

  // Events of the dash.
  void StartQuickMove() {
    constexpr float kVolume = 0.3f, kPitch = 1.6f;
    GameAPP::PlaySound(Sound::Jalapeno, kVolume, kPitch);
    quickmove = true;
    if (particle) particle->SetEmitting(true);
  }
  void QuickMoveOver() {
    quickmove = false;
    if (particle) particle->SetEmitting(false);
  }

 private:
  static float Haste() { return Lawnf::TravelDebuff(Debuff::Qing_fiercer) ? 0.25f : 1; }

  void DashHit(Ref<Collider> other) {
    if (const auto plant = other->Get<Plant>()) {
      if (isMindControlled || plant->thePlantRow != theZombieRow || !IsExposed(*plant) || plant->dying) return;
      plant->FlashOnce();
      plant->TakeDamage(theAttackDamage);
      return;
    }
    const auto zombie = other->Get<Zombie>();
    if (!zombie || zombie->isMindControlled == isMindControlled || zombie->theZombieRow != theZombieRow ||
        zombie->IsDying() || IsOutOfReach(*zombie)) {
      return;
    }
    zombie->TakeDamage(DmgType::Shieldless, theAttackDamage);
  }
};
COMPONENT(QingZombie, Zombie, FIELD(particle), EVENT(StartQuickMove), EVENT(QuickMoveOver));

/// Hops along stiff-legged instead of dashing, and leaves only smoke behind.
class AdvQingZombie : public Zombie {
 public:
  float Vy = 3;  // of its hop
  float landY = 0;
  bool quickmove = false;
  bool temp = false;

  void FirstFrame() override {
    Zombie::FirstFrame();
    landY = node->Position().y;
  }

  void PositionUpdate() override {
    constexpr float kGravity = 10;
    Zombie::PositionUpdate();
    if (theSpeed == 0 || !axis_) return;
    const float seconds = Clock::Delta();
    Vy -= kGravity * seconds;
    if (node->Position().y < landY) {
      node->SetPosition({node->Position().x, landY});
      Vy = -Vy;
    }
    // The base step has already walked it once this frame: the hop carries it as far again.
    node->Move({anim->RootMotion().x, Vy * seconds});
    axis_->Move({0, -Vy * seconds});
  }

  void DieEvent(ZombieDeath reason) override {
    Zombie::DieEvent(reason);
    anim->SetTrigger("shake");
  }

  void ChangeArmSpirte(Ref<Node> arm) override { ShowStage(arm, 1); }

  void DestoryZombie() override {
    CreateParticle::SetParticle(Particle::MachineExplode, Ground() + Vec2{0, 1}, theZombieRow);
    GameAPP::PlaySound(Sound::CherryBomb, kBurstVolume);
    Destroy(node);
  }

  void PlayEatSound() override { Bite(*this); }
  void Temp1() { temp = false; }

  void Created() override {
    Zombie::Created();
    axis_ = shadow;
  }

 private:
  Ref<Node> axis_;  // its feet, which stay on the ground
};
COMPONENT(AdvQingZombie, Zombie, EVENT(Temp1));
