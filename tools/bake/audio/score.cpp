/*
 * Translates a score with its own directives into plain ABC text and works out how long it lasts.
 * ReadFile sorts the lines into directives, fields and music, which add to one text in reading
 * order. A phrase or chord must therefore be defined before its use, and a player must come before
 * its music. Finish then compares the bars of the players and derives the length. The state
 * carries over from line to line and into included files, so a reader serves a single score.
 */
#include "score.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <vector>

#include "wave.h"

namespace {

// General MIDI keeps this channel, counted from 1, for percussion.
constexpr int kDrumChannel = 10;
constexpr int kChannels = 16;
constexpr int kDeepestNesting = 8;
// The place of a letter is the index of its tone in a chord: 'p' is the first and 't' the fifth.
constexpr std::string_view kChordTones = "pqrst";

/// General MIDI programs.
const std::map<std::string, int> kInstruments = {
    {"celesta", 8},    {"glockenspiel", 9}, {"musicbox", 10}, {"vibraphone", 11}, {"marimba", 12},  {"xylophone", 13},
    {"chimes", 14},    {"dulcimer", 15},    {"guitar", 24},   {"bass", 32},       {"slapbass", 36}, {"tremolo", 44},
    {"pizzicato", 45}, {"harp", 46},        {"timpani", 47},  {"strings", 48},    {"trombone", 57}, {"tuba", 58},
    {"horn", 60},      {"oboe", 68},        {"bassoon", 70},  {"clarinet", 71},   {"piccolo", 72},  {"flute", 73},
    {"panflute", 75},  {"shakuhachi", 77},  {"ocarina", 79},  {"pad", 89},        {"banjo", 105},   {"shamisen", 106},
    {"koto", 107},     {"kalimba", 108},    {"fiddle", 110},  {"shawm", 111},     {"taiko", 116},   {"drums", 0}};

template <class T>
T Next(std::istream& words) {
  T value;
  if (!(words >> value)) throw std::runtime_error("a value is missing");
  return value;
}

std::string Rest(std::istream& words) {
  std::string rest;
  std::getline(words >> std::ws, rest);
  return rest;
}

template <class T>
const T& Find(const std::map<std::string, T>& table, const std::string& name, std::string_view what) {
  if (!table.contains(name)) throw std::runtime_error(fmt::format("unknown {} '{}'", what, name));
  return table.at(name);
}

/// Every bar ends in '|', and "Z4|" is four bars' rest.
int CountBars(const std::string& music) {
  int bars = std::ranges::count(music, '|');
  for (size_t at = music.find('Z'); at != music.npos; at = music.find('Z', at + 1)) {
    // The bar line after the rest is counted already, so only the further bars are added:
    // "abc|Z4|" has 2 lines and 3 more bars, 5 in all. A bare "Z" adds none.
    bars += std::max(std::atoi(&music[at + 1]), 1) - 1;
  }
  return bars;
}

class ScoreReader {
 public:
  void ReadFile(const std::filesystem::path& file, int depth) {
    // The first file has depth 0, so a file that includes itself is stopped at depth 9.
    if (depth > kDeepestNesting) throw std::runtime_error("it includes itself");
    std::istringstream lines(ReadText(file));
    for (std::string line; std::getline(lines, line);) {
      try {
        // Must be tested before the general "%%", which would reject it as an unknown directive.
        // The path is relative to the including file.
        if (line.starts_with("%%abc-include ")) {
          ReadFile(file.parent_path() / line.substr(line.find(' ') + 1), depth + 1);
        } else if (line.starts_with("%%")) {
          ReadDirective(line);
        } else if (line.size() > 1 && line[1] == ':') {
          ReadField(line);
        } else if (!line.empty() && line[0] != '%') {
          AddMusic(Expand(line));
        }
      } catch (const std::exception& error) {
        // Wraps the fault again at each level of inclusion, so the message leads from the
        // outermost include line to the line at fault.
        throw std::runtime_error(fmt::format("\"{}\": {}", line, error.what()));
      }
    }
  }

  Score Finish() {
    if (parts_.empty() || parts_[0].bars == 0 || quartersPerBar_ <= 0 || tempo_ <= 0) {
      throw std::runtime_error("a score needs 'M:', 'Q:1/4=' and a player with something to play");
    }
    for (const auto& [instrument, bars] : parts_) {
      // Players with unequal bars would drift apart, and the length below is taken from the first
      // one alone.
      if (bars == parts_[0].bars) continue;
      throw std::runtime_error(fmt::format("{} plays {} bars, the first player {}", instrument, bars, parts_[0].bars));
    }
    // 16 bars of 3/4 at 120 quarters a minute last 16 * 3 * 60 / 120 = 24 seconds.
    score_.seconds = parts_[0].bars * quartersPerBar_ * 60 / tempo_;
    // Perform moves this much sound from the end to the front, so it must be shorter than the
    // tune.
    if (score_.lead < 0 || score_.lead >= score_.seconds) throw std::runtime_error("the lead lies outside the tune");
    return score_;
  }

 private:
  struct Part {
    std::string instrument;
    int bars = 0;
  };

  void ReadField(const std::string& line) {
    int beats = 0, unit = 0;
    // A bar of 6/8 has 4.0 * 6 / 8 = 3 quarters. Finish uses one metre and one tempo for the whole
    // tune, so the last ones read count.
    if (std::sscanf(line.c_str(), "M:%d/%d", &beats, &unit) == 2 && unit > 0) quartersPerBar_ = 4.0 * beats / unit;
    // A tempo written in another unit does not match and leaves `tempo_` as it was. If no other
    // line sets it, Finish rejects the score.
    std::sscanf(line.c_str(), "Q:1/4=%d", &tempo_);
    score_.abc += line + '\n';
  }

