#include "engine/render/renderer.h"

#include <stb_image_write.h>

#include <cstddef>

#include "engine/core/fault.h"
#include "engine/render/camera.h"
#include "engine/render/glyph_sheet.h"
#include "engine/render/shader.h"
#include "engine/render/textures.h"

namespace engine {
namespace {

// The shader knows the length of a row.
constexpr int kShapesInRow = 512, kShapeRows = 128, kTexelsInShape = 2;

struct Attribute {
  int count;
  GLenum type;
  size_t offset;
};

// By the shader's locations.
constexpr Attribute kAttributes[] = {
    {4, GL_FLOAT, offsetof(Quad, corners)},
    {4, GL_FLOAT, offsetof(Quad, corners) + 2 * sizeof(Vec2)},
    {4, GL_UNSIGNED_SHORT, offsetof(Quad, source)},
    {4, GL_UNSIGNED_BYTE, offsetof(Quad, leftColor)},
    {4, GL_UNSIGNED_BYTE, offsetof(Quad, rightColor)},
    {4, GL_UNSIGNED_BYTE, offsetof(Quad, accent)},
    {4, GL_UNSIGNED_BYTE, offsetof(Quad, paint)},
    {3, GL_UNSIGNED_SHORT, offsetof(Quad, picture)},
    {2, GL_UNSIGNED_BYTE, offsetof(Quad, maskCount)},
};

constexpr std::pair<const char*, Unit> kSamplers[] = {
    {"atlas", Unit::Atlas},   {"places", Unit::Places}, {"large", Unit::Large},
    {"glyphs", Unit::Glyphs}, {"shapes", Unit::Shapes}, {"layer", Unit::Layer},
};

GLuint LinkProgram() {
  const GLuint program = glCreateProgram();
  std::string problems;
  char log[1024] = "";
  for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
    const char* sources[] = {shader::kCommon, stage == GL_VERTEX_SHADER ? shader::kVertex : shader::kFragment};
    const GLuint compiled = glCreateShader(stage);
    glShaderSource(compiled, std::size(sources), sources, nullptr);
    glCompileShader(compiled);
    glGetShaderInfoLog(compiled, sizeof log, nullptr, log);
    problems += log;
    glAttachShader(program, compiled);
    glDeleteShader(compiled);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  glGetProgramInfoLog(program, sizeof log, nullptr, log);
  if (!linked) RaiseFault("the graphics driver refused the shader: " + problems + log);
  return program;
}

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void DrawQuads(const Batch& batch) {
  for (GLuint i = 0; i < std::size(kAttributes); ++i) {
    const auto [count, type, offset] = kAttributes[i];
    glVertexAttribPointer(i, count, type, GL_FALSE, sizeof(Quad),
                          reinterpret_cast<const void*>(batch.first * sizeof(Quad) + offset));
  }
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, batch.count);
}

}  // namespace

struct Renderer::State {
  GLuint program = LinkProgram();
  GLint viewUniform = glGetUniformLocation(program, "view");
  GLuint vertexArray = 0, quadBuffer = 0, layerFramebuffer = 0;
  Frame frame;
  /// Whether `frame` was started and is to be drawn by the next `Draw`.
  bool started = false;
  Atlas atlas;
  LargePictures largePictures;
  Texture shapes{Unit::Shapes, GL_RGBA32F, kShapesInRow* kTexelsInShape, kShapeRows};
  Texture glyphs, layer;
  size_t glyphsSent = 0;

