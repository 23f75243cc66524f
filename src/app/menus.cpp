// The main menu, the level lists and the small screens between them.

#include "app/menus.h"

#include "app/game_app.h"
#include "app/save_info.h"
#include "app/ui_mgr.h"
#include "engine/animation/animator.h"
#include "engine/platform/host.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "levels/init_board.h"

NAMED_ENUM(MainMenuAction, Adventure = 0, Challenge = 1, PlayAsZombie = 2, Survival = 3, OtherPage = 4, Almanac = 5,
           Garden = 6, Achievements = 7, Settings = 8, Credits = 9, Quit = 10, Options = 11, Explore = 12, Car = 13,
           TravelRun = 14, TravelAdventure = 15, TravelRuns = 16, TravelChallenge = 17);

namespace {

constexpr int kLevelsInWorld = 9;

bool IsCompleted(LevelType type, int level) {
  // The editor's button stands for the map made with it.
  constexpr int kEditor = static_cast<int>(ChallengeLevel::CustomMapEditor);
  switch (type) {
    case LevelType::Advanture: return GameAPP::advLevelCompleted[level];
    case LevelType::Challenge: return GameAPP::clgLevelCompleted[level == kEditor ? level + 1 : level];
    case LevelType::IZ: return GameAPP::gameLevelCompleted[level];
    case LevelType::Survival: return GameAPP::survivalLevelCompleted[level];
    case LevelType::Explore: return GameAPP::exploreLevelCompleted.contains(level);
    case LevelType::TravelAdvanture: return GameAPP::travelLevelCompleted.contains(level);
  }
  return false;
}

}  // namespace

void ReleaseBtn::PointerPress() {
  PlayPressSound();
  Dip();
}

void ReleaseBtn::PointerRelease() {
  Rest();
  Act();
}

COMPONENT(ReleaseBtn, UIBtn);

/// A button of the title screen, asleep while a dialog lies over it.
class MainMenu_Btn : public ReleaseBtn {
 public:
  MainMenuAction buttonNumber = MainMenuAction::Adventure;
  Ref<Node> thisMenu;

  bool TakesPointer() const override { return GameAPP::theGameStatus == GameStatus::OutGame; }
  void PointerEnter() override {
    ReleaseBtn::PointerEnter();
    GameAPP::PlaySound(Sound::Bleep);
  }

 private:
  using enum MainMenuAction;

  void PlayPressSound() override {
    GameAPP::PlaySound(buttonNumber >= OtherPage && buttonNumber <= Quit ? Sound::Tap : Sound::GraveButton);
  }

  void Act() override {
    if (!TakesPointer()) return;
    if (OneOf(buttonNumber, OtherPage, Explore) && !GameAPP::advLevelCompleted[GameAPP::kAdventureLevels]) {
      return UIMgr::EnterOtherMenu()->UpdateText("通关冒险模式45关后解锁");
    }
    if (buttonNumber == Almanac && !UIMgr::HasScreen(UIMgr::kAlmanac)) return;
    // The other screens clear the canvases themselves, or lie over the menu.
    if (OneOf(buttonNumber, Challenge, PlayAsZombie, Survival, Almanac, Credits) || buttonNumber >= TravelAdventure) {
      Destroy(thisMenu);
    }
    Open();
  }

