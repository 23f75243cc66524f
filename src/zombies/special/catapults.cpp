// The catapult carts, which lob their load at the plants from afar, and the bomb thrower that the airships drop.

#include "engine/particles/particle_system.h"
#include "zombies/core/zombie_kit.h"
#include "zombies/special/airships.h"
#include "zombies/special/drown_zombies.h"

namespace {

constexpr int kBasketballs = 25;
constexpr int kShotDamage = 60;
constexpr float kLobSeconds = 2;
constexpr float kSearchInset = 2;  // from the right edge of the board
constexpr float kWreckSeconds = 2;
constexpr int kWreckSmokeOrder = 40;
constexpr int kCherriesFrom = 20;  // missiles left before the shot

/// The children that show the load: the last four balls on the pile.
constexpr int kPileFirst = 3, kPileLast = 6;

/// Shows a part's first child in place of its own picture.
void ShowWorn(Ref<Node> part) { Zombie::ShowStage(part, 1); }

// Takes a null node or an index past the last child and answers null for both, so calls can be
// nested as in KillByCaltrop.
Ref<Node> ChildOf(Ref<Node> node, int index) {
  return node && index < node->ChildCount() ? node->Child(index) : nullptr;
}

}  // namespace

/// Lobs basketballs at the plant farthest from it, and drives on once they are gone.
class CatapultZombie : public Zombie {
 public:
  // Mirrors the animator's "shooting" flag; SearchPlantUpdate and StopShooting change the two
  // together.
  bool shooting = false;
  Ref<Plant> _target;
  // DrownCatapultZombie counts volleys in this instead of balls.
  int basketballNum = kBasketballs;

  void Frame() override {
    if (GameAPP::InGame()) {
      const bool inReach = Ground().x < board->boardMaxX - kSearchInset;
      // The search runs every frame while all of this holds. Once a part of it fails, StopShooting
      // runs a single time, because it clears shooting.
      if (!isMindControlled && inReach && basketballNum > 0 && !beforeDying && !IsDying()) {
        SearchPlantUpdate();
      } else if (shooting) {
        StopShooting();
      }
    }
    Zombie::Frame();
  }

  void SearchPlantUpdate() {
    const float centre = ColliderPosition().x, from = Ground().x;
    Ref<Plant> farthest;
    // Lower than any distance, so a plant right under the cart still counts.
    float most = -1;
    for (const auto plant : board->plantArray) {
      if (!IsTarget(*plant, centre)) continue;
      const float distance = std::abs(plant->Ground().x - from);
      if (distance > most) {
        most = distance;
        farthest = plant;
      }
    }
    if (!farthest) {
      if (shooting) StopShooting();
      return;
    }
    if (!shooting) {
      shooting = true;
      anim->SetBool("shooting", true);
    }
    // A target is kept until it is shot at or doomed, even if a farther plant turns up meanwhile.
    if (!_target || _target->IsDoomed()) _target = farthest;
  }

  void ContactStay(Ref<Collider> other) override {
    if (!beforeDying && !IsDying()) CrashEntity(other, false);
  }

  void BodyTakeDamage(int theDamage) override {
    theHealth -= theDamage;
    // Strictly below half, in whole numbers: with a maximum of 501 the half is 250, and the worn
    // parts appear at 249.
    if (theHealth < theMaxHealth / 2) {
      ShowWorn(ChildOf(node, 1));
      ShowWorn(ChildOf(node, 2));
    }
    if (theHealth <= 0) Die(ZombieDeath::Removed);
  }

  void Die(ZombieDeath reason) override { Zombie::Die(reason == ZombieDeath::Mown ? reason : ZombieDeath::Removed); }
  void DieEvent(ZombieDeath) override {
    GameAPP::PlaySound(Sound::Explosion);
    Emit(Particle::MachineExplodeBrown, {0, 0.6f});
  }

  void KillByCaltrop() override {
    if (beforeDying || IsDying()) return;
    Wreck();
    // A battered cart only smokes once it is wrecked.
    if (const auto smoke = ChildOf(ChildOf(node, 1), 0)) {
      smoke->SetActive(true);
      for (const auto system : smoke->GetAllInTree<ParticleSystem>()) {
        system->node->SetActive(true);
        system->sortingLayer = RowLayer(Row::Zombie, theZombieRow);
        system->sortingOrder = kWreckSmokeOrder;
      }
    }
  }

  // Die turns this Normal into Removed, as it does every reason but Mown.
  void DieAndExplde() { Die(ZombieDeath::Normal); }

  /// The throwing clip's event.
  virtual void AnimShoot() {
    // The target may be lost between the start of the throw and this event. No ball is spent then,
    // and shooting stays on, so the next search can pick another plant or stop the cart's
    // throwing.
    if (isMindControlled || !_target || _target->IsDoomed()) return StopAiming();
    Lob(BulletType::Basketball);
    --basketballNum;
    AfterShot();
  }

