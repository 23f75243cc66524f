/*
 * Matches the words of the command line to a registered verb and turns its result into the exit
 * code. AddVerb fills the table that RunVerb searches, and Verbs builds it at first use, so verbs
 * may register before main starts. Main takes out `--data DIR`; an exception or a false RanCleanly
 * makes the code 1.
 */
#include <map>

#include "drive/verbs.h"

namespace {

struct Verb {
  std::string usage;
  int (*run)(const Arguments&);
};

std::map<std::string, Verb>& Verbs() {
  static std::map<std::string, Verb> verbs;
  return verbs;
}

int RunVerb(Arguments arguments) {
  std::string words;
  // Tries ever longer prefixes, so the shortest registered one wins and the words after it become
  // the verb's arguments.
  while (!arguments.words.empty()) {
    words += (words.empty() ? "" : " ") + arguments.words.front();
    arguments.words.RemoveAt(0);
    if (const auto verb = Verbs().find(words); verb != Verbs().end()) return verb->second.run(arguments);
  }
  fmt::print(stderr, "usage: quillmere-drive [--data DIR] VERB\n");
  for (const auto& [name, verb] : Verbs()) fmt::print(stderr, "  {} {}\n", name, verb.usage);
  return 2;
}

}  // namespace

bool AddVerb(std::string words, std::string usage, int (*run)(const Arguments&)) {
  return Verbs().emplace(std::move(words), Verb{std::move(usage), run}).second;
}

int main(int count, char** words) {
  Arguments arguments;
  for (int i = 1; i < count; ++i) {
    if (words[i] == std::string_view("--data") && i + 1 < count) {
      arguments.dataFolder = words[++i];
    } else {
      arguments.words.push_back(words[i]);
    }
  }
  try {
    const int code = RunVerb(arguments);
    return RanCleanly() ? code : 1;
  } catch (const std::exception& failure) {
    RanCleanly();
    Log::Error("{}", failure.what());
    return 1;
  }
}
