/*
 * Plays the travel mode, in which rounds are joined by choices of buffs, shops and debuffs, and a
 * run can be left and continued. The first tests go through the real start, the pointer and the
 * buttons; the later ones use a fixture that opens a board with the plants already picked and
 * calls ShowChoice directly. What a run owns lives in the single TravelMgr, as one array of flags
 * for each kind of buff, and the menus both read and change it. Menus open and close over frames,
 * so the tests run a few before they look at a screen's Instance.
 */
#include "app/game_app.h"
#include "app/level_ids.h"
#include "app/save_info.h"
#include "board/board.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "input/in_game_text.h"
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
    // The last zombie is spawned fresh, and the rest are destroyed at their nodes instead of being
    // killed. Exactly one zombie then remains to fall by damage, which wins the round.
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
    // IsDoomed rules out the screen of an earlier round that is already marked for destruction but
    // still held in Instance.
    EXPECT_TRUE(RunUntil([] { return Screen::Instance && !Screen::Instance->IsDoomed(); }, 20));
    RunFrames(2);
    return Screen::Instance;
  }

  // Type and number are the pair an option carries; the type selects the array and the number is
  // the index. The number must not be negative, so callers check that first.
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
  // Picking SuperThreePeater also brings AshThreePeater, so ten picks become eleven plants.
  EXPECT_EQ(picked.size(), picked.Contains(PlantType::SuperThreePeater) ? 11 : 10);
  EXPECT_EQ(TheBoard().sceneType, SceneType::Day_6);

  // Round 1: a buff.
  WinRound();
  auto menu = AwaitScreen<TravelMenuMgr>();
  ASSERT_TRUE(menu);
  // Copied before the click, since the menu closes with the choice. A negative number is an offer
  // without a buff behind it, so there is nothing to own and the later checks are skipped.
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
  // Read when the menu is already up, so that the 1000 points for declining are the only change
  // measured.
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
  // The first purchase leaves 3000 of the 5000 points, still above the price of 2000. The second
  // attempt can thus fail only because the unlock is owned.
  Press("购买");
  EXPECT_TRUE(TravelMgr::Instance->unlockPlant[offer->theBuffNumber]);
  EXPECT_EQ(TheBoard().thePoints, beforeBuying - 2000);
  Press("购买");
  EXPECT_EQ(TheBoard().thePoints, beforeBuying - 2000);
  EXPECT_THAT(Message(), testing::StartsWith("你已经拥有这个词条"));
  // The number is kept by value, because it is needed again after the board has been left and
  // loaded anew.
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
  // One icon for each plant, one for the bought unlock, and one more if round 1 gave a real buff.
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
  // Compares the order as well as the kinds, so the saved list must come back exactly as it was.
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
  // Collecting into a set shows duplicates: thirteen icons with a repeated kind would leave fewer
  // than thirteen entries.
  for (const auto icon : start->travelBuffs) shown.insert(icon->thePlantType);
  EXPECT_EQ(shown.size(), 13);

  // Nine picks are one short, so confirming must leave the panel open and show the message.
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
  // Copied before confirming, which closes the panel that holds the selection.
  const List<PlantType> picks = start->plantsSelected;
  Press("Confirm");
  RunFrames(1);
  EXPECT_FALSE(TravelStart::Instance);
  List<PlantType> expected = picks;
  // The companion plant is expected at the end, behind all the picks, since the lists are compared
  // in order.
  if (picks.Contains(PlantType::SuperThreePeater)) expected.push_back(PlantType::AshThreePeater);
  EXPECT_EQ(TravelMgr::Instance->weakUltimates, expected);
}

}  // namespace

namespace {

/// A travel run between two rounds, its plants picked.
class TravelBreak : public Travel {
 protected:
  void SetUp() override { Open(kTravel); }

  // Skips the picking of plants: the panel is destroyed if it came up, and the run is given every
  // weak ultimate, thirteen in all. Calling it again replaces the board, which a test does to
  // switch to another travel level after SetUp.
  void Open(int level) {
    EmptyLevel(LevelType::Survival, level);
    if (TravelStart::Instance) Destroy(TravelStart::Instance->node);
    TravelMgr::Instance->weakUltimates = TravelMgr::AllWeakUltimatePlants();
    RunFrames(1);
  }

