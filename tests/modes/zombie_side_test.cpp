/*
 * Plays levels the way a player does, through clicks and keys, and then reads the board, the bank
 * and the stored layout to judge the result. Most tests enter a LevelType::IZ level, open the
 * zombie library, move cards to the bank and place zombies from it; the last two break vases in
 * challenge levels with the same helpers. The helpers build on one another: EnterWithEveryCard
 * fills the bank, CardOnBank finds a kind there, SendZombie buys it, and Besiege repeats that
 * until the prize appears. Nearly all state is reached through GameAPP, IZEMgr::Instance and the
 * current board, so a level must be entered before the helpers that click are of use.
 */
#include <filesystem>
#include <set>

#include "app/game_app.h"
#include "app/level_ids.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "engine/assets/template.h"
#include "engine/platform/files.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "input/grid_item.h"
#include "input/mouse.h"
#include "levels/prize_mgr.h"
#include "modes/eve_btn.h"
#include "modes/ize_brains.h"
#include "modes/ize_card.h"
#include "modes/ize_mgr.h"
#include "plants/attack/potato_mine.h"
#include "plants/core/mix_data.h"
#include "plants/core/plant.h"
#include "support/game.h"
#include "zombies/core/zombie.h"

namespace {

// Numbers within LevelType::IZ. Level 1 has the plant library and the save button, and level 27
// plays the layout that was saved there.
constexpr int kSandbox = 1, kPlayersOwn = 27;
// These are positions, not names: putting a card's children in another order breaks the tests that
// read its picture or the bounds of its price.
constexpr int kCardPicture = 0, kCardPrice = 1;  // a card's children

// The queries look the board up again on each call, because entering a level or starting the next
// automatic match puts another board in place.
class ZombieSide : public Game {
 protected:
  // A win is read from the prize manager having appeared under the board. Without a board the
  // answer is false, so loops that wait for a win can run while a level is being left.
  static bool HasWon() { return GameAPP::board && GameAPP::board->GetInTree<PrizeMgr>(); }

  // Gives an empty list when there is no board, so callers can count and search without a check of
  // their own.
  static RefList<IZEBrains> Brains() {
    return GameAPP::board ? GameAPP::board->GetAllInTree<IZEBrains>() : RefList<IZEBrains>();
  }

  // A doomed brain may still be found in the tree, so it is counted as eaten already.
  static bool BrainOf(int row) {
    return static_cast<bool>(
        Brains().FirstWhere([row](Ref<IZEBrains> brain) { return brain->theRow == row && !brain->IsDoomed(); }));
  }

  // Searches the bank and not the library, so an empty result means that the kind was not taken or
  // not offered. Empty slots are passed over.
  static Ref<IZECard> CardOnBank(ZombieType kind) {
    for (const auto card : IZEMgr::Instance->cardOnBank) {
      if (const auto zombie = card.As<IZECard>(); zombie && zombie->theZombieType == kind) return zombie;
    }
    return {};
  }

  /// A real click where the pointer reaches that control.
  void ClickControl(Ref<Node> node) {
    // Goes through the visible controls instead of calling the node directly, so a hidden control
    // makes the test fail.
    for (const auto& control : Pointer::VisibleControls()) {
      if (control.node == node) return Click(control.point);
    }
    // ADD_FAILURE records the failure without stopping, so the caller goes on as if it had
    // clicked.
    ADD_FAILURE() << "no control " << std::string(node->name.Text());
  }

  /// Enters the level and takes every card that the library offers.
  void EnterWithEveryCard(int level) {
    EnterLevel(LevelType::IZ, level);
    // A failed ASSERT leaves this helper only; the test that called it continues with its next
    // line.
    ASSERT_TRUE(GameAPP::InGame()) << "the level begins at once, with an empty bank";
    Press("僵尸卡牌");
    ASSERT_EQ(GameAPP::theGameStatus, GameStatus::Selecting);
    Press("全部选上");
    Press("StartGame");
    ASSERT_TRUE(GameAPP::InGame());
  }

  /// Buys a zombie with the pointer and puts it at the right of a row.
  bool SendZombie(ZombieType kind, int row) {
    // The price is checked before anything is clicked, so a false from here leaves the hand empty
    // and the sun untouched.
    const auto card = CardOnBank(kind);
    if (!card || TheBoard().theSun < card->theSeedCost) return false;
    const int zombies = Zombies().size();
    ClickControl(card->node);
    ClickCell(8, row);
    // Success is judged by the number of zombies and not by the clicks, so a placement that the
    // game refuses returns false as well.
    return Zombies().size() > zombies;
  }

