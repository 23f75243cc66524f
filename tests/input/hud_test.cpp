/*
 * Plays levels through clicks and key presses and checks what the heads-up display shows: the card
 * chooser and bank, the conveyor belt, dropped cards, messages, the progress bar, the mini map and
 * the menus. A test usually enters a level, passes through the chooser with OpenChooser, Choose
 * and StartBattle, and then lets game time run before it looks at the state. Levels that deal
 * their own cards skip the chooser and go from Enter to AwaitBattle. Tests that depend on where
 * things lie on the screen are repeated at several window sizes, and the later ones compare boxes
 * in screen pixels or read a screenshot.
 */
#include <fmt/format.h>

#include "app/buttons.h"
#include "app/game_app.h"
#include "app/plant_data.h"
#include "app/ui_mgr.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "input/card_ui.h"
#include "input/convey_belt.h"
#include "input/in_game_text.h"
#include "input/in_game_ui_mgr.h"
#include "input/mouse.h"
#include "plants/core/plant.h"
#include "support/game.h"
#include "zombies/core/zombie.h"

namespace {

using enum PlantType;
using testing::ElementsAre;
using testing::IsEmpty;

// Drives a level from the title to the battle. The steps depend on each other: Enter loads the
// level, OpenChooser waits until cards can be chosen, and StartBattle leaves the chooser and waits
// for the fight. The static helpers read the state back from the live managers, so they need a
// loaded level.
class Hud : public Game {
 protected:
  static constexpr int kDayLevel = 9;

  static InGameUIMgr& TheHud() { return *InGameUIMgr::Instance; }

  // Goes back to the title first, so that a test may enter several levels in turn. The completion
  // flags are set before the level is loaded, so that it starts with them in place.
  void Enter(LevelType type, int number) {
    ToTitle();
    GameAPP::disablelevelTutor = true;
    GameAPP::advLevelCompleted.Fill(true);
    GameAPP::gameLevelCompleted.Fill(true);
    GameAPP::clgLevelCompleted[ChallengeLevel::TowerDefense3] = true;
    EnterLevel(type, number);
  }
  void OpenChooser(LevelType type = LevelType::Advanture, int number = kDayLevel) {
    Enter(type, number);
    // A failed ASSERT in a helper leaves the helper alone; the calling test runs on.
    ASSERT_TRUE(RunUntil([] { return GameAPP::theGameStatus == GameStatus::Selecting; }, 10));
    // Gives the chooser time to settle before the first click.
    RunFor(0.5);
  }
  // Clicks the card and waits for it to move. The click is a toggle: for a card that already lies
  // on the bank it sends the card back to the chooser.
  void Choose(PlantType kind, bool extra = false) {
    ClickOn(CardOf(kind, extra)->node);
    RunFor(0.2);
  }
  void StartBattle() {
    Press("StartGame");
    AwaitBattle();
  }
  void AwaitBattle() {
    ASSERT_TRUE(RunUntil(GameAPP::InGame, 20));
    Hold();
    // Without sun from the sky the sun count changes by what the test does, so it can be compared
    // exactly.
    TheBoard().fallSun = false;
    RunFrames(2);
  }

  // A kind can have an ordinary card and an extra one, so the kind alone does not identify a card.
  // The result is empty when the level has no such card.
  static Ref<CardUI> CardOf(PlantType kind, bool extra = false) {
    return TheHud().cards.FirstWhere(
        [&](Ref<CardUI> card) { return card->thePlantType == kind && card->isExtra == extra; });
  }
  static std::vector<PlantType> Bank() {
    std::vector<PlantType> kinds;
    // Slots can be empty; the kinds come out in slot order.
    for (const auto card : TheHud().cardOnBank) {
      if (card) kinds.push_back(card->thePlantType);
    }
    return kinds;
  }
  static std::vector<PlantType> Belt() {
    std::vector<PlantType> kinds;
    for (const auto card : ConveyBeltMgr::Instance->droppedCards) kinds.push_back(card->thePlantType);
    return kinds;
  }
};

// Runs a test once for each window size. The size is put back after the base class has torn down
// its level, so that tests without a parameter find 1280 by 720 again.
class HudOnScreen : public Hud, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void SetUp() override { Screen::SetSize(GetParam().first, GetParam().second); }
  void TearDown() override {
    Hud::TearDown();
    Screen::SetSize(1280, 720);
  }
};
// Two windows of 16:9, a narrow one of 4:3 and a wide one of 7:3.
INSTANTIATE_TEST_SUITE_P(Sizes, HudOnScreen,
                         testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{1024, 768},
                                         std::pair{2520, 1080}));