  TravelMgr& Run() { return *TravelMgr::Instance; }

  // ShowChoice puts up the buff menu for round 1 but the shop for round 3, so this is only for
  // rounds that end in a choice.
  Ref<TravelMenuMgr> OpenMenu(int round = 1) {
    TheBoard().ShowChoice(round);
    RunFrames(2);
    return TravelMenuMgr::Instance;
  }
};

TEST_F(TravelBreak, TheShopSellsEmptyOffersForTheirSunAloneAndDealsThreeTimes) {
  // With every unlock owned, the first three places have nothing left to sell and fall back to
  // sun.
  Run().unlockPlant.Fill(true);
  TheBoard().ShowChoice(3);
  RunFrames(2);
  const Ref<TravelStore> store = TravelStore::Instance;
  ASSERT_TRUE(store);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(store->travelBuffs[i]->theBuffNumber, TravelMgr::kGainSun);
    EXPECT_EQ(store->travelBuffs[i]->cost, 2000);
  }
  TheBoard().thePoints = 4500;
  TheBoard().theSun = 100;
  // Sun can be bought repeatedly, unlike an unlock: points go from 4500 to 2500 to 500, and sun
  // from 100 to 5100 to 10100. The third try finds only 500 points and is refused.
  for (int bought = 1; bought <= 2; ++bought) {
    ClickOn(store->travelBuffs[1]->node);
    EXPECT_EQ(store->introduces[0]->GetText(), "获得5000阳光");
    Press("购买");
    EXPECT_EQ(TheBoard().theSun, 100 + 5000 * bought);
    EXPECT_EQ(TheBoard().thePoints, 4500 - 2000 * bought);
  }
  Press("购买");
  EXPECT_EQ(TheBoard().thePoints, 500);
  EXPECT_THAT(Message(), testing::StartsWith("积分不足\t"));
  // Buying sun must not touch the unlock flags.
  EXPECT_EQ(std::ranges::count(Run().unlockPlant, true), kTravelUnlockCount);

  for (const bool moreRefreshes : {false, true}) {
    SCOPED_TRACE(moreRefreshes);
    Run().advancedUpgrades[AdvancedBuff::MoreRefreshes] = moreRefreshes;
    // The deal on show counts as the first, so the limit of three leaves two refreshes, and
    // MoreRefreshes raises the limit to five.
    store->count = 1;
    const int deals = moreRefreshes ? 5 : 3;
    for (int deal = 2; deal <= deals; ++deal) Press("刷新");
    EXPECT_EQ(store->count, deals);
    // Replaces the refusal shown before, so that the check below cannot pass on a message left
    // from the first turn of the loop.
    InGameText::Show("", 0.01f);
    RunFrames(2);
    Press("刷新");
    EXPECT_EQ(store->count, deals);
    EXPECT_THAT(Message(), testing::StartsWith("已达最大刷新次数\t"));
  }
}

TEST_F(TravelBreak, TheShopOffersOnlyTheUltimateBuffsOfOwnedUnlocks) {
  Run().unlockPlant[TravelUnlock::UltimateStar] = true;
  // Owning all advanced buffs leaves the last two places to ultimate buffs alone, and with just
  // the UltimateStar unlock these can only be numbers 8 and 9.
  Run().advancedUpgrades.Fill(true);
  TheBoard().ShowChoice(3);
  RunFrames(2);
  const Ref<TravelStore> store = TravelStore::Instance;
  for (int deal = 0; deal < 20; ++deal) {
    // Resets the number of deals, so twenty refreshes in a row do not run into the limit.
    store->count = 0;
    store->RefreshBuff();
    for (const int i : {3, 4}) {
      EXPECT_EQ(store->travelBuffs[i]->theBuffType, BuffType::UltimateBuff);
      EXPECT_THAT(store->travelBuffs[i]->theBuffNumber, testing::AnyOf(8, 9));
    }
    // Two places share a pool of two, so a repeat would soon show within twenty deals.
    EXPECT_NE(store->travelBuffs[3]->theBuffNumber, store->travelBuffs[4]->theBuffNumber);
  }
}

