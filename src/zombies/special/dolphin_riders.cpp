// The zombies that ride dolphins along the water rows and leap the first plant in their way.

#include "zombies/core/zombie_kit.h"

namespace {

constexpr Vec2 kLookAhead{-0.4f, 1};  // from its ground point to the middle of the box in which it looks
constexpr Vec2 kFailOffset{0.5f, 0};  // from the tall nut to where it comes down
constexpr float kStarHeight = 1.75f;

}  // namespace

/// Rides fast along its row and leaps the first plant, then swims on. A tall nut ends the leap.
class DolphinriderZ : public Zombie {
 public:
  Vec2 range{0.7f, 2};  // the box in which it looks ahead
  Vec2 jumpPos2;        // where that box last was
  bool willJumpFail = false;
  Vec2 failPos;  // where it comes down when a tall nut stops it

  void FirstFrame() override {
    Zombie::FirstFrame();
    if (!OneOf(GameAPP::theGameStatus, GameStatus::InGame, GameStatus::Pause)) return;
    GameAPP::PlaySound(Sound::DolphinAppears, 1);
    ChangeStatus(ZombieStatus::Dolphinrider_fast);
    anim->Play("ride");
    inWater = true;
    SetMaskLayer();
  }

  void PhysicsStep() override {
    Zombie::PhysicsStep();
    if (theStatus == ZombieStatus::Dolphinrider_fast && !isMindControlled && theFreezeCountDown == 0) LookAhead();
  }

  void Die(ZombieDeath reason) override {
    // It sinks with its dolphin.
    const bool riding = anim && (anim->IsIn("ride") || anim->IsIn("dolphinjump"));
    Zombie::Die(riding ? ZombieDeath::Removed : reason);
  }

  void ChangeArmSpirte(Ref<Node> arm) override {
    if (IsRiding()) return;
    arm->Get<SpriteRenderer>()->sprite =
        Sprite::Load("Zombies/Zombie_dolphinrider/Zombie_dolphinrider_outerarm_upper2");
  }

  void ContactStay(Ref<Collider> other) override {
    if (theStatus == ZombieStatus::Default) Zombie::ContactStay(other);
  }

  /// The end of the leap: it swims on.
  virtual void JumpOver() { ChangeStatus(ZombieStatus::Default); }

  /// Over the plant: a tall nut there brings it down in front of it.
  virtual void JumpFail() {
    if (!willJumpFail) return;
    GameAPP::PlaySound(Sound::Bonk, 0.5f);
    if (IsDying()) return;
    anim->Play("swim");
    if (!shadow) return;
    ChangeStatus(ZombieStatus::Default);
    AdjustPosition(failPos);
    Emit(Particle::Star, {0, kStarHeight});
  }

  /// The dolphin dives in.
  void CreateWaterSplash() {
    Lawnf::SetWaterSplat(Ground() + Vec2{0, -0.4f}, {0.4f, 0.4f}, theZombieRow, Ground());
    GameAPP::PlaySound(Sound::ZombieSplash, 0.5f);
  }

 protected:
  bool IsRiding() const { return OneOf(theStatus, ZombieStatus::Dolphinrider_fast, ZombieStatus::Dolphinrider_jump); }

 private:
  void LookAhead() {
    jumpPos2 = Ground() + kLookAhead;
    const auto hurdle = Physics::InBox<Plant>(jumpPos2, range, plantLayer).FirstWhere([this](Ref<Plant> plant) {
      return !TypeMgr::IsTangkelp(plant->thePlantType) && !plant->plantTag.flyingPlant &&
             plant->thePlantRow == theZombieRow;
    });
    if (!hurdle) return;
    const bool tall = TypeMgr::IsTallNut(hurdle->thePlantType) || board->plantArray.FirstWhere([&](Ref<Plant> plant) {
      return plant->thePlantColumn == hurdle->thePlantColumn && plant->thePlantRow == hurdle->thePlantRow &&
             plant->plantTag.tallNutPlant;
    });
    if (tall) {
      willJumpFail = true;
      failPos = {hurdle->Ground().x + kFailOffset.x, Ground().y};
    }
    ChangeStatus(ZombieStatus::Dolphinrider_jump);
    anim->SetTrigger("jump");
    GameAPP::PlaySound(Sound::DolphinBeforeJumping, 0.5f);
  }
};
COMPONENT(DolphinriderZ, Zombie, EVENT(JumpOver), EVENT(JumpFail), EVENT(CreateWaterSplash));

/// A rider from the cold seas: no tall nut stops its leap, and it turns back after it.
class SnowDolphinrider : public DolphinriderZ {
 public:
  void JumpOver() override {
    DolphinriderZ::JumpOver();
    if (IsDying()) return;
    // A charmed one already swims away from the house.
    Face(Towards::Right);
  }
  void JumpFail() override {}
  void ChangeArmSpirte(Ref<Node> arm) override {
    if (IsRiding()) return;
    SetPicture(arm, SpriteId::SnowDolphinriderArm);
    arm->SetScale(1);
  }
};
COMPONENT(SnowDolphinrider, DolphinriderZ);

/// A snow rider with a pea pod for a head, which spits as it rides.
class PeaDolphinriderZombie : public SnowDolphinrider {
 public:
  void Created() override {
    SnowDolphinrider::Created();
    attributeCountDown = kInterval;
  }

  void AttributeEvent() override {
    SnowDolphinrider::AttributeEvent();
    if (OneOf(theStatus, ZombieStatus::Default, ZombieStatus::Dolphinrider_fast)) anim->SetTrigger("shoot");
    attributeCountDown = kInterval;
  }

  /// The damage and kind of its shots.
  virtual int ShotDamage() const { return GameStrategy::OnePeaDamage; }
  virtual BulletType GetBulletType() const { return BulletType::Pea; }

  void AnimShoot() {
    if (!CanShoot() || theStatus == ZombieStatus::Dolphinrider_jump) return;
    const Ref<Node> muzzle = node->Find("Shoot");
    Fire({.from = muzzle ? muzzle->Position() : Ground(), .type = GetBulletType(), .damage = ShotDamage()});
  }

 private:
  static constexpr float kInterval = 0.75f;
};
COMPONENT(PeaDolphinriderZombie, SnowDolphinrider, EVENT(AnimShoot));

/// Rides with its hood down until it opens fire with exploding cherries.
class DolphinGatlingZombie : public PeaDolphinriderZombie {
 public:
  Ref<Node> head1, head2;  // the gun's head, and the hood that hides it at first

  void FirstFrame() override {
    PeaDolphinriderZombie::FirstFrame();
    if (!isMindControlled) {
      attributeCountDown = kFirstWait;
      return;
    }
    attributeCountDown = kCharmedFirstWait;
    ShowGun();
  }

  void AttributeEvent() override {
    ShowGun();
    PeaDolphinriderZombie::AttributeEvent();
    attributeCountDown = kInterval;
  }

  int ShotDamage() const override { return kDamage; }
  BulletType GetBulletType() const override { return BulletType::SuperCherry; }

 private:
  static constexpr float kFirstWait = 3, kCharmedFirstWait = 0.5f, kInterval = 1.5f;
  static constexpr int kDamage = 300;

  void ShowGun() {
    if (head1) head1->SetActive(true);
    if (head2) head2->SetActive(false);
  }
};
COMPONENT(DolphinGatlingZombie, PeaDolphinriderZombie, FIELD(head1), FIELD(head2));
