// The plants that fire thorns, at the ground and into the air.

#include <numbers>

#include "plants/attack/aiming.h"
#include "plants/attack/cattail_lour.h"
#include "plants/core/plant_kit.h"
#include "projectiles/pierce_bullet.h"

// Chooses targets for thorn-firing plants and launches their shots. In the cactus family
// PlantShootUpdate only picks a target and sets an animation trigger; the thorns leave from
// AnimShoot and AnimShoot2, which mostly go through Spike, the hook where subclasses change a
// shot. The cattails drop the row and direction tests and fire tracking bullets instead.
// CattailLour also sends out LourFly, a separate object that keeps a reference to it for damage
// and passes that reference on to its bullets.
class Cactus : public Shooter {
 public:
  bool SearchUniqueZombie(Ref<Zombie> zombie) override {
    return IsExposed(zombie) && zombie->theStatus != ZombieStatus::Miner_rising;
  }
  /// A flyer if there is one.
  Ref<Zombie> SearchZombie() override {
    // A flyer has to share the row and be ahead. If none does, the ordinary search of Shooter
    // decides.
    const auto flyer =
        FindTarget([this](Ref<Zombie> z) { return z->theZombieRow == thePlantRow && IsAirborne(*z) && IsAhead(z); });
    return flyer ? flyer : Shooter::SearchZombie();
  }
  void PlantShootUpdate() override {
    if (!AttackDue(*this, 0.1f)) return;
    auto target = SearchZombie();
    // A boss is considered only when the normal search finds nothing.
    if (!target) target = SearchBoss();
    const bool high = target && IsAirborne(*target);
    // Set on each attack that comes due, even without a target, so the raised pose ends once no
    // flyer is left.
    anim->SetBool("rise", high);
    if (high) return anim->SetTrigger("shoot2");
    if (target) anim->SetTrigger("shoot");
  }
  BulletType GetBulletType() override { return BulletType::Cactus; }
  Ref<Bullet> AnimShoot() override { return Spike(Muzzle(0), MoveWay::MoveRight); }
  virtual void AnimShoot2() { Spike(HighMuzzle(), MoveWay::Fly2); }

 protected:
  // The prefab needs a child named Shoot2, because the result of the lookup is used at once.
  Vec2 HighMuzzle() const { return node->Find("Shoot2")->Position(); }
  // AnimShoot2 is chosen through this test, so an override changes both which zombies come first
  // and which shot is fired.
  virtual bool IsAirborne(const Zombie& zombie) const { return zombie.theStatus == ZombieStatus::Flying; }
  // The shared step of the low and the high shot. The way is the one sign an override has of which
  // of the two it is handling.
  virtual Ref<Bullet> Spike(Vec2 from, MoveWay way) {
    return Fire({.from = from, .type = GetBulletType(), .way = way});
  }
};
COMPONENT(Cactus, Shooter, EVENT(AnimShoot2));

class MagnetCactus : public Cactus {
 public:
  BulletType GetBulletType() override { return BulletType::MagnetCactus; }
};
COMPONENT(MagnetCactus, Cactus);

/// In bright light its thorn becomes a beam.
class LanternCactus : public Cactus {
 public:
  void Frame() override {
    Cactus::Frame();
    ShineInLight(*this);
  }
  BulletType GetBulletType() override { return BulletType::LanternCactus; }

 protected:
  Ref<Bullet> Spike(Vec2 from, MoveWay way) override {
    // From level 2 on no bullet exists and the returned reference is empty, so a caller must not
    // use the result unchecked.
    if (currentLightLevel >= 2) {
      Beam(way == MoveWay::Fly2);
      return {};
    }
    const auto bullet = Cactus::Spike(from, way);
    // Level 1 gives a piercing white thorn; without light it is an ordinary one, tinted dark.
    if (currentLightLevel == 1) bullet->penetrationTimes = 3;
    SetColor(bullet->node->Child(0), currentLightLevel == 1 ? Colors::White : Color{0.27f, 0.1f, 0, 1});
    return bullet;
  }

