// The zombies that float over the plants under sky lanterns.

#include "zombies/core/zombie_kit.h"
#include "zombies/special/balloon_zombie.h"

namespace {

constexpr float kChillBeyondFreeze = 10;
constexpr float kBalancedFallX = 0, kBrainsFallX = -5.5f;
constexpr int kHelmetHealth = 2200;
constexpr float kShotInterval = 1.5f;
constexpr int kIronPeaDamage = 80;

}  // namespace

void BalloonZombie::FirstFrame() {
  Zombie::FirstFrame();
  ChangeStatus(ZombieStatus::Flying);
  if (GameAPP::InGame()) GameAPP::PlaySound(Sound::BalloonInflate);
}

// Two rules bring it down without a hit. In a balanced game it falls left of 0, and on an `isIZ`
// board left of -5.5.
void BalloonZombie::Frame() {
  Zombie::Frame();
  if (!GameAPP::InGame() || fall || theStatus != ZombieStatus::Flying) return;
  const float x = Ground().x;
  if ((Lawnf::EveBalaced() && x < kBalancedFallX) || (board->isIZ && x < kBrainsFallX)) Fall();
}

// On the ground it meets plants like other zombies. In the air it passes over them, except for an
// `UltimateTallNut` in its own row, which brings it down.
void BalloonZombie::ContactStay(Ref<Collider> other) {
  if (theStatus == ZombieStatus::Default) return Zombie::ContactStay(other);
  if (theStatus != ZombieStatus::Flying) return;
  const auto plant = other->Get<Plant>();
  if (plant && plant->thePlantType == PlantType::UltimateTallNut && plant->thePlantRow == theZombieRow) Fall();
}

void BalloonZombie::ChangeArmSpirte(Ref<Node> arm) { SetPicture(arm, SpriteId::BalloonArmStump); }

// In the air a freeze only chills, for 10 longer than the freeze would last. On foot it freezes as
// usual.
void BalloonZombie::SetFreeze(float time) {
  if (theStatus == ZombieStatus::Flying) return SetCold(time + kChillBeyondFreeze);
  Zombie::SetFreeze(time);
}

// The hit that bursts the lantern is spent on it.
int BalloonZombie::FirstArmorTakeDamage(int theDamage) {
  // With 100 health left, a hit of 99 leaves 1, while one of 100 or 300 starts the fall. Both ways
  // return 0, so no excess is passed on.
  if (theDamage < theFirstArmorHealth) {
    theFirstArmorHealth -= theDamage;
    return 0;
  }
  Fall();
  return 0;
}

// Every `Fall` must start here and stop when it gives false. That happens on a second call, or
// over water, where the zombie has just been removed and must not be changed further.
bool BalloonZombie::BeginFall() {
  if (std::exchange(fall, true)) return false;
  ChangeStatus(ZombieStatus::Default);
  GameAPP::PlaySound(Sound::BalloonPop);
  if (board->IsWaterRow(theZombieRow)) {
    Die(ZombieDeath::Removed);
    return false;
  }
  return true;
}

void BalloonZombie::LoseLantern() {
  // Its shreds are the fall clip's.
  Destroy(theFirstArmor);
}

void BalloonZombie::Fall() {
  if (!BeginFall()) return;
  // The lantern has to be destroyed before `ClearFirstArmor` drops the only reference used to find
  // it.
  LoseLantern();
  ClearFirstArmor();
  anim->SetTrigger("fall");
  UpdateHealthText();
}

COMPONENT(BalloonZombie, Zombie);

Ref<Node> IronBalloonZombie::DropArmor() {
  const Template bucket = GameAPP::itemPrefab[ItemType::Bucket];
  return bucket ? bucket.Copy({.parent = board->node, .at = Ground() + Vec2{0, 1}}) : nullptr;
}

// These pictures belong to the helmet, so they are not put on the lantern while it flies.
void IronBalloonZombie::FirstArmorBroken() {
  if (theStatus != ZombieStatus::Flying) WearFirstArmor(SpriteId::IronNut2, SpriteId::IronNut3);
}

// The lantern bursts as a whole, while the helmet worn after landing wears down by stages.
int IronBalloonZombie::FirstArmorTakeDamage(int theDamage) {
  if (theStatus == ZombieStatus::Flying) return BalloonZombie::FirstArmorTakeDamage(theDamage);
  return WearDownFirstArmor(theDamage);
}

// Whatever the lantern took, the helmet is whole.
void IronBalloonZombie::Fall() {
  if (!BeginFall()) return;
  LoseLantern();
  // The lantern must be gone before this, since `LoseLantern` destroys whatever `theFirstArmor`
  // refers to and would take the helmet.
  theFirstArmor = bucketNut;
  if (bucketNut) bucketNut->SetActive(true);
  theFirstArmorType = FirstArmorType::BucketNut;
  theFirstArmorHealth = theFirstArmorMaxHealth = kHelmetHealth;
  // Wear is shown only when it goes beyond the recorded stage, so a stage left from the lantern
  // would hide the helmet's first damage.
  theFirstArmorBroken = 0;
  anim->SetTrigger("fall");
  UpdateHealthText();
}

COMPONENT(IronBalloonZombie, BalloonZombie, FIELD(bucketNut), FIELD(Petals1), FIELD(Petals2));

/// Fires iron peas from under its lantern, and on foot.
class IronBalloonZombie2 : public IronBalloonZombie {
 public:
  void Created() override {
    IronBalloonZombie::Created();
    attributeCountDown = kShotInterval;
  }
  // The countdown is set again on each shot, so shots keep coming every interval. This only starts
  // the clip, and the pea leaves in `AnimShoot`.
  void AttributeEvent() override {
    attributeCountDown = kShotInterval;
    anim->SetTrigger("shoot");
  }
  // It has only the plain lantern's rule, and its helmet comes off at once.
  int FirstArmorTakeDamage(int theDamage) override { return BalloonZombie::FirstArmorTakeDamage(theDamage); }
  void Fall() override { BalloonZombie::Fall(); }

  void AnimShoot() {
    // Checked when the pea leaves, as the zombie may have lost the ability to shoot since the clip
    // began.
    if (!CanShoot() || !shoot) return;
    Fire({.from = shoot->Position(), .type = BulletType::IronPea, .damage = kIronPeaDamage});
  }
};
COMPONENT(IronBalloonZombie2, IronBalloonZombie, EVENT(AnimShoot));
