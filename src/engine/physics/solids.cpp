/*
 * Runs solid colliders and hinges through a Box2D world and brings the results back to the nodes.
 * A step mirrors the engine's state into bodies, fixtures and joints, stamps them with its number
 * and destroys those without the stamp. It then hands over motion and forces, lets Box2D solve,
 * and copies the poses and velocities of dynamic bodies back. PreSolve gathers the touches on the
 * way, and TellCollisions compares them with those of the step before, so it has to follow Step.
 */
#include "engine/physics/solids.h"

#include <box2d/box2d.h>

#include <map>

#include "engine/core/clock.h"
#include "engine/physics/bodies.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

// Box2D moves nothing further than 2 units in one of its steps, and a hard billiard shot would go further in ours.
constexpr int kSubsteps = 2;
constexpr int kVelocityIterations = 8, kPositionIterations = 3;
/// Anything slower settles instead of bouncing.
constexpr float kSlowestBounce = 0.15f;
/// Poses and outlines that differ by less have only been rounded.
constexpr float kRounding = 5e-4f;
/// Box2D takes points that are closer for one.
constexpr float kShortestEdge = 0.01f;

// These live outside the solver, so hinges can be added before the first step and stay listed
// after Clear.
std::vector<Ref<Hinge>> hinges;

b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }
bool IsNear(Vec2 a, Vec2 b) { return Distance(a, b) < kRounding; }
bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool IsDynamic(const Body* body) { return body && body->type == BodyType::Dynamic; }

int DepthInTree(const Node& node) { return node.Parent() ? DepthInTree(*node.Parent()) + 1 : 0; }

// A solid collider without a body is part of the fixed world.
b2BodyType TypeOf(const Body* body) {
  if (!body || body->type == BodyType::Static) return b2_staticBody;
  return IsDynamic(body) ? b2_dynamicBody : b2_kinematicBody;
}

/// A collider's shape in the frame of its body: a circle about one point, or a polygon.
struct Outline {
  float radius = 0;
  std::vector<Vec2> points;

  // Points are stored relative to the body, so a body that merely moves or turns keeps an equal
  // outline and its fixtures. A circle has its center as its one point.
  void Trace(const Shape& shape, const b2Body& body) {
    const Vec2 center = shape.Bounds().Center();
    radius = shape.IsCircle() ? shape.Radius() : 0;
    points.clear();
    for (const Vec2 point : shape.IsCircle() ? std::span(&center, 1) : shape.Outline()) {
      points.push_back(FromBox2d(body.GetLocalPoint(ToBox2d(point))));
    }
  }
  bool Matches(const Outline& other) const {
    return std::abs(radius - other.radius) < kRounding && std::ranges::equal(points, other.points, IsNear);
  }
  Vec2 Edge(size_t i) const { return points[(i + 1) % points.size()] - points[i % points.size()]; }
  bool FitsOnePolygon() const {
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
    // The first corner sets the direction, so outlines may run either way round. An L of six
    // points has a corner that turns against the others and becomes edges instead.
    const float sense = Cross(Edge(0), Edge(1)) > 0 ? 1 : -1;
    for (size_t i = 0; i < points.size(); ++i) {
      if (Edge(i).Length() < kShortestEdge) return false;
      if (sense * Cross(Edge(i), Edge(i + 1)) < kShortestEdge * kShortestEdge) return false;
    }
    return true;
  }
};

std::vector<b2Fixture*> MakeFixtures(b2Body& body, const Outline& outline, int slot) {
  std::vector<b2Fixture*> fixtures;
  const auto add = [&](const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.density = 1;
    definition.restitutionThreshold = kSlowestBounce;
    definition.userData.pointer = slot;
    fixtures.push_back(body.CreateFixture(&definition));
  };
  std::vector<b2Vec2> points;
  for (const Vec2 point : outline.points) points.push_back(ToBox2d(point));

  if (outline.radius > 0) {
    b2CircleShape circle;
    circle.m_p = points[0];
    circle.m_radius = outline.radius;
    add(circle);
  } else if (outline.FitsOnePolygon()) {
    b2PolygonShape polygon;
    polygon.Set(points.data(), static_cast<int>(points.size()));
    add(polygon);
  } else {
    // A circle of radius 0 also ends up here: its one edge has no length, so it gets no fixture.
    for (size_t i = 0; i < points.size(); ++i) {
      b2EdgeShape edge;
      edge.SetTwoSided(points[i], points[(i + 1) % points.size()]);
      if (outline.Edge(i).Length() >= kShortestEdge) add(edge);
    }
  }
  return fixtures;
}

