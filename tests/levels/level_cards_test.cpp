/*
 * Checks which cards a level puts in the bank before battle and where they come from. InitBoard
 * moves cards out of the chooser's grid or makes new ones, and the tests read the result from
 * cardOnBank and the grid. The cases cover fixed sets, random draws on a later playthrough, garden
 * records and cards that were destroyed early. Each test enters its level from the title, as the
 * bank is filled on the way in.
 */
#include "app/game_app.h"
#include "board/board.h"
#include "engine/platform/files.h"
#include "engine/ui/text.h"
#include "input/card_ui.h"
#include "input/in_game_ui_mgr.h"
#include "levels/init_board.h"
#include "side/garden_data.h"
#include "support/game.h"

namespace {

using enum PlantType;

using LevelCards = Game;

// Kinds in slot order, with empty slots left out.
std::vector<PlantType> Bank() {
  std::vector<PlantType> kinds;
  for (const auto card : InGameUIMgr::Instance->cardOnBank) {
    if (card) kinds.push_back(card->thePlantType);
  }
  return kinds;
}

// Cards still in the chooser, on any page and whether shown or not. Extra cards do not count.
RefList<CardUI> Offered(PlantType kind) {
  return InGameUIMgr::Instance->grid->GetAllInTree<CardUI>().Where(
      [&](Ref<CardUI> card) { return !card->isExtra && card->thePlantType == kind; });
}

TEST_F(LevelCards, ArePreSelectedFromTheChoosersPagesBeforeNewOnesAreMade) {
  ToTitle();
  EnterLevel(LevelType::Challenge, static_cast<int>(ChallengeLevel::UltimateRandom2));
  EXPECT_THAT(Bank(), testing::ElementsAre(Present, Present, Present, Present, Present, PresentZombie, PresentZombie,
                                           PresentZombie, PresentZombie, PresentZombie));
  for (const auto card : InGameUIMgr::Instance->cardOnBank) {
    EXPECT_TRUE(!card || card->preSelected);
  }
  // The chooser's own cards, on the second page, went first.
  EXPECT_TRUE(Offered(Present).empty());
  EXPECT_TRUE(Offered(PresentZombie).empty());
}

TEST_F(LevelCards, SkipAChooserCardThatIsGone) {
  ToTitle();
  EnterLevel(LevelType::Explore, static_cast<int>(ExploreLevel::CaltropNut));
  const auto doomed = Offered(Peashooter);
  ASSERT_FALSE(doomed.empty());
  // The cards are destroyed and PreSelect is called with no frame in between, so it has to notice
  // by itself that they are going.
  for (const auto card : doomed) Destroy(card->node);
  const auto card = InitBoard::Instance->PreSelect(Peashooter);
  ASSERT_TRUE(card);
  EXPECT_FALSE(doomed.Contains(card));
  EXPECT_TRUE(card->preSelected);
  // The card must outlive the frames in which the destroyed ones go.
  RunFrames(2);
  EXPECT_TRUE(card);
}

TEST_F(LevelCards, OfALaterPlaythroughAreSevenBasicKindsThatSuitTheGround) {
  struct Case {
    int level;
    bool water, caltrops;
  };
  ToTitle();
  GameAPP::advantureZhouMu = 2;
  // Level 5 rules out the water plants, level 20 allows everything and level 40 rules out both
  // water plants and Caltrop.
  for (const auto [level, water, caltrops] : {Case{5, false, true}, {20, true, true}, {40, false, false}}) {
    SCOPED_TRACE(fmt::format("level {}", level));
    // A draw is random, so it is repeated to give a wrong kind twenty chances to turn up.
    for (int draw = 0; draw < 20; ++draw) {
      InitBoard::DrawRandomPlants(level);
      const auto& kinds = GameAPP::randomPlantInZhouMu;
      ASSERT_EQ(kinds.size(), 7u);
      // A set drops duplicates, so seven entries mean seven different kinds.
      EXPECT_EQ(std::set(kinds.begin(), kinds.end()).size(), 7u);
      for (const PlantType kind : kinds) {
        EXPECT_LE(static_cast<int>(kind), 32);
        EXPECT_TRUE(water || !OneOf(kind, LilyPad, Tanglekelp, SeaShroom)) << EnumName(kind);
        EXPECT_TRUE(caltrops || kind != Caltrop);
      }
    }
  }
  // With the list empty, entering the level has to draw for itself, and the bank follows the order
  // of that draw.
  GameAPP::randomPlantInZhouMu.clear();
  EnterLevel(LevelType::Advanture, 3);
  EXPECT_EQ(Bank(), std::vector<PlantType>(GameAPP::randomPlantInZhouMu.begin(), GameAPP::randomPlantInZhouMu.end()));
  EXPECT_EQ(Bank().size(), 7u);
}

TEST_F(LevelCards, OfAnExchangeLevelAreHiddenAtTheStartEvenWhenSomeAreGone) {
  ToTitle();
  EnterLevel(LevelType::Challenge, static_cast<int>(ChallengeLevel::FlagExchange));
  const auto& cards = InGameUIMgr::Instance->cards;
  ASSERT_GT(cards.Count(), 2);
  int destroyed = 0;
  for (const auto card : cards) {
    // Only the first two cards are destroyed, though the counter runs on over the rest. The start
    // must get past the gaps and still hide every card that is left.
    if (destroyed++ < 2) Destroy(card->node);
  }
  RunFrames(1);
  Begin();
  EXPECT_TRUE(InGameUIMgr::Instance->ShowCardBank->IsActiveSelf());
  for (const auto card : cards) EXPECT_FALSE(card->node->IsActiveSelf()) << EnumName(card->thePlantType);
}

TEST_F(LevelCards, ArePreSelectedFromAPageThatIsNotShown) {
  ToTitle();
  EnterLevel(LevelType::Advanture, 10);
  ASSERT_TRUE(RunUntil([] { return GameAPP::theGameStatus == GameStatus::Selecting; }, 30));
  const auto offered = Offered(Present);
  ASSERT_FALSE(offered.empty());
  // In the gift slot, which adventure levels hide, and on the second page.
  for (const auto card : offered) ASSERT_FALSE(card->node->IsActive());

  const auto card = InitBoard::Instance->PreSelect(Present);
  // The chooser's own card is moved, not a copy, and it takes exactly one slot.
  EXPECT_EQ(card, offered.First());
  EXPECT_TRUE(card->preSelected && card->isSelected);
  EXPECT_TRUE(std::ranges::count(InGameUIMgr::Instance->cardOnBank, card) == 1);
  RunFrames(2);
  // Its old place was hidden, so it has to become active in the bank, with the price shown
  // matching the price charged.
  EXPECT_TRUE(card && card->node->IsActive());
  EXPECT_EQ(card->theSeedCost, 100);
  EXPECT_EQ(card->text->GetText(), "100");
}

TEST_F(LevelCards, OfALevelWithoutChoiceAreItsOwnWithTheirPricesAndCooldowns) {
  ToTitle();
  EnterLevel(LevelType::Challenge, static_cast<int>(ChallengeLevel::HappyRandom));
  Begin();
  // Kind, price and whether the card still has to charge when the battle begins.
  std::vector<std::tuple<PlantType, int, bool>> bank;
  for (const auto card : InGameUIMgr::Instance->cardOnBank) {
    if (card) bank.emplace_back(card->thePlantType, card->theSeedCost, card->CD < 1);  // not charged
  }
  ASSERT_EQ(bank.size(), 10u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(bank[i], std::tuple(Present, 500, false)) << i;
  for (int i = 3; i < 9; ++i) EXPECT_EQ(bank[i], std::tuple(PresentZombie, 25, true)) << i;
  EXPECT_EQ(bank[9], std::tuple(Imitater, 0, true));

  // More than the bank holds: the first fourteen find a slot.
  EnterLevel(LevelType::Challenge, static_cast<int>(ChallengeLevel::ImitaterRandom2));
  Begin();
  std::vector<PlantType> kinds;
  for (const auto card : InGameUIMgr::Instance->cardOnBank) {
    if (card) kinds.push_back(card->thePlantType);
  }
  EXPECT_THAT(kinds,
              testing::ElementsAre(Present, Present, Present, Present, PresentZombie, PresentZombie, PresentZombie,
                                   PresentZombie, Wheat, Wheat, Wheat, Wheat, Imitater, Imitater));
  // Slots count from 0, so after four each of three kinds, slot 12 is the first Imitater.
  const auto imitater = InGameUIMgr::Instance->cardOnBank[12];
  EXPECT_FLOAT_EQ(imitater->fullCD, 300);
}

TEST_F(LevelCards, OfAGardenLevelAreTheFourthGardenRowsAfterTheGroundsOwnSkippingUnknownKinds) {
  std::string records;
  // Rows count from 0, so row 3 is the fourth. Kinds 1999 and -1 are unknown and kind 1 lies in
  // another row, which leaves 0, 3, 0: Peashooter, WallNut, Peashooter, with order and repeats
  // kept.
  for (const auto& [row, kind] : {std::pair{3, 0}, {3, 1999}, {2, 1}, {3, -1}, {3, 3}, {3, 0}}) {
    records += fmt::format(R"({}{{"thePlantRow":{},"thePlantColumn":0,"thePlantType":{}}})", records.empty() ? "" : ",",
                           row, kind);
  }
  ASSERT_TRUE(Files::Write(GardenData::GetPath(0), R"({"plantData":[)" + records + "]}"));
  ToTitle();
  const std::pair<ChallengeLevel, std::vector<PlantType>> cases[] = {
      {ChallengeLevel::Garden1, {Peashooter, WallNut, Peashooter}},
      {ChallengeLevel::Garden3, {LilyPad, Peashooter, WallNut, Peashooter}},
      {ChallengeLevel::Garden5, {Pot, Peashooter, WallNut, Peashooter}},
  };
  for (const auto& [level, bank] : cases) {
    SCOPED_TRACE(EnumName(level));
    EnterLevel(LevelType::Challenge, static_cast<int>(level));
    Begin();
    EXPECT_EQ(Bank(), bank);
  }
}

TEST_F(LevelCards, AreNotForcedOnALaterPlaythroughWhenSwitchedOff) {
  ToTitle();
  GameAPP::advantureZhouMu = 2;
  // Without this switch the same level on a second playthrough fills the bank with seven cards.
  GameAPP::disablePreSelectInAdv = true;
  EnterLevel(LevelType::Advanture, 3);
  EXPECT_THAT(Bank(), testing::IsEmpty());
}

}  // namespace
