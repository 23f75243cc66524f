// Walking, pushes and row changes.

#include "engine/render/sprite_mask.h"
#include "engine/ui/text.h"
#include "zombies/core/zombie_kit.h"

namespace {

constexpr float kRoofLift = 0.3f;
constexpr float kSnapHeight = 0.03f;  // nearer the ground than this, it is put on it
constexpr float kPushMargin = 2.2f;   // no push ends nearer the right bound
constexpr float kAtRest = 1e-10f;     // a squared speed
constexpr float kRowArrival = 0.01f;  // a row change this near its row's ground has arrived

}  // namespace

// The step comes before the new speed is worked out. The slowing factors are multiplied, so a
// single one at zero stops the zombie whatever the others are. A dying or blown away zombie is not
// moved here, but its speed and effects are still updated.
void Zombie::MoveUpdate() {
  if (!IsDying() && !isBlowed) PositionUpdate();
  theSpeed = theOriginSpeed * freezeSpeed * coldSpeed * grapSpeed * butterSpeed * garlicSpeed * uniqueSpeed;
  anim->SetFloat("Speed", theSpeed);
  EffectUpdate();
}

// The distance that the walk clip covers this frame. It is zero when the animator applies the
// motion itself, as the zombie would otherwise be moved twice.
float Zombie::Stride() const {
  const Animator& figure = *anim;
  return figure.applyMotion ? 0 : figure.RootMotion().x;
}

namespace {

float FootingAt(const Board& board, float x, int row) {
  return Mouse::GetLandY(x, row) + (board.boardTag.isRoof ? kRoofLift : 0);
}

}  // namespace

float Zombie::FootingY(int row) const { return FootingAt(*board, Ground().x, row); }

void Zombie::PositionUpdate() {
  const float seconds = Clock::Delta();
  // On a ladder it goes up at one unit a second and, at the same pace, against its node's right.
  // Walking and footing wait until the time runs out.
  if (ladderTime > 0) {
    CountDown(ladderTime);
    return node->Move((Vec2{0, 1} - node->Right()) * seconds);
  }
  // The row change sets the position itself until it ends, and a step here would be added to it.
  if (isChangingRow) return;
  // Looked up once each: nothing here changes them.
  const Board& field = *board;
  // In water each kind keeps its own depth.
  if (!field.boardTag.isRoof && field.IsWaterRow(theZombieRow)) return node->Move({Stride(), 0});

  const Vec2 ground = Ground();
  const float gap = FootingAt(field, ground.x, theZombieRow) - ground.y;
  // Height is corrected by at most one unit a second, so slopes are followed smoothly. With a gap
  // of 0.5 and a frame of 0.02 seconds it rises 0.02, while a gap of 0.02 is closed at once.
  node->Move({Stride(), std::abs(gap) > kSnapHeight ? MoveTowards(0, gap, seconds) : gap});
}

// With `deadRight` at 10 and the zombie at 7, there is room for 0.8, so a push of 1 leaves it at
// 7.8. One already past that limit is not pushed at all. In tower defence a zombie that faces
// right is pushed the other way.
void Zombie::KnockBack(float x, KnockBackReason) {
  const float room = deadRight - kPushMargin - Ground().x;
  if (room < 0) return;
  const float push = board->boardTag.isTowerDefence && towards == Towards::Right ? -x : x;
  node->Move({std::min(push, room), 0});
}

// The body's velocity counts only when it really moves. Otherwise the animator's is used, which is
// what walking zombies have.
Vec2 Zombie::Velocity() const {
  return rb && rb->velocity.SquaredLength() >= kAtRest ? rb->velocity : anim->Velocity();
}

// The middle of the collider's top edge, not its centre.
Vec2 Zombie::ColliderPosition() const {
  if (!col) return Ground();
  const Box bounds = col->Bounds();
  return {bounds.Center().x, bounds.max.y};
}

// Shifts the node by the distance between `position` and the present ground point, so it is the
// ground point and not the node's origin that ends there.
void Zombie::AdjustPosition(Vec2 position) {
  if (shadow) node->Move(position - Ground());
}

// The ground point is read before mirroring and restored after it, so that turning does not move
// the zombie sideways. The health text is turned back to stay readable.
void Zombie::Face(Towards side) {
  const Vec2 ground = Ground();
  towards = side;
  node->SetMirrored(side == Towards::Right);
  if (healthText) healthText->node->SetMirrored(false);
  AdjustPosition(ground);
}

void Zombie::SetRowLayer(int theRow) {
  if (sortingGroup) sortingGroup->sortingLayer = RowLayer(Row::Zombie, theRow);
}

