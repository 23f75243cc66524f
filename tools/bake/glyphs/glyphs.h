#pragma once

#include <filesystem>
#include <vector>

namespace bake {

/// Bakes printable ASCII and every other character of the files below `sources` into the glyph file in `baked`.
/// Glyphs are reused from that file, and from the folder that QUILLMERE_BAKE_CACHE names. Throws if it cannot.
void BakeGlyphs(const std::vector<std::filesystem::path>& sources, const std::filesystem::path& baked);

}  // namespace bake
