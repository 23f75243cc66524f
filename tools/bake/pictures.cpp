/*
 * Renders SVG drawings into compressed pictures and writes them as one pack. BakePictures plans a
 * Job for each key, checks that no two jobs claim a name, bakes the jobs on several threads
 * through a cache on disk, and writes the pack only if none has an error. A mistake is kept in its
 * job, so the others go on and one run reports them all. Jobs point to parts that the SvgLibrary
 * owns, and names refer to jobs by index, so the library must outlive the jobs and their order
 * must not change.
 */
#include "pictures.h"

#include <fmt/core.h>
#include <unistd.h>
#include <zstd.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <map>
#include <span>
#include <thread>

#include "engine/render/picture_pack.h"
#include "svg_library.h"
#include "svg_raster.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using engine::Box;
using engine::SpriteData;
using engine::Vec2;
using Mistake = std::runtime_error;

// Raise it whenever the same source would bake to something else.
constexpr int kCacheVersion = 1;
// Pixels to a unit of the drawing. At 1920 x 1080 the world shows 1.08 and a canvas 1.8.
constexpr float kWorldDensity = 1.3f, kInterfaceDensity = 2, kComposedDensity = 2;
// Scales are rounded up to steps, so that tuning one seldom renders anything again.
constexpr float kScaleStep = 0.25f, kLargestScale = 4;
constexpr int kCompression = 3;
constexpr float kUnits = engine::kDrawingUnitsPerWorldUnit;

/// One picture on its way into the pack.
struct Job {
  /// Its key, then its aliases.
  std::vector<std::string> names;
  // Only for error messages and for choosing the density.
  std::string wantedBy;
  /// What draws it, and the parts that this uses.
  std::string body;
  // In the order of the body's `use` elements, and not owned.
  std::vector<const SvgPart*> parts;
  float density = kComposedDensity;
  std::vector<float> slice, viewBox;

  /// As in the cache: its `SpriteData`, then its compressed pixels.
  std::string baked;
  // Empty as long as the job is good; otherwise it is not baked.
  std::string error;
  // False if the pixels came from the cache.
  bool rendered = false;
};

template <class T>
std::string_view BytesOf(std::span<T> items) {
  // A view of the items' own memory, which must stay in place until it is written.
  return {reinterpret_cast<const char*>(items.data()), items.size_bytes()};
}

