/*
 * Collects the characters that a set of folders uses and keeps one file with an image of each.
 * BakeGlyphs takes over the images that the existing file already has, has MakeAll fill in the
 * others on several threads, each from the shared cache or the font, and then swaps in the new
 * file. If the characters are the same as before, nothing is written.
 */
#include "glyphs.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <future>
#include <map>
#include <set>
#include <span>
#include <sstream>
#include <thread>

#include "engine/ui/glyph_image.h"
#include "engine/ui/utf8.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using engine::GlyphImage;

std::set<char32_t> CharactersIn(const std::vector<fs::path>& folders) {
  std::set<char32_t> found;
  // Printable ASCII goes in whether or not a file uses it, so the scan below adds only what lies
  // above 0x7f, and control characters such as line breaks stay out.
  for (char32_t character = ' '; character <= '~'; ++character) found.insert(character);
  for (const fs::path& folder : folders) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      const std::string content = (std::ostringstream() << std::ifstream(entry.path()).rdbuf()).str();
      for (std::string_view rest = content; !rest.empty();) {
        if (const char32_t character = engine::TakeCharacter(rest); character > 0x7f) found.insert(character);
      }
    }
  }
  return found;
}

/// Other bakes may be reading it.
void ReplaceFile(const fs::path& path, std::span<const GlyphImage> images) {
  fs::create_directories(path.parent_path());
  // The process id keeps two bakes from writing the same draft. It lies beside the target, so that
  // the rename stays within one file system.
  const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), getpid());
  std::ofstream out(temporary, std::ios::binary);
  for (const GlyphImage& image : images) image.Write(out);
  out.close();
  // Checked after closing, because the last bytes may be flushed only then.
  if (!out) throw std::runtime_error("cannot write " + path.string());
  fs::rename(temporary, path);
}

GlyphImage CachedOrMade(char32_t character, engine::GlyphMaker& maker) {
  const char* cache = std::getenv("QUILLMERE_BAKE_CACHE");
  if (!cache || !*cache) return maker.Make(character);
  // One file for each character, named by its code in hex: U+00E9 is in "e9".
  const fs::path path = fs::path(cache) / engine::kGlyphFile / fmt::format("{:x}", static_cast<unsigned>(character));
  std::ifstream in(path, std::ios::binary);
  if (const auto cached = GlyphImage::Read(in)) return *cached;
  const GlyphImage image = maker.Make(character);
  ReplaceFile(path, {&image, 1});
  return image;
}

/// Fills in the images, of which only the characters are known.
void MakeAll(const std::vector<GlyphImage*>& missing) {
  // hardware_concurrency may return 0. With nothing missing there are no workers, and so no font
  // is needed.
  const size_t workers = std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), missing.size());
  std::vector<std::future<void>> jobs;
  for (size_t first = 0; first < workers; ++first) {
    jobs.push_back(std::async(std::launch::async, [&, first] {
      engine::GlyphMaker maker;
      if (!maker.HasFont()) throw std::runtime_error(fmt::format("cannot open the font {}", maker.FontPath()));
      // Workers stride through the list, so no two touch the same image and no lock is needed:
      // with 4 workers and 10 images, worker 1 takes 1, 5 and 9.
      for (size_t i = first; i < missing.size(); i += workers) {
        *missing[i] = CachedOrMade(missing[i]->metrics.character, maker);
      }
    }));
  }
  // Rethrows what a worker threw. The futures left over still wait for their threads, which refer
  // to this function's variables.
  for (auto& job : jobs) job.get();
}

}  // namespace

void BakeGlyphs(const std::vector<fs::path>& sources, const fs::path& baked) {
  const fs::path path = baked / engine::kGlyphFile;
  std::map<char32_t, GlyphImage> earlier;
  std::ifstream in(path, std::ios::binary);
  while (auto image = GlyphImage::Read(in)) earlier[image->metrics.character] = *image;

  const std::set<char32_t> characters = CharactersIn(sources);
  std::vector<GlyphImage> images;
  std::vector<GlyphImage*> missing;
  // The pointers in `missing` point into this vector, so it must not reallocate while it is
  // filled.
  images.reserve(characters.size());
  for (const char32_t character : characters) {
    const auto found = earlier.find(character);
    images.push_back(found != earlier.end() ? std::move(found->second) : GlyphImage{{character}});
    if (found == earlier.end()) missing.push_back(&images.back());
  }
  // With none missing, equal sizes mean equal sets. A larger earlier file holds characters no
  // longer used and is rewritten without them.
  if (missing.empty() && images.size() == earlier.size()) return;
  MakeAll(missing);
  ReplaceFile(path, images);
}

}  // namespace bake
