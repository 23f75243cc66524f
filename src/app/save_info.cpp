/*
 * Moves player settings, survival boards and custom IZ layouts between JSON files and the running
 * game. Each read goes through LoadMended, which parses a record, lets the matching Mend force its
 * values into usable ranges, and rewrites the file if that changed anything. Player data is then
 * copied field by field into the statics of GameAPP and AchievementManager, and SavePlayerData
 * gathers the same statics again when the game quits. Survival data is collected from SaveMgr and,
 * if one exists, the current TravelMgr; on reading, it is handed to the caller as a record.
 */
#include "app/save_info.h"

#include <map>
#include <set>
#include <tuple>

#include "app/game_app.h"
#include "board/type_mgr.h"
#include "engine/core/json_record.h"
#include "engine/platform/host.h"
#include "modes/travel_mgr.h"
#include "side/achievement_manager.h"

JSON_RECORD(PlatyerSettings, isSaved, advLevelCompleted, clgLevelCompleted, gameLevelCompleted, difficulty,
            gameMusicVolume, gameSoundVolume, gameSpeed, unlockMixPlant, survivalLevelCompleted, cameraSize,
            canvasMatch, shootingWithoutGlove, levelTutor, tutorLevelCompleted, travelLevelCompleted, wheatColor,
            achievements, advLevel, advZhouMu, randomPlantInZhouMu, disablePreSelectInAdv, distablexplodeFlash,
            theMoneyCount);
JSON_RECORD(SavePlantData, thePlantColumn, thePlantRow, thePlantType, thePlantHealth, theLilyType, thePlantStage,
            theAttributeCount);
JSON_RECORD(PlantStatistics, thePlantType, useTimes);
JSON_RECORD(SaveBoardData, isBoardSaved, theBoardSun, theBoardUsedSun, theBoardMoney, theBoardPoints,
            theCurrentSurvivalRound, theEndlessSurvivalMaxRound, startTime, plantStatistics);
JSON_RECORD(SurvivalData, plants, boardData, unlockPlant, advancedUpgrades, ultimateUpgrades, debuffs,
            advancedUnlockRound, unlocked);
JSON_RECORD(IZData, plants, theSun, zombietTypes, dropSunPerPlant);

