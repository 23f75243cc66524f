#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/core/containers.h"
#include "engine/core/layers.h"
#include "engine/core/math.h"
#include "engine/core/name.h"
#include "engine/scene/component.h"

namespace engine {

class Clipper;
class Drawable;
class SortingGroup;
class SpriteMask;
struct TemplateData;

/// What becomes of a node's pose when it changes parent.
enum class Keep { World, Local };

/// An object of the scene: a named place in the tree that carries components.
///
/// Its pose is scale, then angle (degrees, counter-clockwise), then mirroring, then position. "Mirrored" is the half
/// turn about the vertical axis. Depth is the third coordinate: it adds up down the tree, and smaller is nearer.
class Node final : public Object {
 public:
  /// An empty, active node at its parent's origin; without a parent, at the top of the scene.
  static Ref<Node> Create(Name name, Ref<Node> parent = {});
  /// The first active node of that name anywhere, depth first. It searches the whole tree: not for every frame.
  static Ref<Node> FindInScene(Name name);

  Layer GetLayer() const { return layer_; }
  void SetLayer(Layer layer);

  /// Its own flag.
  bool IsActiveSelf() const { return activeSelf_; }
  /// It and all above it are active.
  bool IsActive() const { return active_; }
  void SetActive(bool active);

  /// Empty at the top of the scene.
  Ref<Node> Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  /// It becomes the last child. An empty parent means the top of the scene.
  void SetParent(Ref<Node> parent, Keep keep = Keep::World);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// A fault if there is no such child.
  Ref<Node> Child(int index) const { return children_[detail::Checked(index, children_.size())]; }
  /// The direct child of that name, active or not, or none.
  Ref<Node> Find(Name child) const;
  /// The same down a path such as "body/head".
  Ref<Node> FindPath(std::string_view path) const;
  /// A snapshot.
  RefList<Node> Children() const;
  int SiblingIndex() const;
  /// Held to the range of its siblings.
  void SetSiblingIndex(int index);
  /// It is `ancestor` or lies below it.
  bool IsWithin(Ref<Node> ancestor) const;
  void DestroyChildren();
  /// "Background/Peashooter/body", for messages.
  std::string Path() const;

