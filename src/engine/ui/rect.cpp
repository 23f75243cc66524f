/*
 * Keeps a node's rectangle and position in step with its parent's rectangle. Changes of size,
 * anchor, pivot or parent all end in `Hang`, which works out the anchor's span and point anew,
 * moves the node and goes on to the children. The template fields let other components set the
 * rectangle of their own node through the same setters.
 */
#include "engine/ui/rect.h"

#include "engine/assets/component_class.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, Anchor> kNamedAnchors[] = {
    {"top-left", Anchor::At({0, 1})},     {"top", Anchor::At({0.5f, 1})},
    {"top-right", Anchor::At({1, 1})},    {"left", Anchor::At({0, 0.5f})},
    {"center", Anchor::At({0.5f, 0.5f})}, {"right", Anchor::At({1, 0.5f})},
    {"bottom-left", Anchor::At({0, 0})},  {"bottom", Anchor::At({0.5f, 0})},
    {"bottom-right", Anchor::At({1, 0})}, {"fill", Anchor::Fill()},
    {"fill-x", {{0, 0.5f}, {1, 0.5f}}},   {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
};

Vec2 Times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

void* WholeComponent(Component& component) { return &component; }

// The value is read from the data once, here. The setter that is returned holds a copy and can be
// used on many components.
template <class T>
FieldSetter PrepareForRect(const Data& data, void (*set)(Rect&, T)) {
  return [set, value = ReadOr(data, T{})](void* component, std::span<Node* const>) {
    set(*static_cast<Component*>(component)->node->GetOrAdd<Rect>(), value);
  };
}

}  // namespace

void Read(const Data& data, Anchor& value) {
  if (data.Is(Data::Kind::Map)) {
    data.AllowOnly({"min", "max"});
    // A corner left out falls back to that of the whole parent: with only `min` [0.5, 0] the
    // anchor is the right half.
    value = {ReadOr(data["min"], Vec2{0, 0}), ReadOr(data["max"], Vec2{1, 1})};
  } else if (data.Is(Data::Kind::Text)) {
    const auto* found = std::ranges::find(kNamedAnchors, data.Text(), &std::pair<std::string_view, Anchor>::first);
    if (found == std::end(kNamedAnchors)) RaiseFault("'" + data.Text() + "' is not an anchor");
    value = found->second;
  } else {
    value = Anchor::At(ReadOr(data, Vec2{}));
  }
}

void Rect::SetSize(Vec2 size) {
  // Stored as the difference from the span, so that a stretched rectangle goes on following its
  // parent: 280 in a span of 300 is kept as -20, and gives 380 once the span is 400.
  size_ = size - span_;
  sized_ = true;
  Hang();
}

Box Rect::LocalBox() const {
  // The pivot is the origin: 100 by 40 with its pivot in the middle runs from (-50, -20) to (50,
  // 20).
  const Vec2 corner = -Times(Size(), pivot_);
  return {corner, corner + Size()};
}

Vec2 Rect::AnchoredPosition() const { return node->LocalPosition() - anchorPoint_; }

void Rect::SetAnchoredPosition(Vec2 position) { node->SetLocalPosition(anchorPoint_ + position); }

void Rect::SetAnchor(Anchor anchor) {
  anchor_ = anchor;
  Hang();
}

void Rect::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  Hang();
}

void Rect::ParentChanged(bool keptWorldPose) { Hang(keptWorldPose); }

void Rect::Hang(bool keepPlace) {
  const Ref<Rect> parent = node->Parent() ? node->Parent()->Get<Rect>() : nullptr;
  const Box room = parent ? parent->LocalBox() : Box{};
  span_ = Times(room.Size(), anchor_.max - anchor_.min);
  const Vec2 point = room.min + Times(room.Size(), anchor_.min) + Times(span_, pivot_);
  // `AnchoredPosition` still uses the old `anchorPoint_` here, so that must be updated after this
  // line. If the point goes from 100 to 150, a node at 90 goes to 140 and stays 10 short of it.
  // With `keepPlace` the node stays put and its anchored position changes instead.
  if (!keepPlace && point != anchorPoint_) node->SetLocalPosition(point + AnchoredPosition());
  anchorPoint_ = point;
  for (const Node* child : node->RawChildren()) {
    // Goes down only through children that have a rectangle; below one without, a rectangle hangs
    // from a point, which this change does not affect.
    if (const auto rect = child->Get<Rect>()) rect->Hang();
  }
}

Member Rect::SizeField(Name key) {
  return {key, WholeComponent, [](const Data& data, const TemplateView&) {
            // Adding the span cancels its subtraction in `SetSize`, so the template's size is what
            // comes on top of the stretch.
            return PrepareForRect<Vec2>(data, [](Rect& rect, Vec2 size) { rect.SetSize(rect.span_ + size); });
          }};
}

Member Rect::AnchorField() {
  return {"anchor", WholeComponent, [](const Data& data, const TemplateView&) {
            return PrepareForRect<Anchor>(data, [](Rect& rect, Anchor anchor) { rect.SetAnchor(anchor); });
          }};
}

Member Rect::PivotField() {
  return {"pivot", WholeComponent, [](const Data& data, const TemplateView&) {
            // Read as an anchor so that the names work for pivots too: "top-left" gives (0, 1).
            return PrepareForRect<Anchor>(data, [](Rect& rect, Anchor pivot) { rect.SetPivot(pivot.min); });
          }};
}

Vec2 AnchoredPosition(Ref<Node> node) {
  const auto rect = node->Get<Rect>();
  return rect ? rect->AnchoredPosition() : node->LocalPosition();
}

void SetAnchoredPosition(Ref<Node> node, Vec2 position) {
  const auto rect = node->Get<Rect>();
  rect ? rect->SetAnchoredPosition(position) : node->SetLocalPosition(position);
}

COMPONENT(Rect, Component, Rect::SizeField("size"), Rect::AnchorField(), Rect::PivotField());

}  // namespace engine
