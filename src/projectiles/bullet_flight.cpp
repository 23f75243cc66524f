// The movement laws, the shadow, landing and leaving the board.

#include "engine/core/prefetch.h"
#include "projectiles/bullet_kit.h"

namespace {

constexpr float kShadowLift = 0.2f;     // above the row's ground
constexpr float kLandingHeight = 0.5f;  // of a lobbed shot

// A shot into the next row starts steeply and flattens out.
constexpr float kDiagonalTime = 0.5f, kDiagonalPull = 16;
// Integrated over the half second, a plant's diagonal shot moves 7 × 0.5 − 8 × 0.25 = 1.5 up or
// down, a zombie's 1 up or 2 down.
constexpr float kDiagonalSpeed = 7, kZombieRiseSpeed = 6, kZombieDipSpeed = 8;

constexpr float kFanTime = 0.6f, kFanFlatness = 0.4f;
constexpr float kRollingPace = 0.4f, kRollingHeight = 0.2f;
constexpr float kSteering = 10;

constexpr float kCannonRiseTime = 1;
constexpr int kMelonShards = 10, kGoldMelonShards = 15;
constexpr float kRowHeight = 1.6f;

bool IsThrown(MoveWay way) { return OneOf(way, MoveWay::Throw, MoveWay::Quick_throw); }

/// Its height says nothing of its row, so its shadow hangs under it.
bool Floats(MoveWay way) {
  using enum MoveWay;
  return OneOf(way, Free, Three_up, Three_down, Track, Stable, Right_free, Convolute, Freefly);
}

}  // namespace

// The law goes first because the landing test reads the speed that it sets. Either can end the
// bullet, hence the check of `dying` after each.
void Bullet::PhysicsStep() {
  PostionUpdate();
  if (!dying) HitLandUpdate();
  if (dying) return;

  const Vec2 p = Position();
  if (specialBulletType == SpecialBulletType::Nothing) {
    if (theMovingWay != MoveWay::Cannon) MoveDieUpdate(p);
  } else if (specialBulletType == SpecialBulletType::Split_left && p.x < minX) {
    TurnAtLeftEdge();
  } else if (p.x > maxX || p.y < minY || p.y > maxY) {
    // A split shot gets no margin here. The left edge is not tested, since a shot that has just
    // turned is still beyond it.
    Die();
  }
}

// Forgetting the last torch lets that torch act again on the way back. `Split_left2` keeps the
// turn from repeating on the next step, while x is still below `minX`.
void Bullet::TurnAtLeftEdge() {
  torchWood = nullptr;
  specialBulletType = SpecialBulletType::Split_left2;
  theMovingWay = MoveWay::MoveRight;
  if (fireParticle) fireParticle->SetLocallyMirrored(!fireParticle->IsLocallyMirrored());
}

void Bullet::MoveDieUpdate(Vec2 p) {
  // A lobbed shot may rise above `maxY`, so only its x counts, without margin. Others get 2 units
  // on the left and 1 on the right: with `minX` at -10, a pea ends below -12.
  const bool outside =
      IsThrown(theMovingWay) ? p.x < minX || p.x > maxX : p.x < minX - 2 || p.x > maxX + 1 || p.y < minY || p.y > maxY;
  if (outside) Die();
}

// Each frame puts the shadow under it from its body's speed, and each physics step reads that speed.
engine::Component::StepHints Bullet::Hints() const {
  const Node* shade = shadow.Pointer();
  const Body* body = rb.Pointer();
  return {.at = {shadow.Handle(), shade, shade ? shade->PoseLine() : nullptr, rb.Handle(),
                 body ? &body->velocity : nullptr}};
}

void Bullet::ShadowTransformUpdate() {
  // Its body's speed is read last, and is far in memory: it is asked for now, so that both waits overlap.
  if (const Body* body = rb.Pointer()) engine::Prefetch(&body->velocity);
  // Looked up once: nothing here can destroy it.
  Node* const shade = shadow.Pointer();
  if (!shade) return;
  const Vec2 p = Position();
  const bool floats = Floats(theMovingWay);
  shade->SetPosition({p.x, floats ? p.y - shadowY : Mouse::GetLandY(p.x, theBulletRow) + kShadowLift});
  // The bullet is drawn gliding between its physics steps. A shadow on the ground must not rise and fall with that.
  shade->drawOffset.y = floats ? 0 : rb->velocity.y * Clock::kFixedStep * (1 - Clock::StepFraction());
  if (shade->Angle() != 0) shade->SetAngle(0);
}

