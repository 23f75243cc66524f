// The imps: the one that a giant throws, and the obsidian one that leaps in from a cloud.

#include "zombies/core/zombie_kit.h"
#include "zombies/special/imp_zombie.h"

namespace {

constexpr float kGravity = 4.5f;
constexpr float kSlowFlightColumn = 6;  // thrown from left of this, it flies slower
constexpr float kSlowFlight = -2;
constexpr float kRoofLift = 0.3f;
constexpr float kLift = 1.5f;  // above the hand that threw it
constexpr float kSlide = 1.5f, kSettleSpeed = 3, kFallSpeed = 6;
constexpr float kFrozenFlight = 10;  // a freeze in the air is a chill this much longer

/// What stays hidden until an arm is lost.
bool IsHiddenPart(const SpriteRenderer& part) { return part.node->name == "bone"; }

}  // namespace

void ImpZombie::Created() {
  Zombie::Created();
  realShadow = node->Find("RealShadow");
  if (realShadow) realShadow->GetOrAdd<SortingGroup>()->sortAtRoot = true;
  // It is shown from its second frame, once its thrower has put it in its hand.
  for (const auto part : node->GetAllInTree<SpriteRenderer>()) part->SetEnabled(false);
  Start(ShowSelf());
  Vx = -3;
}

Sequence ImpZombie::ShowSelf() {
  co_await NextFrame();
  for (const auto part : node->GetAllInTree<SpriteRenderer>()) part->SetEnabled(!IsHiddenPart(*part));
}

void ImpZombie::PrepareFigure() {
  Zombie::PrepareFigure();
  for (const auto part : node->GetAllInTree<SpriteRenderer>()) part->SetEnabled(!IsHiddenPart(*part));
}

void ImpZombie::FirstFrame() {
  Zombie::FirstFrame();
  if (Mouse::GetColumnFromX(Ground().x) < kSlowFlightColumn) Vx = kSlowFlight;
}

float ImpZombie::GroundLine() const {
  return Mouse::GetLandY(Ground().x, theZombieRow) + (board->boardTag.isRoof ? kRoofLift : 0);
}

void ImpZombie::Thrown() {
  node->Move({0, kLift});
  anim->Play("thrown");
  ChangeStatus(ZombieStatus::Imp_fly);
}

void ImpZombie::PositionUpdate() {
  if (theStatus == ZombieStatus::Default) {
    Zombie::PositionUpdate();
    Halt();
  } else if (theStatus == ZombieStatus::Imp_fly && !beforeDying) {
    if (GroundLine() < Ground().y) {
      Vy -= kGravity * Clock::Delta();
      rb->velocity = {Forward() * std::abs(Vx), Vy};
    } else {
      anim->SetTrigger("landing");
    }
  } else if (theStatus == ZombieStatus::Imp_fly) {
    // Headless, it drops where it is.
    AdjustPosition({Ground().x, MoveTowards(Ground().y, GroundLine(), kFallSpeed * Clock::Delta())});
  }
  if (!isChangingRow && realShadow) {
    realShadow->SetPosition({Ground().x, GroundLine()});
  }
}

void ImpZombie::StartLand() {
  if (isBlowed) return;
  ChangeStatus(ZombieStatus::Imp_Land);
  settle_.Stop();
  settle_ = Start(Settle());
  rb->velocity = {Forward() * kSlide, 0};
}

// It may have come down below its row's ground, or be caught above it.
Sequence ImpZombie::Settle() {
  const float target = GroundLine();
  for (;;) {
    if (isBlowed) co_return;
    const float y = Ground().y;
    if (y == target) break;
    const float next = MoveTowards(y, target, kSettleSpeed * Clock::Delta());
    AdjustPosition({Ground().x, next});
    if (next == target) break;
    co_await NextFrame();
  }
  AdjustPosition({Ground().x, target});
}

void ImpZombie::Land() {
  ChangeStatus(ZombieStatus::Default);
  Halt();
}

void ImpZombie::DieEvent(ZombieDeath reason) {
  Zombie::DieEvent(reason);
  Halt();
  // One that dies in the air drops to the ground.
  if (reason == ZombieDeath::Normal && GroundLine() < Ground().y) {
    settle_.Stop();
    settle_ = Start([](ImpZombie& imp) -> Sequence {
      while (imp.Ground().y > imp.GroundLine()) {
        imp.AdjustPosition(
            {imp.Ground().x, MoveTowards(imp.Ground().y, imp.GroundLine(), kFallSpeed * Clock::Delta())});
        co_await NextFrame();
      }
    }(*this));
  }
}

void ImpZombie::ChangeArmSpirte(Ref<Node> arm) {
  if (const auto own = arm->Get<SpriteRenderer>()) own->SetEnabled(false);
  if (arm->ChildCount() == 0) return;
  if (const auto stump = arm->Child(0)->Get<SpriteRenderer>()) stump->SetEnabled(true);
}

void ImpZombie::LoseHeadEvent() {
  Zombie::LoseHeadEvent();
  Halt();
}

void ImpZombie::SetFreeze(float time) {
  if (theStatus != ZombieStatus::Default) return SetCold(time + kFrozenFlight);
  Zombie::SetFreeze(time);
}

void ImpZombie::Buttered(float time, bool sprite) {
  if (theStatus == ZombieStatus::Default) Zombie::Buttered(time, sprite);
}

void ImpZombie::Halt() {
  if (rb) rb->velocity = {};
}

COMPONENT(ImpZombie, Zombie, EVENT(StartLand), EVENT(Land));

/// Leaps in from a cloud in its arrival clip, and is an ordinary walker once it has landed.
class ObsidianImpZombie : public Zombie {
 public:
  void Created() override {
    Zombie::Created();
    theStatus = ZombieStatus::Imp_fly;
  }

  void ContactStay(Ref<Collider> other) override {
    if (theStatus == ZombieStatus::Default) Zombie::ContactStay(other);
  }

  void SetFreeze(float time) override {
    if (theStatus != ZombieStatus::Imp_fly) Zombie::SetFreeze(time);
  }

  /// The event of its landing.
  void SetParticle() {
    CreateParticle::SetParticle(Particle::RandomCloud, Ground(), theZombieRow);
    ChangeStatus(ZombieStatus::Default);
  }
};
COMPONENT(ObsidianImpZombie, Zombie, EVENT(SetParticle));
