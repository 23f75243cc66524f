#include "engine/animation/puppet.h"

#include <fmt/core.h>

#include <cstring>

#include "engine/core/prefetch.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"

namespace engine {
namespace {

bool Same(const float* a, const float* b, size_t count) { return std::memcmp(a, b, count * sizeof(float)) == 0; }

// If the value is not what the last offset or factor made of `rest`, code has changed it, and `rest` follows.
void FollowOffset(float& rest, float value, float before) {
  if (value != rest + before) rest = value - before;
}

void FollowFactor(float& rest, float value, float before) {
  if (value != rest * before) rest = std::abs(before) > 1e-4f ? value / before : value;
}

// These two give the value for a new offset or factor.
float Offset(float& rest, float value, float before, float now) {
  FollowOffset(rest, value, before);
  return rest + now;
}

float Scaled(float& rest, float value, float before, float now) {
  FollowFactor(rest, value, before);
  return rest * now;
}

using Four = float __attribute__((vector_size(16)));

/// The rests of a joint's offsets x and y and factors x and y, after code has changed some of the values.
[[gnu::noinline]] Four Followed(Four rest, Four value, Four before) {
  for (int i = 0; i < 4; ++i) {
    float lane = rest[i];
    i < 2 ? FollowOffset(lane, value[i], before[i]) : FollowFactor(lane, value[i], before[i]);
    rest[i] = lane;
  }
  return rest;
}

/// Null for an aspect that every node has.
const std::type_info* ComponentFor(Aspect aspect) {
  switch (aspect) {
    case Aspect::Picture: return &typeid(Drawable);
    case Aspect::Emit: return &typeid(ParticleSystem);
    case Aspect::Collider: return &typeid(Collider);
    default: return nullptr;
  }
}

Sprite* PictureOn(Node& node) {
  for (const auto& component : node.Components()) {
    if (!component->Is<Drawable>()) continue;
    if (Sprite* picture = static_cast<Drawable&>(*component).PictureSlot()) return picture;
  }
  return nullptr;
}

int DepthBelow(const Node* node, const Node& root) {
  int depth = 0;
  for (; node && node != &root; node = node->RawParent()) ++depth;
  return node ? depth : 0;
}

}  // namespace

std::vector<int> Puppet::Locate(const AnimatorGraph& graph, const TemplateView& view) {
  std::vector<int> places;
  for (const auto& target : graph.targets) {
    places.push_back(view.NodeIndex(target.path));
    const std::type_info* needed = ComponentFor(target.aspect);
    if (needed && !view.Carries(places.back(), *needed)) {
      RaiseFault(fmt::format("'{}' carries no {} for its track", target.path, TypeName(*needed)));
    }
  }
  return places;
}

Puppet::Puppet(const AnimatorGraph& graph, Node& root, std::span<const int> places, std::span<Node* const> copy)
    : graph_(&graph), root_(&root), pose_(graph.restPose), room_(graph.restPose.size()) {
  joints_.reserve(std::ranges::count(graph.targets, Aspect::Pose, &AnimatorGraph::Target::aspect));
  for (size_t i = 0; i < places.size(); ++i) {
    const auto& target = graph.targets[i];
    Node* node = copy[places[i]];
    const Part part{node, node->RawParent(), DepthBelow(node, root), target.channel};
    contained_ &= node == &root || part.depth > 0;
    switch (target.aspect) {
      case Aspect::Pose:
        joints_.push_back({part});
        joints_.back().made = node;
        break;
      case Aspect::Alpha: shades_.push_back({part, target.aspect}); break;
      case Aspect::Tint:
      case Aspect::Brightness: AddShades(part, target.aspect); break;
      default: switches_.push_back({part, target.aspect});
    }
  }
  for (Joint& joint : joints_) {
    if (joint.depth < 2) continue;
    const auto above = std::ranges::find_if(joints_.begin(), joints_.begin() + (&joint - joints_.data()),
                                            [&](const Joint& other) { return other.node.Pointer() == joint.parent; });
    if (above != joints_.begin() + (&joint - joints_.data()) && above->depth == joint.depth - 1 &&
        above - joints_.begin() <= INT16_MAX) {
      joint.above = static_cast<int16_t>(above - joints_.begin());
    }
  }
}

// A node that draws nothing itself stands for all that is drawn below it.
void Puppet::AddShades(const Part& part, Aspect aspect) {
  if (const auto own = part.node->Get<Drawable>()) return shades_.push_back({part, aspect, own});
  for (const Ref<Drawable> drawable : part.node->GetAllInTree<Drawable>()) {
    Node* node = drawable->node;
    shades_.push_back({{node, node->RawParent(), DepthBelow(node, *root_), part.channel}, aspect, drawable});
    contained_ &= node == root_ || shades_.back().depth > 0;
  }
}

inline Node* Puppet::Held(const Part& part) const {
  Node* node = part.node.Pointer();
  if (!node || part.depth == 0) return node;
  const Node* above = node->RawParent();
  if (above != part.parent) return nullptr;
  for (int i = 1; i < part.depth && above; ++i) above = above->RawParent();
  return above == root_ ? node : nullptr;
}

// Within one `Place` no part changes its parent, so a joint whose parent is a joint found held is held if it still
// hangs from that one. What was found is kept on the stack, not in the joints, so that posing writes nothing of the
// figure's own but what has moved: the walk over the animators, on another thread, reads the lines around it.
inline Node* Puppet::Held(const Joint& joint, uint64_t found) const {
  if (joint.above < 0 || joint.above >= 64 || !(found >> joint.above & 1)) return Held(static_cast<const Part&>(joint));
  Node* node = joint.node.Pointer();
  return node && node->RawParent() == joint.parent ? node : nullptr;
}

void Puppet::Prefetch(int link) const {
  if (link == 1) {
    engine::Prefetch(joints_.data(), joints_.size() * sizeof(Joint));
    engine::Prefetch(pose_.data(), pose_.size() * sizeof(float));
    engine::Prefetch(room_.data(), room_.size() * sizeof(float));
  } else if (link == 2) {
    // Moving a joint reads its node's second line: where it hangs and how it is posed.
    for (const Joint& joint : joints_) {
      joint.node.Prefetch();
      engine::Prefetch(reinterpret_cast<const char*>(joint.made) + 64);
    }
  }
}

void Puppet::PrefetchSwitches(int link) const {
  if (link == 1 && !switches_.empty()) engine::Prefetch(switches_.data(), switches_.size() * sizeof(Switch));
}

void Puppet::Take(const float* pose) {
  Place(pose);
  for (Switch& part : switches_) {
    if (pose_[part.channel] != part.value) Flip(part, pose_[part.channel]);
  }
}

void Puppet::Place(const float* pose) {
  // Most parts keep still in any one state: those are settled here, without a look at their nodes.
  uint64_t found = 0;
  for (size_t i = 0; i < joints_.size(); ++i) {
    Joint& joint = joints_[i];
    const float *before = &pose_[joint.channel], *now = &pose[joint.channel];
    if (!Same(before, now, kPoseChannels)) Move(joint, i, found, before, now);
  }
  for (Shade& shade : shades_) {
    const float *before = &pose_[shade.channel], *now = &pose[shade.channel];
    if (!Same(before, now, shade.aspect == Aspect::Tint ? 4 : 1)) Paint(shade, before, now);
  }
  if (pose == room_.data()) {
    std::swap(pose_, room_);
  } else if (!pose_.empty()) {
    std::memcpy(pose_.data(), pose, pose_.size() * sizeof(float));
  }
}

bool Puppet::Switches(const float* pose) const {
  return std::ranges::any_of(switches_, [&](const Switch& part) { return pose[part.channel] != part.value; });
}

// The offsets and the factors go in the four lanes of one vector: in each lane the same sum or product as `Offset` or
// `Scaled` would make, so that the usual case, where no code has changed the node, costs a few vector operations.
[[gnu::always_inline]] inline void Puppet::Move(Joint& joint, size_t index, uint64_t& found, const float* before,
                                                const float* now) {
  Node* node = Held(joint, found);
  if (!node) return;
  if (index < 64) found |= uint64_t{1} << index;
  using Picks = int __attribute__((vector_size(16)));
  const auto load = [](const float* from) {
    Lanes lanes;
    std::memcpy(&lanes, from, sizeof(lanes));
    return lanes;
  };
  static_assert(kPoseScaleX == 3 && kPoseScaleY == 4 && kPoseScale == 5);
  // The factors of both poses at once: scale x and y, each times the whole scale.
  const Lanes tails[] = {load(before + 2), load(now + 2)};
  const Lanes factors = __builtin_shuffle(tails[0], tails[1], Picks{1, 2, 5, 6}) *
                        __builtin_shuffle(tails[0], tails[1], Picks{3, 3, 7, 7});
  const Lanes was = __builtin_shuffle(load(before), factors, Picks{0, 1, 4, 5}),
              will = __builtin_shuffle(load(now), factors, Picks{0, 1, 6, 7});
  const Vec2 position = node->LocalPosition(), scale = node->Scale();
  const Lanes value{position.x, position.y, scale.x, scale.y};
  // Offsets in the first two lanes, factors in the last two.
  const auto made = [](Lanes rest, Lanes by) { return __builtin_shuffle(rest + by, rest * by, Picks{0, 1, 6, 7}); };
  Lanes rest = joint.rest;
  const auto changed = value != made(rest, was);
  uint64_t halves[2];
  std::memcpy(halves, &changed, sizeof(halves));
  if ((halves[0] | halves[1]) != 0) rest = joint.rest = Followed(rest, value, was);
  const Lanes pose = made(rest, will);
  node->SetLocalPose({pose[0], pose[1]}, Offset(joint.angle, node->LocalAngle(), before[kPoseAngle], now[kPoseAngle]),
                     {pose[2], pose[3]});
}

void Puppet::Paint(Shade& shade, const float* before, const float* now) const {
  Node* node = Held(shade);
  if (!node) return;
  const auto apply = [&](float& value, int i) { value = Scaled(shade.rest[i], value, before[i], now[i]); };
  if (shade.aspect == Aspect::Alpha) return apply(node->opacity, 0);
  Drawable* drawable = shade.drawable.Pointer();
  if (!drawable) return;
  if (shade.aspect == Aspect::Brightness) return apply(drawable->material.brightness, 0);
  apply(drawable->color.r, 0);
  apply(drawable->color.g, 1);
  apply(drawable->color.b, 2);
  apply(drawable->color.a, 3);
}

void Puppet::Flip(Switch& part, float value) const {
  part.value = value;
  Node* node = Held(part);
  if (!node) return;
  const Setting current = Get(*node, part.aspect);
  if (!part.original) part.original = part.wanted = current;

  Setting wanted = *part.original;
  if (value != kUnswitched) {
    wanted = part.aspect == Aspect::Picture ? Setting{.picture = graph_->pictures[ToInt(value)]} : Setting{value != 0};
  }
  if (wanted == part.wanted) return;
  const Setting last = std::exchange(part.wanted, wanted);
  // What code has put there, before the animation switched it or since, is what the part goes back to.
  if (last == *part.original || current != last) part.replaced = current;
  Set(*node, part.aspect, wanted == *part.original ? part.replaced : wanted);
}

Puppet::Setting Puppet::Get(Node& node, Aspect aspect) {
  if (aspect == Aspect::Active) return {node.IsActiveSelf()};
  if (aspect == Aspect::Picture) {
    const Sprite* picture = PictureOn(node);
    return {.picture = picture ? *picture : Sprite()};
  }
  if (aspect == Aspect::Emit) {
    const auto system = node.Get<ParticleSystem>();
    return {system && system->IsEmitting()};
  }
  const auto collider = node.Get<Collider>();
  return {collider && collider->IsEnabled()};
}

void Puppet::Set(Node& node, Aspect aspect, Setting setting) {
  if (aspect == Aspect::Active) {
    node.SetActive(setting.flag);
  } else if (aspect == Aspect::Picture) {
    if (Sprite* picture = PictureOn(node)) *picture = setting.picture;
  } else if (aspect == Aspect::Emit) {
    if (const auto system = node.Get<ParticleSystem>()) system->SetEmitting(setting.flag);
  } else {
    for (size_t i = 0; i < node.Components().size(); ++i) {
      if (node.Components()[i]->Is<Collider>()) node.Components()[i]->SetEnabled(setting.flag);
    }
  }
}

}  // namespace engine
