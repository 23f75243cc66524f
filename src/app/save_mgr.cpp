/*
 * Moves a survival board between the running `Board` and its level's file. Saving fills the
 * statics `savePlantData` and `boardData`, which `SaveInfo::SaveSurvivalData` then writes out.
 * Loading goes from the file's record straight to the board: entries off the board are dropped,
 * supports go down before what stands on them, and the counters follow. Travel buffs come last,
 * because the age of the timed ones is worked out from the restored round.
 */
#include "app/save_info.h"
#include "app/start.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "board/type_mgr.h"
#include "modes/travel_mgr.h"
#include "plants/core/create_plant.h"
#include "plants/core/plant.h"

namespace {

constexpr int kTimedBuffRounds = 3;

void ForgetSnapshot() {
  SaveMgr::savePlantData.clear();
  SaveMgr::boardData = {};
}
RESET_ON_START(ForgetSnapshot);

// Indexes the board unchecked, so `LoadBoard` must have dropped the entries that lie outside it.
BoxType GroundOf(const SavePlantData& saved) {
  return Board::Instance->boxType[saved.thePlantColumn][saved.thePlantRow];
}

Ref<Plant> Replant(const SavePlantData& saved, const PlantingOptions& options = {}) {
  const Ref<Plant> plant = CreatePlant::SetPlant(saved.thePlantColumn, saved.thePlantRow, saved.thePlantType, options);
  if (plant) plant->thePlantHealth = saved.thePlantHealth;
  return plant;
}

// A travel run changes its map, so a plant may come back to other ground than it left.
bool Suits(BoxType ground, PlantType type) {
  if (ground == BoxType::Water) return !CreatePlant::OnHardLand(type);
  return !TypeMgr::IsWaterPlant(type) && !(ground == BoxType::Roof && TypeMgr::IsCaltrop(type));
}

void PutUnder(const SavePlantData& saved, PlantType support) {
  const int column = saved.thePlantColumn, row = saved.thePlantRow;
  CreatePlant::SetPlant(column, row, support);
  // A plant two cells wide needs a support under its right half too: one saved in column 3 also
  // gets one in column 4, if the board has that cell.
  if (TypeMgr::DoubleBoxPlants(saved.thePlantType) && Board::Instance->HasCell(column + 1, row)) {
    CreatePlant::SetPlant(column + 1, row, support);
  }
}

void GiveFooting(const SavePlantData& saved) {
  const BoxInfo& cell = Board::Instance->boxInfos[saved.thePlantColumn][saved.thePlantRow];
  const BoxType ground = GroundOf(saved);
  // The counts include the supports that `LoadPlant` has already put back, so a cell gets a new
  // one only where none came with the save.
  if (ground == BoxType::Water && cell.lilyNum == 0 && !TypeMgr::IsWaterPlant(saved.thePlantType)) {
    PutUnder(saved, PlantType::LilyPad);
  }
  if (ground == BoxType::Roof && cell.potNum == 0) PutUnder(saved, PlantType::Pot);
}

}  // namespace

void SaveMgr::SaveBoard(int level) {
  const Ref<Board> board = Board::Instance;
  // The best round is read from the old file before that is overwritten. With a best of 12, saving
  // in round 9 keeps 12, and saving in round 14 makes it 14.
  boardData = {
      .isBoardSaved = true,
      .theBoardSun = board->theSun,
      .theBoardUsedSun = board->theUsedSun,
      .theBoardMoney = board->theMoney,
      .theBoardPoints = board->thePoints,
      .theCurrentSurvivalRound = board->theCurrentSurvivalRound,
      .theEndlessSurvivalMaxRound = std::max(SaveInfo::GetMaxRound(level), board->theCurrentSurvivalRound),
      .startTime = board->startTime,
      .plantStatistics = board->plantStatistics,
  };
  SavePlants();
  SaveInfo::SaveSurvivalData(level);
}

void SaveMgr::SavePlants() {
  // The list is static and would otherwise still hold the plants of the previous save.
  savePlantData.clear();
  for (const auto plant : Board::Instance->plantArray) {
    if (plant->thePlantType == PlantType::PresentZombie) continue;
    savePlantData.push_back({plant->thePlantColumn, plant->thePlantRow, plant->thePlantType, plant->thePlantHealth,
                             plant->theLilyType, plant->thePlantStage, plant->attributeCount});
  }
}

