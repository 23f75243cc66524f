// The caps that smoke all round them, and the timid ones that duck when a zombie comes near.

#include "engine/animation/state_hook.h"
#include "plants/attack/aiming.h"
#include "plants/attack/shooter.h"
#include "plants/core/plant_kit.h"

class GloomShroom : public Shooter {
 public:
  Particle smoke = Particle::Gloom;
  float range = 2;

  void FirstFrame() override {
    // The higher or lower maximum and the health are set together, so the plant starts full either
    // way.
    if (Lawnf::EveBalaced()) thePlantHealth = thePlantMaxHealth = 2000;
    Shooter::FirstFrame();
  }
  Ref<Zombie> SearchZombie() override {
    return Around().FirstWhere([this](Ref<Zombie> zombie) { return SearchUniqueZombie(zombie); });
  }
  // A boss never counts as a target, so the plant smokes only when SearchZombie finds someone
  // within its circle.
  Ref<Zombie> SearchBoss() override { return {}; }
  Ref<Bullet> AnimShoot() override {
    CreateParticle::SetParticle(smoke, Muzzle(0), thePlantRow);
    AttackZombie();
    return {};
  }
  virtual void AttackZombie() {
    // The base cap chooses by AttackLandZombie, while the fire and ice caps go through Targets and
    // so through SearchUniqueZombie.
    HitAll(Around().Where(AttackLandZombie),
           [this](Ref<Zombie> z) { z->TakeDamage(DmgType::NormalAll, attackDamage); });
  }

 protected:
  RefList<Zombie> Around() const {
    // The circle is centred on the muzzle, and the row test then keeps it to the plant's row and
    // its neighbours: from row 2 it can reach rows 1 to 3, however wide the range is.
    return Physics::InCircle<Zombie>(Muzzle(0), range, zombieLayer).Where([this](Ref<Zombie> zombie) {
      return std::abs(zombie->theZombieRow - thePlantRow) <= 1;
    });
  }
  RefList<Zombie> Targets() {
    return Around().Where([this](Ref<Zombie> zombie) { return SearchUniqueZombie(zombie); });
  }
};
COMPONENT(GloomShroom, Shooter, FIELD(smoke), FIELD(range));

class FireGloom : public GloomShroom {
 public:
  void AttackZombie() override {
    HitAll(Targets(), [this](Ref<Zombie> zombie) {
      // The damage is dealt before the fire takes hold, as one blow for each puff.
      zombie->TakeDamage(DmgType::NormalAll, attackDamage);
      zombie->SetJalaed();
    });
  }
};
COMPONENT(FireGloom, GloomShroom);

class IceGloom : public GloomShroom {
 public:
  void AttackZombie() override {
    HitAll(Targets(), [this](Ref<Zombie> zombie) { Chill(zombie); });
  }

 protected:
  void Chill(Ref<Zombie> zombie) const {
    zombie->TakeDamage(DmgType::IceAll, attackDamage);
    zombie->AddfreezeLevel(5);
  }
};
COMPONENT(IceGloom, GloomShroom);

/// Each burst has an echo of eight small ones, and it dies in an icy doom.
class IceDoomGloom : public IceGloom {
 public:
  int power = 0;  // the blasts that it has absorbed

  void FirstMeet() override { AchievementManager::UnlockAchievement(Achievement::UltimteGloom); }
  Ref<Bullet> AnimShoot() override {
    const auto burst = CreateParticle::SetParticle(Particle::SuperGloom, Muzzle(0), thePlantRow);
    std::array<Vec2, 8> points;
    // The places are copied now because the burst may be gone when the echo comes half a second
    // later. Its template must have at least eight children.
    for (int i = 0; i < 8; ++i) points[i] = burst->Child(i)->Position();
    After(0.5f, [this, points] { AttackZombie2(points); });
    // The main burst hits at once, in the way of IceGloom; only the echo is delayed.
    AttackZombie();
    return {};
  }
  void DieEvent(DieReason reason) override {
    const int damage = Lawnf::TravelUltimate(UltimateBuff::Gloom_deathBlast) ? 1'000'000 : 1800;
    // The doom leaves no pit, so the cell can be used again after the plant's death.
    board->SetDoom(thePlantColumn, thePlantRow, {.setPit = false, .iceDoom = true, .damage = damage});
  }
  void TakeDamage(int damage, DamageType type) override {
    const bool blast = OneOf(type, DamageType::CherryExplode, DamageType::JackboxExplode);
    // Only the two kinds of blast named above are absorbed, and only with the buff. Everything
    // else hurts the plant as usual.
    if (!blast || !Lawnf::TravelUltimate(UltimateBuff::Gloom_absorb)) return IceGloom::TakeDamage(damage, type);
    // Blasts add up instead of hurting. With blasts of 1800 the sixth brings the sum to 10800 and
    // sets off the doom; the surplus of 800 is dropped.
    power = SaturatingAdd(power, damage);
    if (power < 10000) return;
    // The store is emptied before the doom goes off, so whatever that blast may add counts towards
    // the next one.
    power = 0;
    board->SetDoom(thePlantColumn, thePlantRow, {.setPit = false});
  }

