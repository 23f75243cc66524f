/*
 * Lets a bullet pass through several zombies before it dies, and defines the thorns, icicles,
 * rolling nuts and hopping shells that do so. Creation sets penetrationTimes through
 * SetPenetrationTime; each accepted contact or homing hit then calls HitZombie, and the bullet
 * dies when hitTimes reaches the limit. Most kinds override only the limit and the hit, and use
 * Pierce for the damage, splat and sound. Since the limit is compared after HitZombie, a hit may
 * still change it, and the garlic cabbage does.
 */
#include "projectiles/pierce_bullet.h"

#include "plants/attack/cattail_lour.h"
#include "projectiles/bullet_kit.h"
#include "projectiles/lobbed_shells.h"

void PierceBullet::Created() {
  Bullet::Created();
  // The limit is fixed here, at creation. Overrides that look at buffs or banked sun therefore see
  // them as they are now, and later changes do not touch a bullet in flight.
  SetPenetrationTime();
}

void PierceBullet::ContactEnter(Ref<Collider> other) {
  if (hit || hitTimes > penetrationTimes) return;
  const Ref<Zombie> zombie = other->Get<Zombie>();
  if (!zombie || zombie->isMindControlled || !HitZombieCondition(zombie->theStatus)) return;
  // These ways of moving cross rows, so for them the row test would throw away real hits.
  const bool anyRow = OneOf(theMovingWay, MoveWay::Free, MoveWay::Right_free, MoveWay::Freefly);
  if (!anyRow && zombie->theZombieRow != theBulletRow) return;

  // Counted before HitZombie, so inside it the first contact reads hitTimes as 1. Kinds that
  // compare hitTimes with 3 depend on this order.
  ++hitTimes;
  // Without this, the same collider could enter again and use up another of the allowed hits.
  Physics::IgnorePair(col, other);
  HitZombie(zombie);
  if (hitTimes >= penetrationTimes) Die();
}

void PierceBullet::TrackZombie(Ref<Zombie> zombie) {
  if (zombie != targetZombie || !CanHomeOn(zombie)) return;
  HitZombie(zombie);
  // Here the count goes up after HitZombie, unlike in ContactEnter, so the first homing hit reads
  // hitTimes as 0.
  if (++hitTimes >= penetrationTimes) Die();
}

void PierceBullet::HitZombie(Ref<Zombie> zombie) { Pierce(zombie, DmgType::Normal, theBulletDamage); }

void PierceBullet::Pierce(Ref<Zombie> zombie, DmgType type, int damage, bool splatWithZombie) {
  // Read before the damage, so the splat goes to the row in which the zombie was hit whatever the
  // damage sets off.
  const int row = zombie->theZombieRow;
  zombie->TakeDamage(type, damage);
  EmitSplatIn(splatWithZombie ? row : theBulletRow);
  PlaySound(zombie);
}

void CactusBullet::Created() {
  PierceBullet::Created();
  // The last plant to fire it may have tinted it.
  node->Child(0)->Get<SpriteRenderer>()->color = Colors::White;
}

void CactusBullet::FirstFrame() {
  PierceBullet::FirstFrame();
  // Only plain flight levels out; under any other way of moving the thorn keeps the angle it was
  // given.
  if (theMovingWay == MoveWay::Fly) Start(LevelOut());
}

Sequence CactusBullet::LevelOut() {
  constexpr float kSeconds = 0.5f / 0.6f;
  // Brings the angle to between -180 and 180 so that the thorn turns the short way: 350 becomes
  // -10, and it turns by 10 degrees instead of 350.
  const float start = std::remainder(node->Angle(), 360.f);
  for (float elapsed = 0; elapsed < kSeconds && !dying; elapsed += Clock::kFixedStep) {
    node->SetAngle(Lerp(start, 0, elapsed / kSeconds));
    co_await NextPhysicsStep();
  }
  // The last step of the loop stops a little short of 0, so the angle is set exactly here. A thorn
  // that died meanwhile is left alone.
  if (!dying) node->SetAngle(0);
}
BULLET_KIND(CactusBullet, {BulletType::Cactus}, {BulletType::LanternCactus});

