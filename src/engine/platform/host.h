#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What the game asks of the system around it. Only `RunGame` carries these requests out; in tests and in the harness
/// they are merely recorded. Hooks and records end with the scene.
namespace Host {

struct Resolution {
  int width = 0, height = 0;
  bool fullScreen = false;

  bool operator==(const Resolution&) const = default;
};

struct Requests {
  int quits = 0;
  std::vector<std::string> urls;
  /// The latest.
  std::optional<Resolution> resolution;
  int resolutionChanges = 0;
};

/// Ends the game after this frame.
void Quit();
/// Runs once when the game ends, however it is asked to, while the scene is still whole.
void OnQuit(std::function<void()> hook);
void RunQuitHooks();

/// Shows a page in the player's browser. False, and logged, for anything but a plain http or https address.
bool OpenUrl(std::string_view url);
/// Shows a page of the installed documentation (`DocumentFolder`), named by its path there, in the player's
/// browser. False, and logged, when there is no such file or the name leads out of the folder.
bool OpenDocument(std::string_view name);

/// Takes effect after this frame. Full screen keeps the desktop's own resolution.
void SetResolution(int width, int height, bool fullScreen);
/// As last asked for.
bool IsFullScreen();

const Requests& Requested();

}  // namespace Host

struct GameOptions {
  std::string title = "Quillmere";
  Host::Resolution resolution{1280, 720, false};
};

/// Opens the window, makes the scene, calls `start` and runs frames until the game is asked to end. Returns the
/// program's exit code; with no display, GL or assets that is not 0, and one line says why.
int RunGame(const std::function<void()>& start, const GameOptions& options = {});

}  // namespace engine