  /// Sends zombies down each row in turn until its brain is eaten: a group of `group` at once when the sun allows,
  /// or as many as it allows once the others have fallen.
  void Besiege(ZombieType kind, std::vector<int> rows, int group, double seconds) {
    // The time counts rounds, not seconds of play: a round that sends three zombies runs 3 + 1 = 4
    // seconds but adds 1. The loop ends early on a win only, so with all its rows eaten it still
    // runs on to the limit.
    for (double time = 0; time < seconds && !HasWon(); time += 1) {
      // The rows were passed by value, so the caller's list is untouched. Erasing keeps the order,
      // which makes the front the first row whose brain is still there.
      std::erase_if(rows, [](int row) { return !BrainOf(row); });
      const auto card = CardOnBank(kind);
      // Any zombie still on its feet holds the next group back, whichever row it walks in.
      const bool marching = !!Zombies().FirstWhere([](Ref<Zombie> zombie) { return !zombie->IsDying(); });
      if (!rows.empty() && card && !marching) {
        // The lower bound of 1 avoids a division by zero for a free card. With 225 sun, a price of
        // 50 would give 4.
        const int affordable = TheBoard().theSun / std::max(card->theSeedCost, 1);
        // The affordable number is fixed before the first purchase and is not counted again as the
        // sun goes down. With a group of 3 and sun for 2, nothing is sent in rounds 0 to 20, and
        // both go in round 21.
        for (int sent = 0; sent < std::min(group, affordable) && (affordable >= group || time > 20); ++sent) {
          SendZombie(kind, rows.front());
          // Spaces the zombies of a group one second apart instead of stacking them on one spot.
          RunFor(1);
        }
      }
      RunFor(1);
    }
  }
};

// Takes the way through the title and the level list, which EnterLevel in the other tests does not
// check.
TEST_F(ZombieSide, ALevelIsEnteredFromItsListAndLeftByItsMenu) {
  ToTitle();
  Press("我是僵尸");
  Press("我也是僵尸！");
  ASSERT_TRUE(GameAPP::IsLevel(LevelType::IZ, 2));
  EXPECT_TRUE(GameAPP::InGame()) << "no choice of cards comes first";
  Press("僵尸卡牌");
  EXPECT_EQ(GameAPP::theGameStatus, GameStatus::Selecting);
  Press("开始进攻");
  EXPECT_TRUE(GameAPP::InGame());
  Press("菜单");
  EXPECT_EQ(GameAPP::theGameStatus, GameStatus::Pause);
  PressKey(Key::Escape);
  EXPECT_TRUE(GameAPP::InGame()) << "the key closes the menu again";
  Press("菜单");
  Press("主菜单");
  // The confirmation is answered only if it is asked for, so the test holds with or without that
  // dialog.
  if (FindControl("确定")) Press("确定");
  // Gives the level time to be taken down before the board is expected to be gone.
  RunFor(1);
  EXPECT_FALSE(GameAPP::board);
}

TEST_F(ZombieSide, EachLevelLaysItsDefendersOut) {
  const auto at = [](int column, int row) { return Lawnf::Get1x1Plants(column, row); };
  // A cell can hold several plants, such as a lily pad and the one on it, so the kind is searched
  // for among them all.
  const auto holds = [&](int column, int row, PlantType kind) {
    return !!at(column, row).FirstWhere([kind](Ref<Plant> plant) { return plant->thePlantType == kind; });
  };

  EnterLevel(LevelType::IZ, 4);
  // The first column is the level's own; the game stands a pea shooter in for a kind that it cannot make yet.
  const PlantType first =
      GameAPP::plantPrefab[PlantType::SuperChomper] ? PlantType::SuperChomper : PlantType::Peashooter;
  for (int row = 0; row < 5; ++row) EXPECT_TRUE(holds(0, row, first)) << "row " << row;
  RunFor(3);
  for (const auto plant : Plants()) {
    if (const auto mine = plant.As<PotatoMine>()) {
      EXPECT_TRUE(mine->isAready) << "a mine of the layout is armed";
    }
  }

  EnterLevel(LevelType::IZ, 15);
  for (int column = 0; column < 5; ++column) {
    // Rows 2 and 3 are checked over columns 0 to 4. Two plants in a cell mean the pad and exactly
    // one more on top.
    for (const int row : {2, 3}) {
      EXPECT_TRUE(holds(column, row, PlantType::LilyPad));
      EXPECT_EQ(at(column, row).size(), 2) << "a plant of the lily pool on each pad";
    }
  }
  // The defenders keep to the five columns 0 to 4, which leaves the right of the lawn to the
  // attacker.
  EXPECT_TRUE(Plants().Where([](Ref<Plant> plant) { return plant->thePlantColumn > 4; }).empty());

  EnterLevel(LevelType::IZ, 26);
  EXPECT_TRUE(holds(1, 1, PlantType::Melonpult));
  EXPECT_TRUE(holds(4, 4, PlantType::Pot));
  EXPECT_EQ(TheBoard().izDropCount, 2);

  for (const int level : {kSandbox, kPlayersOwn}) {
    EnterLevel(LevelType::IZ, level);
    const auto before = Plants().size();
    // Called directly on a board that is already laid out: for these two levels it must add
    // nothing, so the plants are counted before and after.
    MixData::SetPlants(level);
    EXPECT_EQ(Plants().size(), before) << "level " << level << " has no pools of its own";
  }
}

TEST_F(ZombieSide, TheRoofLevelsAreWonFromTheirFewSuns) {
  // One call of Besiege: the rows in the order in which they are attacked, and the number of
  // zombies sent together.
  struct Assault {
    std::vector<int> rows;  // the weakest first
    int group;
  };
  // A level with the one kind that attacks it. The assaults run in order on the same board, so sun
  // left by one is there for the next.
  struct Siege {
    int level;
    ZombieType giant;
    std::vector<Assault> assaults;  // each once the one before has ended
  };
  // On the first roof the row of corn pots butters a few giants to a stand, so it is kept for last, when the brains
  // already eaten pay for a larger group.
  const Siege levels[] = {{25, ZombieType::Gargantuar, {{{1, 2, 3, 4}, 3}, {{0}, 4}}},
                          {26, ZombieType::IronGargantuar, {{{0, 3, 4, 2, 1}, 2}}}};
  for (const auto& [level, giant, assaults] : levels) {
    SCOPED_TRACE(fmt::format("level {}", level));
    EnterWithEveryCard(level);
    // Read before the siege begins, as the first purchase changes it.
    EXPECT_EQ(TheBoard().theSun, level == 25 ? 225 : 150);
    // Every offered card has been taken by now, so a kind missing from the bank was not on offer.
    EXPECT_FALSE(CardOnBank(ZombieType::FootballZombie)) << "a kind that the level does not offer";
    // Each assault has its own 900 rounds. On level 25 the first one cannot end in a win while row
    // 0 still has its brain, so it runs to its limit before the four giants go there.
    for (const auto& [rows, group] : assaults) Besiege(giant, rows, group, 900);
    EXPECT_TRUE(HasWon()) << Brains().size() << " brains left, sun " << TheBoard().theSun;
    EXPECT_TRUE(Brains().empty());
  }
}

TEST_F(ZombieSide, TheLibraryFillsTheBankAndClosesItsGaps) {
  EnterLevel(LevelType::IZ, kSandbox);
  const auto hud = IZEMgr::Instance;
  ASSERT_TRUE(hud);
  // Collected before anything is selected, and kept: the same references follow the cards after
  // they have moved to the bank.
  const auto cards = hud->zombieLibary->GetAllInTree<IZECard>();
  // There must be more cards than slots, or no card would be left over for the refusal tested
  // below.
  ASSERT_GT(cards.size(), IZEMgr::kUsedSlots) << "the sandbox offers every kind that exists";
  Press("僵尸卡牌");
  Press("全部选上");
  RunFor(0.5);  // the cards slide to their slots
  // Taking all of them stops at the used slots, though more cards are offered.
  EXPECT_EQ(cards.Where([](Ref<IZECard> card) { return card->isSelected; }).size(), IZEMgr::kUsedSlots);
  EXPECT_FALSE(hud->cardOnBank[IZEMgr::kUsedSlots]) << "slots 14 and 15 are never filled";
  const auto banked = [&] { return std::ranges::count_if(hud->cardOnBank, [](Ref<CardUI> card) { return !!card; }); };
  // Frees one slot, so that the next press meets a bank that is full but for one and must pick a
  // card that is not there yet.
  ClickControl(hud->cardOnBank[IZEMgr::kUsedSlots - 1]->node);
  Press("全部选上");
  RunFor(0.5);
  EXPECT_EQ(banked(), IZEMgr::kUsedSlots) << "a card already on the bank is not taken a second time";
  for (int slot = 0; slot < IZEMgr::kUsedSlots; ++slot) {
    // This also catches a gap: the slot after the used ones is empty too, so an empty slot here
    // would be counted at least twice.
    EXPECT_EQ(std::ranges::count(hud->cardOnBank, hud->cardOnBank[slot]), 1) << "slot " << slot;
  }
  const Ref<IZECard> left = cards.FirstWhere([](Ref<IZECard> card) { return !card->isSelected; });
  ASSERT_TRUE(left);
  ClickControl(left->node);
  EXPECT_FALSE(left->isSelected) << "the full bank refused it";
  // A refusal must show in both places, in the card's own flag and in the bank.
  EXPECT_EQ(std::ranges::count(hud->cardOnBank, Ref<CardUI>(left)), 0);

  // Copied before the click, because taking the first card away moves the others to new slots.
  const Ref<CardUI> second = hud->cardOnBank[1], third = hud->cardOnBank[2];
  const Ref<CardUI> first = hud->cardOnBank[0];
  ClickControl(first->node);
  EXPECT_EQ(hud->cardOnBank[0], second);
  EXPECT_EQ(hud->cardOnBank[1], third);
  // Each card stores its slot number too, and it must move with the card: the second goes from 1
  // to 0 and the third from 2 to 1.
  EXPECT_EQ(second->theNumberInCardSort, 0);
  EXPECT_EQ(third->theNumberInCardSort, 1);
  // Closing the gap leaves the free place at the end, and this is where the next card taken goes.
  EXPECT_FALSE(hud->cardOnBank[IZEMgr::kUsedSlots - 1]);
  ClickControl(left->node);
  EXPECT_TRUE(left->isSelected) << "one click takes the refused card once there is room";
  EXPECT_EQ(hud->cardOnBank[IZEMgr::kUsedSlots - 1], Ref<CardUI>(left));

  // With the library open, Escape closes it and returns to play instead of pausing the level.
  PressKey(Key::Escape);
  EXPECT_TRUE(GameAPP::InGame());
  EXPECT_FALSE(hud->zombieLibary->IsActiveSelf());
}

TEST_F(ZombieSide, EveryZombieCardShowsItsOwnZombie) {
  EnterLevel(LevelType::IZ, kSandbox);
  Press("僵尸卡牌");  // its cards are made when they are first shown
  const auto cards = IZEMgr::Instance->zombieLibary->GetAllInTree<IZECard>();
  ASSERT_FALSE(cards.empty());
  // Holds the picture keys met so far. Inserting a key a second time reports false, so of two
  // kinds with one picture the later fails.
  std::set<std::string_view> shown;
  for (const auto card : cards) {
    const Sprite picture = card->node->Child(kCardPicture)->Get<Image>()->sprite;
    // The template's name is built from the number of the kind: number 4 looks for a face that
    // ends in Z4.
    const Template face = Template::Find(fmt::format("UI/InGameMenu/IZE/Faces/Z{}", card->theSeedType));
    // Stops the test when the face is missing, as the next line reads its picture.
    ASSERT_TRUE(face) << "kind " << card->theSeedType << " has a picture of its own";
    EXPECT_EQ(picture, face.Picture()) << "kind " << card->theSeedType;
    EXPECT_TRUE(shown.insert(picture.Key()).second) << "kind " << card->theSeedType << " shares its picture";
  }
}

// The bank holds its fourteen cards side by side in its bar, over the tall plants of the lawn's first columns and
// under the pause menu.
TEST_F(ZombieSide, AFullBankLiesInItsBarOverTheLawnAndUnderTheMenus) {
  // The sandbox is used because it offers enough kinds to fill each slot that the loop below looks
  // at.
  EnterWithEveryCard(kSandbox);
  RunFor(0.5);  // the cards slide to their slots
  const auto hud = IZEMgr::Instance;
  const auto boundsOf = [](Ref<Node> node) { return node->Get<Drawable>()->WorldBounds(); };
  const auto inside = [](const Box& inner, const Box& outer) {
    // Allows for edges that touch: a card that sticks out of the bar by 0.01 passes, one that
    // sticks out by 0.03 fails.
    constexpr float kSlack = 0.02f;
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
  };
  const Box bar = boundsOf(hud->node->Find("Top")->Find("SeedBank")->Find("Frame"));
  const auto plants = Plants();
  ASSERT_FALSE(plants.empty());
  for (int slot = 0; slot < IZEMgr::kUsedSlots; ++slot) {
    SCOPED_TRACE(fmt::format("slot {}", slot));
    const Ref<CardUI> card = hud->cardOnBank[slot];
    ASSERT_TRUE(card);
    const Box face = boundsOf(card->node);
    EXPECT_TRUE(inside(face, bar));
    EXPECT_TRUE(inside(boundsOf(card->node->Child(kCardPrice)), face)) << "its price is on the card";
    if (slot > 0) {
      // Compared with the neighbour on the left only, which is enough for a row in order: each
      // card begins where the one before has ended or later.
      EXPECT_LE(boundsOf(hud->cardOnBank[slot - 1]->node).max.x, face.min.x) << "cards do not overlap";
    }
    for (const auto plant : plants) EXPECT_TRUE(DrawsOnTop(*card->node, *plant->node));
  }
  Press("菜单");
  // Looked up only after the press, once the menu has been opened.
  const Ref<Node> menu = GameAPP::canvas->Find("PauseMenuFHD");
  ASSERT_TRUE(menu);
  const Ref<Node> heading = menu->Find("Panel")->Find("Heading");
  // Runs over the whole bank, including the slots that are never filled, hence the check for an
  // empty one.
  for (const auto card : hud->cardOnBank) {
    if (card) {
      EXPECT_TRUE(DrawsOnTop(*heading, *card->node)) << "the menu's heading is not hidden";
    }
  }
}

// Follows one card in the hand through opening the library, closing it and placing the zombie.
TEST_F(ZombieSide, AZombieInHandStaysThereWhileTheLibraryIsOpen) {
  EnterWithEveryCard(2);
  const auto card = CardOnBank(ZombieType::NormalZombie);
  ASSERT_TRUE(card);
  ClickControl(card->node);
  ASSERT_EQ(Mouse::Instance->theIZECardOnMouse, card);
  Press("僵尸卡牌");
  EXPECT_EQ(GameAPP::theGameStatus, GameStatus::Selecting);
  EXPECT_EQ(Mouse::Instance->theIZECardOnMouse, card);
  Press("StartGame");
  ASSERT_TRUE(GameAPP::InGame());
  // Counted after the library has closed, so that the difference of one comes from the click
  // alone.
  const int zombies = Zombies().size();
  ClickCell(8, 2);
  EXPECT_EQ(Zombies().size(), zombies + 1) << "the zombie in hand is put down where the player clicks";
}

// Builds a layout in the sandbox, saves it, and wins the player's own level with it. The two
// kinds, the sun, the drop and the single plant set up here are what the later checks expect.
TEST_F(ZombieSide, TheSandboxSavesALayoutThatIsPlayedAsTheOwnLevel) {
  EnterLevel(LevelType::IZ, kSandbox);
  Press("僵尸卡牌");
  // The kinds on the bank are saved with the layout, and the check of the saved data expects these
  // two in this order.
  Click(FindControl("50")->point);   // the ordinary zombie
  Click(FindControl("125")->point);  // and the one with a pail
  Press("StartGame");
  Press("开启沙盒");
  ASSERT_TRUE(TheBoard().isEveStarted);

  // Dig up every plant, and plant one pea shooter from the plant library in their place.
  for (int column = 0; column < 5; ++column) {
    for (int row = 0; row < 5; ++row) {
      // Cells without a plant are skipped, so the shovel is taken up only where there is something
      // to dig.
      if (Lawnf::Get1x1Plants(column, row).empty()) continue;
      Press("Shovel");
      ClickCell(column, row);
    }
  }
  // Lets the plants that were dug up leave the lawn before they are counted.
  RunFor(1);
  ASSERT_TRUE(Plants().empty());
  Press("植物卡牌");
  ASSERT_EQ(GameAPP::theGameStatus, GameStatus::Selecting);
  Press("0");  // the pea shooter, which costs nothing here
  Press("收起");
  ASSERT_TRUE(GameAPP::InGame());
  // The library is closed now, so this press takes the chosen plant in hand for the click on the
  // cell.
  Press("0");
  ClickCell(0, 2);
  ASSERT_EQ(Plants().size(), 1);
  // Read from the lawn, to be compared with the plant that the player's own level lays out later.
  const PlantType kept = Plants()[0]->thePlantType;
  const auto field = [&](const char* name) {
    return IZEMgr::Instance->node->Find("Sandbox")->Find("Fields")->Find(Name::Of(name));
  };
  for (const auto& [name, typed] : {std::pair{"Sun", "1000"}, std::pair{"Drop", "100"}}) {
    ClickControl(field(name));
    // The click may leave the caret anywhere in the old text, so it is cleared on both sides: up
    // to six characters before the caret and six after it.
    for (int i = 0; i < 6; ++i) {
      PressKey(Key::Backspace);
      PressKey(Key::Delete);
    }
    Type(typed);
    PressKey(Key::Enter);
  }
  EXPECT_EQ(TheBoard().theSun, 1000);
  // The typed 100 is cut to the limit of 64, and the field must show the value in force and not
  // the one typed.
  EXPECT_EQ(TheBoard().izDropCount, 64);
  EXPECT_EQ(field("Drop")->template Get<TextField>()->GetText(), "64");
  // Escape pauses the level even from an input.
  ClickControl(field("Sun"));
  PressKey(Key::Escape);
  EXPECT_EQ(GameAPP::theGameStatus, GameStatus::Pause);
  PressKey(Key::Escape);
  ASSERT_TRUE(GameAPP::InGame());

  Press("存为关卡");
  // Reads the saved data back, so the checks below cover what was stored and not what the board
  // holds.
  const auto saved = IZEMgr::GetCustomIZData();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->theSun, 1000);
  EXPECT_EQ(saved->dropSunPerPlant, 64);
  EXPECT_THAT(saved->zombietTypes, testing::ElementsAre(ZombieType::NormalZombie, ZombieType::BucketZombie));
  ASSERT_EQ(saved->plants.size(), 1);
  // Saving fills the list used by the automatic match as well as the level's own data.
  EXPECT_EQ(GameAPP::plantEVE.size(), 1) << "the layout is stored as well";
  EXPECT_THAT(Message(), testing::HasSubstr("保存成功"));

