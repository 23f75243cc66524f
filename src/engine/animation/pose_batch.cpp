#include "engine/animation/pose_batch.h"

#include <algorithm>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/puppet.h"
#include "engine/core/crew.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

static_assert(StepsOf<Collider>().movesQuietly, "the crew leaves colliders to be told of moves afterwards");

/// Fewer figures than this in a part cost more to hand over than to pose.
constexpr int kLeastPart = 64;
constexpr int kMostParts = 32;

struct Waiting {
  Animator* owner;
  /// Null for a figure that only moves by its root motion.
  Puppet* puppet;
  int pose;
  bool motion = false;
};

std::vector<Waiting> waiting;
std::vector<float> poses;
/// What each part of the crew's round moved, in order.
std::vector<std::vector<Component*>> moves(kMostParts);

void Pose(const Waiting& figure) {
  if (figure.puppet) figure.puppet->Place(poses.data() + figure.pose);
  if (figure.motion) figure.owner->node->Move(figure.owner->RootMotion());
}

}  // namespace

float* PoseBatch::Add(Animator& owner, Puppet& puppet) {
  const int at = static_cast<int>(poses.size());
  poses.resize(poses.size() + puppet.Channels());
  waiting.push_back({&owner, &puppet, at});
  waiting_ = true;
  return poses.data() + at;
}

void PoseBatch::Drop() {
  poses.resize(waiting.back().pose);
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

void PoseBatch::FlushWaiting() {
  const int count = static_cast<int>(waiting.size());
  const int parts = std::min(count / kLeastPart, kMostParts);
  if (parts < 2 || Crew::Get().Size() == 0) {
    for (const Waiting& figure : waiting) Pose(figure);
  } else {
    Crew::Get().Run(parts, [&](int part) {
      std::vector<Component*>& moved = moves[part];
      moved.clear();
      Node::NoteMoves(&moved);
      for (int i = count * part / parts, end = count * (part + 1) / parts; i < end; ++i) Pose(waiting[i]);
      Node::NoteMoves(nullptr);
    });
    for (int part = 0; part < parts; ++part) {
      for (Component* watcher : moves[part]) watcher->Moved();
    }
  }
  waiting.clear();
  poses.clear();
  waiting_ = false;
}

}  // namespace engine
