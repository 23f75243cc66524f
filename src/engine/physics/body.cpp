#include "engine/physics/body.h"

#include <algorithm>
#include <array>

#include "engine/assets/component_class.h"
#include "engine/core/clock.h"
#include "engine/core/crew.h"
#include "engine/core/prefetch.h"
#include "engine/physics/bodies.h"
#include "engine/physics/physics.h"
#include "engine/physics/solids.h"

namespace engine {
namespace {

std::vector<Body*> bodies;
/// Pairs of bodies in `bodies` that share a node.
int sharedNodes = 0;

/// Fewer bodies than this in a part cost more to hand over than to move.
constexpr int kLeastPart = 256;
constexpr int kMostParts = 16;
/// What each part of the crew's round moved, in order.
std::vector<std::vector<Component*>> partMoves(kMostParts);

/// How many parts the crew takes so many bodies in, or 0 for the main thread alone.
int PartsFor(int count) {
  if (count < std::max(Bodies::movedInPartsFrom, 2) || Crew::Get().Size() == 0) return 0;
  return std::clamp(count / kLeastPart, 2, kMostParts);
}

/// The other bodies in `bodies` on that node.
int OthersOn(const Node& node, const Body& body) {
  int others = 0;
  for (const auto& component : node.Components()) {
    if (component.get() != &body && component->Is<Body>() && Bodies::IsListed(static_cast<Body&>(*component))) ++others;
  }
  return others;
}

/// It, or a node above it, carries a body in `bodies`. `dynamic_cast` in place of `Is`, which notes what it learns in
/// tables that only the main thread may write.
bool CarriesBodyAtOrAbove(const Node* node) {
  for (; node; node = node->RawParent()) {
    for (const auto& component : node->Components()) {
      if (const auto* body = dynamic_cast<const Body*>(component.get()); body && Bodies::IsListed(*body)) return true;
    }
  }
  return false;
}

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
  sharedNodes += OthersOn(*node, *this);
  place_ = static_cast<int>(bodies.size());
  bodies.push_back(this);
}

void Body::SwitchedOff() {
  bodies[place_] = bodies.back();
  bodies.back()->place_ = place_;
  bodies.pop_back();
  place_ = -1;
  sharedNodes -= OthersOn(*node, *this);
  node->drawOffset = stride_ = force_ = {};
}

void Hinge::SwitchedOn() { Solids::Add(*this); }

void Hinge::SwitchedOff() { Solids::Remove(*this); }

// Inline, as it runs for every body in every step.
[[gnu::always_inline]] inline void Bodies::Move(Body& body) {
  if (!std::exchange(body.solved_, false)) {
    if (body.type == BodyType::Dynamic) Accelerate(body);
    Node& node = *body.node;
    const bool moves = body.type != BodyType::Static;
    body.stride_ = {};
    if (moves && body.velocity != Vec2{}) Stride(body, node.Position() + body.velocity * Clock::kFixedStep);
    if (moves && body.angularVelocity != 0 && !body.freezeRotation) {
      node.Rotate(body.angularVelocity * (node.IsMirrored() ? -Clock::kFixedStep : Clock::kFixedStep));
    }
  }
  body.force_ = {};
}

void Bodies::Step() {
  const int parts = PartsFor(static_cast<int>(bodies.size()));
  if (parts == 0 || !StepInParts(parts)) {
    for (Body* body : bodies) Move(*body);
  }
}

bool Bodies::StepInParts(int parts) {
  // Moving a body writes its node and what lies below it, and reads the nodes above it. With no body on a node that
  // carries another or lies below one, what each body writes is its own and what it reads nobody writes meanwhile. The
  // nodes above must be up to date, so that reading them writes nothing; they are if the parent is, as a stale node's
  // descendants are all stale. The first round only reads.
  if (sharedNodes > 0) return false;
  for (const Ref<Node> watched : Node::LoudlyWatched()) {
    // Its watcher's code would run on the crew, or after moves that it may see. Watchers hear of moves whether they
    // are on or not, and until they are gone.
    const bool loud = watched && std::ranges::any_of(watched->Components(), [](const auto& component) {
                        return component->GetSteps().moved && !component->GetSteps().movesQuietly;
                      });
    if (loud && CarriesBodyAtOrAbove(watched.Pointer())) return false;
  }
  const int count = static_cast<int>(bodies.size());
  std::array<uint8_t, kMostParts> alone{};
  Crew::Get().Run(parts, [&](int part) {
    const Node* lastParent = nullptr;
    bool ok = true;
    for (int i = count * part / parts, end = count * (part + 1) / parts; ok && i < end; ++i) {
      const Node* parent = bodies[i]->node->RawParent();
      if (parent && parent == lastParent) continue;
      ok = parent && !parent->IsStale() && !CarriesBodyAtOrAbove(parent);
      lastParent = parent;
    }
    alone[part] = ok;
  });
  if (!std::ranges::all_of(alone.begin(), alone.begin() + parts, [](uint8_t ok) { return ok; })) return false;

  // Moves are told to colliders alone (no other watcher lies at or below a body), which only note them for physics:
  // they are told afterwards, in the same order, by the main thread.
  Crew::Get().Run(parts, [&](int part) {
    std::vector<Component*>& moved = partMoves[part];
    moved.clear();
    Node::NoteMoves(&moved);
    // The crew's cores seldom hold these lines: asking ahead overlaps the fetches, a body first, then its node.
    for (int i = count * part / parts, end = count * (part + 1) / parts; i < end; ++i) {
      if (i + 8 < end) Prefetch(bodies[i + 8], sizeof(Body));
      if (i + 4 < end) {
        Prefetch(bodies[i + 4]->node, 128);
        Prefetch(bodies[i + 4]->node->PoseLine());
      }
      Move(*bodies[i]);
    }
    Node::NoteMoves(nullptr);
  });
  for (int part = 0; part < parts; ++part) {
    for (Component* watcher : partMoves[part]) watcher->Moved();
  }
  ++stepsInParts;
  return true;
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
  const int count = static_cast<int>(bodies.size());
  const auto glide = [&](int begin, int end) {
    for (int i = begin; i < end; ++i) {
      const Body* body = bodies[i];
      // One that code has put elsewhere since is drawn right there.
      const bool glides = body->interpolate && body->node->LocalPosition() == body->landed_;
      body->node->drawOffset = glides ? body->stride_ * behind : Vec2{};
    }
  };
  // Each body writes only its own node's offset, and reads only itself and that node's own position.
  if (const int parts = PartsFor(count); parts > 0 && sharedNodes == 0) {
    Crew::Get().Run(parts, [&](int part) { glide(count * part / parts, count * (part + 1) / parts); });
  } else {
    glide(0, count);
  }
}

}  // namespace engine