  EnterLevel(LevelType::IZ, kPlayersOwn);
  EXPECT_EQ(TheBoard().theSun, 1000);
  ASSERT_EQ(Plants().size(), 1);
  EXPECT_EQ(Plants()[0]->thePlantType, kept);
  Press("僵尸卡牌");
  EXPECT_EQ(IZEMgr::Instance->zombieLibary->GetAllInTree<IZECard>().size(), 2) << "only the saved kinds are offered";
  Press("全部选上");
  Press("StartGame");
  // Row 2, where the pea shooter stands, comes last, after the four undefended ones. The zombies
  // go one at a time.
  Besiege(ZombieType::BucketZombie, {0, 1, 3, 4, 2}, 1, 600);
  EXPECT_TRUE(HasWon()) << Brains().size() << " brains left, sun " << TheBoard().theSun;
}

TEST_F(ZombieSide, ASaveThatCannotBeWrittenSaysSo) {
  EnterLevel(LevelType::IZ, kSandbox);
  Press("开启沙盒");
  // A directory of that name already exists when the game saves, so the file cannot be opened for
  // writing.
  std::filesystem::create_directories(Files::PathOf("CustomIZ.json"));  // in the way of the file
  Press("存为关卡");
  EXPECT_THAT(Message(), testing::HasSubstr("保存失败"));
  // The failed save leaves no level data behind, and reading the directory as a file gives none
  // either.
  EXPECT_FALSE(IZEMgr::GetCustomIZData());
}

