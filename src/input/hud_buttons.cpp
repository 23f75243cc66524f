// The buttons of the battle's interface, which the garden and the level editor borrow.

#include "app/buttons.h"
#include "app/game_app.h"
#include "app/ui_mgr.h"
#include "board/board.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "input/camera_follow.h"
#include "input/chooser.h"
#include "input/in_game_text.h"
#include "input/in_game_ui_mgr.h"
#include "input/mouse.h"
#include "input/tools.h"
#include "levels/init_board.h"
#include "modes/ize_mgr.h"
#include "side/custom_block_mgr.h"
#include "side/garden_ui.h"

// PointerPress compares these numbers by order, so the number given to a new action also decides
// its sound.
NAMED_ENUM(HudAction, Leave = 0, Pause = 1, Reselect = 2, SlowMotion = 3, ReleaseZombies = 4, HideMiniMap = 5,
           ShowMiniMap = 6, Almanac = 7, ZoomOut = 8, FlipDrag = 9, SaveLevel = 10, NextScene = 11, LeaveGarden = 12,
           Chooser = 13, PlantHealth = 14, ZombieHealth = 15, LookAtLawn = 16, NextPage = 17, PreviousPage = 18,
           SwitchGlove = 19);

namespace {

constexpr float kSlowScale = 0.2f;
constexpr float kReleaseDelay = 3;
constexpr float kWidestView = 12;

struct EditorScene {
  SceneType type;
  std::string_view label;
};

/// In the order in which the editor's button goes through them.
constexpr EditorScene kEditorScenes[] = {
    {SceneType::BigDay, "目标场景：大地图"},   {SceneType::Day, "目标场景：白天"},
    {SceneType::Day_6, "目标场景：6路白天"},   {SceneType::Night, "目标场景：黑夜"},
    {SceneType::Night_6, "目标场景：6路黑夜"}, {SceneType::Pool, "目标场景：泳池"},
    {SceneType::NightPool, "目标场景：浓雾"},  {SceneType::Roof, "目标场景：屋顶"},
    {SceneType::Test_green, "目标场景：绿幕"},
};

// The last scene wraps round to the first. A scene missing from the table also leads to the first,
// because the search then ends at the table's end and the distance is 0.
const EditorScene& SceneAfter(SceneType current) {
  const auto found = std::ranges::find(kEditorScenes, current, &EditorScene::type);
  return std::end(kEditorScenes) - found > 1 ? found[1] : kEditorScenes[0];
}

bool PointerHoldsItem() { return Mouse::Instance && Mouse::Instance->theItemOnMouse; }

void Leave() {
  // On an isIZ board this button pauses and never tears the board down, and outside play it does
  // nothing there.
  if (Board::Instance && Board::Instance->isIZ) {
    if (GameAPP::InGame() && IZEMgr::Instance) IZEMgr::Instance->PauseGame();
    return;
  }
  Destroy(GameAPP::board);
  UIMgr::EnterMainMenu();
}

void LeaveGarden() {
  // The garden cannot be left while a plant is on the wheelbarrow; the player gets a message
  // instead.
  if (GardenUI::Instance && GardenUI::Instance->plantOnWheel) return InGameText::Show("请先将手推车中的植物放下", 5);
  UIMgr::EnterMainMenu();
}

void ToggleSlowMotion() {
  // Any speed other than 0.2 drops to 0.2, and the next call returns to the player's chosen
  // gameSpeed, not to 1. The exact comparison works because the scale was set from the same
  // constant.
  if (GameAPP::InGame()) Clock::SetScale(Clock::Scale() != kSlowScale ? kSlowScale : GameAPP::gameSpeed);
}

void OpenAlmanac() {
  if (!UIMgr::HasScreen(UIMgr::kAlmanac)) return;
  UIMgr::EnterAlmanac(false, true);
  GameAPP::canvasUp->SetActive(false);
  Camera::Main()->node->SetPosition({});
}

void ZoomOut() {
  float& size = Camera::Main()->size;
  // Each press widens the view by one until it reaches 12, then the next returns to the usual
  // size. From 11.5 it still goes to 12.5 before it turns back.
  size = size < kWidestView ? size + 1 : GameAPP::cameraSize;
  // The position is adjusted after the size, since what the camera takes in has just changed.
  if (CamaraFollowMouse::Instance) CamaraFollowMouse::Instance->AdjustCameraPosition();
}

}  // namespace

/// A button that does what its number says, unless the pointer is carrying something.
class InGameBtn : public UIBtn {
 public:
  HudAction buttonNumber = HudAction::Leave;
  Ref<Node> lamp;  // of a switch: lit while it is on
  // What the pointer held when it came over the button. Leaving and pressing go by this, so a
  // button that never lit up is not put back to rest and makes no sound.
  bool existItemOnMouse = false;

  void Created() override {
    UIBtn::Created();
    const bool editing = Board::Instance && Board::Instance->boardTag.isEditor;
    // These two belong to the level editor, so elsewhere the button removes itself. The board has
    // to exist before the button is created, or the editor would lose them as well.
    if (OneOf(buttonNumber, HudAction::SaveLevel, HudAction::NextScene) && !editing) Destroy(node);
  }
  void Frame() override {
    // The key does not ask what the pointer carries, so slow motion can be switched with an item
    // in hand, which a click would refuse.
    if (buttonNumber == HudAction::SlowMotion && Input::KeyDown(Key::Digit3)) ToggleSlowMotion();
    if (lamp) lamp->SetActive(IsSwitchedOn());
  }
  void PointerEnter() override {
    existItemOnMouse = PointerHoldsItem();
    if (!existItemOnMouse) UIBtn::PointerEnter();
  }
  void PointerLeave() override {
    if (!existItemOnMouse) Rest();
  }
  void PointerPress() override {
    if (existItemOnMouse) return;
    using enum HudAction;
    // LookAtLawn is 16, so actions 16 to 19 get the light tap together with the three named ones;
    // the rest sound heavier.
    const bool light = OneOf(buttonNumber, Reselect, ReleaseZombies, Almanac) || buttonNumber >= LookAtLawn;
    GameAPP::PlaySound(light ? Sound::Tap : Sound::GraveButton);
    Dip();
  }
  void PointerClick() override {
    // Asked again instead of using existItemOnMouse, because the pointer may have taken or dropped
    // something since it came over.
    if (PointerHoldsItem()) return;
    // The pointer is still over it, so it stays lit until the pointer leaves.
    Settle();
    // Comes last because the action may destroy the board or switch this very button off.
    Act();
  }

