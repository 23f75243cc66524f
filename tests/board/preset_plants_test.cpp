/*
 * Starts challenge levels through the Game fixture and compares the plants standing on the board
 * with tables written out here. The first test looks up each listed plant by cell and kind, so it
 * ignores list order and plants the table leaves out. The second compares the whole plant list
 * with its table, so a missing, extra or reordered plant fails it.
 */
#include "app/level_ids.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "plants/core/plant.h"
#include "support/game.h"

namespace {

using enum PlantType;

// The tables are filled by position and the loops unpack them by position, so the field order
// matters: column comes before row.
struct Standing {
  PlantType kind;
  int column, row;
};

struct Case {
  ChallengeLevel level;
  std::vector<Standing> standing;
};

/// Some of the boards that begin with plants on them, each kind in its own template.
TEST_F(Game, BoardsThatBeginWithPlantsHaveThemWhereTheirLevelsSay) {
  using L = ChallengeLevel;
  const Case cases[] = {
      {L::Travel6,
       {{LilyPad, 3, 2},
        {UltimateChomper, 3, 2},
        {UltimateChomper, 3, 3},
        {UltimateFume, 0, 4},
        {HypnoEmperor, 1, 1},
        {UltimateGatling, 0, 5},
        {UltimateTorch, 1, 0}}},
      {L::Travel12, {{Pot, 2, 5}, {EmeraldUmbrella, 1, 0}, {EmeraldUmbrella, 2, 5}, {UltimateMelon, 0, 4}}},
      {L::SuperStar, {{SuperStar, 1, 4}, {LanternPumpkin, 1, 1}, {LilyPad, 2, 3}, {Plantern, 2, 0}, {Plantern, 2, 3}}},
      {L::Travel16, {{UltimateBigGatling, 0, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.level));
    EmptyLevel(LevelType::Challenge, static_cast<int>(c.level));
    for (const auto [kind, column, row] : c.standing) {
      EXPECT_TRUE(Lawnf::GetCertainPlant(column, row, kind)) << EnumName(kind) << " at " << column << ", " << row;
    }
    // This covers every plant on the board, listed or not: none may start out crushed or dying.
    for (const auto plant : Plants()) EXPECT_FALSE(plant->isCrashed || plant->dying) << EnumName(plant->thePlantType);
  }
}

/// The plants enter the board's list in the order the layout gives, cell by cell.
TEST_F(Game, PresetPlantsArePlacedCellByCell) {
  using L = ChallengeLevel;
  const std::pair<L, std::vector<Standing>> cases[] = {
      {L::SuperTorch,
       {{Peashooter, 4, 0},
        {TorchWood, 5, 0},
        {PeaSunFlower, 4, 1},
        {JalaTorch, 5, 1},
        {Cherryshooter, 4, 2},
        {SuperTorch, 5, 2},
        {PeaSunFlower, 4, 3},
        {JalaTorch, 5, 3},
        {Peashooter, 4, 4},
        {TorchWood, 5, 4}}},
      {L::SuperPumpkin, {{Cactus, 5, 1}, {SuperPumpkin, 5, 1}, {Cactus, 5, 4}, {SuperPumpkin, 5, 4}}},
  };
  for (const auto& [level, order] : cases) {
    SCOPED_TRACE(EnumName(level));
    EmptyLevel(LevelType::Challenge, static_cast<int>(level));
    std::vector<std::tuple<PlantType, int, int>> placed, wanted;
    for (const auto plant : Plants())
      placed.emplace_back(plant->thePlantType, plant->thePlantColumn, plant->thePlantRow);
    // Comparing whole vectors checks length and order too, so on SuperPumpkin each Cactus must
    // come before the SuperPumpkin in its cell.
    for (const auto [kind, column, row] : order) wanted.emplace_back(kind, column, row);
    EXPECT_EQ(placed, wanted);
  }
}

}  // namespace
