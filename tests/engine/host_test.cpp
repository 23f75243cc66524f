/*
 * Checks which addresses and pages may be handed to the system, that quit hooks run, and how a
 * whole game starts, paces itself and ends. The first tests run inside the scene fixture and read
 * back from Host what it was asked to open. The others run RunGame in a child process through
 * EXPECT_EXIT, so they can judge it only by its exit code and by what it wrote to stderr.
 */
#include "engine/platform/host.h"

#include <chrono>
#include <csignal>
#include <ctime>

#include "engine/platform/paths.h"
#include "engine/scene_fixture.h"

namespace engine {
namespace {

using HostTest = SceneTest;

TEST_F(HostTest, OnlyPlainWebAddressesAreOpened) {
  for (const char* url : {"", "https://", "http:///etc", "file:///etc/passwd", "--help", "https://a.example/ b",
                          "https://a.example/\n", "https://a.example/`id`"}) {
    EXPECT_FALSE(Host::OpenUrl(url)) << url;
  }
  EXPECT_TRUE(Host::OpenUrl("https://a.example/?x=1&y=2"));
  // The refused addresses must leave no trace either, so the list holds the accepted one alone.
  EXPECT_THAT(Host::Requested().urls, testing::ElementsAre("https://a.example/?x=1&y=2"));
}

TEST_F(HostTest, OnlyPagesThatTheDocumentationHoldsAreOpened) {
  for (const char* name : {"", "no-such-page.md", "../quillmere/templates.bin", "/etc/passwd", "docs"}) {
    EXPECT_FALSE(Host::OpenDocument(name)) << name;
  }
  // A path may climb with ".." as long as it ends inside the folder, and it is recorded in its
  // resolved form.
  EXPECT_TRUE(Host::OpenDocument("docs/../README.md"));
  EXPECT_THAT(Host::Requested().urls, testing::ElementsAre("file://" + DocumentFolder() + "/README.md"));
}

TEST_F(HostTest, QuitHooksRunOnceAndOutliveEachOthersFaults) {
  int saves = 0;
  Host::OnQuit([] { RaiseFault("broken"); });
  Host::OnQuit([&] { ++saves; });
  Host::RunQuitHooks();
  // The second run finds no hooks left: saves stays 1, and the broken hook adds no second fault.
  Host::RunQuitHooks();
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(TakeFaults().size(), 1u);
}

/// The game runs in a process of its own, because it takes over the signals and the display.
class RunGameTest : public testing::Test {
 protected:
  // In this style the child runs the test binary afresh instead of going on from a fork.
  RunGameTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

  [[noreturn]] static void Play(const std::function<void()>& start) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    _exit(RunGame(start, {.resolution = {64, 36}}));
  }
};

TEST_F(RunGameTest, EveryWayOfEndingRunsTheQuitHooksInAWholeScene) {
  const std::function<void()> endings[] = {Host::Quit, [] { raise(SIGINT); }, [] { raise(SIGTERM); }};
  for (const auto& end : endings) {
    const auto start = [&] {
      const auto node = Node::Create("saved");
      node->Add<Component>()->After(0.05f, end);
      // Printing the path from the hook shows that the node is still there when the hooks run.
      Host::OnQuit([node] { std::fputs(node->Path().c_str(), stderr); });
    };
    EXPECT_EXIT(Play(start), testing::ExitedWithCode(0), "saved");
  }
}

TEST_F(RunGameTest, TheLoopSleepsToItsFrameRate) {
  const auto start = [] {
    Clock::SetTargetFrameRate(10);
    const auto timer = Node::Create("timer")->Add<Component>();
    // The first quarter second keeps the start of the game out of the measurement. One second at
    // 10 frames a second then gives about 10 frames, with 12 allowed.
    timer->After(0.25f, [timer] {
      timer->After(1, [frames = Clock::FrameCount(), used = std::clock()] {
        const bool calm = Clock::FrameCount() - frames <= 12 && std::clock() - used < CLOCKS_PER_SEC / 2;
        std::fputs(calm ? "slept" : "spun", stderr);
        Host::Quit();
      });
    });
  };
  EXPECT_EXIT(Play(start), testing::ExitedWithCode(0), "slept");
}

TEST_F(RunGameTest, WithoutADisplayOrGlOneLineSaysSo) {
  const auto play = [](const char* variable, const char* value) {
    // All three are cleared first, so that only the variable set next decides.
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(name);
    setenv(variable, value, 1);
    _exit(RunGame(Host::Quit));
  };
  // The anchors and the excluded line breaks make the pattern fail if more than one line is
  // written.
  EXPECT_EXIT(play("DISPLAY", ""), testing::ExitedWithCode(1), "^[^\n]*no display[^\n]*\n$");
  EXPECT_EXIT(play("DISPLAY", ":4711"), testing::ExitedWithCode(1), "^[^\n]*display cannot be opened[^\n]*\n$");
  EXPECT_EXIT(play("SDL_VIDEODRIVER", "dummy"), testing::ExitedWithCode(1), "^[^\n]*OpenGL ES 3[^\n]*\n$");
}

}  // namespace
}  // namespace engine
