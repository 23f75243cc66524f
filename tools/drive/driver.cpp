/*
 * Plays the game from code, by simulated frames and posted input events. Start creates the one
 * Scene, and every frame then passes through RunFrames, which moves the game on by 1/fps seconds.
 * Input methods post an event and let Settle run frames until it has been taken in. The battle
 * methods build on these and on the game's own globals, such as GameAPP and Board::Instance, so
 * what they find depends on which level was entered last.
 */
#include "drive/driver.h"

#include <cstdlib>
#include <filesystem>

#include "app/game_app.h"
#include "app/start.h"
#include "app/ui_mgr.h"
#include "board/board.h"
#include "board/create_zombie.h"
#include "engine/platform/files.h"
#include "engine/platform/host.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "input/camera_follow.h"
#include "input/card_ui.h"
#include "input/in_game_text.h"
#include "input/mouse.h"
#include "levels/init_board.h"
#include "modes/ize_mgr.h"
#include "modes/travel_buff_icons.h"
#include "modes/travel_start.h"
#include "plants/core/create_plant.h"
#include "plants/core/plant.h"
#include "projectiles/bullet.h"
#include "zombies/core/zombie.h"

namespace {

constexpr int kStartUpFrames = 3;
// In simulated seconds. Each wait in Begin that uses it gets the full time anew.
constexpr double kLongestIntro = 30;

// The controls that lead on, by the names of their nodes.
constexpr std::string_view kCloseHelp = "Close";
constexpr std::string_view kStartBattle = "StartGame";
constexpr std::string_view kStartTravel = "Confirm";  // on the choice of plants that opens a travel run

// The order of the members matters: the window is built from `resolution`, and the renderer is
// made after the window and destroyed before it.
struct OffScreen {
  Host::Resolution resolution{Screen::Width(), Screen::Height()};
  Window window{{.title = "Quillmere", .resolution = resolution, .offScreen = true}};
  Renderer renderer;
};

std::string MakeTemporaryFolder() {
  // mkdtemp replaces the six X in place, so it needs a writable buffer.
  std::string path = (std::filesystem::temp_directory_path() / "quillmere-XXXXXX").string();
  if (!mkdtemp(path.data())) RaiseFault("cannot make a temporary folder");
  return path;
}

// Leaves out items that are doomed but still stand in the list.
template <class T>
RefList<T> Present(const RefList<T>& list) {
  return list.Where([](Ref<T> item) { return !item->IsDoomed(); });
}

}  // namespace

Screenshot CaptureScreen() {
  // Never freed at exit, when the GL driver may already be gone.
  static OffScreen* open = nullptr;
  // A change of `Screen`'s size needs a new window. The exchange clears the pointer before the old
  // one is deleted, so the next line opens another.
  if (open && open->resolution != Host::Resolution{Screen::Width(), Screen::Height()}) delete std::exchange(open, {});
  if (!open) open = new OffScreen;
  return open->renderer.Capture();
}

void SaveScreenshot(const std::string& path) {
  if (!CaptureScreen().SavePng(path)) RaiseFault("cannot write " + path);
}

// Nothing here starts the game, so a caller can still change these settings. The fixed seed makes
// runs repeatable; Restart does not seed again.
Driver::Driver(std::string dataFolder) {
  if (dataFolder.empty()) dataFolder = temporaryFolder_ = MakeTemporaryFolder();
  Files::SetDataFolder(dataFolder);
  Screen::SetSize(1280, 720);
  Random::Seed(1);
}

Driver::~Driver() {
  // Must come before the folder is removed, as the quit hooks may still use its files.
  Quit();
  Clock::SetWallClock({});
  std::error_code ignored;
  if (!temporaryFolder_.empty()) std::filesystem::remove_all(temporaryFolder_, ignored);
}

void Driver::Start() {
  if (scene_) return;
  // Has to be set before RunFrames, which calls Start itself and would otherwise recurse without
  // end.
  scene_ = std::make_unique<Scene>();
  StartGame();
  RunFrames(kStartUpFrames);
}

void Driver::Quit() {
  // The hooks run while the scene still exists.
  if (scene_) Host::RunQuitHooks();
  scene_.reset();
}

void Driver::Restart() {
  Quit();
  Start();
}

void Driver::ToTitle() {
  Start();
  if (GameAPP::canvasUp->Find("HelpMenu")) Press(kCloseHelp);
}

void Driver::RunFrames(int count) {
  Start();
  for (int i = 0; i < count; ++i) scene_->RunFrame(1.0 / fps);
}

// Rounds to whole frames: at 60 fps, 0.25 seconds are 15 frames and 0.008 seconds are none.
void Driver::RunFor(double seconds) { RunFrames(ToInt(std::round(seconds * fps))); }

