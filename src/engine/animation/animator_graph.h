#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/name.h"
#include "engine/render/sprite.h"

namespace engine {

class StateHook;

/// What tracks can change on a part. Each aspect has one or more channels, which are numbers in a pose.
enum class Aspect : uint8_t { Pose, Alpha, Tint, Brightness, Active, Picture, Emit, Collider };

/// The order of the channels of `Aspect::Pose`.
enum PoseChannel { kPoseX, kPoseY, kPoseAngle, kPoseScaleX, kPoseScaleY, kPoseScale, kPoseChannels };

/// The value of a switched channel that the playing states leave alone.
constexpr float kUnswitched = -1;

/// The tracks of one state, all cut at the same times, so that sampling them needs one search.
class Clip {
 public:
  struct Track {
    int channel;
    Curve curve;
  };

  Clip() : Clip(std::vector<Track>{}) {}
  explicit Clip(const std::vector<Track>& tracks);

  /// Overwrites the channels that it animates.
  void Sample(float time, float* pose) const {
    size_t cut = 0;
    Sample(time, pose, cut);
  }
  /// The same, looking for the cut from `cut` on, where it then leaves the one that it used.
  void Sample(float time, float* pose, size_t& cut) const;
  /// The channels that it animates, in order.
  std::vector<int> Channels() const;

 private:
  using Four = float __attribute__((vector_size(16)));
  /// The pieces of four channels from one cut, each number of the cubics in a vector of its own.
  struct Pieces {
    Four a, b, c, d;
  };
  /// Four channels sampled side by side. The last group of a clip repeats its last channel to fill up.
  using Group = std::array<int, 4>;

  std::vector<Group> groups_;
  std::vector<float> cuts_;
  /// For each cut, one for each group.
  std::vector<Pieces> pieces_;
};

/// An animator's states and clips, read once and shared by all figures that have the same ones.
struct AnimatorGraph {
  static constexpr int kNone = -1;
  static constexpr float kDefaultFade = 0.1f;

  enum class Blend : uint8_t { Linear, Turn, Switch };
  struct Target {
    std::string path;
    Aspect aspect;
    int channel;
  };
  struct Parameter {
    Name name;
    float value = 0;
  };
  struct Condition {
    int parameter;
    float value;
  };
  struct Transition {
    int to;
    int trigger = kNone;
    std::vector<Condition> conditions;
    float fade = kDefaultFade;
    bool atEnd = false;
  };
  struct Event {
    float time;
    Name name;
  };
  struct State {
    Name name;
    float length = 1, speed = 1;
    int speedParameter = kNone;
    bool loop = false;
    Clip clip;
    Curve moveX, moveY;
    /// In order of time.
    std::vector<Event> events;
    /// In order of precedence: the layer's `any`, its own, its `next`.
    std::vector<Transition> transitions;
    std::vector<StateHook*> hooks;
  };
  struct Layer {
    std::vector<State> states;
    /// All that its states animate.
    std::vector<int> channels;

    int Find(Name state) const;
  };

  std::vector<Layer> layers;
  std::vector<Parameter> parameters;
  /// The parameters that are triggers.
  std::vector<int> triggers;
  std::vector<Target> targets;
  /// The pose that leaves every part at rest, and how each of its channels is cross-faded.
  std::vector<float> restPose;
  std::vector<Blend> blends;
  /// What the values of picture channels stand for.
  std::vector<Sprite> pictures;

  /// Good for the whole process. A mistake in the setup is a fault that names the state and the thing.
  static const AnimatorGraph& Of(const Data& setup);
};

}  // namespace engine
