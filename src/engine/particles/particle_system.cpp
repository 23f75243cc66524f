#include "engine/particles/particle_system.h"

#include "engine/assets/component_class.h"
#include "engine/core/clock.h"
#include "engine/core/prefetch.h"
#include "engine/particles/particle_setup.h"
#include "engine/render/draw_list.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr uint64_t kSeed = 0x5eed;
/// A slower bounce would be a tremble.
constexpr float kRestingSpeed = 0.4f;
/// The steps in which a prewarmed system catches up.
constexpr float kWarmingStep = 0.1f;

Roster<ParticleSystem> running;
RandomStream chance;

float Signed(float reach) { return reach == 0 ? 0 : chance.Float(-reach, reach); }

float UnitOf(const Affine& pose) { return std::sqrt(std::abs(Cross(pose.right, pose.up))); }

/// The system that `Node::Get` gives, without a handle, which would read the system's slot as well: a component that
/// its node holds is there.
const ParticleSystem* SystemOf(const Node& node) {
  const Component* doomed = nullptr;
  for (const auto& component : node.Components()) {
    if (!component->Is<ParticleSystem>()) continue;
    if (!component->IsDoomed()) return static_cast<const ParticleSystem*>(component.get());
    doomed = component.get();
  }
  return static_cast<const ParticleSystem*>(doomed);
}

bool AnyAlive(const Node& node) {
  if (!node.IsActive()) return false;
  const ParticleSystem* const system = SystemOf(node);
  if (system && system->IsOn() && system->IsAlive()) return true;
  return std::ranges::any_of(node.RawChildren(), [](const Node* child) { return AnyAlive(*child); });
}

}  // namespace

struct ParticleRunner {
  using Particle = ParticleSystem::Particle;
  using Particles = ParticleSystem::Particles;

  static FieldSetter Prepare(const Data& data, const TemplateView&) {
    return [&setup = ParticleSetup::Of(data)](void* field, std::span<Node* const>) {
      ParticleSystem& system = *static_cast<ParticleSystem*>(field);
      system.setup_ = &setup;
      system.onePicture_ = setup.pictures.size() == 1 ? setup.pictures[0] : Sprite();
      system.drag_ = setup.drag;
      system.gravity_ = setup.gravity;
      system.local_ = setup.local;
      system.align_ = setup.align;
      system.destroy_ = setup.destroy;
      system.floor_ = setup.floor.has_value();
      system.floorHeight_ = setup.floor.value_or(0);
      system.friction_ = setup.friction;
      system.clearance_ = setup.clearance;
      system.bounce = setup.bounce;
      system.shapeSize = setup.box;
      system.emitting_ = setup.emit;
      system.material.glow = setup.glow;
    };
  }

  static void Update() {
    const float seconds = Clock::Delta();
    if (seconds <= 0) return;
    running.ForEach([seconds](ParticleSystem& system) {
      // What the walk reads of a system, asked for a few systems ahead: its first line (whether it is doomed, its
      // node), then its third (what the step reads) and the fourth, which the first particle reaches into.
      if (const ParticleSystem* ahead = running.Ahead(8)) {
        Prefetch(ahead);
        Prefetch(&ahead->particles_, 128);
      }
      // Then the other particles, and where the node is of one that emits, meets a plane or may end its node. An
      // emitter also reads its clocks and its template, and one that meets planes its bounce and its planes.
      if (const ParticleSystem* ahead = running.Ahead(4)) {
        const Particles& particles = ahead->particles_;
        if (particles.Size() > 1) Prefetch(particles.begin(), particles.Size() * sizeof(Particle));
        const bool planes = ahead->floor_ || ahead->planesGiven_;
        // One that may end its node looks through the node's components and children first.
        if (ahead->destroy_) {
          Prefetch(ahead->node, 192);
        } else if (ahead->playing_ || planes) {
          Prefetch(ahead->node, 128);
        }
        if (ahead->playing_) {
          Prefetch(&ahead->time_);
          Prefetch(&ahead->shapeSize);
          Prefetch(ahead->setup_, 192);
        }
        if (planes) Prefetch(&ahead->floorHeight_);
        if (ahead->planesGiven_) Prefetch(&ahead->planes_);
      }
      // The list of planes, and the node's lists of one that is about to look for what else is alive below its node,
      // once their places have come.
      if (const ParticleSystem* ahead = running.Ahead(2)) {
        if (ahead->planesGiven_) Prefetch(ahead->planes_.data());
        if (ahead->destroy_ && !ahead->playing_ && ahead->particles_.Size() <= 1) {
          Prefetch(ahead->node->Components().data());
          Prefetch(ahead->node->RawChildren().data());
        }
      }
      // One that has nothing in flight or to come, and is not to end its node, has nothing to do.
      const bool idle = system.particles_.Empty() && !system.playing_ && !system.fresh_;
      if (system.setup_ && !(idle && !system.destroy_) && !system.IsDoomed()) system.Update(seconds);
    });
  }
};

