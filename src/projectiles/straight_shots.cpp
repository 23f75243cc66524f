// Shots that do their work where they strike: peas, spores, cherries, suns, coins, spikes and homing thorns.

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "projectiles/bullet_kit.h"

namespace {

constexpr int kChill = 10;  // on the freeze meter
constexpr float kGrip = 2;  // seconds

/// The plant that takes a zombie's shot: the pumpkin of the cell, if it has one.
Ref<Plant> Outermost(Ref<Plant> plant, bool evenShort = false) {
  // Falls back to the plant itself when the cell has no fitting pumpkin. Pumpkins that are short
  // count only with evenShort.
  Ref<Plant> outermost = plant;
  for (const Ref<Plant> other : Lawnf::Get1x1Plants(plant->thePlantColumn, plant->thePlantRow)) {
    if (TypeMgr::IsPumpkin(other->thePlantType) && (evenShort || !other->isShort)) outermost = other;
  }
  return outermost;
}

void Entangle(Ref<Zombie> zombie) {
  if (zombie->inWater) zombie->SetGrap(kGrip);
}

/// The plain pea, fired by both sides.
class Pea : public Bullet {
 public:
  void Created() override {
    Bullet::Created();
    node->SetScale(1.7f);
  }
  void HitZombie(Ref<Zombie> zombie) override {
    isHot ? FireZombie(zombie) : Strike(zombie, FromBehindOr(DmgType::Normal), theBulletDamage);
  }
  void HitPlant(Ref<Plant> plant) override { StrikePlant(Outermost(plant)); }
};
BULLET_KIND(Pea, {BulletType::Pea, Particle::PeaSplat});

/// Fills the freeze meter, and shatters what is frozen.
class SnowPea : public Pea {
 public:
  void FirstFrame() override {
    Pea::FirstFrame();
    // The class also serves Puff_snow and ExtremeSnowPea, and only the plain snow pea has its
    // first child moved to the particle layer of its row.
    if (theBulletType != BulletType::SnowPea) return;
    node->Child(0)->Get<Drawable>()->sortingLayer = RowLayer(Row::Particle, theBulletRow);
  }
  void HitZombie(Ref<Zombie> zombie) override {
    // The chill goes in before Shattering() is worked out, so this shot's own chill is already on
    // the meter when the damage is decided.
    zombie->AddfreezeLevel(kChill);
    Strike(zombie, FromBehindOr(DmgType::Ice), Shattering(zombie, theBulletDamage));
  }
};
BULLET_KIND(SnowPea, {BulletType::SnowPea, Particle::SnowPeaSplat}, {BulletType::Puff_snow, Particle::SnowPeaSplat});

/// Twice a snow pea, with a tail of ice.
class ExtremeSnowPea : public SnowPea {
 public:
  void Created() override {
    SnowPea::Created();
    _sprite = node->Child(1);
  }
  void Frame() override {
    SnowPea::Frame();
    // Set anew after each base frame, so the tail follows the velocity even when the shot changes
    // course.
    _sprite->SetAngle(Lawnf::GetRotateFromSpeed(rb->velocity));
  }
  void HitZombie(Ref<Zombie> zombie) override {
    zombie->AddfreezeLevel(2 * kChill);
    // The doubling is done before Shattering(): a shot of 20 damage adds 20 to the meter and hands
    // 40 on.
    Strike(zombie, FromBehindOr(DmgType::Ice), Shattering(zombie, SaturatingMultiply(theBulletDamage, 2)));
  }

 private:
  Ref<Node> _sprite;
};
BULLET_KIND(ExtremeSnowPea, {BulletType::ExtremeSnowPea, Particle::SnowPeaSplat});

/// A small pea, which a torch can light.
class PuffPea : public Bullet {
 public:
  void HitZombie(Ref<Zombie> zombie) override { isHot ? FireZombie(zombie) : Bullet::HitZombie(zombie); }
};
BULLET_KIND(PuffPea, {BulletType::PuffPea, Particle::PeaSplat});

/// Its splat lands on the layer of the row of the zombie it strikes.
class PotatoPea : public Bullet {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    if (isHot) return FireZombie(zombie);
    // This branch does not go through Strike(), so it has to deal the damage, draw the splat, play
    // the sound and end the bullet itself.
    zombie->TakeDamage(DmgType::Normal, theBulletDamage);
    CreateParticle::SetParticle(Particle::PotatoSplat, Position(), zombie->theZombieRow);
    PlaySound(zombie);
    Die();
  }
};
BULLET_KIND(PotatoPea, {BulletType::Potato, Particle::PotatoSplat}, {BulletType::Puff_potato, Particle::PotatoSplat});

