// Stand-ins that give way to the real definitions. Delete this file once UIMgr is built.

#include "app/ui_mgr.h"

// clang-format off
[[gnu::weak]] void UIMgr::EnterGame(LevelType levelType, int levelNumber) { NotBuilt("UIMgr::EnterGame"); }
[[gnu::weak]] void UIMgr::EnterTravelGame(LevelType levelType, int levelNumber, int theRound, bool round) { NotBuilt("UIMgr::EnterTravelGame"); }
[[gnu::weak]] void UIMgr::EnterBallChain(LevelType levelType, int levelNumber) { NotBuilt("UIMgr::EnterBallChain"); }
[[gnu::weak]] void UIMgr::EVEAuto(int road) { NotBuilt("UIMgr::EVEAuto"); }
// The braces give the enum's zero value, which the caller cannot tell from a real answer.
[[gnu::weak]] SceneType UIMgr::GetSceneType(LevelType theLevelType, int theLevelNumber) { NotBuilt("UIMgr::GetSceneType"); return {}; }
[[gnu::weak]] void UIMgr::EnterMainMenu() { NotBuilt("UIMgr::EnterMainMenu"); }
[[gnu::weak]] void UIMgr::EnterAdvantureMenu() { NotBuilt("UIMgr::EnterAdvantureMenu"); }
[[gnu::weak]] void UIMgr::EnterChallengeMenu() { NotBuilt("UIMgr::EnterChallengeMenu"); }
[[gnu::weak]] void UIMgr::EnterIZEMenu() { NotBuilt("UIMgr::EnterIZEMenu"); }
[[gnu::weak]] void UIMgr::EnterSurvivalEMenu() { NotBuilt("UIMgr::EnterSurvivalEMenu"); }
[[gnu::weak]] void UIMgr::EnterExploreMenu() { NotBuilt("UIMgr::EnterExploreMenu"); }
[[gnu::weak]] void UIMgr::EnterTravelAdv() { NotBuilt("UIMgr::EnterTravelAdv"); }
// Opens the list of runs rather than a round; only the empty parameter list sets it apart from the
// overload above.
[[gnu::weak]] void UIMgr::EnterTravelGame() { NotBuilt("UIMgr::EnterTravelGame"); }
[[gnu::weak]] void UIMgr::EnterTravelChallenge() { NotBuilt("UIMgr::EnterTravelChallenge"); }
[[gnu::weak]] void UIMgr::EnterCustomMenu() { NotBuilt("UIMgr::EnterCustomMenu"); }
[[gnu::weak]] void UIMgr::EnterAchievement() { NotBuilt("UIMgr::EnterAchievement"); }
[[gnu::weak]] void UIMgr::EnterOptionMenu() { NotBuilt("UIMgr::EnterOptionMenu"); }
[[gnu::weak]] void UIMgr::EnterHelpMenu() { NotBuilt("UIMgr::EnterHelpMenu"); }
[[gnu::weak]] void UIMgr::EnterGarden() { NotBuilt("UIMgr::EnterGarden"); }
[[gnu::weak]] void UIMgr::EnterCar() { NotBuilt("UIMgr::EnterCar"); }
// Returns an empty reference, so a caller that wants to write the notice's text has no `MenuText`
// to write to.
[[gnu::weak]] Ref<MenuText> UIMgr::EnterOtherMenu() { NotBuilt("UIMgr::EnterOtherMenu"); return {}; }
// The default `PausePlace::Battle` stands in the class; giving it again here would be a compile
// error.
[[gnu::weak]] void UIMgr::EnterPauseMenu(PausePlace place) { NotBuilt("UIMgr::EnterPauseMenu"); }
[[gnu::weak]] void UIMgr::BackToGame(Ref<Node> menu) { NotBuilt("UIMgr::BackToGame"); }
// `obj` is not destroyed here, unlike what the declaration promises for the real method.
[[gnu::weak]] void UIMgr::EnterLoseMenu(Ref<Node> obj) { NotBuilt("UIMgr::EnterLoseMenu"); }
[[gnu::weak]] void UIMgr::EnterAlmanac(bool changeMusic, bool changeStatus) { NotBuilt("UIMgr::EnterAlmanac"); }
[[gnu::weak]] void UIMgr::EnterAlmanacHelp() { NotBuilt("UIMgr::EnterAlmanacHelp"); }
[[gnu::weak]] void UIMgr::LookPlant() { NotBuilt("UIMgr::LookPlant"); }
[[gnu::weak]] void UIMgr::LookPlant2() { NotBuilt("UIMgr::LookPlant2"); }
[[gnu::weak]] void UIMgr::LookZombie() { NotBuilt("UIMgr::LookZombie"); }
// Private, and reached through `EnterGame` for levels of type IZ, after the canvas is cleared and
// the level is set.
[[gnu::weak]] void UIMgr::EnterIZGame(int levelNumber) { NotBuilt("UIMgr::EnterIZGame"); }
[[gnu::weak]] std::string UIMgr::GetMapName(LevelType theLevelType, int theLevelNumber) { NotBuilt("UIMgr::GetMapName"); return {}; }
// The braces mean an empty optional here, not an optional that holds an empty string.
[[gnu::weak]] std::optional<std::string> UIMgr::GetTowerDefenceMap(int theLevelNumber) { NotBuilt("UIMgr::GetTowerDefenceMap"); return {}; }
[[gnu::weak]] void UIMgr::MenuNormalSettings() { NotBuilt("UIMgr::MenuNormalSettings"); }
[[gnu::weak]] void UIMgr::ClearCanvas() { NotBuilt("UIMgr::ClearCanvas"); }
