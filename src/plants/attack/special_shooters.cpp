// Snipers, heavy guns and the burger.

#include "engine/animation/state_hook.h"
#include "plants/attack/aiming.h"
#include "plants/attack/hamburger.h"
#include "plants/attack/sniper_pea.h"
#include "plants/core/plant_kit.h"

void SniperPea::Frame() {
  Shooter::Frame();
  if (GameAPP::InGame()) AcPositionUpdate();
}

void SniperPea::PhysicsStep() {
  Shooter::PhysicsStep();
  // Searching here only while there is no target keeps the lock on one zombie instead of jumping
  // to whichever is nearest.
  if (!targetZombie && GameAPP::InGame()) SearchZombie();
}

bool SniperPea::SearchUniqueZombie(Ref<Zombie> zombie) {
  using enum ZombieStatus;
  if (!zombie || zombie->isMindControlled || zombie->beforeDying) return false;
  // Zombies in the middle of a pole or dolphin jump are accepted even when IsExposed refuses them.
  return IsExposed(zombie) || OneOf(zombie->theStatus, Pol_jump, Dolphinrider_jump);
}

// Compares straight-line distance over the whole board, not just the row. The lock is written only
// when something qualifies: after a failed search targetZombie keeps its old value, so callers
// must go by the returned reference.
Ref<Zombie> SniperPea::SearchZombie() {
  Ref<Zombie> nearest;
  float least = INFINITY;
  for (const auto zombie : board->zombieArray) {
    if (!IsAhead(zombie) || !SearchUniqueZombie(zombie)) continue;
    const Vec2 gap = zombie->Ground() - Ground();
    if (const float distance = std::hypot(gap.x, gap.y); distance < least) {
      least = distance;
      targetZombie = nearest = zombie;
    }
  }
  return nearest;
}

void SniperPea::PlantShootUpdate() {
  if (AttackDue(*this, 0.1f) && targetZombie) anim->SetTrigger("shoot");
}

Ref<Bullet> SniperPea::AnimShoot() {
  GameAPP::PlaySound(Sound::CherryBomb, 0.2f);
  if (!targetZombie) return {};
  // A lock that no longer qualifies is replaced by a new search before the hit. If that finds
  // nothing, no damage is dealt and the count of hits stands still.
  if (SearchUniqueZombie(targetZombie) || SearchZombie()) {
    // The count runs 1, 2, 3, 4, 5, 0, and the hit that brings it back to 0 is the deadly sixth.
    attackCount = (attackCount + 1) % 6;
    AttackZombie(targetZombie, attackCount == 0 ? 1'000'000 : attackDamage);
  }
  // Dropping a dying target lets PhysicsStep look for the next one.
  if (targetZombie && (targetZombie->IsDying() || targetZombie->beforeDying)) targetZombie = {};
  return {};
}

void SniperPea::AttackZombie(Ref<Zombie> zombie, int damage) {
  CreateParticle::SetParticle(Particle::PeaSplat, ac->Position(), zombie->theZombieRow);
  zombie->TakeDamage(DmgType::Shieldless, damage);
}

void SniperPea::AcPositionUpdate() {
  const auto target = targetZombie;
  // The collider is tested because the crosshair is centred on its bounds below. A target that is
  // dying or no longer to the right only hides the crosshair; the lock itself is left alone.
  const bool locked = target && !target->IsDying() && target->col && target->Ground().x > Ground().x;
  ac->SetActive(locked);
  if (!locked) return;
  ac->Get<SortingGroup>()->sortingLayer = RowLayer(Row::Bullet, target->theZombieRow);
  ac->SetPosition(target->col->Bounds().Center());
  ac->SetAngle(ac->Angle() + 94.24778f * Clock::Delta());
}
COMPONENT(SniperPea, Shooter, FIELD(ac));

class FireSniper : public SniperPea {
 protected:
  // Replaces the base hit entirely, so the splat particle of SniperPea is not shown.
  void AttackZombie(Ref<Zombie> zombie, int damage) override {
    zombie->TakeDamage(DmgType::Shieldless, damage);
    zombie->SetJalaed();
    zombie->JalaedExplode(true, 100);
  }
};
COMPONENT(FireSniper, SniperPea);

