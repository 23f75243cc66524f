// The cob cannons, which the player aims, and their fused kinds.

#include "plants/core/plant_kit.h"
#include "plants/defence/cob_cannon.h"

namespace {

constexpr float kFirstCharge = 5, kFusedFirstCharge = 0.5f;

}  // namespace

void CobCannon::Created() {
  Plant::Created();
  // Its first child is the muzzle.
  if (!shoot && node->ChildCount() > 0) shoot = node->Child(0);
}

void CobCannon::FirstMeet() { AchievementManager::UnlockAchievement(Achievement::CobCannon); }

void CobCannon::FirstFrame() {
  Plant::FirstFrame();
  attributeCountdown = thePlantType == PlantType::CobCannon ? kFirstCharge : kFusedFirstCharge;
}

void CobCannon::AttributeEvent() { anim->SetTrigger("charge"); }

void CobCannon::StartShoot() {
  anim->SetTrigger("shoot");
  avaliable = false;
  attributeCountdown = thePlantAttackInterval;
}

void CobCannon::AnimShoot() { Launch(BulletType::CannonBullet); }

Ref<Bullet> CobCannon::Launch(BulletType type, float lift) {
  const int row = Mouse::GetRowFromY(target.x, target.y);
  const Ref<Bullet> shell = CreateBullet::SetBullet(shoot->Position() + Vec2{0, lift}, row, type, MoveWay::Cannon);
  shell->cannonPos = target;
  shell->rb->velocity = {0, board->rowNum * 1.5f};
  shell->theBulletDamage = attackDamage;
  return shell;
}

void CobCannon::ShootSound() { GameAPP::PlaySound(Sound::CobLaunch); }

void CobCannon::Shoop() {
  GameAPP::PlaySound(Sound::Shoop);
  avaliable = true;
}
COMPONENT(CobCannon, Plant, EVENT(AnimShoot), EVENT(ShootSound), EVENT(Shoop));

/// Its shell sets the ground ablaze where it lands.
class FireCannon : public CobCannon {
 public:
  void AnimShoot() override { Launch(BulletType::CannonBullet_fire); }
};
COMPONENT(FireCannon, CobCannon);

/// Its shell freezes what it hits.
class IceCannon : public CobCannon {
 public:
  void AnimShoot() override { Launch(BulletType::CannonBullet_ice); }
};
COMPONENT(IceCannon, CobCannon);

/// Launches a melon that bursts into ten pieces over the cells around the target; it is loaded as soon as it charges.
class MelonCannon : public CobCannon {
 public:
  void AttributeEvent() override {
    CobCannon::AttributeEvent();
    avaliable = true;
  }
  void AnimShoot() override {
    GameAPP::PlayOneOf(Sound::Throw, Sound::Throw2, 1);
    Launch(BulletType::Melon_cannon, 0)->specitalType = BulletStatus::Melon_cannon;
  }
};
COMPONENT(MelonCannon, CobCannon);

/// A great gilded cannon that recharges faster under a buff and shoots kernels along its row between launches.
class UltimateCannon : public CobCannon {
 public:
  Ref<Node> subShoot;  // where its kernels start

  void FirstMeet() override { AchievementManager::UnlockAchievement(Achievement::UltimateCannon); }
  void FirstFrame() override {
    CobCannon::FirstFrame();
    thePlantAttackCountDown = 1;
  }
  void Frame() override {
    CobCannon::Frame();
    if (IsAwake() && !dying) SubShootUpdate();
  }
  void StartShoot() override {
    CobCannon::StartShoot();
    if (Lawnf::TravelUltimate(UltimateBuff::Cannon_faster)) attributeCountdown /= 3;
  }
  void AnimShoot() override { Launch(BulletType::Ultimate_cannon); }

  void SubShootUpdate() {
    thePlantAttackCountDown -= Clock::Delta();
    if (thePlantAttackCountDown > 0) return;
    thePlantAttackCountDown = 1.5f * Random::Float(0.95f, 1.05f);
    if (SearchZombie() || SearchBoss()) anim->SetTrigger("subshoot");
  }
  void AnimSubShoot() {
    GameAPP::PlayOneOf(Sound::Throw, Sound::Throw2);
    Fire({.from = (subShoot ? subShoot : shoot)->Position(),
          .type = BulletType::Ultimate_kernal,
          .damage = ToInt(0.2 * attackDamage),
          .sound = std::nullopt});
  }
};
COMPONENT(UltimateCannon, CobCannon, FIELD(subShoot), EVENT(AnimSubShoot));
