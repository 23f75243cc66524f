/*
 * Switches between the game's screens by placing templates, mostly on the canvases of `GameAPP`.
 * Entering a menu usually means clearing the canvases, putting the level state back through
 * `LeaveLevel`, and placing the new screen. Screens that may lack a template are checked with
 * `HasScreen` before anything is torn down. The pause and lose menus instead freeze the clock and
 * change `theGameStatus`, and `BackToGame` reads that status to decide what to return to.
 */
#include "app/ui_mgr.h"

#include "app/buttons.h"
#include "app/game_app.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "input/camera_follow.h"
#include "input/mouse.h"
#include "side/garden_ui.h"

namespace {

constexpr int kNoLevel = -1;
constexpr float kAlmanacDepth = -10;

Ref<Node> PlaceOnCanvas(std::string_view path) { return Place(path, {.parent = GameAPP::canvas}); }

void PlaceAlmanacView(std::string_view path) {
  if (!UIMgr::HasScreen(path)) return;
  const Ref<Node> view = Place(path);
  // The shift is added to the template's own depth, so views keep their order among themselves:
  // depths 3 and 2 become -7 and -8.
  view->SetDepth(view->Depth() + kAlmanacDepth);
}

void LeaveLevel(MusicType music) {
  // A pause or a defeat has set the scale to 0, and the menus would inherit a stopped clock.
  Clock::SetScale(GameAPP::gameSpeed);
  GameAPP::theBoardLevel = kNoLevel;
  // The type is wiped along with the level, so whoever chooses a menu by `theBoardType` must read
  // it before this runs.
  GameAPP::theBoardType = LevelType{kNoLevel};
  GameAPP::theGameStatus = GameStatus::OutGame;
  GameAPP::ChangeMusic(music);
  CamaraFollowMouse::ResetCamera();
}

/// Turns the pause menu into the main menu's settings.
void KeepSettingsOnly(Ref<Node> menu) {
  // Positions of the menu's children, counting on from 2: `Restart` is 3 and `SettingsTitle` 6.
  // They must match the order in the pause menu's template.
  enum Child { Almanac = 2, Restart, Quit, Resume, SettingsTitle };
  for (const Child battleOnly : {Almanac, Restart, Quit}) menu->Child(battleOnly)->SetActive(false);
  menu->Child(Resume)->Child(0)->Get<Text>()->SetText("确定");
  menu->Child(SettingsTitle)->SetActive(true);
}

}  // namespace

bool UIMgr::HasScreen(std::string_view path) {
  if (Template::Find(path)) return true;
  Log::Error("no screen {}", path);
  return false;
}

void UIMgr::ClearCanvas() {
  // Reaches only what hangs on these three canvases. Views placed without a parent, such as the
  // almanac's, need their own removal.
  for (const auto canvas : {GameAPP::canvasUp, GameAPP::canvas, GameAPP::mainMenuCanvas}) canvas->DestroyChildren();
}

void UIMgr::MenuNormalSettings() { LeaveLevel(MusicType::SelectCard); }

void UIMgr::EnterMainMenu() {
  ClearCanvas();
  LeaveLevel(MusicType::MainMenu);
  // Removed by name, since clearing the canvases need not reach it.
  Destroy(Node::FindInScene("Tutor"));
  GameAPP::PlaySoundNotPause(Sound::RollIn);
  Place(GameAPP::TravelMenu ? "UI/MainMenu/MainMenuFHD2" : "UI/MainMenu/MainMenuFHD",
        {.parent = GameAPP::mainMenuCanvas});
}

// Clears nothing itself; a caller that replaces a screen calls `ClearCanvas` first.
void UIMgr::EnterLevelList(std::string_view path) {
  MenuNormalSettings();
  PlaceOnCanvas(path);
}

