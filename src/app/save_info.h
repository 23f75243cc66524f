#pragma once

#include <filesystem>

#include "app/prelude.h"
#include "board/plant_statistics.h"
#include "plants/core/plant_type.h"
#include "side/achievement.h"
#include "zombies/core/zombie_type.h"

// The records of the save files. Field names are the files' keys, and are written in this order.

/// "playerData.json". A list that the file lacks leaves the game's own as it is.
struct PlatyerSettings {
  bool isSaved = false;
  std::optional<List<bool>> advLevelCompleted, clgLevelCompleted, gameLevelCompleted;
  int difficulty = 2;
  float gameMusicVolume = 1, gameSoundVolume = 1, gameSpeed = 1;
  List<bool> unlockMixPlant;  // always empty
  std::optional<List<bool>> survivalLevelCompleted;
  float cameraSize = 5, canvasMatch = 1;
  bool shootingWithoutGlove = false;
  bool levelTutor = false;                       // true switches the tutorials off
  std::optional<List<int>> tutorLevelCompleted;  // the explore levels
  std::optional<List<int>> travelLevelCompleted;
  bool wheatColor = false;
  std::optional<List<Achievement>> achievements;
  int advLevel = 0, advZhouMu = 0;
  std::optional<List<PlantType>> randomPlantInZhouMu;
  bool disablePreSelectInAdv = false, distablexplodeFlash = false;
  int64_t theMoneyCount = 0;
};

struct SavePlantData {
  int thePlantColumn = 0, thePlantRow = 0;
  PlantType thePlantType{};
  int thePlantHealth = 0;
  PlantType theLilyType{};
  int thePlantStage = 0, theAttributeCount = 0;
};

struct SaveBoardData {
  bool isBoardSaved = false;  // otherwise only the best round counts
  int theBoardSun = 0, theBoardUsedSun = 0, theBoardMoney = 0;
  float theBoardPoints = 0;
  int theCurrentSurvivalRound = 0, theEndlessSurvivalMaxRound = 0;
  int64_t startTime = 0;
  List<PlantStatistics> plantStatistics;
};

/// "level{0}.json": a survival level between two rounds. The buff lists are empty outside travel runs.
struct SurvivalData {
  List<SavePlantData> plants;
  SaveBoardData boardData;
  List<bool> unlockPlant, advancedUpgrades, ultimateUpgrades, debuffs;
  List<int> advancedUnlockRound;
  std::optional<List<PlantType>> unlocked;  // the run's weak ultimates
};

/// "CustomIZ.json": the player's own play-as-zombie level.
struct IZData {
  List<SavePlantData> plants;
  int theSun = 0;
  List<ZombieType> zombietTypes;
  int dropSunPerPlant = 0;
};

/// Copies a saved list of any length over the entries that both have.
template <class T, size_t N>
void CopyOver(Table<T, N>& table, const List<T>& saved) {
  std::copy_n(saved.begin(), std::min(saved.size(), table.size()), table.begin());
}

/// Reads and writes the save files. It sits on the game's root, and loads the player's data when it is created.
class SaveInfo : public Component {
 public:
  static inline Ref<SaveInfo> Instance;
  std::filesystem::path filePath;

  void Created() override;

  void LoadPlayerData();
  void SavePlayerData();

  /// Writes `SaveMgr`'s last snapshot.
  static void SaveSurvivalData(int level);
  static std::optional<SurvivalData> GetSurvivalData(int level);
  /// 0 for a level that has no file.
  static int GetMaxRound(int level);
  static std::filesystem::path GetPath(int level);

  /// Its plants may lie off the board.
  static std::optional<IZData> GetCustomIZData();
  [[nodiscard]] static bool SaveCustomIZData(const IZData& data);
};

/// Carries a survival board to and from its file.
class SaveMgr {
 public:
  static inline List<SavePlantData> savePlantData;
  static inline SaveBoardData boardData;

  static void SaveBoard(int level);
  static void LoadBoard(int level);
  /// Forgets the board but keeps the best round.
  static void ClearBoard(int level);

 private:
  static void SavePlants();
  static void LoadLily(const SurvivalData& data);
  static void LoadPot(const SurvivalData& data);
  static void LoadPlant(const SurvivalData& data);
  static void LoadTravelData(const SurvivalData& data);
};
