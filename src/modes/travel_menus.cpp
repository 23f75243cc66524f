// The menu of three buffs after a won round of a travel run, and its refreshes.

#include "modes/travel_menus.h"

#include "app/buttons.h"
#include "app/game_app.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "input/in_game_text.h"
#include "modes/travel_mgr.h"

namespace {

constexpr float kSkipPoints = 1000;
constexpr int kGiftSun = 5000;
constexpr float kBuffMessage = 2, kRefusal = 5;
constexpr int kFreeRefreshes = 2, kMoreRefreshes = 4;

/// The curses that add a kind of zombie to the waves.
bool BringsNewZombie(int debuff) {
  using enum Debuff;
  // The range test needs these values to stay consecutive in the enum: 24 to 29 count, and 31 is
  // added by itself because 30, Bungi_ultimate, lies between and is not one of them.
  return (debuff >= static_cast<int>(UltimateFootballDrown) && debuff <= static_cast<int>(UltimatePaper)) ||
         debuff == static_cast<int>(UltimateJackbox);
}

// Taking removes the entry, so one deal cannot offer the same buff twice. An empty pool returns
// the caller's substitute before a random index is drawn.
template <class T>
T TakeAny(List<T>& pool, T empty) {
  if (pool.empty()) return empty;
  const int at = Random::Below(pool.size());
  const T taken = pool[at];
  pool.RemoveAt(at);
  return taken;
}

std::string SetRichText(int type, int number, std::string_view text) {
  // The numbers below are advanced buffs only. Other kinds reuse them, so ultimate buff 12 must
  // stay plain although advanced buff 12 is yellow.
  if (type != static_cast<int>(BuffType::AdvancedBuff)) return std::string(text);
  if (OneOf(number, 16, 29, 30, 33, 36)) return fmt::format("<color=#DA64FF>{}</color>", text);
  if (OneOf(number, 12, 37, 40, 43, 44, 45)) return fmt::format("<color=yellow>{}</color>", text);
  return std::string(text);
}

void PressFeel() { GameAPP::PlaySoundNotPause(Sound::GraveButton, 0.5f); }

}  // namespace

// The choices and their refreshes keep their look under the pointer; only the cursor tells that they can be clicked.
void TravelMenuBtn::PointerEnter() { CursorChange::SetClickCursor(); }

void TravelMenuBtn::PointerPress() {
  PressFeel();
  Dip();
}

// The choice is applied before Quit, because Quit destroys the menu and may start the next round,
// which should already have the new buff.
void TravelMenuBtn::PointerClick() {
  UIBtn::PointerClick();
  SelectOption();
  Quit();
}

void TravelMenuBtn::SelectOption() {
  const Ref<Board> board = Board::Instance;
  const Ref<TravelMgr> run = TravelMgr::Instance;
  if (!board) return;
  // The skip mark is tested before choiceType is turned into a BuffType, as it stands for no buff.
  if (choiceType == kSkip) {
    board->thePoints += kSkipPoints;
    return;
  }
  // These two numbers are the substitutes that SetOptionNumber deals from an empty pool. They come
  // with an ordinary type, so they must be caught before the number is used as a buff.
  if (choiceNumber == TravelMgr::kLoseSun) return board->SetSun(0);
  if (choiceNumber == TravelMgr::kGainSun) return board->GetSun(kGiftSun, 1, true);
  if (!run) return;
  const BuffType type{choiceType};
  InGameText::Show(TravelMgr::GetText(type, choiceNumber), kBuffMessage);
  switch (type) {
    case BuffType::UnlockPlant: return run->UnlockPlantData(TravelUnlock{choiceNumber});
    case BuffType::AdvancedBuff: return run->UpgradeAdvancedPlantData(AdvancedBuff{choiceNumber});
    case BuffType::UltimateBuff: return run->UpgradeUltimatePlantData(UltimateBuff{choiceNumber});
    case BuffType::Debuff: return run->DebuffData(Debuff{choiceNumber});
  }
}

