#pragma once

#include "projectiles/bullet.h"

class CattailLour;

/// Goes on through the row until it has made `penetrationTimes` hits, never two on one zombie by touch.
class PierceBullet : public Bullet {
 public:
  static constexpr int kNoLimit = INT_MAX;
  /// As good as none: a shot lives 20 s at most.
  static constexpr int kMillionHits = 1'000'000;

  void Created() override;
  void ContactEnter(Ref<Collider> other) override;
  void TrackZombie(Ref<Zombie> zombie) override;
  /// Unlike the plain hit, it does not end the bullet.
  void HitZombie(Ref<Zombie> zombie) override;

 protected:
  /// Runs before the bullet has its type, row or damage.
  virtual void SetPenetrationTime() { penetrationTimes = 3; }
  /// The damage, the splat (drawn with the bullet's row, or the zombie's) and the sound of the armour.
  void Pierce(Ref<Zombie> zombie, DmgType type, int damage, bool splatWithZombie = false);
};

/// A thorn, spent by its first hit.
class CactusBullet : public PierceBullet {
 public:
  void Created() override;
  void FirstFrame() override;

 protected:
  void SetPenetrationTime() override { penetrationTimes = 0; }

 private:
  Sequence LevelOut();
};

/// A thorn whose kills feed the plant that fired it.
class CactusBullet_lour : public CactusBullet {
 public:
  Ref<CattailLour> lour;
  float lourTimer = 0;

  void Frame() override;
  void HitZombie(Ref<Zombie> zombie) override;
};
