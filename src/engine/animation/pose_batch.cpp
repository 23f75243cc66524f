#include "engine/animation/pose_batch.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/playback.h"
#include "engine/core/crew.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

static_assert(StepsOf<Collider>().movesQuietly, "the crew leaves colliders to be told of moves afterwards");

/// Fewer figures than this in a part cost more to hand over than to pose.
constexpr int kLeastPart = 32;
constexpr int kMostParts = 32;

struct Waiting {
  Animator* owner;
  /// Null for a figure that only moves by its root motion.
  Playback* playback;
  /// Where its pose is in `poses`, or -1 if the crew samples it.
  int pose;
  bool motion = false;
};

std::vector<Waiting> waiting;
std::vector<float> poses;
/// What each part of the crew's round moved, in order.
std::vector<std::vector<Component*>> moves(kMostParts);
/// Where each part samples its poses.
std::vector<std::vector<float>> scratches(kMostParts);

void Pose(const Waiting& figure, std::vector<float>& scratch) {
  if (figure.playback) {
    figure.pose < 0 ? figure.playback->Place(scratch) : figure.playback->Place(poses.data() + figure.pose);
  }
  if (figure.motion) figure.owner->node->Move(figure.owner->RootMotion());
}

/// Poses a run of figures in order, asking for each one's memory a few figures ahead as the main walk does.
void PoseRun(std::span<const Waiting> run, std::vector<float>& scratch) {
  const auto ask = [&](size_t at, int link) {
    if (at < run.size() && run[at].playback) run[at].playback->Prefetch(link);
  };
  for (size_t i = 0; i < run.size(); ++i) {
    ask(i + 4, 0);
    ask(i + 2, 1);
    ask(i + 1, 2);
    Pose(run[i], scratch);
  }
}

}  // namespace

float* PoseBatch::Add(Animator& owner, Playback& playback, bool sampled) {
  const int at = static_cast<int>(poses.size());
  if (sampled) poses.resize(poses.size() + playback.Graph().restPose.size());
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
  if (waiting.empty() || waiting.back().owner != &animator) waiting.push_back({&animator, nullptr, 0});
  waiting.back().motion = true;
  waiting_ = true;
}

void PoseBatch::FlushWaiting(bool more) {
  const int count = static_cast<int>(waiting.size());
  const int parts = std::min(count / kLeastPart, kMostParts);
  if (parts < 2 || Crew::Get().Size() == 0) {
    PoseRun(waiting, scratches[0]);
  } else {
    Crew::Get().Run(parts, [&](int part) {
      std::vector<Component*>& moved = moves[part];
      moved.clear();
      Node::NoteMoves(&moved);
      const int begin = count * part / parts, end = count * (part + 1) / parts;
      PoseRun(std::span(waiting).subspan(begin, end - begin), scratches[part]);
      Node::NoteMoves(nullptr);
    });
    for (int part = 0; part < parts; ++part) {
      for (Component* watcher : moves[part]) watcher->Moved();
    }
    // Another round is likely soon: the crew waits for it awake.
    if (more) Crew::Get().Call();
  }
  waiting.clear();
  poses.clear();
  waiting_ = false;
}

}  // namespace engine
