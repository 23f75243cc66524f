/*
 * Runs the game from the opening of its window to its exit code. `RunGame` checks the assets,
 * builds the window, renderer and scene, calls `start` and hands over to `RunFrames`. Each turn
 * there waits for its time, reads events, runs and draws the scene, and then lets `Errands` carry
 * out what `Host` has recorded. A signal or a recorded quit ends the loop, and the quit hooks run
 * while the scene still exists.
 */
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/host.h"
#include "engine/platform/paths.h"
#include "engine/platform/window.h"
#include "engine/render/picture_pack.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kFastestFrameRate = 1000;

// The handler does no more than set this flag, as little else is allowed in one; the loop looks at
// it between frames.
volatile std::sig_atomic_t signalled = 0;

void QuitOnSignals() {
  // Cleared so that a signal from an earlier run does not end this one at once.
  signalled = 0;
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { signalled = 1; });
}

void RequireAssets() {
  for (const std::string_view file : {std::string_view("templates.bin"), std::string_view(kPicturePackFile)}) {
    const std::string path = fmt::format("{}/{}", AssetFolder(), file);
    if (access(path.c_str(), R_OK) != 0) RaiseFault(fmt::format("the game's assets are missing ({})", path));
  }
}

/// Keeps frames to the target rate.
class Pacer {
 public:
  /// Sleeps until the next frame is due, and returns the seconds since the last.
  double AwaitFrame() {
    const int target = Clock::TargetFrameRate();
    // A target of 0 or less means the fastest rate, which also caps larger ones. At 60, frames are
    // due 16,666,666 ns apart; at 5000, the cap makes it 1 ms.
    const int rate = target > 0 ? std::min(target, kFastestFrameRate) : kFastestFrameRate;
    // Counting from when the last frame was due keeps the rate exact; a late frame is not made up for.
    due_ = std::max(due_ + std::chrono::nanoseconds(std::nano::den / rate), SteadyClock::now());
    std::this_thread::sleep_until(due_);
    const auto before = std::exchange(last_, SteadyClock::now());
    return std::chrono::duration<double>(last_ - before).count();
  }

 private:
  // `due_` starts from `last_`, so `last_` must be declared first.
  SteadyClock::time_point last_ = SteadyClock::now(), due_ = last_;
};

/// Carries out what `Host` has recorded.
class Errands {
 public:
  void Run(Window& window) {
    const Host::Requests& requests = Host::Requested();
    while (urlsOpened_ < requests.urls.size()) window.OpenInBrowser(requests.urls[urlsOpened_++]);
    // Stores the new count and compares the old one. Several changes within a frame thus lead to
    // one call, with the latest resolution.
    if (std::exchange(resolutionChanges_, requests.resolutionChanges) != requests.resolutionChanges) {
      window.SetResolution(*requests.resolution);
    }
  }

 private:
  size_t urlsOpened_ = 0;
  // Starts at the present count, so that requests made before this object are taken as done.
  int resolutionChanges_ = Host::Requested().resolutionChanges;
};

void RunFrames(Scene& scene, Window& window, Renderer& renderer, Errands& errands) {
  Pacer pacer;
  while (!signalled && Host::Requested().quits == 0) {
    const double seconds = pacer.AwaitFrame();
    window.PumpEvents();
    // A fault ends only this frame's work; the errands below still run, and the loop goes on.
    try {
      scene.RunFrame(seconds);
      if (!window.IsMinimized()) {
        renderer.Draw();
        window.Present();
      }
    } catch (const std::exception& fault) {
      // The game must live to run its quit hooks, which save.
      ReportFault("a frame", fault.what());
    }
    errands.Run(window);
  }
}

}  // namespace

int RunGame(const std::function<void()>& start, const GameOptions& options) {
  try {
    QuitOnSignals();
    RequireAssets();
    // The order of these objects matters: they are destroyed in reverse, so the scene and the
    // renderer go while the window and its GL context still exist.
    Window window({.title = options.title, .resolution = options.resolution});
    Renderer renderer;
    Scene scene;
    // Lets `IsFullScreen` answer from the start. The window already has this resolution, so the
    // record is made before `Errands` takes its first count.
    Host::SetResolution(options.resolution.width, options.resolution.height, options.resolution.fullScreen);
    Errands errands;
    start();
    RunFrames(scene, window, renderer, errands);
    // Must come before the end of this block, which destroys the scene.
    Host::RunQuitHooks();
    return EXIT_SUCCESS;
  } catch (const std::exception& problem) {
    Log::Error("{} cannot start: {}", options.title, problem.what());
    return EXIT_FAILURE;
  }
}

}  // namespace engine