/// Breaks any shield at once, and shoves its bearer.
class IronPea : public Bullet {
 public:
  void Created() override {
    Bullet::Created();
    // A torch may have left it red-hot.
    node->Get<SpriteRenderer>()->sprite = GameAPP::bulletPrefab[BulletType::IronPea].Picture();
  }
  void HitZombie(Ref<Zombie> zombie) override {
    // The shield's whole health is added to the blow: 20 damage against a shield of 800 strikes
    // for 820. The sum saturates instead of overflowing.
    Strike(zombie, DmgType::Normal, SaturatingAdd(theBulletDamage, zombie->theSecondArmorHealth));
    // A charmed zombie is shoved with the opposite sign, -0.2 instead of 0.2.
    zombie->KnockBack(zombie->isMindControlled ? -kShove : kShove, KnockBackReason::ByIronPea);
  }
  void HitPlant(Ref<Plant> plant) override { StrikePlant(Outermost(plant)); }

 private:
  static constexpr float kShove = 0.2f;
};
BULLET_KIND(IronPea, {BulletType::IronPea, Particle::IronPeaSplat}, {BulletType::PuffPea_iron, Particle::IronPeaSplat});

class Puff : public Bullet {};
BULLET_KIND(Puff, {BulletType::Puff, Particle::PuffSplat});

class PuffBlack : public Bullet {};
BULLET_KIND(PuffBlack, {BulletType::Puff_dark, Particle::PuffBlackSplat});

/// An unripe cherry, which does not explode.
class CherryBullet : public Bullet {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    isHot ? FireZombie(zombie) : Strike(zombie, FromBehindOr(DmgType::Normal), theBulletDamage);
  }
  // Unlike the pea, it passes evenShort, so a short pumpkin takes the shot too.
  void HitPlant(Ref<Plant> plant) override { StrikePlant(Outermost(plant, true)); }
};
BULLET_KIND(CherryBullet, {BulletType::Cherry, Particle::GreenCherrySplat});

/// A ripe one, which does.
class SuperCherryBullet : public Bullet {
 public:
  void HitZombie(Ref<Zombie>) override { HitLand(); }
  void HitLand() override {
    // Burst() has already called Die() when these fields are filled in, and theBulletDamage is
    // read after that, so the bullet must stay readable until this method returns.
    const Ref<BombCherry> blast = Burst({});
    blast->bombType = BombType::Shot;
    blast->explodeDamage = theBulletDamage;
  }
  // Against a plant only the target is set; the bomb type and damage stay as the blast came with
  // them.
  void HitPlant(Ref<Plant> plant) override { Burst({-0.5f, -0.2f})->targetPlant = Outermost(plant); }

 private:
  Ref<BombCherry> Burst(Vec2 offset) {
    const Ref<BombCherry> blast = Emit(Particle::BombCloudSmall, offset)->Get<BombCherry>();
    // The blast takes over the row and the side of the shot, which both kinds of hit need, so it
    // is done here once.
    blast->bombRow = theBulletRow;
    blast->isFromZombie = isZombieBullet;
    GameAPP::PlaySound(Sound::CherryBomb, 0.2f);
    Die();
    return blast;
  }
};
BULLET_KIND(SuperCherryBullet, {BulletType::SuperCherry});

/// A coin.
class MoneyBullet : public Bullet {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    // With the buff the coin burns its target, passing false for warm; otherwise it is a plain
    // hit.
    Lawnf::TravelAdvanced(AdvancedBuff::GoldThreeTorch_splash) ? FireZombie(zombie, false) : Bullet::HitZombie(zombie);
  }
};
BULLET_KIND(MoneyBullet, {BulletType::ProjectileSilver, Particle::SilverCoinSplat},
            {BulletType::ProjectileGold, Particle::StarSplat});

/// Tangles swimmers.
class KelpBullet : public Bullet {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    Bullet::HitZombie(zombie);
    Entangle(zombie);
  }
};
BULLET_KIND(KelpBullet, {BulletType::Tangkelp});

