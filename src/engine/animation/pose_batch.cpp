#include "engine/animation/pose_batch.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/playback.h"
#include "engine/core/crew.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

static_assert(StepsOf<Collider>().movesQuietly, "the crew leaves colliders to be told of moves afterwards");

/// The crew takes the figures handed to it so many at a time: fewer cost more to hand over than to pose, more keep the
/// last ones waiting when the walk comes to a flush.
constexpr int kChunk = 8;
/// The walk hands figures over so many at a time, so that it does not touch the line that the crew watches for each.
constexpr int kHandEvery = 2;

struct Waiting {
  Animator* owner;
  /// Null for a figure that only moves by its root motion.
  Playback* playback;
  /// Where its pose is in `poses`, or -1 if the crew samples it.
  int pose;
  bool motion = false;
};

/// Each thread that poses keeps what the figures it posed moved, and after each figure that moved anything, that
/// figure's number and where its moves end, so that the moves can be told in the figures' order.
struct alignas(64) Poser {
  std::vector<Component*> moved;
  std::vector<std::pair<int, int>> marks;
  std::vector<float> scratch;
};

// A round on the crew. While it runs, the main thread only adds figures at the end of `waiting` and `poses`, within
// their room, so that neither moves, and hands them over by storing their count in `handed` (release). A poser reads
// only what an acquiring load of `handed` shows, takes runs of them by a compare-and-swap on `taken`, and writes only
// the parts of the figures it takes, which no other figure's posing reaches, and its own `Poser`. The main thread reads
// what the crew wrote only after `Crew::Wait`.
std::vector<Waiting> waiting;
std::vector<float> poses;
std::vector<Poser> posers(1);
bool onCrew = false;
int handedHere = 0;
/// What the crew reads while it waits, each on a line of its own, apart from what the main thread writes for every
/// figure.
struct alignas(64) Handed {
  std::atomic<int> count{0};
  /// Set once all the round's figures have been handed over: the crew then takes what is left, however few.
  std::atomic<bool> closing{false};
  const Waiting* figures = nullptr;
  const float* poses = nullptr;
} handed;
struct alignas(64) Taken {
  std::atomic<int> count{0};
} taken;

void Pose(const Waiting& figure, const float* poseRoom, std::vector<float>& scratch) {
  if (figure.playback) {
    figure.pose < 0 ? figure.playback->Place(scratch) : figure.playback->Place(poseRoom + figure.pose);
  }
  if (figure.motion) figure.owner->node->Move(figure.owner->RootMotion());
}

/// Poses the figures from `begin` to `end` in order, asking for each one's memory a few figures ahead as the main walk
/// does, and noting their moves in the poser's lists.
void PoseRun(const Waiting* figures, int begin, int end, const float* poseRoom, Poser& poser) {
  const auto ask = [&](int at, int link) {
    if (at < end && figures[at].playback) figures[at].playback->Prefetch(link);
  };
  for (int i = begin; i < end; ++i) {
    ask(i + 4, 0);
    ask(i + 2, 1);
    ask(i + 1, 2);
    const size_t before = poser.moved.size();
    Pose(figures[i], poseRoom, poser.scratch);
    if (poser.moved.size() != before) poser.marks.emplace_back(i, static_cast<int>(poser.moved.size()));
  }
}

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

/// Takes a run of the figures handed over, if there is one to take; false once the round is closed and all are taken.
bool TakeRun(Poser& poser, bool wait) {
  const bool last = handed.closing.load(std::memory_order_acquire);
  const int ready = handed.count.load(std::memory_order_acquire);
  int at = taken.count.load(std::memory_order_relaxed);
  if (at >= ready) return !last;
  if (ready - at < kChunk && !last) return wait;
  const int end = std::min(at + kChunk, ready);
  if (taken.count.compare_exchange_weak(at, end, std::memory_order_relaxed)) {
    PoseRun(handed.figures, at, end, handed.poses, poser);
  }
  return true;
}

/// What each thread does in a round: it poses what it can take until the round is closed.
void Take(Poser& poser) {
  poser.moved.clear();
  poser.marks.clear();
  Node::NoteMoves(&poser.moved);
  while (TakeRun(poser, true)) {
    if (taken.count.load(std::memory_order_relaxed) + kChunk > handed.count.load(std::memory_order_relaxed)) Pause();
  }
  Node::NoteMoves(nullptr);
}

