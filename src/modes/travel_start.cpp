// The choice of plants at the start of a travel run, and the shop between its rounds.

#include "modes/travel_start.h"

#include "app/buttons.h"
#include "app/game_app.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "engine/ui/text.h"
#include "input/in_game_text.h"
#include "levels/init_board.h"
#include "modes/travel_buff_icons.h"
#include "modes/travel_menus.h"
#include "modes/travel_mgr.h"

namespace {

// The deal made when the shop opens counts as one of the three; MoreRefreshes raises the limit to
// five.
constexpr int kDeals = 3, kMoreDeals = 2;  // a shop's first deal and its re-deals
constexpr int kLastRoundWithSpecialMenu = 15;
constexpr int kGiftSun = 5000;
constexpr float kLongMessage = 5, kShortMessage = 3;

/// The message line shows some texts twice, tabs apart.
std::string Twice(std::string_view text, int tabs = 10) {
  return fmt::format("{}{}{}", text, std::string(tabs, '\t'), text);
}

template <class T>
T TakeAny(List<T>& pool) {
  // The pool must not be empty. Removing what was drawn keeps one deal from showing the same thing
  // twice.
  const int at = Random::Below(pool.size());
  const T taken = pool[at];
  pool.RemoveAt(at);
  return taken;
}

// A number outside its table, such as the negative kGainSun, counts as not owned instead of being
// used as an index. So does a type without a case.
bool Owns(const TravelMgr& run, BuffType type, int number) {
  switch (type) {
    case BuffType::UnlockPlant: return run.unlockPlant.InRange(number) && run.unlockPlant[number];
    case BuffType::AdvancedBuff: return run.advancedUpgrades.InRange(number) && run.advancedUpgrades[number];
    case BuffType::UltimateBuff: return run.ultimateUpgrades.InRange(number) && run.ultimateUpgrades[number];
    case BuffType::Debuff: return run.debuff.InRange(number) && run.debuff[number];
  }
  return false;
}

/// A button of the start screen: it deals again or confirms the picks.
class TravelStartBtn : public UIBtn {
 public:
  bool refresh = false;

  void PointerClick() override {
    UIBtn::PointerClick();
    const Ref<TravelStart> start = TravelStart::Instance;
    if (!start) return;
    refresh ? start->Refresh() : start->Confirm();
  }
};
COMPONENT(TravelStartBtn, UIBtn, FIELD(refresh));

NAMED_ENUM(StoreAction, Buy = 0, Leave = 1, Refresh = 2);

class TravelStoreBtn : public UIBtn {
 public:
  StoreAction id = StoreAction::Buy;

  void PointerClick() override {
    UIBtn::PointerClick();
    const Ref<TravelStore> store = TravelStore::Instance;
    if (!store) return;
    switch (id) {
      case StoreAction::Buy: return store->Buy();
      case StoreAction::Leave: return store->Leave();
      case StoreAction::Refresh: return store->RefreshBuff();
    }
  }
};
COMPONENT(TravelStoreBtn, UIBtn, FIELD(id));

}  // namespace

// Placing the prefab is all it takes: Created deals the icons, and Confirm later removes the
// screen and lets the level go on.
void TravelStart::InitStart() { Place("UI/InGameMenu/Travel/NormalUltimatePlant", {.parent = GameAPP::canvasUp}); }

void TravelStart::Created() {
  Instance = this;
  Deal();
}

// Gives each icon a different random plant. There are thirteen to deal, so a fourteenth icon would
// find the list empty and be removed.
void TravelStart::Deal() {
  List<PlantType> left = TravelMgr::AllWeakUltimatePlants();
  for (const auto buff : travelBuffs) {
    if (left.empty()) {
      Destroy(buff->node);
      continue;
    }
    buff->theBuffType = TravelMgr::kWeakUltimate;
    buff->thePlantType = TakeAny(left);
    buff->ChangeSprite();
  }
  ShowCount();
}

void TravelStart::ShowCount() {
  if (countLabel) countLabel->SetText(fmt::format("已选 {} / {}", plantsSelected.size(), kPicks));
}