/// Once raised it fires without pause, and spins up the longer it does.
class BigGatling : public Shooter {
 public:
  float multiplier = 1;
  int shootCount = 0;  // in this spell

  void Raised() {
    theStatus = PlantStatus::BigGatling_raised;
    anim->SetFloat("attackSpeed", multiplier);
  }
  void PlantShootUpdate() override {
    // Returns before the timer is touched, so forced fire needs neither a target nor a due attack.
    if (keepShooting && IsRaised()) return anim->SetBool("shooting", true);
    if (AttackDue(*this, 0.05f * thePlantAttackInterval)) {
      // A due check without a target ends the spell and resets the count. With a target but the
      // gun still down, shooting stays off and the count is kept.
      const bool hasTarget = Shootable();
      anim->SetBool("shooting", hasTarget && IsRaised());
      if (!hasTarget) shootCount = 0;
    }
    // 500 is above the 300 that AttackSpeed asks for, so the gun runs at full speed on such a
    // board.
    if (board->boardTag.isSingle) shootCount = 500;
  }
  Ref<Bullet> AnimShoot() override {
    if (!IsRaised()) return {};
    // Of the three bullets only this one keeps the shot's default sound, so a volley is heard
    // once. It is also the bullet returned for a dream.
    const auto lowest = Spit({.from = Muzzle(0) + Vec2{0, -0.4f}});
    for (const float dy : {-0.1f, 0.2f}) Spit({.from = Muzzle(0) + Vec2{0, dy}, .sound = {}});
    // Counts volleys, not bullets, and stops at the integer limit instead of wrapping round to a
    // slow start.
    shootCount = SaturatingAdd(shootCount, 1);
    return lowest;
  }

 protected:
  bool IsRaised() const { return theStatus == PlantStatus::BigGatling_raised; }
  // Gives bullet speeds of 6, 9 and 12 through Spit. A count of exactly 100 is still slow; 101 is
  // the first at 1.5.
  virtual float AttackSpeed() const { return shootCount > 300 ? 2 : shootCount > 100 ? 1.5f : 1; }
  Ref<Bullet> Spit(const Shot& shot) {
    const auto bullet = Fire(shot);
    bullet->normalSpeed = 6 * AttackSpeed();
    // The clip is sped up along with the bullets, and since the clip's events call AnimShoot, a
    // faster clip also means more shots.
    anim->SetFloat("attackSpeed", AttackSpeed() * multiplier);
    return bullet;
  }
};
COMPONENT(BigGatling, Shooter, FIELD(multiplier), EVENT(Raised));

/// On the state that raises the big gun: once that is over, the gun is up, whatever cut it short.
class BigGatlingRaised : public StateHook {
 public:
  void Exit(Animator& animator) override {
    if (const auto plant = animator.node->Get<Plant>()) plant->theStatus = PlantStatus::BigGatling_raised;
  }
};
STATE_HOOK(BigGatlingRaised);