void UIMgr::EnterAdvantureMenu() {
  ClearCanvas();
  // Returns to the list that the level was chosen from. The type is still set here, as
  // `LeaveLevel` wipes it only inside the chosen call; with no level set, the default list opens.
  switch (GameAPP::theBoardType) {
    case LevelType::Challenge: return EnterChallengeMenu();
    case LevelType::IZ: return EnterIZEMenu();
    case LevelType::Survival: return EnterSurvivalEMenu();
    case LevelType::Explore: return EnterExploreMenu();
    default: return EnterLevelList("UI/AdvantureMenu/AdvantureMenuFHD");
  }
}

void UIMgr::EnterChallengeMenu() { EnterLevelList("UI/AdvantureMenu/ChallengeMenuFHD"); }
void UIMgr::EnterIZEMenu() { EnterLevelList("UI/AdvantureMenu/IZEMenuFHD"); }
void UIMgr::EnterSurvivalEMenu() { EnterLevelList("UI/AdvantureMenu/SurvivalMenuFHD"); }
void UIMgr::EnterTravelAdv() { EnterLevelList("UI/AdvantureMenu/Travel/TravelAdvantureMenuFHD"); }
void UIMgr::EnterTravelGame() { EnterLevelList("UI/AdvantureMenu/Travel/TravelGameMenuFHD"); }
void UIMgr::EnterTravelChallenge() { EnterLevelList("UI/AdvantureMenu/Travel/TravelChallengeMenuFHD"); }

void UIMgr::EnterExploreMenu() {
  ClearCanvas();
  EnterLevelList("UI/AdvantureMenu/ExploreMenuFHD");
}

void UIMgr::EnterAchievement() {
  constexpr const char* kScreen = "UI/AdvantureMenu/AchievementMenuFHD";
  // Tested before the canvases are cleared, so that a missing template leaves the player on the
  // present screen and not on an empty one.
  if (!HasScreen(kScreen)) return;
  ClearCanvas();
  EnterLevelList(kScreen);
}

void UIMgr::EnterCustomMenu() {
  constexpr const char* kScreen = "UI/CustomMenu";
  if (!HasScreen(kScreen)) return;
  ClearCanvas();
  PlaceOnCanvas(kScreen);
}

void UIMgr::EnterOptionMenu() {
  ClearCanvas();
  PlaceOnCanvas("UI/OptionMenu");
}

void UIMgr::EnterHelpMenu() { Place("Background/Thanks"); }

void UIMgr::EnterGarden() {
  constexpr const char* kGarden = "Background/Garden/Garden1";
  if (!HasScreen(kGarden)) return;
  ClearCanvas();
  LeaveLevel(MusicType::Garden);
  GameAPP::SetCanvasLayer("Default");
  const Ref<Node> garden = Place(kGarden);
  garden->name = "Garden";
  // The controls lie on the canvas and the garden itself does not, so they are handed a reference
  // to it.
  PlaceOnCanvas("Garden/GardenUI")->Add<GardenUI>()->gardenObject = garden;
}

void UIMgr::EnterCar() {
  constexpr const char* kTrack = "_Cars/CarBoard";
  if (!HasScreen(kTrack)) return;
  ClearCanvas();
  CamaraFollowMouse::ResetCamera();
  // Does not go through `LeaveLevel`: the status becomes `Car`, not `OutGame`, and the board's
  // level and type keep their values.
  GameAPP::theGameStatus = GameStatus::Car;
  Clock::SetScale(GameAPP::gameSpeed);
  GameAPP::ChangeMusic(MusicType::Garden);
  Place(kTrack);
  Place("_Cars/CarUI", {.parent = GameAPP::canvasUp});
}

Ref<MenuText> UIMgr::EnterOtherMenu() {
  // This status makes `BackToGame` return to the menus and not to a battle. The text is handed
  // back for the caller to fill in.
  GameAPP::theGameStatus = GameStatus::OpenOptions;
  return PlaceOnCanvas("UI/MainMenu/OtherMenu")->Get<MenuText>();
}

