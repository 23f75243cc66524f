/*
 * Tests two kinds of player-made content, each kept in a JSON file: levels painted in a map editor
 * and the numbers of a custom plant. The level tests paint cells, fill in settings and pick
 * zombies, save, then open the playing level, which reads the same file. Others write the file by
 * hand and check that values are clamped, dropped or replaced by defaults. The plant tests type
 * five numbers, from which a score decides whether they may be saved, and then apply the saved
 * numbers to a plant and a card. Broken files are copied aside under another name.
 */
#include "app/game_app.h"
#include "app/ui_mgr.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "engine/platform/files.h"
#include "engine/platform/host.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "input/card_ui.h"
#include "input/mouse.h"
#include "levels/init_zombie_list.h"
#include "modes/travel_buff_icons.h"
#include "modes/travel_mgr.h"
#include "plants/core/plant.h"
#include "side/custom_block_mgr.h"
#include "side/custom_plant_manager.h"
#include "support/game.h"
#include "zombies/core/zombie.h"

namespace {

// The editor writes the level file and the other level plays it, so a test that opens both checks
// the whole way through the file.
constexpr int kEditor = static_cast<int>(ChallengeLevel::CustomMapEditor);
constexpr int kCustomLevel = static_cast<int>(ChallengeLevel::CustomMap);

class CustomLevels : public Game {
 protected:
  /// Through the warning and the choice of cards, into the battle.
  void Open(int level) {
    EnterLevel(LevelType::Challenge, level);
    ASSERT_TRUE(RunUntil([&] { return FindControl("继续").has_value(); }, 5));
    Press("继续");
    // The card chooser takes a while to appear, and StartGame can only be pressed once it is
    // there. The battle itself begins later still, hence the last wait.
    ASSERT_TRUE(RunUntil([&] { return FindControl("StartGame").has_value(); }, 10));
    RunFor(1);  // till the chooser has come to rest
    Press("StartGame");
    ASSERT_TRUE(RunUntil([] { return GameAPP::InGame(); }, 20));
  }

  /// Clicks into a field, empties it, types and leaves it.
  void Fill(Ref<TextField> field, std::string text) {
    ClickOn(field->node);
    PressKey(Key::End);
    // End puts the caret behind the text, so that the backspaces eat it from there. Eight of them
    // empty a field of up to eight characters.
    for (size_t i = 0; i < 8; ++i) PressKey(Key::Backspace);
    Type(std::move(text));
    PressKey(Key::Enter);
  }

  // The editor's keys act on the cell under the pointer, so this has to come before the key.
  void PointAt(int column, int row) { Move(ScreenPointOfCell(column, row)); }

  static std::string FileText() { return Files::Read(Files::PathOf("CustomBlock.json")).text; }
  static void WriteFile(std::string_view text) { ASSERT_TRUE(Files::Write(Files::PathOf("CustomBlock.json"), text)); }

