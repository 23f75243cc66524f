// What zombies leave on the lawn that is not a zombie: blocks that stop bullets and the rolling fire and ice balls,
// and the giant's ball that hatches a machine-nut zombie.

#include "zombies/core/zombie_kit.h"
#include "zombies/special/obstacle.h"

namespace {

// A flash counts down from 0.3 and is brightest when 0.2 is left.
constexpr float kFlashTime = 0.3f, kFlashPeak = 0.2f;
constexpr float kStopBallAt = 30;  // seconds, for a ball that nobody threw
constexpr int kMostBullets = 31;   // the one that breaks a ball
constexpr int kNutBash = 500, kZombieBruise = 20;
constexpr float kBossPace = 1.5f, kSlowDown = 0.25f, kSlopePull = 0.2f;
constexpr float kGrowth = 1.7f, kGrowTime = 1, kGrownPace = -0.3f;
constexpr float kRidgeX = 1.5f, kRoofSlope = 0.22f;
constexpr int kTopParticleRow = 11;

/// A charmed one walks with the plants.
bool IsEnemy(const Zombie& zombie) { return !zombie.isMindControlled && !zombie.IsDying(); }

}  // namespace

// --- Obstacle ---

void Obstacle::Created() {
  GetSpriteRenderers(node);
  AddToList();
}

void Obstacle::PhysicsStep() { FlashUpdate(); }

void Obstacle::AddToList() {
  if (Board::Instance) Board::Instance->zombieBalls.Put(this);
}

void Obstacle::Die() { Destroy(node); }

void Obstacle::GetSpriteRenderers(Ref<Node> obj) {
  if (const auto picture = obj->Get<SpriteRenderer>()) spriteRenderers.Add(picture);
  for (const auto child : obj->Children()) GetSpriteRenderers(child);
}

void Obstacle::FlashUpdate() {
  if (flashTime <= 0) return;
  // The two lines meet at the peak: 0.3 gives 10 - 9 = 1, 0.2 gives 4 from either side, and 0
  // gives 1 again. So it brightens for 0.1 seconds and fades for 0.2. Change one constant and the
  // other numbers must follow, or the brightness jumps.
  const float brightness = flashTime > kFlashPeak ? 10 - 30 * flashTime : 1 + 15 * flashTime;
  SetBrightness(CountDown(flashTime) ? 1 : brightness);
}

void Obstacle::SetBrightness(float b) {
  for (const auto part : spriteRenderers) part->material.brightness = std::clamp(b, 1.f, 4.f);
}

bool Obstacle::Stops(const Bullet& bullet) const {
  if (bullet.hit || bullet.dying) return false;
  // Shots that move freely belong to no row, so they stop here before the row is asked about.
  if (OneOf(bullet.theMovingWay, MoveWay::Free, MoveWay::Right_free, MoveWay::Freefly)) return true;
  return !bullet.isZombieBullet && bullet.theBulletRow == theBallRow && bullet.theMovingWay != MoveWay::Throw;
}

// --- ZombieObstacle ---

void ZombieObstacle::ContactEnter(Ref<Collider> other) {
  const auto bullet = other->Get<Bullet>();
  if (!bullet || !Stops(*bullet)) return;
  bullet->HitLand();
  flashTime = kFlashTime;
  theHealth -= bullet->theBulletDamage;
  // Health of exactly 0 still stands: from 1000, fifty hits of 20 leave 0 and the next one breaks
  // it.
  if (theHealth < 0) Die();
}

COMPONENT(Obstacle, Component, FIELD(obstacleType));
COMPONENT(ZombieObstacle, Obstacle, FIELD(theHealth));

// --- ZombieBall ---

void ZombieBall::Created() {
  Obstacle::Created();
  const auto board = Board::Instance;
  // This replaces the default in the header, so a pace meant to last must be set after creation.
  Vx = board && board->isIZ && !board->isEveStarted ? -1 : -0.5f;
  rb = node->Get<Body>();
  anim = node->Get<Animator>();
}

void ZombieBall::FirstFrame() {
  // Done on the first frame rather than in `Created`, so that `boss` can still be set on a fresh
  // copy. A pace of -0.5 becomes -0.75.
  if (boss) Vx *= kBossPace;
}

void ZombieBall::Frame() {
  existTime += Clock::Delta();
  if (!boss && existTime > kStopBallAt) return Die();
  MoveUpdate();
}