TEST_F(ZombieSide, ABrokenOwnLevelFileIsSetAsideAndHurtsNoLevel) {
  Start();
  const std::string path = Files::PathOf("CustomIZ.json");
  // The text breaks off inside the first plant, so it is not valid JSON and nothing of it can be
  // used.
  ASSERT_TRUE(Files::Write(path, "{\"plants\":[{\"thePlantColumn\":2,"));
  EnterLevel(LevelType::IZ, kPlayersOwn);
  // With no usable file the level starts on a default sun, without plants and without cards.
  EXPECT_EQ(TheBoard().theSun, 275);
  EXPECT_TRUE(Plants().empty());
  Press("僵尸卡牌");  // its cards decide whether to stay when they are first shown
  EXPECT_TRUE(IZEMgr::Instance->zombieLibary->GetAllInTree<IZECard>().empty());
  // The file is kept under a longer name, so what the player had is not lost when the level is
  // saved again.
  EXPECT_TRUE(Files::Exists(path + ".bad")) << "the unreadable file is kept";
  // A level with its own data must still offer its cards after the broken file has been met.
  EnterLevel(LevelType::IZ, 2);
  Press("僵尸卡牌");
  EXPECT_FALSE(IZEMgr::Instance->zombieLibary->GetAllInTree<IZECard>().empty());

  // Kinds that do not exist are left out, and the drop is kept within what the input allows.
  ASSERT_TRUE(Files::Write(path, R"({"plants":[{"thePlantColumn":1,"thePlantRow":1,"thePlantType":9999}],)"
                                 R"("theSun":-50,"zombietTypes":[0,9999,4],"dropSunPerPlant":100000})"));
  EnterLevel(LevelType::IZ, kPlayersOwn);
  // The stored -50 is raised to 0.
  EXPECT_EQ(TheBoard().theSun, 0);
  // The stored 100000 is cut to 64, the same limit that the input field keeps.
  EXPECT_EQ(TheBoard().izDropCount, 64);
  EXPECT_TRUE(Plants().empty());
  Press("僵尸卡牌");
  // Of the kinds 0, 9999 and 4 the middle one does not exist, which leaves two cards.
  EXPECT_EQ(IZEMgr::Instance->zombieLibary->GetAllInTree<IZECard>().size(), 2);
}