 private:
  void AttackZombie2(const std::array<Vec2, 8>& points) {
    GameAPP::PlaySound(Sound::Puff);
    for (const Vec2 point : points) {
      for (const auto zombie : Physics::InCircle<Zombie>(point, 1.5f, zombieLayer)) {
        // The circles can overlap and no one is remembered between them. A zombie inside three of
        // them takes the damage three times and gains 15 freeze levels.
        if (AttackLandZombie(zombie)) Chill(zombie);
      }
    }
  }
};
COMPONENT(IceDoomGloom, IceGloom);

class ScaredyShroom : public Shooter {
 public:
  void PhysicsStep() override {
    Shooter::PhysicsStep();
    GetNearZombies();
  }
  // On this kind of board the usual conditions for shooting do not apply.
  bool Shootable() override { return board->boardTag.isScaredyDream || Shooter::Shootable(); }
  BulletType GetBulletType() override { return BulletType::Puff; }
  Ref<Bullet> AnimShoot() override { return Fire({.from = Muzzle(), .type = GetBulletType(), .sound = Sound::Puff}); }

 protected:
  virtual bool Frightens(const Zombie& zombie) const {
    // A zombie in one of these states does not scare the plant, even right above it.
    return !OneOf(zombie.theStatus, ZombieStatus::Bungi_wating, ZombieStatus::Bungi_down, ZombieStatus::Bungi_up);
  }
  /// Each step while it cowers.
  virtual void ScaredEvent() {}

 private:
  void GetNearZombies() {
    const auto around = Physics::InBox<Zombie>(Ground() + Vec2{0, 0.5f}, {2.5f, 2.5f}, zombieLayer);
    const auto near = around.FirstWhere([this](Ref<Zombie> z) { return !z->isMindControlled && Frightens(*z); });
    // The flag is written on each step, so the plant rises again by itself when the last zombie
    // has left the box.
    anim->SetBool("NearZombie", static_cast<bool>(near));
    // ScaredEvent can kill the plant, as in BlowUp. The test of dying keeps a later step from
    // setting it off a second time.
    if (near && !dying) ScaredEvent();
  }
};
COMPONENT(ScaredyShroom, Shooter);

class ScaredyHypno : public ScaredyShroom {
 public:
  BulletType GetBulletType() override { return BulletType::Puff_randomColor; }
};
COMPONENT(ScaredyHypno, ScaredyShroom);

/// Fires faster with every shot. Frightened at full speed, it blows up.
class ScaredyDoom : public ScaredyShroom {
 public:
  BulletType GetBulletType() override { return BulletType::Puff_dark; }
  Ref<Bullet> AnimShoot() override {
    Hasten();
    return ScaredyShroom::AnimShoot();
  }
  void DieEvent(DieReason reason) override {
    if (Lawnf::EveBalaced()) board->SetDoom(thePlantColumn, thePlantRow, {.setPit = false});
  }

 protected:
  static constexpr float kFastest = 0.2f;

  void Hasten() {
    // Repeated subtraction need not land on the limit, so a shot fired at or below it sets the
    // limit exactly: 0.25 goes to 0.15, and the next shot makes it 0.2. ScaredEvent depends on
    // that exact value.
    thePlantAttackInterval = thePlantAttackInterval > kFastest ? thePlantAttackInterval - 0.1f : kFastest;
  }
  void BlowUp() {
    board->SetDoom(thePlantColumn, thePlantRow);
    Die();
  }
  void ScaredEvent() override {
    // A fright short of full speed throws the gain away, and the plant has to build up again from
    // 1.5 seconds. Because the comparison is exact, anything that changes the interval elsewhere
    // also decides whether the plant may blow up.
    if (thePlantAttackInterval != kFastest) {
      thePlantAttackInterval = 1.5f;
    } else if (!Lawnf::EveBalaced()) {
      BlowUp();
    }
  }
};
COMPONENT(ScaredyDoom, ScaredyShroom);