  Vec2 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec2 position) {
    position_ = position;
    Touch();
  }
  float LocalAngle() const { return angle_; }
  void SetLocalAngle(float degrees);
  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale) {
    scale_ = scale;
    Touch();
  }
  void SetScale(float scale) { SetScale({scale, scale}); }
  void SetLocalPose(Vec2 position, float degrees, Vec2 scale) {
    position_ = position;
    scale_ = scale;
    if (degrees != angle_) heading_ = Vec2::AtAngle(angle_ = degrees);
    Touch();
  }
  bool IsLocallyMirrored() const { return mirrored_; }
  void SetLocallyMirrored(bool mirrored) {
    mirrored_ = mirrored;
    Touch();
  }
  float LocalDepth() const { return depth_; }
  void SetLocalDepth(float depth) {
    depth_ = depth;
    Redecorate();
  }

  const Affine& World() const {
    if (stale_) RefreshWorld();
    return world_;
  }
  Vec2 Position() const { return World().origin; }
  void SetPosition(Vec2 position);
  void SetX(float x) { SetPosition({x, Position().y}); }
  void SetY(float y) { SetPosition({Position().x, y}); }
  /// By a step in world units.
  void Move(Vec2 step) { SetPosition(Position() + step); }
  /// The angle before the mirroring, as `LocalAngle` is.
  float Angle() const;
  void SetAngle(float degrees);
  void Rotate(float degrees) { SetLocalAngle(angle_ + degrees); }
  bool IsMirrored() const { return parent_ && mirrored_ != parent_->IsMirrored(); }
  void SetMirrored(bool mirrored) { SetLocallyMirrored(mirrored != parent_->IsMirrored()); }
  /// Where its own x axis points in the world, as a unit vector.
  Vec2 Right() const { return World().right.Normalized(); }
  Vec2 WorldScale() const;
  float Depth() const { return parent_ ? depth_ + parent_->Depth() : 0; }
  void SetDepth(float depth) { SetLocalDepth(depth - parent_->Depth()); }

  /// Adds a component; on an active node its creation step runs before this returns.
  template <std::derived_from<Component> T>
  Ref<T> Add() {
    auto component = std::make_unique<T>();
    const Ref<T> added = component.get();
    Attach(std::move(component), StepsOf<T>());
    return added;
  }
  /// Its first component that is a `T`, or none. One that is being destroyed gives way to one that is not.
  template <class T>
  Ref<T> Get() const {
    T* doomed = nullptr;
    for (const auto& component : components_) {
      if (!component->Is<T>()) continue;
      if (!component->IsDoomed()) return static_cast<T*>(component.get());
      doomed = static_cast<T*>(component.get());
    }
    return doomed;
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found && !found->IsDoomed() ? found : Add<T>();
  }
  /// On this node or the nearest one above it.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  /// The first on this node or below it, depth first, active or not.
  template <class T>
  Ref<T> GetInTree() const {
    Ref<T> found = Get<T>();
    for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInTree<T>();
    return found;
  }
  /// All on this node and below it, depth first, active or not, leaving out the branches named `except`.
  template <class T>
  RefList<T> GetAllInTree(Name except = {}) const {
    RefList<T> found;
    Collect(found, except);
    return found;
  }

  // The rest is for the engine's own systems.

  /// A node that stays inactive, with all that is put below it, until `Wake`: how a copy is assembled.
  static Node* CreateAsleep(Name name, Node* parent);
  void Wake();
  void Attach(std::unique_ptr<Component> component, Steps steps);
  Node* RawParent() const { return parent_; }
  const std::vector<Node*>& RawChildren() const { return children_; }
  /// The same children linked through the nodes themselves, for walks that must not read the list.
  Node* FirstChild() const { return firstChild_; }
  Node* NextSibling() const { return nextSibling_; }
  /// Index it afresh after every call into game code, which may add to it.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  /// What the renderer finds here: kept by those components, which set them as they are switched on and off.
  SortingGroup* Group() const { return group_; }
  SpriteMask* Mask() const { return mask_; }
  engine::Clipper* Clip() const { return clipper_; }
  void SetGroup(SortingGroup* group) {
    group_ = group;
    Redecorate();
  }
  void SetMask(SpriteMask* mask) {
    mask_ = mask;
    Redecorate();
  }
  void SetClip(engine::Clipper* clipper) {
    clipper_ = clipper;
    Redecorate();
  }
  /// It has a group, a mask, a clipper or a depth of its own.
  bool IsDecorated() const { return decorated_; }
  /// While a list is set on a thread, the moves made there are noted in it, in order, instead of told, for the main
  /// thread to tell afterwards with `Component::Moved`.
  static void NoteMoves(std::vector<Component*>* notes);
  /// The nodes that have had a component other than a collider to tell of moves, some of which may be gone.
  static const RefList<Node>& LoudlyWatched();
  /// For a walk that carries world poses down the tree, `above` being the parent's: the pose that `World` gives. One
  /// that is not kept is worked out in `room` with the same sums, and not kept: a node left stale costs nothing to
  /// mark when it next moves.
  const Affine& WorldBelow(const Affine& above, Affine& room) const {
    if (!stale_) return world_;
    if (!parent_) [[unlikely]]
      return room = LocalPose();
#ifdef __SSE2__
    // `above * LocalPose()` lane by lane: the same products and sums in the same order. The local axes are
    // (heading.x * side, heading.y) * scale.x and (-heading.y * side, heading.x) * scale.y, where a product by 1
    // stands for none.
    const float side = mirrored_ ? -1 : 1;
    const __m128 local = _mm_mul_ps(
        _mm_mul_ps(_mm_setr_ps(heading_.x, heading_.y, -heading_.y, heading_.x), _mm_setr_ps(side, 1, side, 1)),
        _mm_setr_ps(scale_.x, scale_.x, scale_.y, scale_.y));
    // The parent's right and up axes, and its origin, each point's two floats loaded through the unaligned form.
    const __m128 axes = _mm_loadu_ps(&above.right.x);
    const __m128 right = _mm_movelh_ps(axes, axes), up = _mm_movehl_ps(axes, axes);
    // Each axis as the parent's `Direction` of it: right * x + up * y.
    const __m128 x = _mm_shuffle_ps(local, local, _MM_SHUFFLE(2, 2, 0, 0));
    const __m128 y = _mm_shuffle_ps(local, local, _MM_SHUFFLE(3, 3, 1, 1));
    _mm_storeu_ps(&room.right.x, _mm_add_ps(_mm_mul_ps(right, x), _mm_mul_ps(up, y)));
    // The origin as the parent's `Point` of the position: (right * x + up * y) + origin.
    const __m128 position = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&position_)));
    const __m128 terms = _mm_mul_ps(axes, _mm_shuffle_ps(position, position, _MM_SHUFFLE(1, 1, 0, 0)));
    const __m128 origin =
        _mm_add_ps(_mm_add_ps(terms, _mm_movehl_ps(terms, terms)),
                   _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&above.origin))));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(&room.origin), _mm_castps_si128(origin));
    return room;
