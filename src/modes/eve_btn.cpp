// The sandbox of the play-as-zombie mode: open it, fill it, store and restore a layout, let it play by itself, and
// save it as the player's own level.

#include "modes/eve_btn.h"

#include "app/game_app.h"
#include "app/save_info.h"
#include "board/board.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "input/card_ui.h"
#include "input/in_game_text.h"
#include "modes/ize_card.h"
#include "modes/ize_mgr.h"
#include "plants/attack/potato_mine.h"
#include "plants/core/create_plant.h"
#include "plants/core/plant.h"

namespace {

constexpr int kSandbox = 1, kSandboxSide = 5, kGloomHealth = 2000, kLightLevel = 3;
// The values of buttonNumber, counted from 0. That field is registered with the component, so a
// new action belongs at the end: one put in the middle would shift the meaning of the numbers
// after it.
enum Action {
  kOpen,
  kSpawner,
  kStore,
  kRestore,
  kFill,
  kAuto,
  kPlantLibrary,
  kBalance,
  kSaveFile,
  kZombieLibrary,
  kSelectAll
};

bool IsGloom(PlantType kind) {
  using enum PlantType;
  return OneOf(kind, GloomShroom, FireGloom, IceGloom, UltimateGloom);
}

// Returns a list of its own without doomed plants, so a caller can kill plants while going through
// it.
RefList<Plant> LivePlants() {
  return Board::Instance->plantArray.Where([](Ref<Plant> plant) { return plant && !plant->IsDoomed(); });
}

void SetLabel(Ref<Node> button, std::string_view label) {
  for (int child = 0; child < std::min(2, button->ChildCount()); ++child) {
    if (const auto text = button->Child(child)->Get<Text>()) text->SetText(label);
  }
}

/// The node itself first, then each child in order, depth first.
void EachCard(Ref<Node> node, const std::function<void(Ref<IZECard>)>& visit) {
  if (const auto card = node->Get<IZECard>()) visit(card);
  for (const Ref<Node> child : node->Children()) EachCard(child, visit);
}

}  // namespace

void EveBtn::FirstFrame() {
  originPosition = rectTransform->AnchoredPosition();
  // Outside the sandbox level the opening button hides itself.
  if (buttonNumber == kOpen && !(GameAPP::theBoardType == LevelType::IZ && GameAPP::theBoardLevel == kSandbox)) {
    node->SetActive(false);
  }
  if (buttonNumber == kBalance) ShowBalance();
}

void EveBtn::PointerPress() {
  GameAPP::PlaySoundNotPause(Sound::GraveButton, 0.5f);
  Dip();
}

void EveBtn::PointerClick() {
  UIBtn::PointerClick();
  // Act and several of its actions use the board without a test of their own, so this check has to
  // stay in front of them.
  if (Board::Instance) Act();
}

void EveBtn::Act() {
  switch (buttonNumber) {
    case kOpen: return OpenEveGame();
    case kSpawner: return StartEveGame();
    case kStore: return SaveThePlant();
    case kRestore: return LoadPlants();
    case kFill: return SetPlant();
    case kAuto: return AutoGame();
    case kPlantLibrary: return IZEMgr::ToggleLibrary(cards, zombieCards);
    case kBalance: Board::Instance->isEveBalanced = !Board::Instance->isEveBalanced; return ShowBalance();
    // Also stores the layout in memory, so that a later restore brings back what was written to
    // the file.
    case kSaveFile: SaveCustomIZ(); return SaveThePlant();
    case kZombieLibrary: return IZEMgr::ToggleLibrary(zombieCards, cards);
    case kSelectAll: return SelectCard(node->Parent());
    default: return;
  }
}

void EveBtn::ShowBalance() { SetLabel(node, BalanceLabel(Board::Instance && Board::Instance->isEveBalanced)); }