void TravelMenuBtn::Quit() {
  const Ref<TravelMenuMgr> menu = thisMenu ? thisMenu->Get<TravelMenuMgr>() : nullptr;
  // This is read before the menu is destroyed, since the answer decides what follows.
  const bool wasDebuffMenu = menu && menu->debuff;
  Destroy(thisMenu);
  // When TravelHell holds, a choice of buff leads to a second menu of curses, and only the choice
  // there reaches the lines below. Until then the clock's scale is not reset and the round does
  // not advance; the wasDebuffMenu test keeps curse menus from opening one another without end.
  if (Lawnf::TravelHell() && !wasDebuffMenu) {
    TravelMenuMgr::OpenDebuffMenu(false);
    return;
  }
  Clock::SetScale(GameAPP::gameSpeed);
  if (Board::Instance) Board::Instance->TravelNextRound();
}
COMPONENT(TravelMenuBtn, UIBtn, FIELD(choiceType), FIELD(choiceNumber), FIELD(thisMenu));

/// Deals the options again: twice for nothing (four times with the buff for it), or for points that double each time.
class TravelRefresh : public UIBtn {
 public:
  int type = 0;  // 0 is free
  int refreshTimes = 0;
  int baseCost = 1000;
  Ref<Text> textMesh1, textMesh2;  // the points, and the price of the next refresh

  void Frame() override {
    // A free button has no points or price to show.
    if (type == 0) return;
    const float points = Board::Instance ? Board::Instance->thePoints : 0;
    if (textMesh1) textMesh1->SetText(fmt::format("当前分数：{}", static_cast<long long>(points)));
    if (textMesh2) textMesh2->SetText(fmt::format("本次消耗分数：{}", Cost()));
  }

  void PointerEnter() override { CursorChange::SetClickCursor(); }
  void PointerPress() override {
    PressFeel();
    Dip();
  }

  void PointerClick() override {
    UIBtn::PointerClick();
    const Ref<TravelMenuMgr> menu = TravelMenuMgr::Instance;
    if (!menu) return;
    if (type == 0) {
      menu->RefreshOptions();
      const int limit = Lawnf::TravelAdvanced(AdvancedBuff::MoreRefreshes) ? kMoreRefreshes : kFreeRefreshes;
      // The count includes the current click, so with a limit of 2 the second refresh still deals
      // new options and then removes the button.
      if (++refreshTimes >= limit) Destroy(node);
      return;
    }
    const Ref<Board> board = Board::Instance;
    if (!board || board->thePoints < Cost()) return InGameText::Show("分数不够", kRefusal);
    // The price must be paid before refreshTimes grows, because Cost depends on it and would
    // already be doubled.
    board->thePoints -= Cost();
    menu->RefreshOptions();
    ++refreshTimes;
  }

 private:
  // With the default base the prices run 1000, 2000, 4000 and so on. The cast comes before the
  // shift so that it is done in 64 bits, and the cap of 40 doublings, about 1.1e15 points, keeps
  // it from overflowing.
  long long Cost() const { return static_cast<long long>(baseCost) << std::min(refreshTimes, 40); }
};
COMPONENT(TravelRefresh, UIBtn, FIELD(type), FIELD(baseCost), FIELD(textMesh1), FIELD(textMesh2));

Ref<TravelMenuMgr> TravelMenuMgr::OpenDebuffMenu(bool special) {
  const Ref<Node> menu = Place("UI/InGameMenu/Travel/TravelMenu", {.parent = GameAPP::canvasUp});
  const Ref<TravelMenuMgr> manager = menu->Get<TravelMenuMgr>();
  // Both flags steer the deal that FirstFrame makes, so they are set here, right after the menu is
  // placed. For curses, special selects those that bring a new kind of zombie.
  manager->specialTag = special;
  manager->debuff = true;
  // A curse menu offers no way to leave or deal again, so one of its options has to be taken.
  for (const Name hidden : {Name("Quit"), Name("Refresh"), Name("Refresh2")}) {
    if (const Ref<Node> part = menu->Find(hidden)) part->SetActive(false);
  }
  return manager;
}

void TravelMenuMgr::Created() { Instance = this; }

void TravelMenuMgr::FirstFrame() { RefreshOptions(); }

// The pools are rebuilt for each deal because TakeAny has used them up in part and InitRandomPool
// only appends. Options that were shown but not chosen can thus come back. The order matters:
// types are drawn from the pool sizes, numbers from the types, and the text needs both.
void TravelMenuMgr::RefreshOptions() {
  for (auto* pool : {&unlockPool, &advancedPool, &ultimatePool, &debuffPool}) pool->clear();
  InitRandomPool();
  GetRandomOptions();
  SetOptionNumber();
  SetText();
}

