/*
 * Turns a collider's measures and its node's pose into a world shape on demand. While it is on,
 * changes only mark its index slot, so that many moves cost one trace at the next refresh.
 * Switching off goes through the contacts, which end before the slot is freed.
 */
#include "engine/physics/collider.h"

#include "engine/assets/component_class.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/contacts.h"

namespace engine {

COMPONENT(Collider, Component, FIELD_AS("size", size_), FIELD_AS("radius", radius_), FIELD_AS("points", points_),
          FIELD_AS("offset", offset_), FIELD_AS("trigger", trigger_), FIELD_AS("bounce", bounce_),
          FIELD_AS("friction", friction_));

// Each setter clears the measures that outrank its own: a circle of radius 2 given a size becomes
// a box.
void Collider::SetSize(Vec2 size) {
  size_ = size;
  SetRadius(0);
}

void Collider::SetRadius(float radius) {
  radius_ = radius;
  SetPoints({});
}

void Collider::SetPoints(List<Vec2> points) {
  points_ = std::move(points);
  Moved();
}

void Collider::SetOffset(Vec2 offset) {
  offset_ = offset;
  Moved();
}

// Needs no mark, as each survey reads it again.
void Collider::SetTrigger(bool trigger) { trigger_ = trigger; }

void Collider::SetSurface(float bounce, float friction) {
  bounce_ = bounce;
  friction_ = friction;
}

Box Collider::Bounds() const {
  Shape shape;
  Trace(shape);
  return shape.Bounds();
}

bool Collider::Contains(Vec2 worldPoint) const {
  Shape shape;
  Trace(shape);
  return shape.Contains(worldPoint);
}

Ref<Body> Collider::GetBody() const { return node->GetInParents<Body>(); }

void Collider::Trace(Shape& shape) const {
  const Affine& pose = node->World();
  if (!points_.empty()) {
    shape.SetPolygon(pose, offset_, points_);
  } else if (radius_ > 0) {
    // The longer axis counts, so the circle stays round: scales 2 and 3 turn radius 0.5 into 1.5.
    const float scale = std::sqrt(std::max(pose.right.SquaredLength(), pose.up.SquaredLength()));
    shape.SetCircle(pose.Point(offset_), radius_ * scale);
  } else {
    shape.SetBox(pose, offset_, size_);
  }
}

void Collider::Created() {
  for (const auto& component : node->Components()) {
    if (component.get() == this || !component->Is<Collider>()) continue;
    siblings_ = static_cast<Collider&>(*component).siblings_ = true;
  }
}

void Collider::SwitchedOn() { ColliderIndex::Instance().Add(*this); }

void Collider::SwitchedOff() { Contacts::Withdraw(*this); }

void Collider::Moved() {
  // Without a slot there is nothing to mark; `Add` marks it once switched on.
  if (proxy_ >= 0) ColliderIndex::Instance().MarkMoved(proxy_);
}

void Collider::LayerChanged() {
  if (proxy_ >= 0) ColliderIndex::Instance().ChangeLayer(proxy_, node->GetLayer());
}

}  // namespace engine
