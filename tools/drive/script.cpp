// The verb "run": one command a line.

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/game_app.h"
#include "board/board.h"
#include "drive/verbs.h"
#include "engine/render/camera.h"
#include "plants/core/plant.h"
#include "projectiles/bullet.h"
#include "zombies/core/zombie.h"

namespace {

using Json = nlohmann::ordered_json;

/// Scripts count pixels from the top, as pictures and windows do; the engine counts from the bottom.
Vec2 Flipped(Vec2 point) { return {point.x, static_cast<float>(Screen::Height()) - point.y}; }

/// The words after a command.
class Line {
 public:
  // The stream remembers its place, so each call below takes up where the last one stopped. The
  // order of the calls is therefore the order of the words in the script.
  explicit Line(const std::string& text) : words_(text) {}

  template <class T>
  T Next() {
    T value{};
    // Reads up to the first character that does not fit: "12abc" read as an int gives 12 and
    // leaves "abc" for the next call.
    if (!(words_ >> value)) RaiseFault("an argument is missing or malformed");
    return value;
  }
  /// By number or by name.
  template <NamedEnum E>
  E NextKind() {
    const auto word = Next<std::string>();
    // A name is tried first, and only a word that is no name has to be a whole number. That number
    // is not checked against the enum's values.
    const auto named = EnumTableOf(E{}).ValueOf(word);
    return static_cast<E>(named ? *named : ParseInt(word));
  }
  // Braces evaluate from left to right, so x is read before y; ordinary call arguments would not
  // promise that. On a screen 720 high, "100 20" becomes (100, 700).
  Vec2 NextPoint() { return Flipped({Next<float>(), Next<float>()}); }
  std::string Rest() {
    std::string rest;
    // Skips the blanks before the text and keeps those inside it, so labels and paths may contain
    // spaces. With nothing left it gives an empty string and no fault.
    std::getline(words_ >> std::ws, rest);
    return rest;
  }

