/*
 * Turns characters of the font into signed distance fields, and writes them to a stream or reads
 * them back. FreeType draws the character four times finer than the field; the ink gets a margin
 * of whole texels, and each texel samples the fine picture. That picture works out vertical
 * distances when it is built and looks sideways only when asked. A stored glyph is the raw bytes
 * of its metrics, then its texels, so writer and reader must share one memory layout.
 */
#include "engine/ui/glyph_image.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

namespace engine {
namespace {

// Distances are measured on a picture this many times finer than the field, which is far quicker than on the outline.
constexpr int kFineness = 4;
// One texel beyond the spread, 40 fine pixels. A pixel that far from the outline ends up clamped
// anyway, so the search may stop there, and the number fits the bytes of `toChange_`.
constexpr int kReach = (kGlyphSpread + 1) * kFineness;
constexpr int kLargestSide = 8 * kGlyphEm;

/// A fine picture of a glyph that knows, for each pixel, how far up or down the nearest one of the other kind is.
class FinePicture {
 public:
  FinePicture(const FT_Bitmap& bitmap, int left, int top, int width, int height)
      : width_(width), inked_(static_cast<size_t>(width) * height), toChange_(inked_.size(), kReach) {
    for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
      for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
        inked_[(top + y) * width + left + x] = bitmap.buffer[y * bitmap.pitch + x] >= 128;
      }
    }
    const int count = width * height;
    // One pass down and one pass up leave each pixel with the shorter of its two vertical
    // distances, at most `kReach`.
    for (int i = width; i < count; ++i) Relax(i, i - width);
    for (int i = count - width - 1; i >= 0; --i) Relax(i, i + width);
  }

  /// From that pixel's centre to the outline, in pixels; positive inside.
  float Distance(int x, int y) const {
    const int row = y * width_;
    const uint8_t inked = inked_[row + x];
    int least = kReach * kReach;
    // A column whose sideways distance alone reaches `least` cannot improve it, so a near find
    // ends the search early.
    for (int aside = 0; aside * aside < least; ++aside) {
      for (const int column : {x - aside, x + aside}) {
        if (column < 0 || column >= width_) continue;
        const int along = inked_[row + column] == inked ? toChange_[row + column] : 0;
        least = std::min(least, aside * aside + along * along);
      }
    }
    // The root runs to the centre of the nearest pixel of the other kind, and the outline lies
    // half a pixel before that: 1 - 0.5 = 0.5 for direct neighbours.
    return (std::sqrt(static_cast<float>(least)) - 0.5f) * (inked ? 1 : -1);
  }

 private:
  void Relax(int pixel, int neighbour) {
    const int through = inked_[pixel] == inked_[neighbour] ? toChange_[neighbour] + 1 : 1;
    toChange_[pixel] = static_cast<uint8_t>(std::min<int>(toChange_[pixel], through));
  }

  int width_;
  std::vector<uint8_t> inked_, toChange_;
};

uint8_t TexelAt(const FinePicture& picture, int column, int row) {
  // A texel's centre lies between four fine pixels.
  const int x = column * kFineness + kFineness / 2, y = row * kFineness + kFineness / 2;
  const float sum =
      picture.Distance(x - 1, y - 1) + picture.Distance(x, y - 1) + picture.Distance(x - 1, y) + picture.Distance(x, y);
  // The four distances become a mean in texels, and 9 texels to either side span 0 to 1. At 4.5
  // texels inside, 0.5 + 4.5 / 18 = 0.75 is stored as 191.
  const float value = 0.5f + sum / (4 * kFineness) / (2 * kGlyphSpread);
  return static_cast<uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
}

// Rounds down below zero too, where integer division would round towards zero: 5 pixels give 1
// texel, -5 give -2.
int TexelsBelow(int pixels) { return static_cast<int>(std::floor(static_cast<float>(pixels) / kFineness)); }
int TexelsAbove(int pixels) { return -TexelsBelow(-pixels); }

