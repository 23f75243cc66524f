/*
 * Carries out the hits and landings of lobbed shells: cabbages, kernels, butter, melons and a
 * garlic bomb. CabbageBullet supplies the tumbling picture and the plain strike on which most of
 * the others build. A melon shows its burst, hurts the zombie it fell on through HitDirectly, then
 * passes its SplashKind to AttackOtherZombie, which shares damage among the neighbours through
 * Spatter. Melon variants mostly override those small hooks and leave the order of steps to
 * MelonBullet. The super melon also throws smaller shells after striking a zombie.
 */
#include "projectiles/lobbed_shells.h"

#include "projectiles/bullet_kit.h"

namespace {

constexpr float kTumble = 300;  // degrees a second
constexpr int kButterSeconds = 4;
constexpr float kPoisonSeconds = 10;
constexpr float kSplashRadius = 1.5f;
constexpr int kWeakHealth = 300;

bool SplashReaches(ZombieStatus status) {
  using enum ZombieStatus;
  // Only the splash is refused by these states. A zombie that the melon strikes directly is hurt
  // without this test.
  return !OneOf(status, Pol_jump, Dolphinrider_jump, Flying, Miner_digging, Miner_rising, Polo_bigJump, Boss,
                Bungi_wating, Bungi_down, Bungi_up);
}

/// One of `count` zombies takes its share.
void Spatter(Ref<Zombie> zombie, Splash splash, int share, int count) {
  switch (splash) {
    case Splash::Plain: zombie->TakeDamage(DmgType::NormalAll, share); break;
    case Splash::Butter:
      zombie->TakeDamage(DmgType::NormalAll, share);
      // The division is between whole numbers: 1 zombie is stopped for 4 seconds, 2 for 2, and 3
      // or 4 for 1 each. From 5 on it would give 0, so half a second is used instead. The count
      // cannot be 0, as the caller is looping over those very zombies.
      zombie->Buttered(count > kButterSeconds ? 0.5f : static_cast<float>(kButterSeconds / count));
      break;
    case Splash::Garlic:
      // The damage is worked out before the new dose is added, so that dose does not enter into
      // this hit.
      zombie->TakeDamage(DmgType::NormalAll, Festering(zombie, share, 5));
      zombie->AddPoisonLevel();
      break;
    case Splash::Fire:
      zombie->TakeDamage(DmgType::Shieldless, share);
      zombie->SetJalaed();
      break;
    case Splash::Ice:
      // The chill is added before Shattering looks at the zombie, the reverse of the direct hit in
      // WinterMelonBullet.
      zombie->AddfreezeLevel(5);
      zombie->TakeDamage(DmgType::IceAll, Shattering(zombie, share));
      break;
  }
}

}  // namespace

void CabbageBullet::Created() {
  Bullet::Created();
  spriteObject = node->Child(0);
}

void CabbageBullet::PhysicsStep() {
  Bullet::PhysicsStep();
  Spin(spriteObject, kTumble);
}

void CabbageBullet::HitZombie(Ref<Zombie> zombie) { Strike(zombie, DmgType::Shieldless, theBulletDamage); }
BULLET_KIND(CabbageBullet, {BulletType::Cabbage, Particle::PeaSplat});

void CabbageBullet_money::HitZombie(Ref<Zombie> zombie) {
  // Health and first armour together must be at most 300: 200 with 100 of armour is finished off,
  // 200 with 101 is not. No other armour is counted.
  const bool finishes = miusa && zombie->theHealth + zombie->theFirstArmorHealth <= kWeakHealth;
  Strike(zombie, DmgType::Shieldless, finishes ? GameAPP::最大伤害 : theBulletDamage);
}
BULLET_KIND(CabbageBullet_money, {BulletType::Cabbage_silver, Particle::SilverCoinSplat},
            {BulletType::Cabbage_gold, Particle::StarSplat});

// The struck zombie gets the direct hit only, since it is handed on as the one the splash must
// spare.
void MelonBullet::HitZombie(Ref<Zombie> zombie) {
  ShowBurst();
  HitDirectly(zombie);
  AttackOtherZombie(*this, zombie, SplashKind());
  Die();
}

void MelonBullet::HitLand() {
  ShowBurst();
  // With no zombie struck there is none to spare, so all that the splash reaches take a share.
  AttackOtherZombie(*this, {}, SplashKind());
  Die();
}

// A variant may add to this or replace it: the butter and fire melons call it first, while the ice
// and garlic ones deal their own kind of damage instead.
void MelonBullet::HitDirectly(Ref<Zombie> zombie) { zombie->TakeDamage(DmgType::Shieldless, theBulletDamage); }