class SuperDoomScaredy : public ScaredyDoom {
 public:
  int doomTimes = 0;

  Ref<Bullet> AnimShoot() override {
    Hasten();
    const auto bullet = Fire({.from = Muzzle() - Vec2{0, 0.2f}, .type = BulletType::Doom});
    // When ChargeDoomShot answers true, the next shot waits for three intervals, so 0.6 seconds at
    // the fastest pace.
    if (ChargeDoomShot(bullet, doomTimes)) thePlantAttackCountDown = 3 * thePlantAttackInterval;
    return bullet;
  }

 protected:
  // Unlike its parent it does not need full speed: any fright sets it off.
  void ScaredEvent() override { BlowUp(); }
};
COMPONENT(SuperDoomScaredy, ScaredyDoom);

/// While it is young it pays for strong shots with its own health.
class ScaredyPotato : public ScaredyShroom {
 public:
  Ref<Node> calm, fright;  // its two looks

  void FirstFrame() override {
    ScaredyShroom::FirstFrame();
    thePlantAttackCountDown = 0;
    // The plant is young for twenty seconds. AnimShoot reads this countdown to choose the strength
    // and the price of a shot.
    attributeCountdown = 20;
  }
  void AttributeEvent() override {
    ScaredyShroom::AttributeEvent();
    ShowFright(false);
  }
  void ShowFright(bool frightened) {
    calm->SetActive(!frightened);
    fright->SetActive(frightened);
  }
  Ref<Bullet> AnimShoot() override {
    const bool young = attributeCountdown > 0;
    // The shot is fired before the price is paid, because the 75 may be the plant's last health;
    // the bullet is then already on its way.
    const auto bullet = Fire({.from = Muzzle(),
                              .type = BulletType::Puff_potato,
                              .damage = young ? attackDamage : attackDamage / 10,
                              .sound = Sound::Puff});
    if (young) {
      TakeDamage(75);
      FlashOnce();
    }
    return bullet;
  }
  void DieEvent(DieReason reason) override { BurstLikeAMine(*this, attackDamage); }

 protected:
  // This replaces the parent's test instead of adding to it: only the plant's own row matters, and
  // the states that the parent leaves out do frighten it.
  bool Frightens(const Zombie& zombie) const override { return zombie.theZombieRow == thePlantRow; }
};
COMPONENT(ScaredyPotato, ScaredyShroom, FIELD(calm), FIELD(fright));

/// The scaredy potato looks frightened for as long as its animation is in this state.
class State_scaredyPotato : public StateHook {
 public:
  void Enter(Animator& animator) override { Show(animator, true); }
  void Exit(Animator& animator) override { Show(animator, false); }

 private:
  static void Show(Animator& animator, bool frightened) {
    // The hook knows only the animator, so it looks the plant up on the same node and does nothing
    // if there is none. The look follows the state and not the search for zombies, so it changes
    // together with the clip.
    if (const auto potato = animator.node->Get<ScaredyPotato>()) potato->ShowFright(frightened);
  }
};
STATE_HOOK(State_scaredyPotato);

class IceScaredyShroom : public ScaredyShroom {
 public:
  Ref<Bullet> AnimShoot() override {
    return Fire({.from = Muzzle(), .type = BulletType::Puff_snow, .sound = Sound::SnowPeaSparkles});
  }

  /// As it ducks.
  void AnimFreeze() {
    // The box spans several rows, so the row test limits it to the plant's own and those beside
    // it.
    const auto caught = Physics::InBox<Zombie>(Ground() + Vec2{0, 1}, {3, 3}).Where([this](Ref<Zombie> zombie) {
      return !zombie->isMindControlled && !zombie->IsDying() && std::abs(zombie->theZombieRow - thePlantRow) <= 1;
    });
    // The sound is heard only if someone is caught, while the splash below appears each time the
    // plant ducks.
    if (!caught.empty()) GameAPP::PlaySound(Sound::Frozen);
    for (const auto zombie : caught) {
      zombie->SetFreeze(4);
      zombie->TakeDamage(DmgType::NormalAll, 20);
    }
    Emit(Particle::SnowPeaSplat)->SetScale(1.5f);
  }
};
COMPONENT(IceScaredyShroom, ScaredyShroom, EVENT(AnimFreeze));