TEST_F(ZombieSide, OutsideTheSandboxAnEatenBrainClosesNoRow) {
  EmptyLevel(LevelType::IZ, 2);
  // Without plants nothing can stop the zombie in row 1, so the outcome rests on the brain alone.
  for (const auto plant : Plants()) plant->Die(DieReason::ByShovel);
  // One zombie starts far to the left, near the brain of row 1. The other starts in row 3 at 6,
  // too far off to eat its own brain in the meantime.
  Spawn(ZombieType::NormalZombie, 1, -3);
  const auto bystander = Spawn(ZombieType::NormalZombie, 3, 6);
  ASSERT_TRUE(RunUntil([] { return !BrainOf(1); }, 120));
  RunFor(1);
  // In the automatic match an eaten brain does set this flag for its row, as the next test shows;
  // here the row must stay open.
  EXPECT_FALSE(TheBoard().disAllowSetZombie[1]);
  EXPECT_TRUE(bystander && !bystander->IsDying());
  EXPECT_FALSE(HasWon());
  // Five rows less the one that was eaten.
  EXPECT_EQ(Brains().size(), 4);
}

TEST_F(ZombieSide, TheAutomaticMatchKeepsTheRowThatWonAsItBegan) {
  EnterLevel(LevelType::IZ, kSandbox);
  Press("开启沙盒");
  Press("自动对战");
  ASSERT_TRUE(TheBoard().isAutoEve && TheBoard().isEveStart);
  // Taken as the match begins, because the list is read again once the next match has started.
  const auto layout = GameAPP::plantEVE;
  // Lists the kinds of one row in stored order, so the comparison below notices a changed order as
  // well as a changed kind.
  const auto rowOf = [](const List<GameAPP::EVEPlant>& plants, int row) {
    std::vector<PlantType> kinds;
    for (const auto& plant : plants) {
      if (plant.row == row) kinds.push_back(plant.type);
    }
    return kinds;
  };
  // Kept so that the board of the next match can be told from this one.
  const Ref<Board> first = Board::Instance;
  // Rows 0 to 3 lose their brains one after another, which leaves row 4 as the winner.
  for (int row = 0; row < 4; ++row) {
    for (const auto brain : Brains()) {
      if (brain->theRow == row) brain->theHealth = 0;
    }
    RunFor(0.5);
    EXPECT_TRUE(first->disAllowSetZombie[row]);
  }
  EXPECT_TRUE(Zombies().empty()) << "the match is over";
  // There may be no board for a moment between the matches, so the new one must exist as well as
  // differ.
  ASSERT_TRUE(RunUntil([&] { return Board::Instance && Board::Instance != first; }, 5));
  RunFor(1);
  EXPECT_TRUE(TheBoard().isAutoEve && TheBoard().isEveStarted);
  // The four eaten brains are back, one in each of the five rows.
  EXPECT_EQ(Brains().size(), 5);
  EXPECT_EQ(rowOf(GameAPP::plantEVE, 4), rowOf(layout, 4)) << "the winners start the next match as they began";
  EXPECT_FALSE(HasWon());
}