  // A ground tile lies where four cells meet and keeps all four. The last is the cell whose upper
  // left corner the tile covers, and it serves here as the tile's name. The result is empty when
  // no tile has that cell.
  static Ref<CustomBlock> TileAt(int column, int row) {
    for (const auto tile : CustomBlockMgr::Instance->blocks) {
      if (tile->blockPostion[3] == Cell{column, row}) return tile;
    }
    return {};
  }
};

TEST_F(CustomLevels, ALevelIsEditedSavedAndPlayedByPointer) {
  Open(kEditor);
  Board& editor = TheBoard();
  ASSERT_TRUE(editor.boardTag.isEditor);

  // One cell with the key that swaps, and one painted with the key held.
  PointAt(3, 2);
  PressKey(Key::Tab);
  EXPECT_EQ(editor.boxType[3][2], BoxType::Dirt);
  PointAt(5, 4);
  PressKey(Key::D);
  EXPECT_EQ(editor.boxType[5][4], BoxType::Dirt);
  PressKey(Key::A);
  // The cell is painted and painted back, so that its tiles can be checked below for having
  // returned to plain ground.
  EXPECT_EQ(editor.boxType[5][4], BoxType::Grass);
  PointAt(2, 4);
  PressKey(Key::D);
  // Keys over the settings leave the lawn beneath them alone.
  Move(FindControl("挑选出场僵尸")->point);
  // The cell is noted before the key is pressed. It is grass, so a swap through the panel would
  // show as dirt.
  const Cell under{Mouse::Instance->theMouseColumn, Mouse::Instance->theMouseRow};
  PressKey(Key::Tab);
  EXPECT_EQ(editor.boxType[under.column][under.row], BoxType::Grass);

  // Dirt on open grass changes the four tiles at its corners, and hides its checker square.
  using enum BlockMaterial;
  // Rows count downwards, so the dirt cell 3, 2 has its corners at the tiles 3, 2 and 4, 2 above
  // and 3, 3 and 4, 3 below. The lower pair uses the materials of the upper one crosswise and
  // turned. The tile 5, 5 touches the cell that was painted back and is full again.
  const std::tuple<Cell, BlockMaterial, bool> kCorners[] = {{{3, 2}, cornerRightInnner, false},
                                                            {{4, 2}, cornerLeftInner, false},
                                                            {{3, 3}, cornerLeftInner, true},
                                                            {{4, 3}, cornerRightInnner, true},
                                                            {{5, 5}, full, false}};
  for (const auto& [corner, material, turned] : kCorners) {
    SCOPED_TRACE(fmt::format("corner {} {}", corner.column, corner.row));
    const auto tile = TileAt(corner.column, corner.row);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->material, material);
    EXPECT_EQ(tile->turned, turned);
  }
  for (const auto square : CustomBlockMgr::Instance->shadows) {
    EXPECT_EQ((square->theColumn + square->theRow) % 2, 0);
    // Squares exist only where column and row add up to an even number. The dirt at 3, 2 adds up
    // to 5 and has none, so the cell 2, 4 is the only one whose square must be hidden.
    const bool dirt = square->theColumn == 2 && square->theRow == 4;
    EXPECT_EQ(square->r->node->IsActiveSelf(), !dirt);
  }

  const Ref<CustomSun> panel = CustomSun::Instance;
  ASSERT_TRUE(panel);
  Fill(panel->inputField, "1234");
  // The field counts flags of ten waves each, so 3 is saved as 30 waves. Health above 10 jumps to
  // 64, as the next field shows.
  Fill(panel->setFlags, "3");
  Fill(panel->setHealth, "11");
  EXPECT_EQ(panel->setHealth->GetText(), "64");
  EXPECT_EQ(editor.theSun, 1234);
  // The label names the present state and not the action: pressing it while seed rain is forbidden
  // allows it.
  Press("禁用种子雨");
  EXPECT_TRUE(FindControl("允许种子雨"));

  // The kinds are picked on the almanac's page of zombies, over the editor, which they leave as it was.
  Press("挑选出场僵尸");
  EXPECT_EQ(GameAPP::theGameStatus, GameStatus::Almanac);
  EXPECT_FALSE(GameAPP::canvasUp->IsActiveSelf());
  // The almanac moves the camera, so the place is kept to check that closing brings it back.
  const Vec2 camera = GameAPP::CameraLastPoint;
  const Ref<Node> cards = Node::FindInScene("AlmanacZombie")->FindPath("Ctrl/Cards")->Child(0);
  ClickOn(cards->Child(1));
  ClickOn(cards->Child(1));
  ClickOn(cards->Child(0));
  // First the keys remove and add, then the buttons do the same. The kind has to end up in the
  // list exactly once.
  PressKey(Key::W);
  PressKey(Key::Q);
  Press("移除（W）");
  Press("加入（Q）");
  Press("关闭");
  EXPECT_TRUE(GameAPP::InGame());
  EXPECT_TRUE(GameAPP::canvasUp->IsActiveSelf());
  EXPECT_EQ(Camera::Main()->node->Position(), camera);
  ASSERT_EQ(CustomData::Instance->appearedZombieType, List<ZombieType>{ZombieType::NormalZombie});
  const ZombieType allowed = CustomData::Instance->appearedZombieType[0];

