/*
 * Groups touching magnet plants into networks and draws a line between each linked pair.
 * MagnetSystemUpdate hides the old lines, has BFS carve the networks out of the board's magnet
 * plants, then tells each member its network's size. GetPlants reads the result of the last
 * update, so it is stale until the next one.
 */
#include "board/magnet_system.h"

#include "board/board.h"
#include "engine/render/line_renderer.h"
#include "input/mouse.h"
#include "plants/core/plant.h"
#include "side/achievement_manager.h"

namespace {

constexpr Vec2 kLineHeight{0, 0.6f};

// Diagonals and a shared cell count: (2, 1) touches (3, 2) but not (4, 1).
bool Adjacent(const Plant& a, const Plant& b) {
  return std::abs(a.thePlantColumn - b.thePlantColumn) <= 1 && std::abs(a.thePlantRow - b.thePlantRow) <= 1;
}

void Link(const Plant& a, const Plant& b) {
  if (!MagnetLineMgr::Instance) return;
  const auto line = MagnetLineMgr::Instance->GetLine(a.thePlantColumn, a.thePlantRow, b.thePlantColumn, b.thePlantRow);
  // GetLine has just shown the line, so it must be hidden afterwards.
  if (a.board->boardTag.isMatchThree) line->node->SetActive(false);
}

}  // namespace

void MagnetSystem::MagnetSystemUpdate() {
  systems.clear();
  if (MagnetLineMgr::Instance) {
    // Hiding them all first means that only pairs still linked are shown again by BFS.
    for (const auto line : MagnetLineMgr::Instance->magnetLines) line->node->SetActive(false);
  }
  RefList<Plant> plants =
      Board::Instance->plantArray.Where([](Ref<Plant> plant) { return plant->plantTag.magnetPlant; });
  for (int i = 0; i < plants.size(); ++i) {
    // Plants already taken into a network have left an empty slot, which is skipped.
    if (plants[i]) systems.push_back(BFS(i, plants));
  }
  // A copy, since a member may answer by placing or killing a plant.
  for (const auto& system : List(systems)) {
    const int size = system.Count();
    for (const auto plant : system) plant->UpdateMagnetCount(size);
  }
}

RefList<Plant> MagnetSystem::BFS(int start, RefList<Plant>& plants) {
  // The network is its own queue, and a plant leaves `plants` when its turn comes, so each pair is linked once.
  RefList<Plant> system{plants[start]};
  for (const auto plant : system) {
    // Leaving before the inner loop keeps the plant from being linked to itself.
    plants.Vacate(plant);
    for (const auto other : plants) {
      if (!Adjacent(*plant, *other)) continue;
      Link(*plant, *other);
      // Among three plants that all touch, the third is met twice but must be counted once.
      if (!system.Contains(other)) system.Add(other);
    }
  }
  return system;
}

RefList<Plant> MagnetSystem::GetPlants(Ref<Plant> plant) {
  for (const auto& system : systems) {
    if (system.Contains(plant)) return system;
  }
  return {};
}

COMPONENT(MagnetLine, Component);

void MagnetLine::Created() { lineRenderer = node->Get<LineRenderer>(); }

void MagnetLine::SetLinePositions(int column0, int row0, int column1, int row1) {
  lineRenderer->SetEnds(Mouse::CellGround(column0, row0) + kLineHeight, Mouse::CellGround(column1, row1) + kLineHeight);
  firstColumn = column0;
  firstRow = row0;
  secondColumn = column1;
  secondRow = row1;
}

Ref<MagnetLine> MagnetLineMgr::FindLine(Cell a, Cell b) const {
  return magnetLines.FirstWhere([&](Ref<MagnetLine> line) {
    const Cell first{line->firstColumn, line->firstRow}, second{line->secondColumn, line->secondRow};
    // Either direction matches, since a later search may reach the pair from its other end.
    return (first == a && second == b) || (first == b && second == a);
  });
}

Ref<MagnetLine> MagnetLineMgr::GetLine(int column0, int row0, int column1, int row1) {
  AchievementManager::UnlockAchievement(Achievement::MagnetShroom);
  Ref<MagnetLine> line = FindLine({column0, row0}, {column1, row1});
  if (!line) {
    line = Place("Magnet/MagnetLine", {.parent = node})->Get<MagnetLine>();
    line->SetLinePositions(column0, row0, column1, row1);
    magnetLines.Add(line);
  }
  line->node->SetActive(true);
  return line;
}

Ref<MagnetLine> MagnetLineMgr::DestoryLine(int column0, int row0, int column1, int row1) {
  const Ref<MagnetLine> line = FindLine({column0, row0}, {column1, row1});
  if (line) line->node->SetActive(false);
  return line;
}
