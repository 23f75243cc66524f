// The airships, their falling bombs, and the spider machine that rises to lead them.

#include "zombies/special/airships.h"

#include "engine/animation/state_hook.h"
#include "zombies/core/zombie_kit.h"

namespace {

constexpr float kDrift = 0.1f, kWindproofDrift = 0.5f;
constexpr float kRidgeX = 1.5f, kRoofSlope = 0.22f;
constexpr float kChillBeyondFreeze = 10;
constexpr int kCrashDamage = 1000;
constexpr float kCrashRadius = 2;
constexpr int kDownedAfter = 9;  // magnet thorns
constexpr float kBombLife = 1;
constexpr Vec2 kBombBox{1.5f, 1.5f};

/// Zombies that a charmed airship's bombs cannot reach.
bool IsOutOfReach(ZombieStatus status) {
  using enum ZombieStatus;
  return OneOf(status, Dying, Flying, Miner_digging, Polo_bigJump, Boss, Bungi_wating, Bungi_down, Bungi_up);
}

Vec2 CentreOf(const Zombie& zombie) { return zombie.col ? zombie.col->Bounds().Center() : zombie.Ground(); }

// Used both to decide on a throw and to pick whom the blast hurts, so an airship does not waste
// its load on a zombie that the bomb would spare.
bool CanBeBombed(const Zombie& zombie, int row) {
  return zombie.theZombieRow == row && !zombie.isMindControlled && !IsOutOfReach(zombie.theStatus);
}

}  // namespace

/// Falls faster and faster, and goes off a second after it was let go.
class KirovBomb : public Component {
 public:
  float existTime = 0;
  bool explode = false;
  int bombRow = 0;
  int bombDamage = 1000;
  bool fromHypno = false;  // it hurts zombies

  void Frame() override {
    if (!GameAPP::InGame() || explode) return;
    existTime += Clock::Delta();
    // The time since release doubles as the falling speed. After half a second it falls at half a
    // unit a second, and in its whole second it covers about half a unit.
    node->Move({0, -existTime * Clock::Delta()});
    if (existTime <= kBombLife) return;
    Explode();
    Destroy(node);
  }

  void Explode() {
    // Marks the bomb as spent before any damage is dealt, so a second call does nothing.
    if (std::exchange(explode, true)) return;
    const Vec2 at = node->Position();
    GameAPP::PlaySound(Sound::Explosion);
    ScreenShake::TriggerShake(0.05f);
    CreateParticle::SetParticle(Particle::BombKirov, at, bombRow);
    if (!fromHypno) {
      for (const auto plant : Physics::InBox<Plant>(at, kBombBox, LayerMaskMgr::plants)) {
        // The box is 1.5 units high and can reach into the next rows, so the row is checked for
        // each plant.
        if (plant->thePlantRow != bombRow || plant->IsDoomed()) continue;
        plant->TakeDamage(bombDamage, DamageType::JackboxExplode);
        plant->FlashOnce();
      }
      return;
    }
    for (const auto zombie : Physics::InBox<Zombie>(at, kBombBox, LayerMaskMgr::enemies)) {
      if (CanBeBombed(*zombie, bombRow)) zombie->TakeDamage(DmgType::Explode, bombDamage, false);
    }
  }
};
COMPONENT(KirovBomb, Component, FIELD(bombRow), FIELD(bombDamage), FIELD(fromHypno));

void KirovAirship::Created() {
  Zombie::Created();
  ChangeStatus(ZombieStatus::Flying);
}

void KirovAirship::FirstFrame() {
  Zombie::FirstFrame();
  if (GameAPP::InGame()) PlayMachineSound();
}

void KirovAirship::PlayMachineSound() {
  GameAPP::PlaySound(GameAPP::ra2Sound ? Sound::AirshipReporting : Sound::IceMachine, 1);
}

// Once the magnets have it, it only comes down.
void KirovAirship::PhysicsStep() {
  Zombie::PhysicsStep();
  // Each throw is a cycle. `BombUpdate` calls `Throw`, which clears `existBomb`, then the clip's
  // events call `CreateBomb` and later `ReplaceBomb`, which allows the next one. At 9 thorns it
  // still bombs, and at 10 it stops.
  if (existBomb && GameAPP::InGame() && !IsDoomed() && statusLevel <= kDownedAfter) BombUpdate();
}