TEST_P(HudOnScreen, CardsAreChosenPlantedAndRecharged) {
  OpenChooser();
  for (const auto kind : {WallNut, Peashooter, CherryBomb}) Choose(kind);
  Choose(Peashooter, true);
  // The second click on the wall-nut takes it off the bank, and the cards behind it close the gap:
  // the peashooter moves from the second slot to the first.
  Choose(WallNut);
  EXPECT_THAT(Bank(), ElementsAre(Peashooter, CherryBomb, Peashooter));
  // The list alone would not show that the card's picture has moved as well.
  EXPECT_LT(Distance(CardOf(Peashooter)->node->Position(), TheHud().seed[0]->Position()), 0.01f);
  EXPECT_EQ(CardOf(WallNut)->node->Parent(), CardOf(WallNut)->parent);
  StartBattle();

  const auto card = CardOf(Peashooter);
  // Enough sun that a card which cannot be used is held back by its recharge and not by its price.
  TheBoard().theSun = 1000;
  RunFrames(1);
  EXPECT_FALSE(CardOf(CherryBomb)->isAvailable) << "a bomb starts uncharged";
  ClickOn(card->node);
  ClickCell(2, 0);
  ASSERT_EQ(Plants().size(), 1);
  // The label is compared, not just the board's number, so the display has to follow the payment.
  EXPECT_EQ(TheHud().sun->GetText(), std::to_string(1000 - card->theSeedCost));

  // Half the recharge time puts the slider at half, and a click on the card in that state must not
  // pick it up.
  RunFor(card->fullCD / 2);
  EXPECT_NEAR(card->slider->Value(), 0.5f, 0.03f);
  ClickOn(card->node);
  EXPECT_FALSE(Mouse::Instance->theCardOnMouse);
  // The extra tenth of a second carries the recharge past its end.
  RunFor(card->fullCD / 2 + 0.1);
  EXPECT_TRUE(card->isAvailable);
}

TEST_P(HudOnScreen, AFullBankAndEveryButtonAreInReachAndClearOfTheLawn) {
  OpenChooser();
  // Fifteen kinds are clicked but the bank takes fourteen, so the last click has no effect.
  for (int kind = 0; kind < 15; ++kind) Choose(static_cast<PlantType>(kind));
  ASSERT_EQ(Bank().size(), 14);
  StartBattle();
  for (const auto card : TheHud().cardOnBank) {
    if (!card) continue;
    const Box bounds = card->node->Get<Image>()->WorldBounds();
    EXPECT_GE(bounds.min.y, Mouse::kBankEdge);
    EXPECT_TRUE(Camera::Main()->ViewBox().Contains(bounds.max));
    // The control found at the card's middle must be the card itself, which shows that nothing
    // lies over it.
    EXPECT_EQ(Pointer::ControlAt(ScreenPointOf(bounds.Center())), card->node);
  }
  for (const auto* label : {"菜单", "慢速", "植物血量", "僵尸血量"}) EXPECT_TRUE(FindControl(label)) << label;
}

