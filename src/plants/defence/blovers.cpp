// The pinwheels that blow flyers off the lawn and the fog away, and the kinds that add a rule to the gust.

#include <numbers>

#include "board/blow.h"
#include "input/fog.h"
#include "plants/attack/shooter.h"
#include "plants/core/plant_kit.h"
#include "projectiles/star_bullet.h"

namespace {

/// The star blovers' rings, of which only the slots in use take stars.
constexpr int kSlots = 80, kUltimateSlots = 240;

bool IsFlying(Ref<Zombie> zombie) { return zombie->theStatus == ZombieStatus::Flying; }

/// A gust on one zombie. Each gust pushes on its own, so two blows push twice as hard.
void BlowAway(Ref<Zombie> zombie) { zombie->node->Add<Blow>()->zombie = zombie; }

void BlowFog() {
  if (FogMgr::Instance) FogMgr::Instance->Blown();
}

}  // namespace

/// Blows once, when planted, and wilts soon after.
class Blover : public Plant {
 public:
  void FirstFrame() override {
    Plant::FirstFrame();
    anim->SetTrigger("blow");
  }
  virtual void AnimBlow() {
    Gust();
    After(kLinger, [this] { DelayDie(); });
  }
  virtual void BlowZombie() {
    for (const auto zombie : board->zombieArray) {
      if (!zombie->isMindControlled && IsFlying(zombie)) BlowAway(zombie);
    }
  }
  /// Its breath spent, it wilts.
  void DelayDie() { Die(); }

 protected:
  static constexpr float kLinger = 2;

  /// What every blover's blow does: its sound, the zombies and the fog.
  void Gust() {
    GameAPP::PlaySound(Sound::Blover);
    BlowZombie();
    BlowFog();
  }
};
COMPONENT(Blover, Plant, EVENT(AnimBlow), EVENT(DelayDie));

/// Its wind reeks: every zombie is poisoned and driven into another row.
class GarlicBlover : public Blover {
 public:
  void BlowZombie() override {
    for (const auto zombie : RefList<Zombie>(board->zombieArray)) {
      if (zombie->isMindControlled) continue;
      if (IsFlying(zombie)) BlowAway(zombie);
      zombie->poisonLevel = std::max(zombie->poisonLevel, kPoison);
      zombie->AddPoisonLevel();
      zombie->Garliced();
    }
  }

 private:
  static constexpr int kPoison = 5;
};
COMPONENT(GarlicBlover, Blover);

/// Blows its own row clear as well as the sky.
class SeaBlover : public Blover {
 public:
  void BlowZombie() override {
    for (const auto zombie : board->zombieArray) {
      if (!zombie->isMindControlled && (IsFlying(zombie) || zombie->theZombieRow == thePlantRow)) BlowAway(zombie);
    }
  }
};
COMPONENT(SeaBlover, Blover);

/// Its gust fans every lantern: the lawn is brighter for a while.
class LanternBlover : public Blover {
 public:
  void AnimBlow() override {
    Blover::AnimBlow();
    board->TempAddLightLevel(kBrightSeconds);
  }

 private:
  static constexpr float kBrightSeconds = 30;
};
COMPONENT(LanternBlover, Blover);

/// Blows longer, and meanwhile draws the charmed zombies back towards the house.
class HypnoBlover : public Blover {
 public:
  float dragSpeed = 2;

  void Frame() override {
    Blover::Frame();
    if (theStatus != PlantStatus::Blover_blow || !GameAPP::InGame()) return;
    const float home = Mouse::GetBoxXFromColumn(0);
    for (const auto zombie : board->zombieArray) {
      if (!zombie->isMindControlled || zombie->Ground().x <= home) continue;
      zombie->node->Move({-dragSpeed * DragFactor(zombie->theZombieType) * Clock::Delta(), 0});
    }
  }
  void AnimBlow() override {
    Gust();
    theStatus = PlantStatus::Blover_blow;
    After(kLinger, [this] { DelayDie(); });
  }

 private:
  static constexpr float kLinger = 5;

  /// Heavy zombies come more slowly.
  static float DragFactor(ZombieType kind) {
    if (TypeMgr::IsAirZombie(kind)) return 0.2f;
    if (TypeMgr::IsDriverZombie(kind)) return 0.3f;
    if (TypeMgr::IsGargantuar(kind)) {
      return OneOf(kind, ZombieType::UltimateGargantuar, ZombieType::SuperGargantuar) ? 0.1f : 0.4f;
    }
    return 1;
  }
};
COMPONENT(HypnoBlover, Blover, FIELD(dragSpeed));

/// Stays after its blow, and gathers the stars that pass its head into a spinning ring. Each star is let go after a
/// while, homing and harder than before.
class StarBlover : public Blover {
 public:
  bool attracting = false;
  RefList<StarBullet> starBullets;  // the ring's slots, of which the first `maxBullets` take stars
  Vec2 center;
  float radius = 0.8f, transitionSpeed = 6;
  Ref<Node> head;
  int maxBullets = 20;

