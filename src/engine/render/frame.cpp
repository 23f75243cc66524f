#include "engine/render/frame.h"

#include <algorithm>
#include <span>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/picture_pack.h"
#include "engine/render/sort_key.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr int kNone = -1, kRootGroup = 0;
constexpr size_t kMostShapes = UINT16_MAX;

/// The quads of a drawable, or a whole group. Its sort key is laid out flat, so that an item fills 32 bytes.
struct Item {
  Item() = default;
  Item(SortKey key, int treeOrder, int group, int firstQuad = 0, int quadCount = 0, MaskRule mask = MaskRule::None)
      : rank(key.rank),
        depth(key.depth),
        treeOrder(treeOrder),
        group(group),
        firstQuad(firstQuad),
        quadCount(quadCount),
        mask(mask) {}

  /// The order of `SortKey::IsBehind`, with ties left to the tree's order.
  bool operator<(const Item& other) const {
    if (rank != other.rank) return rank < other.rank;
    if (depth != other.depth) return depth > other.depth;
    return treeOrder < other.treeOrder;
  }

  int64_t rank = 0;
  float depth = 0;
  int treeOrder = 0;
  int group = kNone;
  int firstQuad = 0, quadCount = 0;
  /// For a group: not `None` if that is so of anything in it.
  MaskRule mask = MaskRule::None;
};

static_assert(sizeof(Item) == 32);

struct Group {
  int firstItem = 0, itemCount = 0;
  int firstMask = kNone;
  bool flatten = false;
};

struct Mask {
  Shape shape;
  Box bounds;
  int64_t back = INT64_MIN, front = INT64_MAX;
  /// Of the same group.
  int next = kNone;
};

/// What a node takes from those above it.
struct Inherited {
  Box visible;
  Vec2 offset;
  float depth = 0, opacity = 1;
  int group = kRootGroup;
  uint16_t clip = 0;
};

struct QuadRange {
  int first, end;
};

Shape ShapeOf(const Box& area, const Affine& pose) {
  const Affine fromUnit{pose.right * area.Size().x, pose.up * -area.Size().y, pose.Point({area.min.x, area.max.y})};
  const float determinant = Cross(fromUnit.right, fromUnit.up);
  if (determinant == 0) return {{{}, {}, {-1, -1}}};
  Affine toUnit{Vec2{fromUnit.up.y, -fromUnit.right.y} / determinant,
                Vec2{-fromUnit.up.x, fromUnit.right.x} / determinant};
  toUnit.origin = -toUnit.Direction(fromUnit.origin);
  return {toUnit};
}

Box BoundsOf(std::span<const Quad> quads) {
  Box box{quads[0].corners[0], quads[0].corners[0]};
  for (const Quad& quad : quads) {
    for (const Vec2 corner : quad.corners) {
      box = {{std::min(box.min.x, corner.x), std::min(box.min.y, corner.y)},
             {std::max(box.max.x, corner.x), std::max(box.max.y, corner.y)}};
    }
  }
  return box;
}

constexpr size_t kInsertionSortMost = 64;

/// Whether anything moved.
bool InsertionSort(std::span<Item> items) {
  bool moved = false;
  for (size_t i = 1; i < items.size(); ++i) {
    if (!(items[i] < items[i - 1])) continue;
    moved = true;
    const Item moving = items[i];
    size_t j = i;
    for (; j > 0 && moving < items[j - 1]; --j) items[j] = items[j - 1];
    items[j] = moving;
  }
  return moved;
}

}  // namespace