using Vases = ZombieSide;

TEST_F(Vases, TheFirstVaseLevelIsWonByBreakingEveryVaseAndPlantingWhatTheyHold) {
  EnterLevel(LevelType::Challenge, static_cast<int>(ChallengeLevel::ScaryPot));
  Begin();
  const auto vases = TheBoard().griditemArray.Where([](Ref<GridItem> item) { return item && item->IsVase(); });
  // Five columns, 4 to 8, in five rows make 25.
  ASSERT_EQ(vases.size(), 25);
  EXPECT_EQ(vases.Where([](Ref<GridItem> vase) { return vase->theItemType == GridItemType::ScaryPot_plant; }).size(),
            2);
  for (const auto vase : vases) EXPECT_TRUE(vase->theItemColumn >= 4 && vase->theItemColumn <= 8);

  // One vase at a time, the marked ones first and then from the right, and the next only once the lawn is clear.
  // A zombie may come out in any row, and a pail outlasts a lone shooter: each plant joins the row that is worst
  // defended, a squash counting as two. A zombie that gets through ends the level lost.
  const auto defence = [](int row) {
    // A row with one squash and two shooters scores 2 + 1 + 1 = 4.
    int strength = 0;
    for (const auto plant : Plants()) {
      if (plant->thePlantRow == row) strength += plant->thePlantType == PlantType::Squash ? 2 : 1;
    }
    return strength;
  };
  int sown = 0;
  // Ends on the prize, on a lost level or after 600 seconds. Each round runs 0.4 + 0.1 seconds,
  // which is the step added here.
  for (double time = 0; time < 600 && GameAPP::InGame() && !GameAPP::board->GetInTree<PrizeMgr>(); time += 0.5) {
    auto left = TheBoard().griditemArray.Where([](Ref<GridItem> item) { return item && item->IsVase(); });
    // Sorted from the highest key down. A marked vase in column 4 scores 104 and comes before an
    // unmarked one in column 8, which scores 8.
    std::ranges::sort(left.Slots(), std::greater{}, [](Ref<GridItem> vase) {
      return (vase->theItemType == GridItemType::ScaryPot_plant) * 100 + vase->theItemColumn;
    });
    const bool clear = !Zombies().FirstWhere([](Ref<Zombie> zombie) { return !zombie->IsDying(); });
    if (!left.empty() && clear) ClickOn(left[0]->node);
    // Gives the vase time to break and drop its card before the cards are collected.
    RunFor(0.4);
    for (const auto card : GameAPP::canvasUp->GetAllInTree<DroppedCard>()) {
      // A squash waits at the back of its row; a shooter stands in front of those already there.
      const bool squash = card->thePlantType == PlantType::Squash;
      int row = 0;
      for (int candidate = 1; candidate < 5; ++candidate) {
        // Only a strictly weaker row replaces the choice, so the topmost wins a tie: strengths 2,
        // 1, 1, 3, 1 give row 1.
        if (defence(candidate) < defence(row)) row = candidate;
      }
      // Shooters take the first free column from 1 on, and the search goes no further than column
      // 4.
      int column = squash ? 0 : 1;
      while (!squash && column < 4 && !Lawnf::Get1x1Plants(column, row).empty()) ++column;
      ClickControl(card->node);
      ClickCell(column, row);
      ++sown;
    }
    RunFor(0.1);
  }
  EXPECT_TRUE(GameAPP::board->GetInTree<PrizeMgr>())
      << Lawnf::GetScaryPotNum() << " vases, " << Zombies().size() << " zombies, " << Plants().size()
      << " plants, sown " << sown << ", status " << EnumName(GameAPP::theGameStatus);
  EXPECT_EQ(Lawnf::GetScaryPotNum(), 0);
}

