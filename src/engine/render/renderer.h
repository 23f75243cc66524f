#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/quad.h"

namespace engine {

/// Pixels read back from the screen, the top row first.
struct Screenshot {
  int width = 0, height = 0;
  std::vector<Rgba> pixels;

  Rgba At(int x, int y) const { return pixels.at(y * width + x); }
  /// False if the file could not be written.
  bool SavePng(const std::string& path) const;
};

/// Draws the scene with OpenGL ES 3. A context must be current for all its life; it needs no depth or stencil buffer.
/// The host keeps `Screen`'s size that of the framebuffer, and swaps.
class Renderer {
 public:
  /// A fault if the driver refuses the shader.
  Renderer();
  ~Renderer();

  /// Draws the frame of the last step, and starts building this step's, which the next call draws: the picture comes a
  /// step late, while the main thread goes on with the next step as the frame is finished. The first call draws the
  /// running scene as it stands.
  void Draw();
  /// Draws the running scene as it stands, and reads the result back.
  Screenshot Capture();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