/// Walks the tree once for a camera, sorting each group as it leaves it, and then copies the quads out in order. As
/// long as that order is the one in which they were drawn, as it mostly is, they stay where they are and none are
/// copied.
class FrameBuilder {
 public:
  void AddView(const Camera& camera, Frame& frame) {
    frame_ = &frame;
    isMainCamera_ = Camera::Main() == &camera;
    nearestDepth_ = camera.node->Depth();
    treeOrder_ = 0;
    list_.quads_.clear();
    list_.largeCount_ = 0;
    rootItems_.clear();
    sortedItems_.clear();
    masks_.clear();
    layers_.clear();
    groups_.assign(1, {});
    inTreeOrder_ = true;

    View view{camera.ViewBox(), camera.PixelBox(), camera.background, frame.DrawCalls()};
    Visit(Scene::Top(), {view.world});
    Close(kRootGroup, rootItems_);
    inPlace_ = frame.quads.empty() ? 0 : kNone;
    const int firstQuad = QuadCount();
    if (inPlace_ == 0 && inTreeOrder_ && masks_.empty()) {
      // Every group is in the order in which it was drawn, so the quads are too.
      inPlace_ = static_cast<int>(list_.quads_.size());
    } else {
      EmitGroup(groups_[kRootGroup], false);
    }
    if (inPlace_ != kNone) {
      // The drawn quads are the frame's; its old buffer takes the next drawing.
      list_.quads_.resize(inPlace_);
      frame.quads.swap(list_.quads_);
      inPlace_ = kNone;
    }
    AddBatches(firstQuad);
    view.batchCount = frame.DrawCalls() - view.firstBatch;
    frame.views.push_back(view);
  }

 private:
  int QuadCount() const { return inPlace_ != kNone ? inPlace_ : static_cast<int>(frame_->quads.size()); }
  std::span<Quad> Quads() { return inPlace_ != kNone ? std::span(list_.quads_).first(inPlace_) : frame_->quads; }

  /// Copies the quads that were in place into the frame, which from now on takes each one.
  void LeavePlace() {
    frame_->quads.assign(list_.quads_.begin(), list_.quads_.begin() + inPlace_);
    inPlace_ = kNone;
  }
  std::vector<Item>& ItemsOf(int group) { return group == kRootGroup ? rootItems_ : openItems_; }

  void Visit(const Node& node, Inherited state) {
    state.opacity *= node.opacity;
    if (state.opacity <= 0) return;
    state.offset += node.drawOffset;
    if (!node.IsDecorated()) return VisitContents(node, state);
    state.depth += node.LocalDepth();
    if (node.Clip()) Clip(node.Clip()->ClipBox(), state);
    node.Group() ? VisitGroup(node, state) : VisitContents(node, state);
  }

  void VisitGroup(const Node& node, Inherited& state) {
    const SortingGroup& group = *node.Group();
    if (group.mainCameraOnly && !isMainCamera_) return;
    const int outer = group.sortAtRoot ? kRootGroup : state.group;
    // Sorted at the root from within another group, it leaves the order in which it was drawn.
    if (outer != state.group) inTreeOrder_ = false;
    Item item{SortKey::Of(group, state.depth), treeOrder_++, static_cast<int>(groups_.size())};
    groups_.push_back({.flatten = group.flatten});
    state.group = item.group;

    const size_t start = openItems_.size();
    VisitContents(node, state);
    const std::span items = std::span(openItems_).subspan(start);
    if (items.empty()) return;
    for (const Item& inner : items) item.mask = std::max(item.mask, inner.mask);
    Close(item.group, items);
    openItems_.resize(start);
    ItemsOf(outer).push_back(item);
  }

  void VisitContents(const Node& node, const Inherited& state) {
    if (node.IsDecorated() && node.Mask()) AddMask(*node.Mask(), state);
    if (state.depth >= nearestDepth_) {
      for (Drawable* drawable = node.drawables; drawable; drawable = drawable->NextOnNode()) Draw(*drawable, state);
    }
    for (const Node* child = node.FirstChild(); child; child = child->NextSibling()) {
      if (child->IsActive()) Visit(*child, state);
    }
  }

  void Draw(Drawable& drawable, const Inherited& state) {
    const int first = static_cast<int>(list_.quads_.size());
    list_.offset_ = state.offset;
    list_.visible_ = state.visible;
    list_.pattern_.clip = state.clip;
    list_.Begin(drawable, state.opacity);
    RunStep(drawable, "drawing", [&] { drawable.Draw(list_); });
    const int count = static_cast<int>(list_.quads_.size()) - first;
    if (count == 0) return;
    if (drawable.mask != MaskRule::None) inTreeOrder_ = false;
    ItemsOf(state.group)
        .push_back({SortKey::Of(drawable, state.depth), treeOrder_++, kNone, first, count, drawable.mask});
  }

