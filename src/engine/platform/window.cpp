#include "engine/platform/window.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

using Type = InputEvent::Type;

constexpr int kLeastWidth = 480, kLeastHeight = 270;

/// Under the leak checker, the libraries that the graphics driver has loaded stay loaded after the window closes.
/// Otherwise what the driver keeps for good is reported as leaked, from code that can no longer be named.
void KeepDriverLoaded() {
#if defined(__SANITIZE_ADDRESS__)
  dl_iterate_phdr(
      [](dl_phdr_info* module, size_t, void*) {
        if (module->dlpi_name && *module->dlpi_name) dlopen(module->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
#endif
}

/// Pictures and the textures made from them come and go in blocks of several megabytes with each screen. The C library
/// raises the size from which it maps a block on its own to the largest one yet freed, after which such blocks are
/// carved from the heap, which they fragment so that little of it is ever returned. A fixed threshold keeps each mapped
/// alone.
void ReturnLargeBlocks() {
#if defined(__GLIBC__)
  constexpr int kMappedFrom = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
}

constexpr std::pair<SDL_Scancode, Key> kOtherKeys[] = {
    {SDL_SCANCODE_0, Key::Digit0},      {SDL_SCANCODE_KP_0, Key::Digit0},
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_TAB, Key::Tab},       {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},   {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},       {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},  {SDL_SCANCODE_LCTRL, Key::Control},
    {SDL_SCANCODE_RCTRL, Key::Control}, {SDL_SCANCODE_LALT, Key::Alt},
    {SDL_SCANCODE_RALT, Key::Alt},
};

Key KeyAfter(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

/// A Latin letter goes by what is printed on it, every other key by its place.
Key KeyOf(const SDL_Keysym& key) {
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return KeyAfter(Key::A, key.sym - SDLK_a);
  const SDL_Scancode place = key.scancode;
  if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z && key.sym > SDLK_DELETE) {
    return KeyAfter(Key::A, place - SDL_SCANCODE_A);
  }
  for (const SDL_Scancode one : {SDL_SCANCODE_1, SDL_SCANCODE_KP_1}) {
    if (place >= one && place < one + 9) return KeyAfter(Key::Digit1, place - one);
  }
  const auto other = std::ranges::find(kOtherKeys, place, &std::pair<SDL_Scancode, Key>::first);
  return other != std::end(kOtherKeys) ? other->second : Key::None;
}

void PostKey(Type type, const SDL_KeyboardEvent& event) {
  if (const Key key = KeyOf(event.keysym); key != Key::None) Input::Post({.type = type, .key = key});
}

void PostButton(Type type, const SDL_MouseButtonEvent& event) {
  if (event.button == SDL_BUTTON_LEFT) Input::Post({.type = type, .button = MouseButton::Left});
  if (event.button == SDL_BUTTON_RIGHT) Input::Post({.type = type, .button = MouseButton::Right});
  if (event.button == SDL_BUTTON_MIDDLE) Input::Post({.type = type, .button = MouseButton::Middle});
}

void PostTouch(Type type, const SDL_TouchFingerEvent& event) {
  // A touch pad moves the mouse; it is no screen.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const Vec2 position{event.x * Screen::Size().x, (1 - event.y) * Screen::Size().y};
  Input::Post({.type = type, .position = position, .touch = static_cast<int>(event.fingerId)});
}

bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

}  // namespace

Window::Window(const Options& options) {
  ReturnLargeBlocks();
  if (options.offScreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else if (!IsSet("SDL_VIDEODRIVER")) {
    // Left to itself, SDL would fall back on a driver that shows nothing.
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) RaiseFault("there is no display to open a window on");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, !IsSet("WAYLAND_DISPLAY") ? "x11" : IsSet("DISPLAY") ? "x11,wayland" : "wayland");
  }
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GiveUp("the display cannot be opened");

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  auto [width, height, fullScreen] = options.resolution;
  // With no window manager to stretch it, a full-screen window keeps the size that it is made with.
  if (SDL_Rect desktop; !options.offScreen && fullScreen && SDL_GetDisplayBounds(0, &desktop) == 0) {
    width = desktop.w;
    height = desktop.h;
  }
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (!options.offScreen) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (!options.offScreen && fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) GiveUp("OpenGL ES 3 is needed, and the graphics driver does not offer it");
  KeepDriverLoaded();

  if (!options.offScreen) {
    SDL_SetWindowMinimumSize(window_, kLeastWidth, kLeastHeight);
    // In step with the display, so that nothing tears; where the driver can, a late frame does not wait.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  }
  MeasureScreen();
  FollowTextEntry();
}

Window::~Window() { Close(); }

void Window::GiveUp(std::string_view problem) {
  const std::string line = fmt::format("{} ({})", problem, SDL_GetError());
  Close();
  RaiseFault(line);
}

void Window::Close() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void Window::PumpEvents() {
  FollowTextEntry();
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
  MeasureScreen();
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

void Window::SetResolution(const Host::Resolution& resolution) {
  if (SDL_SetWindowFullscreen(window_, resolution.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning("could not switch full screen: {}", SDL_GetError());
  }
  if (!resolution.fullScreen) {
    const int centered = SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(SDL_GetWindowDisplayIndex(window_), 0));
    SDL_RestoreWindow(window_);
    SDL_Rect room{0, 0, resolution.width, resolution.height};
    SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &room);
    SDL_SetWindowSize(window_, std::min(resolution.width, room.w), std::min(resolution.height, room.h));
    SDL_SetWindowPosition(window_, centered, centered);
  }
  MeasureScreen();
}

bool Window::IsMinimized() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED; }