 protected:
  // The last test leaves out plants that the cart has already passed: with centre at 6, a plant at
  // 6 qualifies and one at 6.5 does not.
  bool IsTarget(const Plant& plant, float centre) const {
    return plant.thePlantRow == theZombieRow && !plant.IsDoomed() && !plant.plantTag.flyingPlant &&
           !plant.plantTag.caltropPlant && plant.thePlantType != PlantType::PickaxeStar && plant.Ground().x <= centre;
  }

  // The caller must have checked _target, since its position is read here. The missile is aimed at
  // the spot where the plant stands now, with the speed and gravity worked out for a flight of 2
  // seconds.
  void Lob(BulletType missile) {
    const Vec2 from = shoot ? shoot->Position() : ColliderPosition();
    const auto bullet = CreateBullet::SetBullet(from + Vec2{0, 1}, theZombieRow, missile, MoveWay::Throw);
    bullet->isZombieBullet = true;
    bullet->theBulletDamage = kShotDamage;
    const Vec2 aim = _target->Ground();
    const ::Lob lob = Lawnf::CalculateProjectileParameters(from, 1, aim, 2, aim, kLobSeconds);
    bullet->Vx = lob.velocity.x;
    bullet->Vy = lob.velocity.y;
    bullet->detaVy = lob.gravity;
    // Clearing it makes the next search choose the farthest plant afresh for each shot.
    _target = nullptr;
    GameAPP::PlaySound(Sound::Basketball);
  }

  /// What the pile shows, and whether it drives on.
  void AfterShot() {
    if (basketballNum == 0) return DriveOn();
    if (basketballNum >= 1 && basketballNum <= 4) {
      // The shot is already taken off the count: with 4 left this hides child 7 - 4 = 3, and with
      // 1 left child 6.
      if (const auto ball = ChildOf(node, kPileLast + 1 - basketballNum)) ball->SetActive(false);
    }
  }

  // With no load left, Frame no longer searches, so the cart does not stop to shoot again.
  void DriveOn() {
    StopShooting();
    anim->SetTrigger("walk2");
  }

  void Wreck() {
    anim->SetTrigger("shake");
    anim->SetTrigger("GoDie");
    if (col) col->SetEnabled(false);
    beforeDying = true;
    StopShooting();
    const Ref<CatapultZombie> self = this;
    // The board holds the timer, and the cart can be gone before it fires, for instance when it is
    // mown, so the handle is tested first.
    board->After(kWreckSeconds, [self] {
      if (self) self->DieAndExplde();
    });
  }

 private:
  void StopAiming() { _target = nullptr; }
  void StopShooting() {
    anim->SetBool("shooting", false);
    _target = nullptr;
    shooting = false;
  }
};
COMPONENT(CatapultZombie, Zombie, EVENT(AnimShoot));

/// Five basketballs, and then cherry bombs.
class CherryCatapultZombie : public CatapultZombie {
 public:
  void AnimShoot() override {
    if (isMindControlled || !_target || _target->IsDoomed()) {
      _target = nullptr;
      return;
    }
    // This reads the count before the shot: 25 down to 21 give five basketballs, and from 20 on it
    // throws cherries.
    Lob(basketballNum > kCherriesFrom ? BulletType::Basketball : BulletType::SuperCherry);
    --basketballNum;
    AfterShot();
    // The count is now one lower. With 24 left, child 3 + 25 - 1 - 24 = 3 changes its picture, and
    // with 21 left child 6 does. At 20 the animator gets "shoot2" and children 7 and 8 change. The
    // last shots then hide children 3 to 6 through AfterShot.
    if (basketballNum > kCherriesFrom && basketballNum < kBasketballs) {
      ShowWorn(ChildOf(node, kPileFirst + kBasketballs - 1 - basketballNum));
    } else if (basketballNum == kCherriesFrom) {
      anim->SetBool("shoot2", true);
      ShowWorn(ChildOf(node, 7));
      ShowWorn(ChildOf(node, 8));
    }
  }
};
COMPONENT(CherryCatapultZombie, CatapultZombie);

namespace {

constexpr int kVolleys = 2, kTridentsAVolley = 14;
constexpr Vec2 kVolleySpread{0.5f, 0.3f};

// While this debuff is on, freezing, cold and butter are not passed on to the base class.
bool IsSteadfast() { return Lawnf::TravelDebuff(Debuff::Drownpult_immune); }

}  // namespace