TEST_F(Hud, LevelsLimitAndPriceTheirCards) {
  struct Case {
    ChallengeLevel level;
    PlantType kind;
    bool extra;
    std::optional<int> cost;  // none when the card is removed
  };
  using Level = ChallengeLevel;
  // The same extra card costs 175 by day and 25 by night, so prices belong to the level and not to
  // the kind.
  const Case cases[] = {
      {Level::FlagDay, SmallPuff, true, 175},        {Level::FlagNight, SmallPuff, true, 25},
      {Level::FlagDay, Peashooter, true, 200},       {Level::FlagDay, SniperPea, false, {}},
      {Level::SuperPresent, Present, false, 200},    {Level::SuperPresent, Peashooter, false, {}},
      {Level::TowerDefense, Wheat, false, {}},       {Level::Shooting, ScaredyShroom, false, 100},
      {Level::Shooting, Peashooter, true, {}},       {Level::Shooting5, LilyPad, false, 0},
      {Level::Indestructible, SmallPuff, false, {}}, {Level::FlagExchange, WallNut, true, {}},
  };
  for (const auto& [level, kind, extra, cost] : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", EnumName(level), EnumName(kind), extra));
    Enter(LevelType::Challenge, static_cast<int>(level));
    RunFrames(3);
    const auto card = CardOf(kind, extra);
    // Both sides are optionals, so a removed card differs from a free one: the lily pad at cost 0
    // must exist, while the sniper pea must not.
    EXPECT_EQ(card ? std::optional(card->theSeedCost) : std::nullopt, cost);
  }
}

TEST_F(Hud, TheLastChoiceIsMadeAgainOnceAndOnlyOfOwnedCards) {
  OpenChooser();
  Choose(SunFlower);
  // The tall-nut is chosen two pages further on, so recalling the choice has to reach cards beyond
  // the first page.
  Press("NextPage");
  Press("NextPage");
  Choose(TallNut);
  Choose(Present);
  StartBattle();

  // Put into the remembered list by hand; the recalled bank must come back without it.
  GameAPP::lastCards.push_back({Hamburger, false});
  OpenChooser();
  Press("上次选卡");
  // A click on a chosen card would send it back, so a second recall must neither empty the bank
  // nor double its cards.
  Press("上次选卡");
  EXPECT_THAT(Bank(), ElementsAre(SunFlower, TallNut));
}

TEST_F(Hud, TheChooserReopensOverAHaltedBattle) {
  OpenChooser();
  StartBattle();
  // Brings up the card bank's control, through which the chooser is opened and closed during a
  // battle.
  TheHud().ShowCardBank->SetActive(true);
  RunFrames(2);
  Press("更换卡牌");
  // The battle stands still while the chooser is open, and there is no start button because the
  // battle has already begun.
  EXPECT_EQ(Clock::Scale(), 0);
  EXPECT_FALSE(FindControl("StartGame"));
  Choose(Chomper);
  // The battle began with an empty bank, so the card takes the first slot. It gets there while the
  // clock's scale is 0, so its movement cannot depend on scaled time.
  EXPECT_LT(Distance(CardOf(Chomper)->node->Position(), TheHud().seed[0]->Position()), 0.01f);
  Press("更换卡牌");
  EXPECT_TRUE(GameAPP::InGame());
  EXPECT_EQ(Clock::Scale(), 1);
}

TEST_F(Hud, AClickedButtonStaysLitUntilThePointerLeavesIt) {
  OpenChooser();
  Choose(SunFlower);
  StartBattle();
  const auto control = FindControl("慢速");
  ASSERT_TRUE(control);
  const auto button = control->node->Get<UIBtn>();
  // Without a highlight sprite the comparison below could match two empty references and prove
  // nothing.
  ASSERT_TRUE(button && button->highLightSprite);
  Click(control->point);
  EXPECT_FLOAT_EQ(Clock::Scale(), 0.2f);
  EXPECT_EQ(button->image->sprite, button->highLightSprite);
  // The press must not leave the button shifted from its place, even though it stays lit.
  EXPECT_EQ(button->rectTransform->AnchoredPosition(), button->originPosition);
  // A corner of the screen, away from the button.
  Move({1, 1});
  EXPECT_EQ(button->image->sprite, button->originSprite);
}