// Sets the body's velocity and leaves the moving to physics, in place of the base's walking and
// footing.
void KirovAirship::PositionUpdate() {
  const float factor = Lawnf::TravelDebuff(Debuff::Kirov_windproof) ? kWindproofDrift : kDrift;
  const float speed = factor * theSpeed;
  Vec2 velocity{towards == Towards::Right ? speed : -speed, 0};
  // Left of the ridge it follows the roof. Drifting left at 0.1 it sinks at 0.022, and a charmed
  // one going right climbs at the same rate.
  if (board->boardTag.isRoof && ColliderPosition().x < kRidgeX) velocity.y = velocity.x * kRoofSlope;
  rb->velocity = velocity;
}

void KirovAirship::BombUpdate() {
  if (isMindControlled ? HasZombieBelow() : HasPlantBelow()) Throw();
}

// Looks for a living plant of its own row in a box one unit wide. A `PickaxeStar` does not set off
// a throw, though a bomb dropped for another plant can still hurt it.
bool KirovAirship::HasPlantBelow() const {
  return static_cast<bool>(
      Physics::InBox<Plant>(Ground(), {1, 1}, LayerMaskMgr::plants).FirstWhere([this](Ref<Plant> plant) {
        return plant->thePlantRow == theZombieRow && !plant->IsDoomed() &&
               plant->thePlantType != PlantType::PickaxeStar;
      }));
}

bool KirovAirship::HasZombieBelow() const {
  return static_cast<bool>(
      Physics::InBox<Zombie>(Ground(), {1, 1}, LayerMaskMgr::enemies).FirstWhere([this](Ref<Zombie> zombie) {
        return CanBeBombed(*zombie, theZombieRow);
      }));
}

// The load is marked as gone here and not when the bomb appears, or each physics step until then
// would trigger the throw again.
void KirovAirship::Throw() {
  anim->SetTrigger("throw");
  existBomb = false;
  GameAPP::PlayOneOf(Sound::Throw, Sound::Throw2);
}

void KirovAirship::CreateBomb() {
  // The clip's event can still arrive when the airship is already dying.
  if (IsDying()) return;
  DropBomb(ItemType::KirovBomb, "Bomb");
}

// A missing template means no bomb, and a missing point means that it falls from the ground
// position. Row and side are copied now, so the bomb keeps them even if the airship is charmed or
// destroyed while it falls.
void KirovAirship::DropBomb(ItemType look, Name from) {
  const Template prefab = GameAPP::itemPrefab[look];
  if (!prefab) return;
  const Ref<Node> point = node->Find(from);
  const Ref<Node> bomb = prefab.Copy({.parent = board->node, .at = point ? point->Position() : Ground()});
  bomb->SetMirrored(false);
  const auto fuse = bomb->Add<KirovBomb>();
  fuse->bombRow = theZombieRow;
  fuse->fromHypno = isMindControlled;
  bomb->GetOrAdd<SortingGroup>()->sortingLayer = RowLayer(Row::Bullet, theZombieRow);
}

// A normal death is turned into a removal, so it plays no death animation. The explosion in
// `DieEvent` takes its place.
void KirovAirship::Die(ZombieDeath reason) {
  Zombie::Die(reason == ZombieDeath::Normal ? ZombieDeath::Removed : reason);
}

void KirovAirship::DieEvent(ZombieDeath) {
  GameAPP::PlaySound(Sound::Explosion);
  // An airship brought down by magnets is already low, so its explosion is placed lower and
  // further left than that of one in the air.
  const bool downed = statusLevel > kDownedAfter;
  Emit(Particle::MachineExplode, downed ? Vec2{-1, 0.3f} : Vec2{0, 1.5f});
}

// The first three children are the looks for whole, worn and spent. With a full health of 3000,
// 1999 shows the second and 999 the third. At stage 0 nothing is switched, so healing back above
// two thirds keeps the look it had.
void KirovAirship::BodyTakeDamage(int theDamage) {
  theHealth -= theDamage;
  const float third = theMaxHealth / 3.f;
  const int stage = theHealth < third ? 2 : theHealth < 2 * third ? 1 : 0;
  for (int i = 0; i < std::min(node->ChildCount(), 3); ++i) {
    if (stage > 0) node->Child(i)->SetActive(i == stage);
  }
}