 private:
  std::istringstream words_;
};

// One line for each answer, flushed at once so that a program reading the pipe need not wait. Text
// that is not valid UTF-8 gets replacement characters, where the default would throw.
void Print(const Json& json) { std::cout << json.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl; }

// The points are turned back into script pixels, so they can be given to "click" as printed.
void PrintControls(Driver& driver, Line&) {
  driver.Start();
  Json controls = Json::array();
  for (const auto& control : Pointer::VisibleControls()) {
    const Vec2 point = Flipped(control.point);
    controls.push_back({{"label", control.label}, {"x", std::lround(point.x)}, {"y", std::lround(point.y)}});
  }
  Print(controls);
}

// Without a board it still prints every key, with empty lists and 0 for sun and waves, so that a
// reader need not test for missing ones.
void PrintState(Driver& driver, Line&) {
  driver.Start();
  const auto board = Board::Instance;
  Json plants = Json::array(), zombies = Json::array(), bullets = Json::array();
  if (board) {
    for (const auto plant : Driver::Plants()) {
      plants.push_back({{"type", plant->thePlantType},
                        {"column", plant->thePlantColumn},
                        {"row", plant->thePlantRow},
                        {"health", plant->thePlantHealth}});
    }
    for (const auto zombie : Driver::Zombies()) {
      zombies.push_back({{"type", zombie->theZombieType},
                         {"row", zombie->theZombieRow},
                         {"x", zombie->Ground().x},
                         {"status", zombie->theStatus},
                         {"health", zombie->theHealth},
                         {"firstArmor", zombie->theFirstArmorHealth},
                         {"secondArmor", zombie->theSecondArmorHealth}});
    }
    for (const auto bullet : Driver::Bullets()) {
      bullets.push_back({{"type", bullet->theBulletType},
                         {"row", bullet->theBulletRow},
                         {"x", bullet->node->Position().x},
                         {"damage", bullet->theBulletDamage}});
    }
  }
  // The x values are the game's own positions, not the pixels that "controls" prints, so they do
  // not fit "click".
  Print({{"status", GameAPP::theGameStatus},
         {"levelType", GameAPP::theBoardType},
         {"level", GameAPP::theBoardLevel},
         {"sun", board ? board->theSun : 0},
         {"wave", board ? board->theWave : 0},
         {"maxWave", board ? board->theMaxWave : 0},
         {"message", Driver::Message()},
         {"plants", plants},
         {"zombies", zombies},
         {"bullets", bullets}});
}

void SetFrameRate(Driver& driver, Line& line) {
  driver.fps = line.Next<int>();
  Require(driver.fps > 0, "the frame rate must be above 0");
}

void Resize(Driver& driver, Line& line) {
  // Declarators are evaluated in order, so the width is read first.
  const int width = line.Next<int>(), height = line.Next<int>();
  Require(width > 0 && height > 0, "the size must be above 0");
  Screen::SetSize(width, height);
}

void Drag(Driver& driver, Line& line) {
  // Read in a statement of its own: the order of call arguments is not fixed, so two reads inside
  // the call could swap the ends of the drag. The commands below name their first words for the
  // same reason.
  const Vec2 from = line.NextPoint();
  driver.Drag(from, line.NextPoint());
}

void PressKey(Driver& driver, Line& line) {
  const auto key = KeyNamed(line.Next<std::string>());
  Require(key.has_value(), "there is no such key");
  driver.PressKey(*key);
}

void EnterLevel(Driver& driver, Line& line) {
  const auto type = line.NextKind<LevelType>();
  driver.EnterLevel(type, line.Next<int>());
}

void EnterEmptyLevel(Driver& driver, Line& line) {
  const auto type = line.NextKind<LevelType>();
  driver.EmptyLevel(type, line.Next<int>());
}

void PlacePlant(Driver& driver, Line& line) {
  const auto kind = line.NextKind<PlantType>();
  // The script gives the column before the row, while "zombie" takes a row and then an x position.
  const int column = line.Next<int>();
  driver.Place(kind, column, line.Next<int>());
}

void SpawnZombie(Driver& driver, Line& line) {
  const auto kind = line.NextKind<ZombieType>();
  const int row = line.Next<int>();
  driver.Spawn(kind, row, line.Next<float>());
}

void TakeShot(Driver& driver, Line& line) {
  driver.Start();
  SaveScreenshot(line.Rest());
}

void UnlockAll(Driver& driver, Line&) {
  driver.Start();
  // Marks the levels won in the running game's tables; nothing here writes a save.
  std::ranges::fill(GameAPP::advLevelCompleted, true);
  std::ranges::fill(GameAPP::clgLevelCompleted, true);
  std::ranges::fill(GameAPP::gameLevelCompleted, true);
  std::ranges::fill(GameAPP::survivalLevelCompleted, true);
}

// Found by exact name. Each command reads its own words from the line, and what it leaves unread
// is ignored.
const std::map<std::string, void (*)(Driver&, Line&)> kCommands = {
    {"seed", [](Driver&, Line& line) { Random::Seed(line.Next<uint64_t>()); }},
    {"fps", SetFrameRate},
    {"size", Resize},
    {"wait", [](Driver& driver, Line& line) { driver.RunFor(line.Next<double>()); }},
    {"move", [](Driver& driver, Line& line) { driver.Move(line.NextPoint()); }},
    {"click", [](Driver& driver, Line& line) { driver.Click(line.NextPoint()); }},
    {"rightclick", [](Driver& driver, Line& line) { driver.Click(line.NextPoint(), MouseButton::Right); }},
    {"drag", Drag},
    {"scroll", [](Driver& driver, Line& line) { driver.Scroll(line.Next<float>()); }},
    {"key", PressKey},
    {"type", [](Driver& driver, Line& line) { driver.Type(line.Rest()); }},
    {"press", [](Driver& driver, Line& line) { driver.Press(line.Rest()); }},
    {"level", EnterLevel},
    {"empty", EnterEmptyLevel},
    {"begin", [](Driver& driver, Line&) { driver.Begin(); }},
    {"plant", PlacePlant},
    {"zombie", SpawnZombie},
    {"sun", [](Driver&, Line& line) { Driver::TheBoard().SetSun(line.Next<int>()); }},
    {"hold", [](Driver& driver, Line&) { driver.Hold(); }},
    {"unlock", UnlockAll},
    {"shot", TakeShot},
    {"controls", PrintControls},
    {"state", PrintState},
};

int RunScript(const Arguments& arguments) {
  std::ifstream file;
  // Without a file name the stream stays closed, and the loop below reads standard input instead.
  if (!arguments.words.empty()) {
    file.open(arguments.Word(0));
    Require(file.is_open(), "cannot read " + arguments.Word(0));
  }
  Driver driver(arguments.dataFolder);
  int number = 0;
  for (std::string text; std::getline(file.is_open() ? file : std::cin, text);) {
    ++number;
    // Blank lines and those starting with # do nothing, but they are counted, so the number in a
    // failure matches the file. The \r lets an empty line with a Windows ending pass as blank.
    const size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string::npos || text[start] == '#') continue;
    try {
      RunCommand(driver, text);
    } catch (const std::exception& failure) {
      // The first failure ends the script, since later lines build on the state that earlier ones
      // left.
      RaiseFault(fmt::format("line {}, '{}': {}", number, text, failure.what()));
    }
  }
  driver.Start();
  return 0;
}
DRIVE_VERB("run", "[FILE]", RunScript);

}  // namespace

void RunCommand(Driver& driver, const std::string& text) {
  Line line(text);
  // Takes the first word, so the command gets the line from its second word on: "plant SunFlower 7
  // 2" leaves the kind, column 7 and row 2 to `PlacePlant`.
  const auto command = kCommands.find(line.Next<std::string>());
  Require(command != kCommands.end(), "there is no such command");
  command->second(driver, line);
}
