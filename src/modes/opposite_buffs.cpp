// At each huge wave of some challenges: two packages of a good buff and a debuff, of which the player takes one.

#include "app/buttons.h"
#include "app/game_app.h"
#include "board/board.h"
#include "engine/ui/text.h"
#include "modes/travel_mgr.h"

namespace {

constexpr int kNone = -1;

int TakeAny(List<int>& pool) {
  if (pool.empty()) return kNone;
  const int at = Random::Below(pool.size());
  const int taken = pool[at];
  pool.RemoveAt(at);
  return taken;
}

}  // namespace

/// Deals the two packages and writes their texts.
class OppositeBuffManager : public Component {
 public:
  struct OppositeBuff {
    BuffType theOptionType = BuffType::AdvancedBuff;
    int theOptionID = kNone;  // none once every good buff is owned
    int theDebuffID = kNone;  // none once every debuff is owned
  };

  List<int> advancedPool, ultimatePool, debuffPool;
  OppositeBuff buffA, buffB;
  RefList<Text> textA_good, textA_bad, textB_good, textB_bad;

  void Created() override {
    if (!TravelMgr::Instance) TravelMgr::Begin();
    InitBuffPool();
    buffA = SelectBuff();
    buffB = SelectBuff();
    SetText(buffA, textA_good, textA_bad);
    SetText(buffB, textB_good, textB_bad);
  }

  void SelectA() { Select(buffA); }
  void SelectB() { Select(buffB); }

  static void Select(const OppositeBuff& package) {
    const Ref<TravelMgr> run = TravelMgr::Instance;
    if (!run) return;
    // A package whose pool had run out grants nothing in that half.
    if (package.theOptionID != kNone) {
      if (package.theOptionType == BuffType::UltimateBuff) {
        run->UpgradeUltimatePlantData(UltimateBuff{package.theOptionID});
      } else {
        run->UpgradeAdvancedPlantData(AdvancedBuff{package.theOptionID});
      }
    }
    if (package.theDebuffID != kNone) run->DebuffData(Debuff{package.theDebuffID});
  }

 private:
  void InitBuffPool() {
    const TravelMgr& run = *TravelMgr::Instance;
    for (int i = 0; i < kAdvancedBuffCount; ++i) {
      if (!run.advancedUpgrades[i] && !TravelMgr::IsNeverDealt(AdvancedBuff{i})) advancedPool.push_back(i);
    }
    for (int i = 0; i < kUltimateBuffCount; ++i) {
      if (!run.ultimateUpgrades[i]) ultimatePool.push_back(i);
    }
    for (int i = 0; i < kDebuffCount; ++i) {
      if (!run.debuff[i]) debuffPool.push_back(i);
    }
  }

  OppositeBuff SelectBuff() {
    OppositeBuff package;
    const bool advanced = Random::Below(advancedPool.size() + ultimatePool.size()) < advancedPool.size();
    package.theOptionType = advanced ? BuffType::AdvancedBuff : BuffType::UltimateBuff;
    package.theOptionID = TakeAny(advanced ? advancedPool : ultimatePool);
    package.theDebuffID = TakeAny(debuffPool);
    return package;
  }

  static void SetText(const OppositeBuff& package, const RefList<Text>& good, const RefList<Text>& bad) {
    const std::string goodText =
        package.theOptionID == kNone ? "" : std::string(TravelMgr::GetText(package.theOptionType, package.theOptionID));
    const std::string badText =
        package.theDebuffID == kNone ? "" : fmt::format("但{}", TravelMgr::GetDebuffText(Debuff{package.theDebuffID}));
    for (const auto label : good) label->SetText(goodText);
    for (const auto label : bad) label->SetText(badText);
  }
};
COMPONENT(OppositeBuffManager, Component, FIELD(textA_good), FIELD(textA_bad), FIELD(textB_good), FIELD(textB_bad));

/// Takes one package and closes the choice.
class OppositeBuffBtn : public UIBtn {
 public:
  Ref<OppositeBuffManager> manager;
  bool A = true;

  void PointerClick() override {
    UIBtn::PointerClick();
    if (!manager) return;
    OppositeBuffManager::Select(A ? manager->buffA : manager->buffB);
    Destroy(manager->node);
    GameAPP::theGameStatus = GameStatus::InGame;
    Clock::SetScale(GameAPP::gameSpeed);
  }
};
COMPONENT(OppositeBuffBtn, UIBtn, FIELD(manager), FIELD(A));

/// Marks the part of the choice that holds the packages.
class OppsiteBuffGroup : public Component {};
COMPONENT(OppsiteBuffGroup, Component);
