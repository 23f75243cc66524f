/*
 * Flies a companion that hunts flying zombies and otherwise rests by its owner. Each frame in play
 * it either looks for the nearest prey while heading home, or keeps station before its target and
 * turns to face it. Being near that station sets onTarget, which lets the shot timer run. The
 * timer only triggers the clip; the thorn is made when the clip's event calls AnimShoot. Created
 * and Die keep the board's bullet count in balance.
 */
#include "projectiles/little_fly.h"

#include "engine/animation/animator.h"
#include "projectiles/bullet_kit.h"

namespace {

constexpr Vec2 kPerch{-0.5f, 1.4f};  // from its owner's ground point
constexpr Vec2 kStandOff{-1, 0.5f};  // from its target's front
constexpr float kCloseEnough = 0.3f, kShadowDrop = 1.5f, kShotInterval = 1;

bool IsPrey(Ref<Zombie> zombie) {
  // The collider is required because Frame reads its bounds. A target that lands or is charmed
  // stops being prey and is dropped.
  return zombie->col && !zombie->isMindControlled && zombie->theStatus == ZombieStatus::Flying;
}

}  // namespace

void LittleFly::Created() {
  anim = node->Get<Animator>();
  offset = {Random::Float(-0.1f, 0.1f), Random::Float(-0.1f, 0.1f)};
  shadow = node->Find("Shadow");
  if (!Board::Instance) return;
  ++Board::Instance->currentBulletNum;
  SetLayer(node);
}

void LittleFly::SetLayer(Ref<Node> object) {
  for (const Ref<SpriteRenderer> picture : object->GetAllInTree<SpriteRenderer>("Shadow")) {
    picture->sortingLayer = FrontLayer(Row::Bullet);
    // The count already includes this companion, so the first bullet on the board adds 10 and the
    // third 30, which spaces their pictures apart in drawing order.
    picture->sortingOrder += Board::Instance->currentBulletNum * 10;
  }
}

void LittleFly::Frame() {
  if (!GameAPP::InGame()) return;
  if (!target) {
    target = GetZombie();
    onTarget = false;
    FlyHome();
  } else if (IsPrey(target)) {
    const Box bounds = target->col->Bounds();
    FollowingTarget({bounds.min.x, bounds.Center().y});
    PlaceShadow();
  } else {
    target = nullptr;
  }
  if (onTarget) ShootUpdate();
}

void LittleFly::FlyHome() {
  // With offset.x between -0.1 and 0.1 the limit lies between -6.5 and -5.5. At or left of it, or
  // without an owner, the companion stays put.
  if (!parentPlant || node->Position().x <= 5 * offset.x - 6) return;
  const Vec2 home = parentPlant->Ground() + kPerch + Vec2{positionOffset, 0};
  node->SetPosition(MoveTowards(node->Position(), home, moveSpeed * Clock::Delta()));
  TurnTowards(node, 0, rotationSpeed * Clock::Delta());
  PlaceShadow();
}

void LittleFly::FollowingTarget(Vec2 position) {
  const Vec2 station = position + offset + kStandOff;
  node->SetPosition(MoveTowards(node->Position(), station, moveSpeed * Clock::Delta()));
  TurnTowards(node, (position - node->Position()).Angle(), rotationSpeed * Clock::Delta());
  onTarget = Distance(node->Position(), station) < kCloseEnough;
}

void LittleFly::PlaceShadow() {
  if (!shadow) return;
  shadow->SetPosition(node->Position() - Vec2{0, kShadowDrop});
  shadow->SetAngle(0);
}

void LittleFly::ShootUpdate() {
  if (!CountDown(shootCountDown)) return;
  anim->SetTrigger("shoot");
  shootCountDown = kShotInterval;
}

void LittleFly::AnimShoot() {
  // The event comes later than the trigger, and the target may have been dropped in between.
  if (!target) return;
  CreateBullet::SetBullet(shoot->Position(), target->theZombieRow, BulletType::Cactus, MoveWay::LittleFly);
  GameAPP::PlayOneOf(Sound::Throw, Sound::Throw2);
}

Ref<Zombie> LittleFly::GetZombie() {
  const auto distance = [&](Ref<Zombie> zombie) { return Distance(zombie->Ground(), node->Position()); };
  Ref<Zombie> nearest;
  for (const Ref<Zombie> zombie : Board::Instance->zombieArray) {
    if (IsPrey(zombie) && (!nearest || distance(zombie) < distance(nearest))) nearest = zombie;
  }
  return nearest;
}

void LittleFly::Die() {
  // A second call must stop here, or the bullet count would be lowered twice.
  if (IsDoomed()) return;
  if (Board::Instance) --Board::Instance->currentBulletNum;
  Destroy(node);
}

COMPONENT(LittleFly, Component, FIELD(shoot), FIELD(moveSpeed), FIELD(rotationSpeed), EVENT(AnimShoot));
