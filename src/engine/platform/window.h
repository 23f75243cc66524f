#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/platform/host.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// The one window, with an OpenGL ES 3 context that is current for all its life. It keeps `Screen`'s size its own.
class Window {
 public:
  struct Options {
    std::string title;
    Host::Resolution resolution{1280, 720, false};
    /// Needs no display and shows nothing: for the harness and for tests.
    bool offScreen = false;
  };

  /// With no display or no GL, a fault whose text is meant for the player.
  explicit Window(const Options& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Posts what has happened to `Input`. Closing the window asks `Host` to quit.
  void PumpEvents();
  /// Shows what has been drawn.
  void Present();
  void SetResolution(const Host::Resolution& resolution);
  bool IsMinimized() const;
  void OpenInBrowser(const std::string& url);

 private:
  [[noreturn]] void GiveUp(std::string_view problem);
  void Close();
  void MeasureScreen();
  void FollowTextEntry();
  void Translate(const SDL_Event& event);
  /// From the system's points, which count from the top and may be several pixels wide.
  Vec2 ToPixels(int x, int y) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  Vec2 pixelsPerPoint_{1, 1};
};

}  // namespace engine