void EveBtn::OpenEveGame() {
  const Ref<Board> board = Board::Instance;
  if (!board) return;
  board->isEveStarted = true;
  for (const auto plant : LivePlants()) {
    if (!IsGloom(plant->thePlantType)) continue;
    plant->thePlantHealth = plant->thePlantMaxHealth = kGloomHealth;
    plant->UpdateHealthText();
  }
  for (auto& column : board->boxInfos) {
    for (BoxInfo& cell : column) cell.currentLightLevel = kLightLevel;
  }
  if (const Ref<Node> row = node->Parent()) {
    // Starts at 1: the first child of the row keeps its state, and the others appear once the
    // sandbox is open.
    for (int sibling = 1; sibling < row->ChildCount(); ++sibling) row->Child(sibling)->SetActive(true);
  }
  if (const auto hud = IZEMgr::Instance) {
    if (hud->shovel) hud->shovel->SetActive(true);
    if (hud->glove) hud->glove->SetActive(true);
  }
}

void EveBtn::StartEveGame() {
  if (Board::Instance) Board::Instance->isEveStart = !Board::Instance->isEveStart;
}

// Holds one layout, and each call replaces the last. Only cell and kind are kept, so restored
// plants come back without their former health.
void EveBtn::SaveThePlant() {
  GameAPP::plantEVE.clear();
  for (const auto plant : LivePlants()) {
    GameAPP::plantEVE.push_back({plant->thePlantRow, plant->thePlantColumn, plant->thePlantType});
  }
}

void EveBtn::LoadPlants() {
  for (const auto plant : LivePlants()) plant->Die();
  for (const GameAPP::EVEPlant& stored : GameAPP::plantEVE) {
    const auto plant = CreatePlant::SetPlant(stored.column, stored.row, stored.type, {.isFreeSet = true});
    // A restored mine has its countdown cleared instead of starting it anew.
    if (const auto mine = plant.As<PotatoMine>()) mine->attributeCountdown = 0;
  }
}

// Fills only cells without a plant, in the first five columns and at most five rows. A board of
// three rows gets up to 15 plants, and what the player has set stays.
void EveBtn::SetPlant() {
  const Ref<Board> board = Board::Instance;
  if (!board) return;
  for (int column = 0; column < kSandboxSide; ++column) {
    for (int row = 0; row < std::min(kSandboxSide, board->rowNum); ++row) {
      if (board->boxInfos[column][row].plants.empty()) board->SetEvePlants(column, row, false);
    }
  }
}

void EveBtn::AutoGame() {
  if (!Board::Instance) return;
  // Switches both flags on, unlike the spawner button, which toggles its flag. The layout is
  // stored at the same moment, so it can be restored after the run.
  Board::Instance->isEveStart = Board::Instance->isAutoEve = true;
  SaveThePlant();
}

void EveBtn::SaveCustomIZ() {
  const Ref<Board> board = Board::Instance;
  IZData data{.theSun = board->theSun, .dropSunPerPlant = board->izDropCount};
  for (const auto plant : LivePlants()) {
    data.plants.push_back({.thePlantColumn = plant->thePlantColumn,
                           .thePlantRow = plant->thePlantRow,
                           .thePlantType = plant->thePlantType});
  }
  if (const auto hud = IZEMgr::Instance) {
    for (const Ref<CardUI> card : hud->cardOnBank) {
      // The bank may hold other cards; only those of zombies go into the level, in bank order.
      if (const auto zombieCard = card.As<IZECard>()) data.zombietTypes.push_back(zombieCard->theZombieType);
    }
  }
  if (!SaveInfo::SaveCustomIZData(data)) return InGameText::Show("保存失败：无法写入存档文件夹", 20);
  InGameText::Show(
      "保存成功，前往我是僵尸的自定义关卡游玩\n自定义允许使用的僵尸为当前卡槽上的僵尸，初始阳光数为当前阳光\n"
      "自定义关卡信息在存档文件夹下的CustomIZ.json",
      20);
}

void EveBtn::SelectCard(Ref<Node> library) {
  const auto hud = IZEMgr::Instance;
  const Ref<Node> grid = library ? library->Find("Grid") : nullptr;
  if (!hud || !grid) return;
  EachCard(grid, [&](Ref<IZECard> card) {
    // A card is marked only if the bank accepted it. Those refused stay unmarked and are offered
    // again on the next click, while marked ones are skipped and can't be added twice.
    if (!card->isSelected && hud->AddCardToBank(card)) card->isSelected = true;
  });
}

COMPONENT(EveBtn, UIBtn, FIELD(buttonNumber), FIELD(cards), FIELD(zombieCards));