// SDL hands the address to the desktop's opener as one argument, with no shell between.
void Window::OpenInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("could not open {}: {}", url, SDL_GetError());
}

void Window::MeasureScreen() {
  int width = 0, height = 0, pointsWide = 0, pointsHigh = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
  if (std::min({width, height, pointsWide, pointsHigh}) <= 0) return;
  Screen::SetSize(width, height);
  pixelsPerPoint_ = {static_cast<float>(width) / pointsWide, static_cast<float>(height) / pointsHigh};
}

void Window::FollowTextEntry() {
  if (Input::IsTextEntry() == static_cast<bool>(SDL_IsTextInputActive())) return;
  if (!Input::IsTextEntry()) return SDL_StopTextInput();
  // The input method shows its candidates where the field has just been clicked.
  SDL_Rect caret{0, 0, 1, 24};
  SDL_GetMouseState(&caret.x, &caret.y);
  SDL_SetTextInputRect(&caret);
  SDL_StartTextInput();
}

Vec2 Window::ToPixels(int x, int y) const { return {x * pixelsPerPoint_.x, Screen::Size().y - y * pixelsPerPoint_.y}; }

void Window::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return Host::Quit();
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) MeasureScreen();
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Post({.type = Type::FocusLost});
      return;
    case SDL_MOUSEMOTION: return Input::PostMove(ToPixels(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      Input::PostMove(ToPixels(event.button.x, event.button.y));
      return PostButton(event.type == SDL_MOUSEBUTTONDOWN ? Type::ButtonDown : Type::ButtonUp, event.button);
    case SDL_MOUSEWHEEL: return Input::Post({.type = Type::Scroll, .scroll = event.wheel.preciseY});
    case SDL_KEYDOWN:
      // Only editing wants repeats.
      if (!event.key.repeat || Input::IsTextEntry()) PostKey(Type::KeyDown, event.key);
      return;
    case SDL_KEYUP: return PostKey(Type::KeyUp, event.key);
    case SDL_TEXTINPUT: return Input::Post({.type = Type::Text, .text = event.text.text});
    case SDL_FINGERDOWN: return PostTouch(Type::TouchDown, event.tfinger);
    case SDL_FINGERMOTION: return PostTouch(Type::TouchMove, event.tfinger);
    case SDL_FINGERUP: return PostTouch(Type::TouchUp, event.tfinger);
  }
}

}  // namespace engine