  Press("保存关卡");
  EXPECT_THAT(Message(), testing::HasSubstr(Files::PathOf("CustomBlock.json")));
  const auto saved = CustomBlockMgr::GetBlockData();
  ASSERT_TRUE(saved);
  // The whole map of 24 columns by 12 rows is saved, grass included.
  EXPECT_EQ(saved->blockType.size(), 288u);
  EXPECT_EQ(saved->theMaxWave, 30);
  EXPECT_EQ(saved->startSun, 1234);
  EXPECT_EQ(saved->zombieHealth, 64);
  EXPECT_TRUE(saved->isSeedRain);
  EXPECT_FALSE(saved->isColumn);

  Open(kCustomLevel);
  Board& played = TheBoard();
  EXPECT_FALSE(played.boardTag.isEditor);
  EXPECT_EQ(played.boxType[3][2], BoxType::Dirt);
  EXPECT_EQ(played.boxType[2][4], BoxType::Dirt);
  EXPECT_EQ(played.boxType[5][4], BoxType::Grass);
  EXPECT_EQ(played.zombieHealthAdder, 64);
  EXPECT_TRUE(played.boardTag.isSeedRain);
  EXPECT_EQ(played.theMaxWave, 30);
  // Zombies need time to arrive. All that have come must be of the one kind picked in the editor.
  ASSERT_TRUE(RunUntil([] { return !Zombies().empty(); }, 90));
  for (const auto zombie : Zombies()) EXPECT_EQ(zombie->theZombieType, allowed);
}

// The file holds a value for every setting, each unlike the editor's own start. Zombies and buffs
// come back, while ground, waves, sun, column mode and scene start afresh: 20 waves and not 50,
// 500 sun and not 9000.
TEST_F(CustomLevels, ReopeningTheEditorKeepsOnlyTheBuffsAndZombies) {
  ToTitle();
  WriteFile(R"({"isSaved":true,"blockType":[2,2,2],"appearedZombieType":[3],"theMaxWave":50,"startSun":9000,)"
            R"("isColumn":true,"zombieHealth":5,"sceneType":1,"advBuffs":[4],"debuffs":[2]})");
  Open(kEditor);
  EXPECT_EQ(TheBoard().boxType[0][0], BoxType::Grass);
  const CustomData& data = *CustomData::Instance;
  EXPECT_EQ(data.appearedZombieType, (List<ZombieType>{ZombieType{3}}));
  EXPECT_EQ(data.advBuffs, List<int>{4});
  EXPECT_EQ(data.debuffs, List<int>{2});
  EXPECT_EQ(data.theMaxWave, 20);
  EXPECT_EQ(data.startSun, 500);
  EXPECT_FALSE(data.isColumn);
  EXPECT_EQ(data.sceneType, SceneType::BigDay);
}

