/*
 * Keeps the battle's interface in step with the board: each frame rewrites the sun count if it
 * changed and turns the pause keys into pausing or resuming. The rest manages the card bank, whose
 * slots fill from index 0 upward. Seat records a card in a slot, SendTo hangs it from that slot's
 * node, and MoveCard slides it there over the next frames. Created has to run before a card is
 * seated, since it fills the slot nodes. RememberCards and ReselectCards carry the choice through
 * GameAPP::lastCards.
 */
#include "input/in_game_ui_mgr.h"

#include <fmt/format.h>

#include "app/game_app.h"
#include "app/ui_mgr.h"
#include "board/board.h"
#include "engine/platform/input.h"
#include "engine/render/sorting_group.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "input/card_ui.h"
#include "plants/core/plant.h"

namespace {

constexpr float kSlideTime = 0.1f;
// Anchored position of the closed chooser; the open one sits at the origin.
constexpr Vec2 kChooserAway{0, -525};
constexpr int kSunPerCharge = 50;

/// What the gold sunflowers hold.
int StoredSun(const Board& board) {
  int charges = 0;
  const auto isGold = [](Ref<Plant> head) { return head->thePlantType == PlantType::GoldSunflower; };
  for (Ref<Plant> plant = board.plantHead.FirstWhere(isGold); plant; plant = plant->next) {
    charges = SaturatingAdd(charges, plant->attributeCount);
  }
  // Three charges give 150 sun. Sum and product both saturate, so a huge total stops at the limit
  // instead of wrapping to a negative, which ShowSun would take for nothing stored.
  return SaturatingMultiply(charges, kSunPerCharge);
}

}  // namespace

void InGameUIMgr::Created() {
  Instance = this;
  cards = Bottom->GetAllInTree<CardUI>();
  for (const auto card : cards) card->thisUI = this;
  const Ref<Node> slots = SeedBank->Find("Slots");
  // The Slots node needs at least kBankSlots children, in slot order, because Seat picks a card's
  // parent by this index.
  for (int i = 0; i < kBankSlots; ++i) seed[i] = slots->Child(i);
}

void InGameUIMgr::FirstFrame() {
  const std::string title = LevelTitle();
  for (const auto name : {LevelName1, LevelName2, LevelName3}) {
    for (const auto label : name->GetAllInTree<Text>()) label->SetText(title);
  }
  // Fog reaches up to the bank, and would hide its prices.
  if (Board::Instance && Board::Instance->fog) {
    const auto group = node->Get<SortingGroup>();
    group->sortingLayer = SortingLayer("up");
    group->sortAtRoot = true;
  }
}

void InGameUIMgr::Frame() {
  ShowSun();
  ReadPauseKeys();
}

void InGameUIMgr::ShowSun() {
  if (!Board::Instance) return;
  const std::pair now{Board::Instance->theSun, StoredSun(*Board::Instance)};
  // Stores the new pair and compares the old one in a single step. The optional starts empty and
  // equals no pair, so the first call writes the text: 150 sun with two charges reads "150+100".
  if (std::exchange(shownSun_, now) == now) return;
  sun2 = now.second > 0 ? fmt::format("+{}", now.second) : "";
  sun->SetText(fmt::format("{}{}", now.first, sun2));
}

void InGameUIMgr::ReadPauseKeys() {
  if (!Input::KeyDown(Key::Escape) && !Input::KeyDown(Key::Space)) return;
  // Returning here keeps one key press from pausing the battle and then also being read as the
  // wish to resume it.
  if (GameAPP::InGame()) return PauseGame();
  if (GameAPP::theGameStatus != GameStatus::Pause) return;
  // A lost battle is paused too, and must stay so.
  if (const Ref<Node> menu = Node::FindInScene("PauseMenuFHD")) UIMgr::BackToGame(menu);
}

void InGameUIMgr::PauseGame() {
  UIMgr::EnterPauseMenu();
  GameAPP::PauseMusic();
  GameAPP::SetCanvasLayer("UI");
}

void InGameUIMgr::ToggleChooser() {
  if (!OneOf(GameAPP::theGameStatus, GameStatus::InGame, GameStatus::Selecting)) return;
  const bool open = !Bottom->IsActiveSelf();
  Bottom->SetActive(open);
  SetAnchoredPosition(Bottom, open ? Vec2{} : kChooserAway);
  GameAPP::SetCanvasLayer(open ? Name("UI") : Name("Default"));
  GameAPP::theGameStatus = open ? GameStatus::Selecting : GameStatus::InGame;
  // Cards still slide while the scale is 0, because MoveCard counts unscaled time.
  Clock::SetScale(open ? 0 : GameAPP::gameSpeed);
  for (const auto button : openingOnly) button->SetActive(!open);
  if (!open) RememberCards();
}