 private:
  /// Both beams leave from the plant's shot point, the one at fliers too.
  void Beam(bool high) {
    CreateParticle::SetParticle(Particle::LanternLaser, Muzzle(0), thePlantRow);
    // The beam takes zombies of its own row at or beyond the plant's x. The high beam then keeps
    // airborne ones that are not charmed; the low beam leaves the choice to AttackLandZombie.
    const auto struck = board->zombieArray.Where([&](Ref<Zombie> zombie) {
      if (zombie->theZombieRow != thePlantRow || zombie->Ground().x < Ground().x) return false;
      return high ? IsAirborne(*zombie) && !zombie->isMindControlled : AttackLandZombie(zombie);
    });
    // The factors multiply: at level 2 a low beam deals 1 times attackDamage and a high one 3
    // times; above level 2 these become 2 and 6.
    const int damage = SaturatingMultiply(attackDamage, (high ? 3 : 1) * (currentLightLevel > 2 ? 2 : 1));
    for (const auto zombie : struck) zombie->TakeDamage(DmgType::NormalAll, damage);
    GameAPP::PlaySound(Sound::CattailHit, 1, 2);
  }
};
COMPONENT(LanternCactus, Cactus);

/// Sweeps a fan of thorns during its super skill, which it also shows off when planted.
class UltimateCactus : public Cactus {
 public:
  // shootTimer is the clock of the sweep and counts up; shootTimer2 counts down to the next thorn.
  float shootTimer = 0, shootTimer2 = 0;

  void OnCreate(int theColumn, int theRow) override { anim->SetTrigger("super"); }
  BulletType GetBulletType() override { return BulletType::UltimateCactus; }
  void Frame() override {
    Cactus::Frame();
    shootTimer += Clock::Delta();
    // Placed after the sweep clock, so that clock runs on outside the skill. SetSpray resets it,
    // which makes each fan begin straight ahead.
    if (theStatus != PlantStatus::UltimateCactus_superskill || !IsAwake()) return;
    shootTimer2 -= Clock::Delta();
    if (shootTimer2 >= 0) return;
    // Reset to a fixed value with no carry-over, so at most one thorn leaves per frame and slow
    // frames make the fan thinner.
    shootTimer2 = 0.02f;
    // The angle swings once a second between 45 and -45 degrees: 45 at 0.25 s, 0 at 0.5 s, -45 at
    // 0.75 s. These thorns bypass Spike.
    Fire({.from = Muzzle(0), .type = GetBulletType(), .way = MoveWay::Freefly})
        ->node->SetAngle(45 * std::sin(2 * std::numbers::pi_v<float> * shootTimer));
  }
  void StartShooting() { SetSpray(PlantStatus::UltimateCactus_superskill, 10); }
  void StopShooting() { SetSpray(PlantStatus::Defalut, 0); }

 private:
  void SetSpray(PlantStatus status, float flash) {
    shootTimer = 0;
    flashCountDown = flash;
    theStatus = status;
  }
};
COMPONENT(UltimateCactus, Cactus, EVENT(StartShooting), EVENT(StopShooting));

/// Each shot draws a lot; the one winner among them sets off the fan.
class DoomCactus : public UltimateCactus {
 public:
  // Left empty on purpose of the override: it drops the parent's super trigger on planting, so the
  // fan has to be won.
  void OnCreate(int theColumn, int theRow) override {}
  BulletType GetBulletType() override { return BulletType::Cactus_doom; }

 protected:
  Ref<Bullet> Spike(Vec2 from, MoveWay way) override {
    const auto bullet = Cactus::Spike(from, way);
    // The odds shorten with every miss: one in 21, then one in 20, down to one in one, so a win
    // comes by the 21st shot. The decrement happens before the test's result is used, so the reset
    // below is not undone. Thorns of the fan itself draw no lots, as they do not pass through
    // here.
    if (Random::OneIn(lots_--)) {
      lots_ = kLots;
      anim->SetTrigger("super");
    }
    return bullet;
  }