TEST_F(CustomLevels, AFileFromAnyoneIsHeldToWhatTheEditorWrites) {
  Start();
  // The defaults are what a file gives when it leaves the setting out.
  struct Case {
    const char* text;
    bool present;
    int waves = 20;
    SceneType scene = SceneType::BigDay;
    int health = 0;
  };
  // Waves are held between 10 and 100 and health between 0 and 64, so 1000 becomes 100 and -3
  // becomes 0. A scene is not moved to the nearest one: an unusable number falls back to the day
  // map.
  const Case kCases[] = {
      {R"({"isSaved":false})", false},
      {R"({"isSaved":true,"theMaxWave":1000,"sceneType":999,"zombieHealth":-3})", true, 100, SceneType::BigDay, 0},
      {R"({"isSaved":true,"theMaxWave":0,"sceneType":2,"zombieHealth":5000})", true, 10, SceneType::Pool, 64},
      {R"({"isSaved":true,"sceneType":21})", true, 20, SceneType::BigDay},
  };
  for (const auto& [text, present, waves, scene, health] : kCases) {
    SCOPED_TRACE(text);
    WriteFile(text);
    const auto data = CustomBlockMgr::GetBlockData();
    ASSERT_EQ(data.has_value(), present);
    // A file not marked as saved gives no level at all, so there is nothing further to compare.
    if (!present) continue;
    EXPECT_EQ(data->theMaxWave, waves);
    EXPECT_EQ(data->sceneType, scene);
    EXPECT_EQ(data->zombieHealth, health);
  }

  // Short ground is padded with grass, unknown grounds and kinds are left out.
  WriteFile(R"({"isSaved":true,"blockType":[2,7,1],"appearedZombieType":[0,9999,-4],"disabledPlantType":[99999],)"
            R"("advBuffs":[1,48,-1],"ultiBuffs":[26],"debuffs":[31]})");
  const auto data = CustomBlockMgr::GetBlockData();
  ASSERT_TRUE(data);
  // Three numbers were given and 288 are wanted. The ground is stored column by column, so these
  // three are rows 0 to 2 of column 0, and the unknown 7 in the middle turns to grass without
  // shifting the 1 behind it.
  ASSERT_EQ(data->blockType.size(), 288u);
  EXPECT_EQ(data->GroundOf(0, 0), BoxType::Dirt);
  EXPECT_EQ(data->GroundOf(0, 1), BoxType::Grass);
  EXPECT_EQ(data->GroundOf(0, 2), BoxType::Water);
  EXPECT_EQ(data->GroundOf(23, 11), BoxType::Grass);
  EXPECT_EQ(data->appearedZombieType, (List<ZombieType>{ZombieType{0}}));
  EXPECT_TRUE(data->disabledPlantType.empty());
  // Numbers outside a list's range are dropped one by one: 48 and -1 go and 1 stays. The ranges
  // differ, as 31 is still a valid debuff while 26 is too high for the ultimate buffs.
  EXPECT_EQ(data->advBuffs, List<int>{1});
  EXPECT_TRUE(data->ultiBuffs.empty());
  EXPECT_EQ(data->debuffs, List<int>{31});
}

TEST_F(CustomLevels, AnUnreadableFileIsKeptAsideAndNoLevel) {
  ToTitle();
  const std::string path = Files::PathOf("CustomBlock.json");
  WriteFile("{\"isSaved\":tru");
  EXPECT_FALSE(CustomBlockMgr::GetBlockData());
  EXPECT_EQ(Files::Read(path + ".bad").text, "{\"isSaved\":tru");
  WriteFile("not json");
  EXPECT_FALSE(CustomBlockMgr::GetBlockData());
  // A second broken file gets a name of its own, so the first copy is not overwritten.
  EXPECT_EQ(Files::Read(path + ".bad").text, "{\"isSaved\":tru");
  EXPECT_EQ(Files::Read(path + ".bad2").text, "not json");

  // The level still opens, on the map's own ground.
  Open(kCustomLevel);
  EXPECT_EQ(TheBoard().sceneType, SceneType::BigDay);
  // With no level data the map is not built from tiles, so their manager does not exist.
  EXPECT_FALSE(CustomBlockMgr::Instance);
}

