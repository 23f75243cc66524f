// The drowned zombies that throw tridents, and the tridents.

#include "zombies/special/drown_zombies.h"

#include <numbers>

#include "engine/animation/state_hook.h"
#include "engine/assets/template.h"
#include "zombies/core/zombie_kit.h"

namespace {

constexpr Vec2 kThrowFrom{-2, 3.1f};  // from the thrower's ground point
constexpr float kThrowAngle = -17;
constexpr float kOutOfReach = 6;  // it aims only at plants further than this
// In seconds. The huge trident begins to flash at 25 and the flash lasts 5, so it ends as the
// trident blows up at 30.
constexpr float kLobLife = 3, kHugeFlashFrom = 25, kHugeLife = 30, kFlashTime = 5;
constexpr int kMostStoppedShots = 300;
constexpr int kHardestHit = 5000;
constexpr int kHugeDamage = 1000000, kBalancedDamage = 20, kLeastDamage = 60;

// The same conditions as in LetGo, but it leaves the held trident alone.
bool Thrown(const Zombie& thrower) { return !thrower.isMindControlled && !thrower.beforeDying && !thrower.IsDying(); }

/// The plant that its trident is aimed at, or none.
Ref<Plant> ChooseTarget(const Zombie& thrower) {
  // A thrower at x = 9 considers only plants left of x = 3.
  const float reach = thrower.Ground().x - kOutOfReach;
  const auto candidates = thrower.board->plantArray.Where([&](Ref<Plant> plant) {
    return plant->thePlantRow == thrower.theZombieRow && plant->Ground().x < reach && DrownZombie::CheckPlant(plant);
  });
  if (candidates.empty()) return {};
  // This choice comes before the umbrella's, so under this debuff an umbrella draws no trident
  // except by chance.
  if (Lawnf::TravelDebuff(Debuff::Trident_randomTarget)) {
    const RefList<Plant> live = candidates.Where([](Ref<Plant>) { return true; });
    return live[Random::Below(live.size())];
  }
  // An umbrella draws the trident wherever it stands among the candidates. The achievement comes
  // with the aiming, whether or not the trident lands.
  if (const auto umbrella = candidates.FirstWhere([](Ref<Plant> plant) {
        return OneOf(plant->thePlantType, PlantType::EmeraldUmbrella, PlantType::SuperUmbrella);
      })) {
    AchievementManager::UnlockAchievement(Achievement::EmeraldUmbrella);
    return umbrella;
  }
  // Tridents fly to the left, so the highest column is the nearest. Within one column the first
  // plant found wins.
  Ref<Plant> nearest;
  for (const auto plant : candidates) {
    if (!nearest || plant->thePlantColumn > nearest->thePlantColumn) nearest = plant;
  }
  return nearest;
}

/// The ordinary trident, ahead of and above the thrower.
Ref<DrownWeapon> LobTrident(const Zombie& thrower) {
  const Ref<Node> copy = Template::Load("Zombies/Zombie_drown/weapon").Copy({.parent = thrower.board->node});
  copy->SetPosition(thrower.Ground() + kThrowFrom);
  copy->SetAngle(kThrowAngle);
  // The row, and the target that Aim adds, must be set before the trident's FirstFrame, which
  // works out its flight from them.
  const auto weapon = copy->GetOrAdd<DrownWeapon>();
  weapon->theRow = thrower.theZombieRow;
  return weapon;
}

// The sound plays even when no trident was made. Without a target the trident still flies, on the
// fixed course that FirstFrame gives it.
void Aim(const Zombie& thrower, Ref<DrownWeapon> weapon) {
  GameAPP::PlayOneOf(Sound::Throw, Sound::Throw2);
  if (!weapon) return;
  if (const auto plant = ChooseTarget(thrower)) weapon->target = plant->node;
}

/// A plant of its row that it may throw at on touching.
bool IsTouchTarget(const Zombie& thrower, Ref<Collider> other) {
  // Looser than CheckPlant: pumpkins, pots and flying plants also set off a throw on touch, though
  // the trident is then aimed by ChooseTarget and may go to another plant.
  const auto plant = other->Get<Plant>();
  return plant && plant->thePlantRow == thrower.theZombieRow && !TypeMgr::IsCaltrop(plant->thePlantType);
}

void LoseHeldArm(Ref<Node> arm) {
  arm->Get<SpriteRenderer>()->sprite = Sprite::Load("Zombies/Zombie_drown/losearm");
  arm->SetScale(1.5f);
}

/// Begins a throw, unless one is under way or it is dying. Both throwers keep `isThrow`.
template <class Thrower>
void BeginThrow(Thrower& thrower) {
  // Nothing in these classes clears isThrow, so this starts a single throw. Repeated ones come
  // from FootballDrownShoot, which plays the clip directly.
  if (thrower.IsDying() || thrower.isThrow) return;
  thrower.isThrow = true;
  thrower.anim->SetTrigger("throw");
}

/// At the throw's event: lets the held trident go, unless the thrower is charmed or dying.
template <class Thrower>
bool LetGo(Thrower& thrower) {
  // Asked again here because the thrower may have been charmed or struck down between the start of
  // the clip and this event.
  if (thrower.isMindControlled || thrower.beforeDying || thrower.IsDying()) return false;
  if (thrower.held) thrower.held->SetActive(false);
  return true;
}

}  // namespace

