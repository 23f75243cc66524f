// The umbrellas, which shelter their neighbours and shove what walks into them.

#include "plants/defence/umbrellas.h"

#include "plants/attack/thrower.h"
#include "plants/core/plant_kit.h"
#include "zombies/special/balloon_zombie.h"
#include "zombies/special/bungi_zombie.h"
#include "zombies/special/pogo_zombie.h"

namespace {

// Umbrellas answer two kinds of contact. A shot handed to Block opens the canopy and is flung off
// after a short delay, while a zombie that touches a CornUmbrella goes from ContactStay through
// BlockZombies to ShoveAll, and the number shoved sets the health paid in PayForShove. Subclasses
// change the outcome by overriding BlockEffect, BlockZombies or Block, and CactusUmbrella looks
// for flyers itself on each physics step. The `blocking` flag is shared: Open sets it and the clip
// event AllBlockOver clears it.
constexpr int kShoveDamage = 40;

void PlayBounce() { GameAPP::PlayOneOf(Sound::Splat, Sound::Splat3); }

// Sends the shot back up and on at twice its sideways speed: (3, -4) becomes (6, 4).
void Rebuff(Ref<Bullet> bullet) {
  bullet->Vy = -bullet->Vy;
  bullet->Vx *= 2;
}

}  // namespace

void Umbrellaleaf::Block(Ref<Bullet> bullet) {
  bullet->hit = true;
  // The shot sinks into the canopy for a moment before it springs off.
  board->After(2.5f * Clock::kFixedStep, [bullet] {
    // The shot may have died during the delay, as it does under MelonUmbrella, so it is checked
    // again; the sound plays either way.
    if (bullet && !bullet->dying) Rebuff(bullet);
    PlayBounce();
  });
  // The result is ignored on purpose of the flow: a second shot is blocked while the canopy is
  // open, only without restarting the clip.
  Open("block");
  if (bullet->sortingGroup) bullet->sortingGroup->sortingLayer = FrontLayer(Row::Bullet);
  // Other shots cost no health to block.
  if (bullet->theBulletType != BulletType::SuperCherry) return;
  TakeDamage(100);
  FlashOnce();
  if (thePlantHealth <= 0) Rebuff(bullet);
}

void Umbrellaleaf::BlockBungi(Ref<BungiZombie> bungi) {
  // The sound depends on the canopy opening just now, but the bungee is blocked in either case.
  if (Open("block")) GameAPP::PlaySound(Sound::Boing);
  bungi->Blocked();
}

Ref<Plant> Umbrellaleaf::UmbrellaPot() const {
  return CellPlants().FirstWhere([](Ref<Plant> plant) { return plant->thePlantType == PlantType::UmbrellaPot; });
}

void Umbrellaleaf::BlockStart() {
  // Both sorting settings last until BlockOver puts them back, so a clip that fires this event
  // needs the other one too.
  sortingGroup->sortingLayer = SortingLayer("fog");
  sortingGroup->sortAtRoot = true;
}

void Umbrellaleaf::BlockOver() {
  sortingGroup->sortingLayer = SortingLayer("Default");
  sortingGroup->sortAtRoot = false;
}

bool Umbrellaleaf::Open(Name trigger) {
  // Tests and sets the flag in one step. It stays set until AllBlockOver, so a clip started here
  // must fire that event or the canopy never opens again.
  if (std::exchange(blocking, true)) return false;
  anim->SetTrigger(trigger);
  return true;
}

void Umbrellaleaf::Boing() {
  // Sets the trigger directly instead of through Open, so a shove shows even while `blocking` is
  // set.
  anim->SetTrigger("block");
  GameAPP::PlaySound(Sound::Boing);
  FlashOnce();
}

RefList<Zombie> Umbrellaleaf::InRowWithin(float radius) const {
  // The circle can overlap neighbouring rows, hence the row test.
  return Physics::InCircle<Zombie>(Ground() + Vec2{0, 0.5f}, radius, zombieLayer).Where([this](Ref<Zombie> zombie) {
    return zombie->theZombieRow == thePlantRow;
  });
}

void Umbrellaleaf::PayForShove(int count, int crowd) {
  // With the default crowd of 5, one zombie costs 100, two to four cost 150 and five or more cost
  // 250. None costs nothing.
  if (count > 0) TakeDamage(count == 1 ? 100 : count < crowd ? 150 : 250);
}
COMPONENT(Umbrellaleaf, Plant, FIELD(sortingGroup), EVENT(BlockStart), EVENT(BlockOver), EVENT(AllBlockOver));

