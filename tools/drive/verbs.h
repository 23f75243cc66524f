#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drive/driver.h"

/// What follows a verb on the command line.
struct Arguments {
  List<std::string> words;
  /// From `--data`; empty for a fresh one.
  std::string dataFolder;

  /// A fault if it is missing, or for `Int` no whole number.
  const std::string& Word(int index) const;
  int Int(int index) const;
  /// That word, or nothing: a filter that lets all through.
  std::string Filter(int index) const { return words.InRange(index) ? words[index] : ""; }
};

/// Carries out one line of a script.
void RunCommand(Driver& driver, const std::string& text);

int ParseInt(const std::string& word);

/// Whether "NUMBER Name" passes a filter. A filter is a comma-separated list of numbers, ranges ("1000-1020") and
/// parts of names; the empty one passes all.
bool Passes(const std::string& filter, int number, std::string_view name);

/// One trial of a sweep. It fails by a fault, its own (`Require`) or the game's, by crashing or by hanging.
struct Trial {
  std::string name;
  std::function<void(Driver&)> run;
};

/// Runs each in a process of its own on all cores (or `QUILLMERE_JOBS`), prints the failures and the line
/// "N passed, N failed", and returns the exit code.
int RunTrials(const std::vector<Trial>& trials, int secondsEach = 300);
void Require(bool holds, std::string_view what);

/// Logs the unbuilt operations met, and returns whether there has been no fault since the last call.
bool RanCleanly();

bool AddVerb(std::string words, std::string usage, int (*run)(const Arguments&));

/// `DRIVE_VERB("sweep plants", "[FILTER]", SweepPlants);` where the function returns the exit code.
#define DRIVE_VERB(words, usage, function) \
  [[maybe_unused]] static const bool k##function##Added = AddVerb(words, usage, function)
