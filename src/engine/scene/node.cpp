/*
 * Keeps the tree's links, activity, watchers and poses consistent as nodes are created, moved,
 * reparented or given components. Setters change local values and mark the node and its
 * descendants stale; a world pose is worked out from the parent's when read, which also lets the
 * next change mark and tell again. Children are held both as a list and as sibling links, so a
 * change to the list has to be followed by a repair of the links.
 */
#include "engine/scene/node.h"

#include "engine/core/prefetch.h"
#include "engine/scene/changed_nodes.h"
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

// Tests a child before its descendants, and skips an inactive or doomed child together with its
// whole branch. The starting node itself is not tested.
Node* SearchBelow(const Node& node, Name name) {
  for (Node* child : node.RawChildren()) {
    if (!child->IsActive() || child->IsDoomed()) continue;
    if (child->name == name) return child;
    if (Node* found = SearchBelow(*child, name)) return found;
  }
  return nullptr;
}

// A parent scale of 0 cannot be divided out, so the value is kept instead of becoming infinite.
float Ratio(float value, float unit) { return unit == 0 ? value : value / unit; }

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
  // The walk can stop at the first active ancestor: a node is active only if all above it are, so
  // no sleeping one lies higher.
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
  // The size and element are read afresh each turn, as the call may add components and move the
  // list's storage.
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

  // Read while the old parent is still linked, since all of these are computed through it. Reading
  // the position also clears the stale mark, so the `Touch` below does tell the watchers.
  const Vec2 position = Position(), scale = WorldScale();
  const float angle = Angle(), depth = Depth();
  const bool mirrored = IsMirrored();

  std::erase(parent_->children_, this);
  parent_->Relink();
  parent_ = target;
  target->AddChild(this);
  Touch();

  // The order matters: `SetAngle` takes its sign from the mirroring, and `SetPosition` comes after
  // scale and angle because either would mark the exact position stale again. A world scale of 2
  // under a parent of 4 becomes a local 0.5.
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

// Takes one segment per call: "body/head" finds "body" here, then "head" below it. It does not go
// back to try a second "body" if the first has no "head".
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
  // The count is taken after the removal: with four siblings, an index of 9 is held to 3, the end
  // of the remaining three.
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
  SetLocalPosition(parent_->World().InversePoint(position));
  // Going through the parent's space rounds. Rules compare positions exactly, so what was set is what is read.
  if (Cross(parent_->world_.right, parent_->world_.up) == 0) return;
  // Clears the stale mark and brings the axes up to date; otherwise the next read would recompute
  // the origin and lose the exact value.
  RefreshWorld();
  world_.origin = position;
}

// Mirroring this node reverses the sense of every turn made above it.
float Node::Angle() const { return parent_ ? angle_ + (mirrored_ ? -parent_->Angle() : parent_->Angle()) : 0; }

// Solves `Angle` for the local part. Mirrored below a parent at 30, a wanted 100 gives 100 + 30 =
// 130, which reads back as 130 - 30.
void Node::SetAngle(float degrees) { SetLocalAngle(degrees - (mirrored_ ? -parent_->Angle() : parent_->Angle())); }

Vec2 Node::WorldScale() const {
  const Vec2 above = parent_ ? parent_->WorldScale() : Vec2{1, 1};
  return {scale_.x * above.x, scale_.y * above.y};
}

void Node::Attach(std::unique_ptr<Component> component, Steps steps) {
  Component& added = *components_.emplace_back(std::move(component));
  Scene::NoteChange();
  ChangedNodes::OfScene().Note(*this);
  added.node = this;
  added.steps_ = steps;
  if (steps.moved) {
    if (!steps.movesQuietly && !loudlyWatched.Contains(this)) loudlyWatched.Put(this);
    const size_t place = components_.size();
    // Places count from 1, so a lone watcher second in the list is stored as 2. A second watcher,
    // or a place too large for the byte, turns it into `kSeveralWatchers`.
    watcher_ = watcher_ == kNoWatcher && place < kSeveralWatchers ? static_cast<uint8_t>(place) : kSeveralWatchers;
  }
  if (IsDoomed()) Destroy(&added);
  // Comes last because it may run the creation step, which needs the node and steps set. `added`
  // refers to the component itself, so it survives growth of the list.
  if (active_) Scene::RefreshSwitch(added);
}

inline void Node::Tell(Component& watcher) {
  if (movesNoted) [[unlikely]]
    return NoteMove(watcher);
  watcher.Moved();
}

void Node::MarkStale() {
  stale_ = true;
  // Following the links waits for each child's line before it can ask for the next one's, and on a large board those
  // lines are seldom still in this core's cache: asking for all their marks at once from the list of children first
  // overlaps the fetches. A node without children reads nothing more.
  if (firstChild_) {
    for (const Node* child : children_) Prefetch(&child->stale_);
  }
  if (watcher_ == kSeveralWatchers) {
    for (const auto& component : components_) {
      if (component->steps_.moved) Tell(*component);
    }
  } else if (watcher_ != kNoWatcher) {
    Tell(*components_[watcher_ - 1]);
  }
  // `Touch` passes over children already stale, whose descendants are stale too.
  for (Node* child = firstChild_; child; child = child->nextSibling_) child->Touch();
}

void Node::NoteMoves(std::vector<Component*>* notes) { movesNoted = notes; }

const RefList<Node>& Node::LoudlyWatched() { return loudlyWatched; }

// A removal shifts later places, so the index is rebuilt from the list: a lone watcher at 3
// becomes 2 when the first component goes.
void Node::FindWatchers() {
  watcher_ = kNoWatcher;
  for (size_t i = 0; i < components_.size(); ++i) {
    if (!components_[i]->steps_.moved) continue;
    watcher_ = watcher_ == kNoWatcher && i + 1 < kSeveralWatchers ? static_cast<uint8_t>(i + 1) : kSeveralWatchers;
  }
}

// Links from the old last child, so it must run before the push and relies on the existing links
// being right.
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

void Node::RefreshWorld() const {
  const Affine local = LocalPose();
  // Reading the parent through `World` refreshes stale ancestors first, so a node with a kept pose
  // never has a stale one above it.
  world_ = parent_ ? parent_->World() * local : local;
  stale_ = false;
}

}  // namespace engine