  void SendShapes() {
    shapes.Bind();
    for (int first = 0, count = static_cast<int>(frame.shapes.size()); first < count; first += kShapesInRow) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first / kShapesInRow, std::min(count - first, kShapesInRow) * kTexelsInShape,
                      1, GL_RGBA, GL_FLOAT, &frame.shapes[first]);
    }
  }

  void SendGlyphs() {
    const auto cells = GlyphSheet::Cells();
    if (glyphsSent == cells.size()) return;
    const int height = static_cast<int>(GlyphSheet::Pixels().size() / GlyphSheet::kWidth);
    // Whole rows go, with the clear gap above and below them.
    int top = std::max(cells[glyphsSent].y - 1, 0), bottom = 0;
    for (const GlyphCell& cell : cells.subspan(glyphsSent)) bottom = std::max(bottom, cell.y + cell.height + 1);
    if (glyphs.Height() != height) {
      glyphs = Texture(Unit::Glyphs, GL_R8, GlyphSheet::kWidth, height);
      top = 0;
      bottom = height;
    }
    glyphs.Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, GlyphSheet::kWidth, std::min(bottom, height) - top, GL_RED,
                    GL_UNSIGNED_BYTE, &GlyphSheet::Pixels()[top * GlyphSheet::kWidth]);
    glyphsSent = cells.size();
  }

  void BeginLayer() {
    glBindFramebuffer(GL_FRAMEBUFFER, layerFramebuffer);
    if (layer.Width() != Screen::Width() || layer.Height() != Screen::Height()) {
      layer = Texture(Unit::Layer, GL_RGBA8, Screen::Width(), Screen::Height());
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layer.Id(), 0);
    }
    // A texture must not be readable while it is drawn on.
    layer.Bind();
    glBindTexture(GL_TEXTURE_2D, 0);
    Clear(Colors::Clear);
  }

  void EndLayer() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    layer.Bind();
  }

  /// The most pixels across and up that the batch's large picture covers in the view, for all of the picture.
  Vec2 ShownSize(const View& view, const Batch& batch) const {
    const Vec2 pixels = view.pixels.Size(), world = view.world.Size();
    const auto onScreen = [&](Vec2 edge) { return Vec2{edge.x * pixels.x / world.x, edge.y * pixels.y / world.y}; };
    Vec2 shown;
    for (const Quad& quad : std::span(frame.quads).subspan(batch.first, batch.count)) {
      if (quad.paint != Paint::LargePicture || quad.picture != batch.largePicture) continue;
      const Vec2 across = onScreen(quad.corners[1] - quad.corners[0]), up = onScreen(quad.corners[2] - quad.corners[0]);
      const float width = std::abs(quad.source[2] - quad.source[0]) / 65535.f;
      const float height = std::abs(quad.source[1] - quad.source[3]) / 65535.f;
      if (width <= 0 || height <= 0) continue;
      shown = {std::max(shown.x, across.Length() / width), std::max(shown.y, up.Length() / height)};
    }
    return shown;
  }

  /// Sends the frame to GL and draws it.
  void DrawFrame() {
    largePictures.DropUnused(frame);
    atlas.Prepare(frame);
    SendShapes();
    SendGlyphs();
    glBufferData(GL_ARRAY_BUFFER, frame.quads.size() * sizeof(Quad), frame.quads.data(), GL_STREAM_DRAW);
    for (const View& view : frame.views) DrawView(view);
  }

  /// Waits for the frame if it was started.
  void FinishStarted() {
    if (std::exchange(started, false)) frame.Finish();
  }

  void DrawView(const View& view) {
    const Vec2 corner = view.pixels.min, size = view.pixels.Size();
    glViewport(ToInt(corner.x), ToInt(corner.y), ToInt(size.x), ToInt(size.y));
    glScissor(ToInt(corner.x), ToInt(corner.y), ToInt(size.x), ToInt(size.y));
    Clear(view.background.WithAlpha(1));
    const Vec2 center = view.world.Center(), half = view.world.Size() / 2;
    glUniform4f(viewUniform, center.x, center.y, half.x, half.y);

    auto target = Batch::Target::Screen;
    for (const Batch& batch : std::span(frame.batches).subspan(view.firstBatch, view.batchCount)) {
      if (batch.largePicture >= 0) largePictures.Bind(batch.largePicture, ShownSize(view, batch));
      if (std::exchange(target, batch.target) != batch.target)
        target == Batch::Target::Layer ? BeginLayer() : EndLayer();
      DrawQuads(batch);
    }
  }
};

Renderer::Renderer() : state_(std::make_unique<State>()) {
  glUseProgram(state_->program);
  for (const auto& [name, unit] : kSamplers) {
    glUniform1i(glGetUniformLocation(state_->program, name), static_cast<int>(unit));
  }
  glGenFramebuffers(1, &state_->layerFramebuffer);
  glGenVertexArrays(1, &state_->vertexArray);
  glBindVertexArray(state_->vertexArray);
  glGenBuffers(1, &state_->quadBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, state_->quadBuffer);
  for (GLuint i = 0; i < std::size(kAttributes); ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribDivisor(i, 1);
  }
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Renderer::~Renderer() {
  // A frame started but never drawn may still be written by the drawing thread; a fault in it no longer counts.
  try {
    state_->frame.Finish();
  } catch (const std::exception&) {
  }
  glDeleteBuffers(1, &state_->quadBuffer);
  glDeleteVertexArrays(1, &state_->vertexArray);
  glDeleteFramebuffers(1, &state_->layerFramebuffer);
  glDeleteProgram(state_->program);
}

void Renderer::Draw() {
  // A frame closed at once is drawn at once. One whose close is left to the drawing thread is drawn by the next call,
  // after the next step, during which it is finished: the picture then comes a step late.
  State& state = *state_;
  const bool late = state.started;
  if (late) {
    state.FinishStarted();
    // GL has taken all it reads of the frame once its calls return, so the next may be built into it at once.
    state.DrawFrame();
  }
  state.started = state.frame.Start();
  if (!state.started) return state.DrawFrame();
  if (late) return;
  // The first frame left to the drawing thread is shown at once, and started again, to be shown late from now on: the
  // same picture twice, rather than none.
  state.frame.Finish();
  state.DrawFrame();
  state.started = state.frame.Start();
}

Screenshot Renderer::Capture() {
  state_->FinishStarted();
  state_->frame.Build();
  state_->DrawFrame();
  const int width = Screen::Width(), height = Screen::Height();
  std::vector<Rgba> pixels(width * height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(&pixels[y * width], &pixels[(y + 1) * width], &pixels[(height - 1 - y) * width]);
  }
  for (Rgba& pixel : pixels) pixel.a = UINT8_MAX;
  return {width, height, std::move(pixels)};
}

bool Screenshot::SavePng(const std::string& path) const {
  return stbi_write_png(path.c_str(), width, height, sizeof(Rgba), pixels.data(), 0) != 0;
}

}  // namespace engine