void ParticleSystem::Particles::Grow() {
  auto more = std::make_unique_for_overwrite<Particle[]>(2 * capacity_);
  std::copy(begin(), end(), more.get());
  heap_ = std::move(more);
  capacity_ *= 2;
}

void ParticleSystem::SetEmitting(bool emitting) {
  if (emitting && !emitting_ && setup_ && !setup_->loop) Play();
  emitting_ = emitting;
}

void ParticleSystem::Play() { playing_ = fresh_ = true; }

void ParticleSystem::Emit(int count) {
  for (int i = 0; setup_ && i < std::min(count, setup_->most); ++i) Spawn(0, {});
}

Vec2 ParticleSystem::PositionOf(int particle) const {
  const Vec2 position = particles_[detail::Checked(particle, particles_.Size())].position;
  return setup_->local ? node->World().Point(position) : position;
}

void ParticleSystem::AddPlane(Ref<Node> plane) {
  if (plane && std::ranges::find(planes_, plane) == planes_.end()) planes_.push_back(plane);
  planesGiven_ = !planes_.empty();
}

void ParticleSystem::SwitchedOn() {
  Drawable::SwitchedOn();
  running.Add(*this, place_);
}

void ParticleSystem::SwitchedOff() {
  Drawable::SwitchedOff();
  running.Remove(place_);
  if (node->IsActive()) return;
  Clear();
  Play();
}

ParticleSystem::Flight ParticleSystem::FlightOver(float seconds, float slowing) const {
  return {seconds, slowing, gravity_, align_, spinning};
}

template <ParticleSystem::Turning kTurning>
inline void ParticleSystem::Fly(Particle& particle, const Flight& flight) {
  const float seconds = flight.seconds;
  const Vec2 before = particle.velocity;
  particle.velocity = before * flight.slowing - Vec2{0, flight.gravity * particle.unit * seconds};
  particle.position += (before + particle.velocity) * (seconds / 2);
  particle.age += particle.aging * seconds;
  if constexpr (kTurning == Turning::Along) {
    if (const Vec2 along = particle.velocity.Normalized(); along != Vec2{}) particle.heading = along;
  } else if constexpr (kTurning == Turning::Spin) {
    if (particle.spin != 0) {
      particle.angle += particle.spin * seconds;
      particle.heading = Vec2::AtAngle(particle.angle);
    }
  }
}

void ParticleSystem::Fly(Particle& particle, const Flight& flight) {
  if (flight.align) return Fly<Turning::Along>(particle, flight);
  if (flight.spinning) return Fly<Turning::Spin>(particle, flight);
  Fly<Turning::None>(particle, flight);
}

// Those whose life is over leave in the same pass.
template <ParticleSystem::Turning kTurning>
void ParticleSystem::FlyAll(const Flight flight) {
  Particle* kept = particles_.begin();
  for (Particle& particle : particles_) {
    Fly<kTurning>(particle, flight);
    if (particle.age >= 1) continue;
    if (kept != &particle) *kept = particle;
    ++kept;
  }
  particles_.EndAt(kept);
}