#else
    return room = above * LocalPose();
#endif
  }
  /// Its pose is not kept, and a component waits to hear of its next move. Bringing its pose up to date (`World`)
  /// is what has that component told then; a stale node that nothing watches can stay stale, as can all below it.
  bool IsStale() const { return stale_; }
  bool IsWatched() const { return watcher_ != kNoWatcher; }
  /// The line that placing it and marking it moved read first (its mark, links and local pose), to be asked for ahead,
  /// as the node's own address is for its world pose.
  const void* PoseLine() const { return &stale_; }

 private:
  friend class Scene;

  Node() = default;

  template <class T>
  void Collect(RefList<T>& found, Name except) const {
    for (const auto& component : components_) {
      if (component->Is<T>()) found.Add(static_cast<T*>(component.get()));
    }
    for (const Node* child : children_) {
      if (except.Empty() || child->name != except) child->Collect(found, except);
    }
  }

  // A stale node's descendants are all stale, so marking can stop at the first one that is.
  void Touch() {
    if (!stale_) MarkStale();
  }
  void Redecorate() { decorated_ = group_ || mask_ || clipper_ || depth_ != 0; }
  void AddChild(Node* child);
  /// Brings the links up to date after a change to the list of children.
  void Relink();
  void MarkStale();
  static void Tell(Component& watcher);
  void RefreshWorld() const;
  /// Its own pose as an affine map, which its parent's world pose multiplies.
  Affine LocalPose() const {
    const float side = mirrored_ ? -1 : 1;
    return {Vec2{heading_.x * side, heading_.y} * scale_.x, Vec2{-heading_.y * side, heading_.x} * scale_.y, position_};
  }
  /// After a component has left the list.
  void FindWatchers();

  static constexpr uint8_t kNoWatcher = 0, kSeveralWatchers = UINT8_MAX;

  // Building a frame reads only a node's first two cache lines, and moving it and marking it moved only the second:
  // what the walk alone reads (activity, opacity, drawables, the world pose) in the first, the mark, the links to the
  // children and the local pose in the second. What few nodes have (a sorting group, a mask, a clipper, a depth of
  // their own) lies further on, behind `decorated_`, with what only game code asks for.
  bool active_ = false;
  /// It has a group, a mask, a clipper or a depth of its own.
  bool decorated_ = false;

 public:
  /// Multiplies the alpha of all that is drawn on it and below it.
  float opacity = 1;
  /// What the renderer draws here, kept by those components so that drawing searches for nothing.
  Drawable* drawables = nullptr;

 private:
  mutable Affine world_;
  mutable bool stale_ = true;
  /// Which component wants to hear of moves: none, the one at this place in the list, counting from 1, or several,
  /// which are then found by reading them all. Moving a node with a collider thus reads that one alone.
  uint8_t watcher_ = kNoWatcher;
  bool mirrored_ = false;

 public:
  /// How many animators are on here, kept by them; it stays at its highest value once it gets there.
  uint8_t animatorsOn = 0;

 private:
  float angle_ = 0;
  Node* parent_ = nullptr;
  Node *firstChild_ = nullptr, *nextSibling_ = nullptr;
  Vec2 position_, scale_{1, 1}, heading_{1, 0};

 public:
  /// Added, in world units, to where it and all below it are drawn: how a body glides between physics steps.
  Vec2 drawOffset;

 private:
  bool activeSelf_ = true, asleep_ = false;
  // Marks of the destruction at the end of a step: it is being freed, or it is losing children.
  bool leaving_ = false, losingChildren_ = false;
  Layer layer_;
  float depth_ = 0;
  // Marking a node moved that has children and a component that hears of it (a zombie, a shot) reads both lists, which
  // share the third line.
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Node*> children_;
  SortingGroup* group_ = nullptr;
  SpriteMask* mask_ = nullptr;
  Clipper* clipper_ = nullptr;

 public:
  /// The template that it is the root of a copy of.
  TemplateData* source = nullptr;
  Name name;
  Name tag;
};

}  // namespace engine