TEST_F(Hud, PauseAndSlowMotionAnswerKeysAndButtons) {
  OpenChooser();
  Choose(SunFlower);
  // In the chooser the space bar must not pause; the status stays as it was.
  PressKey(Key::Space);
  EXPECT_EQ(GameAPP::theGameStatus, GameStatus::Selecting);
  StartBattle();

  Press("慢速");
  EXPECT_FLOAT_EQ(Clock::Scale(), 0.2f);
  // The digit key ends the slow motion that the button began, so both act on one state.
  PressKey(Key::Digit3);
  EXPECT_EQ(Clock::Scale(), 1);

  ClickOn(CardOf(SunFlower)->node);
  Press("菜单");
  EXPECT_TRUE(GameAPP::InGame()) << "a button ignores a pointer that carries something";
  // The right click puts the carried card back, after which the same button answers again.
  Click(ScreenPointOfCell(1, 1), MouseButton::Right);

  Press("菜单");
  EXPECT_EQ(GameAPP::theGameStatus, GameStatus::Pause);
  EXPECT_EQ(Clock::Scale(), 0);
  PressKey(Key::Escape);
  EXPECT_TRUE(GameAPP::InGame());
  // Escape has just closed the menu; the space bar now opens it and closes it once more, so either
  // key can end a pause.
  PressKey(Key::Space);
  EXPECT_EQ(GameAPP::theGameStatus, GameStatus::Pause);
  PressKey(Key::Space);

  UIMgr::EnterLoseMenu();
  PressKey(Key::Escape);
  EXPECT_FALSE(GameAPP::InGame()) << "a lost battle does not resume";
}

TEST_P(HudOnScreen, TheBeltFillsUpWaitsAndGoesOnWhenACardIsPlanted) {
  Enter(LevelType::Challenge, static_cast<int>(ChallengeLevel::Squalour));
  AwaitBattle();
  // The first card is there as soon as the battle begins.
  EXPECT_EQ(Belt().size(), 1);
  RunFor(60);
  const auto belt = ConveyBeltMgr::Instance;
  ASSERT_EQ(belt->cardCount, 13);
  // The cards lie 40 apart from the left end: the first at -230, the thirteenth at 250.
  for (int i = 0; i < 13; ++i) EXPECT_NEAR(AnchoredPosition(belt->droppedCards[i]->node).x, 40 * i - 230, 1);

  const auto card = belt->droppedCards[12];
  // The belt deals at random, so the kind is set to one that can be planted on an open cell.
  card->thePlantType = Peashooter;
  const int sun = TheBoard().theSun;
  ClickOn(card->node);
  ClickCell(6, 0);
  RunFrames(2);
  // The reference turns empty once the planted card's node is gone.
  EXPECT_FALSE(card);
  // Cards from the belt cost no sun.
  EXPECT_EQ(TheBoard().theSun, sun);
  RunFor(3.1);
  // With room again the dealing goes on. The expected count is one above the 13 at which the full
  // belt stood, though a card has left it in between.
  EXPECT_EQ(belt->cardCount, 14);
}

TEST_F(Hud, ABeltOpensWithItsLevelsCardsAndLosesThoseKnockedOff) {
  Enter(LevelType::Challenge, static_cast<int>(ChallengeLevel::GloveZombie));
  AwaitBattle();
  RunFor(24 + 14);
  EXPECT_THAT(Belt(), ElementsAre(HypnoEmperor, HypnoQueen, UltimateTorch, SunMagnet, LanternMagnet, HypnoMagnet,
                                  LanternPumpkin));
  // Kept aside, because falling takes the card off the list.
  const auto first = ConveyBeltMgr::Instance->droppedCards.First();
  for (const auto card : ConveyBeltMgr::Instance->droppedCards) card->Fall();
  // No frame has run since the cards fell, so they must leave the list at once and not when their
  // nodes vanish.
  EXPECT_THAT(Belt(), IsEmpty());
  EXPECT_FALSE(first->PickUp());
  // Long enough for the fallen card to disappear and for the belt to deal one new card.
  RunFor(5.1);
  EXPECT_FALSE(first);
  EXPECT_EQ(Belt().size(), 1);
}