void Bullet::PostionUpdate() {
  if (IsThrown(theMovingWay)) return ThrowBulletUpdate();
  isZombieBullet ? ZombieLaw() : PlantLaw();
}

void Bullet::ZombieLaw() {
  // A zombie's shot goes right only with `MoveRight`, and has its own curves for the diagonals.
  // Any other way that gets here, even `Roll` or `Cannon`, becomes level flight to the left.
  rb->velocity = {theMovingWay == MoveWay::MoveRight ? normalSpeed : -normalSpeed, 0};
  if (theExistTime >= kDiagonalTime) return;
  if (theMovingWay == MoveWay::Three_up) rb->velocity.y = kZombieRiseSpeed - kDiagonalPull * theExistTime;
  if (theMovingWay == MoveWay::Three_down) rb->velocity.y = kDiagonalPull * theExistTime - kZombieDipSpeed;
}

void Bullet::PlantLaw() {
  using enum MoveWay;
  switch (theMovingWay) {
    case MoveRight:
    case Puff:
    case Fly2: rb->velocity = {normalSpeed, 0}; break;
    case Left: rb->velocity = {-normalSpeed, 0}; break;
    case Free:
    case Fly:
    case LittleFly:
    case Freefly: rb->velocity = Vec2::AtAngle(node->Angle()) * normalSpeed; break;
    case Right_free:
      if (theExistTime > kFanTime) {
        // This step keeps the flattened speed; `Free` restores the full slope on the next. The
        // change also lets it hit zombies outside its row, in `CheckZombie`.
        theMovingWay = Free;
      } else {
        rb->velocity = Vec2::AtAngle(node->Angle()) * normalSpeed;
        rb->velocity.y *= kFanFlatness;
      }
      break;
    case Three_up:
    case Three_down: DiagonalLaw(); break;
    case Roll: RollingUpdate(); break;
    case Cannon: CannonBulletUpdate(); break;
    case Convolute: ConvoluteUpdate(); break;
    case Track:
      // `TrackUpdate` sets no speed on the step where it drops an unfit target, so the shot pauses
      // there instead of flying on towards it.
      rb->velocity = {};
      TrackUpdate();
      break;
    default: break;  // something else moves it
  }
}

void Bullet::DiagonalLaw() {
  const int up = theMovingWay == MoveWay::Three_up ? 1 : -1;
  rb->velocity = {normalSpeed, 0};
  if (theExistTime < kDiagonalTime) {
    rb->velocity.y = up * (kDiagonalSpeed - kDiagonalPull * theExistTime);
  } else if (goldThreeTorch) {
    // Back, once, to the row that it came from.
    goldThreeTorch = false;
    theExistTime = 0;
    theMovingWay = up > 0 ? MoveWay::Three_down : MoveWay::Three_up;
    // Rows count from the top: a shot that went up into row 1 returns to row 2. The clamp keeps it
    // on the board.
    theBulletRow = std::clamp(theBulletRow + up, 0, Board::Instance->rowNum - 1);
  }
}

void Bullet::RollingUpdate() {
  rb->velocity = {kRollingPace * normalSpeed, 0};
  if (isLand) {
    if (Board::Instance->boardTag.isRoof) HitLand();
    return;
  }
  Vy += Physics::kGravity * Clock::kFixedStep;
  rb->velocity.y = -Vy;
  const float floor = Mouse::GetLandY(Position().x, theBulletRow) + kShadowLift + kRollingHeight;
  isLand = Position().y < floor;
  // The step that crosses the floor overshoots it, so the height is set back. From then on
  // `isLand` skips the fall.
  if (isLand) node->SetY(floor);
}

void Bullet::ThrowBulletUpdate() {
  Vx -= detaVx * Clock::kFixedStep;
  Vy -= detaVy * Clock::kFixedStep;
  rb->velocity = {Vx, Vy};
}