/// Adds the part with that key to the job's drawing.
const SvgPart& Use(const std::string& key, const std::string& attributes, SvgLibrary& library, Job& job) {
  // The key "props/hat#brim@#ff0000" asks for the part "brim" of "props/hat.svg", with
  // color="#ff0000". In SVG that attribute shows only where the drawing says currentColor.
  const size_t at = key.find('@');
  const std::string source = key.substr(0, at);
  const size_t mark = source.find('#');
  const SvgPart& part =
      library.Part(source.substr(0, mark) + ".svg", mark == std::string::npos ? "" : source.substr(mark + 1));

  std::string color;
  if (at != std::string::npos) {
    const std::string digits = key.substr(at + (key[at + 1] == '#' ? 2 : 1));
    if (digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos ||
        (digits.size() != 3 && digits.size() != 6 && digits.size() != 8)) {
      throw Mistake(fmt::format("'{}' is not a colour", key.substr(at + 1)));
    }
    color = fmt::format(R"( color="#{}")", digits);
  }
  job.body += fmt::format(R"(<use href="#{}"{}{}/>)", part.id, color, attributes);
  job.parts.push_back(&part);
  return part;
}

float DensityFor(const WantedPicture& wanted) {
  // The added slash lets a path that begins with "UI/" match too.
  const bool interface = wanted.key.starts_with("UI/") || ("/" + wanted.wantedBy).find("/UI/") != std::string::npos;
  // A mirrored picture has a negative scale, hence the absolute value. A scale of 1.1 is 4.4
  // steps, rounded up to 5, so 1.25: a density of 2.5 in the interface and 1.625 in the world.
  const float scale = std::clamp(std::ceil(std::abs(wanted.scale) / kScaleStep) * kScaleStep, 1.f, kLargestScale);
  return (interface ? kInterfaceDensity : kWorldDensity) * scale;
}

void Plan(const WantedPicture& wanted, SvgLibrary& library, Job& job) {
  job.names.insert(job.names.end(), wanted.aliases.begin(), wanted.aliases.end());
  if (job.parts.empty()) {
    const SvgPart& part = Use(wanted.key, "", library, job);
    job.slice = part.slice;
    job.viewBox = part.viewBox;
    // Clears the default for composed pictures, which would otherwise win the maximum below.
    job.density = 0;
  }
  // A density set by the part itself overrides the scale. Otherwise a key that is ordered twice
  // keeps the larger density.
  job.density = job.parts[0]->density.value_or(std::max(job.density, DensityFor(wanted)));
}

void Plan(const ComposedPicture& composed, SvgLibrary& library, Job& job) {
  // The plain pictures are planned first, so a key that is already drawn by one keeps that
  // drawing.
  if (!job.parts.empty()) return;
  for (const auto& [key, pose, tint] : composed.parts) {
    std::string attributes =
        fmt::format(R"x( transform="matrix({} {} {} {} {} {})" opacity="{}")x", pose.right.x, -pose.right.y, -pose.up.x,
                    pose.up.y, pose.origin.x * kUnits, -pose.origin.y * kUnits, tint.a);
    // Alpha is covered by the opacity, so only a tint that is not white needs a filter. Its number
    // is the count of parts so far, which makes it unique within the drawing. Without sRGB the
    // filter would multiply in linear light, SVG's default.
    if (tint.WithAlpha(1) != engine::Colors::White) {
      job.body += fmt::format(R"(<filter id="tint{}" x="-1" y="-1" width="3" height="3" )"
                              R"(color-interpolation-filters="sRGB"><feColorMatrix )"
                              R"(values="{} 0 0 0 0 0 {} 0 0 0 0 0 {} 0 0 0 0 0 1 0"/></filter>)",
                              job.parts.size(), tint.r, tint.g, tint.b);
      attributes += fmt::format(R"x( filter="url(#tint{})")x", job.parts.size());
    }
    Use(key, attributes, library, job);
  }
}

template <class Picture>
void PlanAll(const std::vector<Picture>& pictures, SvgLibrary& library, std::map<std::string, Job>& jobs) {
  for (const Picture& picture : pictures) {
    // A key seen before gets its first job back, with the first wantedBy.
    Job& job = jobs.try_emplace(picture.key, Job{{picture.key}, picture.wantedBy}).first->second;
    try {
      Plan(picture, library, job);
    } catch (const Mistake& mistake) {
      job.error = mistake.what();
    }
  }
}

// Holds what decides the baked bytes, so any change to it leads to a new file. The letters keep
// the lists apart: a slice of 1 and a viewBox of 2 must not read like a slice of 1 and 2.
std::string CacheName(const Job& job) {
  std::string recipe = fmt::format("{} {} {}", kCacheVersion, job.density, job.body);
  for (const SvgPart* part : job.parts) recipe += fmt::format(" {:x}", part->hash);
  for (const float number : job.slice) recipe += fmt::format(" s{}", number);
  for (const float number : job.viewBox) recipe += fmt::format(" v{}", number);
  return fmt::format("{:016x}", std::hash<std::string>()(recipe));
}

// Flipping y swaps the ends: 10 to 30 in the drawing becomes -30 to -10, divided by kUnits.
Box InWorld(const Box& drawn) {
  return {Vec2{drawn.min.x, -drawn.max.y} / kUnits, Vec2{drawn.max.x, -drawn.min.y} / kUnits};
}

std::string Render(const Job& job) {
  std::optional<Box> extent;
  // A viewBox holds x, y, width and height, while an extent holds two corners.
  if (const auto& view = job.viewBox; !view.empty()) {
    if (view[2] <= 0 || view[3] <= 0) throw Mistake("its viewBox is empty");
    extent = Box{{view[0], view[1]}, {view[0] + view[2], view[1] + view[3]}};
  }
  const Raster raster = Rasterize(SvgLibrary::Definitions(job.parts) + job.body, job.density, extent);

  // Sized for the worst case, then cut to what the compression used.
  std::string packed(ZSTD_compressBound(raster.pixels.size()), 0);
  packed.resize(ZSTD_compress(packed.data(), packed.size(), raster.pixels.data(), raster.pixels.size(), kCompression));
  SpriteData data{.bounds = InWorld(raster.bounds),
                  .pixelBounds = InWorld(raster.pixelBounds),
                  .width = static_cast<uint16_t>(raster.width),
                  .height = static_cast<uint16_t>(raster.height),
                  .size = static_cast<uint32_t>(packed.size())};
  std::ranges::copy(job.slice, data.slice);
  return std::string(BytesOf(std::span(&data, 1))) + packed;
}

// Copied out, because the bytes of a string need not be aligned for a SpriteData. There must be at
// least that many.
SpriteData HeadOf(const std::string& baked) {
  SpriteData data;
  std::memcpy(&data, baked.data(), sizeof data);
  return data;
}

/// Empty if it is missing or cut short.
std::string ReadCached(const fs::path& path) {
  // Opened at the end, so that tellg gives the size.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return {};
  std::string baked(file.tellg(), 0);
  file.seekg(0).read(baked.data(), baked.size());
  // The length is tested before HeadOf reads that far. Then the head's own size must match the
  // bytes that follow it.
  const bool whole =
      file && baked.size() > sizeof(SpriteData) && HeadOf(baked).size == baked.size() - sizeof(SpriteData);
  return whole ? baked : "";
}

/// Other bakes may share the folder, so a file appears whole or not at all.
void WriteWhole(const fs::path& path, const std::vector<std::string_view>& pieces) {
  // The thread's id, not the process's, because the workers of one bake write here at the same
  // time.
  const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), gettid());
  std::ofstream file(temporary, std::ios::binary);
  for (const std::string_view piece : pieces) file << piece;
  file.close();
  if (!file) throw Mistake("cannot write " + temporary.string());
  fs::rename(temporary, path);
}

void Bake(Job& job, const fs::path& cache) {
  if (!job.error.empty()) return;
  try {
    const fs::path path = cache / CacheName(job);
    job.baked = ReadCached(path);
    if (!job.baked.empty()) return;
    job.baked = Render(job);
    job.rendered = true;
    // If this fails, the job counts as failed although its pixels are in memory.
    WriteWhole(path, {job.baked});
  } catch (const Mistake& mistake) {
    job.error = mistake.what();
  }
}

void BakeAll(std::vector<Job>& jobs, const fs::path& cache) {
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      // Each index is handed out once, so no two workers share a job. The threads join when
      // `workers` is destroyed, before `next` is, so all jobs are done on return.
      for (size_t i = next++; i < jobs.size(); i = next++) Bake(jobs[i], cache);
    });
  }
}