/// Fires two volleys of tridents flat along its row, and drives on.
class DrownCatapultZombie : public CatapultZombie {
 public:
  RefList<Node> weapons, weapons2;  // the two loads on the cart
  RefList<Node> damaged;            // what shows the wreck at half health

  void Created() override {
    CatapultZombie::Created();
    basketballNum = kVolleys;
  }

  void BodyTakeDamage(int theDamage) override {
    theHealth -= theDamage;
    if (theHealth < theMaxHealth / 2) {
      for (const auto part : damaged) ShowWorn(part);
    }
    if (theHealth <= 0) Die(ZombieDeath::Removed);
  }

  void SetFreeze(float time) override {
    if (!IsSteadfast()) CatapultZombie::SetFreeze(time);
  }
  void SetCold(float time) override {
    if (!IsSteadfast()) CatapultZombie::SetCold(time);
  }
  void Buttered(float time, bool sprite) override {
    if (!IsSteadfast()) CatapultZombie::Buttered(time, sprite);
  }

  void FirstArmorBroken() override {
    const int stage = WearStage(theFirstArmorHealth, theFirstArmorMaxHealth, Thirds::Between);
    if (stage > 0) ShowStage(theFirstArmor, stage);
  }
  // A spent shell stays on the cart.
  int FirstArmorTakeDamage(int theDamage) override { return WearDownFirstArmor(theDamage); }

  void KillByCaltrop() override {
    if (!beforeDying && !IsDying()) Wreck();
  }

  void AnimShoot() override {
    if (basketballNum <= 0) return;
    --basketballNum;
    // The tridents fly along the row, so no target is needed, and a volley goes off even if the
    // plant that started it is gone. A charmed cart uses up the volley without firing.
    if (!isMindControlled) {
      const Ref<Node> point = node->Find("Shoot");
      const Vec2 at = point ? point->Position() : ColliderPosition();
      for (int i = 0; i < kTridentsAVolley; ++i) {
        SetWeapon(at.x + Random::Float(-kVolleySpread.x, kVolleySpread.x),
                  at.y + Random::Float(-kVolleySpread.y, kVolleySpread.y));
      }
    }
    GameAPP::PlaySound(Sound::Basketball);
    // AfterShot is not called here; Frame sees that the count is 0 and stops the shooting. Two
    // volleys of 14 make 28 tridents in all.
    if (basketballNum == 0) DestoryWeapon2();
  }

  void SetWeapon(float x, float y) {
    const Template look = Template::Find("Zombies/Zombie_drown/weapon");
    const Ref<Node> copy = look ? look.Copy({.parent = board->node, .at = Vec2{x, y}}) : nullptr;
    if (!copy) return;
    copy->GetOrAdd<SortingGroup>()->sortingLayer = RowLayer(Row::Bullet, theZombieRow);
    const auto trident = copy->GetOrAdd<DrownWeapon>();
    trident->theRow = theZombieRow;
    trident->horizontal = true;
  }

  // Runs after the last volley, while the other load goes at the AnimRelodeOver event. Both lists
  // are emptied so that they keep no handles to destroyed nodes.
  void DestoryWeapon2() {
    for (const auto trident : weapons2) Destroy(trident);
    weapons2.clear();
  }
  void AnimRelodeOver() {
    for (const auto trident : weapons) Destroy(trident);
    weapons.clear();
  }
};
COMPONENT(DrownCatapultZombie, CatapultZombie, FIELD(weapons), FIELD(weapons2), FIELD(damaged), EVENT(AnimRelodeOver));

/// Dropped by the great airship: drifts along its row and bombs the plants below.
class BombThrower : public KirovAirship {
 public:
  Ref<Node> patels1, patels2;  // the blades, calm and straining in a gust

  void Created() override {
    KirovAirship::Created();
    statusLevel = kMagnetHitsSpared;
  }
  // Nothing slows it: it keeps its first speed.
  void MoveUpdate() override { rb->velocity = {theSpeed * (isMindControlled ? kDrift : -kDrift), 0}; }
  void TakeDamage(DmgType theDamageType, int theDamage, bool fix) override {
    // A charmed one takes no damage through this method.
    if (!isMindControlled) KirovAirship::TakeDamage(theDamageType, theDamage, fix);
  }
  void BodyTakeDamage(int theDamage) override { theHealth -= theDamage; }
  void PlayMachineSound() override {}
  void CreateBomb() override {
    if (!IsDying()) DropBomb(ItemType::SuperBomb, "Superbomb_1");
  }

 private:
  static constexpr int kMagnetHitsSpared = 7;
  // A share of theSpeed: at a theSpeed of 2 it moves 1 unit a second, to the left, or to the right
  // once charmed.
  static constexpr float kDrift = 0.5f;
};
COMPONENT(BombThrower, KirovAirship, FIELD(patels1), FIELD(patels2));
