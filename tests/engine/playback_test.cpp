#include <bit>
#include <cmath>
#include <numeric>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/core/random.h"
#include "engine/scene_fixture.h"
#include "support/fixture_templates.h"

namespace engine {
namespace {

using Playbacks = SceneTest;

/// A joint's offsets x, y and angle and its factors x and y, as its node has them.
struct JointPose {
  float x, y, angle, sx, sy;

  static JointPose Of(const Node& node) {
    return {node.LocalPosition().x, node.LocalPosition().y, node.LocalAngle(), node.Scale().x, node.Scale().y};
  }
  void Set(Node& node) const { node.SetLocalPose({x, y}, angle, {sx, sy}); }
};

bool SameBits(const JointPose& a, const JointPose& b) {
  return std::bit_cast<std::array<uint32_t, 5>>(a) == std::bit_cast<std::array<uint32_t, 5>>(b);
}

// A joint takes what code has done to it as its new rest, lane by lane: an offset keeps the sum, a factor the quotient
// unless the animation's factor is about zero. Held at chosen times beside a twin at rest (whose parts show the pose
// itself), a figure whose arm code moves, turns and scales now and then must land on the bits that those sums and
// products give.
TEST_F(Playbacks, AJointFollowsWhatCodeDidToEachOfItsChannels) {
  const std::string yaml =
      "nodes: {arm: {}}\nanimator: {states: {a: {loop: true, tracks: {arm: {x: [0.3, 1.7, -0.4, 0.3], "
      "y: [-2.5, 0.25, 3.1, -2.5], angle: [10, 250, -35, 10], sx: [1.5, 0.2, -0.75, 1.5], sy: [0.5, 3, 2, 0.5], "
      "scale: [1, 0, 2.5, 1]}}}}}";
  const auto twin = fixture::MakeTemplate(yaml).Copy(), figure = fixture::MakeTemplate(yaml).Copy();
  const auto shown = twin->Find("arm"), arm = figure->Find("arm");
  JointPose rest{0, 0, 0, 1, 1}, before = JointPose::Of(*shown);
  const float edges[] = {0.f, -0.f, 1e-30f, 1e30f, 5e-5f, -1.f};
  int changes = 0;
  for (int step = 0; step < 300; ++step) {
    // A third of the way along, the whole scale is zero.
    const float time = step % 7 == 0 ? 1 / 3.f : Random::Float(0, 1);
    if (Random::OneIn(3)) {
      const auto pick = [&] {
        return Random::OneIn(4) ? edges[Random::Below(std::size(edges))] : Random::Float(-9, 9);
      };
      JointPose set = JointPose::Of(*arm);
      float* lanes[] = {&set.x, &set.y, &set.angle, &set.sx, &set.sy};
      *lanes[Random::Below(5)] = pick();
      if (Random::OneIn(2)) *lanes[Random::Below(5)] = pick();
      set.Set(*arm);
      ++changes;
    }
    const JointPose value = JointPose::Of(*arm);
    twin->Get<Animator>()->Pose("a", time);
    figure->Get<Animator>()->Pose("a", time);
    const JointPose now = JointPose::Of(*shown);
    if (SameBits(now, before)) continue;
    const auto offset = [](float& lane, float value, float before, float now) {
      if (value != lane + before) lane = value - before;
      return lane + now;
    };
    const auto factor = [](float& lane, float value, float before, float now) {
      if (value != lane * before) lane = std::abs(before) > 1e-4f ? value / before : value;
      return lane * now;
    };
    const JointPose expected{offset(rest.x, value.x, before.x, now.x), offset(rest.y, value.y, before.y, now.y),
                             offset(rest.angle, value.angle, before.angle, now.angle),
                             factor(rest.sx, value.sx, before.sx, now.sx),
                             factor(rest.sy, value.sy, before.sy, now.sy)};
    const JointPose got = JointPose::Of(*arm);
    EXPECT_TRUE(SameBits(got, expected)) << "step " << step << ": x " << got.x << " / " << expected.x << ", y " << got.y
                                         << " / " << expected.y << ", angle " << got.angle << " / " << expected.angle
                                         << ", sx " << got.sx << " / " << expected.sx << ", sy " << got.sy << " / "
                                         << expected.sy;
    before = now;
  }
  EXPECT_GT(changes, 50);
}

std::vector<uint32_t> Bits(const std::vector<float>& numbers) {
  std::vector<uint32_t> bits;
  for (const float number : numbers) bits.push_back(std::bit_cast<uint32_t>(number));
  return bits;
}

// A clip samples its tracks from the cut at or before the time: the last of all its tracks' keys, or its start,
// wherever the last sampling left off. Each channel that it animates gets the cubic of its track from that cut at the
// time since, and no other is touched.
TEST(Clips, SampleEachTrackFromTheLastCutOfAllItsTracks) {
  const Ease eases[] = {Ease::smooth, Ease::linear, Ease::step};
  for (int round = 0; round < 200; ++round) {
    std::vector<Clip::Track> tracks;
    std::vector<float> cuts{0};
    std::vector<int> channels(40);
    std::iota(channels.begin(), channels.end(), 0);
    Random::Shuffle(channels);
    const int count = 1 + static_cast<int>(Random::Below(11));
    for (int i = 0; i < count; ++i) {
      std::vector<Curve::Key> keys;
      for (int k = 0, many = 1 + static_cast<int>(Random::Below(6)); k < many; ++k) {
        const float time = Random::OneIn(4) ? Random::Below(2) : Random::Float(0, 1);
        keys.push_back({time, Random::Float(-400, 400)});
      }
      std::ranges::sort(keys, {}, &Curve::Key::time);
      keys.erase(std::ranges::unique(keys, {}, &Curve::Key::time).begin(), keys.end());
      for (const Curve::Key& key : keys) cuts.push_back(key.time);
      tracks.push_back({channels[i], Curve(keys, Random::Pick(eases), Random::OneIn(2))});
    }
    std::ranges::sort(cuts);
    const Clip clip(tracks);
    // Where the last sampling left off, going back and forth.
    size_t cut = Random::Below(3);
    for (int sample = 0; sample < 20; ++sample) {
      const float time = Random::OneIn(3) ? Random::Pick(cuts) : Random::Float(-0.1f, 1.1f);
      std::vector<float> pose(40, 12345.f);
      Random::OneIn(2) ? clip.Sample(time, pose.data(), cut) : clip.Sample(time, pose.data());
      const auto after = std::ranges::upper_bound(cuts, time);
      const float from = after == cuts.begin() ? 0 : after[-1];
      std::vector<float> expected(40, 12345.f);
      for (const auto& track : tracks) expected[track.channel] = track.curve.From(from).At(time - from);
      EXPECT_EQ(Bits(pose), Bits(expected)) << "round " << round << " at " << time;
    }
  }
}

}  // namespace
}  // namespace engine
