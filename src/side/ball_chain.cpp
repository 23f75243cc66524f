/*
 * Feeds balls in at the start hole, pushes them along the path, takes in shots and removes runs of
 * one kind. A segment is a linked list of balls and ballSegmentList holds the heads in path order,
 * so whatever splits, joins or empties a segment must keep that list in step. The chain's Frame
 * changes only links and progress, and each ball's own Frame slides its node to match. Removal has
 * two stages: balls are marked with deleteFlag, then SearchDestory cuts them out.
 */
#include "side/ball_chain.h"

#include "app/game_app.h"
#include "app/layers.h"
#include "app/ui_mgr.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "plants/attack/bomb_cherry.h"

COMPONENT(BallChainBall, Component);
COMPONENT(BallChain, Component, FIELD(ballPrefab), FIELD(maxBallCount));

namespace {

using Ball = Ref<BallChainBall>;

constexpr int kMatch = 3, kBurstReach = 2;

void Link(Ball before, Ball after) {
  if (before) before->Next = after;
  if (after) after->Pre = before;
}

Ref<Node> ShowEffect(Particle effect, Vec2 position) {
  const auto copy = GameAPP::particlePrefab[effect].Copy({.parent = BallChain::Instance->node, .at = position});
  // A blast's own rules need a lawn.
  for (const auto part : copy->GetAllInTree<Component>()) {
    if (part->Is<BombCherry>()) Destroy(part);
  }
  return copy;
}

}  // namespace

void BallChainBall::Created() { rb = node->Get<Body>(); }

void BallChainBall::Frame() {
  if (theBallStatus != BallStatus::OnRoad) {
    if (!Camera::Main()->ViewBox().Contains(node->Position())) Die();
  } else if (progress >= 0) {
    // A step back is taken at once and a step forward is eased, so balls shifted by an insertion
    // slide into place. With maxSpeed 1.5 at 60 frames a second the share is 1.5 * 10 / 60, a
    // quarter of the remaining way per frame.
    const float catchUp = progress < lastProgress ? 1 : BallChain::Instance->maxSpeed * 10 * Clock::Delta();
    node->SetPosition(Lerp(node->Position(), MapConfig::Instance->GetPosition(progress), catchUp));
  }
  lastProgress = progress;
}

Ball BallChainBall::Head() { return Pre ? Pre->Head() : this; }

Ball BallChainBall::Tail() { return Next ? Next->Tail() : this; }

int BallChainBall::SegmentIndex() {
  const int index = BallChain::Instance->ballSegmentList.IndexOf(Head());
  if (index < 0) RaiseFault("未找到与 Head 匹配的段索引。");
  return index;
}

bool BallChainBall::IsCross(Vec2 targetPosition, float distance) const {
  return Distance(node->Position(), targetPosition) <= distance;
}

// Walks outward from this ball and stops at another kind or at the segment's end. A gap therefore
// parts two runs of one kind until their segments are linked.
RefList<BallChainBall> BallChainBall::SameColor() {
  RefList<BallChainBall> group{this};
  for (const auto step : {&BallChainBall::Pre, &BallChainBall::Next}) {
    for (Ball ball = this->*step; ball && ball->theBallType == theBallType; ball = (*ball).*step) group.Add(ball);
  }
  return group;
}

void BallChainBall::DrawAt(SortingLayer layer, int order) {
  const auto group = node->Get<SortingGroup>();
  group->sortingLayer = layer;
  group->sortingOrder = order;
}

// Leaves a gap: the neighbours become open ends and are not joined to each other. ballSegmentList
// is not touched, so a caller that kills a head has to mend that list, as CutFlagged and
// SegmentBack do.
void BallChainBall::Die() {
  BallChainShooter::Instance->shootBallList.Vacate(this);
  BallChain::Instance->searchDestoryList.Remove(this);
  BallChain::Instance->fallBackList.Remove(this);
  Link(Pre, {});
  Link({}, Next);
  Pre = Next = nullptr;
  Destroy(node);
}

void BallChain::FirstFrame() {
  GameAPP::PlaySound(Sound::Bowling);
  maxSpeed = headSpeed = 15;
  After(2, [this] { maxSpeed = headSpeed = 1.5f; });
}

// The order matters. A shot taken in by ShootBallInsert is tested for a match in the same frame. A
// ball that closes a gap is listed only after SearchDestory has run, so BallSegmentConnect can
// link it first and the next frame's test sees both sides as one run.
void BallChain::Frame() {
  if (gameOver) return;
  FirstSegmentMove();
  CheckGameFail();
  ShootBallInsert();
  SearchDestory();
  BackSegments();
  CheckFallbackBall();
  BallSegmentConnect();
  // A game lost in this frame is not also won in it.
  if (!gameOver) CheckVictory();
}

