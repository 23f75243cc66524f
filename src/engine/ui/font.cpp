/*
 * Supplies the glyph of a character, loading it at first request and keeping it from then on. The
 * image comes from the baked file if that holds the character, and is otherwise made from a font.
 */
#include "engine/ui/font.h"

#include <fstream>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/platform/paths.h"
#include "engine/ui/glyph_image.h"

namespace engine {
namespace {

/// Only an index of the baked file is kept, so that glyphs that are never shown take no memory.
class GlyphSource {
 public:
  GlyphSource() : file_(AssetFolder() + "/" + kGlyphFile, std::ios::binary) {
    std::streamoff place = 0;
    while (const auto metrics = GlyphImage::Skip(file_)) {
      places_[metrics->character] = place;
      // Entries lie back to back, each with its metrics and then one byte per texel.
      place += static_cast<std::streamoff>(sizeof *metrics + metrics->TexelCount());
    }
  }

  GlyphImage ImageOf(char32_t character) {
    if (const auto found = places_.find(character); found != places_.end()) {
      // Indexing reads until it fails, and the stream would refuse to read again with that state
      // set.
      file_.clear();
      if (auto baked = GlyphImage::Read(file_.seekg(found->second))) return std::move(*baked);
    }
    // The maker is created once, so a missing font is warned of only once.
    if (!maker_ && !maker_.emplace().HasFont()) Log::Warning("cannot open the font {}", GlyphMaker::FontPath());
    return maker_->Make(character);
  }

 private:
  std::ifstream file_;
  std::unordered_map<char32_t, std::streamoff> places_;
  std::optional<GlyphMaker> maker_;
};

Glyph Load(char32_t character) {
  static GlyphSource source;
  const auto [metrics, texels] = source.ImageOf(character);
  // Y points up: a top of 30 and a height of 40 put the lower edge at -10, before division by the
  // em.
  const Vec2 topLeft = Vec2(metrics.left, metrics.top) / kGlyphEm,
             size = Vec2(metrics.width, metrics.height) / kGlyphEm;
  return {character,
          metrics.advance / kGlyphEm,
          {topLeft - Vec2{0, size.y}, topLeft + Vec2{size.x, 0}},
          texels.empty() ? GlyphCell{} : GlyphSheet::Add(metrics.width, metrics.height, texels)};
}

}  // namespace

const Glyph& GlyphOf(char32_t character) {
  static std::unordered_map<char32_t, Glyph> glyphs;
  const auto found = glyphs.find(character);
  // Growth of the map does not move its elements, so returned references stay valid.
  return found != glyphs.end() ? found->second : glyphs.emplace(character, Load(character)).first->second;
}

}  // namespace engine