bool TravelStart::Pick(TravelBuff& buff) {
  // Dropping is tried before the limit is checked, so with ten picked a click on a picked icon
  // still works and leaves nine.
  if (plantsSelected.Remove(buff.thePlantType)) {
    buff.SetPicked(false);
    ShowCount();
    return true;
  }
  if (plantsSelected.size() >= kPicks) return false;
  plantsSelected.push_back(buff.thePlantType);
  buff.SetPicked(true);
  ShowCount();
  return true;
}

void TravelStart::Refresh() {
  plantsSelected.clear();
  // The marks have to go along with the picks, because Deal is about to put other plants on the
  // same icons.
  for (const auto buff : travelBuffs) buff->SetPicked(false);
  Deal();
}

void TravelStart::Confirm() {
  // With any other number the screen stays open and the run is untouched.
  if (plantsSelected.size() != kPicks) return InGameText::Show(Twice("必须选10个", 12), kLongMessage);
  if (const Ref<TravelMgr> run = TravelMgr::Instance) {
    run->weakUltimates = plantsSelected;
    // This one is not among the icons, so it comes along with SuperThreePeater and the run then
    // holds eleven entries.
    if (plantsSelected.Contains(PlantType::SuperThreePeater)) run->weakUltimates.push_back(PlantType::AshThreePeater);
  }
  Destroy(node);
  if (InitBoard::Instance) InitBoard::Instance->ContinueLevel();
}

COMPONENT(TravelStart, Component, FIELD(travelBuffs), FIELD(countLabel));

void TravelStore::Created() {
  Instance = this;
  // Makes the first deal, which brings count to 1.
  RefreshBuff();
}

void TravelStore::Frame() {
  const float left = Board::Instance ? Board::Instance->thePoints : 0;
  // The cast cuts the fraction off, so 1999.9 points show as 1999 and the label never promises
  // more than can be spent.
  const std::string shown = fmt::format("剩余积分：{}点", static_cast<long long>(left));
  for (const auto label : points) label->SetText(shown);
}

// Refuses once the deals are used up; otherwise drops the selection, gathers what the run does not
// own yet and spreads it over the offers without repeats.
void TravelStore::RefreshBuff() {
  const Ref<TravelMgr> run = TravelMgr::Instance;
  if (!run) return;
  // Asked anew at each deal, so buying MoreRefreshes in this very shop helps at once.
  const int deals = kDeals + (Lawnf::TravelAdvanced(AdvancedBuff::MoreRefreshes) ? kMoreDeals : 0);
  if (count >= deals) return InGameText::Show(Twice("已达最大刷新次数"), kShortMessage);
  ++count;

  // The icons are about to carry other offers. A selection kept across the deal would let Buy sell
  // something that was never chosen.
  if (currentSelect) currentSelect->SetPicked(false);
  currentSelect = nullptr;
  for (const auto label : introduces) label->SetText("");

  List<int> unlocks;
  for (int i = 0; i < kTravelUnlockCount; ++i) {
    if (!run->unlockPlant[i]) unlocks.push_back(i);
  }
  List<int> advanced;
  for (const AdvancedBuff buff : run->GetAdvancedBuffPool()) advanced.push_back(static_cast<int>(buff));
  List<int> ultimate;
  for (int i = 0; i < kUltimateBuffCount; ++i) {
    // Ultimate buffs come in pairs, two to an unlock: numbers 6 and 7 both need unlock 3.
    if (!run->ultimateUpgrades[i] && run->unlockPlant[i / 2]) ultimate.push_back(i);
  }

  for (int i = 0; i < travelBuffs.size(); ++i) {
    TravelBuff& buff = *travelBuffs[i];
    constexpr int kUnlockOffers = 3;
    if (i < kUnlockOffers) {
      // When every plant is unlocked, the slot sells sun instead.
      SetType(buff, BuffType::UnlockPlant, unlocks.empty() ? TravelMgr::kGainSun : TakeAny(unlocks));
    } else if (advanced.empty() && ultimate.empty()) {
      SetType(buff, BuffType::UltimateBuff, TravelMgr::kGainSun);
    } else if (Random::Below(advanced.size() + ultimate.size()) < advanced.size()) {
      // One draw over both lists gives each remaining buff the same chance: with 30 advanced and
      // 10 ultimate left, an advanced one comes up three times in four. An empty list cannot be
      // chosen, which TakeAny relies on.
      SetType(buff, BuffType::AdvancedBuff, TakeAny(advanced));
    } else {
      SetType(buff, BuffType::UltimateBuff, TakeAny(ultimate));
    }
  }
}