// The new card rides the belt with its pattern's kind, a pea, while its own kind is drawn: two peas make it three.
TEST_F(Hud, ABeltDealsNoKindThatItAlreadyCarriesThrice) {
  Enter(LevelType::Explore, static_cast<int>(ExploreLevel::MorePotatoMine));
  AwaitBattle();
  const auto belt = ConveyBeltMgr::Instance;
  // The kind is drawn at random, so a single deal would prove little.
  for (int trial = 0; trial < 40; ++trial) {
    while (belt->droppedCards.size() < 2) {
      // Makes the next card due at once instead of waiting out the interval.
      belt->time = 100;
      RunFrames(1);
    }
    for (int i = 0; i < belt->droppedCards.size(); ++i) {
      // Leaves exactly two peas. Cards beyond them are turned into wall-nuts before they die, so
      // they cannot count as a third pea in the next draw.
      belt->droppedCards[i]->thePlantType = i < 2 ? Peashooter : WallNut;
      if (i >= 2) belt->droppedCards[i]->Die();
    }
    belt->time = 100;
    RunFrames(2);
    ASSERT_EQ(belt->droppedCards.size(), 3);
    EXPECT_NE(belt->droppedCards[2]->thePlantType, Peashooter) << "trial " << trial;
  }
}

TEST_F(Hud, ADroppedCardExpiresUnlessHeldAndAPuffServesThrice) {
  EmptyLawn();
  const auto left = Lawnf::SetDroppedCard({4, 0}, WallNut), held = Lawnf::SetDroppedCard({0, 2}, Peashooter);
  RunFor(1);
  // One card is picked up after a second and the other stays on the ground, so both have the same
  // age when the time runs out.
  ClickOn(held->node);
  RunFor(13);
  // About 14 seconds after the drop the card flashes as a warning; two seconds later it is gone.
  // The held one outlives it and can still be planted.
  EXPECT_TRUE(left->flashing);
  RunFor(2);
  EXPECT_FALSE(left);
  ASSERT_TRUE(held);
  ClickCell(0, 4);
  RunFrames(2);
  EXPECT_FALSE(held);
  EXPECT_EQ(Plants().size(), 1);

  const auto puff = Lawnf::SetDroppedCard({0, 2}, SmallPuff);
  for (int use = 1; use <= 3; ++use) {
    // The count is set directly instead of planting three times: after one or two uses the card
    // remains, and at three it goes.
    puff->usedTimes = use;
    RunFrames(2);
    EXPECT_EQ(static_cast<bool>(puff), use < 3);
  }
}

TEST_F(Hud, OnAnExchangeBoardADroppedCardBecomesSunAndUnlocksItsKind) {
  Enter(LevelType::Challenge, static_cast<int>(ChallengeLevel::FlagExchange));
  AwaitBattle();
  const int sun = TheBoard().theSun;
  const auto card = Lawnf::SetDroppedCard({0, 0}, Peashooter);
  RunFor(1);
  ClickOn(card->node);
  // The click turns the card into sun, so nothing is carried by the pointer.
  EXPECT_FALSE(Mouse::Instance->theItemOnMouse);
  EXPECT_TRUE(CardOf(Peashooter)->node->IsActiveSelf());
  EXPECT_FALSE(CardOf(SunFlower)->node->IsActiveSelf());
  EXPECT_EQ(Message(), "你为你的卡库新增了一种卡牌");
  // The sun is given time to arrive. No sun falls in this battle, so the gain is exactly the price
  // of the plant.
  RunFor(10);
  EXPECT_EQ(TheBoard().theSun, sun + PlantDataLoader::Of(Peashooter).价格);
}

TEST_F(Hud, ACardWithoutCooldownOrPictureIsReady) {
  EmptyLawn();
  const auto card = Lawnf::CreateCard(static_cast<PlantType>(700), {0, 0});
  // With both at 0 the charged share would be 0 divided by 0; the slider has to read 0 and the
  // card has to count as ready.
  card->CD = card->fullCD = 0;
  RunFrames(2);
  EXPECT_TRUE(card->isAvailable);
  EXPECT_EQ(card->slider->Value(), 0);
}

