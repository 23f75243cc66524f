// `monkey`: random input over whatever is on the screen.

#include <fmt/ranges.h>

#include <map>
#include <set>

#include "app/game_app.h"
#include "drive/verbs.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "side/garden_ui.h"

namespace {

/// Where the player is: a level by its type, else the screen on top, by the name of its root.
std::string WhereNow() {
  const GameStatus status = GameAPP::theGameStatus;
  // The first match wins, so cars and the garden are reported as such even if theBoardType names a
  // level.
  if (status == GameStatus::Car) return "cars";
  if (GardenUI::Instance) return "garden";
  // With the options or the almanac open, the search goes on to the screen itself, whatever
  // theBoardType says.
  const bool inLevel = status != GameStatus::OutGame && status != GameStatus::OpenOptions &&
                       status != GameStatus::Almanac && IsNamed(GameAPP::theBoardType);
  if (inLevel) return "level " + EnumName(GameAPP::theBoardType);
  for (const auto canvas : {GameAPP::canvasUp, GameAPP::canvas, GameAPP::mainMenuCanvas}) {
    if (!canvas) continue;
    // Counts down, so that of several active children the last one in order gives the name.
    for (int i = canvas->ChildCount(); i-- > 0;) {
      const Ref<Node> child = canvas->Child(i);
      if (child->IsActive() && !child->IsDoomed()) return std::string(child->name.Text());
    }
  }
  // The almanac's views and the credits lie at the top of the scene, over what stays there.
  for (int i = Scene::Top().ChildCount(); i-- > 0;) {
    const Ref<Node> child = Scene::Top().Child(i);
    const std::string_view name = child->name.Text();
    if (!child->IsActive() || child->IsDoomed()) continue;
    if (!OneOf(name, "Main Camera", "Scene", "AudioManager", "Background", "SoundPlayer")) return std::string(name);
  }
  return "nothing";
}

/// The screens and levels that a rampage reached, and how often it left each.
struct Visits {
  struct Place {
    int entered = 0, left = 0;
    double seconds = 0;
    std::set<int> levels;
  };
  std::map<std::string, Place> places;
  std::string current;

  void Note(double seconds) {
    const std::string now = WhereNow();
    if (now != current) {
      // The first note has nowhere to leave. After that only the current place has been entered
      // once more than left: a walk A, B, A gives A entered 2, left 1.
      if (!current.empty()) ++places[current].left;
      ++places[now].entered;
      current = now;
    }
    places[now].seconds += seconds;
    if (now.starts_with("level ")) places[now].levels.insert(GameAPP::theBoardLevel);
  }