void KirovAirship::SetMindControl(int controlLevel) {
  Zombie::SetMindControl(controlLevel);
  // The base decides whether the charm takes hold, so it turns round only if it did.
  if (isMindControlled) Face(Towards::Right);
}

// It cannot be frozen. The freeze becomes a chill that lasts 10 longer.
void KirovAirship::SetFreeze(float time) { SetCold(time + kChillBeyondFreeze); }

void KirovAirship::CrashEvent() {
  if (IsDying()) return;
  AoeDamage::MidBomb(Ground(), kCrashRadius, LayerMaskMgr::enemies, theZombieRow, kCrashDamage);
  Die(ZombieDeath::Removed);
}

COMPONENT(KirovAirship, Zombie, EVENT(CreateBomb), EVENT(ReplaceBomb), EVENT(CrashEvent));

/// Drops a bomb thrower each time it has reloaded.
class SuperKirov : public KirovAirship {
 public:
  void Created() override {
    // Skips the parent's `Created` and sets the flying status itself. Starting at -10, it must
    // take 20 thorns instead of 10 before `statusLevel` passes the limit.
    Zombie::Created();
    statusLevel = -10;
    ChangeStatus(ZombieStatus::Flying);
  }
  // It looks for no target, so it throws whenever it is loaded.
  void BombUpdate() override { Throw(); }
  // The thrower takes the airship's side and row. The debuff strengthens only those that are not
  // charmed.
  void CreateBomb() override {
    if (IsDying()) return;
    const float x = Ground().x;
    const Ref<Zombie> thrower =
        isMindControlled ? CreateZombie::SetZombieWithMindControl(theZombieRow, ZombieType::SuperBombThrower, x, false)
                         : CreateZombie::SetZombie(theZombieRow, ZombieType::SuperBombThrower, x);
    if (thrower && !isMindControlled && Lawnf::TravelDebuff(Debuff::Kirov_toughWingmen)) {
      Lawnf::SetZombieHealth(thrower, 50);
    }
  }
};
COMPONENT(SuperKirov, KirovAirship);

/// A spider machine that goes off where it lands.
class SpiderWeapon : public Component {
 public:
  int theRow = 0;
  bool isMindControl = false;  // it bursts on the player's side
  Ref<Board> board;
  Ref<Body> rb;

  void Created() override { rb = node->Get<Body>(); }
  // It compares its own height with the land at its x each frame, so it goes off on reaching the
  // ground whether or not it has touched anything.
  void Frame() override {
    if (!GameAPP::InGame() || IsDoomed()) return;
    const Vec2 at = node->Position();
    if (at.y > Mouse::GetLandY(at.x, theRow)) return;
    Explode();
    Destroy(node);
  }
  void Explode() { Lawnf::ZombieExplode(node->Position(), isMindControl, theRow, DamageType::JackboxExplode); }
};
COMPONENT(SpiderWeapon, Component, FIELD(theRow), FIELD(isMindControl));

/// Walks as a spider machine that crushes plants, and rises into the air once it has lost a third of its health.
class UltimateKirovZombie : public Zombie {
 public:
  Template weaponPrefab;