/// The crew's tasks of a round. The main thread's poser is its own: the round's task 0, which the crew may take once
/// it is done, is nothing.
const std::function<void(int)> take = [](int task) {
  if (task > 0) Take(posers[task]);
};

/// Tells, in the figures' order, what the posers moved.
void TellMoves() {
  struct Told {
    int figure;
    const Component* const* begin;
    const Component* const* end;
  };
  static std::vector<Told> told;
  told.clear();
  for (const Poser& poser : posers) {
    int from = 0;
    for (const auto& [figure, to] : poser.marks) {
      told.push_back({figure, poser.moved.data() + from, poser.moved.data() + to});
      from = to;
    }
  }
  std::ranges::sort(told, {}, &Told::figure);
  for (const Told& figure : told) {
    for (const Component* const* watcher = figure.begin; watcher != figure.end; ++watcher) {
      const_cast<Component*>(*watcher)->Moved();
    }
  }
}

}  // namespace

// What the crew may be reading must not move: the round ends first, and the room is made larger than what filled it.
template <class List>
void PoseBatch::MakeRoom(List& list, size_t more) {
  const size_t room = std::max(2 * list.capacity(), list.size() + more);
  if (onCrew) FlushWaiting(true);
  list.reserve(room);
}

float* PoseBatch::Add(Animator& owner, Playback& playback, bool sampled) {
  const size_t room = sampled ? playback.Graph().restPose.size() : 0;
  if (poses.size() + room > poses.capacity()) MakeRoom(poses, room);
  if (waiting.size() == waiting.capacity()) MakeRoom(waiting, 1);
  const int at = static_cast<int>(poses.size());
  poses.resize(poses.size() + room);
  waiting.push_back({&owner, &playback, sampled ? at : -1});
  waiting_ = true;
  return poses.data() + at;
}

void PoseBatch::Drop() {
  if (waiting.back().pose >= 0) poses.resize(waiting.back().pose);
  waiting.pop_back();
  waiting_ = !waiting.empty();
}

void PoseBatch::AddMotion(Animator& animator) {
  // The node's root motion is worked out from its parent's pose, which only the main thread may bring up to date.
  if (const Node* parent = animator.node->RawParent()) parent->World();
  if (waiting.empty() || waiting.back().owner != &animator) {
    if (waiting.size() == waiting.capacity()) MakeRoom(waiting, 1);
    waiting.push_back({&animator, nullptr, 0});
  }
  waiting.back().motion = true;
  waiting_ = true;
}

void PoseBatch::HandWaiting() {
  const int count = static_cast<int>(waiting.size());
  if (count - handedHere < kHandEvery) return;
  handedHere = count;
  if (onCrew) return handed.count.store(count, std::memory_order_release);
  if (count < kChunk || Crew::Get().Size() == 0) return;
  // The round starts: what is stored before it is released to the crew by its start.
  onCrew = true;
  handed.figures = waiting.data();
  handed.poses = poses.data();
  handed.count.store(count, std::memory_order_relaxed);
  handed.closing.store(false, std::memory_order_relaxed);
  taken.count.store(0, std::memory_order_relaxed);
  if (static_cast<int>(posers.size()) < Crew::Get().Size() + 1) posers.resize(Crew::Get().Size() + 1);
  Crew::Get().Start(Crew::Get().Size() + 1, take);
}

void PoseBatch::FlushWaiting(bool more) {
  const int count = static_cast<int>(waiting.size());
  if (onCrew) {
    // The main thread takes its share of what is left, then waits for the crew's.
    handed.count.store(count, std::memory_order_relaxed);
    handed.closing.store(true, std::memory_order_release);
    Take(posers[0]);
    Crew::Get().Wait();
    TellMoves();
    onCrew = false;
    // Another round is likely soon: the crew waits for it awake.
    if (more) Crew::Get().Call();
  } else {
    // Too few to hand over: posed here, with their moves told at once.
    for (int i = 0; i < count; ++i) Pose(waiting[i], poses.data(), posers[0].scratch);
  }
  waiting.clear();
  poses.clear();
  handedHere = 0;
  waiting_ = false;
}

}  // namespace engine