void UIMgr::EnterPauseMenu(PausePlace place) {
  // Only a battle is frozen. The pause sound still plays to its end, because `AudioManager` waits
  // in unscaled time.
  if (place == PausePlace::Battle) {
    GameAPP::theGameStatus = GameStatus::Pause;
    Clock::SetScale(0);
    GameAPP::PlaySoundNotPause(Sound::Pause);
  }
  const Ref<Node> menu = PlaceOnCanvas("UI/PauseMenu/PauseMenuFHD");
  if (place == PausePlace::MainMenu) KeepSettingsOnly(menu);
}

void UIMgr::BackToGame(Ref<Node> menu) {
  Clock::SetScale(GameAPP::gameSpeed);
  // Tells the two uses apart: a box opened over the menus goes back to `OutGame`, while anything
  // else resumes the battle with its music and puts the canvas back on its usual layer.
  if (GameAPP::theGameStatus == GameStatus::OpenOptions) {
    GameAPP::theGameStatus = GameStatus::OutGame;
  } else {
    GameAPP::theGameStatus = GameStatus::InGame;
    GameAPP::ResumeMusic();
    GameAPP::SetCanvasLayer("Default");
  }
  Destroy(menu);
}

void UIMgr::EnterLoseMenu(Ref<Node> obj) {
  Destroy(obj);
  ClearCanvas();
  GameAPP::theGameStatus = GameStatus::Pause;
  Clock::SetScale(0);
  // Pauses just the music sources; the defeat sound below has a source of its own and is heard.
  GameAPP::PauseMusic();
  // A wave's banner would stay half unrolled behind the menu, its clock stopped.
  Destroy(Node::FindInScene("HugeWavePrefab"));
  Destroy(Node::FindInScene("FinalWavePrefab"));
  // Over the health labels, which lie on "up1", as the pause menu is.
  GameAPP::SetCanvasLayer("UI");
  const auto menu = PlaceOnCanvas(GameAPP::IsLevel(ChallengeLevel::BallChainGame) ? "BallChain/LoseMenu"
                                                                                  : "UI/InGameMenu/Lose/LoseMenu");
  // Only a survival level takes its board up again at the round where it was lost.
  if (const auto hint = menu ? menu->Find("Hint") : nullptr)
    hint->SetActive(GameAPP::theBoardType == LevelType::Survival);
  GameAPP::PlaySoundNotPause(Sound::LoseMusic);
  // What the player was holding would otherwise stay in the hand over the menu.
  if (Mouse::Instance) Destroy(Mouse::Instance->theItemOnMouse);
}

void UIMgr::EnterAlmanac(bool changeMusic, bool changeStatus) {
  if (!HasScreen(kAlmanac)) return;
  if (changeStatus) {
    // Camera position and status are noted before they change, so that closing the almanac can
    // restore them. A caller that passes false keeps the values noted earlier.
    GameAPP::CameraLastPoint = Camera::Main()->node->Position();
    GameAPP::gameAppLastStatus = std::exchange(GameAPP::theGameStatus, GameStatus::Almanac);
    // The mini map would draw over the almanac; closing it brings the map back.
    if (GameAPP::miniCamera) GameAPP::miniCamera->node->SetActive(false);
  }
  if (changeMusic) GameAPP::ChangeMusic(MusicType::SelectCard);
  // The almanac is shown at the player's chosen camera size, whatever view the battle had.
  Camera::Main()->size = GameAPP::cameraSize;
  Camera::Main()->leastAspect = 0;
  PlaceAlmanacView(kAlmanac);
}

void UIMgr::EnterAlmanacHelp() {
  constexpr const char* kScreen = "UI/Almanac/AlmanacHelp";
  if (HasScreen(kScreen)) Place(kScreen);
}

// These views are added without clearing anything, and get the same depth shift as the almanac
// itself.
void UIMgr::LookPlant() { PlaceAlmanacView("UI/Almanac/AlmanacPlant"); }
void UIMgr::LookPlant2() { PlaceAlmanacView("UI/Almanac/AlmanacPlant2"); }
void UIMgr::LookZombie() { PlaceAlmanacView("UI/Almanac/AlmanacZombie"); }
