#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Texels to the em in a glyph's distance field.
constexpr int kGlyphEm = 48;
/// How many texels the field reaches to either side of the outline, which lies at half of full value.
/// The shader knows this too.
constexpr int kGlyphSpread = 9;

/// Where a glyph lies, in texels from the pen on the baseline with y up.
struct GlyphMetrics {
  char32_t character = 0;
  float advance = 0;
  int16_t left = 0, top = 0, width = 0, height = 0;

  size_t TexelCount() const { return static_cast<size_t>(width) * height; }
};

/// One character as a distance field, top row first. The baked glyph file is these, one after another.
struct GlyphImage {
  GlyphMetrics metrics;
  std::vector<uint8_t> texels;

  void Write(std::ostream& out) const;
  /// None at the end of the stream, or where it is damaged.
  static std::optional<GlyphImage> Read(std::istream& in);
  /// The same, but it passes over the texels.
  static std::optional<GlyphMetrics> Skip(std::istream& in);
};

/// The baked glyphs' file in the asset folder. Bakes reuse glyphs by this name: renumber it when their look changes.
constexpr const char* kGlyphFile = "glyphs-1.bin";

/// Makes glyphs from the installed font, for the baker and for characters that it did not meet. One to a thread.
class GlyphMaker {
 public:
  GlyphMaker();
  ~GlyphMaker();

  static const char* FontPath();
  bool HasFont() const;
  /// A character that the font lacks gets its "missing" sign; without the font, a blank.
  GlyphImage Make(char32_t character);

 private:
  struct Face;
  std::unique_ptr<Face> face_;
};

}  // namespace engine