/// Wears itself down as it fires, and is the fiercer for it.
class UltimateBigGatling : public BigGatling {
 public:
  /// Its timer waits for the gun to be raised, and a spell never ends its count.
  void PlantShootUpdate() override {
    if (!IsRaised()) return;
    if (keepShooting) return anim->SetBool("shooting", true);
    if (AttackDue(*this, 0.05f * thePlantAttackInterval)) anim->SetBool("shooting", Shootable());
  }
  Ref<Bullet> AnimShoot() override {
    const float own =
        static_cast<float>(attackDamage) * (Lawnf::TravelUltimate(UltimateBuff::BigGatling_damage) ? 3.0f : 1.0f);
    const int third = thePlantMaxHealth / 3;
    // Fury is 0 down to a third of maximum health and rises to 1 at no health. With a maximum of
    // 3000 and 500 left, it is 1 - 500/1000 = 0.5, so a base of 20 becomes 20 + 3 * 20 * 0.5 = 50.
    // The test on third avoids dividing by zero.
    const float fury = third > 0 ? Clamp01(1 - static_cast<float>(thePlantHealth) / static_cast<float>(third)) : 0;
    const auto bullet =
        Spit({.from = Muzzle(0), .type = BulletType::ProjectileSteelPea, .damage = ToInt(own + 3 * own * fury)});
    // Firing stops costing health at 1500 or below, so the gun does not shoot itself to death.
    if (thePlantHealth > 1500) TakeDamage(50);
    return bullet;
  }
  int GetDamage(int damage) override {
    if (Lawnf::TravelUltimate(UltimateBuff::BigGatling_berserk)) {
      if (damage < 100 && thePlantHealth < 100) return 0;
      // Damage shrinks with health: at 1500 of 3000, a hit of 200 counts as 100. The minimum keeps
      // health above the maximum from enlarging the hit, the wider type keeps the product from
      // overflowing, and the divisor is never below 1.
      damage = static_cast<int>(int64_t{damage} * std::min(thePlantHealth, thePlantMaxHealth) /
                                std::max(thePlantMaxHealth, 1));
    }
    return BigGatling::GetDamage(damage);
  }

 protected:
  float AttackSpeed() const override {
    // With a maximum of 3000, health of 2001 gives 1, 2000 gives 1.5 and 1000 gives 2.
    return thePlantHealth > int64_t{thePlantMaxHealth} * 2 / 3 ? 1 : thePlantHealth > thePlantMaxHealth / 3 ? 1.5f : 2;
  }
};
COMPONENT(UltimateBigGatling, BigGatling);

/// One shot in a hundred turns into a five-second hail, during which nothing can hurt it.
class SuperSnowGatling : public PeaShooter {
 public:
  float timer = 0;  // of the hail

  BulletType GetBulletType() override { return Chilled(*this, BulletType::SnowPea); }
  void Frame() override {
    PeaShooter::Frame();
    if (timer <= 0 || keepShooting) return;
    // Stopping at exactly 0 matters, because PlantShootUpdate and AttributeEvent compare the timer
    // with 0.
    timer = std::max(0.0f, timer - Clock::Delta());
    if (timer == 0) anim->SetBool("shooting", false);
  }
  void PlantShootUpdate() override {
    // The ordinary attack timer stands still during a hail, so it cannot trigger another shot on
    // top.
    if (timer == 0) PeaShooter::PlantShootUpdate();
  }
  Ref<Bullet> AnimShoot() override {
    // Under keepShooting every shot starts a hail, but without the healing or the immunity, both
    // of which ask for keepShooting to be off.
    if (!Random::OneIn(100) && !keepShooting) return PeaShooter::AnimShoot();
    flashCountDown = timer = 5;
    AttributeEvent();
    anim->SetBool("shooting", true);
    if (!keepShooting) Recover(thePlantMaxHealth);
    return {};
  }
  void AttributeEvent() override {
    for (int i = 0; i < 3; ++i) SuperShoot();
    GameAPP::PlayOneOf(Sound::Throw, Sound::Throw2);
    // Setting the countdown again keeps the hail going; once the timer is 0 and keepShooting is
    // off it is left alone, and the hail ends.
    if (timer != 0 || keepShooting) attributeCountdown = 0.02f;
  }
  void TakeDamage(int damage, DamageType type) override {
    if (!IsUntouchable()) PeaShooter::TakeDamage(damage, type);
  }
  void Crashed(int level, std::optional<Sound> soundID, Ref<Zombie> zombie) override {
    if (!IsUntouchable()) PeaShooter::Crashed(level, soundID, zombie);
  }

 private:
  bool IsUntouchable() const { return timer > 0 && !keepShooting; }
  void SuperShoot() {
    const float angle = Random::Float(-15, 15), speed = Random::Float(12, 14);
    const Vec2 from = Muzzle(0) + Vec2{Random::Float(-0.1f, 0.1f), Random::Float(-0.1f, 0.1f)};
    // Right_free goes with the random angle set below. The bullet is silent because AttributeEvent
    // plays one sound for all three.
    const auto bullet = Fire({.from = from, .type = GetBulletType(), .way = MoveWay::Right_free, .sound = {}});
    bullet->node->SetAngle(angle);
    bullet->normalSpeed = speed;
  }
};
COMPONENT(SuperSnowGatling, PeaShooter);