  void Clip(const Box& box, Inherited& state) {
    if (frame_->shapes.size() >= kMostShapes) return;
    const Vec2 min = box.min + state.offset, max = box.max + state.offset;
    Box& visible = state.visible;
    visible.min = {std::max(visible.min.x, min.x), std::max(visible.min.y, min.y)};
    visible.max = {std::max(visible.min.x, std::min(visible.max.x, max.x)),
                   std::max(visible.min.y, std::min(visible.max.y, max.y))};
    state.clip = static_cast<uint16_t>(frame_->shapes.size());
    frame_->shapes.push_back(ShapeOf(visible, {}));
  }

  void AddMask(const SpriteMask& source, const Inherited& state) {
    Affine pose = source.node->World();
    pose.origin += state.offset;
    const SpriteData* picture = source.sprite.Baked();
    const Box area = picture ? picture->pixelBounds : Box::Around(source.offset, source.size);
    Mask mask{ShapeOf(area, pose), BoundsOf(area, pose)};
    // The shader finds masks only in the atlas, so a large picture masks as its rectangle.
    if (picture && !picture->IsLarge()) mask.shape.picture = picture->number;
    if (source.customRange) {
      mask.back = SortRank(source.backLayer, source.backOrder);
      mask.front = SortRank(source.frontLayer, source.frontOrder);
    }
    mask.next = std::exchange(groups_[source.global ? kRootGroup : state.group].firstMask, masks_.size());
    masks_.push_back(mask);
  }

  void Close(int group, std::span<Item> items) {
    // The tree's order breaks every tie, so any sort gives the same order. A group is mostly a few dozen items whose
    // order changes little from frame to frame, which an insertion sort handles without the overhead of a full sort.
    if (items.size() <= kInsertionSortMost) {
      if (InsertionSort(items)) inTreeOrder_ = false;
    } else if (!std::is_sorted(items.begin(), items.end())) {
      std::sort(items.begin(), items.end());
      inTreeOrder_ = false;
    }
    if (groups_[group].flatten) inTreeOrder_ = false;
    groups_[group].firstItem = static_cast<int>(sortedItems_.size());
    groups_[group].itemCount = static_cast<int>(items.size());
    sortedItems_.insert(sortedItems_.end(), items.begin(), items.end());
  }

  void EmitGroup(const Group& group, bool withinFlattened) {
    const int first = QuadCount();
    const size_t outerMasks = reachingMasks_.size();
    for (const Item& item : std::span(sortedItems_).subspan(group.firstItem, group.itemCount)) {
      if (item.mask != MaskRule::None) AddMasksThatReach(item, group);
      item.group == kNone ? EmitQuads(item) : EmitGroup(groups_[item.group], withinFlattened || group.flatten);
      reachingMasks_.resize(outerMasks);
    }
    if (group.flatten && !withinFlattened) Flatten(first);
  }

  void AddMasksThatReach(const Item& item, const Group& group) {
    for (int i = group.firstMask; i != kNone; i = masks_[i].next) {
      if (item.rank > masks_[i].back && item.rank <= masks_[i].front) reachingMasks_.push_back(&masks_[i]);
    }
  }

  void EmitQuads(const Item& item) {
    const std::span quads = std::span(list_.quads_).subspan(item.firstQuad, item.quadCount);
    if (item.mask != MaskRule::None && !ApplyMasks(quads, item.mask)) return;
    if (item.firstQuad == inPlace_) {
      inPlace_ += item.quadCount;
      return;
    }
    if (inPlace_ != kNone) LeavePlace();
    frame_->quads.insert(frame_->quads.end(), quads.begin(), quads.end());
  }