namespace {

constexpr const char* kCustomIZFile = "CustomIZ.json";
constexpr int kHardest = 5, kMostRounds = 9999;

// The range of the plantPrefab registry decides, so a number from a file is tested before it is
// taken for a plant.
bool IsNoKind(PlantType type) { return !GameAPP::plantPrefab.InRange(type); }

// Naming the type of `value` lets a caller mix literals, as in `Bound(settings.gameSpeed, 0.1f,
// 10)`, which std::clamp could not deduce to one type.
void Bound(auto& value, auto least, auto most) {
  value = std::clamp<std::remove_reference_t<decltype(value)>>(value, least, most);
}

// Each `Mend` brings what would break the game back into range.

void Mend(PlatyerSettings& settings) {
  const PlatyerSettings defaults;
  // Zero or less goes back to the default before the clamp; otherwise a speed of 0 would come out
  // as 0.1 and the game would crawl. A speed of 0.05 is still raised to 0.1, and 50 is lowered to
  // 10.
  if (settings.gameSpeed <= 0) settings.gameSpeed = defaults.gameSpeed;
  if (settings.cameraSize <= 0) settings.cameraSize = defaults.cameraSize;
  Bound(settings.gameSpeed, 0.1f, 10);
  Bound(settings.cameraSize, 1, 12.5f);
  Bound(settings.difficulty, 0, kHardest);
  Bound(settings.gameMusicVolume, 0, 1);
  Bound(settings.gameSoundVolume, 0, 1);
  Bound(settings.canvasMatch, 0, 1);
  Bound(settings.advLevel, 0, GameAPP::kAdventureLevels);
  Bound(settings.advZhouMu, 0, kMostRounds);
  // Half of the int64_t range as the ceiling means that two such amounts can be added without
  // overflow.
  Bound(settings.theMoneyCount, 0, std::numeric_limits<int64_t>::max() / 2);
  // An absent list stays absent, which LoadPlayerData tells apart from an empty one.
  if (settings.randomPlantInZhouMu) std::erase_if(*settings.randomPlantInZhouMu, IsNoKind);
}

/// A board holds each kind at most once in a cell (puffs up to three of a kind), under or over no more than a few
/// others.
constexpr int kMostInCell = 6, kPuffsInCell = 3;

// Unknown kinds go first, so that they take up no place in the cell counts that follow.
void Mend(List<SavePlantData>& plants) {
  std::erase_if(plants, [](const SavePlantData& plant) { return IsNoKind(plant.thePlantType); });
  std::map<std::tuple<int, int, PlantType>, int> ofKind;
  std::map<std::pair<int, int>, int> inCell;
  // The maps are captured by reference because the counts must carry over from one plant to the
  // next. Plants are visited in list order, so the earliest in a cell are the ones that stay.
  std::erase_if(plants, [&](const SavePlantData& plant) {
    const int column = plant.thePlantColumn, row = plant.thePlantRow;
    const int mostOfKind = TypeMgr::IsPuff(plant.thePlantType) ? kPuffsInCell : 1;
    // The order of the two counts matters: a plant over the limit for its kind never reaches the
    // cell count. Of four equal puffs in one cell, three stay, the fourth is dropped, and the cell
    // still counts 3 of its 6 places.
    return ++ofKind[{column, row, plant.thePlantType}] > mostOfKind || ++inCell[{column, row}] > kMostInCell;
  });
  for (SavePlantData& plant : plants) {
    // Only the reference to the unknown kind is cleared; the plant itself is kept.
    if (IsNoKind(plant.theLilyType)) plant.theLilyType = PlantType::Nothing;
  }
}

void Mend(SurvivalData& data) {
  SaveBoardData& board = data.boardData;
  Mend(data.plants);
  // A saved board is in round 1 at least; without one, 0 is valid.
  Bound(board.theCurrentSurvivalRound, board.isBoardSaved ? 1 : 0, kMostRounds);
  Bound(board.theEndlessSurvivalMaxRound, 0, kMostRounds);
  board.startTime = std::max<int64_t>(board.startTime, 0);
  for (int& round : data.advancedUnlockRound) Bound(round, 0, kMostRounds);
  std::erase_if(board.plantStatistics, [](const PlantStatistics& entry) { return IsNoKind(entry.thePlantType); });
  if (data.unlocked) std::erase_if(*data.unlocked, IsNoKind);
}

void Mend(IZData& data) {
  Mend(data.plants);
  std::erase_if(data.zombietTypes, [](ZombieType type) { return !GameAPP::zombiePrefab.InRange(type); });
  data.theSun = std::max(data.theSun, 0);
  Bound(data.dropSunPerPlant, 0, 64);
}

/// Whether `kept` still says all that `read` said under the keys that the game knows.
bool Preserves(const nlohmann::json& kept, const nlohmann::json& read) {
  if (kept.is_object() && read.is_object()) {
    for (const auto& [key, value] : kept.items()) {
      // Keys missing from `read` are passed over, so a field that merely got its default does not
      // count as a loss.
      if (read.contains(key) && !Preserves(value, read[key])) return false;
    }
    return true;
  }
  // Arrays of different length are unequal, so a single entry erased by Mend is enough to make the
  // answer false.
  if (kept.is_array() && read.is_array()) return std::ranges::equal(kept, read, Preserves);
  // Comparing as float keeps a value such as 0.1 from looking changed after a trip through a float
  // field, and lets 1 match 1.0.
  if (kept.is_number() && read.is_number()) return kept.get<float>() == read.get<float>();
  return kept.type() == read.type() && kept == read;
}

/// Under a name that `Files::SetAside` would choose, but leaving the file itself in place.
bool KeepCopy(const std::string& path, std::string_view text) {
  std::string copy = path + ".bad";
  // The first free name wins: `x.json.bad`, then `x.json.bad2`, then `x.json.bad3`, so earlier
  // copies are not overwritten.
  for (int number = 2; Files::Exists(copy); ++number) copy = fmt::format("{}.bad{}", path, number);
  return Files::Write(copy, text);
}

/// None for a file that is missing or does not parse. The bytes of one that could not be taken as it stood are kept
/// beside it, since the next save would lose them.
template <class Record>
std::optional<Record> LoadMended(const std::string& path) {
  const Files::Content content = Files::Read(path);
  if (!content) return std::nullopt;
  Record record;
  if (!FromJson(content.text, record)) {
    Files::SetAside(path);
    return std::nullopt;
  }
  Mend(record);
  // Compares the mended record, written out and parsed again, with the original text.
  if (!Preserves(nlohmann::json::parse(ToJson(record)), *detail::ParseJsonObject(content.text))) {
    Log::Warning("{} held values that the game cannot use", path);
    // The save that follows overwrites `path`, so the original must be copied or moved away first.
    if (!KeepCopy(path, content.text)) Files::SetAside(path);
    (void)SaveRecord(path, record);
  }
  return record;
}

/// Readers make the folder when they find no file in it, so that it is there before the first save.
void MakeDataFolder() {
  std::error_code error;
  // With the error_code overload a failure does not throw, and it is ignored here.
  std::filesystem::create_directories(Files::DataFolder(), error);
}

template <class T, size_t N>
List<T> ListOf(const Table<T, N>& table) {
  return List<T>(table.begin(), table.end());
}

// The levels come out in ascending order.
List<int> ListOf(const std::set<int>& levels) { return {levels.begin(), levels.end()}; }

template <size_t N>
void Restore(Table<bool, N>& levels, const std::optional<List<bool>>& saved) {
  if (saved) CopyOver(levels, *saved);
}

// A list that is present replaces the whole set, even if it is empty; an absent one leaves the set
// alone.
void Restore(std::set<int>& levels, const std::optional<List<int>>& saved) {
  if (saved) levels = {saved->begin(), saved->end()};
}

// Keeps the saved order and drops repeats, with the first occurrence deciding the position.
void RestoreAchievements(const List<Achievement>& saved) {
  std::set<Achievement> seen;
  AchievementManager::achievements.clear();
  for (const Achievement achievement : saved) {
    if (seen.insert(achievement).second) AchievementManager::achievements.push_back(achievement);
  }
}

}  // namespace