void TravelMenuMgr::InitRandomPool() {
  const Ref<TravelMgr> run = TravelMgr::Instance;
  if (!run) return;
  for (int i = 0; i < kDebuffCount; ++i) {
    // The equality splits the curses in two: a special menu gets only those that bring a new
    // zombie, an ordinary one only the others.
    if (!run->debuff[i] && BringsNewZombie(i) == specialTag) debuffPool.push_back(i);
  }
  for (const AdvancedBuff buff : run->GetAdvancedBuffPool()) advancedPool.push_back(static_cast<int>(buff));
  // SetP only removes from the advanced pool, so it has to run after that pool is filled.
  SetP();
  for (int i = 0; i < kUltimateBuffCount; ++i) {
    if (!run->ultimateUpgrades[i]) ultimatePool.push_back(i);
  }
  for (int i = 0; i < kTravelUnlockCount; ++i) {
    if (run->unlockPlant[i]) continue;
    unlockPool.push_back(i);
    // Ultimate buffs of a plant that is still locked are withdrawn: while unlock 4 is missing,
    // buffs 8 and 9 cannot be dealt.
    ultimatePool.Remove(2 * i);
    ultimatePool.Remove(2 * i + 1);
  }
}

void TravelMenuMgr::SetP() {
  // The strongest are kept for the shop; a few others come up only now and then.
  using enum AdvancedBuff;
  for (const AdvancedBuff kept : {PlantColumn, Corruption, Overload, Legend, StarAndSun, TrueDoom}) {
    advancedPool.Remove(static_cast<int>(kept));
  }
  for (const AdvancedBuff rare : {TrueCherryBomb, HolyCharmed, Connect}) {
    // The size is tested anew for each buff, so this thinning never takes the pool below three,
    // enough for the menu's options. Otherwise a rare buff stays only when the roll is 0.
    if (advancedPool.size() > 3 && Random::Int(0, 3) != 0) advancedPool.Remove(static_cast<int>(rare));
  }
}

void TravelMenuMgr::GetRandomOptions() {
  const Ref<TravelMgr> run = TravelMgr::Instance;
  const bool anyUnlock = run && std::ranges::count(run->unlockPlant, true) > 0;
  const int advanced = advancedPool.size(), ultimate = ultimatePool.size();
  for (OptionData& choice : options) {
    BuffType type = BuffType::AdvancedBuff;
    // The debuff flag is tested first because specialTag means something else in a curse menu; by
    // itself it makes every option an unlock.
    if (debuff) {
      type = BuffType::Debuff;
    } else if (specialTag) {
      type = BuffType::UnlockPlant;
    } else if (Random::Below(advanced + ultimate) >= advanced && anyUnlock) {
      type = BuffType::UltimateBuff;
    }
    choice.optionType = static_cast<int>(type);
  }
}

// The types were drawn without reserving entries, so a pool can run out here: if three options are
// advanced and two buffs remain, the third becomes the gift of sun. An exhausted curse pool gives
// the loss of sun instead.
void TravelMenuMgr::SetOptionNumber() {
  for (OptionData& choice : options) {
    switch (BuffType{choice.optionType}) {
      case BuffType::UnlockPlant: choice.optionNumber = TakeAny(unlockPool, TravelMgr::kGainSun); break;
      case BuffType::AdvancedBuff: choice.optionNumber = TakeAny(advancedPool, TravelMgr::kGainSun); break;
      case BuffType::UltimateBuff: choice.optionNumber = TakeAny(ultimatePool, TravelMgr::kGainSun); break;
      case BuffType::Debuff: choice.optionNumber = TakeAny(debuffPool, TravelMgr::kLoseSun); break;
    }
  }
}

void TravelMenuMgr::SetText() {
  for (int i = 0; i < options.size(); ++i) {
    const auto [type, number] = options[i];
    const std::string text = fmt::format("{}、{}", i + 1, TravelMgr::GetText(BuffType{type}, number));
    // The shadow gets the plain text, since the colour tags would tint it as well.
    if (textMeshShadow[i]) textMeshShadow[i]->SetText(text);
    if (textMesh[i]) textMesh[i]->SetText(SetRichText(type, number, text));
    if (option[i]) {
      // The buttons hold their own copy of the choice, which SelectOption reads on a click, so
      // each refresh has to write it again along with the text.
      option[i]->choiceType = type;
      option[i]->choiceNumber = number;
    }
  }
}

COMPONENT(TravelMenuMgr, Component, FIELD(option), FIELD(textMesh), FIELD(textMeshShadow));