TEST_F(TravelBreak, AChoiceOffersThreeDifferentBuffsAndIsDealtAgainForFreeOrForPoints) {
  // One unlock adds its ultimate buffs, type 2, to the pool of advanced ones, type 1.
  Run().unlockPlant[TravelUnlock::UltimateGloom] = true;
  const Ref<TravelMenuMgr> menu = OpenMenu();
  ASSERT_TRUE(menu);
  // Deals are random; forty of them make a withheld number or a repeated option likely to turn up
  // if the pool let it in.
  for (int deal = 0; deal < 40; ++deal) {
    menu->RefreshOptions();
    std::set<std::pair<int, int>> offered;
    for (const auto [type, number] : menu->options) {
      offered.insert({type, number});
      EXPECT_THAT(type, testing::AnyOf(1, 2));
      if (type == 1) {
        EXPECT_THAT(number, testing::Not(testing::AnyOf(12, 37, 40, 43, 44, 45)));
      }
    }
    EXPECT_EQ(offered.size(), 3);
  }
  EXPECT_THAT(menu->textMesh[0]->GetText(), testing::StartsWith("1、"));

  TheBoard().thePoints = 1500;
  // A refresh costs 1000: 1500 points pay for one, and the remaining 500 are too few for a second
  // and must stay untouched.
  Press("积分刷新");
  EXPECT_EQ(TheBoard().thePoints, 500);
  Press("积分刷新");
  EXPECT_EQ(TheBoard().thePoints, 500);
  EXPECT_EQ(Message(), "分数不够");

  // Two refreshes are free, and the button is still there after the first and gone after the
  // second.
  Press("免费刷新");
  ASSERT_TRUE(FindControl("免费刷新"));
  Press("免费刷新");
  RunFrames(1);
  EXPECT_FALSE(FindControl("免费刷新"));
}

TEST_F(TravelBreak, TheChoicesAndTheirRefreshesKeepTheirLookUnderThePointer) {
  const Ref<TravelMenuMgr> menu = OpenMenu();
  ASSERT_TRUE(menu);
  // The first option is found by the text of its shadow label, because its wording depends on the
  // buff dealt.
  for (const std::string& label :
       {menu->textMeshShadow[0]->GetText(), std::string("免费刷新"), std::string("积分刷新")}) {
    const auto control = FindControl(label);
    ASSERT_TRUE(control) << label;
    const Ref<Image> image = control->node->Get<Image>();
    ASSERT_TRUE(image) << label;
    // Taken before the pointer moves onto the control, as the look to compare with.
    const Sprite resting = image->sprite;
    Move(control->point);
    EXPECT_EQ(image->sprite, resting) << label;
  }
}

TEST_F(TravelBreak, AnEmptyPoolOffersSunAndAnEmptyDebuffPoolTakesIt) {
  // No unlock is owned either, so neither advanced nor ultimate buffs are left and all three
  // options become sun.
  Run().advancedUpgrades.Fill(true);
  Run().debuff.Fill(true);
  Ref<TravelMenuMgr> menu = OpenMenu();
  for (const auto [type, number] : menu->options) EXPECT_EQ(number, TravelMgr::kGainSun);
  TheBoard().theSun = 100;
  // The sun option adds 5000 to the 100 at hand.
  ClickOn(menu->option[1]->node);
  EXPECT_EQ(TheBoard().theSun, 5100);

  menu = TravelMenuMgr::OpenDebuffMenu(false);
  RunFrames(2);
  EXPECT_FALSE(FindControl("Quit"));
  // With no debuff left to give, the option takes all the sun, 5100 here, and leaves none.
  ClickOn(menu->option[0]->node);
  EXPECT_EQ(TheBoard().theSun, 0);
}