// The drowned zombie.

bool DrownZombie::CheckPlant(Ref<Plant> plant) {
  return plant && !plant->invincible && !plant->plantTag.pumpkinPlant && !plant->plantTag.flyingPlant &&
         !plant->plantTag.potPlant;
}

void DrownZombie::FirstFrame() {
  Zombie::FirstFrame();
  throwTime = static_cast<float>(Random::Int(5, 9));
}

void DrownZombie::Frame() {
  Zombie::Frame();
  // The wait runs only during play, and a spent one stays at or below zero, so the timer asks for
  // a throw just once.
  if (!GameAPP::InGame() || throwTime <= 0 || isThrow || isMindControlled || beforeDying) return;
  if ((throwTime -= Clock::Delta()) <= 0) StartThrow();
}

void DrownZombie::ChangeArmSpirte(Ref<Node> arm) { LoseHeldArm(arm); }

// Until a throw has begun the base contact is held back, so it does not start to eat. Touching a
// plant begins the throw at once, whatever is left of throwTime.
void DrownZombie::ContactStay(Ref<Collider> other) {
  if (isThrow) return Zombie::ContactStay(other);
  if (!isMindControlled && IsTouchTarget(*this, other)) StartThrow();
}

void DrownZombie::StartThrow() { BeginThrow(*this); }

void DrownZombie::AnimThrow() {
  if (LetGo(*this)) Aim(*this, LobTrident(*this));
}
COMPONENT(DrownZombie, Zombie, FIELD(held), EVENT(AnimThrow));

// The drowned runner.

void FootballDrown::FirstFrame() {
  TallNutFootballZ::FirstFrame();
  throwTime = static_cast<float>(Lawnf::EveBalaced() ? Random::Int(9, 17) : Random::Int(3, 5));
}

void FootballDrown::Frame() {
  TallNutFootballZ::Frame();
  if (!GameAPP::InGame() || throwTime <= 0 || isThrow || isMindControlled || IsDying()) return;
  if ((throwTime -= Clock::Delta()) <= 0) StartThrow();
}

void FootballDrown::ChangeArmSpirte(Ref<Node> arm) { LoseHeldArm(arm); }

void FootballDrown::ContactStay(Ref<Collider> other) {
  if (isThrow) return TallNutFootballZ::ContactStay(other);
  // A plant with a ladder sets off no throw. IsTouchTarget must come before the ladder test, since
  // it proves that there is a plant to ask.
  if (isMindControlled || !IsTouchTarget(*this, other) || other->Get<Plant>()->GetLadder()) return;
  StartThrow();
}

void FootballDrown::FirstArmorBroken() {
  WearFirstArmor(SpriteId::FootballDrownDamage1, SpriteId::FootballDrownDamage2, Thirds::BelowExactly);
}

Ref<DrownWeapon> FootballDrown::SetWeapon() { return LobTrident(*this); }

void FootballDrown::StartThrow() { BeginThrow(*this); }

void FootballDrown::AnimThrow() {
  // SetWeapon is virtual, so the elite shares this event and only swaps the trident. It is called
  // after LetGo agrees, so a refused throw makes none.
  if (LetGo(*this)) Aim(*this, SetWeapon());
}
COMPONENT(FootballDrown, TallNutFootballZ, FIELD(held), EVENT(AnimThrow));

namespace {

/// While an elite drowned runner lives, its kind throws again as soon as a throw ends.
class FootballDrownShoot : public StateHook {
 public:
  // Bypasses BeginThrow, which would refuse because isThrow is still set. The held trident is
  // shown again first, since LetGo hid it.
  void Exit(Animator& animator) override {
    const auto thrower = animator.node->Get<FootballDrown>();
    if (!thrower) return;
    if (thrower->IsDying()) return animator.SetTrigger("GoDie");
    if (thrower->board->ultimateFootBallDrownCount <= 0 || !Thrown(*thrower)) return;
    if (thrower->held) thrower->held->SetActive(true);
    animator.Play("throw");
  }
};
STATE_HOOK(FootballDrownShoot);

}  // namespace