void SaveInfo::Created() {
  Instance = this;
  filePath = Files::PathOf("playerData.json");
  // Needs filePath, which must therefore be set before this call.
  LoadPlayerData();
  Host::OnQuit([self = Ref(this)] { self->SavePlayerData(); });
}

void SaveInfo::LoadPlayerData() {
  if (!Files::Exists(filePath.string())) return MakeDataFolder();
  const auto saved = LoadMended<PlatyerSettings>(filePath);
  // Without a readable file the game keeps the values it already has.
  if (!saved) return;
  Restore(GameAPP::advLevelCompleted, saved->advLevelCompleted);
  Restore(GameAPP::clgLevelCompleted, saved->clgLevelCompleted);
  Restore(GameAPP::gameLevelCompleted, saved->gameLevelCompleted);
  Restore(GameAPP::survivalLevelCompleted, saved->survivalLevelCompleted);
  // Names differ between record and game here, as they do for levelTutor; SavePlayerData must use
  // the same pairs.
  Restore(GameAPP::exploreLevelCompleted, saved->tutorLevelCompleted);
  Restore(GameAPP::travelLevelCompleted, saved->travelLevelCompleted);
  if (saved->achievements) RestoreAchievements(*saved->achievements);
  if (saved->randomPlantInZhouMu) GameAPP::randomPlantInZhouMu = *saved->randomPlantInZhouMu;
  GameAPP::advantureLevel = std::max(saved->advLevel, 1);
  // Reads advLevelCompleted, so it has to come after that table is restored. A saved 0 becomes 2
  // if the last adventure level is completed and 1 if not; a saved 3 stays 3.
  GameAPP::advantureZhouMu = std::max(saved->advZhouMu, GameAPP::advLevelCompleted[GameAPP::kAdventureLevels] ? 2 : 1);
  GameAPP::theMoneyCount = saved->theMoneyCount;

  GameAPP::difficulty = saved->difficulty;
  GameAPP::gameSpeed = saved->gameSpeed;
  GameAPP::gameMusicVolume = saved->gameMusicVolume;
  GameAPP::gameSoundVolume = saved->gameSoundVolume;
  GameAPP::cameraSize = saved->cameraSize;
  GameAPP::canvasMatch = saved->canvasMatch;
  GameAPP::shootingWithoutGlove = saved->shootingWithoutGlove;
  GameAPP::disablelevelTutor = saved->levelTutor;
  GameAPP::wheatColor = saved->wheatColor;
  GameAPP::disablePreSelectInAdv = saved->disablePreSelectInAdv;
  GameAPP::distablexplodeFlash = saved->distablexplodeFlash;
}

