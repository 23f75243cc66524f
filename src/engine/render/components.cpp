/*
 * Ties the drawing components to their node and registers their fields. Drawables form a chain
 * that starts at the node and runs through `next_`, while a clipper, sorting group or mask takes a
 * single slot there. Switching on enters a component and switching off takes it out again.
 */
#include "engine/assets/component_class.h"
#include "engine/render/draw_list.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

void Read(const Data& data, Material& value) {
  data.AllowOnly({"brightness", "transparency", "gray", "wash", "glow"});
  value = {ReadOr(data["brightness"], 1.f), ReadOr(data["transparency"], 0.f), ReadOr(data["gray"], 0.f),
           ReadOr(data["wash"], Colors::Clear), ReadOr(data["glow"], false)};
}

Box BoundsOf(const Box& local, const Affine& pose) {
  // The upright box round the turned one: 2 x 1 turned by 90 degrees has `across` (0, 2) and `up`
  // (-1, 0), giving 1 x 2.
  const Vec2 across = pose.right * local.Size().x, up = pose.up * local.Size().y;
  return Box::Around(pose.Point(local.Center()),
                     {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

Box Drawable::WorldBounds() const { return BoundsOf(LocalBounds(), node->World()); }

// The chain follows the order of the components, so that hiding and showing one does not bring it to the front.
void Drawable::SwitchedOn() {
  Drawable** link = &node->drawables;
  for (const auto& component : node->Components()) {
    if (component.get() == this) break;
    // Steps past chained drawables that come before this one. With A and C chained and B between
    // them, `link` stops at A's `next_`, and B goes in before C.
    if (component.get() == *link) link = &(*link)->next_;
  }
  next_ = std::exchange(*link, this);
}

void Drawable::SwitchedOff() {
  Drawable** link = &node->drawables;
  while (*link && *link != this) link = &(*link)->next_;
  // A drawable that is not in the chain leaves it unchanged.
  if (*link) *link = std::exchange(next_, nullptr);
}

COMPONENT(Drawable, Component, FIELD(sortingLayer), FIELD(sortingOrder), FIELD(color), FIELD(material), FIELD(mask));

Box SpriteRenderer::LocalBounds() const {
  const Box bounds = sprite.Bounds();
  // Negating x swaps the ends: -1 to 3 becomes -3 to 1, so `min` stays the lower.
  return flipX ? Box{{-bounds.max.x, bounds.min.y}, {-bounds.min.x, bounds.max.y}} : bounds;
}

COMPONENT(SpriteRenderer, Drawable, FIELD(sprite), FIELD(flipX));

void Clipper::SwitchedOn() { node->SetClip(this); }

void Clipper::SwitchedOff() {
  // Another clipper may have taken the slot since, and must keep it.
  if (node->Clip() == this) node->SetClip(nullptr);
}

COMPONENT(Clipper, Component);

void SortingGroup::SwitchedOn() { node->SetGroup(this); }

void SortingGroup::SwitchedOff() {
  if (node->Group() == this) node->SetGroup(nullptr);
}

COMPONENT(SortingGroup, Component, FIELD(sortingLayer), FIELD(sortingOrder), FIELD(sortAtRoot), FIELD(flatten),
          FIELD(mainCameraOnly));

void SpriteMask::SwitchedOn() { node->SetMask(this); }

void SpriteMask::SwitchedOff() {
  if (node->Mask() == this) node->SetMask(nullptr);
}

COMPONENT(SpriteMask, Component, FIELD(sprite), FIELD(size), FIELD(offset), FIELD(global), FIELD(customRange),
          FIELD(backLayer), FIELD(backOrder), FIELD(frontLayer), FIELD(frontOrder));

}  // namespace engine