/// The elite of the drowned: it calls a drowned runner into every row, and hurls a huge trident flat along its own.
class UltimateFootballDrownZombie : public FootballDrown {
 public:
  Template weapon;  // the huge trident
  Ref<Node> w;      // the one in its hand, until the first throw

  void Created() override {
    FootballDrown::Created();
    attributeCountDown = kCallAfter;
  }

  void FirstFrame() override {
    FootballDrown::FirstFrame();
    // Must follow the base call, which sets a longer wait of its own.
    throwTime = static_cast<float>(Random::Int(2, 3));
  }

  void AttributeEvent() override {
    if (isMindControlled) return;
    for (int row = 0; row < board->rowNum; ++row) CreateZombie::SetZombie(row, ZombieType::FootballDrown, kCallX);
  }

  void DieEvent(ZombieDeath reason) override {
    FootballDrown::DieEvent(reason);
    // This count keeps the drowned runners throwing and multiplies the damage of ordinary
    // tridents, so it must fall with each elite and never below zero.
    if (!isMindControlled) board->ultimateFootBallDrownCount = std::max(board->ultimateFootBallDrownCount - 1, 0);
  }

  int GetDamage(int theDamage, bool fix) override {
    // The cap applies after the base reckoning: a hit that comes to 20000 there counts as 5000.
    return std::min(FootballDrown::GetDamage(theDamage, fix), kHardestHit);
  }
  void Charred(int damage = GameStrategy::AshDamage, bool fix = false) override {
    TakeDamage(DmgType::Explode, damage, fix);
  }
  void SetMindControl(int controlLevel = 0) override {}
  void ChangeArmSpirte(Ref<Node>) override {}

  void FirstArmorBroken() override {
    const int stage = WearStage(theFirstArmorHealth, theFirstArmorMaxHealth, Thirds::Between);
    if (stage > 0) ShowStage(theFirstArmor, stage);
  }

  // Returns nothing if the template or the muzzle is absent, and Aim then only plays its sound.
  // Clearing w keeps later throws from using the destroyed node.
  Ref<DrownWeapon> SetWeapon() override {
    Destroy(w);
    w = nullptr;
    const Ref<Node> muzzle = node->Find("Shoot");
    if (!weapon || !muzzle) return {};
    const Ref<Node> copy = weapon.Copy({.parent = board->node});
    copy->SetPosition(muzzle->Position());
    copy->SetAngle(kThrowAngle);
    copy->GetOrAdd<SortingGroup>()->sortingLayer = RowLayer(Row::Bullet, theZombieRow);
    const auto trident = copy->GetOrAdd<DrownWeapon>();
    trident->theRow = theZombieRow;
    // FirstFrame reads these flags to choose the flat flight, which ignores any target that Aim
    // sets.
    trident->big = trident->horizontal = true;
    trident->obstacleType = ObstacleType::BigWeapon;
    return trident;
  }

 private:
  static constexpr float kCallAfter = 1.5f, kCallX = 9.9f;
};
COMPONENT(UltimateFootballDrownZombie, FootballDrown, FIELD(weapon), FIELD(w));

// The trident.

void DrownWeapon::FirstFrame() {
  theBallRow = theRow;
  if (horizontal) {
    vx = -Random::Float(12, 14);
    vy = big ? -2.f : -1.f;
    return;
  }
  targetPlant = target ? target->Get<Plant>() : nullptr;
  if (!targetPlant || targetPlant->IsDoomed()) {
    targetPlant = nullptr;
    vx = -10;
    vy = 5;
  } else {
    // Solves the fall for its duration, then spreads the distance over it. With vy = 4, g = 10, a
    // drop of 2.4 and 6 to cross, the time is (4 + 8) / 10 = 1.2 and vx is -5. It takes the plant
    // to lie below and to the left.
    const Vec2 to = targetPlant->Ground() - node->Position();
    distanceX = std::abs(to.x);
    distanceY = std::abs(to.y);
    duringTime = (vy + std::sqrt(2 * g * distanceY + vy * vy)) / g;
    vx = -distanceX / duringTime;
  }
  if (node->ChildCount() > 0) {
    if (const auto picture = node->Child(0)->Get<SpriteRenderer>()) {
      picture->sortingLayer = RowLayer(Row::Bullet, theRow);
      picture->sortingOrder = -10;
    }
  }
}

void DrownWeapon::Frame() {
  if (!GameAPP::InGame()) return;
  existTime += Clock::Delta();
  if (big) {
    if (existTime > kHugeFlashFrom && flashCountDown <= 0 && existTime <= kHugeLife) flashCountDown = kFlashTime;
    if (existTime > kHugeLife) {
      // The position is read before Die destroys the node, as the blast needs it.
      const Vec2 at = node->Position();
      Die();
      return Lawnf::ZombieExplode(at, false, theRow, DamageType::Default);
    }
  } else if (existTime > kLobLife) {
    return Die();
  }
  // Landing is final: the trident moves no more and strikes no plant, and a huge one begins to
  // stop shots. An ordinary one lies there until its 3 seconds are up.
  if (!land) PositionUpdate();
  if (land || node->Position().y >= Mouse::GetLandY(node->Position().x, theRow)) return;
  land = true;
  if (!big) return;
  if (const auto dirt = node->Find("dirt")) {
    dirt->SetActive(true);
    dirt->SetAngle(0);
  }
}