/// Burning kelp, which splashes over the zombies nearby.
class FireKelpBullet : public Bullet {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    // The struck zombie takes the full damage and the grip in either case; only the splash depends
    // on whether it catches fire.
    Sear(zombie, theBulletDamage);
    if (CatchesFire(zombie)) {
      GameAPP::PlayOneOf(Sound::Ignite, Sound::Ignite2);
      EmitSplat();
      // The struck zombie is left out, since it has had its damage already. Zombies that do not
      // catch fire are neither splashed nor counted in the share.
      const auto others = EnemiesNear(1, 0).Where([&](Ref<Zombie> z) { return z != zombie && CatchesFire(z); });
      // The share is worked out from the number of zombies in the list, which stays the same
      // through the loop. An empty list splashes nobody.
      for (const Ref<Zombie> other : others) Sear(other, SplashShare(theBulletDamage, others.size()));
    } else {
      PlaySound(zombie);
    }
    Die();
  }

 private:
  static bool CatchesFire(Ref<Zombie> zombie) {
    return !HoldsMetalShield(zombie) && zombie->theZombieType != ZombieType::SubmarineZombie;
  }
  static void Sear(Ref<Zombie> zombie, int damage) {
    zombie->TakeDamage(DmgType::Normal, damage);
    Entangle(zombie);
    zombie->Warm(WarmType::KeepChill);
  }
};
BULLET_KIND(FireKelpBullet, {BulletType::Firekelp, Particle::Fire});

/// The cattail girl's homing charm.
class MagicTrackBullet : public Bullet {
 public:
  // Ignores the zombie, so armour makes no difference to the sound.
  void PlaySound(Ref<Zombie>) override { GameAPP::PlaySound(Sound::CattailHit); }
};
BULLET_KIND(MagicTrackBullet, {BulletType::MagicTrack});

/// A homing thorn that feeds on flames.
class FireTrack : public Bullet {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    // A jalaed zombie takes triple: 20 becomes 60.
    Strike(zombie, DmgType::Shieldless, SaturatingMultiply(theBulletDamage, zombie->isJalaed ? 3 : 1));
  }
};
BULLET_KIND(FireTrack, {BulletType::FireTrack});

/// A homing thorn that seeks out the frozen.
class IceTrack : public Bullet {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    // The blow comes before the chill, the other way round from SnowPea, so this shot's own chill
    // does not count towards its shattering.
    Strike(zombie, DmgType::IceShieldless, Shattering(zombie, theBulletDamage));
    zombie->AddfreezeLevel(kChill);
  }
  Ref<Zombie> GetNearestZombie() override {
    // Both tests must pass, so a frozen zombie that the usual condition rejects is not chosen. A
    // frozen one wins over a nearer one that is not frozen; with none frozen, the base search
    // decides.
    const Ref<Zombie> frozen =
        NearestZombie(Position(), [&](Ref<Zombie> z) { return IsFrozen(z) && NearestZombieCondition(z); });
    return frozen ? frozen : Bullet::GetNearestZombie();
  }
};
BULLET_KIND(IceTrack, {BulletType::IceTrack});

/// A frosted kernel.
class UltimateKernal : public Bullet {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    Strike(zombie, DmgType::Ice, theBulletDamage);
    zombie->AddfreezeLevel(kChill);
  }
};
BULLET_KIND(UltimateKernal, {BulletType::Ultimate_kernal});

/// Pricks every walker on its way, and ends in the wheels of the first vehicle.
class ThreeSpikeBullet : public Bullet {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    // A fixed amount from GameStrategy; theBulletDamage plays no part in this shot.
    zombie->TakeDamage(DmgType::Shieldless, GameStrategy::ThreeSpikeBulletDamage);
    if (HasWheels(zombie->theZombieType)) {
      // Vehicles take a second blow of 30% of their full health, whatever they have left: 1000
      // gives 300. Returning here skips the reset of hit below, so the spike does not go on.
      return Strike(zombie, DmgType::Shieldless, ToInt(zombie->theMaxHealth * 0.3f));
    }
    // Clears the mark of a hit so that the spike can strike the next zombie.
    hit = false;
    PlaySound(zombie);
  }

 private:
  static bool HasWheels(ZombieType type) {
    using enum ZombieType;
    return OneOf(type, DriverZombie, SuperDriver, VantrelDriver, UltimateVantrelDriver, CatapultZombie,
                 CherryCatapultZombie, DrownpultZombie);
  }
};
BULLET_KIND(ThreeSpikeBullet, {BulletType::ThreeSpike});

