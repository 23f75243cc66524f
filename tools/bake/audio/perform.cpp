/*
 * Turns a score into sound by way of two outside programs: one converts the ABC text to MIDI, the
 * other plays that into a wave file. Run starts both and fails if they do, while the converter's
 * printed output is also searched for complaints. The wave is then fitted to the length of the
 * score, as a loop or as a single take, and brought to its level.
 */
#include "perform.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

constexpr double kEndingFade = 0.25;

/// Runs a program to its end and returns what it printed.
std::string Run(std::vector<std::string> command, const std::filesystem::path& log) {
  // posix_spawn takes a null-terminated array of pointers. They point into `command`, which must
  // stay unchanged until the child has started.
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Must follow the opening of the log, or stderr would be joined to the parent's stdout instead.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  // The error comes back as the result, not in errno, and the program is not searched for in PATH.
  const int error = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error) throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);

  int status = 0;
  // A status other than 0 covers both a failing exit code and death by a signal.
  if (waitpid(child, &status, 0) < 0 || status != 0) throw std::runtime_error(command[0] + " failed: " + ReadText(log));
  return ReadText(log);
}

// Counts lines from 1; number 0 gives an empty line.
std::string LineOf(const std::string& text, int number) {
  std::istringstream lines(text);
  std::string line;
  while (number-- > 0) std::getline(lines, line);
  return line;
}

/// The converter succeeds even on a bar of the wrong length, which would put the players out of step.
void RejectComplaints(const std::string& output, const std::string& abc) {
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("Error") && !line.starts_with("Warning")) continue;
    // Takes the first number in the complaint as the line in the ABC text. Without a digit the
    // index falls on the closing null character, atoi gives 0 and the quote is empty.
    const size_t digit = std::min(line.find_first_of("0123456789"), line.size());
    throw std::runtime_error(fmt::format("\"{}\": {}", LineOf(abc, std::atoi(&line[digit])), line));
  }
}

}  // namespace

Wave Perform(const Score& score, const std::filesystem::path& scratch) {
  const auto abc = scratch / "score.abc", midi = scratch / "score.mid", take = scratch / "take.wav";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // converter starts.
  std::ofstream(abc) << score.abc;
  RejectComplaints(Run({ABC2MIDI, abc, "-o", midi}, scratch / "log"), score.abc);
  // Unpacking only the instruments in use saves seconds on every tune.
  Run({FLUIDSYNTH,
       "-niq",
       "-o",
       "synth.dynamic-sample-loading=1",
       "-o",
       "synth.lock-memory=0",
       "-o",
       "synth.reverb.room-size=0.55",
       "-o",
       "synth.reverb.damp=0.35",
       "-o",
       "synth.reverb.width=0.9",
       "-o",
       "synth.reverb.level=0.6",
       "-C0",
       "-r",
       std::to_string(kSampleRate),
       "-O",
       "float",
       "-F",
       take,
       SOUNDFONT,
       midi},
      scratch / "log");

  Wave wave = Wave::Read(take);
  if (score.loops) {
    wave.FadeOut(kEndingFade);
    wave.WrapAt(score.seconds);
    // Moves the last `lead` seconds to the front: with a lead of 2 in 10 seconds of sound, the
    // clip begins at second 8 of the tune and reaches its start after 2 seconds. ScoreReader has
    // checked that the lead is shorter than the tune.
    std::ranges::rotate(wave.samples, wave.samples.end() - wave.IndexAt(score.lead));
  } else {
    // Cuts before fading, so that the fade lies at the new end.
    wave.samples.resize(wave.IndexAt(score.seconds));
    wave.FadeOut(kEndingFade);
  }
  wave.SetLevel(score.level, score.seconds);
  return wave;
}