void TravelStore::SetType(TravelBuff& buff, BuffType buffType, int buffNumber) {
  buff.theBuffType = buffType;
  buff.theBuffNumber = buffNumber;
  // The price depends on type and number, so both must be set before it is worked out, and it must
  // be known before ShowCost.
  buff.cost = SetCost(buff);
  buff.ChangeSprite();
  buff.ShowCost();
}

// The price of an offer that gives sun follows its type alone: 2000 in an unlock slot, 5000 in an
// ultimate one. A debuff's is negative, so subtracting it would add points; RefreshBuff deals
// none.
int TravelStore::SetCost(const TravelBuff& buff) {
  switch (buff.theBuffType) {
    case BuffType::UnlockPlant: return 2000;
    case BuffType::UltimateBuff: return 5000;
    case BuffType::Debuff: return -3000;
    case BuffType::AdvancedBuff:
      switch (buff.theBuffNumber) {
        case 12:
        case 43: return 20000;
        case 40: return 25000;
        case 44:
        case 45: return 10000;
        case 30:
        case 33:
        case 37: return 8000;
        default: return 5000;
      }
  }
  return 0;
}

// Unmarks the previous offer first, so one icon at most is marked. `buff` must not be null.
void TravelStore::SelectBuff(Ref<TravelBuff> buff) {
  if (currentSelect) currentSelect->SetPicked(false);
  currentSelect = buff;
  buff->SetPicked(true);
  const std::string_view text = TravelMgr::GetText(buff->theBuffType, buff->theBuffNumber);
  for (const auto label : introduces) label->SetText(text);
}

// Every refusal returns before anything is granted or paid. The offer stays on its icon after a
// sale, and a second press is then stopped by the ownership check.
void TravelStore::Buy() {
  const Ref<TravelMgr> run = TravelMgr::Instance;
  const Ref<Board> board = Board::Instance;
  if (!currentSelect) return InGameText::Show(Twice("请选择你要购买的词条"), kLongMessage);
  if (!run || !board) return;
  const TravelBuff& offer = *currentSelect;
  // Having exactly the price is enough.
  if (board->thePoints < offer.cost) return InGameText::Show(Twice("积分不足"), kLongMessage);
  // Sun is never owned, so it can be bought again for as long as the points last. Its number is no
  // index and must stay away from the granting calls.
  const bool gift = offer.theBuffNumber == TravelMgr::kGainSun;
  if (!gift && Owns(*run, offer.theBuffType, offer.theBuffNumber)) {
    return InGameText::Show(Twice("你已经拥有这个词条"), kLongMessage);
  }
  // An empty offer gives its sun and nothing else.
  if (gift) {
    board->GetSun(kGiftSun, 1, true);
  } else if (offer.theBuffType == BuffType::UltimateBuff) {
    run->UpgradeUltimatePlantData(UltimateBuff{offer.theBuffNumber});
  } else if (offer.theBuffType == BuffType::AdvancedBuff) {
    run->UpgradeAdvancedPlantData(AdvancedBuff{offer.theBuffNumber});
  } else if (offer.theBuffType == BuffType::UnlockPlant) {
    run->UnlockPlantData(TravelUnlock{offer.theBuffNumber});
  }
  board->thePoints -= offer.cost;
  InGameText::Show(Twice("购买成功"), kLongMessage);
}

void TravelStore::Leave() {
  Destroy(node);
  const Ref<Board> board = Board::Instance;
  if (!board) return;
  // Through round 14 the hardest run goes on to the debuff menu, and neither the clock nor the
  // next round is touched here. From round 15 on it continues like the others.
  if (Lawnf::TravelHell() && board->theCurrentSurvivalRound < kLastRoundWithSpecialMenu) {
    TravelMenuMgr::OpenDebuffMenu(true);
    return;
  }
  // Brings the clock back to the chosen game speed before the next round starts.
  Clock::SetScale(GameAPP::gameSpeed);
  board->TravelNextRound();
}

COMPONENT(TravelStore, Component, FIELD(introduces), FIELD(points), FIELD(travelBuffs));
