/*
 * Runs trials side by side in forked processes, and holds the argument, number and filter helpers
 * that the verbs share. `RunTrials` starts children up to the job count; each runs one trial and
 * tells the parent by its exit status alone whether it passed. A crash or a hang thus costs one
 * trial and not the sweep.
 */
#include "drive/verbs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstring>
#include <map>
#include <sstream>
#include <thread>

namespace {

int JobCount() {
  const char* wanted = std::getenv("QUILLMERE_JOBS");
  return std::max(1, wanted ? std::atoi(wanted) : static_cast<int>(std::thread::hardware_concurrency()));
}

[[noreturn]] void RunInChild(const Trial& trial, int seconds) {
  // The signal's default action kills a child that hangs, and the parent recognises it by that
  // signal.
  alarm(seconds);
  Log::SetSink([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error || line.starts_with("not built")) fmt::print("{}: {}\n", trial.name, line);
  });
  try {
    Driver driver;
    trial.run(driver);
  } catch (const std::exception& failure) {
    ReportFault("the trial", failure.what());
  }
  const bool passed = RanCleanly();
  // `_exit` does not flush, so the output must be written out here.
  std::fflush(nullptr);
  _exit(passed ? 0 : 1);
}

}  // namespace

const std::string& Arguments::Word(int index) const {
  if (!words.InRange(index)) RaiseFault("an argument is missing");
  return words[index];
}

int Arguments::Int(int index) const { return ParseInt(Word(index)); }

int ParseInt(const std::string& word) {
  int number = 0;
  // The whole word must be used up: "-3" is taken, "12x" and a number too large for an int are
  // not.
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  if (error != std::errc{} || end != word.data() + word.size()) RaiseFault("'" + word + "' is not a whole number");
  return number;
}

bool Passes(const std::string& filter, int number, std::string_view name) {
  std::istringstream terms(filter);
  for (std::string term; std::getline(terms, term, ',');) {
    int first = 0, last = 0;
    // "1000-1020" reads two numbers, "7" one. A term with none is looked for in the name.
    const int numbers = std::sscanf(term.c_str(), "%d-%d", &first, &last);
    if (numbers > 0 ? number >= first && number <= (numbers == 2 ? last : first) : name.find(term) != name.npos) {
      return true;
    }
  }
  return filter.empty();
}

int RunTrials(const std::vector<Trial>& trials, int secondsEach) {
  std::map<pid_t, const Trial*> running;
  int passed = 0, failed = 0;
  for (auto next = trials.begin(); next != trials.end() || !running.empty();) {
    if (next != trials.end() && std::ssize(running) < JobCount()) {
      // Otherwise the child would inherit buffered text and print it again.
      std::fflush(nullptr);
      const pid_t child = fork();
      if (child < 0) RaiseFault("cannot start a process");
      if (child == 0) RunInChild(*next, secondsEach);
      running[child] = &*next++;
      continue;
    }
    int status = 0;
    const auto ended = running.extract(wait(&status));
    if (!ended) continue;
    ++(status == 0 ? passed : failed);
    if (status == 0) continue;
    const char* how = !WIFSIGNALED(status) ? "" : WTERMSIG(status) == SIGALRM ? "it hung" : strsignal(WTERMSIG(status));
    fmt::print("FAILED {} {}\n", ended.mapped()->name, how);
  }
  fmt::print("{} passed, {} failed\n", passed, failed);
  // A sweep that ran nothing fails too.
  return failed == 0 && passed > 0 ? 0 : 1;
}

void Require(bool holds, std::string_view what) {
  if (!holds) RaiseFault(std::string(what));
}

bool RanCleanly() { return TakeFaults().empty(); }
