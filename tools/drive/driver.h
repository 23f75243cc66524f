#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_enums.h"
#include "app/prelude.h"
#include "engine/platform/input.h"
#include "engine/ui/pointer.h"
#include "plants/core/plant_type.h"
#include "zombies/core/zombie_type.h"

namespace engine {
class Scene;
struct Screenshot;
}  // namespace engine
class CardUI;

/// Draws the running scene at `Screen`'s size, in an off-screen window that it opens when first asked.
Screenshot CaptureScreen();
void SaveScreenshot(const std::string& path);

/// The ground of a bare battle.
enum class Lawn { Day, Night, Pool, Fog, Roof };

/// Runs the real game on a simulated clock, with no sound device and, until a picture is wanted, no window.
/// What cannot be carried out is a `Fault`. Screen points are the engine's: pixels from the lower left corner.
class Driver {
 public:
  /// Without a data folder it makes a temporary one, and removes it at the end. The game starts when first needed,
  /// so files can be laid out, and the seed and `Screen`'s size set, before that.
  explicit Driver(std::string dataFolder = {});
  ~Driver();

  int fps = 60;

  // The program.

  /// Starts the game, if it is not running, up to the help menu.
  void Start();
  /// Ends it as closing the window does. The next start finds its files.
  void Quit();
  void Restart();
  /// Starts it and closes the help.
  void ToTitle();

  // Time, in unscaled seconds.

  void RunFrames(int count);
  void RunFor(double seconds);
  /// Tests before each frame; false if the time runs out first.
  bool RunUntil(const std::function<bool()>& done, double seconds);

  // Real input events. Each runs the frames that the game needs to answer.

  void Move(Vec2 screenPoint);
  void Click(Vec2 screenPoint, MouseButton button = MouseButton::Left);
  void Drag(Vec2 from, Vec2 to, MouseButton button = MouseButton::Left);
  void Scroll(float notches);
  void PressKey(Key key);
  void Type(std::string text);
  void ClickAt(Vec2 worldPoint, MouseButton button = MouseButton::Left);
  void ClickCell(int column, int row);
  void ClickOn(Ref<Node> node);
  static Vec2 ScreenPointOf(Vec2 worldPoint);
  static Vec2 ScreenPointOfCell(int column, int row);

  /// A control that a click can reach now, by its label or else by its node's name.
  std::optional<Pointer::VisibleControl> FindControl(std::string_view label);
  void Press(std::string_view label);

  // Battles.

  void EnterLevel(LevelType type, int number);
  /// How much a chooser card is wanted: lower first, and none is not taken.
  using CardRank = std::function<std::optional<int>(const CardUI&)>;
  /// Gets through the intro by real clicks, taking the first cards offered, or those that `rank` wants most, and the
  /// first ten plants of a travel run.
  void Begin(const CardRank& rank = {});
  /// Stops further waves.
  void Hold();
  /// That level's board, running at once: no intro, tutorial, cards, mowers, waves or falling sun.
  void EmptyLevel(LevelType type, int number);
  /// The same with no plants on it either, not even the roof's pots.
  void EmptyLawn(Lawn lawn = Lawn::Day);
  /// Through the factories; a refusal is a fault.
  Ref<Plant> Place(PlantType kind, int column, int row);
  Ref<Zombie> Spawn(ZombieType kind, int row, float x);

  static Board& TheBoard();
  /// Snapshots of what is on the board.
  static RefList<Plant> Plants();
  static RefList<Zombie> Zombies();
  static RefList<Bullet> Bullets();
  /// What the message line shows now.
  static std::string Message();

 private:
  void Settle();
  void ChooseCards(const CardRank& rank);
  void PickTravelPlants();

  std::string temporaryFolder_;
  std::unique_ptr<Scene> scene_;
};