bool Driver::RunUntil(const std::function<bool()>& done, double seconds) {
  Start();
  // One second at 60 fps allows 60 frames and 61 tests, the last one after the final frame. With
  // zero seconds the condition is still tested once.
  for (int left = ToInt(std::round(seconds * fps)); !done(); --left) {
    if (left <= 0) return false;
    RunFrames(1);
  }
  return true;
}

// Runs at least one frame, even with an empty queue, so that the game can act on the last event
// taken from it.
void Driver::Settle() {
  while (Input::HasQueuedEvents()) RunFrames(1);
  RunFrames(1);
}

void Driver::Move(Vec2 screenPoint) {
  Start();
  Input::PostMove(screenPoint);
  Settle();
}

void Driver::Click(Vec2 screenPoint, MouseButton button) {
  // The pointer arrives in a frame of its own, so the control is already under it when the button
  // goes down.
  Move(screenPoint);
  Input::PostClick(screenPoint, button);
  Settle();
}

void Driver::Drag(Vec2 from, Vec2 to, MouseButton button) {
  constexpr int kStrokes = 5;
  Move(from);
  Input::Post({.type = InputEvent::Type::ButtonDown, .button = button});
  Settle();
  // From x = 0 to 100 the pointer stops at 20, 40, 60, 80 and 100. Each stop runs frames with the
  // button held, so the game sees a movement and not a jump.
  for (int i = 1; i <= kStrokes; ++i) Move(Lerp(from, to, static_cast<float>(i) / kStrokes));
  Input::Post({.type = InputEvent::Type::ButtonUp, .button = button});
  Settle();
}

void Driver::Scroll(float notches) {
  Start();
  Input::Post({.type = InputEvent::Type::Scroll, .scroll = notches});
  Settle();
}

void Driver::PressKey(Key key) {
  Start();
  Input::PostKey(key);
  Settle();
}

void Driver::Type(std::string text) {
  Start();
  Input::Post({.type = InputEvent::Type::Text, .text = std::move(text)});
  Settle();
}

// Does not start the game, so the scene and its camera must already exist. The same holds for the
// methods that take a cell, a world point or a node.
Vec2 Driver::ScreenPointOf(Vec2 worldPoint) { return Camera::Main()->WorldToScreen(worldPoint); }

Vec2 Driver::ScreenPointOfCell(int column, int row) {
  const float x = Mouse::GetBoxXFromColumn(column);
  // The height of the ground can differ along a row, so it is asked for at this column's x. The
  // point lies 0.7 world units above it.
  return ScreenPointOf({x, Mouse::GetLandY(x, row) + 0.7f});
}

void Driver::ClickAt(Vec2 worldPoint, MouseButton button) { Click(ScreenPointOf(worldPoint), button); }

void Driver::ClickCell(int column, int row) { Click(ScreenPointOfCell(column, row)); }

void Driver::ClickOn(Ref<Node> node) { ClickAt(node->Position()); }

// A label anywhere in the list wins over a node's name; names are searched only when no label
// matches.
std::optional<Pointer::VisibleControl> Driver::FindControl(std::string_view label) {
  Start();
  const auto controls = Pointer::VisibleControls();
  auto found = std::ranges::find(controls, label, &Pointer::VisibleControl::label);
  if (found == controls.end()) {
    found = std::ranges::find_if(controls, [&](const auto& control) { return control.node->name.Text() == label; });
  }
  return found != controls.end() ? std::optional(*found) : std::nullopt;
}

void Driver::Press(std::string_view label) {
  if (const auto control = FindControl(label)) return Click(control->point);
  std::string offered;
  for (const auto& control : Pointer::VisibleControls()) offered += " '" + control.label + "'";
  RaiseFault(fmt::format("no control '{}' among{}", label, offered));
}

void Driver::EnterLevel(LevelType type, int number) {
  ToTitle();
  // A board left from an earlier level goes before the new one is made.
  Destroy(GameAPP::board);
  UIMgr::EnterGame(type, number);
  RunFrames(2);
}

// Passes the stages that a level may have, in order: warning, choice of travel plants, library,
// choice of cards. Each is skipped if it does not show. The waits between them ignore a timeout,
// since the last one raises the fault if the battle has not begun.
void Driver::Begin(const CardRank& rank) {
  const auto choosing = [] { return GameAPP::theGameStatus == GameStatus::Selecting; };
  const auto pickingPlants = [] { return static_cast<bool>(TravelStart::Instance); };
  // The warning before the level editor and before the level made with it.
  const auto warning = [] {
    const auto found = GameAPP::canvasUp->Find("WarningMenu");
    return found ? found : GameAPP::canvasUp->Find("WarningMenu2");
  };
  RunUntil([&] { return GameAPP::InGame() || choosing() || pickingPlants() || warning(); }, kLongestIntro);
  if (const auto found = warning()) {
    RunFor(0.5);
    ClickOn(found->Find("Agree"));
    RunUntil([&] { return GameAPP::InGame() || choosing(); }, kLongestIntro);
  }
  if (pickingPlants()) {
    PickTravelPlants();
    RunUntil([&] { return GameAPP::InGame() || choosing(); }, kLongestIntro);
  }
  // A play-as-zombie level begins at once; its cards wait in the library that a button of the side opens.
  if (GameAPP::InGame() && IZEMgr::Instance && GameAPP::board && TheBoard().isIZ && !TheBoard().isAutoEve) {
    if (const auto library = IZEMgr::Instance->node->FindPath("Side/ZombieCards")) {
      ClickOn(library);
      RunUntil(choosing, 1);
    }
  }
  if (choosing()) ChooseCards(rank);
  if (!RunUntil(GameAPP::InGame, kLongestIntro)) {
    RaiseFault("the battle does not begin: the status is " + EnumName(GameAPP::theGameStatus));
  }
}