  // The first call for airships comes one full interval after it appears.
  void Created() override {
    Zombie::Created();
    attributeCountDown = kCallInterval;
  }
  void AttributeEvent() override {
    // The countdown is renewed before the status check, so it keeps running on foot and calls
    // begin by themselves once the machine flies. Each call brings one airship to every row.
    attributeCountDown = kCallInterval;
    if (theStatus != ZombieStatus::Flying) return;
    anim->SetTrigger("shoot");
    for (int row = 0; row < board->rowNum; ++row) CreateZombie::SetZombie(row, ZombieType::SuperKirov, kCallX);
  }
  // It crushes only while it walks. Rising or flying, it passes over the plants.
  void ContactStay(Ref<Collider> other) override {
    if (theStatus == ZombieStatus::Default) CrashEntity(other, false);
  }
  void SetFreeze(float time) override {
    if (theStatus == ZombieStatus::Default) Zombie::SetFreeze(time);
  }
  // Nothing hurts it during the rise. At other times the cap comes after the base's own reckoning,
  // so a hit worth 8000 counts as 5000.
  int GetDamage(int theDamage, bool fix) override {
    if (theStatus == ZombieStatus::Spider_raising) return 0;
    return std::min(Zombie::GetDamage(theDamage, fix), kMostPerHit);
  }
  void BodyTakeDamage(int theDamage) override {
    theHealth -= theDamage;
    const int twoThirds = 2 * theMaxHealth / 3;
    // With a full health of 9000, a hit that leaves 4500 starts the rise and puts health back to
    // 6000, so no single hit can skip the second phase. The new status keeps this from happening
    // twice.
    if (theStatus == ZombieStatus::Default && theHealth < twoThirds) {
      anim->SetTrigger("fly");
      ChangeStatus(ZombieStatus::Spider_raising);
      theHealth = static_cast<float>(twoThirds);
    }
    // Health may have just been set to exactly two thirds, so `<=` is needed for the worn look to
    // appear as the rise begins.
    const int stage = theHealth < theMaxHealth / 3 ? 2 : theHealth <= twoThirds ? 1 : 0;
    if (stage > 0) {
      for (const auto part : changeSprites) ShowStage(part, stage);
    }
  }
  // Charring is taken as explosion damage, in place of the base's own handling.
  void Charred(int damage, bool fix) override { TakeDamage(DmgType::Explode, damage, fix); }
  void SetMindControl(int) override {}
  void Buttered(float, bool) override {}
  void KnockBack(float, KnockBackReason) override {}
  // Only being mown keeps its own reason. Every other death becomes a removal, with the explosion
  // from `DieEvent`.
  void Die(ZombieDeath reason) override { Zombie::Die(reason == ZombieDeath::Mown ? reason : ZombieDeath::Removed); }
  void DieEvent(ZombieDeath) override {
    GameAPP::PlaySound(Sound::Explosion);
    CreateParticle::SetParticle(Particle::MachineExplode, CentreOf(*this) + Vec2{0, 0.6f}, theZombieRow);
  }

  void AnimShoot() {
    if (IsDying() || !weaponPrefab || !shoot) return;
    const Ref<Node> copy = weaponPrefab.Copy({.parent = board->node, .at = shoot->Position()});
    const auto weapon = copy ? copy->Get<SpiderWeapon>() : nullptr;
    // A copy without the weapon component would never go off, so it is destroyed at once.
    if (!weapon) return Destroy(copy);
    weapon->isMindControl = isMindControlled;
    weapon->board = board;
    weapon->theRow = theZombieRow;
    copy->GetOrAdd<SortingGroup>()->sortingLayer = RowLayer(Row::Bullet, theZombieRow);
    if (weapon->rb) weapon->rb->velocity = {towards == Towards::Right ? kShotSpeed : -kShotSpeed, 0};
    GameAPP::PlayOneOf(Sound::Throw, Sound::Throw2);
  }

 private:
  static constexpr float kCallInterval = 3, kCallX = 9.9f, kShotSpeed = 4;
  static constexpr int kMostPerHit = 5000;
};
COMPONENT(UltimateKirovZombie, Zombie, FIELD(weaponPrefab), EVENT(AnimShoot));

/// Ends the spider machine's rise.
class Spider_raising : public StateHook {
 public:
  // Leaving the clip's state is what ends the immunity in `GetDamage` and lets `AttributeEvent`
  // call airships. The clip must therefore reach its end or be left for the fight to go on.
  void Exit(Animator& animator) override {
    const auto zombie = animator.node->Get<Zombie>();
    if (!zombie) return;
    zombie->ChangeStatus(ZombieStatus::Flying);  // a dying one keeps dying
    GameAPP::PlaySound(Sound::Explosion);
    CreateParticle::SetParticle(Particle::MachineExplode, CentreOf(*zombie), zombie->theZombieRow);
  }
};
STATE_HOOK(Spider_raising);