TEST_F(Vases, InTheDuelAVaseBreaksByAClickAndTheSignsAnswerTheirKeys) {
  EnterLevel(LevelType::Challenge, static_cast<int>(ChallengeLevel::PVPScaryPot));
  Begin();
  Board& board = TheBoard();
  // The three columns that are left out stay free of vases. A board of 9 columns and 5 rows would
  // have 6 * 5 = 30.
  EXPECT_EQ(Lawnf::GetScaryPotNum(), (board.columnNum - 3) * board.rowNum);
  // An empty-handed click breaks a vase, and what it held comes out.
  const auto vase = TheBoard().griditemArray.FirstWhere([](Ref<GridItem> item) { return item && item->IsVase(); });
  ASSERT_TRUE(vase);
  const int whole = Lawnf::GetScaryPotNum();
  // A vase may hold a zombie, a plant or a card, so the three are counted together and any of them
  // raises the sum.
  const auto held = [] {
    return Zombies().size() + Plants().size() + GameAPP::canvasUp->GetAllInTree<DroppedCard>().size();
  };
  const auto heldBefore = held();
  ClickOn(vase->node);
  RunFor(1);
  EXPECT_EQ(Lawnf::GetScaryPotNum(), whole - 1);
  EXPECT_GT(held(), heldBefore);
  // Clears away whatever came out, so that it cannot disturb the checks of the keys below.
  for (const auto zombie : Zombies()) zombie->Die(ZombieDeath::Removed);
  for (const auto card : GameAPP::canvasUp->GetAllInTree<DroppedCard>()) Destroy(card->node);
  RunFrames(1);

  // Something must be on the lawn for the key to remove.
  Place(PlantType::Peashooter, 0, 0);
  PressKey(Key::U);
  RunFor(0.5);
  EXPECT_TRUE(Plants().empty());

  const auto sign = GameAPP::board->Find("Scenery")->Find("DuelSigns")->Find("Sign3");
  PressKey(Key::I);
  EXPECT_TRUE(board.rightPutPot);
  // Counted after the switch is on, so that the right click accounts for the one new vase.
  const int before = Lawnf::GetScaryPotNum();
  Click(ScreenPointOfCell(1, 2), MouseButton::Right);
  EXPECT_EQ(Lawnf::GetScaryPotNum(), before + 1);
  // The sign is found by its caption for the switched-on state. Clicking it does what the key
  // does, and the caption changes back.
  Press("已开启右键放罐（I）");
  EXPECT_FALSE(board.rightPutPot);
  EXPECT_EQ(sign->Child(0)->Get<Text>()->GetText(), "未开启右键放罐（I）");

  // The signs listen for their keys whatever the game's status.
  GameAPP::theGameStatus = GameStatus::Pause;
  PressKey(Key::O);
  EXPECT_TRUE(board.randomCard);
}

}  // namespace