// Searches the first kUsableSlots entries only, fewer than the bank holds. When those are full,
// the card stays where it is.
void InGameUIMgr::AddCardToBank(Ref<CardUI> card, bool quick) {
  for (int slot = 0; slot < kUsableSlots; ++slot) {
    if (!cardOnBank[slot]) return Seat(card, slot, quick);
  }
}

void InGameUIMgr::RemoveCardFromBank(Ref<CardUI> card) {
  const int left = static_cast<int>(std::ranges::find(cardOnBank, card) - cardOnBank.begin());
  // The null test matters: a null card would match the first empty slot in the search above.
  if (!card || left == kBankSlots) return;
  SendTo(card, card->parent, false);
  // The dearer copy lies under the ordinary one, and over the slot's backing.
  if (card->isExtra) card->node->SetSiblingIndex(1);

  // Closes the gap one step at a time. With A, B, C in slots 0 to 2, removing A moves B to 0 and C
  // to 1, then clears 2. Clearing before seating keeps the last moved card from being listed
  // twice.
  for (int slot = left; slot < kBankSlots - 1; ++slot) {
    cardOnBank[slot] = nullptr;
    if (const Ref<CardUI> next = cardOnBank[slot + 1]) Seat(next, slot, false);
  }
}

// The slot table and the card's own number change together here. The card's former slot is not
// cleared; that is left to the caller.
void InGameUIMgr::Seat(Ref<CardUI> card, int slot, bool quick) {
  cardOnBank[slot] = card;
  card->theNumberInCardSort = slot;
  SendTo(card, seed[slot], quick);
}

void InGameUIMgr::SendTo(Ref<CardUI> card, Ref<Node> place, bool quick) {
  // It takes on the size of its new place.
  const Vec2 from = card->node->Position();
  card->node->SetParent(place, Keep::Local);
  // Restores the place on screen after the change of parent, so the anchored position that
  // MoveCard reads is exactly the distance left to slide.
  card->node->SetPosition(from);
  Start(MoveCard(card->node, quick));
}

Sequence InGameUIMgr::MoveCard(Ref<Node> card, bool quick) {
  const Vec2 start = AnchoredPosition(card);
  // The offset shrinks evenly: after 0.025 of the 0.1 seconds, three quarters of it remain. The
  // card is tested again after each wait, since it may be destroyed meanwhile.
  for (float elapsed = 0; !quick && card && elapsed < kSlideTime; elapsed += Clock::UnscaledDelta()) {
    SetAnchoredPosition(card, start * (1 - elapsed / kSlideTime));
    co_await NextFrame();
  }
  // The last step of the loop stops short of the slot, so the card is set exactly in place here. A
  // quick move comes straight to this line.
  if (card) SetAnchoredPosition(card, {});
}

// Reveals one card per call, so a kind with two hidden copies needs two calls.
bool InGameUIMgr::UnlockCard(PlantType theSeedType) {
  const Ref<CardUI> hidden = cards.FirstWhere(
      [&](Ref<CardUI> card) { return card->thePlantType == theSeedType && !card->node->IsActiveSelf(); });
  if (!hidden) return false;
  hidden->node->SetActive(true);
  ++avaliableCardCount;
  return true;
}

// Walks the bank in slot order, which lets ReselectCards seat the cards in that same order.
void InGameUIMgr::RememberCards() const {
  GameAPP::lastCards.clear();
  for (const auto card : cardOnBank) {
    if (!card || OneOf(card->thePlantType, PlantType::PresentZombie, PlantType::Present)) continue;
    GameAPP::lastCards.push_back({card->thePlantType, card->isExtra});
  }
}

void InGameUIMgr::ReselectCards() {
  for (const auto [kind, extra] : GameAPP::lastCards) {
    // A hidden card is one that the player does not own.
    for (const auto card : grid->GetAllInTree<CardUI>()) {
      // Kind and extra flag must both match, or the ordinary copy and the dearer one would be
      // taken for each other.
      if (card->thePlantType != kind || card->isExtra != extra || !card->node->IsActiveSelf()) continue;
      card->isSelected = true;
      AddCardToBank(card);
    }
  }
}

COMPONENT(InGameUIMgr, Component, FIELD(sun), FIELD(sunPos), FIELD(SeedBank), FIELD(ConveyorBelt), FIELD(ShowCardBank),
          FIELD(Bottom), FIELD(grid), FIELD(ShovelBank), FIELD(GloveBank), FIELD(ChangeGlove), FIELD(HammerBank),
          FIELD(MoneyBank), FIELD(LevProgress), FIELD(LevelName1), FIELD(LevelName2), FIELD(LevelName3),
          FIELD(Difficulty), FIELD(ZombieNum), FIELD(Stars), FIELD(BackToMenu), FIELD(IngameMenu), FIELD(SlowTrigger),
          FIELD(StartBattle), FIELD(ShowPlantHealth), FIELD(ShowZombieHealth), FIELD(MiniMap), FIELD(MiniMapCtrl),
          FIELD(CameraCtrl), FIELD(openingOnly));