TEST_F(Hud, ACoveringMessageOutlastsOrdinaryOnesAndThePause) {
  EmptyLawn();
  InGameText::Show("甲", 2, true);
  // The ordinary message neither replaces the covering one nor waits behind it: once 甲 ends, the
  // text is empty.
  InGameText::Show("乙", 9);
  PressKey(Key::Space);
  // Three seconds of pause exceed the message's two, so its time must stand still while the game
  // is paused.
  RunFor(3);
  EXPECT_EQ(Message(), "甲");
  PressKey(Key::Space);
  RunFor(2.1);
  EXPECT_EQ(Message(), "");

  InGameText::Show("丙", 9);
  EXPECT_EQ(Message(), "丙");
  // Pausing and resuming clears an ordinary message even though most of its nine seconds are left.
  PressKey(Key::Space);
  PressKey(Key::Space);
  EXPECT_EQ(Message(), "");
}

TEST_F(Hud, TheProgressBarHasAFlagForEachHugeWave) {
  struct Case {
    int waves;
    bool stars;
    int flags;
  };
  // One flag stands for ten waves, rounded down: 25 waves give 2 and 100 give 10. A board with no
  // wave count shows ten, and a board that looks for stars shows none.
  for (const auto [waves, stars, flags] : {Case{25, false, 2}, {100, false, 10}, {0, false, 10}, {30, true, 0}}) {
    SCOPED_TRACE(waves);
    EmptyLawn();
    TheBoard().theMaxWave = waves;
    TheBoard().theWave = std::min(waves, 10);
    TheBoard().boardTag.isLookStar = stars;
    TheHud().LevProgress->SetActive(true);
    // Gives the bar time to slide to its value before it is read.
    RunFor(5);
    EXPECT_EQ(TheHud().LevProgress->Find("Flags")->ChildCount(), flags);
    // At wave 10 of 25 the bar stands at 0.4. With no waves the division is avoided and 0 is
    // expected.
    EXPECT_FLOAT_EQ(TheHud().LevProgress->Get<Slider>()->Value(), waves ? 10.f / waves : 0);
  }
}

TEST_F(Hud, OnABossBoardTheBarShowsTheBossWoundsAndKeepsThemOnceItIsGone) {
  EmptyLawn();
  TheBoard().boardTag.isBoss = true;
  TheBoard().theMaxWave = 10;
  TheHud().LevProgress->SetActive(true);
  const auto bar = TheHud().LevProgress->Get<Slider>();
  const auto boss = Spawn(ZombieType::ZombieBoss, 2, 8);
  ASSERT_TRUE(boss);
  // The wave number is left alone, so a bar at one half can come only from the boss's health.
  boss->theHealth = boss->theMaxHealth / 2;
  RunFor(6);
  EXPECT_NEAR(bar->Value(), 0.5f, 0.01f);
  // Removes the boss outright; with nothing left to measure, the bar must hold its last value.
  Destroy(boss->node);
  RunFor(3);
  EXPECT_NEAR(bar->Value(), 0.5f, 0.01f) << "the bar does not run back to the waves when the boss is gone";
}

}  // namespace

namespace {

/// How many pixels of the screen box look like a health label's cyan: far more green and blue than red.
int CyanPixels(const Screenshot& shot, Box pixels) {
  int count = 0;
  // The box is cut to the screenshot, so a label partly off the screen is not read out of range.
  for (int x = std::max(ToInt(pixels.min.x), 0); x < std::min(ToInt(pixels.max.x), shot.width); ++x) {
    for (int y = std::max(ToInt(pixels.min.y), 0); y < std::min(ToInt(pixels.max.y), shot.height); ++y) {
      // The box counts y from the bottom and the screenshot counts rows from the top: in a shot
      // 720 high, y 0 reads row 719.
      const Rgba seen = shot.At(x, shot.height - 1 - y);
      count += seen.g > seen.r + 60 && seen.b > seen.r + 60;
    }
  }
  return count;
}

// Projects two opposite corners, which gives the right box as long as the camera is not turned.
Box ScreenBoxOf(Box world) {
  return {Camera::Main()->WorldToScreen(world.min), Camera::Main()->WorldToScreen(world.max)};
}

// Whether the camera takes part in drawing. This is separate from its node being active, which
// holds the player's choice, and the mini map test relies on the two differing.
bool Drawing(Ref<Camera> camera) { return Camera::All().Contains(camera); }

}  // namespace