/// Bites into iron, and drags airships down.
class MagnetCactusBullet : public Bullet {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    if (DownAirship(zombie)) return AchievementManager::UnlockAchievement(Achievement::MagnetCactus);
    // An iron balloon takes ten times the damage but at least 500: a shot of 20 gives 200 and is
    // raised to 500, one of 60 gives 600. Other iron takes double, and the rest the plain damage.
    const int damage = zombie->theFirstArmorType == FirstArmorType::IronBalloon
                           ? std::max(SaturatingMultiply(theBulletDamage, 10), kLeastOnIronBalloon)
                           : SaturatingMultiply(theBulletDamage, WearsIron(zombie) ? 2 : 1);
    Strike(zombie, DmgType::Normal, damage);
  }

 private:
  static constexpr int kLeastOnIronBalloon = 500;
};
BULLET_KIND(MagnetCactusBullet, {BulletType::MagnetCactus});

/// A sun that is earned by hitting; a torch makes it worth more.
class SmallSun : public Pea {
 public:
  void Created() override {
    Pea::Created();
    animator_ = node->Get<Animator>();
    animator_->SetEnabled(true);
    // Has to follow Pea::Created(), which sets the scale to 1.7.
    node->SetScale(0.5f);
  }
  void FirstFrame() override {
    Pea::FirstFrame();
    // In this way of moving, PhysicsStep() turns the children itself, so the animator is switched
    // off. The test waits for the first frame because the way of moving may not be set yet in
    // Created().
    if (theMovingWay == MoveWay::Convolute) animator_->SetEnabled(false);
  }
  void PhysicsStep() override {
    Pea::PhysicsStep();
    if (theMovingWay != MoveWay::Convolute) return;
    for (int i = 0; i < node->ChildCount(); ++i) Spin(node->Child(i), 200);
  }
  void HitZombie(Ref<Zombie> zombie) override {
    // Taken before the hit, which may end the bullet, so that the sun appears where the shot
    // struck.
    const Vec2 place = Position();
    Bullet::HitZombie(zombie);
    if (const auto sun = Reward()) CreateItem::SetCoin(0, 0, *sun, {.theMoveType = CoinMove::FlyAtOnce, .pos = place});
  }

 private:
  std::optional<ItemType> Reward() const {
    // An ordinary shot earns a LittleSun, or a NormalSun when hot. One with the Endoflame_sun
    // status earns nothing unless it is hot, and then a SmallSun.
    if (specitalType != BulletStatus::Endoflame_sun) return isHot ? ItemType::NormalSun : ItemType::LittleSun;
    return isHot ? std::optional(ItemType::SmallSun) : std::nullopt;
  }

  Ref<Animator> animator_;
};
BULLET_KIND(SmallSun, {BulletType::SmallSun, Particle::SplatSun});

/// A wheel of sunfire that leaves a little sun wherever it stops.
class EndoSunBullet : public Bullet {
 public:
  void PhysicsStep() override {
    Bullet::PhysicsStep();
    Spin(node->Child(0), 600);
  }
  void HitZombie(Ref<Zombie> zombie) override {
    // The sun is dropped first, while the bullet's position is sure to be that of the hit.
    CreateItem::SetCoin(Position(), ItemType::LittleSun);
    Bullet::HitZombie(zombie);
  }
  void HitLand() override {
    CreateItem::SetCoin(Position(), ItemType::LittleSun);
    Bullet::HitLand();
  }
};
BULLET_KIND(EndoSunBullet, {BulletType::EndoSunBullet});

