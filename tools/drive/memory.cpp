// `memory`: what the game holds over many level entries and over a long endless battle.

#include <fstream>

#include "app/game_app.h"
#include "app/level_ids.h"
#include "board/board.h"
#include "drive/player.h"
#include "drive/verbs.h"
#include "engine/render/renderer.h"

namespace {

/// The most that the game may hold, and the most that it may gain once it has seen every screen of a run.
constexpr double kMostMegabytes = 400, kMostGrowth = 24;

/// A line of /proc/self/status, in megabytes.
double StatusMegabytes(std::string_view key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(key) && line.size() > key.size() && line[key.size()] == ':') {
      return std::stod(line.substr(key.size() + 1)) / 1024;
    }
  }
  RaiseFault(fmt::format("no {} in the process status", key));
}

double Resident() { return StatusMegabytes("VmRSS"); }

/// Requires the peak within the limit and `last` within the allowed growth over `settled`.
void Judge(std::string_view what, double settled, double last) {
  const double peak = StatusMegabytes("VmHWM");
  fmt::print("{}: settled {:.1f} MB, last {:.1f} MB, growth {:+.1f} MB, peak {:.1f} MB\n", what, settled, last,
             last - settled, peak);
  Require(peak <= kMostMegabytes, fmt::format("{} held {:.0f} MB at its peak", what, peak));
  Require(last - settled <= kMostGrowth, fmt::format("{} grew by {:.1f} MB", what, last - settled));
}

/// A spread of the levels of each type: every ground, mode and side game that has a lawn.
std::vector<std::pair<LevelType, int>> LevelRound() {
  using enum LevelType;
  constexpr struct {
    LevelType type;
    int last, step;
  } kSpreads[] = {{Advanture, 45, 5}, {Challenge, 122, 12}, {IZ, 30, 6},
                  {Survival, 21, 4},  {Explore, 12, 4},     {TravelAdvanture, 13, 4}};
  std::vector<std::pair<LevelType, int>> levels;
  for (const auto& spread : kSpreads) {
    for (int number = 1; number <= spread.last; number += spread.step) {
      if (spread.type == Challenge && ChallengeLevel{number} == ChallengeLevel::BallChainGame) continue;
      levels.emplace_back(spread.type, number);
    }
  }
  return levels;
}

// Each entry and each few seconds of battle is drawn, so that what the GL driver holds counts too.

/// Enters levels in turn, each for a few seconds of play, and leaves each by the pause menu. Once each has been seen
/// the game must hold no more.
void EnterLevels(Driver& driver, int entries) {
  const auto round = LevelRound();
  double settled = 0;
  for (int entry = 0; entry < entries; ++entry) {
    const auto [type, number] = round[entry % round.size()];
    EnterAndBegin(driver, type, number);
    CaptureScreen();
    PlayFor(driver, 10);
    CaptureScreen();
    if (!HasWonLevel()) LeaveLevel(driver);  // the next entry clears a won board
    if (entry + 1 == std::min<int>(entries, std::ssize(round))) settled = Resident();
    if ((entry + 1) % 20 == 0) {
      fmt::print("levels: {} entered, {:.1f} MB, peak {:.1f} MB\n", entry + 1, Resident(), StatusMegabytes("VmHWM"));
    }
  }
  Judge(fmt::format("{} level entries", entries), settled, Resident());
}

/// Plays endless survival for that many simulated minutes, starting over when the player loses.
void Endless(Driver& driver, int minutes) {
  const auto level = static_cast<int>(SurvivalLevel::DayEndless);
  EnterAndBegin(driver, LevelType::Survival, level);
  double settled = 0;
  int losses = 0;
  for (int minute = 1; minute <= minutes; ++minute) {
    for (double played = 0; played < 60; played += 5) {
      PlayFor(driver, 5);
      CaptureScreen();
      if (GameAPP::theGameStatus == GameStatus::InInterlude || GameAPP::theGameStatus == GameStatus::Selecting) {
        driver.Begin(RankCard);
      } else if (!GameAPP::InGame()) {
        ++losses;
        LeaveLevel(driver);
        EnterAndBegin(driver, LevelType::Survival, level);
      }
    }
    if (minute == std::max(1, minutes / 6)) settled = Resident();
    if (minute % 5 == 0) {
      fmt::print("endless: minute {}, round {}, {:.1f} MB\n", minute,
                 Board::Instance ? Board::Instance->theCurrentSurvivalRound : 0, Resident());
    }
  }
  fmt::print("endless: lost {} times\n", losses);
  Judge(fmt::format("{} minutes of endless survival", minutes), settled, Resident());
}

int Memory(const Arguments& arguments) {
  const int entries = arguments.Int(0), minutes = arguments.Int(1);
  Require(entries > 0 && minutes > 0, "the entries and minutes must be positive");
  return RunTrials({{"levels", [=](Driver& driver) { EnterLevels(driver, entries); }},
                    {"endless", [=](Driver& driver) { Endless(driver, minutes); }}},
                   60 * 60);
}

}  // namespace

DRIVE_VERB("memory", "ENTRIES MINUTES", Memory);
