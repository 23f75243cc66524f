// The garden's page files.

#include "side/garden_data.h"

#include <set>

#include "board/type_mgr.h"
#include "engine/core/json_record.h"
#include "plants/core/create_plant.h"
#include "side/garden_plant.h"
#include "side/garden_ui.h"

// Keeps the garden's pages in JSON files, one for each page, and turns their entries into plants
// and back. Showing a page makes a plant of each entry that fits and sets the rest aside; saving
// writes the plants on the screen, then those set aside. A plant put into a free slot bypasses the
// screen: the page is read from its file, a slot is drawn and the whole page is written back.
JSON_RECORD(GardenPlantData, thePlantRow, thePlantColumn, thePlantType, growStage, waterLevel, love, nextTime, needTool,
            page);
JSON_RECORD(GardenAllData, plantData, plantData2);

namespace {

constexpr PlantType kLastBaseKind = PlantType::Melonpult;

bool InGrid(const GardenPlantData& plant) {
  return plant.thePlantColumn >= 0 && plant.thePlantColumn < GardenData::kColumns && plant.thePlantRow >= 0 &&
         plant.thePlantRow < GardenData::kRows;
}

// A page without a usable file gives an empty list, so the first plant put there starts the page.
List<GardenPlantData> EntriesOf(int page) {
  auto data = GardenData::GetGardenData(page);
  return data ? std::move(data->plantData) : List<GardenPlantData>{};
}

/// The slots that no entry of the file holds, whatever page it names: column by column.
List<Cell> FreeSlots(const List<GardenPlantData>& entries) {
  List<Cell> free;
  for (int column = 0; column < GardenData::kColumns; ++column) {
    for (int row = 0; row < GardenData::kRows; ++row) {
      const auto holds = [&](const GardenPlantData& plant) {
        // Only the place counts: an entry outside the grid blocks nothing, and two entries for one
        // slot block just that slot.
        return plant.thePlantColumn == column && plant.thePlantRow == row;
      };
      if (std::ranges::none_of(entries, holds)) free.push_back({column, row});
    }
  }
  return free;
}

bool Write(int page, List<GardenPlantData> entries) {
  return SaveRecord(GardenData::GetPath(page), GardenAllData{.plantData = std::move(entries)});
}

/// Puts the plant into a random free slot of that page; false if it is full.
bool PlantOnPage(GardenPlantData plant, int page) {
  List<GardenPlantData> entries = EntriesOf(page);
  const List<Cell> free = FreeSlots(entries);
  if (free.empty()) return false;
  const Cell slot = free[Random::Below(static_cast<int>(free.size()))];
  plant.thePlantColumn = slot.column;
  plant.thePlantRow = slot.row;
  // LoadGardenData shows only entries whose page matches the file they are in, so a stale number
  // here would keep the plant off the screen.
  plant.page = page;
  entries.push_back(plant);
  // A failed write gives false too, and the callers then go on to another page.
  return Write(page, std::move(entries));
}

}  // namespace

std::string GardenData::GetPath(int page) {
  return Files::PathOf(page == 0 ? std::string("GardenData.json") : fmt::format("GardenData{}.json", page));
}

std::optional<GardenAllData> GardenData::GetGardenData(int page) { return LoadRecord<GardenAllData>(GetPath(page)); }

void GardenData::LoadGardenData(Ref<Node> parent, RefList<GardenPlant>& plants, int page,
                                List<GardenPlantData>* unshown) {
  const auto data = GetGardenData(page);
  if (!data) return;
  // A slot shows the first entry that names it; the file may name it again and again.
  std::set<std::pair<int, int>> taken;
  for (const GardenPlantData& entry : data->plantData) {
    const std::pair slot{entry.thePlantColumn, entry.thePlantRow};
    const Ref<Node> pot = entry.page == page && InGrid(entry) && !taken.contains(slot)
                              ? CreatePlant::SetPlantInGarden(entry.thePlantColumn, entry.thePlantRow,
                                                              entry.thePlantType, parent, false, true)
                              : Ref<Node>{};
    const auto plant = pot ? pot->Get<GardenPlant>() : nullptr;
    if (!plant) {
      if (unshown) unshown->push_back(entry);
      continue;
    }
    plant->TakeState(entry);
    plants.Add(plant);
    // Marked only once a plant stands there: if the first of two entries for column 2, row 1
    // cannot be made, the second still gets its chance.
    taken.insert(slot);
  }
}

// Counterpart of GardenPlant::TakeState. A new field of the record has to be added to both, and to
// JSON_RECORD, to survive a save and a load.
GardenPlantData GardenData::DataOf(const GardenPlant& plant) {
  return {.thePlantRow = plant.thePlantRow,
          .thePlantColumn = plant.thePlantColumn,
          .thePlantType = plant.thePlantType,
          .growStage = plant.growStage,
          .waterLevel = plant.waterLevel,
          .love = plant.love,
          .nextTime = plant.nextTime,
          .needTool = plant.needTool,
          .page = plant.page};
}

void GardenData::SaveGardenData(Ref<GardenUI> gardenUI) {
  if (!gardenUI || gardenUI->inStore) return;
  List<GardenPlantData> entries;
  for (const auto plant : gardenUI->gardenPlants) {
    if (!plant->IsDoomed()) entries.push_back(DataOf(*plant));
  }
  // The order matters, since loading shows the first entry that names a slot: a duplicate that was
  // set aside must come after the plant on the screen, or it would take its place.
  entries.insert(entries.end(), gardenUI->unshown.begin(), gardenUI->unshown.end());
  if (!Write(gardenUI->currentPage, std::move(entries))) Log::Warning("The garden's page could not be saved.");
}

bool GardenData::AddNewPlantOutOfGarden() {
  // With nextTime 0 the sprout is due at once, and it asks for water.
  const GardenPlantData sprout{.thePlantType = GetPlantType(), .needTool = GardenToolType::Water};
  for (int page = 0; page <= kLastPage; ++page) {
    if (PlantOnPage(sprout, page)) return true;
  }
  return false;
}

bool GardenData::PutInFreeSlot(GardenPlantData plant, int page) {
  // A page out of range is no error; the search below then covers every page.
  if (page >= 0 && page <= kLastPage && PlantOnPage(plant, page)) return true;
  for (int other = 0; other <= kLastPage; ++other) {
    if (other != page && PlantOnPage(plant, other)) return true;
  }
  return false;
}

PlantType GardenData::GetPlantType() {
  // 29 of the 33 kinds qualify, so the draw ends soon; a bounded one cannot spin if the sets ever change.
  constexpr int kMostDraws = 1000;
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const auto kind = Random::Between(PlantType::Peashooter, kLastBaseKind);
    if (!TypeMgr::IsWaterPlant(kind) && !TypeMgr::IsPot(kind)) return kind;
  }
  return PlantType::Peashooter;
}
