// Bakes the sound recipes and the scores below a folder into clips at their resource paths.

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <map>
#include <thread>

#include "perform.h"
#include "synth.h"

namespace {

namespace fs = std::filesystem;

struct Job {
  fs::path source;
  /// Relative to the output folder.
  fs::path clip;
  /// Everything that decides what the clip holds.
  std::string content;
  // Captures its own copy of the score or recipe, so it outlives the reader's data and can run on
  // another thread.
  std::function<Wave(const fs::path& scratch)> render;
};

/// A private folder that is removed with all it holds.
class Scratch {
 public:
  explicit Scratch(const fs::path& parent) {
    std::string name = parent / "scratch-XXXXXX";
    // mkdtemp writes the final name over the X's in this buffer, so `path` can be set only
    // afterwards.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path = name;
  }
  Scratch(const Scratch&) = delete;
  ~Scratch() {
    // With an error code remove_all reports a failure there instead of throwing, which a
    // destructor must not do.
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

/// "Sound/Bomb.sound.yaml" holds the recipes of the folder "Sound/Bomb"; a score is one clip.
std::vector<Job> JobsOf(const fs::path& file, fs::path resource) {
  std::vector<Job> jobs;
  if (file.extension() == ".abc") {
    const Score score = ReadScore(file);
    // The length in seconds is left out of the content because it follows from the ABC text.
    jobs.push_back({file, resource.replace_extension(".ogg"),
                    fmt::format("{} {} {} {}", score.abc, score.loops, score.lead, score.level),
                    [score](const fs::path& scratch) { return Perform(score, scratch); }});
  } else if (file.string().ends_with(".sound.yaml")) {
    // One call for each suffix: "Bomb.sound.yaml" becomes "Bomb.sound", then "Bomb".
    const fs::path folder = resource.replace_extension().replace_extension();
    for (const Recipe& recipe : ReadRecipes(file)) {
      jobs.push_back({file, folder / (recipe.name + ".wav"), recipe.name + recipe.source,
                      [recipe](const fs::path&) { return Synthesize(recipe); }});
    }
  }
  return jobs;
}

std::vector<Job> FindJobs(const fs::path& assets) {
  std::vector<Job> jobs;
  std::map<fs::path, fs::path> sources;
  for (const fs::path& file : fs::recursive_directory_iterator(assets)) {
    try {
      for (Job& job : JobsOf(file, file.lexically_relative(assets))) {
        // The key has no extension, so a score and a recipe cannot share a resource path:
        // "Sound/Bomb/Low.abc" clashes with the recipe "Low" in "Sound/Bomb.sound.yaml", though
        // one makes an .ogg and the other a .wav.
        const auto [first, fresh] = sources.emplace(fs::path(job.clip).replace_extension(), file);
        if (!fresh) throw std::runtime_error(first->first.string() + " is also in " + first->second.string());
        jobs.push_back(std::move(job));
      }
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
  }
  // Long scores first, so that no core is left with one at the end.
  std::ranges::sort(jobs, std::greater(), [](const Job& job) { return job.content.size(); });
  return jobs;
}

void Bake(const Job& job, const fs::path& output, const fs::path& cache) {
  // The name depends on the content and the baker's version, so a change to either misses the old
  // entry and renders anew.
  const std::string name = fmt::format("{:016x}{}", HashOf(BAKER_VERSION + job.content), job.clip.extension().string());
  if (!fs::exists(cache / name)) {
    // Several builds may share the cache, so a clip appears in it whole or not at all.
    const Scratch scratch(cache);
    job.render(scratch.path).Write(scratch.path / name);
    // The scratch folder lies inside the cache, so the rename stays on one file system, where it
    // happens in one step. If another build has stored the same clip meanwhile, this one takes its
    // place.
    fs::rename(scratch.path / name, cache / name);
  }
  fs::create_directories((output / job.clip).parent_path());
  fs::copy_file(cache / name, output / job.clip, fs::copy_options::overwrite_existing);
}

void RemoveStaleClips(const std::vector<Job>& jobs, const fs::path& output) {
  // Lists the files before removing any, since deleting entries during the walk could upset the
  // iterator.
  for (const fs::path& file : std::vector<fs::path>(fs::recursive_directory_iterator(output), {})) {
    const bool isClip = file.extension() == ".ogg" || file.extension() == ".wav";
    // Compares the path with its extension, so a clip that changed from .wav to .ogg loses its old
    // file. Files of other types stay.
    if (isClip && std::ranges::count(jobs, file.lexically_relative(output), &Job::clip) == 0) fs::remove(file);
  }
}

int WorkerCount() {
  const char* limit = std::getenv("CMAKE_BUILD_PARALLEL_LEVEL");
  // Both sources can give 0, atoi for text that is no number and hardware_concurrency when the
  // count is unknown, and with no worker nothing would be baked.
  return std::max(limit ? std::atoi(limit) : int(std::thread::hardware_concurrency()), 1);
}

bool BakeAll(const std::vector<Job>& jobs, const fs::path& output, const fs::path& cache) {
  std::atomic<size_t> next = 0;
  std::atomic<bool> succeeded = true;
  const auto work = [&] {
    // The shared counter hands each index to one worker, in the order of the sorted jobs. A failed
    // job is reported and the worker goes on, so one run shows the faults of all jobs.
    for (size_t i = next++; i < jobs.size(); i = next++) {
      try {
        Bake(jobs[i], output, cache);
      } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}: {}\n", jobs[i].source.string(), jobs[i].clip.stem().string(), error.what());
        succeeded = false;
      }
    }
  };
  std::vector<std::jthread> workers;
  for (int i = WorkerCount(); i > 0; --i) workers.emplace_back(work);
  // Destroying the threads joins them, so `succeeded` is read after the last job has ended.
  workers.clear();
  return succeeded;
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 4) {
    fmt::print(stderr, "usage: quillmere-bake-audio ASSETS OUTPUT CACHE\n$QUILLMERE_BAKE_CACHE overrides CACHE.\n");
    return EXIT_FAILURE;
  }
  const char* shared = std::getenv("QUILLMERE_BAKE_CACHE");
  // An empty variable counts as unset.
  const fs::path output = argv[2], cache = fs::absolute(shared && *shared ? fs::path(shared) / "audio" : argv[3]);
  // Reading the assets comes first, so a faulty score or recipe ends the run before any old clip
  // is removed. The output folder must exist before the stale clips are looked for, as walking a
  // missing folder throws.
  const std::vector<Job> jobs = FindJobs(argv[1]);
  fs::create_directories(cache);
  fs::create_directories(output);
  RemoveStaleClips(jobs, output);
  return BakeAll(jobs, output, cache) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