void CornUmbrella::ContactStay(Ref<Collider> other) {
  if (attributeCountdown > 0 || dying || isCrashed || !board || anim->speed == 0) return;
  const auto zombie = other->Get<Zombie>();
  if (!zombie || zombie->theZombieRow != thePlantRow || zombie->beforeDying || !CanShove(zombie)) return;
  // Contact is reported again and again while a zombie leans on it; this countdown keeps each
  // report from causing another shove.
  attributeCountdown = 1;
  Boing();
  BlockZombies();
}

bool CornUmbrella::CanShove(Ref<Zombie> zombie) {
  return SearchUniqueZombie(zombie) && !TypeMgr::IsDriverZombie(zombie->theZombieType);
}

void CornUmbrella::Shove(Ref<Zombie> zombie, float fromPot) const { zombie->KnockBack(UmbrellaPot() ? fromPot : 2); }

// The zombie that touched it is only the trigger: the effect goes to each one in the row that
// CanShove accepts, and those alone are counted towards the price.
int CornUmbrella::ShoveAll(const std::function<void(Ref<Zombie>)>& effect) {
  int count = 0;
  for (const auto zombie : InRowWithin(2)) {
    if (!CanShove(zombie)) continue;
    effect(zombie);
    ++count;
    if (OneOf(zombie->theZombieType, ZombieType::PogoZombie, ZombieType::SuperPogoZombie,
              ZombieType::JackboxJumpZombie)) {
      // The cast can come back empty for a listed type, in which case there is no jumper to lose.
      if (const auto pogo = zombie.As<PogoZombie>()) pogo->LoseJumper();
      AchievementManager::UnlockAchievement(Achievement::MelonJump);
    }
  }
  return count;
}

Ref<Zombie> CornUmbrella::NearestInReach(int rows) {
  float nearest = INFINITY;
  // Cleared first, so that finding nobody returns null and also forgets the previous target.
  targetZombie = nullptr;
  for (const auto zombie : board->zombieArray) {
    if (std::abs(zombie->theZombieRow - thePlantRow) > rows || !Thrower::ThrowSearchZombie(zombie)) continue;
    const float x = zombie->Ground().x, distance = std::abs(x - Ground().x);
    // Distance is absolute, so zombies on either side count, and on a tie the first one found is
    // kept.
    if (x >= vision || distance >= nearest) continue;
    nearest = distance;
    targetZombie = zombie;
  }
  return targetZombie;
}

void CornUmbrella::BlockZombies() {
  // The shove runs in full before its cost is taken, so it still lands when the payment uses up
  // the last health.
  PayForShove(ShoveAll([this](Ref<Zombie> zombie) { BlockEffect(zombie); }));
}

void CornUmbrella::BlockEffect(Ref<Zombie> zombie) {
  zombie->TakeDamage(DmgType::Shieldless, kShoveDamage);
  zombie->Buttered(UmbrellaPot() ? 6 : 4);
  Shove(zombie);
}
COMPONENT(CornUmbrella, Umbrellaleaf);

/// Its shove drives zombies into another row.
class GarlicUmbrella : public CornUmbrella {
 public:
  void BlockEffect(Ref<Zombie> zombie) override {
    zombie->TakeDamage(DmgType::Shieldless, kShoveDamage);
    zombie->Garliced();
    Shove(zombie, 4);
  }
};
COMPONENT(GarlicUmbrella, CornUmbrella);

/// The throwers behind it lob at its canopy, which bats their shells on with more force.
class CabbageUmbrella : public CornUmbrella {
 public:
  void BlockEffect(Ref<Zombie> zombie) override { Shove(zombie); }

  void ContactEnter(Ref<Collider> other) override {
    const auto shell = other->Get<Bullet>();
    // Bat marks the shell as umbrellaed, which keeps its damage from being raised a second time.
    if (!shell || shell->targetPlant != this || shell->theBulletRow != thePlantRow || shell->umbrellaed) return;
    if (dying || isCrashed) return;
    // Bat aims at the collider's position, so a target without one cannot be used.
    if (const auto zombie = UmbrellaSearchZombie(); zombie && zombie->col) {
      Bat(shell, zombie);
    } else {
      // With no target the shell loses its sideways speed. It is not marked, so a later contact
      // can still bat it.
      shell->Vx = 0;
      shell->Vy = 10;
      shell->detaVy = 1.5f * Physics::kGravity;
    }
    Open("block2");
    PlayBounce();
  }

