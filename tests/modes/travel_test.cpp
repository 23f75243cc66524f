#include "app/game_app.h"
#include "app/level_ids.h"
#include "app/save_info.h"
#include "board/board.h"
#include "engine/ui/text.h"
#include "modes/travel_buff_icons.h"
#include "modes/travel_menus.h"
#include "modes/travel_mgr.h"
#include "modes/travel_start.h"
#include "support/game.h"
#include "zombies/core/zombie.h"

namespace {

constexpr int kTravel = static_cast<int>(SurvivalLevel::Travel);

class Travel : public Game {
 protected:
  /// The last wave is sent and its last zombie falls.
  void WinRound() {
    Hold();
    TheBoard().theWave = TheBoard().theMaxWave;
    const auto last = Spawn(ZombieType::NormalZombie, 1, 6);
    for (const auto zombie : Zombies()) {
      if (zombie != last) Destroy(zombie->node);
    }
    RunFrames(2);
    last->TakeDamage(DmgType::RealDamage, 100000);
  }

  /// What the board shows once the round is won: the choice of buffs, or the shop.
  template <class Screen>
  Ref<Screen> AwaitScreen() {
    EXPECT_TRUE(RunUntil([] { return Screen::Instance && !Screen::Instance->IsDoomed(); }, 20));
    RunFrames(2);
    return Screen::Instance;
  }

  static bool Owns(int type, int number) {
    const TravelMgr& run = *TravelMgr::Instance;
    switch (BuffType{type}) {
      case BuffType::UnlockPlant: return run.unlockPlant[number];
      case BuffType::AdvancedBuff: return run.advancedUpgrades[number];
      case BuffType::UltimateBuff: return run.ultimateUpgrades[number];
      case BuffType::Debuff: return run.debuff[number];
    }
    return false;
  }

  void StartRun() {
    ToTitle();
    GameAPP::disablelevelTutor = true;
    EnterLevel(LevelType::Survival, kTravel);
  }
};

TEST_F(Travel, ARunGoesThroughChoicesAShopANewMapAQuitAndItsContinuation) {
  StartRun();
  Begin();  // picks the first ten plants by pointer
  ASSERT_TRUE(TravelMgr::Instance);
  const List<PlantType> picked = TravelMgr::Instance->weakUltimates;
  EXPECT_EQ(picked.size(), picked.Contains(PlantType::SuperThreePeater) ? 11 : 10);
  EXPECT_EQ(TheBoard().sceneType, SceneType::Day_6);

  // Round 1: a buff.
  WinRound();
  auto menu = AwaitScreen<TravelMenuMgr>();
  ASSERT_TRUE(menu);
  const auto [type, number] = menu->options[0];
  ClickOn(menu->option[0]->node);
  if (number >= 0) {
    EXPECT_TRUE(Owns(type, number));
  }
  Begin();
  EXPECT_EQ(TheBoard().theCurrentSurvivalRound, 2);

  // Round 2: points instead of a buff.
  WinRound();
  menu = AwaitScreen<TravelMenuMgr>();
  const float points = TheBoard().thePoints;
  Press("Quit");
  EXPECT_EQ(TheBoard().thePoints, points + 1000);
  Begin();

  // Round 3: the shop, where an unlock is bought once.
  WinRound();
  const auto store = AwaitScreen<TravelStore>();
  ASSERT_TRUE(store);
  const Ref<TravelBuff> offer = store->travelBuffs[0];
  ASSERT_EQ(offer->theBuffType, BuffType::UnlockPlant);
  ClickOn(offer->node);
  EXPECT_EQ(store->currentSelect, offer);
  EXPECT_EQ(store->introduces[0]->GetText(), TravelMgr::GetText(offer->theBuffType, offer->theBuffNumber));
  TheBoard().thePoints = 5000;  // enough for two, so that the second is refused for being owned
  const float beforeBuying = TheBoard().thePoints;
  Press("购买");
  EXPECT_TRUE(TravelMgr::Instance->unlockPlant[offer->theBuffNumber]);
  EXPECT_EQ(TheBoard().thePoints, beforeBuying - 2000);
  Press("购买");
  EXPECT_EQ(TheBoard().thePoints, beforeBuying - 2000);
  EXPECT_THAT(Message(), testing::StartsWith("你已经拥有这个词条"));
  const int unlock = offer->theBuffNumber;
  Press("离开商店");
  Begin();

  // Round 4 is played at night, on another map.
  EXPECT_EQ(TheBoard().theCurrentSurvivalRound, 4);
  EXPECT_EQ(TheBoard().sceneType, SceneType::Night_6);

  // The pause menu lists the run's plants and buffs; then the run is left.
  PressKey(Key::Escape);
  RunFor(1);
  Press("查看词条");
  ASSERT_TRUE(TravelBuffMgr::Instance);
  EXPECT_EQ(TravelBuffMgr::Instance->buffCount, picked.size() + 1 + (number >= 0 ? 1 : 0));
  Press("返回");
  Press("主菜单");
  Press("确定");
  RunFor(1);
  EXPECT_FALSE(GameAPP::board);

  // And taken up again where it stood, with what it had.
  EnterLevel(LevelType::Survival, kTravel);
  Begin();
  EXPECT_EQ(TheBoard().theCurrentSurvivalRound, 4);
  EXPECT_EQ(TravelMgr::Instance->weakUltimates, picked);
  EXPECT_TRUE(TravelMgr::Instance->unlockPlant[unlock]);
  if (number >= 0) {
    EXPECT_TRUE(Owns(type, number));
  }
}

TEST_F(Travel, TheStartTakesExactlyTenPlants) {
  StartRun();
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(TravelStart::Instance); }, 10));
  const Ref<TravelStart> start = TravelStart::Instance;
  ASSERT_EQ(start->travelBuffs.Count(), 13);
  std::set<PlantType> shown;
  for (const auto icon : start->travelBuffs) shown.insert(icon->thePlantType);
  EXPECT_EQ(shown.size(), 13);

  for (int i = 0; i < 9; ++i) ClickOn(start->travelBuffs[i]->node);
  Press("Confirm");
  EXPECT_TRUE(TravelStart::Instance);
  EXPECT_THAT(Message(), testing::StartsWith("必须选10个\t"));

  ClickOn(start->travelBuffs[9]->node);
  ClickOn(start->travelBuffs[10]->node);  // an eleventh is not taken
  EXPECT_EQ(start->plantsSelected.size(), 10);
  EXPECT_FALSE(start->plantsSelected.Contains(start->travelBuffs[10]->thePlantType));
  ClickOn(start->travelBuffs[0]->node);  // and a pick can be dropped
  EXPECT_EQ(start->plantsSelected.size(), 9);

  Press("重新选择");
  EXPECT_TRUE(start->plantsSelected.empty());
  for (int i = 0; i < 10; ++i) ClickOn(start->travelBuffs[i]->node);
  const List<PlantType> picks = start->plantsSelected;
  Press("Confirm");
  RunFrames(1);
  EXPECT_FALSE(TravelStart::Instance);
  List<PlantType> expected = picks;
  if (picks.Contains(PlantType::SuperThreePeater)) expected.push_back(PlantType::AshThreePeater);
  EXPECT_EQ(TravelMgr::Instance->weakUltimates, expected);
}

}  // namespace