std::optional<GlyphMetrics> ReadMetrics(std::istream& in) {
  GlyphMetrics metrics;
  if (!in.read(reinterpret_cast<char*>(&metrics), sizeof metrics)) return {};
  // Must come before `TexelCount` sizes a buffer: a negative side would become a huge unsigned
  // number.
  if (std::min(metrics.width, metrics.height) < 0 || std::max(metrics.width, metrics.height) > kLargestSide) return {};
  return metrics;
}

}  // namespace

void GlyphImage::Write(std::ostream& out) const {
  out.write(reinterpret_cast<const char*>(&metrics), sizeof metrics);
  out.write(reinterpret_cast<const char*>(texels.data()), std::ssize(texels));
}

std::optional<GlyphImage> GlyphImage::Read(std::istream& in) {
  const auto metrics = ReadMetrics(in);
  if (!metrics) return {};
  GlyphImage image{*metrics, std::vector<uint8_t>(metrics->TexelCount())};
  if (!in.read(reinterpret_cast<char*>(image.texels.data()), std::ssize(image.texels))) return {};
  return image;
}

std::optional<GlyphMetrics> GlyphImage::Skip(std::istream& in) {
  const auto metrics = ReadMetrics(in);
  if (metrics) in.ignore(static_cast<std::streamsize>(metrics->TexelCount()));
  return metrics;
}

struct GlyphMaker::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

GlyphMaker::GlyphMaker() : face_(std::make_unique<Face>()) {
  if (FT_Init_FreeType(&face_->library) || FT_New_Face(face_->library, FontPath(), 0, &face_->face)) return;
  FT_Set_Pixel_Sizes(face_->face, 0, kGlyphEm * kFineness);
}

// Frees the face too, which belongs to the library.
GlyphMaker::~GlyphMaker() { FT_Done_FreeType(face_->library); }

const char* GlyphMaker::FontPath() { return "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"; }

bool GlyphMaker::HasFont() const { return face_->face != nullptr; }

GlyphImage GlyphMaker::Make(char32_t character) {
  GlyphImage image{{.character = character, .advance = kGlyphEm}};
  if (!HasFont() || FT_Load_Char(face_->face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING)) return image;
  const FT_GlyphSlotRec& slot = *face_->face->glyph;
  GlyphMetrics& metrics = image.metrics;
  // FreeType gives the advance in 64ths of a pixel: 12288 is 192 fine pixels, or 48 texels.
  metrics.advance = static_cast<float>(slot.advance.x) / (64 * kFineness);
  const int inkWidth = static_cast<int>(slot.bitmap.width), inkHeight = static_cast<int>(slot.bitmap.rows);
  if (inkWidth == 0 || inkHeight == 0) return image;

  // The ink's edges move out to whole texels and then 9 more, to hold the field's fade. With
  // `bitmap_left` 5 and ink 100 wide, `left` is 1 - 9 = -8 and `width` is 27 + 9 + 8 = 44. The
  // sizes are measured from `left` and `top`, so those are set first.
  metrics.left = static_cast<int16_t>(TexelsBelow(slot.bitmap_left) - kGlyphSpread);
  metrics.top = static_cast<int16_t>(TexelsAbove(slot.bitmap_top) + kGlyphSpread);
  metrics.width = static_cast<int16_t>(TexelsAbove(slot.bitmap_left + inkWidth) + kGlyphSpread - metrics.left);
  metrics.height = static_cast<int16_t>(metrics.top - TexelsBelow(slot.bitmap_top - inkHeight) + kGlyphSpread);
  const FinePicture picture(slot.bitmap, slot.bitmap_left - metrics.left * kFineness,
                            metrics.top * kFineness - slot.bitmap_top, metrics.width * kFineness,
                            metrics.height * kFineness);
  image.texels.reserve(metrics.TexelCount());
  for (int row = 0; row < metrics.height; ++row) {
    for (int column = 0; column < metrics.width; ++column) image.texels.push_back(TexelAt(picture, column, row));
  }
  return image;
}

}  // namespace engine