/// Spreads the body's mass over its fixtures.
void SetMass(b2Body& solved, float mass) {
  // Weighs the fixtures anew at density 1. A box of 2 by 1 weighs 2, so for a mass of 6 its
  // inertia is tripled.
  solved.ResetMassData();
  b2MassData data;
  solved.GetMassData(&data);
  // Without any weight from the fixtures there is nothing to scale, and the mass itself serves as
  // inertia.
  data.I = data.mass > 0 ? data.I * mass / data.mass : mass;
  data.mass = mass;
  solved.SetMassData(&data);
}

}  // namespace

// Owns the Box2D world and the records that tie its objects to nodes, colliders and hinges.
// Objects are kept from step to step while they still fit, because destroying a fixture also
// destroys its contacts.
class Solids::Solver : b2ContactListener {
 public:
  Solver() {
    // Box2D skips contacts between sleeping bodies, so PreSolve would not hear of them and a
    // resting pair would seem to have parted.
    world_.SetAllowSleeping(false);
    // Forces are applied once per step but must act in all substeps, so Step clears them after the
    // last.
    world_.SetAutoClearForces(false);
    world_.SetContactListener(this);
  }

  void Step() {
    // This comes before the early return, so that a step without solving leaves no old touches to
    // tell.
    std::swap(touching_, touchedBefore_);
    touching_.clear();
    const auto& slots = index_.SolidSlots();
    const bool anyMoves = std::ranges::any_of(slots, [&](int slot) { return IsDynamic(index_[slot].body); });
    // Fixed colliders alone do not start the world. Once there are movers the steps go on, so that
    // DropUnseen can remove what has gone.
    if (!anyMoves && hinges.empty() && movers_.empty()) return;

    // The count is at least 1 from here on, so a new record with 0 in its seen field never passes
    // for one already handled.
    ++step_;
    index_.Refresh();
    for (const int slot : slots) MirrorCollider(slot);
    for (const Ref<Hinge> hinge : hinges) MirrorHinge(*hinge);
    DropUnseen();
    // Masses depend on the fixtures, and adding or destroying one makes Box2D compute the mass
    // again, so this waits until they are settled.
    for (const Mover& mover : movers_) MirrorMotion(mover);
    for (int i = 0; i < kSubsteps; ++i) {
      world_.Step(Clock::kFixedStep / kSubsteps, kVelocityIterations, kPositionIterations);
    }
    world_.ClearForces();
    CopyBack();
  }

  void TellCollisions() {
    // The order also serves the next step, where this list becomes touchedBefore_ and is searched
    // by halves.
    std::ranges::sort(touching_, {}, &Touch::serials);
    for (const Touch& touch : touching_) {
      const bool lasts = std::ranges::binary_search(touchedBefore_, touch.serials, {}, &Touch::serials);
      const auto news = lasts ? Contacts::News::CollisionStay : Contacts::News::CollisionEnter;
      // A component that hears the news may switch off or destroy a collider. The serials show
      // whether both slots still hold the same pair, so they are compared again before the second
      // side is told.
      const auto holds = [&] {
        return std::pair(index_[touch.first].serial, index_[touch.second].serial) == touch.serials;
      };
      if (holds()) Contacts::Tell(*index_[touch.first].collider, news, index_[touch.second].collider);
      if (holds()) Contacts::Tell(*index_[touch.second].collider, news, index_[touch.first].collider);
    }
  }

 private:
  /// A body, or the node of a solid collider that has none.
  struct Mover {
    Ref<Node> node;
    Body* body;
    b2Body* solved;
    uint64_t seen = 0;
    int depth = 0;
  };
  // The fixtures of one collider, with the body and outline they were made for, to tell when they
  // must be made again.
  struct Piece {
    b2Body* solved = nullptr;
    Outline outline;
    std::vector<b2Fixture*> fixtures;
    uint64_t seen = 0;

    void DropFixtures() {
      // The list is emptied first, so a second call does nothing, and a new piece without a body
      // is never followed to one.
      for (b2Fixture* fixture : std::exchange(fixtures, {})) solved->DestroyFixture(fixture);
    }
  };
  struct Joint {
    Ref<Hinge> hinge;
    b2RevoluteJoint* solved;
    uint64_t seen = 0;
  };
  // The serials name the pair, the lower one first; the slots are for looking it up in the index.
  struct Touch {
    std::pair<uint64_t, uint64_t> serials;
    int first, second;
  };

