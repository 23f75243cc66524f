#include "engine/physics/body.h"

#include "engine/assets/component_class.h"
#include "engine/core/clock.h"
#include "engine/physics/bodies.h"
#include "engine/physics/physics.h"
#include "engine/physics/solids.h"

namespace engine {
namespace {

std::vector<Body*> bodies;

float Damped(float damping) { return 1 / (1 + Clock::kFixedStep * std::max(damping, 0.f)); }

}  // namespace

COMPONENT(Body, Component, FIELD(type), FIELD(velocity), FIELD(angularVelocity), FIELD(gravityScale), FIELD(damping),
          FIELD(angularDamping), FIELD(mass), FIELD(continuous), FIELD(freezeRotation), FIELD(interpolate),
          FIELD(excludedLayers));
COMPONENT(Hinge, Component, FIELD(connectedBody), FIELD(anchor), FIELD(useMotor), FIELD(motorSpeed), FIELD(maxTorque));

void Body::AddImpulse(Vec2 impulse) {
  if (type == BodyType::Dynamic) velocity += impulse / MassOf(*this);
}

void Body::SwitchedOn() {
  place_ = static_cast<int>(bodies.size());
  bodies.push_back(this);
}

void Body::SwitchedOff() {
  bodies[place_] = bodies.back();
  bodies.back()->place_ = place_;
  bodies.pop_back();
  node->drawOffset = stride_ = force_ = {};
}

void Hinge::SwitchedOn() { Solids::Add(*this); }

void Hinge::SwitchedOff() { Solids::Remove(*this); }

void Bodies::Step() {
  for (Body* body : bodies) {
    if (!std::exchange(body->solved_, false)) {
      if (body->type == BodyType::Dynamic) Accelerate(*body);
      Node& node = *body->node;
      const bool moves = body->type != BodyType::Static;
      body->stride_ = {};
      if (moves && body->velocity != Vec2{}) Stride(*body, node.Position() + body->velocity * Clock::kFixedStep);
      if (moves && body->angularVelocity != 0 && !body->freezeRotation) {
        node.Rotate(body->angularVelocity * (node.IsMirrored() ? -Clock::kFixedStep : Clock::kFixedStep));
      }
    }
    body->force_ = {};
  }
}

void Bodies::Accelerate(Body& body) {
  const Vec2 acceleration = body.force_ / MassOf(body) + Vec2{0, -Physics::kGravity * body.gravityScale};
  body.velocity = (body.velocity + acceleration * Clock::kFixedStep) * Damped(body.damping);
  body.angularVelocity *= Damped(body.angularDamping);
}

void Bodies::Stride(Body& body, Vec2 to) {
  body.stride_ = to - body.node->Position();
  body.node->SetPosition(to);
  body.landed_ = body.node->LocalPosition();
}

void Bodies::Glide() {
  const float behind = Clock::StepFraction() - 1;
  for (const Body* body : bodies) {
    // One that code has put elsewhere since is drawn right there.
    const bool glides = body->interpolate && body->node->LocalPosition() == body->landed_;
    body->node->drawOffset = glides ? body->stride_ * behind : Vec2{};
  }
}

}  // namespace engine