void CactusBullet_lour::Frame() {
  CactusBullet::Frame();
  lourTimer += Clock::Delta();
  // A thorn that starts out in Stable holds that for a fifth of a second before it sets off.
  if (lourTimer > 0.2f && theMovingWay == MoveWay::Stable) theMovingWay = MoveWay::MoveRight;
}

void CactusBullet_lour::HitZombie(Ref<Zombie> zombie) {
  // The state has to be taken before the hit, to tell a kill by this thorn from a zombie that was
  // already down.
  const bool hadHead = !zombie->beforeDying, hadHealth = zombie->theHealth > 0;
  CactusBullet::HitZombie(zombie);
  // Supplies when the hit itself brought the zombie into its dying state or took its health from
  // above 0 to 0 or less. A zombie already in beforeDying gives nothing, so hitting it again
  // cannot supply twice.
  if (lour && hadHead && (zombie->beforeDying || (hadHealth && zombie->theHealth <= 0))) lour->Supply();
}
BULLET_KIND(CactusBullet_lour, {BulletType::CactusBullet_lour});

namespace {

/// A thorn that ends in a wisp of doom.
class DoomCactusBullet : public PierceBullet {
  void SetPenetrationTime() override { penetrationTimes = 1; }
};
BULLET_KIND(DoomCactusBullet, {BulletType::Cactus_doom, Particle::DoomSplat});

/// Drifts through everything, shocking what is near.
class EletricPeaBullet : public PierceBullet {
 public:
  void FirstFrame() override {
    PierceBullet::FirstFrame();
    // With the collider off, contacts do no work, and the damage comes from Pulse alone.
    if (col) col->SetEnabled(false);
    normalSpeed /= 2;
  }
  void Frame() override {
    PierceBullet::Frame();
    // The countdown starts at 1, so the first pulse comes after a second and the following ones
    // every half second.
    if (dying || !CountDown(damageCountDown)) return;
    damageCountDown = 0.5f;
    Pulse();
  }
  // Left empty so that a hit by any route adds nothing to the pulses.
  void HitZombie(Ref<Zombie>) override {}
  void HitLand() override { Die(); }

 private:
  void SetPenetrationTime() override { penetrationTimes = kNoLimit; }
  void Pulse() {
    const auto shocked = EnemiesNear(1.5f, 1).Where([](Ref<Zombie> zombie) {
      return !OneOf(zombie->theStatus, ZombieStatus::Miner_digging, ZombieStatus::Miner_rising);
    });
    for (const Ref<Zombie> zombie : shocked) {
      CreateParticle::SetParticle(Particle::LightningArcExplosion, zombie->col->Center(), zombie->theZombieRow);
      zombie->TakeDamage(DmgType::Shieldless, theBulletDamage);
    }
    if (!shocked.empty()) PlaySplatSound();
  }

  float damageCountDown = 1;
};
BULLET_KIND(EletricPeaBullet, {BulletType::EletricPea});

/// Chills, and goes off with a small blast at each hit.
class IceDoomBullet : public PierceBullet {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    zombie->AddfreezeLevel(5);
    zombie->TakeDamage(DmgType::IceAll, Shattering(zombie, theBulletDamage));
    // Each hit thus does two things: the icy damage to the zombie struck, and a blast around the
    // bullet with a fixed damage of 10.
    Blast();
  }
  void HitLand() override {
    Blast();
    Die();
  }

 protected:
  void Thud() const {
    EmitSplat();
    GameAPP::PlaySound(Sound::SmallDoom);
  }
  // UltimateCactusBullet overrides this to keep the splat and sound without the bomb.
  virtual void Blast() {
    Thud();
    AoeDamage::MidBomb(Position(), 1.5f, zombieLayer, theBulletRow, 10);
  }
};
BULLET_KIND(IceDoomBullet, {BulletType::IceDoom, Particle::IceDoomSplat});