using Owners = std::map<std::string, uint32_t>;

Owners OwnersOfNames(std::vector<Job>& jobs) {
  Owners owners;
  for (uint32_t i = 0; i < jobs.size(); ++i) {
    for (const std::string& name : jobs[i].names) {
      // The first job to claim a name keeps it, and a later one gets the error. An alias repeated
      // within one job does no harm.
      const uint32_t owner = owners.try_emplace(name, i).first->second;
      if (owner != i) jobs[i].error = fmt::format("'{}' already names {}", name, jobs[owner].names[0]);
    }
  }
  return owners;
}

void WritePack(const std::vector<Job>& jobs, const Owners& owners, const fs::path& path) {
  std::vector<SpriteData> pictures;
  std::vector<std::string_view> pieces;
  uint32_t start = 0;
  for (const Job& job : jobs) {
    pictures.push_back(HeadOf(job.baked));
    // Offsets count from the first picture's pixels: sizes of 100 and 40 give starts of 0 and 100.
    pictures.back().start = start;
    start += pictures.back().size;
    pieces.push_back(std::string_view(job.baked).substr(sizeof(SpriteData)));
  }

  std::vector<engine::PackName> names;
  std::string text;
  for (const auto& [name, owner] : owners) {
    // A picture's own name is its key, not an alias. The index is taken before the name is added.
    if (name == jobs[owner].names[0]) pictures[owner].name = names.size();
    names.push_back({static_cast<uint32_t>(text.size()), static_cast<uint32_t>(name.size()), owner});
    text += name;
  }

  const engine::PackHeader header{.pictureCount = static_cast<uint32_t>(pictures.size()),
                                  .nameCount = static_cast<uint32_t>(names.size()),
                                  .textSize = static_cast<uint32_t>(text.size())};
  // Only now are the tables complete. Views taken earlier would dangle once a vector or the text
  // grew.
  pieces.insert(pieces.begin(),
                {BytesOf(std::span(&header, 1)), BytesOf(std::span(pictures)), BytesOf(std::span(names)), text});
  WriteWhole(path, pieces);
}

}  // namespace

PictureReport BakePictures(const PictureOrder& order) {
  SvgLibrary library(order.assets);
  std::map<std::string, Job> byKey;
  PlanAll(order.pictures, library, byKey);
  PlanAll(order.composed, library, byKey);
  std::vector<Job> jobs;
  for (auto& [key, job] : byKey) jobs.push_back(std::move(job));
  // Before baking, so that no job with a clashing name is rendered.
  const Owners owners = OwnersOfNames(jobs);

  const char* shared = std::getenv("QUILLMERE_BAKE_CACHE");
  const fs::path cache = (shared && *shared ? fs::path(shared) : order.cache) / "pictures";
  fs::create_directories(cache);
  BakeAll(jobs, cache);

  PictureReport report;
  for (const Job& job : jobs) {
    report.rendered += job.rendered;
    if (job.error.empty()) continue;
    report.errors.push_back(fmt::format("{}: picture '{}': {}", job.wantedBy, job.names[0], job.error));
  }
  // An earlier pack stays untouched, while pictures that did succeed are already in the cache for
  // the next run.
  if (!report.errors.empty()) return report;
  fs::create_directories(order.output);
  WritePack(jobs, owners, order.output / engine::kPicturePackFile);
  return report;
}

}  // namespace bake