 private:
  static constexpr int kLots = 21;
  int lots_ = kLots;
};
COMPONENT(DoomCactus, UltimateCactus);

class SeaCactus : public Cactus {
 public:
  int growLevel = 0;

  void FirstFrame() override {
    Cactus::FirstFrame();
    attributeCountdown = 120;
  }
  void AttributeEvent() override { GrowUp(*this, growLevel); }
  // A puff instead of a thorn, fired directly, so GetBulletType and Spike matter only for the high
  // shot.
  Ref<Bullet> AnimShoot() override { return Fire({.from = Muzzle(0), .type = BulletType::Puff, .sound = Sound::Puff}); }
  // Two bullets: a thorn rising at 30 degrees from the upper muzzle and the usual puff from the
  // lower one.
  void AnimShoot2() override {
    Spike(HighMuzzle(), MoveWay::Fly)->node->SetAngle(30);
    AnimShoot();
  }

 protected:
  // Goes by the kind of zombie and not by its present status, unlike the parent.
  bool IsAirborne(const Zombie& zombie) const override { return TypeMgr::IsAirZombie(zombie.theZombieType); }
};
COMPONENT(SeaCactus, Cactus);

void CattailGirl::FirstMeet() { AchievementManager::UnlockAchievement(Achievement::CattailGirl); }

// Accepts whatever FindTarget offers, adding no test of row or direction, which suits bullets that
// track.
Ref<Zombie> CattailGirl::SearchZombie() {
  return FindTarget([](Ref<Zombie>) { return true; });
}

bool CattailGirl::SearchUniqueZombie(Ref<Zombie> zombie) { return IsExposed(zombie); }

void CattailGirl::DieEvent(DieReason reason) {
  const auto isPumpkin = [](Ref<Plant> plant) { return TypeMgr::IsPumpkin(plant->thePlantType); };
  // Both conditions must hold: a death for the default reason and a pumpkin in the same cell.
  // Otherwise no lily pad is left.
  if (reason != DieReason::Default || !CellPlants().FirstWhere(isPumpkin)) return;
  CreatePlant::SetPlant(thePlantColumn, thePlantRow, PlantType::LilyPad, {.isFreeSet = true});
}

Ref<Bullet> CattailGirl::AnimShoot() {
  return Fire({.from = node->Find("Shoot1")->Position(), .type = BulletType::MagicTrack, .way = MoveWay::Track});
}

void CattailGirl::AnimShoot2() {
  Fire({.from = node->Find("Shoot2")->Position(), .type = BulletType::MagicTrack, .way = MoveWay::Track});
}

COMPONENT(CattailGirl, Shooter, EVENT(AnimShoot2));

// Subclasses only name their bullet type; the sound follows from it, so IceCattail gets the icy
// one without further code.
Ref<Bullet> CattailPlant::AnimShoot() {
  const BulletType type = GetBulletType();
  const Sound sound = type == BulletType::IceTrack ? Sound::SnowPeaSparkles : Sound::Throw;
  return Fire({.from = Muzzle(0), .type = type, .way = MoveWay::Track, .sound = sound});
}

COMPONENT(CattailPlant, CattailGirl);

class FireCattail : public CattailPlant {
 public:
  BulletType GetBulletType() override { return BulletType::FireTrack; }
};
COMPONENT(FireCattail, CattailPlant);

class IceCattail : public CattailPlant {
 public:
  BulletType GetBulletType() override { return BulletType::IceTrack; }
};
COMPONENT(IceCattail, CattailPlant);