class SuperGatling : public SuperSnowGatling {
 public:
  void FirstMeet() override { AchievementManager::UnlockAchievement(Achievement::SuperGatling); }
  // Both the single shot and the hail ask this method for their bullet, so this one override turns
  // them all into plain peas.
  BulletType GetBulletType() override { return BulletType::Pea; }
};
COMPONENT(SuperGatling, SuperSnowGatling);

void Hamburger::Frame() {
  Shooter::Frame();
  if (GameAPP::InGame() && !board->isIZ) ProducerUpdate();
}

void Hamburger::ProducerUpdate() {
  if (ProductionDue()) GlowThen([this] { Yield(); });
}

void Hamburger::InitPlant() {
  anim->SetInteger("stage", thePlantStage);
  // Stage 0 keeps the values it was set up with. Stages 1 to 3 get a maximum of 2000, 3000 and
  // 4000, and at stage 3 r1, r2 and r3 are all hidden.
  if (thePlantStage < 1 || thePlantStage > 3) return;
  thePlantAttackInterval = thePlantStage == 3 ? 2 : 2.5f;
  thePlantMaxHealth = 1000 + 1000 * thePlantStage;
  r1->SetActive(false);
  r2->SetActive(thePlantStage == 1);
  r3->SetActive(thePlantStage == 2);
}

bool Hamburger::AddStage(PlantType food) {
  constexpr PlantType kFillings[] = {PlantType::Cactus, PlantType::Melonpult, PlantType::WinterMelon};
  // The stage is the index of the next filling, so they must come in order: cactus, melon, winter
  // melon. A full burger or a wrong food returns false and changes nothing.
  if (thePlantStage < 0 || thePlantStage >= std::ssize(kFillings) || food != kFillings[thePlantStage]) return false;
  ++thePlantStage;
  // Must come before Recover, which is passed the maximum that the new stage sets.
  InitPlant();
  Recover(thePlantMaxHealth);
  return true;
}

void Hamburger::ShootFromStage(int stage) {
  if (thePlantStage >= stage) AnimShoot();
}

Ref<Bullet> Hamburger::AnimShoot() {
  using enum BulletType;
  // Each stage draws from a longer stretch of the menu.
  constexpr BulletType kMenu[] = {Pea,     Pea,       Pea,    Pea,         Star,       Puff,
                                  Cactus,  Butter,    Squash, MelonBullet, Melon_fire, WinterMelonBullet,
                                  SnowPea, Puff_snow, IceDoom};
  // How many entries of the menu each stage may draw from. Repeated entries act as weights: at
  // stage 0 four of the six are Pea, at stage 3 four of fifteen.
  constexpr int kChoices[] = {6, 9, 11, 15};
  const int stage = std::clamp(thePlantStage, 0, 3);
  const int damage = SaturatingAdd(attackDamage, 10 * std::min(stage, 2));
  const BulletType type = kMenu[Random::Below(kChoices[stage])];
  const auto bullet = Fire({.from = Muzzle(), .type = type, .damage = damage});
  const int heat = type == Pea ? Random::Below(4) : 0;
  if (heat == 1) board->YellowFirePea(bullet, this);
  if (heat == 2) board->OrangeFirePea(bullet, this);
  if (heat == 3) board->RedFirePea(bullet, this);
  // Set after the board's calls so that this value stands whatever they do to the damage. At stage
  // 2 with an attack of 20, a heat of 3 gives 20 + 20 + 60 = 100.
  bullet->theBulletDamage = SaturatingAdd(damage, 20 * heat);
  return {};
}

COMPONENT(Hamburger, Shooter, FIELD(r1), FIELD(r2), FIELD(r3), EVENT(AnimShoot2), EVENT(AnimShoot3), EVENT(AnimShoot4));
