#pragma once

#include "app/prelude.h"

class MenuText;

/// Where the pause menu is opened: over a battle, or over the main menu as its settings.
enum class PausePlace { Battle, MainMenu };

/// Moves between the game's screens.
class UIMgr {
 public:
  // Levels.
  static void EnterGame(LevelType levelType, int levelNumber);
  /// One round of a travel run.
  static void EnterTravelGame(LevelType levelType, int levelNumber, int theRound, bool round);
  static void EnterBallChain(LevelType levelType, int levelNumber);
  /// The sandbox's self-playing demonstration, on one row.
  static void EVEAuto(int road);
  static SceneType GetSceneType(LevelType theLevelType, int theLevelNumber);

  // Menus.
  /// Whether a screen's template exists. One that does not is reported as not built.
  static bool HasScreen(std::string_view path);
  static void EnterMainMenu();
  /// The list that the last level belongs to.
  static void EnterAdvantureMenu();
  static void EnterChallengeMenu();
  static void EnterIZEMenu();
  static void EnterSurvivalEMenu();
  static void EnterExploreMenu();
  static void EnterTravelAdv();
  /// The list of travel runs.
  static void EnterTravelGame();
  static void EnterTravelChallenge();
  static void EnterCustomMenu();
  static void EnterAchievement();
  static void EnterOptionMenu();
  static void EnterHelpMenu();
  static void EnterGarden();
  static void EnterCar();

  // Dialogs.
  /// A notice, whose text the caller writes.
  static Ref<MenuText> EnterOtherMenu();
  static void EnterPauseMenu(PausePlace place = PausePlace::Battle);
  static void BackToGame(Ref<Node> menu);
  /// Ends the battle as lost, destroying `obj` first.
  static void EnterLoseMenu(Ref<Node> obj = {});

  // The almanac.
  static constexpr const char* kAlmanac = "UI/Almanac/Almanac";
  static void EnterAlmanac(bool changeMusic, bool changeStatus);
  static void EnterAlmanacHelp();
  static void LookPlant();
  static void LookPlant2();
  static void LookZombie();

 private:
  static void EnterIZGame(int levelNumber);
  static std::string GetMapName(LevelType theLevelType, int theLevelNumber);
  static std::optional<std::string> GetTowerDefenceMap(int theLevelNumber);
  static void EnterLevelList(std::string_view path);
  static void MenuNormalSettings();
  static void ClearCanvas();
};
