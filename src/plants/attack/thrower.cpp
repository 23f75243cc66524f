/*
 * Lobs shells in an arc at the nearest zombie of the row. PlantShootUpdate picks the target, notes
 * its position and the time, and starts the clip; when the clip's event fires, ThrowAtTarget
 * samples the position again and uses both to work out the lob. The target is dropped after a
 * throw, and a throw without one aims at the noted position.
 */
#include "plants/attack/thrower.h"

#include "plants/core/plant_kit.h"

namespace {

constexpr float kBossX = 8.5f;
constexpr Vec2 kUmbrellaTop{0, 0.75f};
/// Nearer than this, an arc would rise through the target.
constexpr float kPointBlank = 1;
constexpr int kSecondShellBonus = 20;

}  // namespace

COMPONENT(Thrower, Shooter, FIELD(flightTime), EVENT(AnimShoot2));

void Thrower::PlantShootUpdate() {
  thePlantAttackCountDown -= Clock::Delta();
  if (thePlantAttackCountDown >= 0) return;
  // Reset before the search, so a failed search also waits a full interval; an interval of 2
  // becomes 1.9 to 2.1.
  thePlantAttackCountDown = thePlantAttackInterval + Random::Float(-0.1f, 0.1f);
  const Ref<Zombie> target = ThrowerSearchZombie();
  if (!target || !target->col) return;
  firstPostion = GetZombiePosition(target);
  firstTime = Clock::Now();
  anim->SetTrigger(ThrowTrigger());
}

bool Thrower::ThrowSearchZombie(Ref<Zombie> zombie) {
  if (!zombie || !zombie->col || !zombie->col->IsEnabled() || zombie->beforeDying) return false;
  // Submerged snorkel zombies are accepted here, before the land test is asked.
  if (zombie->theStatus == ZombieStatus::Snokle_inWater) return !zombie->isMindControlled;
  return AttackLandZombie(zombie) && zombie->theStatus != ZombieStatus::Miner_rising;
}

Ref<Zombie> Thrower::ThrowerSearchZombie() {
  targetZombie = nullptr;
  for (const auto zombie : board->zombieArray) {
    if (zombie->theZombieRow != thePlantRow || !IsAhead(zombie) || !ThrowSearchZombie(zombie)) continue;
    if (!targetZombie || zombie->Ground().x < targetZombie->Ground().x) targetZombie = zombie;
  }
  if (!targetZombie) targetZombie = SearchBoss();
  return targetZombie;
}

Vec2 Thrower::GetZombiePosition(Ref<Zombie> zombie) const {
  if (!OneOf(zombie->theZombieType, ZombieType::ZombieBoss, ZombieType::ZombieBoss2)) return zombie->ColliderPosition();
  // A boss is aimed at through a fixed point in the thrower's own row instead of its collider.
  return {kBossX, Mouse::GetLandY(kBossX, thePlantRow) + 0.3f};
}

Ref<Bullet> Thrower::AnimShoot() {
  const Ref<Bullet> shell = ThrowAtTarget(GetBulletType(), attackDamage);
  if (melonSputter) shell->melonSputter = true;
  UniqueEffect(shell);
  targetZombie = nullptr;
  return shell;
}

void Thrower::AnimShoot2() {
  ThrowAtTarget(GetBulletType2(), SaturatingAdd(attackDamage, kSecondShellBonus));
  targetZombie = nullptr;
}

void Thrower::ShootZombie(Ref<Zombie> zombie) {
  const Vec2 from = Muzzle(0);
  const Ref<Bullet> shell =
      Launch({.from = from,
              .type = GetBulletType(),
              .row = zombie->theZombieRow,
              .damage = SaturatingMultiply(attackDamage, 2)},
             Lawnf::CalculateProjectileWithSpeed(from, zombie->Velocity(), zombie->ColliderPosition(), flightTime));
  if (melonSputter) shell->melonSputter = true;
  UniqueEffect(shell);
}

Ref<Bullet> Thrower::ThrowAtTarget(BulletType type, int damage) {
  const Vec2 muzzle = Muzzle(0);
  Vec2 from = muzzle, before = firstPostion, now = firstPostion;
  const Ref<Plant> umbrella = UmbrellaInTheWay();
  if (umbrella) {
    // Two equal samples make the umbrella a target at rest, so the shell is not thrown ahead of
    // it.
    before = now = umbrella->Ground() + kUmbrellaTop;
  } else if (targetZombie && targetZombie->col) {
    now = GetZombiePosition(targetZombie);
    const Box body = targetZombie->col->Bounds();
    // With the muzzle at 3 and the body's left edge at 3.6, the gap of 0.6 is under 1, so the
    // shell starts at the top of that edge. The lob is still computed from the muzzle.
    if (std::abs(body.min.x - muzzle.x) < kPointBlank) from = {body.min.x, body.max.y - 0.1f};
  }
  const Lob lob = Lawnf::CalculateProjectileParameters(muzzle, firstTime, before, Clock::Now(), now, flightTime);
  const Ref<Bullet> shell = Launch({.from = from, .type = type, .damage = damage}, lob);
  shell->targetPlant = umbrella;
  return shell;
}

Ref<Bullet> Thrower::Launch(Shot shot, const Lob& lob) const {
  shot.way = MoveWay::Throw;
  shot.sound = std::nullopt;
  const Ref<Bullet> shell = Fire(shot);
  // Set after Fire so that the arc replaces any velocity the bullet was given there.
  shell->Vx = lob.velocity.x;
  shell->Vy = lob.velocity.y;
  shell->detaVy = lob.gravity;
  return shell;
}

Ref<Plant> Thrower::UmbrellaInTheWay() const {
  const auto relays = [this](Ref<Plant> plant) {
    return OneOf(plant->thePlantType, PlantType::EmeraldUmbrella, PlantType::CabbageUmbrella) &&
           plant->Ground().x < firstPostion.x;
  };
  // Searches from its own column to the right, so the nearest umbrella wins; one at or beyond the
  // noted target position does not count.
  for (int column = thePlantColumn; column < board->columnNum; ++column) {
    if (const auto umbrella = board->boxInfos[column][thePlantRow].plants.FirstWhere(relays)) return umbrella;
  }
  return {};
}