Ball BallChain::CreateBall(Vec2 position, float rotation, BallType ballType) {
  const Ball ball = ballPrefab[ballType].Copy({.parent = node, .at = position})->Get<BallChainBall>();
  ball->node->SetAngle(rotation);
  ball->DrawAt(RowLayer(Row::Plant, 0), ++nextLayer);
  ball->theBallType = ballType;
  return ball;
}

BallType BallChain::GetRoadBallType() {
  const BallType drawn = Random::Between(BallType::BrownBall, BallType::BlueBall);
  // One ball in five repeats the kind before it whatever was drawn, which makes runs more
  // frequent.
  return lastType = Random::OneIn(5) ? lastType : drawn;
}

BallType BallChain::GetShootBallType() {
  return Random::OneIn(10) ? BallType::ExplodeBall : Random::Between(BallType::BrownBall, BallType::BlueBall);
}

void BallChain::UpdateBallProgress(Ball ball) {
  for (; ball->Next; ball = ball->Next) ball->Next->progress = ball->progress + 1;
}

Ball BallChain::Feed() {
  const Ball ball = CreateBall(MapConfig::Instance->GetPosition(0), 0, GetRoadBallType());
  ball->theBallStatus = BallStatus::OnRoad;
  ++summonBallCount;
  return ball;
}

void BallChain::FirstSegmentMove() {
  auto& heads = ballSegmentList.Slots();
  // The first segment rolled back into the start hole in the last frame.
  if (!heads.empty() && !heads[0]) {
    heads.erase(heads.begin());
    return;
  }
  const bool supplied = summonBallCount < maxBallCount;
  if (ballSegmentList.empty()) {
    if (supplied) ballSegmentList.Add(Feed());
    return;
  }
  Ball& head = ballSegmentList[0];
  if (head->progress >= 1 && supplied) {
    const Ball fresh = Feed();
    Link(fresh, head);
    head = fresh;
  }
  // After a blue ball or a recoil has cut the speed, it grows again by 2 each second: from 0 to
  // 1.5 takes 0.75 seconds.
  headSpeed = headSpeed < maxSpeed ? headSpeed + 2 * Clock::Delta() : maxSpeed;
  head->progress += headSpeed * Clock::Delta();
  for (Ball ball = head; ball->Next; ball = ball->Next) {
    // Pushes only on contact: with this ball at 0.4, a next one at 1.2 moves to 1.4, but one at
    // 1.6 stays until it is reached.
    ball->Next->progress = std::max(ball->Next->progress, ball->progress + 1);
  }
}

void BallChain::CheckGameFail() {
  if (ballSegmentList.empty() || !ballSegmentList.Slots().back()->Tail()->IsArriveFailHole()) return;
  UIMgr::EnterLoseMenu();
  gameOver = true;
}

void BallChain::ShootBallInsert() {
  const auto shots = BallChainShooter::Instance->shootBallList;
  for (int i = shots.size() - 1; i >= 0; --i) {
    const Ball shot = shots[i], hit = shot ? FindHit(shot) : nullptr;
    if (hit) shot->theBallType == BallType::ExplodeBall ? Burst(shot, hit) : Insert(shot, hit);
  }
}

Ball BallChain::FindHit(Ball shot) const {
  // Once a shot has burst in this frame, later shots are tested against the last segment alone:
  // index 2 of 3 segments.
  const int firstTested = isBomb ? std::max(ballSegmentList.size() - 1, 0) : 0;
  for (int segment = ballSegmentList.size() - 1; segment >= firstTested; --segment) {
    for (Ball ball = ballSegmentList[segment]; ball; ball = ball->Next) {
      if (ball->IsCross(shot->node->Position(), MapConfig::Instance->minDistance)) return ball;
    }
  }
  return {};
}

void BallChain::Burst(Ball shot, Ball hit) {
  for (const auto step : {&BallChainBall::Pre, &BallChainBall::Next}) {
    Ball ball = hit;
    // Follows links, so a burst marks 5 balls at most and does not reach across a gap.
    // SearchDestory removes them, set off by isBomb.
    for (int i = 0; ball && i <= kBurstReach; ++i, ball = (*ball).*step) ball->deleteFlag = true;
  }
  isBomb = true;
  ShowEffect(Particle::BombCloudSmall, shot->node->Position());
  GameAPP::PlaySound(Sound::CherryBomb);
  shot->Die();
}