void Driver::PickTravelPlants() {
  // A copy, because each click runs frames in which the game may change its own list.
  const RefList<TravelBuff> plants = TravelStart::Instance->travelBuffs;
  int picks = 0;
  for (const auto plant : plants) {
    if (picks++ < TravelStart::kPicks) ClickOn(plant->node);
  }
  Press(kStartTravel);
}

void Driver::ChooseCards(const CardRank& rank) {
  RunFor(1);  // The chooser slides in.
  std::vector<std::pair<int, Pointer::VisibleControl>> offered;
  for (const auto& control : Pointer::VisibleControls()) {
    const auto card = control.node ? control.node->Get<CardUI>() : nullptr;
    if (!card || card->isSelected || card->isExtra) continue;
    // Without a rank, a card's place in the offer is its rank. With ranks 2, none, 1, 2 the third
    // card is clicked first, then the first and the fourth, as the stable sort keeps equals in
    // order.
    const std::optional<int> wanted = rank ? rank(*card) : std::optional<int>(static_cast<int>(offered.size()));
    if (wanted) offered.emplace_back(*wanted, control);
  }
  std::ranges::stable_sort(offered, {}, [](const auto& entry) { return entry.first; });
  for (const auto& [wanted, control] : offered) {
    const auto card = control.node->Get<CardUI>();
    Click(control.point);
    RunFor(0.25);
    if (card && !card->isSelected) break;  // The bank is full.
  }
  Press(kStartBattle);
}

void Driver::Hold() { TheBoard().allowSummonZombie = false; }

void Driver::EmptyLevel(LevelType type, int number) {
  ToTitle();
  Destroy(GameAPP::board);
  RunFrames(1);
  GameAPP::disablelevelTutor = true;
  UIMgr::EnterGame(type, number);
  // No frame has run since EnterGame, so this component is gone before it gets one. The status it
  // would have led to is therefore set by hand below.
  Destroy(GameAPP::board->Get<InitBoard>());
  for (const auto figure : GameAPP::board->GetAllInTree<Zombie>()) {
    if (!TheBoard().zombieArray.Contains(figure)) Destroy(figure->node);  // the intro's crowd
  }
  CamaraFollowMouse::ResetCamera();
  GameAPP::theGameStatus = GameStatus::InGame;
  Hold();
  TheBoard().fallSun = false;
  RunFrames(1);
}

void Driver::EmptyLawn(Lawn lawn) {
  // In the order of Lawn, whose value is the index: Roof is 4 and picks level 44.
  constexpr Table<int, 5> kPlainLevels{{9, 18, 27, 36, 44}};
  EmptyLevel(LevelType::Advanture, kPlainLevels[lawn]);
  // Plants() returns a separate list, so a death may change the board's own during the loop.
  for (const auto plant : Plants()) plant->Die();
  RunFrames(1);
}

Ref<Plant> Driver::Place(PlantType kind, int column, int row) {
  // Called for its fault when there is no battle.
  TheBoard();
  const auto plant = CreatePlant::SetPlant(column, row, kind);
  if (!plant) RaiseFault(fmt::format("cell {} {} refuses {}", column, row, EnumName(kind)));
  return plant;
}

Ref<Zombie> Driver::Spawn(ZombieType kind, int row, float x) {
  TheBoard();
  const auto zombie = CreateZombie::SetZombie(row, kind, x);
  if (!zombie) RaiseFault(fmt::format("row {} refuses {}", row, EnumName(kind)));
  return zombie;
}

Board& Driver::TheBoard() {
  if (!Board::Instance) RaiseFault("there is no battle");
  return *Board::Instance;
}

RefList<Plant> Driver::Plants() { return Present(TheBoard().plantArray); }

RefList<Zombie> Driver::Zombies() { return Present(TheBoard().zombieArray); }

RefList<Bullet> Driver::Bullets() { return Present(TheBoard().bulletArray); }

std::string Driver::Message() {
  const auto line = InGameText::Instance;
  return line && line->t && line->existTime > 0 ? line->t->GetText() : "";
}
