/*
 * Draws SVG markup into pixels with librsvg and cairo. With a given extent, `Rasterize` renders
 * just that box. Without one it estimates where the ink lies, renders a wider view on the pixel
 * grid, and trims the result to the ink and a margin. If the ink comes too close to an edge, it
 * tries again with more room, as the estimate can be too small.
 */
#include "svg_raster.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

namespace bake {
namespace {

using engine::Box;
using engine::Vec2;
using Document = std::unique_ptr<RsvgHandle, void (*)(void*)>;

// In pixels, for width and height alike.
constexpr float kLongestSide = 4096;
// Lets the edge of a turned or shrunken picture fade out inside its quad.
constexpr int kMargin = 2;
constexpr int kMostTries = 5;

// Takes over the error and frees it, so the message is copied first. Null means success.
void Check(GError* error) {
  if (!error) return;
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

Document Load(const std::string& content, const Box& view, int width, int height) {
  const std::string text =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}" )"
                  R"(preserveAspectRatio="none">{}</svg>)",
                  width, height, view.min.x, view.min.y, view.Size().x, view.Size().y, content);
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
  Check(error);
  return {handle, g_object_unref};
}

/// Only roughly: it may be too wide for turned shapes, and too narrow for blurred ones.
Box EstimateInk(const std::string& content) {
  constexpr int kSide = 100;
  // The same square as the view box below, so the answer is already in the units of the drawing.
  const RsvgRectangle viewport{0, 0, kSide, kSide};
  RsvgRectangle ink{};
  GError* error = nullptr;
  rsvg_handle_get_geometry_for_layer(Load(content, {{0, 0}, {kSide, kSide}}, kSide, kSide).get(), nullptr, &viewport,
                                     &ink, nullptr, &error);
  Check(error);
  const Vec2 corner{static_cast<float>(ink.x), static_cast<float>(ink.y)};
  return {corner, corner + Vec2{static_cast<float>(ink.width), static_cast<float>(ink.height)}};
}

Raster Render(const std::string& content, const Box& view, float density) {
  const int width = std::max(1L, std::lround(view.Size().x * density));
  const int height = std::max(1L, std::lround(view.Size().y * density));
  const Document document = Load(content, view, width, height);
  // The pixels start at zero, which is fully clear.
  Raster raster{width, height, std::vector<uint8_t>(size_t{4} * width * height), view, view};

  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(raster.pixels.data(), CAIRO_FORMAT_ARGB32, width, height, 4 * width);
  cairo_t* context = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  GError* error = nullptr;
  rsvg_handle_render_document(document.get(), context, &viewport, &error);
  // Both are released before `Check`, which may throw, and before the pixels are read, as cairo
  // may finish drawing only then.
  cairo_destroy(context);
  cairo_surface_destroy(surface);
  Check(error);

  // In memory cairo's pixels are blue, green, red, alpha on a little-endian machine; the swap
  // makes them red first. The colours stay multiplied by alpha.
  for (size_t i = 0; i < raster.pixels.size(); i += 4) std::swap(raster.pixels[i], raster.pixels[i + 2]);
  return raster;
}

/// Pixels from the first to just past the last.
struct Span {
  int left, top, right, bottom;
};

std::optional<Span> InkOf(const Raster& raster) {
  Span ink{raster.width, raster.height, 0, 0};
  for (int y = 0; y < raster.height; ++y) {
    for (int x = 0; x < raster.width; ++x) {
      if (raster.pixels[4 * (y * raster.width + x) + 3] == 0) continue;
      // The ends lie one past the ink: a single pixel at (3, 5) gives 3, 5, 4, 6. So `right` is
      // above 0 as soon as there is any ink.
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
    }
  }
  return ink.right > 0 ? std::optional(ink) : std::nullopt;
}

Raster Trim(const Raster& whole, const Span& ink, float density) {
  const auto boxOf = [&](const Span& span) {
    // Needs the density of the rendering: with the left edge at -4 and density 2, pixel 3 lies at
    // -4 + 1.5 = -2.5.
    const auto point = [&](float x, float y) { return whole.pixelBounds.min + Vec2{x, y} / density; };
    return Box{point(span.left, span.top), point(span.right, span.bottom)};
  };
  const Span kept{std::max(ink.left - kMargin, 0), std::max(ink.top - kMargin, 0),
                  std::min(ink.right + kMargin, whole.width), std::min(ink.bottom + kMargin, whole.height)};
  // The first box spans the ink alone, the second all the pixels kept, margin included.
  Raster trimmed{kept.right - kept.left, kept.bottom - kept.top, {}, boxOf(ink), boxOf(kept)};
  for (int y = kept.top; y < kept.bottom; ++y) {
    const auto row = whole.pixels.begin() + 4 * (y * whole.width + kept.left);
    trimmed.pixels.insert(trimmed.pixels.end(), row, row + 4 * trimmed.width);
  }
  return trimmed;
}

float FitDensity(float density, const Box& view) {
  // The 2 leaves room for `OnPixelGrid`, which can add up to a pixel on each side. A view 5000
  // units long gets at most 4094 / 5000, about 0.82.
  return std::min(density, (kLongestSide - 2) / std::max({view.Size().x, view.Size().y, 1.f}));
}

/// Widened to whole pixels counted from the pivot, so that straight edges on whole units stay crisp.
Box OnPixelGrid(const Box& box, float density) {
  // At density 2, a side from -1.3 to 2.2 becomes -3 to 5 in pixels, so -1.5 to 2.5 in units.
  return {Vec2{std::floor(box.min.x * density), std::floor(box.min.y * density)} / density,
          Vec2{std::ceil(box.max.x * density), std::ceil(box.max.y * density)} / density};
}

}  // namespace

Raster Rasterize(const std::string& content, float density, std::optional<Box> extent) {
  if (extent) return Render(content, *extent, FitDensity(density, *extent));

  const Box estimate = EstimateInk(content);
  // In units, for each side. At density 1 the tries use 8, 24, 72, 216 and 648.
  float slack = 4 * kMargin / density;
  for (int tries = 1;; ++tries, slack *= 3) {
    const Box view = Box::Around(estimate.Center(), estimate.Size() + Vec2{slack, slack} * 2);
    const float fitted = FitDensity(density, view);
    const Raster whole = Render(content, OnPixelGrid(view, fitted), fitted);
    const std::optional<Span> ink = InkOf(whole);
    // A part may be clear on purpose, to give a control its area.
    if (!ink) return Trim(whole, {0, 0, whole.width, whole.height}, fitted);
    const int room = std::min({ink->left, ink->top, whole.width - ink->right, whole.height - ink->bottom});
    // Ink nearer to an edge than the margin may have been cut off there. The last try is taken as
    // it is, so the loop ends.
    if (room >= kMargin || tries == kMostTries) return Trim(whole, *ink, fitted);
  }
}

}  // namespace bake