// It is static and takes any Bullet because MelonBullet_cabbage, which is no MelonBullet, splashes
// with it too.
void MelonBullet::AttackOtherZombie(const Bullet& melon, Ref<Zombie> struck, Splash splash) {
  GameAPP::PlayOneOf(Sound::MelonImpact, Sound::MelonImpact2);
  const RefList<Zombie> others =
      AoeDamage::Enemies(melon.Position() - Vec2{0, 0.5f}, kSplashRadius, melon.zombieLayer, melon.theBulletRow, 1)
          .Where([&](Ref<Zombie> zombie) { return zombie != struck && SplashReaches(zombie->theStatus); });
  const int damage = melon.theBulletDamage;
  // A sputtering melon gives each neighbour two thirds of its damage however many there are, so 90
  // gives 60. Otherwise eight times the damage, 720 for the same melon, goes to SplashShare with
  // the number of neighbours. The 2.0 keeps the two thirds from being cut to whole numbers midway.
  const int share =
      melon.melonSputter ? ToInt(damage * 2.0 / 3) : melon.SplashShare(SaturatingMultiply(damage, 8), others.size());
  for (const Ref<Zombie> zombie : others) Spatter(zombie, splash, share, others.size());
}
BULLET_KIND(MelonBullet, {BulletType::MelonBullet, Particle::MelonSplat});

void MelonBullet_super::HitZombie(Ref<Zombie> zombie) {
  MelonBullet::HitZombie(zombie);
  // Shells bounce on only from a zombie. HitLand is not overridden, so a melon that meets the
  // ground just bursts.
  Scatter(zombie->theZombieRow);
}

void MelonBullet_super::ShowBurst() {
  EmitSplat();
  Emit(Particle::MelonSplatKernel);
}

void MelonBullet_super::Scatter(int row) {
  Bounce(row, BulletType::Melon_cabbage, 0.5f, 100);
  // One draw chooses between the two kinds, so each strike sends on exactly one kernel shell
  // beside the cabbage one.
  DrawsButter() ? Bounce(row, BulletType::Melon_butter, 0.3f, 120) : Bounce(row, BulletType::Melon_corn, 0.3f, 100);
}

void MelonBullet_super::Bounce(int row, BulletType type, float share, int damage) {
  const Ref<Bullet> shell = CreateBullet::SetBullet(Position() + Vec2{0, 0.3f}, row, type, MoveWay::Throw);
  shell->Vx = Vx * share;
  // The melon is usually falling when it strikes, so the absolute value sends the shell upwards: a
  // Vy of -6 at a share of 0.5 becomes 3.
  shell->Vy = std::abs(Vy) * share;
  shell->detaVy = detaVy;
  // Passed on so that a shell which splashes works out its share by the same rule as its parent.
  shell->melonSputter = melonSputter;
  // The damage is the caller's fixed number and takes nothing from the parent's own.
  shell->theBulletDamage = damage;
}
BULLET_KIND(MelonBullet_super, {BulletType::Melon_super, Particle::MelonSplat});

namespace {

/// A kernel, which pops rather than splats.
class KernalBullet : public CabbageBullet {
 public:
  void PlaySound(Ref<Zombie>) override { GameAPP::PlayOneOf(Sound::KernelPult, Sound::KernelPult2); }
  // These kinds are registered without a splat, so landing makes only the sound.
  void HitLand() override {
    PlaySound({});
    Die();
  }
};
BULLET_KIND(KernalBullet, {BulletType::Kernal}, {BulletType::Kernal_silver}, {BulletType::Kernal_gold});

/// A clove that adds a dose of poison.
class GarlicBullet : public KernalBullet {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    Strike(zombie, DmgType::Shieldless, Festering(zombie, theBulletDamage));
    zombie->AddPoisonLevel();
  }
};
BULLET_KIND(GarlicBullet, {BulletType::GarlicKernal});

/// Stops a zombie for a while.
class ButterBullet : public CabbageBullet {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    // The call is virtual, so the money version drops its coin on a zombie as well as on the
    // ground. The shell has already died when the damage is dealt below.
    HitLand();
    zombie->TakeDamage(DmgType::Shieldless, theBulletDamage);
    zombie->Buttered(kButterSeconds);
  }
  void HitLand() override {
    GameAPP::PlaySound(Sound::Butter);
    EmitSplat();
    Die();
  }
};
BULLET_KIND(ButterBullet, {BulletType::Butter, Particle::StarSplat});

/// An ingot of butter, which leaves a coin.
class ButterBullet_money : public ButterBullet {
 public:
  void HitLand() override {
    // One class serves both metals, so the coin has to be chosen by the bullet's type.
    const bool gold = theBulletType == BulletType::Butter_gold;
    CreateItem::SetCoin(Position(), gold ? ItemType::SmallGoldCoin : ItemType::SmallSilverCoin);
    ButterBullet::HitLand();
  }
};
BULLET_KIND(ButterBullet_money, {BulletType::Butter_silver, Particle::SilverCoinSplat},
            {BulletType::Butter_gold, Particle::StarSplat});

/// Stops and poisons.
class GarlicButterBullet : public ButterBullet {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    HitLand();
    zombie->TakeDamage(DmgType::Shieldless, Festering(zombie, theBulletDamage));
    zombie->Buttered(kButterSeconds, false);
    zombie->SetPoison(kPoisonSeconds);
  }
};
BULLET_KIND(GarlicButterBullet, {BulletType::GarlicButter, Particle::SplatWhite});