TEST_F(CustomLevels, TheSettingsFieldsHoldTheirNumbers) {
  Open(kEditor);
  const Ref<CustomSun> panel = CustomSun::Instance;
  const CustomData& data = *CustomData::Instance;
  struct Case {
    Ref<TextField> field;
    const char* typed;
    const char* shown;
    // Points into the live settings, so the number is read after the commit and not when the table
    // is made.
    const int* stored;
    int value;
  };
  // Flags are held between 1 and 10 and stored as ten waves each: 15 shows 10 and stores 100. Text
  // that is no number gives the least value. A sun too large for an int becomes 0 and is not cut
  // to a maximum.
  const Case kCases[] = {
      {panel->setFlags, "7", "7", &data.theMaxWave, 70},
      {panel->setFlags, "15", "10", &data.theMaxWave, 100},
      {panel->setFlags, "0", "1", &data.theMaxWave, 10},
      {panel->setFlags, "x", "1", &data.theMaxWave, 10},
      {panel->setHealth, "10", "10", &data.zombieHealth, 10},
      {panel->setHealth, "11", "64", &data.zombieHealth, 64},
      {panel->setHealth, "-2", "1", &data.zombieHealth, 1},
      {panel->inputField, "-5", "0", &data.startSun, 0},
      {panel->inputField, "99999999999", "0", &data.startSun, 0},
  };
  for (const auto& [field, typed, shown, stored, value] : kCases) {
    SCOPED_TRACE(typed);
    field->SetText(typed);
    // The commit is called directly, as setting the text alone does not store the number.
    field->onCommit();
    EXPECT_EQ(field->GetText(), shown);
    EXPECT_EQ(*stored, value);
  }
  // The sun of the running board follows the field, here to the 0 of the last case.
  EXPECT_EQ(TheBoard().theSun, 0);
}

TEST_F(CustomLevels, TheWindowKeysTypeIntoAFieldAndTheTilesSitOnTheirCells) {
  Open(kEditor);
  const Ref<TextField> field = CustomSun::Instance->setHealth;
  ClickOn(field->node);
  ASSERT_TRUE(field->HasFocus());
  const int changes = Host::Requested().resolutionChanges;
  const bool altSound = GameAPP::ra2Sound;
  // Outside a field these keys switch the window or the sound. While one has the focus they must
  // count as typing only.
  for (const Key key : {Key::F, Key::G, Key::P}) PressKey(key);
  EXPECT_EQ(Host::Requested().resolutionChanges, changes);
  EXPECT_EQ(GameAPP::ra2Sound, altSound);
  PressKey(Key::Enter);
  ASSERT_FALSE(field->HasFocus());
  PressKey(Key::P);
  // The same key works once the field is left, which shows that the focus was what held it back.
  EXPECT_NE(GameAPP::ra2Sound, altSound);

  // A tile is centred on the upper left corner of its cell, a checker square half a unit above the cell's place.
  const auto place = [](int column, int row) {
    return Vec2{Mouse::GetBoxXFromColumn(column), Mouse::GetBoxYFromRow(row)};
  };
  EXPECT_LT(Distance(TileAt(3, 2)->node->Position(), place(3, 2) + Vec2{-0.675f, 1.335f}), 1e-4f);
  for (const auto square : CustomBlockMgr::Instance->shadows) {
    EXPECT_LT(Distance(square->node->Position(), place(square->theColumn, square->theRow) + Vec2{0, 0.5f}), 1e-4f);
  }

  // Outside the sandbox the pause menu lists only the buffs that the level owns.
  PressKey(Key::Escape);
  RunFor(1);
  ASSERT_TRUE(FindControl("查看词条"));
  Press("查看词条");
  const TravelMgr& run = *TravelMgr::Instance;
  const auto owned = [](const auto& flags) { return static_cast<int>(std::ranges::count(flags, true)); };
  // The weak ultimates are a list of those owned and count by its length. The other four hold a
  // flag for each buff, of which only the set ones count.
  EXPECT_EQ(TravelBuffMgr::Instance->buffCount, static_cast<int>(run.weakUltimates.size()) + owned(run.unlockPlant) +
                                                    owned(run.advancedUpgrades) + owned(run.ultimateUpgrades) +
                                                    owned(run.debuff));
}