void ParticleSystem::Update(float seconds) {
  // Not before now, so that whoever made it has put it in its place and set its colour.
  if (std::exchange(fresh_, false)) {
    time_ = -setup_->delay;
    nextBurst_ = nextDrip_ = 0;
    lastOrigin_.reset();
    for (float warmed = 0; setup_->prewarm && warmed < setup_->life.high; warmed += kWarmingStep) Update(kWarmingStep);
  }

  if (!particles_.Empty()) {
    const float slowing = drag_ > 0 ? std::exp(-drag_ * seconds) : 1;
    const Flight flight = FlightOver(seconds, slowing);
    if (flight.align) {
      FlyAll<Turning::Along>(flight);
    } else if (flight.spinning) {
      FlyAll<Turning::Spin>(flight);
    } else {
      FlyAll<Turning::None>(flight);
    }
  }
  if (playing_) RunEmission(seconds);

  // Only particles meet planes.
  if (!particles_.Empty() && (floor_ || planesGiven_) && Collide(seconds)) SendEvent(*node, "ParticleLanded");
  if (destroy_ && !IsAlive() && IsOn() && !AnyAlive(*node)) Destroy(node);
}

// Each particle starts at its own moment within the frame, so that a trail is even at any frame rate.
void ParticleSystem::RunEmission(float seconds) {
  const ParticleSetup& setup = *setup_;
  time_ += seconds;
  const double end = setup.loop ? time_ : std::min<double>(time_, setup.duration);
  Vec2 back;
  if (emitting_ && setup.rate > 0 && !setup.local) {
    back = lastOrigin_.value_or(node->Position()) - node->Position();
    lastOrigin_ = node->Position();
  } else {
    lastOrigin_.reset();
  }

  for (; nextBurst_ <= end; nextBurst_ += setup.loop ? setup.duration : INFINITY) {
    const int count = emitting_ ? chance.Int(ToInt(setup.burst.low), ToInt(setup.burst.high)) : 0;
    for (int i = 0; i < count; ++i) Spawn(static_cast<float>(time_ - nextBurst_), {});
  }
  if (!emitting_) nextDrip_ = std::max(nextDrip_, time_);
  for (; setup.rate > 0 && nextDrip_ < end; nextDrip_ += 1.0 / setup.rate) {
    const float age = static_cast<float>(time_ - nextDrip_);
    Spawn(age, back * Clamp01(age / seconds));
  }
  if (!setup.loop && time_ >= setup.duration) playing_ = false;
}

void ParticleSystem::Spawn(float age, Vec2 shift) {
  const ParticleSetup& setup = *setup_;
  if (Count() >= setup.most) return;
  const Affine pose = setup.local ? Affine{} : node->World();
  const Vec2 direction = Vec2::AtAngle(setup.direction.Draw(chance));
  Vec2 start{Signed(shapeSize.x / 2), Signed(shapeSize.y / 2)};
  if (setup.radius > 0) {
    const Vec2 side = setup.outward ? direction : Vec2::AtAngle(Signed(180));
    start += side * setup.radius * (setup.ring ? 1 : std::sqrt(chance.Float(0, 1)));
  }

  const bool mirrored = Cross(pose.right, pose.up) < 0;
  const float sense = mirrored ? -1 : 1, unit = UnitOf(pose);
  const float turn = startRotation ? *startRotation : setup.angle.Draw(chance);
  const float angle = setup.align ? turn : (pose.right * sense).Angle() + turn * sense;
  const auto pick = [](const auto& choices) { return chance.Int(0, static_cast<int>(choices.size()) - 1); };
  Particle particle{
      .position = pose.Point(start) + shift,
      .velocity = pose.Direction(direction) * setup.speed.Draw(chance),
      .heading = setup.align ? pose.Direction(direction).Normalized() : Vec2::AtAngle(angle),
      .angle = angle,
      .spin = setup.spin.Draw(chance) * sense,
      .aging = 1 / setup.life.Draw(chance),
      .size = setup.size.Draw(chance) * unit,
      .unit = unit,
      .color = setup.colors.empty() ? startColor : startColor * setup.colors[pick(setup.colors)],
      .picture = static_cast<uint16_t>(pick(setup.pictures)),
      .mirrored = mirrored && !setup.align,
  };
  Fly(particle, FlightOver(age, std::exp(-setup.drag * age)));
  if (particle.age < 1) particles_.Add(particle);
}