  void ReadDirective(const std::string& line) {
    std::istringstream words(line.substr(2));
    const auto directive = Next<std::string>(words);
    if (directive == "MIDI") {
      score_.abc += line + '\n';
    } else if (directive == "phrase") {
      const auto name = Next<std::string>(words);
      // Expanded when defined, so a phrase can use those above it, and redefining one of them
      // later does not change it.
      phrases_[name] = Expand(Rest(words));
    } else if (directive == "chord") {
      auto& tones = chords_[Next<std::string>(words)];
      // A second definition replaces the first. Fewer than five tones are a fault, and further
      // words are ignored.
      tones.clear();
      while (tones.size() < kChordTones.size()) tones.push_back(Next<std::string>(words));
    } else if (directive == "figure") {
      AddFigure(Expand(Rest(words)));
    } else if (directive == "player") {
      AddPlayer(words);
    } else if (directive == "transpose") {
      // Affects the players that come after it, as AddPlayer writes the sum into their headers.
      transpose_ = Next<int>(words);
    } else if (directive == "level") {
      score_.level = Next<float>(words);
    } else if (directive == "lead") {
      score_.lead = Next<double>(words);
    } else if (directive == "once") {
      score_.loops = false;
    } else {
      throw std::runtime_error("unknown directive");
    }
  }

  /// Replaces the words "$Name" and "$Name*3" by that phrase.
  std::string Expand(const std::string& text) const {
    std::istringstream words(text);
    std::string expanded;
    for (std::string word; words >> word;) {
      if (word[0] != '$') {
        expanded += word + ' ';
        continue;
      }
      // In "$Riff*3" the star is at 5, so the name is the 4 characters after '$' and the count is
      // 3. Without a star the end of the word takes its place and the count is 1.
      const size_t star = std::min(word.find('*'), word.size());
      const int times = star < word.size() ? std::stoi(word.substr(star + 1)) : 1;
      for (int i = 0; i < times; ++i) expanded += Find(phrases_, word.substr(1, star - 1), "phrase");
    }
    return expanded;
  }

  /// "figure : chords" plays one bar of the figure on each chord.
  void AddFigure(const std::string& text) {
    const size_t colon = text.find(':');
    if (colon == text.npos) throw std::runtime_error("a ':' must stand before the chords");
    std::istringstream names(text.substr(colon + 1));
    for (std::string name; names >> name;) {
      const auto& tones = Find(chords_, name, "chord");
      std::string bar;
      for (char letter : text.substr(0, colon)) {
        // Letters outside "pqrst" give npos and are kept, so lengths and spaces survive: with the
        // tones "C, E, G, c e", the figure "p2 r2" becomes "C,2 G,2".
        const size_t tone = kChordTones.find(letter);
        bar += tone < tones.size() ? tones[tone] : std::string(1, letter);
      }
      AddMusic(bar + '|');
    }
  }

  void AddPlayer(std::istream& words) {
    const auto instrument = Next<std::string>(words);
    // These are separate declarators, so the words are read from left to right. As arguments of
    // one call their order would not be fixed.
    const int volume = Next<int>(words), pan = Next<int>(words), octaves = Next<int>(words);
    const bool drums = instrument == "drums";
    // Steps over the drum channel: the ninth melodic player gets 9, the tenth 11. That leaves room
    // for 15 of them, while drum players share channel 10 and use up none.
    if (!drums && ++channel_ == kDrumChannel) ++channel_;
    if (channel_ > kChannels) throw std::runtime_error("too many players");
    parts_.push_back({instrument});
    // A pan of 0 becomes 64, the middle of the MIDI range. Drums are not transposed, because on
    // their channel the pitch selects the instrument. For others a transpose of 2 and -1 octaves
    // give 2 - 12 = -10 semitones.
    score_.abc += fmt::format(
        "V:{}\n%%MIDI channel {}\n%%MIDI program {}\n%%MIDI transpose {}\n"
        "%%MIDI control 7 {}\n%%MIDI control 10 {}\n%%MIDI control 91 60\n%%MIDI beat 100 92 82 2\n",
        parts_.size(), drums ? kDrumChannel : channel_, Find(kInstruments, instrument, "instrument"),
        drums ? 0 : transpose_ + 12 * octaves, volume, 64 + pan);
  }

  void AddMusic(const std::string& music) {
    if (parts_.empty()) throw std::runtime_error("music before the first player");
    parts_.back().bars += CountBars(music);
    // A bar a line, so that a complaint about a line quotes just the bar at fault.
    std::istringstream bars(music);
    // Reaching the end without a '|' sets eof, so an unfinished bar gets no bar line added and may
    // go on in the next line of music. Skipping white space first keeps blanks after the last '|'
    // from making an empty line.
    for (std::string bar; std::getline(bars >> std::ws, bar, '|');) score_.abc += bar + (bars.eof() ? "\n" : "|\n");
  }

  Score score_;
  std::map<std::string, std::string> phrases_;
  std::map<std::string, std::vector<std::string>> chords_;
  // The last entry collects the music being read, and the first sets the number of bars for the
  // others.
  std::vector<Part> parts_;
  double quartersPerBar_ = 0;
  int tempo_ = 0;
  int transpose_ = 0;
  // The channel last given to a melodic player, 0 before the first.
  int channel_ = 0;
};

}  // namespace

Score ReadScore(const std::filesystem::path& file) {
  ScoreReader reader;
  reader.ReadFile(file, 0);
  return reader.Finish();
}