  void Open() const {
    switch (buttonNumber) {
      case Adventure: return UIMgr::EnterGame(LevelType::Advanture, GameAPP::advantureLevel);
      case Challenge: return UIMgr::EnterChallengeMenu();
      case PlayAsZombie: return UIMgr::EnterIZEMenu();
      case Survival: return UIMgr::EnterSurvivalEMenu();
      case OtherPage: GameAPP::TravelMenu = !GameAPP::TravelMenu; return UIMgr::EnterMainMenu();
      case Almanac: return UIMgr::EnterAlmanac(true, true);
      case Garden: return UIMgr::EnterGarden();
      case Achievements: return UIMgr::EnterAchievement();
      case Settings:
        GameAPP::theGameStatus = GameStatus::OpenOptions;
        return UIMgr::EnterPauseMenu(PausePlace::MainMenu);
      case Credits: return UIMgr::EnterHelpMenu();
      case Quit: return Host::Quit();
      case Options: return UIMgr::EnterOptionMenu();
      case Explore: return UIMgr::EnterExploreMenu();
      case Car: return UIMgr::EnterCar();
      case TravelRun: return UIMgr::EnterGame(LevelType::Survival, static_cast<int>(SurvivalLevel::Travel));
      case TravelAdventure: return UIMgr::EnterTravelAdv();
      case TravelRuns: return UIMgr::EnterTravelGame();
      case TravelChallenge: return UIMgr::EnterTravelChallenge();
    }
  }
};
COMPONENT(MainMenu_Btn, ReleaseBtn, FIELD(buttonNumber), FIELD(thisMenu));

/// Holds the camera and the status while the title screen is up.
class MainMenu_Mgr : public Component {
 public:
  void PhysicsStep() override {
    Camera::Main()->node->SetPosition({});
    if (GameAPP::theGameStatus != GameStatus::OpenOptions) GameAPP::theGameStatus = GameStatus::OutGame;
  }
  void AnimOver() { Destroy(node->Get<Animator>()); }
};
COMPONENT(MainMenu_Mgr, Component, EVENT(AnimOver));

/// Shows the player's name.
class PlayerName : public Component {
 public:
  Ref<Text> textMesh;

  void Frame() override { textMesh->SetText(GameAPP::playerName); }
};
COMPONENT(PlayerName, Component, FIELD(textMesh));

/// One half of the next adventure level's number: its world when `big`, else its place in that world.
class AdvantureLevelText : public Component {
 public:
  bool big = false;
  Ref<Text> textMesh;

  void FirstFrame() override {
    const int index = GameAPP::advantureLevel - 1;
    textMesh->SetText(std::to_string((big ? index / kLevelsInWorld : index % kLevelsInWorld) + 1));
  }
};
COMPONENT(AdvantureLevelText, Component, FIELD(big), FIELD(textMesh));

/// Opens one of two web pages, an address or the name of a page of the game's own documentation, when a press on it
/// is released. It is no button: it neither sounds nor dips.
class OpenUrl : public Component {
 public:
  std::string url, url2;
  int type = 0;

  void PointerRelease() override { Start(OpenNextFrame()); }

 private:
  Sequence OpenNextFrame() {
    co_await NextFrame();
    const std::string& page = type != 0 ? url2 : url;
    page.starts_with("https://") || page.starts_with("http://") ? Host::OpenUrl(page) : Host::OpenDocument(page);
  }
};
COMPONENT(OpenUrl, Component, FIELD(url), FIELD(url2), FIELD(type));

void ClgLevelMgr::ChangePage(int page) {
  currentPage = page;
  for (int i = 0; i < node->ChildCount(); ++i) node->Child(i)->SetActive(i == page);
}

COMPONENT(ClgLevelMgr, Component);

/// A level in a list, or that list's way back or to another page.
class Advanture_Btn : public ReleaseBtn {
 public:
  static constexpr int kBack = -1, kNextPage = -2, kPreviousPage = -3;

  LevelType levelType = LevelType::Advanture;
  int buttonNumber = kBack;
  Ref<ClgLevelMgr> levelCtrl;
  bool limInMobile = false;

  void Created() override {
    if (node->name == "Window") rectTransform = node->Parent()->GetOrAdd<Rect>();
    ReleaseBtn::Created();
    if (buttonNumber > 0) node->Child(kTrophy)->SetActive(IsCompleted(levelType, buttonNumber));
  }

 private:
  static constexpr int kTrophy = 1, kLastPage = 2;

  void PlayPressSound() override { GameAPP::PlaySound(Sound::ButtonClick); }

