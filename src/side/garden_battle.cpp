// The garden battle: the garden's plants wait beside the lawn, and more of them may fight as the waves go by.

#include "app/game_app.h"
#include "board/board.h"
#include "input/in_game_text.h"
#include "plants/core/create_plant.h"
#include "side/garden_data.h"
#include "side/garden_plant.h"

namespace {

constexpr int kFirstSideColumn = -4, kLastSideColumn = -2;
constexpr int kBenchRow = 0;  // the first row of the garden stays at home

struct Step {
  int wave, limit;
  bool supply;
};
constexpr Step kSteps[] = {{10, 10, false}, {20, 15, false}, {30, 20, false}, {40, 25, false},
                           {50, 30, false}, {60, 35, true},  {70, 40, true},  {90, 50, true}};

}  // namespace

/// Keeps the garden battle's side area and its limit of fighting plants.
class GardenBattleManager : public Component {
 public:
  Ref<Board> board;
  int progress = 0;

  void FirstFrame() override {
    board = node->Get<Board>();
    if (!board) board = Board::Instance;
    if (!board) return;
    List<GardenPlantData> queue = GetAvaliablePlants();
    int next = 0;
    for (int column = kFirstSideColumn; column <= kLastSideColumn; ++column) {
      for (int row = 0; row < board->rowNum && next < static_cast<int>(queue.size()); ++row)
        Seat(queue[next++], column, row);
    }
  }

  void Frame() override {
    if (!board || progress >= static_cast<int>(std::size(kSteps))) return;
    const Step& step = kSteps[progress];
    if (board->theWave < step.wave) return;
    ++progress;
    if (step.supply) Supply();
    board->theLimPlantCount = step.limit;
    const std::string limit = std::to_string(step.limit);
    InGameText::Show((step.supply ? "补给已到达，参战植物数量增加到" : "参战植物数量增加到") + limit, 5);
  }

  /// The first page's plants but those of its first row, each kind once, in file order.
  static List<GardenPlantData> GetAvaliablePlants() {
    List<GardenPlantData> plants;
    const auto page = GardenData::GetGardenData(0);
    if (!page) return plants;
    for (const GardenPlantData& entry : page->plantData) {
      if (entry.thePlantRow == kBenchRow) continue;
      const auto sameKind = [&](const GardenPlantData& taken) { return taken.thePlantType == entry.thePlantType; };
      if (std::ranges::none_of(plants, sameKind)) plants.push_back(entry);
    }
    return plants;
  }

  /// Fills free side spots with a third of the available plants, and at least one.
  void Supply() {
    List<GardenPlantData> plants = GetAvaliablePlants();
    int count = static_cast<int>(plants.size()) / 3;
    for (int column = kFirstSideColumn; column <= kLastSideColumn; ++column) {
      for (int row = 0; row < board->rowNum; ++row) {
        if (plants.empty()) return;
        const auto here = [&](Ref<GardenPlant> plant) {
          return plant->thePlantColumn == column && plant->thePlantRow == row;
        };
        if (board->gardenPlants.FirstWhere(here)) continue;
        const int drawn = Random::Below(static_cast<int>(plants.size()));
        Seat(plants[drawn], column, row);
        plants.erase(plants.begin() + drawn);
        if (--count <= 0) return;
      }
    }
  }

 private:
  void Seat(const GardenPlantData& entry, int column, int row) {
    const auto pot = CreatePlant::SetPlantInGarden(column, row, entry.thePlantType, node, false, false);
    const auto plant = pot ? pot->Get<GardenPlant>() : nullptr;
    if (!plant) return;
    plant->growStage = std::clamp(entry.growStage, 0, 2);
    plant->love = std::clamp(entry.love, 0, 100);
    board->gardenPlants.Add(plant);
  }
};
COMPONENT(GardenBattleManager, Component, FIELD(progress));
