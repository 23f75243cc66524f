#include "engine/scene/node.h"

#include <bit>
#include <cstring>

#include "engine/scene/scene.h"

namespace engine {
namespace {

/// The first match, where one that is being destroyed gives way to one that is not.
template <class Test>
Node* FirstOf(const std::vector<Node*>& nodes, Test test) {
  Node* doomed = nullptr;
  for (Node* node : nodes) {
    if (!test(*node)) continue;
    if (!node->IsDoomed()) return node;
    doomed = node;
  }
  return doomed;
}

Node* SearchBelow(const Node& node, Name name) {
  for (Node* child : node.RawChildren()) {
    if (!child->IsActive() || child->IsDoomed()) continue;
    if (child->name == name) return child;
    if (Node* found = SearchBelow(*child, name)) return found;
  }
  return nullptr;
}

float Ratio(float value, float unit) { return unit == 0 ? value : value / unit; }

/// The same to the bit, so that a zero keeps its sign.
bool Same(Vec2 a, Vec2 b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

constinit thread_local std::vector<Component*>* movesNoted = nullptr;
[[gnu::noinline]] void NoteMove(Component& watcher) { movesNoted->push_back(&watcher); }
RefList<Node> loudlyWatched;

}  // namespace

Ref<Node> Node::Create(Name name, Ref<Node> parent) {
  Node* node = CreateAsleep(name, parent.Pointer());
  node->Wake();
  return node;
}

Node* Node::CreateAsleep(Name name, Node* parent) {
  Node* node = new Node;
  node->name = name;
  node->parent_ = parent ? parent : &Scene::Top();
  node->parent_->AddChild(node);
  // Below a node that is still being assembled, that node's waking serves for both.
  node->asleep_ = true;
  for (const Node* above = node->parent_; above && !above->active_; above = above->parent_) {
    if (above->asleep_) node->asleep_ = false;
  }
  if (node->parent_->IsDoomed()) Destroy(node);
  return node;
}

void Node::Wake() {
  asleep_ = false;
  Scene::RefreshActivity(*this);
}

Ref<Node> Node::FindInScene(Name name) { return SearchBelow(Scene::Top(), name); }

void Node::SetLayer(Layer layer) {
  if (layer == layer_) return;
  layer_ = layer;
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->LayerChanged();
}

void Node::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  Scene::RefreshActivity(*this);
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
  Node* const target = parent ? parent.Pointer() : &Scene::Top();
  if (target == parent_) return;
  if (target->IsWithin(this)) RaiseFault("cannot put " + Path() + " below itself");

  const Vec2 position = Position(), scale = WorldScale();
  const float angle = Angle(), depth = Depth();
  const bool mirrored = IsMirrored();

  std::erase(parent_->children_, this);
  parent_->Relink();
  parent_ = target;
  target->AddChild(this);
  Touch();

  if (keep == Keep::World) {
    const Vec2 unit = target->WorldScale();
    SetScale({Ratio(scale.x, unit.x), Ratio(scale.y, unit.y)});
    SetMirrored(mirrored);
    SetAngle(angle);
    SetPosition(position);
    SetDepth(depth);
  }
  Scene::Reparented(*this);
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->ParentChanged(keep == Keep::World);
  Scene::RefreshActivity(*this);
}

Ref<Node> Node::Find(Name child) const {
  return FirstOf(children_, [&](const Node& node) { return node.name == child; });
}

Ref<Node> Node::FindPath(std::string_view path) const {
  const size_t slash = path.find('/');
  Node* child = FirstOf(children_, [&](const Node& node) { return node.name.Text() == path.substr(0, slash); });
  return !child || slash == std::string_view::npos ? Ref(child) : child->FindPath(path.substr(slash + 1));
}

RefList<Node> Node::Children() const {
  RefList<Node> children;
  children.Slots().assign(children_.begin(), children_.end());
  return children;
}

int Node::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void Node::SetSiblingIndex(int index) {
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), this);
  parent_->Relink();
}

bool Node::IsWithin(Ref<Node> ancestor) const { return ancestor == this || (parent_ && parent_->IsWithin(ancestor)); }

void Node::DestroyChildren() {
  for (Node* child : children_) Destroy(child);
}

std::string Node::Path() const { return (Parent() ? parent_->Path() + "/" : "") + std::string(name.Text()); }

void Node::SetLocalAngle(float degrees) {
  if (degrees == angle_) return;
  angle_ = degrees;
  heading_ = Vec2::AtAngle(degrees);
  Touch();
}

void Node::SetPosition(Vec2 position) {
  const Vec2 local = parent_->World().InversePoint(position);
  const bool flat = Cross(parent_->world_.right, parent_->world_.up) == 0;
  // Set where it already is, a node that is up to date and has nothing up to date below it would only be marked and
  // worked out again to the same pose, its watchers told. Those that only note the move are told here alone.
  if (!stale_ && !flat && Same(local, position_) && Same(position, world_.origin) && QuietlyWatched() &&
      !FreshBelow()) {
    if (watcher_ != kNoWatcher) Tell(*components_[watcher_ - 1]);
    return;
  }
  SetLocalPosition(local);
  // Going through the parent's space rounds. Rules compare positions exactly, so what was set is what is read.
  if (flat) return;
  RefreshWorld();
  world_.origin = position;
}

// Mirroring this node reverses the sense of every turn made above it.
float Node::Angle() const { return parent_ ? angle_ + (mirrored_ ? -parent_->Angle() : parent_->Angle()) : 0; }

