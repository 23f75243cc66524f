#pragma once

#include "app/prelude.h"
#include "plants/core/plant_type.h"

class GardenPlant;
class GardenUI;

/// What a plant asks for (1 to 4), and the other tools of the garden.
NAMED_ENUM(GardenToolType, Default = 0, Water = 1, Fertilze = 2, BugSpray = 3, Phonograph = 4, Glove = 5, MoneySign = 6,
           WheelBarrow = 7, Magnifier = 8);

/// One plant of a page. Field names are the file's keys, written in this order.
struct GardenPlantData {
  int thePlantRow = 0, thePlantColumn = 0;
  PlantType thePlantType{};
  int growStage = 0, waterLevel = 0, love = 0;
  int64_t nextTime = 0;  // the wall-clock second at which it next needs care
  GardenToolType needTool = GardenToolType::Water;
  int page = 0;
};

/// One page of the garden, as its file holds it.
struct GardenAllData {
  List<GardenPlantData> plantData;
  List<GardenPlantData> plantData2;  // kept for the file's sake; nothing fills it
};

/// The garden's files: "GardenData.json" for the first page, "GardenData{N}.json" for the others.
class GardenData {
 public:
  static constexpr int kColumns = 8, kRows = 4, kLastPage = 20;

  static std::string GetPath(int page);
  /// None for a page that has never been saved. One that cannot be read is set aside as NAME.bad and counts as none.
  static std::optional<GardenAllData> GetGardenData(int page);
  /// Shows the page's plants under `parent`. The entries that cannot be shown there go to `unshown`, so that the next
  /// save keeps them.
  static void LoadGardenData(Ref<Node> parent, RefList<GardenPlant>& plants, int page,
                             List<GardenPlantData>* unshown = nullptr);
  /// Writes the page that the screen shows; nothing while it shows the store.
  static void SaveGardenData(Ref<GardenUI> gardenUI);
  /// A random sprout on the first page with room. False, writing nothing, when every page is full.
  static bool AddNewPlantOutOfGarden();
  /// Puts a plant into a free slot, of `page` if it has one, else of the first page with room. False if none has.
  static bool PutInFreeSlot(GardenPlantData plant, int page);
  /// A base kind that grows on land.
  static PlantType GetPlantType();

  static GardenPlantData DataOf(const GardenPlant& plant);
};