  /// The solver's body for a node, standing where the node does.
  b2Body& Mirror(Node& node, Body* body) {
    auto mover = std::ranges::find_if(movers_, [&](const Mover& known) { return known.node == &node; });
    if (mover == movers_.end()) {
      const b2BodyDef definition;
      mover = movers_.insert(mover, {&node, body, world_.CreateBody(&definition)});
    }
    b2Body& solved = *mover->solved;
    // Several colliders and hinges can share a node. The first call of a step brings the body up
    // to date and the others just return it.
    if (std::exchange(mover->seen, step_) == step_) return solved;
    mover->body = body;
    mover->depth = DepthInTree(node);
    solved.SetType(TypeOf(body));
    const float angle = SeenAngle(node) / kDegreesPerRadian;
    // A node that still stands where the solver left it is not set again, so rounding does not
    // shift the body. A larger difference means that something else moved the node, and the body
    // jumps after it.
    if (!IsNear(node.Position(), FromBox2d(solved.GetPosition())) || std::abs(angle - solved.GetAngle()) > kRounding) {
      solved.SetTransform(ToBox2d(node.Position()), angle);
    }
    return solved;
  }

  void MirrorCollider(int slot) {
    const Proxy& proxy = index_[slot];
    // A collider passed over here gets no stamp, so DropUnseen takes away any fixtures it had.
    if (!IsFinite(proxy.shape.Bounds().Size())) return;
    b2Body& solved = Mirror(*proxy.owner, proxy.body);
    Piece& piece = pieces_[proxy.serial];
    piece.seen = step_;
    traced_.Trace(proxy.shape, solved);
    if (piece.solved != &solved || !piece.outline.Matches(traced_)) {
      // The former body still exists even if the collider has changed owner, because bodies are
      // not destroyed before DropUnseen.
      piece.DropFixtures();
      piece = {&solved, traced_, MakeFixtures(solved, traced_, slot), step_};
    }
    for (b2Fixture* fixture : piece.fixtures) {
      fixture->SetRestitution(proxy.collider->bounce_);
      fixture->SetFriction(std::max(proxy.collider->friction_, 0.f));
    }
  }

  void MirrorHinge(Hinge& hinge) {
    Body *own = hinge.node->Get<Body>().Pointer(), *other = hinge.connectedBody.Pointer();
    // Returning without a stamp also ends an existing joint, in DropUnseen.
    if (!own || !other || own->node == other->node || !own->IsOn() || !other->IsOn()) return;
    // Until one of them can move, they may still be put together differently.
    if (!IsDynamic(own) && !IsDynamic(other)) return;
    b2Body *base = &Mirror(*other->node, other), *turning = &Mirror(*own->node, own);
    auto joint = std::ranges::find_if(joints_, [&](const Joint& known) {
      // A hinge connected to another body does not match its old joint; it gets a new one, and the
      // old one is dropped.
      return known.hinge == &hinge && known.solved->GetBodyA() == base && known.solved->GetBodyB() == turning;
    });
    if (joint == joints_.end()) {
      b2RevoluteJointDef definition;
      // The anchor and the angle between the bodies are fixed here, so Mirror must have placed
      // both before. A later change of the anchor has no effect while the joint lasts.
      definition.Initialize(base, turning, ToBox2d(hinge.node->World().Point(hinge.anchor)));
      joint = joints_.insert(joint, {&hinge, static_cast<b2RevoluteJoint*>(world_.CreateJoint(&definition))});
    }
    joint->seen = step_;
    joint->solved->EnableMotor(hinge.useMotor);
    // Box2D counts counterclockwise in radians, so a motorSpeed of 90 becomes about -1.57 and
    // turns the body clockwise against the other.
    joint->solved->SetMotorSpeed(-hinge.motorSpeed / kDegreesPerRadian);
    joint->solved->SetMaxMotorTorque(std::max(hinge.maxTorque, 0.f));
  }