TEST_P(HudOnScreen, OnABigMapMenusHideTheMiniMapAndMessagesEndLeftOfIt) {
  Enter(LevelType::Challenge, static_cast<int>(ChallengeLevel::BigMapDay));
  Begin();
  const Ref<Camera> mini = GameAPP::miniCamera;
  ASSERT_TRUE(mini->node->IsActiveSelf());
  EXPECT_TRUE(Drawing(mini));

  // The mini camera draws over the canvases, so a long message ends left of it, and still on the screen.
  InGameText::Show(
      "保存关卡完毕！前往自定义关卡游玩，您也可以将您制作的关卡分享给您的好友挑战\n/data/Orvelle/Quillmere/"
      "CustomBlock.json",
      30, true);
  RunFrames(2);
  const auto backdrop = InGameText::Instance->backdrop;
  ASSERT_TRUE(backdrop->node->IsActive());
  // The backdrop's box is local, so it goes through the node's world transform before it is
  // projected to the screen.
  const Box seen = ScreenBoxOf(BoundsOf(backdrop->LocalBox(), backdrop->node->World()));
  EXPECT_LT(seen.max.x, mini->PixelBox().min.x);
  EXPECT_GE(seen.min.x, 0);
  // Hidden, the mini map leaves the line in the middle of the screen again.
  Press("小地图");
  RunFrames(2);
  EXPECT_NEAR(ScreenBoxOf(BoundsOf(backdrop->LocalBox(), backdrop->node->World())).Center().x, Screen::Width() / 2, 2);
  // Shows the mini map again for the menu checks that follow.
  Press("小地图");

  // A menu over the battle keeps it from drawing, and the battle brings it back.
  const auto frame = TheHud().MiniMap->Get<Drawable>();
  Press("菜单");
  EXPECT_FALSE(Drawing(mini));
  EXPECT_FALSE(frame->IsEnabled()) << "no empty frame stays";
  EXPECT_TRUE(mini->node->IsActiveSelf()) << "the player's choice to show it stays";
  Press("返回游戏");
  EXPECT_TRUE(Drawing(mini));
  EXPECT_TRUE(frame->IsEnabled());
  // A wave's banner that is up when the house falls goes with the battle, not half unrolled behind the lose menu.
  Template::Find("Board/RSP/HugeWavePrefab").Copy({.parent = TheBoard().node});
  RunFrames(1);
  // Proves that the banner exists first, so that finding none after the defeat means it was
  // removed.
  ASSERT_TRUE(Node::FindInScene("HugeWavePrefab"));
  UIMgr::EnterLoseMenu();
  RunFrames(1);
  EXPECT_FALSE(Drawing(mini));
  EXPECT_FALSE(Node::FindInScene("HugeWavePrefab"));
}

TEST_P(HudOnScreen, TheEditorsSceneCaptionIsAsLargeAsItsButtonsLabelAndClearOfTheChooser) {
  Enter(LevelType::Challenge, static_cast<int>(ChallengeLevel::CustomMapEditor));
  // The editor opens with a dialog of its own before the chooser, so each control is awaited
  // before it is pressed.
  ASSERT_TRUE(RunUntil([&] { return FindControl("继续").has_value(); }, 5));
  Press("继续");
  ASSERT_TRUE(RunUntil([&] { return FindControl("StartGame").has_value(); }, 10));
  RunFor(1);  // till the chooser has come to rest
  const auto button = FindControl("切换场景");
  ASSERT_TRUE(button);
  Ref<Text> caption, label;
  for (const auto text : button->node->GetAllInTree<Text>()) {
    (text->GetText().starts_with("目标场景") ? caption : label) = text;
  }
  ASSERT_TRUE(caption && label);
  // The size in the layout is before scaling, so it is multiplied by the length of the node's
  // right axis to compare letters as drawn.
  const auto lettersOf = [](Ref<Text> text) { return text->Layout().size * text->node->World().right.Length(); };
  EXPECT_GE(lettersOf(caption), lettersOf(label) - 0.01f);
  const auto panel = TheHud().Bottom->Find("Panel")->Get<Image>();
  ASSERT_TRUE(panel);
  // The caption has to end left of the chooser's panel.
  EXPECT_LT(ScreenBoxOf(BoundsOf(caption->LocalBounds(), caption->node->World())).max.x,
            ScreenBoxOf(panel->WorldBounds()).min.x);
}