/// A zombie's snowball, which numbs nine cells.
class SnowBall : public Bullet {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    zombie->AddfreezeLevel(kChill);
    Strike(zombie, FromBehindOr(DmgType::Ice), Shattering(zombie, theBulletDamage));
  }
  void HitPlant(Ref<Plant> plant) override {
    // A big nut stops the ball: it goes to HitLand(), and none of the nine cells is numbed or hurt
    // by the loop below.
    if (TypeMgr::BigNut(plant->thePlantType)) return HitLand();
    // Who is sheltered is settled first, since the blow may break the pumpkin.
    const auto exposed = Lawnf::Get3x3Plants(plant->thePlantColumn, plant->thePlantRow).Where([](Ref<Plant> p) {
      // Flying plants are spared. In a cell with a pumpkin, the pumpkin is hit and the plant
      // inside is not; without one, the plant itself is.
      return !p->plantTag.flyingPlant && (p->plantTag.pumpkinPlant || !p->GetPumpkin());
    });
    for (const Ref<Plant> victim : exposed) {
      victim->TryBeDisable(kNumbSeconds);
      // Each victim takes the full damage; it is not shared out among them.
      victim->TakeDamage(theBulletDamage);
      victim->FlashOnce();
    }
    EmitSplat();
    plant->Emit(Particle::IceBallExplode, {0, 0.5f});
    GameAPP::PlayOneOf(Sound::MelonImpact, Sound::MelonImpact2);
    Die();
  }

 private:
  static constexpr float kNumbSeconds = 5;
};
BULLET_KIND(SnowBall, {BulletType::SnowBall, Particle::SnowPeaSplat});

/// Bursts over three rows, and may charm the wounded.
class PuffLove : public Bullet {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    PlaySound(zombie);
    EmitSplat();
    // The struck zombie gets no blow of its own. It is hurt only if the burst reaches it, like its
    // neighbours.
    Burst();
    Die();
  }
  void HitLand() override {
    Burst();
    Bullet::HitLand();
  }

 private:
  static constexpr float kWounded = 0.6f;

  void Burst() {
    for (const Ref<Zombie> zombie : EnemiesNear(1.5f, 1)) {
      if (!AoeDamage::InLandAoeRange(zombie->theStatus)) continue;
      zombie->TakeDamage(DmgType::NormalAll, theBulletDamage);
      // The health share is read after the damage, so the burst itself can bring a zombie down to
      // where it is charmed more easily.
      if (FallsInLove(HealthShare(zombie))) zombie->SetMindControl();
    }
  }
  static bool FallsInLove(float health) {
    // The roll must reach the larger of the two values, so the chance is at most 25%, held up to
    // about 34% health. At 45% health the root is about 0.87, a chance of some 13%, and at 60% it
    // is next to nothing.
    if (health <= kWounded) return Random::Float(0, 1) >= std::max(0.75f, std::sqrt(health / kWounded));
    // Above 60% health only the buff allows a charm. Just over that mark the power is about 0.94,
    // a chance of some 6%, which shrinks towards nothing at full health.
    return Lawnf::TravelUltimate(UltimateBuff::Hypno_threshold) &&
           Random::Float(0, 1) >= std::max(0.9f, std::pow(health, 0.125f));
  }
};
BULLET_KIND(PuffLove, {BulletType::Puff_love, Particle::FumeColorful2});

/// A spore in one of seven colours. A zombie marked with them all is charmed.
class PuffRandomColor : public Bullet {
 public:
  void FirstFrame() override {
    const SpriteId picture = Random::Between(SpriteId::ColorfulPuff1, SpriteId::ColorfulPuff7);
    // Turns the picture into an index from 0 to 6, so ColorfulPuff3 gives 2. This relies on the
    // seven sprite ids being consecutive.
    puffColor = static_cast<int>(picture) - static_cast<int>(SpriteId::ColorfulPuff1);
    sprite = GameAPP::spritePrefab[picture];
    node->Get<SpriteRenderer>()->sprite = sprite;
    node->Child(0)->Get<ParticleSystem>()->picture = sprite;
  }
  void HitZombie(Ref<Zombie> zombie) override {
    // The mark stays on the zombie, so different spores add up; a colour it already has changes
    // nothing.
    zombie->controlledLevel[puffColor] = true;
    if (std::ranges::all_of(zombie->controlledLevel, std::identity())) {
      // The spore that completes the set charms instead of hurting, and plays no hit sound.
      zombie->SetMindControl();
      AchievementManager::UnlockAchievement(Achievement::ScaredyHypno);
    } else {
      zombie->TakeDamage(DmgType::Normal, theBulletDamage);
      PlaySound(zombie);
    }
    // The splat is dereferenced without a test, so a kind registered with this class must name
    // one. Its picture is changed to match the spore's colour.
    Emit(*splat)->Get<ParticleSystem>()->picture = sprite;
    Die();
  }
};
BULLET_KIND(PuffRandomColor, {BulletType::Puff_randomColor, Particle::PuffSplat});

}  // namespace
