/*
 * Checks the save files from both sides: what the game writes, and what it makes of files that are
 * damaged, cut short or out of range. Tests change a file on disk through Lay, let the game read
 * it by a restart, by entering the level or by LoadBoard, and then compare the state and the file.
 * A rejected file has to survive as a copy ending in .bad. Two tests work at process level, with a
 * killed child and a limit on file size.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "app/save_info.h"
#include "board/board.h"
#include "engine/platform/files.h"
#include "engine/ui/text.h"
#include "modes/travel_mgr.h"
#include "plants/core/plant.h"
#include "side/achievement_manager.h"
#include "support/game.h"

namespace {

using Json = nlohmann::ordered_json;
using Saves = Game;

constexpr const char* kPlayerFile = "playerData.json";

// Parsing throws on malformed text, so a half-written file fails the calling test. The ordered
// type keeps the keys as they stand in the file, which KeysOf depends on.
Json ReadJson(std::string_view file) { return Json::parse(Files::Read(file).text); }

std::string KeysOf(const Json& record) {
  std::string keys;
  for (const auto& item : record.items()) keys += (keys.empty() ? "" : " ") + item.key();
  return keys;
}

// The assertion ends this helper alone: the calling test is marked as failed but runs on.
void Lay(std::string_view file, std::string_view text) { ASSERT_TRUE(Files::Write(file, text)); }

TEST_F(Saves, FilesHaveTheirKeysInOrder) {
  EmptyLevel(LevelType::Survival, 1);
  Place(PlantType::Peashooter, 1, 1);
  TheBoard().plantStatistics = {{PlantType::Peashooter, 1}};
  SaveMgr::SaveBoard(1);
  ASSERT_TRUE(SaveInfo::SaveCustomIZData({}));

  const Json player = ReadJson(kPlayerFile), level = ReadJson("level1.json");
  EXPECT_EQ(KeysOf(player),
            "isSaved advLevelCompleted clgLevelCompleted gameLevelCompleted difficulty gameMusicVolume gameSoundVolume "
            "gameSpeed unlockMixPlant survivalLevelCompleted cameraSize canvasMatch shootingWithoutGlove levelTutor "
            "tutorLevelCompleted travelLevelCompleted wheatColor achievements advLevel advZhouMu randomPlantInZhouMu "
            "disablePreSelectInAdv distablexplodeFlash theMoneyCount");
  // Two achievements are present from the start, before the player has earned any.
  EXPECT_EQ(player["achievements"], Json({0, 1000}));
  EXPECT_EQ(player["clgLevelCompleted"].size(), 256u);
  EXPECT_EQ(KeysOf(level),
            "plants boardData unlockPlant advancedUpgrades ultimateUpgrades debuffs advancedUnlockRound unlocked");
  EXPECT_EQ(KeysOf(level["boardData"]),
            "isBoardSaved theBoardSun theBoardUsedSun theBoardMoney theBoardPoints theCurrentSurvivalRound "
            "theEndlessSurvivalMaxRound startTime plantStatistics");
  EXPECT_EQ(KeysOf(level["boardData"]["plantStatistics"][0]), "thePlantType useTimes");
  EXPECT_EQ(KeysOf(level["plants"][0]),
            "thePlantColumn thePlantRow thePlantType thePlantHealth theLilyType thePlantStage theAttributeCount");
  EXPECT_EQ(KeysOf(ReadJson("CustomIZ.json")), "plants theSun zombietTypes dropSunPerPlant");
}

TEST_F(Saves, ABadPlayerFileStartsTheGameAndKeepsItsBytes) {
  // An empty file, one cut off midway, a list instead of a record, nesting deep enough to exhaust
  // a recursive parser, wrong types, numbers out of range, and deep nesting within a valid record.
  const std::string kFiles[] = {
      "",
      R"({"isSaved":true,"advLevelCompleted":[false,tr)",
      "[1,2]",
      std::string(200000, '['),
      R"({"advLevel":"7","gameSpeed":null,"advLevelCompleted":{"1":true},"achievements":["x"]})",
      R"({"advLevel":-4,"gameSpeed":0,"cameraSize":-1e300,"randomPlantInZhouMu":[2048,-1]})",
      R"({"achievements":[)" + std::string(50000, '[') + std::string(50000, ']') + "]}"};
  for (const std::string& text : kFiles) {
    SCOPED_TRACE(text.substr(0, 60));
    Lay(kPlayerFile, text);
    ToTitle();
    EXPECT_EQ(GameAPP::advantureLevel, 1);
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_EQ(GameAPP::cameraSize, 5);
    EXPECT_TRUE(GameAPP::randomPlantInZhouMu.empty());
    // The second start must find a good file: the copy still holds the first bytes and no second
    // copy appears.
    Restart();
    Quit();
    const Files::Content kept = Files::Read("playerData.json.bad");
    EXPECT_TRUE(kept && kept.text == text);
    EXPECT_FALSE(Files::Exists("playerData.json.bad2"));
    // Cleared so that the next round cannot mistake this copy for its own.
    Files::Remove("playerData.json.bad");
  }
}

TEST_F(Saves, ListsOfAnyLengthFitAndNumbersAreBounded) {
  // One list is longer than the game's and one much shorter. The surplus is cut to 128 entries,
  // and what is missing counts as not completed.
  Json file{{"advLevelCompleted", std::vector(500, true)},
            {"clgLevelCompleted", {false, true}},
            {"advLevel", 46},
            {"difficulty", 9},
            {"achievements", {57, 4242, 57}}};
  Lay(kPlayerFile, file.dump());
  Restart();
  EXPECT_TRUE(GameAPP::clgLevelCompleted[1]);
  EXPECT_FALSE(GameAPP::clgLevelCompleted[122]);
  // Level 46 lies past the last one, so it reads as level 45 with the second run begun.
  EXPECT_EQ(GameAPP::advantureLevel, 45);
  EXPECT_EQ(GameAPP::advantureZhouMu, 2);
  EXPECT_EQ(GameAPP::difficulty, 5);
  file = ReadJson(kPlayerFile);
  EXPECT_EQ(file["advLevelCompleted"].size(), 128u);
  // The repeated 57 is dropped, the unknown 4242 is kept, and the two starting achievements are
  // added at the end.
  EXPECT_EQ(file["achievements"], Json({57, 4242, 0, 1000}));
}

TEST_F(Saves, AKilledGameLeavesAWholeFile) {
  Start();
  for (int attempt = 1; attempt <= 12; ++attempt) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child writes without pause until it is killed. Its log is silenced, and the money
      // changes each time so that successive files differ.
      Log::SetSink([](Log::Level, std::string_view) {});
      for (;; ++GameAPP::theMoneyCount) SaveInfo::Instance->SavePlayerData();
    }
    // The waits grow from 1.7 to 20.4 ms, so the kills land at different points of a write.
    usleep(attempt * 1700);
    kill(child, SIGKILL);
    // Waits until the child is really gone, so nothing can still be writing when the file is read.
    waitpid(child, nullptr, 0);
    // A whole player file has 24 keys, the ones listed in the test of key order.
    EXPECT_EQ(ReadJson(kPlayerFile).size(), 24u);
  }
}

TEST_F(Saves, AFailedWriteKeepsTheOldFileAndClaimsNoSuccess) {
  Start();
  const std::string before = Files::Read(kPlayerFile).text;
  std::vector<Log::Level> logged;
  const Log::Sink sink = Log::SetSink([&](Log::Level level, std::string_view) { logged.push_back(level); });
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // Files may grow to 100 bytes, less than a player file needs, so the write fails partway. The
  // signal for this would end the process by default and is therefore ignored.
  const rlimit fullDisk{100, usual.rlim_max};
  const auto handler = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  GameAPP::theMoneyCount = 7;
  SaveInfo::Instance->SavePlayerData();
  // The limit, the signal and the log go back before the checks, so that a failure can be reported
  // normally.
  setrlimit(RLIMIT_FSIZE, &usual);
  signal(SIGXFSZ, handler);
  Log::SetSink(sink);

  EXPECT_EQ(Files::Read(kPlayerFile).text, before);
  // Exactly one error, and no other message that might claim success.
  EXPECT_THAT(logged, testing::ElementsAre(Log::Level::Error));
}

TEST_F(Saves, ASurvivalBoardComesBackWithoutItsImpossibleRecords) {
  EmptyLevel(LevelType::Survival, 17);
  Place(PlantType::Peashooter, 2, 1)->thePlantHealth = 123;
  TheBoard().theSun = 775;
  SaveMgr::SaveBoard(17);
  Quit();

  Json file = ReadJson("level17.json");
  file["boardData"]["theCurrentSurvivalRound"] = 2000000000;
  // The copies move to row 3, away from the original, so that each is turned down for its one bad
  // value and not for a taken cell.
  for (const auto& [key, value] : {std::pair{"thePlantColumn", 99}, {"thePlantRow", -1}, {"thePlantType", 2048}}) {
    Json record = file["plants"][0];
    record["thePlantRow"] = 3;
    record[key] = value;
    file["plants"].push_back(record);
  }
  // A list that goes on and on: the same plant again and again, and items that are no plants at all.
  const Json first = file["plants"][0];
  for (int i = 0; i < 3000; ++i) file["plants"].push_back(i % 2 == 0 ? first : Json(i));
  Lay("level17.json", file.dump());

  EnterLevel(LevelType::Survival, 17);
  ASSERT_EQ(Plants().Count(), 1);
  EXPECT_EQ(Plants()[0]->thePlantHealth, 123);
  EXPECT_EQ(TheBoard().theSun, 775);
  // The absurd round is capped rather than rejected, and the rest of the board still loads.
  EXPECT_EQ(TheBoard().theCurrentSurvivalRound, 9999);
  EXPECT_EQ(ReadJson("level17.json.bad"), file);
}

TEST_F(Saves, ThreePuffsOfAKindInACellAllComeBack) {
  EmptyLevel(LevelType::Survival, 17);
  for (int i = 0; i < 3; ++i) Place(PlantType::SmallPuff, 4, 1);
  Place(PlantType::Peashooter, 2, 1);
  // Counts what really stands on the lawn instead of assuming that all four were placed.
  const int placed = Plants().Count();
  SaveMgr::SaveBoard(17);
  EnterLevel(LevelType::Survival, 17);
  EXPECT_EQ(Plants().Count(), placed);
  // Several puffs in one cell are legal, so they must not be treated as the repeated records of
  // the test above.
  EXPECT_FALSE(Files::Exists("level17.json.bad"));
}

TEST_F(Saves, AFileWithoutTheRunsUltimatesKeepsThoseOfTheRun) {
  EmptyLevel(LevelType::Survival, 8);
  TravelMgr::Instance->weakUltimates = {PlantType::SuperGatling};
  SaveMgr::SaveBoard(8);
  EXPECT_EQ(ReadJson("level8.json")["unlocked"], Json({static_cast<int>(PlantType::SuperGatling)}));
  Json file = ReadJson("level8.json");
  file.erase("unlocked");
  Lay("level8.json", file.dump());
  // A different value is set in memory, so that keeping it can be told from loading the file's. A
  // missing key keeps the run's list, while an empty list clears it.
  TravelMgr::Instance->weakUltimates = {PlantType::SniperPea};
  SaveMgr::LoadBoard(8);
  EXPECT_EQ(TravelMgr::Instance->weakUltimates, List<PlantType>{PlantType::SniperPea});
  file["unlocked"] = Json::array();
  Lay("level8.json", file.dump());
  SaveMgr::LoadBoard(8);
  EXPECT_TRUE(TravelMgr::Instance->weakUltimates.empty());
}

TEST_F(Saves, ThreeRoundBuffsRunOutAcrossSaves) {
  // Unlocked in round 5, the buff still holds in round 7 and is gone in round 8. RicherSun gets no
  // unlock round here and stays.
  for (const auto& [round, lasts] : {std::pair{7, true}, {8, false}}) {
    EmptyLevel(LevelType::Survival, 8);
    TravelMgr::Instance->advancedUpgrades[AdvancedBuff::TrueDoom] = true;
    TravelMgr::Instance->advancedUpgrades[AdvancedBuff::RicherSun] = true;
    TravelMgr::Instance->advancedUnlockRound[AdvancedBuff::TrueDoom] = 5;
    TheBoard().theCurrentSurvivalRound = round;
    SaveMgr::SaveBoard(8);
    EnterLevel(LevelType::Survival, 8);
    EXPECT_EQ(TravelMgr::Instance->advancedUpgrades[AdvancedBuff::TrueDoom], lasts);
    EXPECT_TRUE(TravelMgr::Instance->advancedUpgrades[AdvancedBuff::RicherSun]);
  }
}

TEST_F(Saves, OnlyANewAchievementIsWrittenAndAnnounced) {
  ToTitle();
  AchievementManager::UnlockAchievement(Achievement::WallNut);
  EXPECT_EQ(ReadJson(kPlayerFile)["achievements"], Json({0, 1000, 57}));
  const Ref<Node> notice = GameAPP::canvasUp->Find("Achievement_text");
  EXPECT_EQ(notice->GetInTree<Text>()->GetText(), "达成成就：朗朗上口");
  // Lets the notice run out, so that a second one would be visible below.
  RunFor(3.1);

  // With the file gone, any write by the repeated unlock would show by bringing it back.
  Files::Remove(kPlayerFile);
  AchievementManager::UnlockAchievement(Achievement::WallNut);
  EXPECT_FALSE(Files::Exists(kPlayerFile));
  EXPECT_FALSE(notice->IsActive());
}

}  // namespace