/// A cattail's wingman: it flies in, fires twenty volleys and is gone. It outlives its cattail.
class LourFly : public Component {
 public:
  Vec2 targetPosition;
  Ref<Node> shootPos;
  // May become empty while the fly is still shooting; damage then keeps the value of the last
  // volley.
  Ref<CattailLour> lour;
  int theRow = 0, damage = 0, shootCount = 0;
  bool arrived = false;
  float timer = 0;

  void Frame() override { arrived ? ShootUpdate() : PositionUpdate(); }

 private:
  void PositionUpdate() {
    const Vec2 gap = targetPosition - node->Position();
    const float distance = std::hypot(gap.x, gap.y);
    // Covers a share of the remaining gap, so the flight slows as it nears: a frame of 0.02 s
    // closes 6 percent. The clamp stops a frame longer than a third of a second from overshooting.
    node->Move(gap * Clamp01(3 * Clock::Delta()));
    // Uses the distance from before this move. Once it is under 0.1 the next frame starts shooting
    // and the position is no longer updated.
    arrived = distance < 0.1f;
    if (distance < 0.01f || node->Position().y < targetPosition.y) node->SetPosition(targetPosition);
  }

  void ShootUpdate() {
    timer -= Clock::Delta();
    if (timer >= 0) return;
    timer = 0.1f * GameAPP::Error_Value();
    // Refreshed for each volley, so changes to the cattail's strength reach a fly already in the
    // air.
    if (lour) damage = lour->attackDamage;
    const int times = Lawnf::TravelAdvanced(AdvancedBuff::CattailLour_damage) ? 3 : 1;
    // One bullet goes straight ahead; the other two get a velocity of -1 in x and 1 or -1 in y,
    // flying diagonally backward.
    for (const float side : {0.0f, 1.0f, -1.0f}) {
      const auto bullet = CreateBullet::SetBullet(shootPos->Position(), theRow, BulletType::CactusBullet_lour,
                                                  side == 0 ? MoveWay::MoveRight : MoveWay::Stable);
      if (side != 0) bullet->node->Get<Body>()->velocity = {-1, side};
      bullet->theBulletDamage = SaturatingMultiply(damage, times);
      bullet->node->Get<CactusBullet_lour>()->lour = lour;
    }
    // Counts bullets, not volleys: 3 per volley reach 60 after 20. A change to the number of sides
    // above must be matched here.
    shootCount += 3;
    if (shootCount >= 60) Destroy(node);
  }
};
COMPONENT(LourFly, Component, FIELD(shootPos));

void CattailLour::FirstMeet() { AchievementManager::UnlockAchievement(Achievement::Cattailour); }

// Its two buffs are crossed: each does what the other one's card says.
Ref<Bullet> CattailLour::AnimShoot() {
  // Five times the damage for the cattail's own shot; the tripling for the other buff sits in
  // LourFly.
  const int damage = SaturatingMultiply(attackDamage, Lawnf::TravelAdvanced(AdvancedBuff::CattailLour_wingman) ? 5 : 1);
  const auto bullet =
      Fire({.from = Muzzle(0), .type = BulletType::CactusBullet_lour, .way = MoveWay::Track, .damage = damage});
  bullet->node->Get<CactusBullet_lour>()->lour = this;
  return bullet;
}

void CattailLour::Supply() {
  const Vec2 berth = flyPos->Position();
  // Parented to the board and not to the plant, so that it does not go down with the cattail's
  // node. It starts at height 4 straight above its berth.
  const auto fly = flyPrefab.Copy({.parent = board->node, .at = Vec2{berth.x, 4}})->Get<LourFly>();
  fly->theRow = thePlantRow;
  // Has to be set before the fly's first Frame, which steers by it at once; the default would send
  // it elsewhere.
  fly->targetPosition = berth;
  fly->lour = this;
  fly->damage = attackDamage;
  fly->node->Get<SortingGroup>()->sortingLayer = RowLayer(Row::Bullet, thePlantRow);
}

COMPONENT(CattailLour, CattailPlant, FIELD(flyPrefab), FIELD(flyPos));