void SaveMgr::LoadBoard(int level) {
  auto data = SaveInfo::GetSurvivalData(level);
  if (!data) return;
  const Ref<Board> board = Board::Instance;
  std::erase_if(data->plants,
                [&](const SavePlantData& saved) { return !board->HasCell(saved.thePlantColumn, saved.thePlantRow); });
  // Plants come before the counters, so that whatever planting does to the sun or the statistics
  // is overwritten by the saved values.
  LoadPlant(*data);

  const SaveBoardData& saved = data->boardData;
  board->theSun = saved.theBoardSun;
  // 0 stands for a record without a start time; the board then keeps its own.
  if (saved.startTime != 0) board->startTime = saved.startTime;
  board->plantStatistics = saved.plantStatistics;
  board->theUsedSun = saved.theBoardUsedSun;
  board->theMoney = saved.theBoardMoney;
  board->thePoints = saved.theBoardPoints;
  board->theCurrentSurvivalRound = saved.theCurrentSurvivalRound;
  if (Lawnf::WithTravelBuff(LevelType::Survival, level)) LoadTravelData(*data);
}

void SaveMgr::LoadLily(const SurvivalData& data) {
  for (const SavePlantData& saved : data.plants) {
    // A lily pad whose cell is no longer water is left out.
    if (saved.thePlantType != PlantType::LilyPad || GroundOf(saved) != BoxType::Water) continue;
    if (const Ref<Plant> lily = Replant(saved)) lily->theLilyType = saved.theLilyType;
  }
}

void SaveMgr::LoadPot(const SurvivalData& data) {
  for (const SavePlantData& saved : data.plants) {
    if (TypeMgr::IsPot(saved.thePlantType) && GroundOf(saved) != BoxType::Water) Replant(saved);
  }
}

void SaveMgr::LoadPlant(const SurvivalData& data) {
  // Lily pads and pots first: `GiveFooting` looks at what already lies in a cell before it adds a
  // support.
  LoadLily(data);
  LoadPot(data);
  for (const SavePlantData& saved : data.plants) {
    const PlantType type = saved.thePlantType;
    if (type == PlantType::LilyPad || TypeMgr::IsPot(type) || !Suits(GroundOf(saved), type)) continue;
    GiveFooting(saved);
    const Ref<Plant> plant = Replant(saved, {.isFreeSet = true});
    if (!plant) continue;
    plant->thePlantStage = saved.thePlantStage;
    plant->attributeCount = saved.theAttributeCount;
    // Runs after the stage and the count are back, so that it finds the restored values.
    plant->InitPlant();
  }
}

void SaveMgr::LoadTravelData(const SurvivalData& data) {
  const Ref<TravelMgr> travel = TravelMgr::Instance;
  CopyOver(travel->unlockPlant, data.unlockPlant);
  CopyOver(travel->ultimateUpgrades, data.ultimateUpgrades);
  CopyOver(travel->debuff, data.debuffs);
  CopyOver(travel->advancedUnlockRound, data.advancedUnlockRound);
  CopyOver(travel->advancedUpgrades, data.advancedUpgrades);
  for (const AdvancedBuff timed : {AdvancedBuff::TrueCherryBomb, AdvancedBuff::TrueDoom}) {
    // A buff unlocked in round 4 has age 2 in round 6 and stays; in round 7 its age is 3 and it is
    // switched off. Both tables must have been copied by now.
    const int age = Board::Instance->theCurrentSurvivalRound - travel->advancedUnlockRound[timed];
    if (age >= kTimedBuffRounds) travel->advancedUpgrades[timed] = false;
  }
  if (data.unlocked) travel->weakUltimates = *data.unlocked;
  std::erase_if(travel->weakUltimates, [](PlantType kind) { return !IsNamed(kind); });  // from a newer or a broken file
}

void SaveMgr::ClearBoard(int level) {
  // The other fields fall back to their defaults, so `isBoardSaved` is false and only the best
  // round counts.
  boardData = {.theEndlessSurvivalMaxRound = SaveInfo::GetMaxRound(level)};
  SaveInfo::SaveSurvivalData(level);
}