void BallChain::Insert(Ball shot, Ball hit) {
  shot->rb->velocity = {};
  shot->node->SetAngle(0);
  shot->theBallStatus = BallStatus::OnRoad;
  // This joint comes first: linking hit to shot overwrites hit->Next, and the rest of the segment
  // would be lost.
  Link(shot, hit->Next);
  Link(hit, shot);
  const auto neighbour = hit->node->Get<SortingGroup>();
  shot->DrawAt(neighbour->sortingLayer, neighbour->sortingOrder);
  searchDestoryList.Add(shot);
  GameAPP::PlaySound(Sound::BowlingImpact);
  BallChainShooter::Instance->shootBallList.Vacate(shot);
  // Gives the shot its progress and moves the rest up: with the hit ball at 7, the shot gets 8 and
  // the old 8 becomes 9.
  UpdateBallProgress(hit->Head());
}

void BallChain::SearchDestory() {
  bool due = std::exchange(isBomb, false);
  for (const Ball ball : std::exchange(searchDestoryList, {})) {
    const auto group = ball->SameColor();
    if (group.size() < kMatch) continue;
    for (const Ball member : group) member->deleteFlag = true;
    due = true;
  }
  // Goes from the last segment down, so that pieces inserted by a cut do not shift the indexes
  // still to be visited.
  for (int segment = ballSegmentList.size() - 1; due && segment >= 0; --segment) {
    // Below a segment that went whole, the next pass takes what is marked.
    if (CutFlagged(segment)) --segment;
  }
}

bool BallChain::CutFlagged(int segment) {
  auto& heads = ballSegmentList.Slots();
  if (!heads[segment]) return false;
  const bool headCut = heads[segment]->deleteFlag, tailCut = heads[segment]->Tail()->deleteFlag;
  std::vector<Ball> pieces;
  for (Ball ball = heads[segment], next; ball; ball = next) {
    next = ball->Next;
    if (ball->deleteFlag) {
      Pop(ball);
    } else if (!ball->Pre) {
      // A survivor without Pre is the old head, or a ball whose Pre was just popped. A B x x x C D
      // leaves pieces headed by A and C.
      pieces.push_back(ball);
    }
  }
  heads.erase(heads.begin() + segment);
  heads.insert(heads.begin() + segment, pieces.begin(), pieces.end());

  // Each new gap with the same kind on both sides closes by itself.
  const int end = segment + static_cast<int>(pieces.size());
  // Gaps inside the old segment are new, and so is the one at either end if its end ball was cut.
  // When segment 1 falls into two pieces, index 2 is tested; a cut head adds index 1 and a cut
  // tail adds index 3.
  for (int after = headCut ? segment : segment + 1; after < (tailCut ? end + 1 : end); ++after) {
    if (after < 1 || after >= ballSegmentList.size()) continue;
    const Ball before = heads[after - 1]->Tail();
    if (before->deleteFlag || before->theBallType != heads[after]->theBallType) continue;
    heads[after]->fallbackTarget = before;
    if (!fallBackList.Contains(heads[after])) fallBackList.Add(heads[after]);
  }
  return pieces.empty();
}

void BallChain::Pop(Ball ball) {
  ShowEffect(Particle::BallChainSplat, ball->node->Position())->GetOrAdd<SortingGroup>()->sortingLayer =
      RowLayer(Row::Particle, 0);
  // Each blue ball halves the speed, so a match of three takes 1.5 down to about 0.19.
  if (ball->theBallType == BallType::BlueBall) headSpeed /= 2;
  ball->Die();
  GameAPP::PlaySound(Sound::BowlingImpact2);
}

// Keeps one recoil per segment index. A further one can only raise the speed of the one that is
// running, whose combo stays as it was.
void BallChain::StartBack(int segment, float speed, int combo) {
  if (segment < 0 || speed <= 0) return;
  const auto running = std::ranges::find(backSegmentList, segment, &BackSegment::segment);
  if (running == backSegmentList.end()) return backSegmentList.push_back({segment, speed, combo});
  running->speed = std::max(running->speed, speed);
}

void BallChain::BackSegments() {
  for (int i = backSegmentList.size() - 1; i >= 0; --i) {
    if (!SegmentBack(backSegmentList[i])) backSegmentList.RemoveAt(i);
  }
}