TEST_F(CustomLevels, ThePickingButtonsAreOnlyForALevelBeingEdited) {
  EmptyLawn();
  UIMgr::LookZombie();
  // The state is set by hand because the almanac is opened here without the editor. With no level
  // being edited, the keys must neither fail nor create level data.
  GameAPP::theGameStatus = GameStatus::Almanac;
  RunFrames(1);
  ClickOn(Node::FindInScene("AlmanacZombie")->FindPath("Ctrl/Cards")->Child(0)->Child(1));
  EXPECT_FALSE(FindControl("加入（Q）"));
  PressKey(Key::Q);
  PressKey(Key::W);
  EXPECT_FALSE(CustomData::Instance);
  GameAPP::theGameStatus = GameStatus::InGame;
}

class CustomPlants : public Game {
 protected:
  // Going through the title first builds the screen anew, so calling this again shows what a fresh
  // visit shows.
  void Open() {
    ToTitle();
    UIMgr::EnterCustomMenu();
    RunFrames(2);
    ASSERT_TRUE(CustomPlantManager::Instance);
  }

  // Types the numbers as a player would and commits each with Enter. Interval and cooldown are in
  // hundredths of a second: 300 is saved as 3.0.
  void Set(int damage, int interval, int health, int cooldown, int sun) {
    const CustomPlantManager& screen = *CustomPlantManager::Instance;
    const std::pair<Ref<TextField>, int> kFields[] = {{screen.attackDamage, damage},
                                                      {screen.attackInterval, interval},
                                                      {screen.theHealthText, health},
                                                      {screen.theCD, cooldown},
                                                      {screen.theSun, sun}};
    for (const auto& [field, value] : kFields) {
      ClickOn(field->node);
      PressKey(Key::End);
      for (int i = 0; i < 8; ++i) PressKey(Key::Backspace);
      Type(std::to_string(value));
      PressKey(Key::Enter);
    }
  }

  static std::string FileText() { return Files::Read(CustomPlantManager::GetPath()).text; }
  /// What the label under the save button shows; nothing while it is hidden.
  static std::string SaveMessage() {
    // A hidden label keeps its old text, so its visibility is asked first.
    const Ref<Node> label = CustomPlantManager::Instance->node->FindPath("Save/Message");
    return label->IsActive() ? label->Get<Text>()->GetText() : "";
  }
};

TEST_F(CustomPlants, TheScoreFollowsTheNumbers) {
  struct Case {
    int damage, interval, health, cooldown, sun, score;
  };
  // The score is held between 0 and 999. An interval, cooldown or sun of 0 gives 999 instead of a
  // division by zero, and negative damage gives 0. Health counts in steps of 300: 299, 300 and 600
  // give 96, 101 and 106.
  const Case kCases[] = {
      {20, 141, 300, 750, 100, 71},   {20, 100, 300, 750, 100, 101},     {3, 100, 1500, 750, 20, 100},
      {20, 0, 300, 750, 100, 999},    {20, 100, 300, 0, 100, 999},       {20, 100, 300, 750, 0, 999},
      {20, 100, 299, 750, 100, 96},   {20, 100, 600, 750, 100, 106},     {30, 600, 300, 750, 100, 18},
      {300, 600, 300, 750, 100, 241}, {1000000, 1, 300, 750, 100, 999},  {0, 100, 300, 75000, 100, 0},
      {-20, 100, 300, 750, 100, 0},   {20, 100, 1000001, 750, 100, 999},
  };
  for (const auto& [damage, interval, health, cooldown, sun, score] : kCases) {
    SCOPED_TRACE(fmt::format("{} {} {} {} {}", damage, interval, health, cooldown, sun));
    EXPECT_EQ(CustomPlantManager::AbilityOf(damage, interval, health, cooldown, sun), score);
  }
}

