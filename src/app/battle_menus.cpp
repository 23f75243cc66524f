// The pause menu and the lose menu.

#include "app/game_app.h"
#include "app/menus.h"
#include "app/ui_mgr.h"
#include "board/board.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "input/in_game_text.h"
#include "modes/travel_buff_icons.h"
#include "modes/travel_mgr.h"

NAMED_ENUM(PauseAction, AskRestart = 1, AskQuit = 2, Cancel = 4, Restart = 5, Quit = 6, ShowBuffs = 7, HideBuffs = 8,
           Almanac = 9, Resume = 10, NextBuffs = 11);
NAMED_ENUM(LoseBtnType, Quit = 0, Restart = 1, TryAgain = 2);
#include "side/ball_chain.h"

namespace {

void DestroyMap() { Destroy(std::exchange(GameAPP::board, nullptr)); }

void ReenterLevel() { UIMgr::EnterGame(GameAPP::theBoardType, GameAPP::theBoardLevel); }

/// False when the ball-chain game is not running.
bool EndBallChain() {
  if (!BallChain::Instance) return false;
  Destroy(BallChain::Instance->node);
  return true;
}

}  // namespace

void PauseMenuMgr::Created() {
  Instance = this;
  const bool inBattle = !OneOf(GameAPP::theGameStatus, GameStatus::OutGame, GameStatus::OpenOptions);
  lookBuff->SetActive(inBattle && TravelMgr::Instance);
  // Only a survival level keeps its board between rounds, and takes it up again when it is entered.
  if (GameAPP::theBoardType == LevelType::Survival) {
    if (const auto message = checkQuit->Find("Message")) {
      message->Get<Text>()->SetText("要离开这一关吗？\n下次从上一轮结束处继续。");
    }
  }
}

COMPONENT(PauseMenuMgr, Component, FIELD(checkQuit), FIELD(checkRestart), FIELD(btnLookAlmanac), FIELD(btnRestart),
          FIELD(btnQuit), FIELD(backToGame), FIELD(travelBuff), FIELD(lookBuff));

/// A button of the pause menu; `Resume` also closes the dialogs of the main menu. While a question or the buffs are
/// open, the buttons that would leave or restart the battle do not take the pointer.
class PauseMenu_Btn : public ReleaseBtn {
 public:
  PauseAction buttonNumber = PauseAction::Resume;
  Ref<Node> thisMenu;

 private:
  void PlayPressSound() override { GameAPP::PlaySoundNotPause(Sound::GraveButton); }

  void Act() override {
    const Ref<PauseMenuMgr> menu = PauseMenuMgr::Instance;
    switch (buttonNumber) {
      case PauseAction::AskRestart: return Ask(menu->checkRestart);
      case PauseAction::AskQuit: return Ask(menu->checkQuit);
      case PauseAction::Cancel: return CloseQuestions();
      case PauseAction::Restart: return Restart();
      case PauseAction::Quit: return Quit();
      case PauseAction::ShowBuffs: return ShowBuffs(true);
      case PauseAction::HideBuffs: return ShowBuffs(false);
      case PauseAction::Almanac: return OpenAlmanac();
      case PauseAction::Resume: return UIMgr::BackToGame(thisMenu);
      case PauseAction::NextBuffs: return TravelBuffMgr::Instance ? TravelBuffMgr::Instance->NextPage() : void();
    }
  }

  // A question leaves the way back to the game and the settings open.
  static void Ask(Ref<Node> question) {
    question->SetActive(true);
    PauseMenuMgr::Instance->SwitchButtons(false, false);
  }

  static void CloseQuestions() {
    PauseMenuMgr::Instance->checkQuit->SetActive(false);
    PauseMenuMgr::Instance->checkRestart->SetActive(false);
    PauseMenuMgr::Instance->SwitchButtons(true, false);
  }

  static void ShowBuffs(bool shown) {
    CloseQuestions();
    PauseMenuMgr::Instance->travelBuff->SetActive(shown);
    PauseMenuMgr::Instance->lookBuff->SetActive(!shown);
    PauseMenuMgr::Instance->SwitchButtons(!shown, true);
  }

  static void Restart() {
    Board::Instance->ClearTheBoard();
    InGameText::Instance = nullptr;
    Board::Instance->theCurrentSurvivalRound = 1;
    DestroyMap();
    ReenterLevel();
  }

  static void Quit() {
    DestroyMap();
    UIMgr::EnterMainMenu();
  }

  static void OpenAlmanac() {
    if (!UIMgr::HasScreen(UIMgr::kAlmanac)) return;
    UIMgr::EnterAlmanac(false, true);
    GameAPP::canvasUp->SetActive(false);
    GameAPP::canvas->SetActive(false);
    Camera::Main()->node->SetPosition({});
  }
};
COMPONENT(PauseMenu_Btn, ReleaseBtn, FIELD(buttonNumber), FIELD(thisMenu));

void PauseMenuMgr::SwitchButtons(bool on, bool withResume) {
  for (const auto& button : {btnQuit, btnRestart, btnLookAlmanac}) {
    if (const auto control = button->Get<PauseMenu_Btn>()) control->SetEnabled(on);
  }
  if (const auto control = withResume ? backToGame->Get<PauseMenu_Btn>() : nullptr) control->SetEnabled(on);
}

/// A button of the lose menu. Only `TryAgain` keeps a survival level's saved board; after the ball-chain game only
/// `Restart` plays again.
class LoseMenuBtn : public ReleaseBtn {
 public:
  LoseBtnType type = LoseBtnType::Quit;

 private:
  void PlayPressSound() override { GameAPP::PlaySoundNotPause(Sound::GraveButton); }

  void Act() override {
    if (EndBallChain()) return type == LoseBtnType::Restart ? ReenterLevel() : UIMgr::EnterMainMenu();
    if (type != LoseBtnType::TryAgain) Board::Instance->ClearTheBoard();
    DestroyMap();
    type == LoseBtnType::Quit ? UIMgr::EnterMainMenu() : ReenterLevel();
  }
};
COMPONENT(LoseMenuBtn, ReleaseBtn, FIELD(type));