bool BallChain::SegmentBack(BackSegment& back) {
  if (back.speed <= 0) return false;
  // A recoil of speed 4 and combo 1 lasts 0.8 seconds and covers about 4 * 0.8 / 2 = 1.6 steps.
  back.speed -= 5 * Clock::Delta();
  if (back.segment == 0) headSpeed = 0;
  // Where the segment has gone, the recoil moves nothing but runs its course.
  if (back.segment < 0 || back.segment >= ballSegmentList.size()) return true;
  Ball& head = ballSegmentList[back.segment];
  if (!head || head->IsDoomed()) return true;

  const Ball tail = head->Tail();
  tail->progress -= back.speed * Clock::Delta() * static_cast<float>(back.combo);
  // The push of FirstSegmentMove in reverse: a ball moves only when the one ahead comes closer
  // than a step. If the tail goes from 9 to 8.9, a ball at 8 goes to 7.9.
  for (Ball ball = tail; ball->Pre; ball = ball->Pre) {
    ball->Pre->progress = std::min(ball->Pre->progress, ball->progress - 1);
  }
  // The head may dip into the start hole; when a second ball follows it, both are gone.
  if ((head->Next ? head->Next : head)->progress >= 0) return true;
  const bool single = !head->Next;
  while (head && head->progress < 0) std::exchange(head, head->Next)->Die();
  if (head) return true;
  // The first segment's empty place is cleared by the next push, and a longer one's recoil runs on. Nothing would
  // clear an empty place further along, and the segments on either side of it could never close up.
  if (back.segment == 0) return !single;
  ballSegmentList.RemoveEmpty();
  return false;
}

void BallChain::CheckFallbackBall() {
  for (int i = fallBackList.size() - 1; i >= 0; --i) {
    const Ball ball = fallBackList[i], target = ball->fallbackTarget;
    // With its target gone it has nothing to roll to: it says so once and stops.
    if (!target || target->IsDoomed()) {
      Log::Warning("{}没有找到fallbackTarget", ball->node->name.Text());
      fallBackList.Remove(ball);
      continue;
    }
    // One that has been joined from behind has nowhere further to roll.
    if (!ball->Pre) ball->progress = std::max(ball->progress - backSpeed * Clock::Delta(), target->progress);
    // The segment follows its head. At 60 frames a second the head rolls 0.25 steps a frame, so
    // from 6.1, with its target at 5, it gets to 5.85 and has arrived; BallSegmentConnect then
    // sets it to 6.
    UpdateBallProgress(ball);
    if (ball->Pre || ball->progress <= target->progress + 1) Arrive(ball);
  }
}

void BallChain::Arrive(Ball ball) {
  const Ball target = ball->fallbackTarget;
  searchDestoryList.Add(ball);
  fallBackList.Remove(ball);
  // Before the link the two runs are counted apart and added, 2 and 1 making a match. After it,
  // one count covers both sides.
  const int joined = ball->Pre ? ball->SameColorCount() : ball->SameColorCount() + target->SameColorCount();
  if (joined < kMatch) return;

  const int segment = target->SegmentIndex();
  int combo = 1;
  for (const BackSegment& back : backSegmentList) {
    if (back.segment == segment) combo = back.combo + 1;
  }
  StartBack(segment, 4.f * static_cast<float>(combo), combo);
  StartBack(segment + 1, 2.f * static_cast<float>(combo), combo);
}

void BallChain::BallSegmentConnect() {
  for (int segment = ballSegmentList.size() - 1; segment >= 1; --segment) {
    if (!ballSegmentList[segment - 1] || !ballSegmentList[segment]) continue;
    const Ball tail = ballSegmentList[segment - 1]->Tail(), head = ballSegmentList[segment];
    // The sum is the one by which a closing gap tests its arrival.
    if (head->progress > tail->progress + 1) continue;
    // The link comes first, because UpdateBallProgress reaches the joined balls through it.
    Link(tail, head);
    UpdateBallProgress(tail);
    const auto recoil = std::ranges::find(backSegmentList, segment, &BackSegment::segment);
    if (recoil != backSegmentList.end()) backSegmentList.erase(recoil);
    ballSegmentList.Remove(head);
  }
}

void BallChain::CheckVictory() {
  // An empty path alone does not win, as more balls may still be due.
  if (summonBallCount >= maxBallCount && ballSegmentList.empty()) Victory();
}

void BallChain::Victory() {
  Place("Board/Award/TrophyBallChain", {.parent = node, .at = BallChainShooter::Instance->cannonPos->Position()});
  gameOver = true;
}