void ZombieBall::MoveUpdate() {
  const float seconds = Clock::Delta();
  const auto board = Board::Instance;
  Vec2 velocity;
  if (board && board->boardTag.isRoof && node->Position().x < kRidgeX) {
    // `Vx` is negative towards the house, so subtracting speeds the ball up down the slope. The
    // vertical part keeps the same ratio, so it follows the roof.
    if (!boss) Vx -= kSlopePull * seconds;
    velocity = {Vx, kRoofSlope * Vx};
  } else {
    // On the flat it loses 0.25 a second: from -0.5 it stands still after two seconds. The cap at
    // 0 keeps the slowing from rolling it backwards, and it then lies there until `kStopBallAt` or
    // something breaks it.
    if (!boss && Vx < 0) Vx = std::min(Vx + kSlowDown * seconds, 0.f);
    velocity = {Vx, 0};
  }
  if (rb) rb->velocity = velocity;
  if (anim) anim->SetFloat("Speed", boss ? -0.5f * Vx : -Vx);
}

void ZombieBall::StartBigger() { Start(Bigger()); }

Sequence ZombieBall::Bigger() {
  const Vec2 scale = node->Scale();
  for (float t = 0; t < kGrowTime; t += Clock::Delta()) {
    node->SetScale(scale + (scale * kGrowth - scale) * (t / kGrowTime));
    co_await NextFrame();
  }
  // The loop ends at the first frame past a second without drawing it, so the full size is set
  // here. Halfway through, a scale of 1 was at 1.35.
  node->SetScale(scale * kGrowth);
  node->GetOrAdd<SortingGroup>()->sortingLayer = RowLayer(Row::Bullet, theBallRow);
  Vx = kGrownPace;
}

void ZombieBall::ContactEnter(Ref<Collider> other) {
  // Contacts can still arrive after the ball has burst, and must not hurt anything more.
  if (dead_) return;
  if (const auto plant = other->Get<Plant>()) {
    if (plant->thePlantRow != theBallRow || plant->dying || plant->isCrashed) return;
    // A nut takes 500 damage and breaks the ball. A thrown one skips this check and the caltrop
    // one below, and crushes both kinds like other plants.
    if (!boss && plant->plantTag.nutPlant) {
      plant->TakeDamage(kNutBash);
      plant->FlashOnce();
      return Die();
    }
    if (!boss && plant->plantTag.caltropPlant) return;
    return plant->Crashed(0, Random::Between(Sound::Chomp, Sound::Chomp2));
  }
  if (const auto zombie = other->Get<Zombie>()) {
    if (!IsEnemy(*zombie) || zombie->theZombieRow != theBallRow) return;
    if (OneOf(zombie->theStatus, ZombieStatus::Flying, ZombieStatus::Miner_digging)) return;
    return zombie->TakeDamage(DmgType::Shieldless, kZombieBruise, false);
  }
  const auto bullet = other->Get<Bullet>();
  if (boss || !bullet || !Stops(*bullet)) return;
  bullet->HitLand();
  flashTime = kFlashTime;
  // Thirty bullets are absorbed and the thirty-first breaks it, whatever their damage.
  if (++bulletTime >= kMostBullets) Die();
}

void ZombieBall::Die() {
  // Only the first call bursts, so two causes in one frame leave a single particle.
  if (std::exchange(dead_, true)) return;
  const Particle burst = obstacleType == ObstacleType::FireBall ? Particle::BallFire : Particle::BallIce;
  CreateParticle::SetParticle(burst, node->Position() + Vec2{0, 0.5f}, kTopParticleRow);
  Destroy(node);
}

COMPONENT(ZombieBall, Obstacle);

// --- SuperBall ---

void SuperBall::Created() { velocity = {-3, 2}; }

// It flies an arc: an upward speed of 2 against a pull of 10 means it climbs for 0.2 seconds, then
// falls.
void SuperBall::Frame() {
  const float seconds = Clock::Delta();
  velocity.y -= 10 * seconds;
  node->Move(velocity * seconds);
  const Vec2 at = node->Position();
  // Landing counts only on the way down, or a ball launched near the ground would burst at once.
  if (velocity.y >= 0 || at.y >= Mouse::GetLandY(at.x, theRow) + 0.5f) return;
  CreateParticle::SetParticle(Particle::BombKirov, at, theRow);
  ScreenShake::TriggerShake(0.05f);
  GameAPP::PlaySound(Sound::Explosion);
  // An invalid row still gets the blast, but no zombie.
  if (Board::Instance && Board::Instance->HasRow(theRow)) {
    CreateZombie::SetZombie(theRow, ZombieType::MachineNutZombie, at.x + Random::Float(-1, 1));
  }
  GameAPP::PlaySound(Sound::Explosion);
  ScreenShake::TriggerShake();
  CreateParticle::SetParticle(Particle::BombJackbox, at, theRow);
  Destroy(node);
}

COMPONENT(SuperBall, Component, FIELD(velocity), FIELD(theRow));