  /// False if nothing of them is left to see.
  bool ApplyMasks(std::span<Quad> quads, MaskRule rule) {
    auto& shapes = frame_->shapes;
    const size_t first = shapes.size(), most = std::min(first + UINT8_MAX, kMostShapes);
    const Box bounds = BoundsOf(quads);
    for (const Mask* mask : reachingMasks_) {
      if (shapes.size() < most && mask->bounds.Overlaps(bounds)) shapes.push_back(mask->shape);
    }
    for (Quad& quad : quads) {
      quad.firstMask = static_cast<uint16_t>(first);
      quad.maskCount = static_cast<uint8_t>(shapes.size() - first);
      quad.insideMasks = rule == MaskRule::Inside;
    }
    return shapes.size() > first || rule == MaskRule::Outside;
  }

  /// Has the quads from `first` on drawn solid on a layer, and adds one that shows the layer as faint as they were.
  void Flatten(int first) {
    uint8_t alpha = 0;
    for (const Quad& quad : Quads().subspan(first)) alpha = std::max({alpha, quad.leftColor.a, quad.rightColor.a});
    if (QuadCount() - first < 2 || alpha == 0 || alpha == UINT8_MAX) return;
    if (inPlace_ != kNone) LeavePlace();
    const std::span quads = std::span(frame_->quads).subspan(first);
    for (Quad& quad : quads) {
      for (Rgba* color : {&quad.leftColor, &quad.rightColor}) color->a = color->a * UINT8_MAX / alpha;
    }
    const auto [min, max] = BoundsOf(quads);
    const Rgba faint = Rgba::Of(Colors::White.WithAlpha(alpha / 255.f));
    layers_.push_back({first, QuadCount()});
    frame_->quads.push_back({.corners = {min, {max.x, min.y}, {min.x, max.y}, max},
                             .leftColor = faint,
                             .rightColor = faint,
                             .paint = Paint::Layer});
  }

  void AddBatches(int first) {
    for (const QuadRange layer : layers_) {
      AddBatches({first, layer.first}, Batch::Target::Screen);
      AddBatches(layer, Batch::Target::Layer);
      first = layer.end;
    }
    AddBatches({first, QuadCount()}, Batch::Target::Screen);
  }

  void AddBatches(QuadRange range, Batch::Target target) {
    Batch batch{.first = range.first, .target = target};
    // Without large pictures the range is one batch, and its quads, which may no longer be in the cache, need not be
    // read again.
    if (list_.largeCount_ == 0) {
      batch.count = range.end - range.first;
      if (batch.count > 0) frame_->batches.push_back(batch);
      return;
    }
    for (int i = range.first; i < range.end; ++i, ++batch.count) {
      const Quad& quad = frame_->quads[i];
      if (quad.paint != Paint::LargePicture || quad.picture == batch.largePicture) continue;
      if (batch.largePicture != kNone) frame_->batches.push_back(std::exchange(batch, {.first = i, .target = target}));
      batch.largePicture = quad.picture;
    }
    if (batch.count > 0) frame_->batches.push_back(batch);
  }

  Frame* frame_ = nullptr;
  bool isMainCamera_ = true;
  float nearestDepth_ = 0;
  int treeOrder_ = 0;
  /// While not `kNone`, the frame's quads are this many at the start of the list's, which are drawn in order.
  int inPlace_ = kNone;
  /// No group has been reordered or flattened, nor anything masked or sorted at the root from within a group.
  bool inTreeOrder_ = true;
  DrawList list_;
  /// `openItems_` is a stack of the items of the groups that the walk is in.
  std::vector<Item> rootItems_, openItems_, sortedItems_;
  std::vector<Group> groups_;
  std::vector<Mask> masks_;
  std::vector<const Mask*> reachingMasks_;
  std::vector<QuadRange> layers_;
};

void Frame::Build() {
  static FrameBuilder builder;
  views.clear();
  batches.clear();
  quads.clear();
  shapes.assign(1, {});
  for (const Ref<Camera> camera : Camera::All()) builder.AddView(*camera, *this);
}

}  // namespace engine