void SaveInfo::SavePlayerData() {
  // Designated initializers have to follow the order in which the fields are declared, so a new
  // field must be inserted at its own place.
  const PlatyerSettings settings{
      .isSaved = true,
      .advLevelCompleted = ListOf(GameAPP::advLevelCompleted),
      .clgLevelCompleted = ListOf(GameAPP::clgLevelCompleted),
      .gameLevelCompleted = ListOf(GameAPP::gameLevelCompleted),
      .difficulty = GameAPP::difficulty,
      .gameMusicVolume = GameAPP::gameMusicVolume,
      .gameSoundVolume = GameAPP::gameSoundVolume,
      .gameSpeed = GameAPP::gameSpeed,
      .survivalLevelCompleted = ListOf(GameAPP::survivalLevelCompleted),
      .cameraSize = GameAPP::cameraSize,
      .canvasMatch = GameAPP::canvasMatch,
      .shootingWithoutGlove = GameAPP::shootingWithoutGlove,
      .levelTutor = GameAPP::disablelevelTutor,
      .tutorLevelCompleted = ListOf(GameAPP::exploreLevelCompleted),
      .travelLevelCompleted = ListOf(GameAPP::travelLevelCompleted),
      .wheatColor = GameAPP::wheatColor,
      .achievements = AchievementManager::achievements,
      .advLevel = GameAPP::advantureLevel,
      .advZhouMu = GameAPP::advantureZhouMu,
      .randomPlantInZhouMu = GameAPP::randomPlantInZhouMu,
      .disablePreSelectInAdv = GameAPP::disablePreSelectInAdv,
      .distablexplodeFlash = GameAPP::distablexplodeFlash,
      .theMoneyCount = GameAPP::theMoneyCount,
  };
  if (SaveRecord(filePath.string(), settings)) Log::Info("Player data saved.");
}

std::filesystem::path SaveInfo::GetPath(int level) { return Files::PathOf(fmt::format("level{}.json", level)); }

void SaveInfo::SaveSurvivalData(int level) {
  SurvivalData data{.plants = SaveMgr::savePlantData, .boardData = SaveMgr::boardData};
  // Without a TravelMgr the travel fields keep their defaults and the board is saved all the same.
  if (const Ref<TravelMgr> travel = TravelMgr::Instance) {
    data.unlockPlant = ListOf(travel->unlockPlant);
    data.advancedUpgrades = ListOf(travel->advancedUpgrades);
    data.ultimateUpgrades = ListOf(travel->ultimateUpgrades);
    data.debuffs = ListOf(travel->debuff);
    data.advancedUnlockRound = ListOf(travel->advancedUnlockRound);
    data.unlocked = travel->weakUltimates;
  }
  if (SaveRecord(GetPath(level).string(), data)) Log::Info("关卡保存成功，编号为{}", level);
}

std::optional<SurvivalData> SaveInfo::GetSurvivalData(int level) { return LoadMended<SurvivalData>(GetPath(level)); }

// Gives 0 both for a level without a file and for one that does not parse. Because it loads
// through LoadMended, this query can also rewrite or set aside the file.
int SaveInfo::GetMaxRound(int level) {
  if (!Files::Exists(GetPath(level).string())) {
    MakeDataFolder();
    return 0;
  }
  const auto data = GetSurvivalData(level);
  return data ? data->boardData.theEndlessSurvivalMaxRound : 0;
}

std::optional<IZData> SaveInfo::GetCustomIZData() { return LoadMended<IZData>(kCustomIZFile); }

// Writes the data as given; its limits are applied when GetCustomIZData reads it back.
bool SaveInfo::SaveCustomIZData(const IZData& data) { return SaveRecord(kCustomIZFile, data); }

COMPONENT(SaveInfo, Component);