/// Freezes the strong and may charm the weak, all down the row.
class UltimateCactusBullet : public IceDoomBullet {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    // The draw must reach this value to charm. A HealthShare of 0.5 or more gives 1, so such
    // zombies are as good as immune; 0.32 gives the root of 0.64, which is 0.8, or one chance in
    // five. The floor of 0.75 keeps the chance at one in four however weak the zombie is.
    const float resistance = std::max(0.75f, std::sqrt(std::min(1.f, 2 * HealthShare(zombie))));
    Random::Float(0, 1) >= resistance ? Charm(zombie) : Freeze(zombie);
    Thud();
  }

 private:
  void SetPenetrationTime() override { penetrationTimes = kMillionHits; }
  void Blast() override { Thud(); }
  void Charm(Ref<Zombie> zombie) {
    zombie->SetMindControl();
    GameAPP::PlaySound(Sound::SmallDoom);
    // Centred on the charmed zombie's ground point and not on the bullet, so those standing around
    // it take the triple damage.
    for (const Ref<Zombie> other : AoeDamage::Enemies(zombie->Ground(), 1, zombieLayer, theBulletRow, 0)) {
      other->TakeDamage(DmgType::Explode, SaturatingMultiply(theBulletDamage, 3));
    }
    zombie->Emit(Particle::DoomSplat);
  }
  void Freeze(Ref<Zombie> zombie) {
    const int factor = Lawnf::TravelUltimate(UltimateBuff::Fume_damage) ? 3 : 1;
    // The buff's factor multiplies what Shattering returns, so the two increases build on each
    // other. Saturation guards the product.
    zombie->TakeDamage(DmgType::IceAll, SaturatingMultiply(Shattering(zombie, theBulletDamage), factor));
    zombie->AddfreezeLevel(Lawnf::TravelUltimate(UltimateBuff::Fume_freeze) ? 30 : 10);
  }
};
BULLET_KIND(UltimateCactusBullet, {BulletType::UltimateCactus, Particle::IceDoomSplat});

/// An icicle.
class IceSpark : public PierceBullet {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    // Added before Shattering is worked out below, so the zombie is already chilled when this hit
    // is measured.
    zombie->AddfreezeLevel(5);
    const int factor = Lawnf::TravelAdvanced(AdvancedBuff::IcicleShatter) ? 10 : 4;
    Pierce(zombie, DmgType::IceAll, Shattering(zombie, theBulletDamage, factor));
  }

 private:
  void SetPenetrationTime() override {
    penetrationTimes = Lawnf::TravelAdvanced(AdvancedBuff::IciclePierce) ? kNoLimit : 3;
  }
};
BULLET_KIND(IceSpark, {BulletType::Puff_snowPea, Particle::SnowPeaSplat},
            {BulletType::IceSpark, Particle::SnowPeaSplat}, {BulletType::IceSpark_small, Particle::SnowPeaSplat});

/// A ray of sun: its first hits earn, and the later ones spend a full bank on damage.
class SunSparkBullet : public IceSpark {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    int damage = theBulletDamage;
    // On contact hitTimes already includes this hit, so hits 1 and 2 earn a sun and paying begins
    // with the third.
    if (hitTimes < 3) {
      CreateItem::SetCoin(Position(), ItemType::LittleSun);
    } else if (Board::Instance->theSun > kRichSun) {
      Board::Instance->UseSun(kPrice);
      // The later the hit, the stronger it is: a damage of 20 becomes 80 on the third contact,
      // where hitTimes is 3.
      damage = SaturatingMultiply(damage, hitTimes + 1);
    }
    // IceSpark's own hit is not called, so the ray takes over its limit of hits but neither chills
    // nor shatters.
    Pierce(zombie, DmgType::NormalAll, damage, true);
  }

 private:
  static constexpr int kRichSun = 15000, kPrice = 5;
};
BULLET_KIND(SunSparkBullet, {BulletType::SunSpark, Particle::SplatSun});