bool ParticleSystem::Collide(float seconds) {
  bool landed = false;
  if (floor_) {
    const Affine pose = local_ ? Affine{} : node->World();
    landed = CollideWith({pose.origin + Vec2{0, floorHeight_ * UnitOf(pose)}, {0, 1}}, seconds);
  }
  for (const Ref<Node> ground : planes_) {
    if (!ground) continue;
    Plane plane{ground->Position(), ground->World().up};
    if (local_) {
      const Vec2 point = node->World().InversePoint(plane.point);
      plane = {point, node->World().InversePoint(plane.point + plane.up) - point};
    }
    landed |= CollideWith({plane.point, plane.up.Normalized()}, seconds);
  }
  return landed;
}

bool ParticleSystem::CollideWith(const Plane& plane, float seconds) {
  const float grip = std::exp(-friction_ * seconds);
  bool landed = false;
  for (Particle& particle : particles_) {
    const float height = Dot(particle.position - plane.point, plane.up) - clearance_ * particle.size;
    if (height >= 0) continue;
    particle.position -= plane.up * height;
    const float impact = -Dot(particle.velocity, plane.up);
    if (impact <= 0) continue;

    // One that bounces also loses speed along the plane; one that lies on it slides to a stop.
    const bool bounces = impact * bounce > kRestingSpeed * particle.unit;
    const float kept = bounces ? (1 + bounce) / 2 : grip;
    particle.velocity = (particle.velocity + plane.up * impact) * kept + plane.up * (bounces ? impact * bounce : 0);
    particle.spin *= kept;
    landed |= !std::exchange(particle.landed, true);
  }
  return landed;
}

void ParticleSystem::Draw(DrawList& list) {
  if (particles_.Empty()) return;
  // With a single picture in the template, every particle shows that one.
  const Sprite one = picture ? picture : onePicture_;
  if (!one && setup_->pictures.size() < 2) return;
  if (local_) return one ? DrawAll<true, true>(list, one) : DrawAll<true, false>(list, one);
  one ? DrawAll<false, true>(list, one) : DrawAll<false, false>(list, one);
}

// The system's space and pictures are chosen once, so that the loop over its quads asks nothing of the system.
template <bool kLocal, bool kOnePicture>
void ParticleSystem::DrawAll(DrawList& list, Sprite one) const {
  const ParticleSetup& setup = *setup_;
  const Sprite* const pictures = setup.pictures.data();
  // A copy, so that it is not read again after each quad.
  const Affine space = kLocal ? list.Pose() : Affine{};
  DrawList::Pictures quads(list, particles_.Size());
  const DrawList::Pictures::Shape shape = kOnePicture ? quads.Prepare(one) : DrawList::Pictures::Shape{};
  for (const Particle& particle : particles_) {
    const ParticleSetup::Look look = setup.LookAt(particle.age);
    const Vec2 right = particle.heading * (particle.size * look.size);
    const Affine pose{particle.mirrored ? -right : right, {-right.y, right.x}, particle.position};
    const Affine& placed = kLocal ? space * pose : pose;
    if constexpr (kOnePicture) {
      quads.Picture(shape, placed, particle.color * look.color);
    } else {
      quads.Picture(pictures[particle.picture], placed, particle.color * look.color);
    }
  }
}

COMPONENT(ParticleSystem, Drawable,
          Member{"setup", [](Component& self) -> void* { return &static_cast<Self&>(self); }, ParticleRunner::Prepare});

static void ReseedParticles() { chance = RandomStream(kSeed); }
constexpr auto UpdateParticles = ParticleRunner::Update;
ENGINE_SYSTEM(Start, ReseedParticles);
ENGINE_SYSTEM(Particles, UpdateParticles);

}  // namespace engine
