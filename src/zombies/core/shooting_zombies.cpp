// The walkers that shoot.

#include "zombies/core/armored_zombies.h"
#include "zombies/core/zombie_kit.h"

namespace {

constexpr float kMuzzleReach = 0.4f;
constexpr int kSuperCherryDamage = 300;

/// One shot from the muzzle on its head; none while it cannot shoot.
Ref<Bullet> Spit(const Zombie& zombie, BulletType type, int damage, Vec2 offset) {
  if (!zombie.CanShoot()) return {};
  return zombie.Fire({zombie.node->Find("Zombie_head")->Child(0)->Position() + offset, type, damage});
}

/// Runs a shooter's timer, and starts its clip when that is up. True then: the caller winds the timer up again.
bool ShotIsDue(const Zombie& zombie, float& countDown) {
  if (!GameAPP::InGame() || zombie.IsDying() || zombie.beforeDying || (countDown -= Clock::Delta()) >= 0) return false;
  zombie.anim->Play("shoot", 1);
  return true;
}

}  // namespace

/// Spits peas as it walks, whether or not a plant is ahead.
class PeaShooterZ : public Zombie {
 public:
  float theZombieAttackInterval = 1.5f, theZombieAttackCountDown = 1.5f;

  void Frame() override {
    Zombie::Frame();
    if (!ShotIsDue(*this, theZombieAttackCountDown)) return;
    theZombieAttackCountDown = theZombieAttackInterval + Random::Float(-0.1f, 0.1f);
  }
  virtual Ref<Bullet> AnimShoot() { return SpitAhead(BulletType::Pea, GameStrategy::OnePeaDamage); }

 protected:
  Ref<Bullet> SpitAhead(BulletType type, int damage) const {
    return Spit(*this, type, damage, {kMuzzleReach * Forward(), 0});
  }
};
COMPONENT(PeaShooterZ, Zombie, EVENT(AnimShoot));

/// Spits iron peas, and leaves a bucket.
class IronPeaZ : public PeaShooterZ {
 public:
  Ref<Bullet> AnimShoot() override { return SpitAhead(BulletType::IronPea, 80); }
  void LoseHeadEvent() override { LeaveItem(ItemType::Bucket); }
};
COMPONENT(IronPeaZ, PeaShooterZ);

/// Spits cherries.
class CherryShooterZ : public PeaShooterZ {
 public:
  Ref<Bullet> AnimShoot() override { return SpitAhead(BulletType::Cherry, 60); }
};
COMPONENT(CherryShooterZ, PeaShooterZ);

/// Spits exploding cherries, after a longer wait for the first.
class SuperCherryZ : public PeaShooterZ {
 public:
  void FirstFrame() override {
    Zombie::FirstFrame();
    theZombieAttackCountDown = 3;
  }
  Ref<Bullet> AnimShoot() override {
    return Spit(*this, BulletType::SuperCherry, kSuperCherryDamage, {isMindControlled ? 0.1f : -0.1f, 0});
  }
};
COMPONENT(SuperCherryZ, PeaShooterZ);

/// A helmeted runner that fires peas as fast as its clip allows.
class GatlingFootballZombie : public Zombie {
 public:
  void Created() override {
    Zombie::Created();
    attributeCountDown = kInterval;
  }
  void AttributeEvent() override {
    if (beforeDying) return;
    attributeCountDown = kInterval;
    anim->SetTrigger("shoot");
  }
  void AnimShoot() {
    if (shoot) Fire({shoot->Position() + Vec2{kMuzzleReach * Forward(), 0}});
  }
  int FirstArmorTakeDamage(int theDamage) override { return WearDownFirstArmor(theDamage); }
  void FirstArmorBroken() override {
    ShowStage(theFirstArmor, WearStage(theFirstArmorHealth, theFirstArmorMaxHealth, Thirds::Between));
  }

 private:
  static constexpr float kInterval = 0.1f;
};
COMPONENT(GatlingFootballZombie, Zombie, EVENT(AnimShoot));

/// That reader with a cherry paper: once angry, it spits exploding cherries.
template <class Reader>
class CherryReader : public Reader {
 public:
  float theZombieAttackInterval = 0.75f, theZombieAttackCountDown = 0;

  void Frame() override {
    Reader::Frame();
    if (this->theStatus == ZombieStatus::Paper_angry && ShotIsDue(*this, theZombieAttackCountDown)) {
      theZombieAttackCountDown = theZombieAttackInterval;
    }
  }
  void SecondArmorBroken() override { this->WearSecondArmor(SpriteId::CherryPaper1, SpriteId::CherryPaper2); }
};