  void Created() override {
    Blover::Created();
    starBullets.Slots().resize(kSlots);
  }
  void FirstMeet() override { AchievementManager::UnlockAchievement(Achievement::StarBlover); }
  void Frame() override {
    Blover::Frame();
    if (GameAPP::InGame()) StarsUpdate();
  }
  // In place of the base's step: a bite does not make it flash.
  void PhysicsStep() override {
    if (attracting && head) Attract();
    SetAccelerateTime();
  }
  void DieEvent(DieReason reason) override {
    for (const auto star : starBullets) {
      star->col->SetEnabled(true);
      star->theMovingWay = MoveWay::Track;
    }
    for (auto& slot : starBullets.Slots()) slot = nullptr;
  }
  void AnimBlow() override {
    Gust();
    attracting = true;
    if (!head) head = node->Find("Blover_head");
  }
  virtual void SetAccelerateTime() { maxBullets = CellHolds(PlantType::StarPumpkin) ? 80 : 20; }
  virtual void StarsUpdate() { Hold(6, 2); }

 protected:
  /// Walks the ring: a star held `seconds` is sent off with its damage multiplied by `boost`.
  void Hold(float seconds, int boost) {
    for (const auto star : RefList<StarBullet>(starBullets)) {
      if (star->dying) {
        starBullets.Vacate(star);
      } else if (star->accelerateTime < seconds) {
        star->accelerateTime += Clock::Delta();
        star->col->SetEnabled(false);
        star->movingToCircle ? MoveToCircle(*star) : RotateOnCircle(*star);
      } else {
        star->col->SetEnabled(true);
        star->theMovingWay = MoveWay::Track;
        star->theBulletDamage = SaturatingMultiply(star->theBulletDamage, boost);
        star->trackSpeed *= 2;
        starBullets.Vacate(star);
      }
    }
  }

 private:
  static constexpr float kReach = 3;

  void Attract() {
    center = head->Position();
    for (const auto star : Physics::InCircle<StarBullet>(center, kReach, bulletLayer)) {
      if (star->accelerate || star->isZombieBullet || star->theMovingWay == MoveWay::Stable) continue;
      // A ring without a free slot among those in use lets the star fly on.
      if (!AddNode(star)) return;
      star->theMovingWay = MoveWay::Stable;
      star->accelerate = true;
      star->rb->velocity = {};
    }
  }
  bool AddNode(Ref<StarBullet> star) {
    auto& slots = starBullets.Slots();
    const auto inUse = slots.begin() + std::clamp(maxBullets, 0, static_cast<int>(slots.size()));
    const auto free = std::find_if(slots.begin(), inUse, [](const Ref<StarBullet>& slot) { return !slot; });
    if (free == inUse) return false;
    *free = star;
    return true;
  }
  void MoveToCircle(StarBullet& star) const {
    const Vec2 target = center + (star.Position() - center).Normalized() * radius;
    star.node->SetPosition(MoveTowards(star.Position(), target, transitionSpeed * Clock::Delta()));
    if (Distance(star.Position(), target) >= 0.1f) return;
    star.movingToCircle = false;
    const Vec2 seen = star.Position() - center;
    star.angle = std::atan2(seen.y, seen.x);
  }
  void RotateOnCircle(StarBullet& star) const {
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    star.angle += star.angularSpeed * Clock::Delta();
    star.angularSpeed = std::max(star.angularSpeed - Clock::Delta(), -6.f);
    if (star.angle >= kTurn) star.angle -= kTurn;
    star.node->SetPosition(center + Vec2{std::cos(star.angle), std::sin(star.angle)} * radius);
  }
};
COMPONENT(StarBlover, Blover, FIELD(head));

/// The ultimate star blover: a far larger ring, that lets its stars go sooner and harder.
class UltimateStarBlover : public StarBlover {
 public:
  void Created() override {
    StarBlover::Created();
    starBullets.Slots().resize(kUltimateSlots);
  }
  void SetAccelerateTime() override { maxBullets = CellHolds(PlantType::StarPumpkin) ? 240 : 60; }
  void StarsUpdate() override { Hold(1.5f, 3); }
};
COMPONENT(UltimateStarBlover, StarBlover);

/// Blows once when planted, then hovers and shoots the flyers of its row.
class CactusBlover : public Shooter {
 public:
  void FirstFrame() override {
    Shooter::FirstFrame();
    GameAPP::PlaySound(Sound::Blover);
    for (const auto zombie : board->zombieArray) {
      if (IsFlying(zombie)) BlowAway(zombie);
    }
    BlowFog();
  }
  Ref<Zombie> SearchZombie() override {
    return board->zombieArray.FirstWhere([this](Ref<Zombie> zombie) {
      const float x = zombie->Ground().x;
      return !zombie->isMindControlled && zombie->theZombieRow == thePlantRow && x < vision && x > Ground().x &&
             IsFlying(zombie);
    });
  }
  BulletType GetBulletType() override { return BulletType::Cactus; }
  Ref<Bullet> AnimShoot() override {
    return Fire({.from = shoot->Position(), .type = GetBulletType(), .way = MoveWay::Fly2});
  }
};
COMPONENT(CactusBlover, Shooter);

/// Its shot is a squall that strikes every flyer of its row at once.
class UltimateFly : public CactusBlover {
 public:
  Ref<Bullet> AnimShoot() override {
    const int damage = SaturatingMultiply(attackDamage, Lawnf::TravelUltimate(UltimateBuff::Pumpkin_damage) ? 3 : 1);
    for (const auto zombie : RefList<Zombie>(board->zombieArray)) {
      if (zombie->theZombieRow != thePlantRow || !IsFlying(zombie) || zombie->isMindControlled) continue;
      zombie->TakeDamage(DmgType::Shieldless, damage);
    }
    GameAPP::PlaySound(Sound::CattailHit, 1, 2);
    return {};
  }
};
COMPONENT(UltimateFly, CactusBlover);