void Node::SetAngle(float degrees) { SetLocalAngle(degrees - (mirrored_ ? -parent_->Angle() : parent_->Angle())); }

Vec2 Node::WorldScale() const {
  const Vec2 above = parent_ ? parent_->WorldScale() : Vec2{1, 1};
  return {scale_.x * above.x, scale_.y * above.y};
}

void Node::Attach(std::unique_ptr<Component> component, Steps steps) {
  Component& added = *components_.emplace_back(std::move(component));
  Scene::NoteChange();
  added.node = this;
  added.steps_ = steps;
  if (steps.moved) {
    if (!steps.movesQuietly && !loudlyWatched.Contains(this)) loudlyWatched.Put(this);
    const size_t place = components_.size();
    watcher_ = watcher_ == kNoWatcher && place < kSeveralWatchers ? static_cast<uint8_t>(place) : kSeveralWatchers;
  }
  if (IsDoomed()) Destroy(&added);
  if (active_) Scene::RefreshSwitch(added);
}

inline void Node::Tell(Component& watcher) {
  if (movesNoted) [[unlikely]]
    return NoteMove(watcher);
  watcher.Moved();
}

void Node::TellWatchers() {
  if (watcher_ == kSeveralWatchers) {
    for (const auto& component : components_) {
      if (component->steps_.moved) Tell(*component);
    }
  } else {
    Tell(*components_[watcher_ - 1]);
  }
}

// Depth first through the links, without a call for each node: the nodes that are already stale are passed over with
// all below them, and each one marked is followed by its first child that is not yet stale, or else by the next such
// sibling of it or of a node above it.
void Node::MarkStale() {
  Node* node = this;
  for (;;) {
    node->stale_ = true;
    if (node->watcher_ != kNoWatcher) [[unlikely]]
      node->TellWatchers();
    Node* next = node->firstChild_;
    while (next && next->stale_) next = next->nextSibling_;
    while (!next) {
      if (node == this) return;
      for (next = node->nextSibling_; next && next->stale_;) next = next->nextSibling_;
      node = node->parent_;
    }
    node = next;
  }
}

bool Node::QuietlyWatched() const {
  return watcher_ == kNoWatcher || (watcher_ != kSeveralWatchers && components_[watcher_ - 1]->steps_.movesQuietly);
}

bool Node::FreshBelow() const {
  for (const Node* child = firstChild_; child; child = child->nextSibling_) {
    if (!child->stale_) return true;
  }
  return false;
}

void Node::NoteMoves(std::vector<Component*>* notes) { movesNoted = notes; }

const RefList<Node>& Node::LoudlyWatched() { return loudlyWatched; }

void Node::FindWatchers() {
  watcher_ = kNoWatcher;
  for (size_t i = 0; i < components_.size(); ++i) {
    if (!components_[i]->steps_.moved) continue;
    watcher_ = watcher_ == kNoWatcher && i + 1 < kSeveralWatchers ? static_cast<uint8_t>(i + 1) : kSeveralWatchers;
  }
}

void Node::AddChild(Node* child) {
  (children_.empty() ? firstChild_ : children_.back()->nextSibling_) = child;
  child->nextSibling_ = nullptr;
  children_.push_back(child);
}

void Node::Relink() {
  firstChild_ = children_.empty() ? nullptr : children_.front();
  for (size_t i = 0; i < children_.size(); ++i) {
    children_[i]->nextSibling_ = i + 1 < children_.size() ? children_[i + 1] : nullptr;
  }
}

void Node::RefreshParent() const { parent_->RefreshWorld(); }

// The same products and sums as `Affine::operator*`, each in its own lane and with its operands in the same order, so
// the pose is the same to the bit: the axes in one register of four, the origin in one of two.
void Node::RefreshWorld() const {
  // The parent comes first, in a call of its own, so that the usual case saves nothing across a call.
  if (parent_ && parent_->stale_) [[unlikely]]
    RefreshParent();
  const Affine* above = parent_ ? &parent_->world_ : nullptr;
  static constexpr float kSides[] = {1, -1};
  const float side = kSides[mirrored_];
  if (!above) {
    world_ = {Vec2{heading_.x * side, heading_.y} * scale_.x, Vec2{-heading_.y * side, heading_.x} * scale_.y,
              position_};
  } else {
    using Four = float __attribute__((vector_size(16)));
    using Two = float __attribute__((vector_size(8)));
    const Four sideways = Four{heading_.x, heading_.x, -heading_.y, -heading_.y} * side;
    const Four scales{scale_.x, scale_.x, scale_.y, scale_.y};
    // The local axes: x of right twice, x of up twice; then the y of each twice.
    const Four xs = sideways * scales, ys = Four{heading_.y, heading_.y, heading_.x, heading_.x} * scales;
    const Vec2 right = above->right, up = above->up;
    const Four axes = Four{right.x, right.y, right.x, right.y} * xs + Four{up.x, up.y, up.x, up.y} * ys;
    std::memcpy(static_cast<void*>(&world_.right), &axes, sizeof(Four));
    const Two origin =
        Two{right.x, right.y} * position_.x + Two{up.x, up.y} * position_.y + Two{above->origin.x, above->origin.y};
    std::memcpy(static_cast<void*>(&world_.origin), &origin, sizeof(Two));
  }
  stale_ = false;
}

}  // namespace engine