TEST_F(CustomPlants, APlantIsSavedByPointerOnlyWhenItsScoreAllows) {
  Open();
  EXPECT_EQ(CustomPlantManager::Instance->abilityText->GetText(), "当前能力值：67/100");

  // These numbers score 101, one above the limit of 100, so no file may appear.
  Set(20, 100, 300, 750, 100);
  Press("保存植物");
  EXPECT_FALSE(Files::Exists(CustomPlantManager::GetPath()));

  // Negative damage scores low enough, so it has to be refused by a check of its own.
  Set(-5, 100, 300, 750, 100);
  Press("保存植物");
  EXPECT_EQ(SaveMessage(), "保存失败！请检查植物参数！");
  EXPECT_FALSE(Files::Exists(CustomPlantManager::GetPath()));

  // This scores exactly 100, which is still allowed.
  Set(3, 100, 1500, 750, 20);
  Press("保存植物");
  EXPECT_EQ(SaveMessage(), "保存成功！");
  Set(40, 300, 900, 1500, 150);
  Press("保存植物");
  // The second save replaced the first entry of the same plant type, so only one stands in the
  // file.
  EXPECT_EQ(FileText(), R"({"customPlants":[{"thePlantType":800,"theAttackDamage":40,"theAttackInterval":3.0,)"
                        R"("theSun":150,"theCD":15.0,"theHealth":900}]})");
  RunFor(3.5);
  EXPECT_EQ(SaveMessage(), "");
  // The screen opens on a pea shooter's numbers again, whatever was saved.
  Open();
  EXPECT_EQ(CustomPlantManager::Instance->abilityText->GetText(), "当前能力值：67/100");
  Press("返回");
  EXPECT_TRUE(FindControl("自定义关卡"));

  // What was saved is what a new plant and a new card get.
  EmptyLawn();
  // The kind has no figure of its own yet, so a pea shooter stands in for it.
  const auto plant = Place(PlantType::Peashooter, 2, 2);
  plant->thePlantType = PlantType::CustomPeashooter;
  // The saved numbers are found by the plant's type, so the type has to be changed before this
  // call.
  ASSERT_TRUE(CustomPlantManager::SetCustomPlant(plant));
  EXPECT_EQ(plant->attackDamage, 40);
  EXPECT_EQ(plant->thePlantMaxHealth, 900);
  EXPECT_FLOAT_EQ(plant->thePlantAttackInterval, 3);
  const auto card = Lawnf::CreateCard(PlantType::CustomPeashooter, {0, 0});
  ASSERT_TRUE(CustomPlantManager::SetCustomCard(card));
  EXPECT_EQ(card->theSeedCost, 150);
  EXPECT_FLOAT_EQ(card->fullCD, 15);
}

TEST_F(CustomPlants, TheSaveMessageGoesAfterThreeSecondsOfGameTime) {
  Open();
  // The game's speed and the clock's scale are set together, so the clock runs at the speed the
  // game believes in.
  Clock::SetScale(GameAPP::gameSpeed = 0.5f);
  Set(3, 100, 1500, 750, 20);
  Press("保存植物");
  RunFor(5);
  EXPECT_EQ(SaveMessage(), "保存成功！") << "half speed: two and a half seconds have passed";
  // By now 6.5 seconds have passed outside and 3.25 in the game, just over the three that the
  // message stays.
  RunFor(1.5);
  EXPECT_EQ(SaveMessage(), "");
}

TEST_F(CustomPlants, AFileWrittenByHandCannotGiveImpossibleNumbers) {
  Start();
  ASSERT_TRUE(Files::Write(CustomPlantManager::GetPath(),
                           R"({"customPlants":[{"thePlantType":800,"theAttackDamage":-40,"theAttackInterval":1,)"
                           R"("theSun":100,"theCD":7,"theHealth":300}]})"));
  // The plants are read from the file only by this call, so it is repeated after each write.
  CustomPlantManager::InitPlants();
  // One bad number discards the whole entry; the damage is not raised to a valid value.
  EXPECT_FALSE(CustomPlantManager::GetPlantData(PlantType::CustomPeashooter));
  ASSERT_TRUE(Files::Write(CustomPlantManager::GetPath(), "{customPlants"));
  CustomPlantManager::InitPlants();
  EXPECT_FALSE(CustomPlantManager::GetPlantData(PlantType::CustomPeashooter));
  EXPECT_TRUE(Files::Exists(CustomPlantManager::GetPath() + ".bad"));
}

}  // namespace