  std::string Text() const {
    std::string text;
    for (const auto& [name, place] : places) {
      text += fmt::format("  {}: entered {}, left {}, {:.0f} s", name, place.entered, place.left, place.seconds);
      text += place.levels.empty() ? "\n" : fmt::format(", levels {}\n", fmt::join(place.levels, " "));
    }
    return text;
  }
};

std::string NextCommand(RandomStream& random) {
  const auto anywhere = [&] {
    // Drawn ahead of the format call, because the order in which a call's arguments are evaluated
    // is not fixed. Two draws among them could trade places under another compiler, and a seed
    // would no longer give the same run.
    const int x = random.Int(0, Screen::Width() - 1);
    return fmt::format("{} {}", x, random.Int(0, Screen::Height() - 1));
  };
  const auto controls = Pointer::VisibleControls();
  // Of 100 rolls, 45 click a control, 40 click anywhere, 3 right-click, 4 drag, 2 scroll and 6
  // press a key. With no control in sight, the first 45 click anywhere too.
  const int roll = random.Int(0, 99);
  if (roll < 45 && !controls.empty()) {
    const Vec2 point = controls[random.Int(0, static_cast<int>(controls.size()) - 1)].point;
    // The command's y runs the other way from the control's: at a height of 1080, a control at y
    // 1000 is clicked at 80.
    return fmt::format("click {} {}", point.x, Screen::Size().y - point.y);
  }
  if (roll < 85) return "click " + anywhere();
  if (roll < 88) return "rightclick " + anywhere();
  if (roll < 92) {
    // Drawn in a statement of its own, as x is above, so that the start of the drag comes before
    // its end in the stream.
    const std::string from = anywhere();
    return "drag " + from + " " + anywhere();
  }
  if (roll < 94) return fmt::format("scroll {}", random.Int(-3, 3));
  constexpr const char* kKeys[] = {"1", "2", "3", "Escape", "Space"};
  return fmt::format("key {}", kKeys[random.Int(0, std::ssize(kKeys) - 1)]);
}

/// From the main menu the player can pick any level that its lists show, but some lie so deep that random clicks
/// seldom get there. Now and then the monkey goes straight to one, as a click in its list would.
std::optional<std::string> Shortcut(RandomStream& random, const Visits& visits, bool unlocked) {
  using enum LevelType;
  constexpr std::pair<LevelType, int> kOpenToAll[] = {{Challenge, 122}, {IZ, 30}, {Survival, 21}};
  constexpr std::pair<LevelType, int> kOnceWon[] = {{Advanture, 45}, {Explore, 12}, {TravelAdvanture, 13}};
  // The draw comes second, so elsewhere than on the main menu it takes nothing from the stream. On
  // the menu, one step in ten is a shortcut. The place is the one last noted, which is empty on
  // the first step.
  if (!visits.current.starts_with("MainMenuFHD") || random.Int(0, 9) != 0) return std::nullopt;
  std::vector<std::pair<LevelType, int>> lists(std::begin(kOpenToAll), std::end(kOpenToAll));
  if (unlocked) lists.insert(lists.end(), std::begin(kOnceWon), std::end(kOnceWon));
  // Picks the list before the number, so a short list is as likely as a long one: Explore's 12
  // levels together come up as often as Challenge's 122.
  const auto [type, last] = lists[random.Int(0, std::ssize(lists) - 1)];
  return fmt::format("level {} {}", static_cast<int>(type), random.Int(1, last));
}

void Rampage(Driver& driver, int seed, int minutes, bool unlocked) {
  RandomStream random(seed);
  std::string script;
  Visits visits;
  const auto run = [&](const std::string& command) {
    // Recorded before it runs, so that a printed script ends with the command that failed.
    script += command + "\n";
    RunCommand(driver, command);
    Require(TakeFaults().empty(), "the game faulted");
  };
  try {
    run(fmt::format("seed {}", seed));
    run(unlocked ? "unlock" : "wait 0.1");
    // Whole tenths of a second add up exactly, where fractions would drift. A minute is 600
    // tenths, and at 1 to 10 tenths a step it takes 60 to 600 steps.
    for (int tenths = 0; tenths < minutes * 600;) {
      const auto shortcut = Shortcut(random, visits, unlocked);
      run(shortcut ? *shortcut : NextCommand(random));
      const int pause = random.Int(1, 10);
      run(fmt::format("wait {}", pause / 10.0));
      tenths += pause;
      visits.Note(pause / 10.0);
    }
  } catch (const std::exception&) {
    fmt::print("# Visited, seed {}{}:\n{}", seed, unlocked ? " unlocked" : "", visits.Text());
    fmt::print("# This script replays it.\n{}", script);
    throw;
  }
  fmt::print("# Visited, seed {}{}:\n{}", seed, unlocked ? " unlocked" : "", visits.Text());
}

int Monkey(const Arguments& arguments) {
  const int seed = arguments.Int(0), minutes = arguments.Int(1);
  return RunTrials({{"fresh", [=](Driver& driver) { Rampage(driver, seed, minutes, false); }},
                    {"unlocked", [=](Driver& driver) { Rampage(driver, seed, minutes, true); }}},
                   60 * std::max(minutes, 1));
}

}  // namespace

DRIVE_VERB("monkey", "SEED MINUTES", Monkey);
