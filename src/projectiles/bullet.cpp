// A bullet's life, and what the kinds build their hits from.

#include "engine/animation/animator.h"
#include "projectiles/bullet_kit.h"

namespace {

// A bullet reads the board's limits in Created, takes its side and layers in FirstFrame, and ages
// in Frame until it hits something or its time runs out. The hit helpers deal damage, show the
// splat, play a sound and finish in Die. Die destroys the bullet component but returns the node to
// a pool, so state left on the node carries over to its next flight.
constexpr float kSporeLife = 0.75f, kLongestLife = 20;
constexpr int kHitsToDownAirship = 10;

bool CrossesRows(MoveWay way) {
  using enum MoveWay;
  return OneOf(way, Free, Track, Right_free, Convolute, Freefly);
}

}  // namespace

Bullet::Bullet() = default;
Bullet::~Bullet() { CreateBullet::Freed(listPlace); }

void Bullet::Created() {
  shadow = node->Find("Shadow");
  zombieLayer = LayerMaskMgr::enemies;
  col = node->Get<Collider>();
  // The node's last flight may have ended with its collider off. Ignored pairs lapse by themselves in the pool.
  if (col) col->SetEnabled(true);

  const Board& board = *Board::Instance;
  vision = board.plantMaxVisionX;
  minX = board.boardMinX;
  minY = board.boardMinY;
  maxX = board.boardMaxX + 1;
  maxY = board.boardMaxY;
  // Does not build up over flights, since Die destroys this component and pools only the node.
  if (board.boardTag.isBigMap) trackSpeed *= 2;
}

void Bullet::FirstFrame() {
  if (CrossesRows(theMovingWay)) sortingGroup->sortingLayer = FrontLayer(Row::Bullet);
  ShadowTransformUpdate();
  SetSide(isZombieBullet);
  if (!isZombieBullet && Board::Instance->boardTag.isScaredyDream &&
      OneOf(theBulletType, BulletType::Pea, BulletType::Puff)) {
    // Must follow SetSide, which overwrites the excluded layers.
    rb->excludedLayers = LayerMaskMgr::dreamBulletExclude;
  }
  if (theMovingWay != MoveWay::Stable) PostionUpdate();
}

void Bullet::SetSide(bool zombieSide) {
  isZombieBullet = zombieSide;
  rb->excludedLayers = zombieSide ? LayerMaskMgr::zombieBulletExclude : LayerMaskMgr::plantBulletExclude;
  node->SetLayer(zombieSide ? LayerMaskMgr::ZombieBulletLayer : LayerMaskMgr::BulletLayer);
}

void Bullet::Frame() {
  // Stable bullets do not age, so they never expire here.
  if (theMovingWay != MoveWay::Stable) theExistTime += Clock::Delta();
  if (theExistTime > (theMovingWay == MoveWay::Puff ? kSporeLife : kLongestLife)) return Die();
  ShadowTransformUpdate();
}

void Bullet::Die() {
  // A second call would lower the bullet count twice and release the node twice.
  if (dying) return;
  hit = dying = true;
  --Board::Instance->currentBulletNum;
  // The node will be reused, so a sprite hidden during this flight has to show again.
  if (killedSpirte) killedSpirte->SetEnabled(true);
  Destroy(fireParticle);
  Destroy(this);
  // The pool is picked by the type held at this moment, so changing theBulletType in flight
  // changes where the node ends up.
  BulletPoolManager::Instance->pools[theBulletType].Release(node);
}

// Also covers a bullet that is removed without Die.
void Bullet::Destroyed() { Destroy(fireParticle); }

void Bullet::HitLand() {
  hit = true;
  EmitSplat();
  PlaySplatSound();
  Die();
}

void Bullet::HitZombie(Ref<Zombie> zombie) { Strike(zombie, DmgType::Normal, theBulletDamage); }

void Bullet::Strike(Ref<Zombie> zombie, DmgType type, int damage) {
  zombie->TakeDamage(type, damage);
  EmitSplat();
  PlaySound(zombie);
  // Comes last, because the splat and sound still use the bullet's position and row.
  Die();
}

void Bullet::StrikePlant(Ref<Plant> plant) {
  plant->TakeDamage(theBulletDamage);
  EmitSplat();
  PlaySplatSound();
  plant->FlashOnce();
  Die();
}

void Bullet::EmitSplat() const { EmitSplatIn(theBulletRow); }

void Bullet::EmitSplatIn(int row) const {
  if (splat) CreateParticle::SetParticle(*splat, Position(), row);
}

void Bullet::PlaySplatSound() { GameAPP::PlayOneOf(Sound::Splat, Sound::Splat3); }

DmgType Bullet::FromBehindOr(DmgType type) const {
  if (theMovingWay != MoveWay::Left) return type;
  // Ice keeps its chill; any other type becomes plain Shieldless and loses what set it apart.
  return type == DmgType::Ice ? DmgType::IceShieldless : DmgType::Shieldless;
}

RefList<Zombie> Bullet::EnemiesNear(float radius, int rows) const {
  return AoeDamage::Enemies(Position(), radius, zombieLayer, theBulletRow, rows);
}

int Bullet::SplashShare(int total, int count) const {
  // Splits the total evenly, with at least 1 each but no more than a third of the bullet's damage.
  // With a total of 40 and damage 60, four targets take 10 each, and a single one takes 20, not
  // 40. The cap wins over the minimum, so damage below 3 gives 0.
  return std::min(std::max(total / std::max(count, 1), 1), theBulletDamage / 3);
}

bool Bullet::DownAirship(Ref<Zombie> zombie) {
  if (!OneOf(zombie->theZombieType, ZombieType::KirovZombie, ZombieType::SuperKirov, ZombieType::SuperBombThrower)) {
    return false;
  }
  // Hits add up on the airship itself, whichever bullet lands them. Counting from zero, the first
  // nine return false and leave the bullet alive.
  if (++zombie->statusLevel < kHitsToDownAirship) return false;
  zombie->anim->SetTrigger("crash");
  // Without its collider the crashing airship can't be touched by further shots.
  Destroy(zombie->col);
  GameAPP::PlaySound(Sound::MagnetShroom, 1);
  Die();
  return true;
}

void Bullet::Spin(Ref<Node> picture, float degreesPerSecond) const {
  // Turns one way when flying right and the other way when flying left or standing still.
  picture->Rotate((rb->velocity.x > 0 ? -degreesPerSecond : degreesPerSecond) * Clock::Delta());
}

BULLET_KIND(Bullet, {BulletType::NormalTrack});