  void Act() override {
    if (buttonNumber == kBack) return UIMgr::EnterMainMenu();
    if (buttonNumber == kNextPage) return TurnPage(1);
    if (buttonNumber == kPreviousPage) return TurnPage(-1);
    if (limInMobile) return UIMgr::EnterOtherMenu()->UpdateText("此关卡仅对PC端开放");
    UIMgr::EnterGame(levelType, buttonNumber);
  }

  void TurnPage(int step) const {
    const int last = std::min(kLastPage, levelCtrl->node->ChildCount() - 1);
    levelCtrl->ChangePage(std::clamp(levelCtrl->currentPage + step, 0, last));
  }
};
COMPONENT(Advanture_Btn, ReleaseBtn, FIELD(levelType), FIELD(buttonNumber), FIELD(levelCtrl), FIELD(limInMobile));

/// Hides a level's tile until the level before it is won.
class CheckAdv : public Component {
 public:
  int theLevel = 0;
  bool travel = false;

  void FirstFrame() override {
    theLevel = node->Child(1)->Get<Advanture_Btn>()->buttonNumber;
    const LevelType type = travel ? LevelType::TravelAdvanture : LevelType::Advanture;
    if (theLevel >= 2 && !IsCompleted(type, theLevel - 1)) node->SetActive(false);
  }
};
COMPONENT(CheckAdv, Component, FIELD(travel));

/// Shows a survival level's best round.
class EndlessMgr : public Component {
 public:
  int theLevel = 0;

  void Created() override {
    const int best = SaveInfo::GetMaxRound(theLevel);
    if (best <= 0) return;
    const Ref<Node> badge = node->Child(2);
    badge->SetActive(true);
    badge->GetInTree<Text>()->SetText(fmt::format("{}轮", best));
  }
};
COMPONENT(EndlessMgr, Component, FIELD(theLevel));

/// Turns a page of a list of any length.
class PageBtn : public UIBtn {
 public:
  bool next = false;
  int maxPage = 1;
  Ref<ClgLevelMgr> clgLevel;

  void PointerClick() override {
    UIBtn::PointerClick();
    clgLevel->ChangePage(std::clamp(clgLevel->currentPage + (next ? 1 : -1), 0, maxPage));
  }
};
COMPONENT(PageBtn, UIBtn, FIELD(next), FIELD(maxPage), FIELD(clgLevel));

/// Leads from a menu's index to one of its pages.
class FirstBtns : public UIBtn {
 public:
  Ref<Node> pageToOpen, firstBtns;

  void PointerClick() override {
    UIBtn::PointerClick();
    pageToOpen->SetActive(true);
    firstBtns->SetActive(false);
  }
};
COMPONENT(FirstBtns, UIBtn, FIELD(pageToOpen), FIELD(firstBtns));

/// Leads from the page that it lies on back to the index.
class BackToIndex : public UIBtn {
 public:
  Ref<Node> firstBtns;

  void PointerClick() override {
    UIBtn::PointerClick();
    firstBtns->SetActive(true);
    node->Parent()->SetActive(false);
  }
};
COMPONENT(BackToIndex, UIBtn, FIELD(firstBtns));

/// Leaves an almanac page for the almanac's help.
class AlmanacBtn : public NormalBtn {
 public:
  void PointerClick() override {
    NormalBtn::PointerClick();
    UIMgr::EnterAlmanacHelp();
    Destroy(node->Parent());
  }
};
COMPONENT(AlmanacBtn, NormalBtn);

/// An answer to the warning before a level: go on, or quit the game.
class WarningBtn : public UIBtn {
 public:
  bool confirm = false;

  void PointerClick() override {
    UIBtn::PointerClick();
    if (!confirm) return Host::Quit();
    InitBoard::Instance->ContinueLevel();
    Destroy(node->Parent());
  }
};
COMPONENT(WarningBtn, UIBtn, FIELD(confirm));

/// The credits, which any click leaves.
class ThanksMenu : public Component {
 public:
  void Frame() override {
    if (!Input::ButtonDown()) return;
    Destroy(node);
    UIMgr::EnterMainMenu();
  }
};
COMPONENT(ThanksMenu, Component);
