/*
 * Gives the star shots their flight and their hits. StarBullet spins its picture each frame,
 * bounds a tracking star by x alone, and moves the shot to the struck zombie's row before
 * striking; most of the kinds below it change only the blow. HomingStar adds a second stage: its
 * Frame() switches the moving way to Track after a short fan, and two of its subclasses then steer
 * through ChaseOrDrift(), which asks the virtual GetNearestZombie() for a target, so a kind can
 * change whom it hunts without touching the steering.
 */
#include "projectiles/star_bullet.h"

#include "projectiles/bullet_kit.h"

void StarBullet::Created() {
  Bullet::Created();
  star = node->Child(0);
  node->SetScale(1.7f);
}

void StarBullet::Frame() {
  Bullet::Frame();
  // Scaled by the frame time, so the spin does not depend on the frame rate; a faster star also
  // turns faster.
  star->Rotate(trackSpeed * 30 * Clock::Delta());
}

void StarBullet::MoveDieUpdate(Vec2 p) {
  if (theMovingWay != MoveWay::Track) return Bullet::MoveDieUpdate(p);
  // Height is not tested while tracking, so a star may chase above or below the lawn and come
  // back. A star exactly on minX or maxX lives on.
  if (p.x < minX || p.x > maxX) Die();
}

Ref<Zombie> StarBullet::GetNearestZombie() {
  return NearestZombie(Position(), [&](Ref<Zombie> zombie) { return NearestZombieCondition(zombie); });
}

void StarBullet::HitZombie(Ref<Zombie> zombie) {
  // A star crosses rows; its splat belongs with the zombie.
  theBulletRow = zombie->theZombieRow;
  Strike(zombie, FromBehindOr(DmgType::Normal), theBulletDamage);
}
BULLET_KIND(StarBullet, {BulletType::Star, Particle::StarSplat});

namespace {

/// A star that does not slip behind shields.
class SeaStarBullet : public StarBullet {
 public:
  // Goes past StarBullet::HitZombie(), so the bullet's row is not changed here either.
  void HitZombie(Ref<Zombie> zombie) override { Bullet::HitZombie(zombie); }
};
BULLET_KIND(SeaStarBullet, {BulletType::SeaStar, Particle::PuffSplat});

class PickaxeStarBullet : public SeaStarBullet {};
BULLET_KIND(PickaxeStarBullet, {BulletType::PickaxeStar, Particle::PickaxeStarSplat});

/// Bursts along one row.
class JackboxStarBullet : public StarBullet {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    // The row has to be set before HitLand(), which passes theBulletRow to the bomb.
    theBulletRow = zombie->theZombieRow;
    HitLand();
  }
  void HitLand() override {
    AoeDamage::SmallBomb(Position(), 1.5f, zombieLayer, theBulletRow, theBulletDamage);
    EmitSplat();
    GameAPP::PlaySound(Sound::Explosion, 0.2f);
    Die();
  }
};
BULLET_KIND(JackboxStarBullet, {BulletType::JackboxStar, Particle::BombKirov});

/// Twice as hard on iron.
class MagnetStarBullet : public StarBullet {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    Strike(zombie, DmgType::Normal, AttackIronArmor(zombie, theBulletDamage));
  }

 private:
  static int AttackIronArmor(Ref<Zombie> zombie, int damage) {
    return SaturatingMultiply(damage, WearsIron(zombie) ? 2 : 1);
  }
};
BULLET_KIND(MagnetStarBullet, {BulletType::MagnetStar, Particle::MagnetStarSplat});

/// Breaks any shield at once.
class IronStarBullet : public StarBullet {
 public:
  void HitZombie(Ref<Zombie> zombie) override {
    Strike(zombie, DmgType::Normal, SaturatingAdd(theBulletDamage, zombie->theSecondArmorHealth));
  }
};
BULLET_KIND(IronStarBullet, {BulletType::IronStar, Particle::IronPeaSplat});

/// Fans out for a moment, then homes.
class HomingStar : public StarBullet {
 public:
  void Frame() override {
    StarBullet::Frame();
    // Stable stars are left alone. The test runs after the base frame, so the change of way takes
    // effect only after that update.
    if (theMovingWay != MoveWay::Stable && theExistTime > kFanTime) theMovingWay = MoveWay::Track;
  }

 protected:
  static constexpr float kFanTime = 0.3f;

  /// Chases its target; without one it drifts back at that share of its speed, touching nothing.
  void ChaseOrDrift(float drift) {
    // With no target the star drifts and then searches again below, so the collider comes back on
    // only in a later call that finds the target fit to chase.
    if (!targetZombie) {
      rb->velocity = {-trackSpeed * drift, 0};
      col->SetEnabled(false);
    } else if (!targetZombie->IsDying() && !targetZombie->isMindControlled && HasLiveCollider(targetZombie)) {
      col->SetEnabled(true);
      const Vec2 aim = (targetZombie->col->Center() - Position()).Normalized();
      rb->velocity = aim * trackSpeed;
      return node->SetAngle(aim.Angle());
    }
    // Also reached when the target is dying, charmed or without a live collider. The old velocity
    // is kept for this call, and the new target is steered at from the next.
    targetZombie = GetNearestZombie();
  }
};

/// Homes on flyers only.
class CactusStarBullet : public HomingStar {
 public:
  Ref<Zombie> GetNearestZombie() override { return GetNearestFlyingZombie(); }
  void HitZombie(Ref<Zombie> zombie) override { Bullet::HitZombie(zombie); }
};
BULLET_KIND(CactusStarBullet, {BulletType::CactusStar});

/// Waits for a zombie of its own row; a stronger one takes any.
class LanternStarBullet : public HomingStar {
 public:
  void TrackUpdate() override { ChaseOrDrift(1 / 6.f); }
  bool NearestZombieCondition(Ref<Zombie> zombie) override {
    // The row test comes on top of the usual condition and never replaces it.
    return (accelerate || specitalType == BulletStatus::Lanternstar_advanced || zombie->theZombieRow == theBulletRow) &&
           HomingStar::NearestZombieCondition(zombie);
  }
};
BULLET_KIND(LanternStarBullet, {BulletType::LanternStar, Particle::StarSplat},
            {BulletType::SuperStar, Particle::StarSplat});

/// Faster, prefers flyers, and brings airships down.
class UltimateStarBullet : public HomingStar {
 public:
  void Created() override {
    HomingStar::Created();
    trackSpeed *= 1.6f;
  }
  void TrackUpdate() override { ChaseOrDrift(0.25f); }
  Ref<Zombie> GetNearestZombie() override {
    const Ref<Zombie> flyer = GetNearestFlyingZombie();
    // A flyer wins even when a walker is nearer.
    return flyer ? flyer : HomingStar::GetNearestZombie();
  }
  void ContactStay(Ref<Collider> other) override {
    // Staying contacts are ignored during the fan, up to and including 0.3 s.
    if (theExistTime > kFanTime) HomingStar::ContactStay(other);
  }
  void HitZombie(Ref<Zombie> zombie) override {
    if (theBulletDamage >= GameStrategy::AshDamage) AchievementManager::UnlockAchievement(Achievement::UltimateStar2);
    // When DownAirship() returns true, the plain hit is skipped.
    if (!DownAirship(zombie)) Bullet::HitZombie(zombie);
  }
};
BULLET_KIND(UltimateStarBullet, {BulletType::UltimateStar, Particle::UltimateStarSplat});

}  // namespace
