#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

struct ParticleSetup;

/// Emits, moves and draws small pictures, for show only: it never draws on the rules' random numbers.
///
/// It plays whenever its node comes on. Sizes and speeds follow the node's scale, and directions its pose.
/// When a particle first meets a plane, the node's behaviours get the `EVENT` `ParticleLanded`.
class ParticleSystem final : public Drawable {
 public:
  ParticleSystem() { drawsOnAnyThread_ = true; }

  bool IsEmitting() const { return emitting_; }
  /// Those in flight go on. Switching on a system that does not loop plays it again.
  void SetEmitting(bool emitting);
  /// Starts over, with its delay and its burst.
  void Play();
  /// Ends the emission until the next `Play`.
  void Stop() { playing_ = false; }
  void Clear() { particles_.Clear(); }
  /// That many at once, whether or not it is emitting.
  void Emit(int count);
  int Count() const { return particles_.Size(); }
  /// It has particles, or more are to come.
  bool IsAlive() const { return playing_ || !particles_.Empty(); }
  /// Where a particle is in the world. A fault if there is no such particle.
  Vec2 PositionOf(int particle) const;

  /// Particles stay on the upper side of the line through that node. An empty node is ignored.
  void AddPlane(Ref<Node> plane);
  void ClearPlanes() {
    planes_.clear();
    planesGiven_ = false;
  }

  void Draw(DrawList& list) override;
  void SwitchedOn() override;
  void SwitchedOff() override;

 private:
  friend struct ParticleRunner;

  /// In the world, or in the node's space if the system is local.
  struct Particle {
    Vec2 position, velocity;
    /// Of its picture's x axis.
    Vec2 heading;
    float angle, spin;
    /// The share of its life that has passed, and that passes in a second.
    float age, aging;
    float size;
    /// The node's scale when it started.
    float unit;
    Color color;
    uint16_t picture;
    bool mirrored, landed;
  };
  /// In the order in which they started. Up to `kInside` are kept in the system itself, right after what the step and
  /// the draw read of it, so that a walk over the systems finds them without first reading where they are; beyond
  /// that, all of them are kept elsewhere. Five cover nearly every system of a full lawn, and make a system ten cache
  /// lines long.
  class Particles {
   public:
    static constexpr int kInside = 5;

    bool Empty() const { return size_ == 0; }
    int Size() const { return size_; }
    Particle* begin() { return heap_ ? heap_.get() : inside_; }
    Particle* end() { return begin() + size_; }
    const Particle* begin() const { return heap_ ? heap_.get() : inside_; }
    const Particle* end() const { return begin() + size_; }
    const Particle& operator[](int at) const { return begin()[at]; }
    void Add(const Particle& particle) {
      if (size_ == capacity_) Grow();
      begin()[size_++] = particle;
    }
    /// Those from `end` on leave.
    void EndAt(const Particle* end) { size_ = static_cast<int>(end - begin()); }
    void Clear() { size_ = 0; }

   private:
    void Grow();

    /// Once there have been more than fit inside, all of them.
    std::unique_ptr<Particle[]> heap_;
    int size_ = 0, capacity_ = kInside;
    Particle inside_[kInside];
  };
  struct Plane {
    Vec2 point, up;
  };

  void Update(float seconds);
  void RunEmission(float seconds);
  /// `age` is how many seconds ago it started, and `shift` where the node then was, from where it is now.
  void Spawn(float age, Vec2 shift);
  /// What moves every particle of a system alike in one step.
  struct Flight {
    float seconds, slowing, gravity;
    bool align, spinning;
  };
  Flight FlightOver(float seconds, float slowing) const;
  /// How a particle's picture turns as it flies: not at all, along its way, or by its spin.
  enum class Turning { None, Along, Spin };
  template <Turning kTurning>
  static void Fly(Particle& particle, const Flight& flight);
  static void Fly(Particle& particle, const Flight& flight);
  /// Each particle, with one way of turning for all.
  template <Turning kTurning>
  void FlyAll(Flight flight);
  /// Whether any particle met a plane for the first time. Only for a system with particles.
  bool Collide(float seconds);
  bool CollideWith(const Plane& plane, float seconds);
  /// In the node's space or the world's, and with `one` picture for all or each its own.
  template <bool kLocal, bool kOnePicture>
  [[gnu::noinline]] void DrawAll(DrawList& list, Sprite one) const;

  // The fields, in the order of the cache lines they lie in. The second line ends with the drawable's own fields,
  // which the draw reads, and one of ours.

 public:
  /// If there is one, it is drawn in place of the template's pictures.
  Sprite picture;

 private:
  // What the step and the draw read of every system lies in one cache line, the object's third, and its first
  // particles follow it: so a system with nothing to do costs that one line, and the template is rarely read.
  const ParticleSetup* setup_ = nullptr;
  /// The template's picture if it has exactly one.
  Sprite onePicture_;
  /// The template's.
  float drag_ = 0, gravity_ = 0;

 public:
  /// Whether the particles turn as they fly.
  bool spinning = true;

 private:
  bool emitting_ = true, playing_ = true, fresh_ = true;
  /// The template's.
  bool local_ = false, align_ = false, destroy_ = false, floor_ = false;
  /// Whether it has been given a plane.
  bool planesGiven_ = false;
  Particles particles_;

 public:
  /// Multiplies the colour of the particles still to come.
  Color startColor;
  /// The share of its speed towards a plane with which a particle leaves it.
  float bounce = 0;

 private:
  /// The template's, for the planes: beside `bounce`, which they also read.
  float floorHeight_ = 0, friction_ = 0, clearance_ = 0;

 public:
  /// If there is one, the angle at which new particles start.
  std::optional<float> startRotation;
  /// The size of the box in which particles start: its x is the length of a strip along a beam.
  Vec2 shapeSize;

 private:
  std::vector<Ref<Node>> planes_;
  /// Seconds since the delay ended, and the time of the next burst and of the next particle of the stream.
  double time_ = 0, nextBurst_ = 0, nextDrip_ = 0;
  std::optional<Vec2> lastOrigin_;
  int place_ = -1;
};

}  // namespace engine