 private:
  void Act() {
    switch (buttonNumber) {
      case HudAction::Leave: return Leave();
      // Pausing has an effect only during play, so the button is harmless while cards are being
      // chosen.
      case HudAction::Pause: return GameAPP::InGame() ? InGameUIMgr::Instance->PauseGame() : void();
      case HudAction::Reselect: return InGameUIMgr::Instance->ReselectCards();
      case HudAction::SlowMotion: return ToggleSlowMotion();
      case HudAction::ReleaseZombies: return ReleaseZombies();
      case HudAction::HideMiniMap: return SetMiniMap(false);
      case HudAction::ShowMiniMap: return SetMiniMap(true);
      case HudAction::Almanac: return OpenAlmanac();
      case HudAction::ZoomOut: return ZoomOut();
      case HudAction::FlipDrag: GameAPP::mouseFlip = !GameAPP::mouseFlip; return;
      case HudAction::SaveLevel: return CustomBlockMgr::SaveBlockData();
      case HudAction::NextScene: return NextScene();
      case HudAction::LeaveGarden: return LeaveGarden();
      case HudAction::Chooser: return InGameUIMgr::Instance->ToggleChooser();
      case HudAction::PlantHealth: return Board::Instance->ShowPlantHealth();
      case HudAction::ZombieHealth: return Board::Instance->ShowZombieHealth();
      case HudAction::LookAtLawn: return InitBoard::Instance->LookLawn();
      case HudAction::NextPage: return CardPage::Instance->NextPage();
      case HudAction::PreviousPage: return CardPage::Instance->LastPage();
      case HudAction::SwitchGlove:
        if (GloveMgr::Instance) GloveMgr::Instance->SwitchStatus();
        return;
    }
  }

  bool IsSwitchedOn() const {
    switch (buttonNumber) {
      case HudAction::SlowMotion: return Clock::Scale() == kSlowScale;
      // No state to ask for: SetMiniMap gives the button this number just while the map is shown,
      // so the number itself means on.
      case HudAction::HideMiniMap: return true;
      case HudAction::FlipDrag: return GameAPP::mouseFlip;
      case HudAction::PlantHealth: return Board::Instance && Board::Instance->showPlantHealth;
      case HudAction::ZombieHealth: return Board::Instance && Board::Instance->showZombieHealth;
      default: return false;
    }
  }

  void ReleaseZombies() {
    if (!GameAPP::InGame()) return;
    Board::Instance->allowSummonZombie = true;
    // Besides allowing zombies, this cuts the wait for the next wave to 3 seconds, whatever was
    // left of it.
    Board::Instance->newZombieWaveCountDown = kReleaseDelay;
    // The button hides once used, so the countdown cannot be set again by pressing it repeatedly.
    node->SetActive(false);
  }

  void SetMiniMap(bool shown) {
    // The camera goes off along with the picture it feeds, and on again with it.
    GameAPP::miniCamera->node->SetActive(shown);
    InGameUIMgr::Instance->MiniMap->SetActive(shown);
    // One button serves both ways: its number flips, so the next click does the opposite.
    buttonNumber = shown ? HudAction::HideMiniMap : HudAction::ShowMiniMap;
  }

  void NextScene() {
    if (!CustomData::Instance) return;
    const EditorScene& next = SceneAfter(CustomData::Instance->sceneType);
    // Only the choice is recorded here and shown on the label; the lawn on screen stays as it is.
    CustomData::Instance->sceneType = next.type;
    // There may be several texts under this node, and all of them must carry the same words.
    for (const auto label : node->Find("SceneText")->GetAllInTree<Text>()) label->SetText(next.label);
  }
};
COMPONENT(InGameBtn, UIBtn, FIELD(buttonNumber), FIELD(lamp));

/// Ends the choice of cards.
class StartGameBtn : public UIBtn {
 public:
  Ref<Node> glow;
  // Set once RemoveUI has accepted; later releases then do nothing but put the button back to
  // rest.
  bool clicked = false;

  void PointerEnter() override {
    UIBtn::PointerEnter();
    glow->SetActive(true);
  }
  void PointerLeave() override {
    Rest();
    glow->SetActive(false);
  }
  void PointerPress() override {
    GameAPP::PlaySound(Sound::Tap);
    Dip();
  }
  // Left empty because PointerRelease does the work; acting here as well would start the game
  // twice for one press.
  void PointerClick() override {}
  // A press that began on it counts wherever it is let go.
  void PointerRelease() override {
    Rest();
    if (clicked) return;
    // The choice is stored before the chooser is taken away, and stored afresh on a later try if
    // RemoveUI refuses.
    InGameUIMgr::Instance->RememberCards();
    // Refused while the chooser slides away for a look at the lawn: the button must still work on the way back.
    clicked = InitBoard::Instance->RemoveUI();
  }
};
COMPONENT(StartGameBtn, UIBtn, FIELD(glow));