TEST_F(TravelBreak, TheHardestRunFollowsEachChoiceAndEarlyShopWithDebuffs) {
  Open(static_cast<int>(SurvivalLevel::Travel3));
  Ref<TravelMenuMgr> menu = OpenMenu();
  // On this level taking a buff leads straight to a second menu, which deals debuffs and cannot be
  // declined.
  ClickOn(menu->option[0]->node);
  RunFrames(2);
  menu = TravelMenuMgr::Instance;
  ASSERT_TRUE(menu && menu->debuff && !menu->specialTag);
  EXPECT_FALSE(FindControl("Quit"));
  for (const auto [type, number] : menu->options) {
    EXPECT_EQ(type, 3);
    // These seven numbers are kept for the special debuff menu, which the loop below meets after
    // the shop of round 12.
    EXPECT_THAT(number, testing::Not(testing::AnyOf(24, 25, 26, 27, 28, 29, 31)));
  }
  // Read before the click, which closes the menu.
  const int taken = menu->options[0].optionNumber;
  ClickOn(menu->option[0]->node);
  EXPECT_TRUE(Run().debuff[taken]);
  RunFrames(2);
  EXPECT_FALSE(TravelMenuMgr::Instance);

  // Leaving the shop brings the special debuffs after round 12 but no menu after round 15.
  for (const auto& [round, special] : {std::pair{12, true}, {15, false}}) {
    SCOPED_TRACE(round);
    TheBoard().theCurrentSurvivalRound = round;
    TheBoard().ShowChoice(round);
    RunFrames(2);
    Press("离开商店");
    RunFrames(2);
    menu = TravelMenuMgr::Instance;
    EXPECT_EQ(static_cast<bool>(menu), special);
    if (!menu) continue;
    for (const auto [type, number] : menu->options) EXPECT_THAT(number, testing::AnyOf(24, 25, 26, 27, 28, 29, 31));
    ClickOn(menu->option[0]->node);
  }
}

TEST_F(TravelBreak, AHugeWaveOffersTwoDifferentPackagesAndEmptyPoolsGrantNothing) {
  // The menu has to work on a board that is no travel run, so the manager is removed; opening the
  // menu must create a new one.
  Destroy(TravelMgr::Instance);
  RunFrames(1);
  // Puts the menu straight onto the canvas and sets the waiting status by hand, since no huge wave
  // has come to do it.
  const auto open = [&] {
    GameAPP::theGameStatus = GameStatus::Wating;
    engine::Place("UI/InGameMenu/Travel/TravelMenu2", {.parent = GameAPP::canvasUp});
    RunFrames(1);
  };
  open();
  ASSERT_TRUE(TravelMgr::Instance);
  for (int deal = 0; deal < 20; ++deal) {
    Press("选这个");
    RunFrames(1);
    EXPECT_EQ(GameAPP::theGameStatus, GameStatus::InGame);
    // Each package carries exactly one debuff not yet owned, so the count rises by one with every
    // deal.
    EXPECT_EQ(std::ranges::count(Run().debuff, true), deal + 1);
    for (const int withheld : {8, 9, 12, 13, 14, 29, 30, 34, 36, 37, 40, 43, 44, 45})
      EXPECT_FALSE(Run().advancedUpgrades[withheld]);
    open();
  }
  // Takes the menu that the last turn of the loop left open, before the pools are filled up.
  Press("选这个");
  Run().advancedUpgrades.Fill(true);
  Run().ultimateUpgrades.Fill(true);
  Run().debuff.Fill(true);
  TheBoard().theSun = 1000;
  open();
  Press("选这个");
  RunFrames(1);
  // Unlike the choice between rounds, an empty package neither gives nor takes sun, but choosing
  // it still resumes the game.
  EXPECT_EQ(TheBoard().theSun, 1000);
  EXPECT_EQ(GameAPP::theGameStatus, GameStatus::InGame);
  EXPECT_FALSE(FindControl("选这个"));
}

TEST_F(TravelBreak, ThePanelTurnsItsPagesAndIsEmptyWithoutIcons) {
  struct Case {
    int plants, advanced, pages;
  };
  // A page holds 24 icons: 13 plants and 11 buffs just fill one, and a twelfth buff opens a
  // second. With no icons at all there is still one page.
  for (const auto [plants, advanced, pages] : {Case{0, 0, 1}, {13, 11, 1}, {13, 12, 2}}) {
    SCOPED_TRACE(plants + advanced);
    Run().weakUltimates = TravelMgr::AllWeakUltimatePlants();
    Run().weakUltimates.resize(plants);
    Run().advancedUpgrades.Fill(false);
    for (int i = 0; i < advanced; ++i) Run().advancedUpgrades[i] = true;
    PressKey(Key::Escape);
    RunFor(1);
    Press("查看词条");
    const Ref<TravelBuffMgr> panel = TravelBuffMgr::Instance;
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->buffCount, plants + advanced);
    EXPECT_EQ(panel->pageLabel->GetText(), fmt::format("1 / {}", pages));
    Press("下一页");
    // Turning the page wraps round. With two pages the label's button leads to index 1 and back to
    // 0; with one page it stays at 0.
    EXPECT_EQ(panel->currentPage, pages - 1);
    Press("下一页");
    EXPECT_EQ(panel->currentPage, 0);
    Press("返回");
    Press("返回游戏");
    RunFor(1);
  }
}