  /// Bodies go last, because Box2D would take their joints and fixtures with them.
  void DropUnseen() {
    std::erase_if(joints_, [&](const Joint& joint) {
      if (joint.seen != step_) world_.DestroyJoint(joint.solved);
      return joint.seen != step_;
    });
    // The fixtures go while their bodies exist; the records can only be erased after that.
    for (auto& [serial, piece] : pieces_) {
      if (piece.seen != step_) piece.DropFixtures();
    }
    std::erase_if(pieces_, [&](const auto& entry) { return entry.second.seen != step_; });
    std::erase_if(movers_, [&](const Mover& mover) {
      if (mover.seen != step_) world_.DestroyBody(mover.solved);
      return mover.seen != step_;
    });
  }

  static void MirrorMotion(const Mover& mover) {
    if (!mover.body) return;
    const Body& body = *mover.body;
    b2Body& solved = *mover.solved;
    // A change of this flag makes Box2D compute the mass again, so it has to come before SetMass.
    solved.SetFixedRotation(body.freezeRotation);
    if (IsDynamic(&body)) SetMass(solved, MassOf(body));
    solved.SetBullet(body.continuous);
    solved.SetGravityScale(body.gravityScale);
    solved.SetLinearDamping(std::max(body.damping, 0.f));
    solved.SetAngularDamping(std::max(body.angularDamping, 0.f));
    // A velocity that is not finite would spoil the solved positions, so it counts as none.
    solved.SetLinearVelocity(ToBox2d(IsFinite(body.velocity) ? body.velocity : Vec2{}));
    const bool turns = !body.freezeRotation && std::isfinite(body.angularVelocity);
    solved.SetAngularVelocity(turns ? body.angularVelocity / kDegreesPerRadian : 0);
    if (IsFinite(body.force_)) solved.ApplyForceToCenter(ToBox2d(body.force_), true);
  }

  void CopyBack() {
    // A parent goes first, because moving it carries its children along.
    if (!std::ranges::is_sorted(movers_, {}, &Mover::depth)) std::ranges::stable_sort(movers_, {}, &Mover::depth);
    for (const Mover& mover : movers_) {
      // Nodes drive static and kinematic bodies, so nothing comes back for those.
      if (!IsDynamic(mover.body)) continue;
      Body& body = *mover.body;
      SetSeenAngle(*body.node, mover.solved->GetAngle() * kDegreesPerRadian);
      Bodies::Stride(body, FromBox2d(mover.solved->GetPosition()));
      body.velocity = FromBox2d(mover.solved->GetLinearVelocity());
      body.angularVelocity = mover.solved->GetAngularVelocity() * kDegreesPerRadian;
      body.solved_ = true;
    }
  }

  void PreSolve(b2Contact* contact, const b2Manifold*) override {
    int first = static_cast<int>(contact->GetFixtureA()->GetUserData().pointer);
    int second = static_cast<int>(contact->GetFixtureB()->GetUserData().pointer);
    // Box2D enables a contact again at its next update, so the answer is asked for each time and a
    // change takes effect at once.
    if (!index_[first].MayMeet(index_[second], second)) return contact->SetEnabled(false);
    // Box2D may hand over the two in either order. Serials 7 and 3 become 3 and 7, so the pair has
    // one name in both steps.
    if (index_[first].serial > index_[second].serial) std::swap(first, second);
    const Touch touch{{index_[first].serial, index_[second].serial}, first, second};
    // A pair can come up several times in a step: in each substep, and once for each pair of
    // fixtures if an outline became edges.
    if (std::ranges::find(touching_, touch.serials, &Touch::serials) == touching_.end()) touching_.push_back(touch);
  }

  ColliderIndex& index_ = ColliderIndex::Instance();
  b2World world_{{0, -Physics::kGravity}};
  uint64_t step_ = 0;
  std::vector<Mover> movers_;
  /// By the serial of the collider's proxy.
  std::map<uint64_t, Piece> pieces_;
  std::vector<Joint> joints_;
  std::vector<Touch> touching_, touchedBefore_;
  // Scratch space for MirrorCollider, kept so that its memory is used again.
  Outline traced_;
};

std::unique_ptr<Solids::Solver> Solids::solver_;

void Solids::Add(Hinge& hinge) { hinges.push_back(&hinge); }

void Solids::Remove(Hinge& hinge) { std::erase(hinges, Ref(&hinge)); }

void Solids::Step() {
  // Made on first use, so Clear also means a fresh world at the next step.
  if (!solver_) solver_ = std::make_unique<Solver>();
  solver_->Step();
}

// There is no solver before the first Step or after Clear, so this must not be called then.
void Solids::TellCollisions() { solver_->TellCollisions(); }

void Solids::Clear() { solver_.reset(); }

}  // namespace engine