/// Rolls through the whole row.
class NutBullet : public PierceBullet {
  void SetPenetrationTime() override { penetrationTimes = kNoLimit; }
};
BULLET_KIND(NutBullet, {BulletType::Peanut, Particle::NutSplat});

/// What a chomper spits out. The heaviest of the three shoves.
class ZombieBlock : public NutBullet {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    Pierce(zombie, DmgType::Normal, theBulletDamage, true);
    // Tested after Pierce, so the shove comes once the damage is done. The other block types only
    // pierce.
    if (zombieBlockType == 2) zombie->KnockBack(0.25f, KnockBackReason::ByIronPea);
  }
};
BULLET_KIND(ZombieBlock, {BulletType::ZombieBlock1, Particle::ZombieBlockSplat},
            {BulletType::ZombieBlock2, Particle::ZombieBlockSplat},
            {BulletType::ZombieBlock3, Particle::ZombieBlockSplat});

/// Homes until its first hit, then cuts straight on across the rows.
class Shulk_leaf : public PierceBullet {
 public:
  void PhysicsStep() override {
    PierceBullet::PhysicsStep();
    Spin(node->Child(0), 600);
  }
  void HitZombie(Ref<Zombie> zombie) override {
    PierceBullet::HitZombie(zombie);
    // From now on ContactEnter skips the row test, so the leaf can hit zombies in rows other than
    // its own.
    theMovingWay = MoveWay::Free;
  }

 private:
  void SetPenetrationTime() override { penetrationTimes = kNoLimit; }
};
BULLET_KIND(Shulk_leaf, {BulletType::Shulk_leaf});

/// Shoves, and loses half of its force in each zombie.
class SteelPea : public PierceBullet {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    PierceBullet::HitZombie(zombie);
    const float shove = Lawnf::TravelUltimate(UltimateBuff::BigGatling_damage) ? 0.15f : 0.05f;
    zombie->KnockBack(shove, KnockBackReason::ByIronPea);
    // Halved after the hit, so the first zombie takes the full damage: 80, then 40, then 20.
    theBulletDamage /= 2;
  }
};
BULLET_KIND(SteelPea, {BulletType::ProjectileSteelPea, Particle::SteelPeaSplat});

/// Sets zombies burning.
class SuperFirePea : public PierceBullet {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    Pierce(zombie, DmgType::Shieldless, theBulletDamage);
    zombie->SetJalaed();
  }
  void HitLand() override {
    // There is no zombie when it lands, and the override below ignores the argument anyway.
    PlaySound({});
    EmitSplat();
    Die();
  }
  void PlaySound(Ref<Zombie>) override { GameAPP::PlayOneOf(Sound::Ignite, Sound::Ignite2); }

 private:
  void SetPenetrationTime() override {
    penetrationTimes = Lawnf::TravelAdvanced(AdvancedBuff::SuperFirePeaPierce) ? kMillionHits : 3;
  }
};
BULLET_KIND(SuperFirePea, {BulletType::Super_fire_pea, Particle::Fire});

/// Cuts through the whole row, shields and all.
class SwordBullet : public PierceBullet {
 public:
  void HitZombie(Ref<Zombie> zombie) override { Pierce(zombie, DmgType::Shieldless, theBulletDamage); }

 private:
  void SetPenetrationTime() override { penetrationTimes = kNoLimit; }
};
BULLET_KIND(SwordBullet, {BulletType::SwordBullet});

/// A lobbed shell that hops from head to head.
class HoppingShell : public PierceBullet {
 public:
  void PhysicsStep() override {
    PierceBullet::PhysicsStep();
    node->Child(0)->Rotate(-500 * Clock::Delta());
  }