void Bullet::CannonBulletUpdate() {
  const bool rising = theExistTime < kCannonRiseTime;
  node->Child(0)->SetAngle(rising ? 90 : -90);
  // The taller the board, the higher it must climb to leave the view.
  rb->velocity = {0, Board::Instance->rowNum * (rising ? 2.f : -3.f)};
  if (rising) return;
  // It climbs straight up where it was fired and comes down over its target, so x jumps at the
  // turn.
  node->SetX(cannonPos.x);
  if (shadow) shadow->SetActive(true);
  if (specitalType != BulletStatus::Default) SplitShell();
}

void Bullet::SplitShell() {
  // Clearing the status first makes the split happen once, though `CannonBulletUpdate` asks on
  // each falling step. A `Melon_cannon` scatters 10 shards around its column and falls on with
  // them; otherwise 15 spread over the board and the shell ends.
  const bool nearby = std::exchange(specitalType, BulletStatus::Default) == BulletStatus::Melon_cannon;
  const Board& board = *Board::Instance;
  const int column = nearby ? Mouse::GetColumnFromX(Position().x) : board.columnNum / 2;
  const Cell range = nearby ? Cell{2, 1} : Cell{board.columnNum - 1, board.rowNum - 1};
  for (int i = 0; i < (nearby ? kMelonShards : kGoldMelonShards); ++i) {
    const Ref<Bullet> shard = CreateBullet::SetBullet(Position(), theBulletRow, theBulletType, MoveWay::Cannon);
    int row = theBulletRow;
    shard->cannonPos = Lawnf::GetRandomGrid(column, theBulletRow, row, range.column, range.row) + Vec2{0, 0.5f};
    // The random lift staggers the landings. A shard bound two rows up starts 3.2 higher, so that
    // its row does not change how long it falls.
    shard->node->Move({0, Random::Float(3, 15) + (theBulletRow - row) * kRowHeight});
    // With a time of 0 the shard would climb for a second first.
    shard->theExistTime = theExistTime;
    shard->theBulletDamage = theBulletDamage;
    shard->theBulletRow = row;
    // Puts the shard over its own target at once, not a step later. Its fresh status is `Default`,
    // so it does not split in turn.
    shard->CannonBulletUpdate();
  }
  if (!nearby) Die();
}

void Bullet::ConvoluteUpdate() {
  const auto steer = [&](Vec2 wanted, float rate) {
    rb->velocity = Lerp(rb->velocity.Normalized(), wanted, rate * Clock::Delta()).Normalized() * trackSpeed;
  };
  if (targetZombie && CanHomeOn(targetZombie) && HasLiveCollider(targetZombie)) {
    const Vec2 aim = (targetZombie->col->Center() - Position()).Normalized();
    steer(aim, kSteering);
    node->SetAngle(aim.Angle());
    return;
  }
  if (!targetZombie) steer(Vec2::AtAngle(node->Angle()), 1);
  targetZombie = GetNearestZombie();
}

void Bullet::TrackUpdate() {
  if (targetZombie && CanHomeOn(targetZombie) && HasLiveCollider(targetZombie)) {
    const Vec2 aim = (targetZombie->col->Center() - Position()).Normalized();
    rb->velocity = aim * trackSpeed;
    node->SetAngle(aim.Angle());
    return;
  }
  if (!targetZombie) rb->velocity = Vec2::AtAngle(node->Angle()) * trackSpeed;
  targetZombie = GetNearestZombie();
}

void Bullet::HitLandUpdate() {
  const Vec2 p = Position();
  bool landed = false;
  if (IsThrown(theMovingWay)) {
    // While it rises it may still be near the ground where it was thrown, so only the fall can
    // land it.
    landed = Vy < 0 && p.y < Mouse::GetLandY(p.x, theBulletRow) + kLandingHeight;
  } else if (theMovingWay == MoveWay::Cannon) {
    landed = rb->velocity.y < 0 && node->Child(0)->Child(0)->Position().y < cannonPos.y;
  } else if (p.x < GameAPP::屋顶X坐标 && Board::Instance->boardTag.isRoof) {
    // On the roof's slope the height is counted down, not measured. Starting at 0.3 and losing
    // 0.04 a step, it lands on the eighth.
    height -= rb->velocity.x * GameAPP::屋顶斜率 * Clock::kFixedStep;
    landed = height < 0;
  }
  if (landed) HitLand();
}
