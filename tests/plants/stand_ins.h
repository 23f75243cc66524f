/*
 * For the length of a test, the prefab of each kind in PlantPaths() is swapped for a bare
 * template, and TearDown puts the real ones back. In between, tests plant through Force and read a
 * cell back with KindsAt.
 */
#pragma once

#include "app/game_app.h"
#include "app/resource_paths.h"
#include "board/board.h"
#include "plants/core/create_plant.h"
#include "plants/core/plant.h"
#include "support/fixture_templates.h"
#include "support/game.h"

/// A battle in which every kind is a bare plant, so that only the rules of the board are at work.
class BarePlants : public Battle {
 protected:
  void SetUp() override {
    Battle::SetUp();
    static const Template bare = fixture::DefineTemplate("Bare", "extends: Plants/_Rigs/Plant");
    // Lily pads get a template of their own, because a bare plant would lack the isLily flag.
    static const Template pad =
        fixture::DefineTemplate("BarePad", "{extends: Plants/_Rigs/Plant, behaviour: {isLily: true}}");
    for (const auto& [kind, path] : PlantPaths()) GameAPP::plantPrefab[kind] = kind == PlantType::LilyPad ? pad : bare;
  }
  void TearDown() override {
    for (const auto& [kind, path] : PlantPaths()) GameAPP::plantPrefab[kind] = Template::Find(path);
    Battle::TearDown();
  }

 public:
  /// Whatever the cell would say.
  static Ref<Plant> Force(PlantType kind, int column, int row) {
    return CreatePlant::SetPlant(column, row, kind, {.isFreeSet = true, .withEffect = false});
  }

 protected:
  static std::vector<PlantType> KindsAt(int column, int row) {
    std::vector<PlantType> kinds;
    for (const auto plant : TheBoard().boxInfos[column][row].plants) kinds.push_back(plant->thePlantType);
    return kinds;
  }
  void ClearPlants() {
    for (const auto plant : Plants()) plant->Die(DieReason::ByShovel);
    RunFrames(1);
  }
};