 protected:
  /// If it is falling, it rises again with these shares of its speed.
  void Hop(float forward, float upward) {
    // A shell already on its way up keeps its speed, so a second head touched during the same hop
    // neither slows it nor turns it down.
    if (Vy >= 0) return;
    Vx *= forward;
    // The minus sign turns the fall into a rise: a Vy of -6 with a share of 0.5 becomes 3.
    Vy *= -upward;
  }
  /// Two dampened hops, and full ones from then on.
  void HopOn() { hitTimes < 3 ? Hop(0.4f, 0.5f) : Hop(1, 1); }
};

/// Sheds a little sun at each hop. The more sun is banked, the more hops it has.
class SunCabbageBullet : public HoppingShell {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    Pierce(zombie, DmgType::Shieldless, theBulletDamage);
    // Runs after ContactEnter has counted the hit, so contacts 1 and 2 give the dampened hops and
    // the third the first full one.
    HopOn();
    CreateItem::SetCoin(Position(), ItemType::LittleSun);
  }
  void HitLand() override {
    CreateItem::SetCoin(Position(), ItemType::LittleSun);
    HoppingShell::HitLand();
  }

 private:
  // The division drops the remainder: 450 sun gives 2 + 1 = 3 hits. Below 200 the clamp still
  // grants 2, and from 1000 on the number stays at 6.
  void SetPenetrationTime() override { penetrationTimes = std::clamp(Board::Instance->theSun / 200 + 1, 2, 6); }
};
BULLET_KIND(SunCabbageBullet, {BulletType::SunCabbage});

/// A kernel the size of a cabbage.
class BigKernal : public HoppingShell {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    Pierce(zombie, DmgType::Shieldless, theBulletDamage);
    // From the third contact on there is no new hop, and the kernel simply goes on falling.
    if (hitTimes < 3) Hop(0.5f, 0.5f);
  }
};
BULLET_KIND(BigKernal, {BulletType::BigKernal, Particle::StarSplat});

/// Butters each head that it hops on.
class BigButter : public BigKernal {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    BigKernal::HitZombie(zombie);
    zombie->Buttered();
  }
};
BULLET_KIND(BigButter, {BulletType::BigButter, Particle::StarSplat});

/// Hops for free on the poisoned.
class GarlicCabbageBullet : public HoppingShell {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    // Raising the limit by one makes up for this hit, and it works because ContactEnter compares
    // the two only afterwards: with 1 hit of 2, the limit becomes 3. The test comes before
    // AddPoisonLevel, or this hit's own dose would make each hop free.
    if (zombie->poisonLevel > 0) ++penetrationTimes;
    Pierce(zombie, DmgType::Shieldless, Festering(zombie, theBulletDamage), true);
    zombie->AddPoisonLevel();
    HopOn();
  }
  void PlaySound(Ref<Zombie>) override { PlaySplatSound(); }

 private:
  void SetPenetrationTime() override { penetrationTimes = 2; }
};
BULLET_KIND(GarlicCabbageBullet, {BulletType::GarlicCabbage, Particle::SplatWhite});

/// A melon that bursts twice.
class MelonBullet_cabbage : public HoppingShell {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    EmitSplatIn(zombie->theZombieRow);
    zombie->TakeDamage(DmgType::Shieldless, theBulletDamage);
    // Pierce is not used here because the splash brings its own sound. The struck zombie is spared
    // by it, having taken the direct damage above.
    MelonBullet::AttackOtherZombie(*this, zombie, Splash::Plain);
    Hop(0.5f, 0.5f);
  }
  void HitLand() override {
    EmitSplat();
    MelonBullet::AttackOtherZombie(*this, {}, Splash::Plain);
    Die();
  }

 private:
  // With 2 hits allowed, the second burst comes either on another zombie, after which ContactEnter
  // ends the shell, or on the ground through HitLand.
  void SetPenetrationTime() override { penetrationTimes = 2; }
};
BULLET_KIND(MelonBullet_cabbage, {BulletType::Melon_cabbage, Particle::MelonSplat});

}  // namespace