 private:
  Ref<Zombie> UmbrellaSearchZombie() { return NearestInReach(UmbrellaPot() ? 1 : 0); }

  static void Bat(Ref<Bullet> shell, Ref<Zombie> zombie) {
    const Vec2 head = zombie->ColliderPosition();
    const Lob lob = Lawnf::CalculateProjectileParameters(shell->Position(), 1, head, 2, head, 0.5f);
    shell->Vx = lob.velocity.x;
    shell->Vy = lob.velocity.y;
    shell->detaVy = lob.gravity;
    shell->umbrellaed = true;
    // From a pot the target may stand in an adjacent row, and the shell must belong to that row.
    shell->theBulletRow = zombie->theZombieRow;
    // Raises damage to seven quarters, rounded down: 20 becomes 140, then 35. The product
    // saturates instead of overflowing.
    shell->theBulletDamage = SaturatingMultiply(shell->theBulletDamage, 7) / 4;
    AchievementManager::UnlockAchievement(Achievement::CabbageUmbrella);
    if (shell->theBulletType == BulletType::SunCabbage) CreateItem::SetCoin(shell->Position(), ItemType::LittleSun);
  }
};
COMPONENT(CabbageUmbrella, CornUmbrella);

void MelonUmbrella::Block(Ref<Bullet> bullet) {
  Umbrellaleaf::Block(bullet);
  // The damage must be read before ReturnAsMelon, which ends the shell.
  storgedDamage = SaturatingAdd(storgedDamage, bullet->theBulletDamage);
  ReturnAsMelon(bullet);
}

void CornUmbrella::ReturnAsMelon(Ref<Bullet> shell) {
  const auto melon =
      CreateBullet::SetBullet(shell->Position(), shell->theBulletRow, BulletType::MelonBullet, MoveWay::Throw);
  // The melon's strength comes from the plant, not from the shell, whose damage goes into the
  // store.
  melon->theBulletDamage = SaturatingMultiply(attackDamage, UmbrellaPot() ? 2 : 1);
  // Reversing both speeds while keeping the same detaVy sends the melon back along the shell's
  // arc.
  melon->Vx = -shell->Vx;
  melon->Vy = -shell->Vy;
  melon->detaVy = shell->detaVy;
  shell->Die();
}

void MelonUmbrella::BlockZombies() {
  // Empties the store into this one shove, and each zombie takes the full sum: 20 of its own and
  // 300 stored deal 320 to each.
  const int damage = SaturatingAdd(attackDamage, std::exchange(storgedDamage, 0));
  const int count = ShoveAll([&](Ref<Zombie> zombie) {
    zombie->TakeDamage(DmgType::Shieldless, damage);
    Shove(zombie);
  });
  PayForShove(count, 6);
}
COMPONENT(MelonUmbrella, CornUmbrella);

/// Shoves what flies over it, and bursts balloons.
class CactusUmbrella : public Umbrellaleaf {
 public:
  void PhysicsStep() override {
    Umbrellaleaf::PhysicsStep();
    if (flashCountDown != 0 || anim->speed == 0) return;
    const auto flyers =
        InRowWithin(1).Where([](Ref<Zombie> zombie) { return zombie->theStatus == ZombieStatus::Flying; });
    if (flyers.empty()) return;
    Boing();
    flashCountDown = 1;
    PayForShove(flyers.Count());
    for (const auto flyer : flyers) Repel(flyer);
  }

 private:
  void Repel(Ref<Zombie> flyer) const {
    const ZombieType kind = flyer->theZombieType;
    if (OneOf(kind, ZombieType::BalloonZombie, ZombieType::IronBallonZombie, ZombieType::IronBallonZombie2)) {
      if (const auto balloon = flyer.As<BalloonZombie>()) balloon->Fall();
    }
    const bool airship = OneOf(kind, ZombieType::KirovZombie, ZombieType::SuperKirov, ZombieType::SuperBombThrower);
    // Airships move 0.5 and others 2; in a pot that becomes 0.75 and 3.
    flyer->KnockBack((airship ? 0.5f : 2) * (UmbrellaPot() ? 1.5f : 1));
  }
};
COMPONENT(CactusUmbrella, Umbrellaleaf);