/// The ball that catapult zombies throw.
class Basketball : public CabbageBullet {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    zombie->TakeDamage(DmgType::Normal, theBulletDamage);
    Die();
  }
  void HitPlant(Ref<Plant> plant) override {
    plant->TakeDamage(theBulletDamage);
    plant->FlashOnce();
    Die();
  }
  void HitLand() override { Die(); }
};
BULLET_KIND(Basketball, {BulletType::Basketball});

class MelonBullet_corn : public MelonBullet {};
BULLET_KIND(MelonBullet_corn, {BulletType::Melon_corn, Particle::MelonSplatKernel});

class MelonBullet_money : public MelonBullet {};
BULLET_KIND(MelonBullet_money, {BulletType::Melon_silver, Particle::MelonSplatSilver},
            {BulletType::Melon_gold, Particle::MelonSplatGold});

/// Butters all that it splashes.
class MelonBullet_butter : public MelonBullet {
  Splash SplashKind() const override { return Splash::Butter; }
  void HitDirectly(Ref<Zombie> zombie) override {
    MelonBullet::HitDirectly(zombie);
    zombie->Buttered(kButterSeconds);
  }
};
BULLET_KIND(MelonBullet_butter, {BulletType::Melon_butter, Particle::MelonSplatButter});

/// Sets all that it splashes burning.
class MelonBullet_fire : public MelonBullet {
  Splash SplashKind() const override { return Splash::Fire; }
  // The burst is shown 0.3 below the shell's position.
  void ShowBurst() override { Emit(*splat, {0, -0.3f}); }
  void HitDirectly(Ref<Zombie> zombie) override {
    MelonBullet::HitDirectly(zombie);
    zombie->SetJalaed();
  }
};
BULLET_KIND(MelonBullet_fire, {BulletType::Melon_fire, Particle::MelonSplatFire});

/// Chills all that it splashes.
class WinterMelonBullet : public MelonBullet {
  Splash SplashKind() const override { return Splash::Ice; }
  void HitDirectly(Ref<Zombie> zombie) override {
    zombie->TakeDamage(DmgType::IceAll, Shattering(zombie, theBulletDamage));
    // The struck zombie gets 50 where splashed ones get 5. It is added after the damage, so this
    // chill does not enter into Shattering for the same hit.
    zombie->AddfreezeLevel(50);
  }
};
BULLET_KIND(WinterMelonBullet, {BulletType::WinterMelonBullet, Particle::WinterMelonSplat});

/// Poisons all that it splashes.
class GarlicMelonBullet : public MelonBullet {
  Splash SplashKind() const override { return Splash::Garlic; }
  void HitDirectly(Ref<Zombie> zombie) override {
    zombie->TakeDamage(DmgType::NormalAll, Festering(zombie, theBulletDamage));
    zombie->AddPoisonLevel();
  }
};
BULLET_KIND(GarlicMelonBullet, {BulletType::GarlicMelon, Particle::SplatWhiteBig});

/// The super melon with garlic in everything.
class MelonBullet_ultimate : public MelonBullet_super {
  // This alters the splash only. HitDirectly is inherited unchanged, so the struck zombie itself
  // takes plain damage and no dose.
  Splash SplashKind() const override { return Splash::Garlic; }
  void ShowBurst() override { EmitSplat(); }
  // Replaces the parent's shells altogether, with garlic kinds that have their own speeds and
  // damage.
  void Scatter(int row) override {
    Bounce(row, BulletType::GarlicCabbage, 0.5f, 40);
    Bounce(row, BulletType::GarlicMelon, 0.4f, 80);
    DrawsButter() ? Bounce(row, BulletType::GarlicButter, 0.3f, 40) : Bounce(row, BulletType::GarlicKernal, 0.3f, 20);
  }
};
BULLET_KIND(MelonBullet_ultimate, {BulletType::Melon_ultimate, Particle::SplatWhiteBig});

/// A bulb that bursts into a poisonous cloud.
class Bomb_garlic_bullet : public Bullet {
 public:
  // The struck zombie gets no separate hit; it is hurt only as one of those that AttackZombie
  // finds.
  void HitZombie(Ref<Zombie>) override { HitLand(); }
  void HitLand() override {
    EmitSplat();
    AttackZombie();
    GameAPP::PlaySound(Sound::CherryBomb, 0.2f);
    Die();
  }

 private:
  void AttackZombie() {
    for (const Ref<Zombie> zombie : EnemiesNear(kSplashRadius, 1)) {
      if (!AoeDamage::InLandAoeRange(zombie->theStatus)) continue;
      // Each zombie takes the full damage, which is not divided as a melon's splash is.
      zombie->TakeDamage(DmgType::Explode, theBulletDamage);
      zombie->SetPoison(kPoisonSeconds);
    }
  }
};
BULLET_KIND(Bomb_garlic_bullet, {BulletType::Bomb_garlic, Particle::GarlicCloud});

}  // namespace