TEST_F(TravelBreak, InTheSandboxTheIconsSwitchBuffs) {
  TheBoard().isEveStarted = true;
  TheBoard().theSun = 190;
  PressKey(Key::Escape);
  RunFor(1);
  Press("查看词条");
  const Ref<TravelBuffMgr> panel = TravelBuffMgr::Instance;
  // The sandbox panel lists every buff there is, owned or not, besides the thirteen plants.
  EXPECT_EQ(panel->buffCount, 13 + kTravelUnlockCount + kAdvancedBuffCount + kUltimateBuffCount + kDebuffCount);
  Ref<TravelBuff> loseSun;
  // The search covers all pages, shown or not, so the panel is then turned until the found icon is
  // active.
  for (const auto buff : panel->node->GetAllInTree<TravelBuff>()) {
    if (buff->theBuffType == BuffType::Debuff && buff->theBuffNumber == 18) loseSun = buff;
  }
  ASSERT_TRUE(loseSun);
  while (!loseSun->node->IsActive()) Press("下一页");
  // Its box for the pointer is a card's shape in proportion to its picture, 40 x 56 for a picture of 150.
  EXPECT_EQ(TravelBuff::PointerBox(150), (Vec2{40, 56}));
  EXPECT_EQ(loseSun->node->Get<Rect>()->Size(), TravelBuff::PointerBox(loseSun->max));
  ClickOn(loseSun->node);
  EXPECT_TRUE(Run().debuff[Debuff::LoseSun]);
  // Switching the debuff on divides the sun at once: 190 becomes 19. Switching it off clears the
  // flag but does not give the sun back.
  EXPECT_EQ(TheBoard().theSun, 19);
  EXPECT_EQ(panel->text->GetText(), "令你的阳光数除以10");
  EXPECT_EQ(loseSun->image->color, (Color{0, 1, 0}));
  ClickOn(loseSun->node);
  EXPECT_FALSE(Run().debuff[Debuff::LoseSun]);
  EXPECT_EQ(TheBoard().theSun, 19);
  EXPECT_EQ(loseSun->image->color, Colors::White);
}

TEST_F(TravelBreak, ASavedRunDropsKindsThatItDoesNotKnow) {
  // The two numbers without a plant stand between and beside known kinds, so dropping them must
  // also keep the order of the rest.
  Run().weakUltimates = {PlantType::DoomGatling, PlantType{950}, PlantType{5000}, PlantType::LaserUmbrella};
  Run().advancedUpgrades[AdvancedBuff::FastCards] = true;
  // Marks a board as saved in round 2, so that entering the level continues this run instead of
  // starting one.
  SaveMgr::boardData = {.isBoardSaved = true, .theCurrentSurvivalRound = 2};
  SaveInfo::SaveSurvivalData(kTravel);
  Destroy(GameAPP::board);
  RunFrames(1);
  EnterLevel(LevelType::Survival, kTravel);
  RunFor(2);
  // A continued run has its plants already and must not ask for them again.
  EXPECT_FALSE(TravelStart::Instance);
  EXPECT_EQ(Run().weakUltimates, (List<PlantType>{PlantType::DoomGatling, PlantType::LaserUmbrella}));
  Begin();
  PressKey(Key::Escape);
  RunFor(1);
  Press("查看词条");
  // Two remaining plants and the one advanced buff; the dropped kinds leave no empty icons.
  EXPECT_EQ(TravelBuffMgr::Instance->buffCount, 3);
}

}  // namespace
