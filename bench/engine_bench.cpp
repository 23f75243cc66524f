// Times whole frames of the engine alone on the CPU, at a simulated 200 frames a second, and prints a line of JSON for
// each scene. An argument picks the scenes whose names contain it.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <numeric>

#include "engine/animation/animator.h"
#include "engine/assets/component_class.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/scene/scene.h"
#include "support/fixture_templates.h"

namespace engine {
namespace {

constexpr double kFrameSeconds = 1.0 / 200;
/// Under a profiler, `QUILLMERE_BENCH_FRAMES` gives fewer timed frames, and a tenth of them to warm up.
int TimedFrames() {
  const char* asked = std::getenv("QUILLMERE_BENCH_FRAMES");
  return asked && std::atoi(asked) > 0 ? std::atoi(asked) : 2000;
}
const int kTimedFrames = TimedFrames(), kWarmFrames = kTimedFrames / 10;
constexpr float kFieldWidth = 16, kRowHeight = 1.6f;
constexpr int kRowsPerLoad = 6;

constexpr const char* kFigure = R"(
layer: Figure
behaviour: Walker
group: {order: 0}
collider: {size: [0.6, 1.2]}
body: {}
nodes:
  hip: {picture: Background/props#butterfly, at: [0, 0.1]}
  hip/leg1: {picture: Background/props#butterfly, at: [-0.1, -0.2]}
  hip/leg1/foot: {picture: Background/props#butterfly, at: [0, -0.3]}
  hip/leg2: {picture: Background/props#butterfly, at: [0.1, -0.2]}
  hip/leg2/foot: {picture: Background/props#butterfly, at: [0, -0.3]}
  hip/chest: {picture: Background/props#butterfly, at: [0, 0.3]}
  hip/chest/arm1: {picture: Background/props#butterfly, at: [-0.2, 0]}
  hip/chest/arm1/hand: {picture: Background/props#butterfly, at: [-0.2, 0]}
  hip/chest/arm2: {picture: Background/props#butterfly, at: [0.2, 0]}
  hip/chest/arm2/hand: {picture: Background/props#butterfly, at: [0.2, 0]}
  hip/chest/head: {picture: Background/props#butterfly, at: [0, 0.3]}
  hip/chest/head/jaw: {picture: Background/props#butterfly, at: [0, -0.1]}
animator:
  states:
    walk:
      length: 1.3
      loop: true
      speed: Speed
      move: [-0.4, 0]
      events: {0.5: Step}
      to: {eat: {if: eating}}
      tracks:
        hip: {y: [0, 0.05, 0, 0.05, 0], angle: [0, 2, 0]}
        hip/leg1: {angle: [20, -20, 20]}
        hip/leg1/foot: {angle: {0: 0, 0.2: 15, 0.7: -10, 1: 0}}
        hip/leg2: {angle: [-20, 20, -20]}
        hip/leg2/foot: {angle: {0: 0, 0.3: -10, 0.6: 15, 1: 0}}
        hip/chest: {angle: [0, 3, 0, -3, 0], sy: [1, 1.04, 1]}
        hip/chest/arm1: {angle: [-10, 10, -10]}
        hip/chest/arm1/hand: {angle: [0, 8, 0]}
        hip/chest/arm2: {angle: [10, -10, 10]}
        hip/chest/arm2/hand: {angle: [8, 0, 8]}
        hip/chest/head: {angle: [0, -4, 0, 4, 0], x: [0, 0.02, 0]}
        hip/chest/head/jaw: {angle: [0, 6, 0], y: [0, -0.02, 0]}
    eat: {like: walk, length: 0.7, move: [0, 0], to: {eat: null, walk: {unless: eating}}}
)";

constexpr const char* kShot = R"(
layer: Shot
behaviour: Flyer
picture: Background/props#butterfly
order: 100
collider: {radius: 0.12}
body: {velocity: [6, 0], excludedLayers: Shot}
)";

constexpr const char* kSparks = R"(
particles: {picture: Background/props#butterfly, rate: 20, life: [0.4, 0.6], speed: [1, 3], gravity: 6, spin: [-200, 200], floor: -0.4}
)";

long contacts = 0;

void WrapAround(Node& node) {
  const float x = node.Position().x;
  if (std::abs(x) > kFieldWidth / 2) node.SetX(x - std::copysign(kFieldWidth, x));
}

class Walker : public Component {
 public:
  void Created() override {
    animator_ = node->Get<Animator>();
    animator_->SetFloat("Speed", Random::Float(0.8f, 1.4f));
  }
  void Frame() override {
    node->Move(animator_->RootMotion());
    WrapAround(*node);
  }
  void Step() { animator_->SetBool("eating", Random::OneIn(4)); }

 private:
  Ref<Animator> animator_;
};
COMPONENT(Walker, Component, EVENT(Step));

class Flyer : public Component {
 public:
  void PhysicsStep() override { WrapAround(*node); }
  void ContactEnter(Ref<Collider> other) override { contacts += other->Get<Walker>() ? 1 : 0; }
};
COMPONENT(Flyer, Component);

struct Load {
  const char* name;
  int rows, figures, shots, effects;
};

constexpr Load kLoads[] = {
    {"siege", kRowsPerLoad, 360, 1000, 0},
    {"siege-x4", 4 * kRowsPerLoad, 1440, 4000, 0},
    {"figures", kRowsPerLoad, 360, 0, 0},
    {"particles", kRowsPerLoad, 0, 0, 300},
};

/// The main thread's time on the processor, which other programs on the machine do not add to; or, by the wall
/// clock, which they do.
double Milliseconds(clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
  timespec now;
  clock_gettime(clock, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// Waits for the last frame, if the drawing thread has not finished it yet, and returns how long the main thread lost
/// to that by the wall clock, less its time on the processor meanwhile, which is counted already.
double FinishLastFrame(Frame& frame) {
  const double wall = Milliseconds(CLOCK_MONOTONIC), processor = Milliseconds();
  frame.Finish();
  return (Milliseconds(CLOCK_MONOTONIC) - wall) - (Milliseconds() - processor);
}

void Scatter(const char* yaml, int count, int rows) {
  const Template kind = fixture::MakeTemplate(yaml);
  for (int i = 0; i < count; ++i) {
    const float y = (i % rows - (rows - 1) / 2.f) * kRowHeight;
    kind.Copy({.at = Vec2{Random::Float(-kFieldWidth / 2, kFieldWidth / 2), y}});
  }
}

void Measure(const Load& load) {
  Scene scene;
  Random::Seed(1);
  contacts = 0;
  Camera::Main()->size = (load.rows + 1) * kRowHeight / 2;
  Scatter(kFigure, load.figures, load.rows);
  Scatter(kShot, load.shots, load.rows);
  Scatter(kSparks, load.effects, load.rows);

  Frame frame;
  std::vector<double> times;
  double drawing = 0;
  for (int i = -kWarmFrames; i < kTimedFrames; ++i) {
    // As a game's frame: the step, then the renderer's part apart from GL (the last frame's close, if it is still
    // under way on the drawing thread, and this frame's walk), while the drawing thread closes it during the next.
    const double start = Milliseconds();
    scene.RunFrame(kFrameSeconds);
    const double middle = Milliseconds();
    const double waited = FinishLastFrame(frame);
    frame.Start();
    const double end = Milliseconds() + waited;
    if (i < 0) continue;
    times.push_back(end - start);
    drawing += end - middle;
  }
  frame.Finish();
  std::ranges::sort(times);
  fmt::print(R"({{"scene":"{}","mean_ms":{:.3f},"p99_ms":{:.3f},"batching_ms":{:.3f},)", load.name,
             std::accumulate(times.begin(), times.end(), 0.0) / kTimedFrames, times[kTimedFrames * 99 / 100],
             drawing / kTimedFrames);
  fmt::print("\"quads\":{},\"draw_calls\":{},\"contacts\":{}}}\n", frame.quads.size(), frame.DrawCalls(), contacts);
}

}  // namespace
}  // namespace engine

int main(int argc, char** argv) try {
  engine::DefineSortingLayers({"Default"});
  engine::DefineCollisionLayers({"Figure", "Shot"});
  // A scene's whole name picks only that one; part of a name picks all that contain it.
  const auto exact = std::ranges::find_if(
      engine::kLoads, [&](const auto& load) { return argc > 1 && load.name == std::string_view(argv[1]); });
  for (const auto& load : engine::kLoads) {
    const bool picked = exact != std::end(engine::kLoads)
                            ? &load == exact
                            : argc < 2 || std::string_view(load.name).find(argv[1]) != std::string_view::npos;
    if (picked) engine::Measure(load);
  }
  return engine::TakeFaults().empty() ? 0 : 1;
} catch (const std::exception& fault) {
  fmt::print(stderr, "{}\n", fault.what());
  return 1;
}