void DrownWeapon::PositionUpdate() {
  if (targetPlant && targetPlant->IsDoomed()) targetPlant = nullptr;
  // Having sunk to its target's ground level it hangs there for the contact. If the target is gone
  // or has changed rows, it falls on to the ground.
  if (targetPlant && targetPlant->thePlantRow == theRow && node->Position().y <= targetPlant->Ground().y) return;
  const float seconds = Clock::Delta();
  velocity = {vx, vy};
  node->Move(velocity * seconds);
  vy -= g * seconds;
  // The tilt follows the flight to the left: vx = -10 with vy = 10 gives -45 degrees, and with vy
  // = -10 gives 45.
  node->SetAngle(-std::atan2(vy, -vx) * 180 / std::numbers::pi_v<float>);
}

void DrownWeapon::PhysicsStep() { Flash(); }

void DrownWeapon::Flash() {
  if (flashCountDown <= 0) return;
  flashCountDown -= Clock::Delta();
  // Two pulses a second: a swings between 75 and -75, so brightness runs from 1 to 4. The cosine
  // is 1 at zero, so the flash ends close to brightness 1.
  const int a = static_cast<int>(75 * std::cos(4 * std::numbers::pi_v<float> * flashCountDown));
  const float brightness = (125 - a) * 0.02f;
  for (const auto picture : node->GetAllInTree<SpriteRenderer>()) picture->material.brightness = brightness;
  if (flashCountDown <= 0) flashCountDown = 0;
}

void DrownWeapon::ContactEnter(Ref<Collider> other) {
  if (IsDoomed()) return;
  if (const auto plant = other->Get<Plant>()) {
    if (!land && !hit) Strike(plant);
  } else if (const auto bullet = other->Get<Bullet>()) {
    if (big && land) Stop(bullet);
  }
}

void DrownWeapon::Strike(Ref<Plant> plant) {
  if (plant->IsDoomed() || plant->thePlantRow != theRow || plant->plantTag.flyingPlant) return;
  // A lobbed trident passes over every plant but its target, while a flat one strikes whatever it
  // meets in its row.
  if (!horizontal && plant != targetPlant) return;
  // Returns before hit is set, so the huge trident flies on and strikes the next plant too.
  if (big) return plant->TakeDamage(kHugeDamage, DamageType::Default);
  int damage = kBalancedDamage;
  if (!Lawnf::EveBalaced()) {
    // A fifth of the health left, but at least 60. A plant with 4000 loses 800, or 4000 with the
    // debuff, or 20000 with an elite alive as well; the umbrellas named below take a quarter of
    // that. In balanced play it is a flat 20.
    damage = std::max(kLeastDamage, static_cast<int>(plant->thePlantHealth * 0.2f));
    if (Lawnf::TravelDebuff(Debuff::Trident_damage)) damage = SaturatingMultiply(damage, 5);
    if (Board::Instance->ultimateFootBallDrownCount > 0) damage = SaturatingMultiply(damage, 5);
    if (OneOf(plant->thePlantType, PlantType::EmeraldUmbrella, PlantType::RedEmeraldUmbrella)) damage /= 4;
  }
  // Keeps another contact from striking a second plant with the same trident.
  hit = true;
  plant->FlashOnce();
  plant->TakeDamage(damage, DamageType::Default);
  Die();
}

void DrownWeapon::Stop(Ref<Bullet> bullet) {
  if (bullet->IsDoomed() || bullet->hit) return;
  // Shots that move in these ways are stopped whatever their row or side. Otherwise only a plant's
  // shot in the trident's own row is, and lobbed ones pass over.
  const bool loose = OneOf(bullet->theMovingWay, MoveWay::Free, MoveWay::Right_free, MoveWay::Freefly);
  const bool ownRowShot =
      !bullet->isZombieBullet && bullet->theBulletRow == theRow && bullet->theMovingWay != MoveWay::Throw;
  if (!loose && !ownRowShot) return;
  bullet->HitLand();
  // The 301st stopped shot breaks it. It then goes without a blast, which comes only from the
  // timer in Frame.
  if (++hitTimes > kMostStoppedShots) Die();
}

void DrownWeapon::Die() { Destroy(node); }

// `Obstacle` is no behaviour of its own, so templates know this one as a plain component.
COMPONENT(DrownWeapon, Component);