TEST_P(HudOnScreen, ASixRowLawnShowsEveryRowItsMowersAndTheLabelsUnderThem) {
  for (const auto& [type, number] : {std::pair{LevelType::Advanture, 21},
                                     {LevelType::Advanture, 31},
                                     {LevelType::Survival, static_cast<int>(SurvivalLevel::Travel)}}) {
    SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(type), number));
    Enter(type, number);
    Begin();
    ASSERT_EQ(TheBoard().rowNum, 6);
    const Box view = Camera::Main()->ViewBox();
    // Starts at the top of the view, so if no mower is found it stays there and the check after
    // the loop fails.
    float lowestMower = view.max.y;
    for (const auto mower : TheBoard().mowerArray) {
      if (!mower) continue;
      for (const auto picture : mower->GetAllInTree<SpriteRenderer>()) {
        const Box bounds = picture->WorldBounds();
        EXPECT_TRUE(view.Contains(bounds.min) && view.Contains(bounds.max)) << mower->name.Text();
        lowestMower = std::min(lowestMower, bounds.min.y);
      }
    }
    // Rows are numbered from the top, so in a lawn of six a mower whose lower edge lies below row
    // 4 belongs to row 5.
    EXPECT_LT(lowestMower, Mouse::GetBoxYFromRow(4)) << "the last row's mower was found";
    // Past the painting's edges the window would show black.
    const auto painting = GameAPP::board->Find("Scenery")->Find("Painting");
    ASSERT_TRUE(painting);
    const Box painted = painting->Get<Drawable>()->WorldBounds();
    EXPECT_GE(view.min.y, painted.min.y - 0.01f);
    EXPECT_LE(view.max.y, painted.max.y + 0.01f);
    EXPECT_GE(view.min.x, painted.min.x - 0.01f);
    EXPECT_LE(view.max.x, painted.max.x + 0.01f);
    for (const auto label : {TheHud().Difficulty, TheHud().ZombieNum}) {
      const Box bounds = label->Get<Text>()->WorldBounds();
      // The labels have to clear both the lowest mower and the last row itself, whichever is
      // lower.
      EXPECT_LT(bounds.max.y, std::min(lowestMower, Mouse::GetBoxYFromRow(5))) << label->name.Text();
    }
    for (const auto card : TheHud().cardOnBank) {
      if (card) {
        // The view of a six-row lawn must still leave the cards above the edge where the bank
        // begins.
        EXPECT_GE(card->node->Get<Image>()->WorldBounds().min.y, Mouse::kBankEdge);
      }
    }
  }
}

TEST_F(Hud, TheLoseMenuCoversTheHealthLabels) {
  EmptyLawn();
  TheBoard().showZombieHealth = true;
  const auto zombie = Spawn(ZombieType::NormalZombie, 2, 0);
  RunFrames(2);
  // The box is measured before the defeat and used for both screenshots, so the same pixels are
  // compared.
  const Box label = ScreenBoxOf(zombie->healthText->WorldBounds());
  // Without cyan here first, finding none behind the menu would prove nothing.
  ASSERT_GT(CyanPixels(CaptureScreen(), label), 20) << "the label shows over the lawn";
  UIMgr::EnterLoseMenu();
  RunFrames(2);
  EXPECT_EQ(CyanPixels(CaptureScreen(), label), 0);
}