/// The common cherry reader, whose status does not change until it is angry.
class PaperCherryZ : public CherryReader<ArmorZombie> {
 public:
  Ref<Bullet> AnimShoot() { return Spit(*this, BulletType::SuperCherry, kSuperCherryDamage, {0.1f, -0.1f}); }
  void SecondArmorFall() override { PaperZombie::TearPaper(*this); }
  void ChangeArmSpirte(Ref<Node> arm) override { SetPicture(arm, SpriteId::PaperArmStump); }
  void AngrySound() {
    GameAPP::PlayOneOf(Sound::NewspaperRarrgh, Sound::NewspaperRarrgh2);
    Angry();
  }
  void Angry() { ChangeStatus(ZombieStatus::Paper_angry); }
};
COMPONENT(PaperCherryZ, ArmorZombie, EVENT(AnimShoot), EVENT(AngrySound), EVENT(Angry));

/// The elite cherry reader, which a travel run can make worse.
class PaperCherryZ95 : public CherryReader<HardenedReader> {
 public:
  void FirstFrame() override {
    HardenedReader::FirstFrame();
    AchievementManager::UnlockAchievement(Achievement::CherryPaper95);
  }
  void ContactStay(Ref<Collider> other) override {
    if (theStatus == ZombieStatus::Paper_angry && Lawnf::TravelDebuff(Debuff::GatlingPaper_ignoresPlants) &&
        other->Get<Plant>()) {
      return anim->SetBool("isAttacking", false);
    }
    Zombie::ContactStay(other);
  }
  Ref<Bullet> AnimShoot() { return Spit(*this, BulletType::SuperCherry, kSuperCherryDamage, {0, -0.1f}); }

  void SetCold(float time) override {
    if (!IsImmune()) Zombie::SetCold(time);
  }
  void SetFreeze(float time) override {
    if (!IsImmune()) HardenedReader::SetFreeze(time);
  }
  void Buttered(float time = 4, bool sprite = true) override {
    if (!IsImmune()) HardenedReader::Buttered(time);
  }

 private:
  static bool IsImmune() { return Lawnf::TravelDebuff(Debuff::GatlingPaper_immune); }
};
COMPONENT(PaperCherryZ95, HardenedReader, EVENT(AnimShoot));

/// Never bites: it stands and lobs snowballs at the nearest plant ahead.
class SnowGunZombie : public Zombie {
 public:
  bool shooting = false;
  Vec2 targetPosition;

  void Created() override {
    Zombie::Created();
    attributeCountDown = 0.5f;
  }

  void Frame() override {
    Zombie::Frame();
    if (!GameAPP::InGame()) return;
    const bool inRange = Ground().x < board->plantMaxVisionX - 0.6f;
    const Ref<Plant> target = inRange && !isMindControlled && !beforeDying ? SearchPlant() : nullptr;
    shooting = static_cast<bool>(target);
    anim->SetBool("standing", shooting);
    if (target) targetPosition = target->Ground() + Vec2{0, 0.5f};
  }

  void AttributeEvent() override {
    attributeCountDown = 2;
    if (shooting && !beforeDying) anim->SetTrigger("shoot");
  }

  void AnimShoot() {
    if (beforeDying) return;
    constexpr float kShortestFall = 0.05f;  // seconds, for a target level with the muzzle
    const Vec2 way = targetPosition - shoot->Position();
    const auto ball = Fire({shoot->Position(), BulletType::SnowBall, 75, MoveWay::Quick_throw});
    ball->detaVy = Physics::kGravity;
    ball->Vx = way.x / std::max(std::sqrt(2 * std::abs(way.y) / Physics::kGravity), kShortestFall);
    GameAPP::PlaySound(Sound::SnowPeaSparkles);
  }

  void ChangeArmSpirte(Ref<Node> arm) override { ShowStage(arm, 1); }
  void ContactStay(Ref<Collider> other) override {}
  void SetFreeze(float time) override {}
  void SetCold(float time) override {}

 private:
  Ref<Plant> SearchPlant() const {
    const auto suits = [muzzleX = shoot->Position().x](Ref<Plant> plant) {
      return !plant->plantTag.flyingPlant && plant->thePlantType != PlantType::PickaxeStar &&
             plant->Ground().x < muzzleX;
    };
    for (int column = board->columnNum - 1; column >= 0; --column) {
      if (const auto plant = board->boxInfos[column][theZombieRow].plants.FirstWhere(suits)) return plant;
    }
    return {};
  }
};
COMPONENT(SnowGunZombie, Zombie, EVENT(AnimShoot));