void Zombie::SetMaskLayer() {
  if (node->ChildCount() == 0) return;
  if (const auto mask = node->Child(0)->Get<SpriteMask>()) mask->customRange = false;
}

// A request is dropped while another change is under way. Targets off the board are clamped, so
// row -1 means row 0.
void Zombie::ChangeRowNotMove(int theTargetRow, float) {
  const int target = std::clamp(theTargetRow, 0, board->rowNum - 1);
  if (!isChangingRow && target != theZombieRow) changeRow = Start(StepToRow(target));
}

void Zombie::MoveSpawnedZombieToTargetRow(Ref<Zombie> zombie, int theTargetRow) {
  if (zombie) zombie->ChangeRowNotMove(theTargetRow, 8);
}

// Goes through the rows one at a time. `theZombieRow` and the layer change at the start of each
// step, so it already counts for the next row while it is still crossing over.
Sequence Zombie::StepToRow(int target) {
  isChangingRow = true;
  theTargetRow = target;
  while (theZombieRow != target) {
    theZombieRow += target > theZombieRow ? 1 : -1;
    SetRowLayer(theZombieRow);
    SetMaskLayer();
    const float x = Ground().x, landY = Mouse::GetLandY(x, theZombieRow);
    for (float y = Ground().y; std::abs(landY - y) > kRowArrival;) {
      // It covers the distance at its own pace, so one that is frozen hangs between the rows.
      y = MoveTowards(y, landY, std::abs(Velocity().x) * Clock::Delta());
      AdjustPosition({x, y});
      if (y == landY) break;
      co_await NextFrame();
      if (IsDying()) co_return;
    }
    AdjustPosition({x, landY});
  }
  isChangingRow = false;
}

// Unlike `ChangeRowNotMove`, this cuts short a change that is under way and starts afresh from the
// present height.
void Zombie::ChangeRowAndMove(int theTargetRow, float time) {
  const int target = std::clamp(theTargetRow, 0, board->rowNum - 1);
  if (target == theZombieRow || board->boardTag.isTowerDefence) return;
  changeRow.Stop();
  changeRow = Start(SlideToRow(target, time));
}

// On the way it counts for the row with the higher number, and is drawn on the layer of the lower one.
Sequence Zombie::SlideToRow(int target, float time) {
  isChangingRow = true;
  const bool down = target > theZombieRow;
  if (down) {
    theZombieRow = target;
  } else {
    SetRowLayer(target);
    SetMaskLayer();
  }
  const float startY = Ground().y;
  for (float elapsed = 0; elapsed < time && !IsDying();) {
    // Time passes only while it can move, so a stopped zombie pauses between the rows and then
    // resumes. After 0.5 of 2 seconds it is a quarter of the way. The target height is read anew
    // each frame because x changes too, and with it the ground on a slope.
    if (theSpeed != 0) {
      AdjustPosition({Ground().x + Stride(), Lerp(startY, FootingY(target), elapsed / time)});
      elapsed += Clock::Delta();
    }
    co_await NextFrame();
  }
  if (down) {
    SetRowLayer(target);
    SetMaskLayer();
  } else {
    theZombieRow = target;
  }
  if (!IsDying()) AdjustPosition({Ground().x, FootingY(target)});
  isChangingRow = false;
}

// A change cut off halfway can leave the layer and `theZombieRow` on different rows, so the layer
// is set again from the row.
void Zombie::StopRowChange() {
  changeRow.Stop();
  if (std::exchange(isChangingRow, false)) SetRowLayer(theZombieRow);
}

// A neighbour suits only if it exists and is water or land like `row`. `either` is asked only when
// both suit, and with none the result is `row` itself.
template <class Choice>
int Zombie::NeighbourRow(int row, Choice either) const {
  const auto suits = [&](int other) {
    return board->HasRow(other) && board->IsWaterRow(other) == board->IsWaterRow(row);
  };
  const bool above = suits(row - 1), below = suits(row + 1);
  if (above && below) return row + either();
  return above ? row - 1 : below ? row + 1 : row;
}

int Zombie::GetAvaliableRow(int row) {
  return NeighbourRow(row, [] { return Random::Pick({-1, 1}); });
}

// Prefers the side nearer the middle. With five rows, row 1 gives 2 and goes to a higher row, row
// 4 gives -4 and goes to a lower one, and row 2 gives 0 and picks at random.
int Zombie::GetCertainRow(int row) {
  return NeighbourRow(row, [this] {
    const int toMiddle = board->rowNum - 1 - 2 * theZombieRow;
    return toMiddle == 0 ? Random::Pick({-1, 1}) : toMiddle > 0 ? 1 : -1;
  });
}
