// The plants that stand on a board when its level begins.

#include "app/game_app.h"
#include "board/board.h"
#include "modes/ize_mgr.h"
#include "plants/core/create_plant.h"
#include "plants/core/mix_data.h"
#include "plants/core/plant.h"

namespace {

using enum PlantType;

// Can stand for all rows in a cell's row place because LayOut counts rows from 0, so it never
// equals a real one.
constexpr int kEveryRow = -1;

// One kind and the cells, as column and row, that it goes on. The order of presets in a Layout
// matters, since LayOut plants them as listed: whatever a plant stands on has to come before it.
struct Preset {
  PlantType kind;
  std::vector<Cell> cells;
  bool mustSurvive = false;
  bool freeSet = false;
};
using Layout = std::vector<Preset>;

// The fields are filled by position, so the `true` lands in mustSurvive and freeSet keeps its
// default.
Preset MustSurvive(PlantType kind, std::vector<Cell> cells) { return {kind, std::move(cells), true}; }
/// Also on a maze's path.
Preset Free(Preset preset) {
  // The preset is a copy, so marking it here leaves the shared `sniper` of ChallengeLayout as it
  // was; TowerDefense3 uses that one unmarked.
  preset.freeSet = true;
  return preset;
}

// clang-format off
Layout ChallengeLayout(ChallengeLevel level) {
  using L = ChallengeLevel;
  const Preset sniper{SniperPea, {{0, 0}}};
  const Preset lanterns{Plantern, {{7, 1}, {7, 4}}};
  switch (level) {
    case L::Travel1: return {{UltimateGatling, {{0, 1}, {0, 3}}}};
    case L::Travel2: return {{UltimateGatling, {{0, 1}, {0, 3}}}, {UltimateTorch, {{1, 1}, {1, 3}}}};
    case L::Travel3: return {{HypnoEmperor, {{0, 1}, {0, 3}}}};
    case L::Travel4: return {{UltimateFume, {{0, 1}, {0, 3}}}};
    case L::Travel5: return {{UltimateChomper, {{3, 1}, {3, 4}}}};
    case L::Travel6:
      // The lily pads share their cells with the chompers and are listed first, so that they are
      // in place when the chompers are planted.
      return {{LilyPad, {{3, 2}, {3, 3}}}, {UltimateChomper, {{3, 2}, {3, 3}}}, {UltimateFume, {{0, 1}, {0, 4}}},
              {HypnoEmperor, {{1, 1}, {1, 4}}}, {UltimateGatling, {{0, 0}, {0, 5}}}, {UltimateTorch, {{1, 0}, {1, 5}}}};
    case L::Travel7: return {{UltimateStar, {{1, 1}, {1, 4}}}, lanterns};
    case L::Travel8: return {{UltimateGloom, {{6, 1}, {6, 4}}}, lanterns};
    case L::Travel9: return {{UltimatePumpkin, {{7, 1}, {7, 4}}}, lanterns};
    case L::Travel10: return {{UltimateMelon, {{0, 1}, {0, 3}}}, {Cabbagepult, {{0, 1}, {0, 3}}}};
    case L::Travel11: return {{UltimateCannon, {{0, 1}, {0, 3}}}};
    case L::Travel12: {
      Layout layout;
      // Runs to kMostRows because the board isn't known here. LayOut drops the rows that the board
      // lacks.
      for (int row = 0; row < kMostRows; ++row) {
        layout.push_back({Pot, {{0, row}, {1, row}, {2, row}}});
        layout.push_back({EmeraldUmbrella, {{1, row}, {2, row}}});
      }
      // The pots of column 0 are already in the list, so the melons of rows 1 and 4 are planted
      // after them.
      layout.push_back({UltimateMelon, {{0, 1}, {0, 4}}});
      return layout;
    }
    case L::Travel13: return {{SuperThreePeater, {{1, 1}, {1, 4}}}};
    case L::Travel14: return {{UltimateHypno, {{1, 1}, {1, 3}}}};
    case L::Travel15: return {{CattailLour, {{0, 1}, {0, 4}}}};
    case L::Travel16: return {{UltimateBigGatling, {{0, 2}}}};

    case L::SuperStar:
      // Cells repeat on purpose: a star and its pumpkin share one, and in rows 2 and 3 each lily
      // pad precedes the lantern on the same cell.
      return {{SuperStar, {{1, 1}}}, {LanternPumpkin, {{1, 1}}}, {SuperStar, {{1, 4}}}, {LanternPumpkin, {{1, 4}}},
              {Plantern, {{2, 0}, {2, 1}}}, {LilyPad, {{2, 2}}}, {Plantern, {{2, 2}}}, {LilyPad, {{2, 3}}},
              {Plantern, {{2, 3}}}, {Plantern, {{2, 4}, {2, 5}}}};
    case L::SuperPumpkin:
      return {{Cactus, {{5, 1}}}, {SuperPumpkin, {{5, 1}}}, {Cactus, {{5, 4}}}, {SuperPumpkin, {{5, 4}}}};
    case L::SuperMelon: return {{SuperMelon, {{1, 1}, {1, 3}}}};
    case L::SuperUmbrella: return {{SuperUmbrella, {{1, 1}, {1, 3}}}};

    case L::Shooting: case L::FlagShooting:
      return {{Peashooter, {{0, 1}}}, {TorchWood, {{1, 1}}}, {ScaredyShroom, {{0, 3}}}, {Chomper, {{1, 3}}},
              {StarFruit, {{0, 2}}}};
    case L::Shooting2: case L::FlagShooting2:
      return {{Cornpult, {{0, 1}}}, {Cabbagepult, {{0, 3}}}, {WallNut, {{1, 1}}}, {Umbrellaleaf, {{1, 3}}},
              {SmallPuff, {{0, 2}}}};
    case L::Shooting3: case L::FlagShooting3:
      return {{SunFlower, {{0, 1}}}, {HypnoShroom, {{0, 3}}}, {Pumpkin, {{1, 1}}}, {ThreePeater, {{1, 3}}},
              {Caltrop, {{0, 2}}}};
    case L::Shooting4:
      return {{Peashooter, {{0, 1}}}, {Magnetshroom, {{1, 1}}}, {ScaredyShroom, {{0, 3}}}, {HypnoShroom, {{1, 3}}},
              MustSurvive(SuperMachineNut, {{0, 2}})};
    case L::Shooting5:
      // The onion shares cell {0, 2} with the lily pad listed just before it, and it alone is
      // marked as a plant that must survive.
      return {{Umbrellaleaf, {{0, 1}}}, {Cabbagepult, {{1, 1}}}, {FumeShroom, {{0, 4}}}, {WallNut, {{1, 4}}},
              {LilyPad, {{0, 2}}}, MustSurvive(ElectricOnion, {{0, 2}})};
    case L::Loon: return {{EmeraldUmbrella, {{0, 1}}}, {SuperSunNut, {{0, 3}}}};

    case L::TowerDefense3: return {sniper};
    // Row 11 exists only on a board of at least twelve rows; on a smaller one LayOut skips that
    // cell.
    case L::RandomTower: return {{SniperPea, {{0, 0}, {0, 11}}}};
    case L::TowerDefense4: return {Free(sniper), Free(MustSurvive(IceScaredyShroom, {{2, 2}}))};
    case L::TowerDefense5: return {Free(sniper), Free(MustSurvive(SuperMachineNut, {{11, 5}, {11, 6}}))};
    case L::TowerDefense6: return {Free(sniper), Free(MustSurvive(SuperMachineNut, {{3, 5}, {3, 6}}))};

    case L::WheatProtection: return {{Wheat, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}}};
    case L::DisMix: return {{Wheat, {{0, 1}, {0, 2}, {0, 3}, {0, 4}}}};
    case L::FlagExchange: case L::FlagExchange2:
      return {{SuperChomper, {{1, 2}}}, {NutChomper, {{2, 2}}}, {TallNutFootball, {{0, 2}}}};
    case L::GoldMagnet: return {MustSurvive(GoldMagnet, {{4, 1}, {4, 3}})};
    // A single cell that LayOut spreads over column 8, one spike for each row of the board.
    case L::ObsidianImp: return {{ObsidianSpike, {{8, kEveryRow}}}};
    default: return {};
  }
}

Layout ExploreLayout(ExploreLevel level) {
  using L = ExploreLevel;
  switch (level) {
    case L::BigGatling: return {{DoubleShooer, {{0, 2}}}, {ThreePeater, {{1, 2}}}, {DoubleShooer, {{2, 2}}}};
    case L::MorePotatoMine: return {{PotatoMine, {{0, 1}, {0, 4}}}};
    case L::BigPumpkin:
      return {{MelonCannon, {{0, 0}}}, {JackboxPumpkin, {{2, 0}}}, {Magnetshroom, {{3, 0}}}, {CherryPumpkin, {{4, 0}}}};
    case L::BigChomper: return {{Chomper, {{0, 2}, {1, 2}, {2, 2}}}};
    case L::BigSeashroom: return {{Tanglekelp, {{3, 2}}}, {SeaShroom, {{4, 2}}}, {Tanglekelp, {{5, 2}}}};
    default: return {};
  }
}
// clang-format on

Layout LevelLayout() {
  constexpr int kFirstRoofLevel = 37;
  // The same level number means different levels in different board types, so the type is tested
  // before the number is cast.
  if (GameAPP::theBoardType == LevelType::Challenge) return ChallengeLayout(ChallengeLevel{GameAPP::theBoardLevel});
  if (GameAPP::theBoardType == LevelType::Explore) return ExploreLayout(ExploreLevel{GameAPP::theBoardLevel});
  if (GameAPP::IsLevel(SurvivalLevel::EndlessTower)) return {{SniperPea, {{0, 0}}}};
  // Where the board is also tagged as a roof, SetPrePlants has already put pots in columns 0 to 2,
  // and these two columns extend them to column 4.
  if (GameAPP::IsLevel(LevelType::Advanture, kFirstRoofLevel)) return {{Pot, {{3, kEveryRow}, {4, kEveryRow}}}};
  return {};
}

// Plants a layout in list order. Each cell is compared with the rows the board really has: on five
// rows {3, kEveryRow} gives five plants, {3, 2} gives one and {3, 7} gives none.
void LayOut(const Board& board, const Layout& layout) {
  for (const Preset& preset : layout) {
    for (const auto [column, wanted] : preset.cells) {
      for (int row = 0; row < board.rowNum; ++row) {
        if (!OneOf(wanted, row, kEveryRow)) continue;
        const auto plant = CreatePlant::SetPlant(column, row, preset.kind, {.isFreeSet = preset.freeSet});
        // SetPlant can give back nothing, in which case the cell is passed over and the rest of
        // the layout goes on.
        if (plant && preset.mustSurvive) plant->dieMeansLose = true;
      }
    }
  }
}

// Sets up the level where the player steers one plant. The night, the sun and the countdown are
// set first, so they hold even when the plant can't be made.
void PlaceSteeredPlant(Board& board) {
  board.boardTag.isNight = true;
  board.theSun = 0;
  // NewZombieUpdate counts this down, so the first wave waits for three units of clock time.
  board.newZombieWaveCountDown = 3;
  const auto plant = board.controledPlant = CreatePlant::SetPlant(0, 2, Peashooter);
  if (!plant) return;
  plant->attackDamage = 40;
  plant->thePlantAttackInterval = 0.3f;
  // Scales the speed the plant was created with, whereas damage and interval are replaced
  // outright.
  plant->thePlantSpeed *= 1.5f;
  plant->dieMeansLose = true;
}

// Rebuilds the player's own layout. With no saved data it returns at once, and the board keeps the
// 275 sun given by InitIZSettings.
void PlaceSavedLayout(Board& board) {
  const auto saved = IZEMgr::GetCustomIZData();
  if (!saved) return;
  for (const SavePlantData& plant : saved->plants) {
    // A saved entry is used only if its cell is on this board and its kind has a place in the
    // prefab table; one that fails is skipped without stopping the others.
    if (board.HasCell(plant.thePlantColumn, plant.thePlantRow) && GameAPP::plantPrefab.InRange(plant.thePlantType))
      CreatePlant::SetPlant(plant.thePlantColumn, plant.thePlantRow, plant.thePlantType, {.isFreeSet = true});
  }
  board.theSun = saved->theSun;
  board.izDropCount = saved->dropSunPerPlant;
}

}  // namespace

// The steps add to each other rather than exclude each other. Roof pots go down before the level's
// layout, so that plants listed for columns 0 to 2 find them there.
void Board::SetPrePlants() {
  if (boardTag.isScaredyDream) LayOut(*this, {{ScaredyShroom, {{0, 3}}}});
  if (boardTag.isRoof) LayOut(*this, {{Pot, {{0, kEveryRow}, {1, kEveryRow}, {2, kEveryRow}}}});
  LayOut(*this, LevelLayout());
  if (GameAPP::IsLevel(ChallengeLevel::SuperTorch)) SetSuperTorch();
  if (GameAPP::IsLevel(ChallengeLevel::SuperKelp)) SetSuperKelp();
  if (GameAPP::IsLevel(ChallengeLevel::Single)) PlaceSteeredPlant(*this);
}

void Board::SetSuperTorch() {
  // Indexed by row, with the first kind going to column 4 and the second to column 5. The rows
  // mirror each other around row 2.
  constexpr Table<std::pair<PlantType, PlantType>, 5> kRows{{{Peashooter, TorchWood},
                                                             {PeaSunFlower, JalaTorch},
                                                             {Cherryshooter, SuperTorch},
                                                             {PeaSunFlower, JalaTorch},
                                                             {Peashooter, TorchWood}}};
  for (int row = 0; row < kRows.size(); ++row) {
    LayOut(*this, {{kRows[row].first, {{4, row}}}, {kRows[row].second, {{5, row}}}});
  }
}

void Board::SetSuperKelp() {
  LayOut(*this, {{SuperKelp, {{0, 2}, {0, 3}}}, {Threekelp, {{1, 2}, {1, 3}}}, {Squashkelp, {{2, 2}, {2, 3}}}});
}

// Chooses the starting sun, then the source of the plants: the saved layout, the mix data of the
// level, or random-looking sandbox cells filled one by one.
void Board::InitIZSettings() {
  constexpr int kSandbox = 1, kSandboxSide = 5, kOwnLayout = 27;
  const int level = GameAPP::theBoardLevel;
  switch (level) {
    case kSandbox: theSun = 3000; break;
    case 25: theSun = 225; break;
    case 26: theSun = 150; break;
    case kOwnLayout: theSun = 275; break;
    default: theSun = 1000;
  }
  // Has to follow the switch, since a saved layout replaces the sun set there.
  if (level == kOwnLayout) return PlaceSavedLayout(*this);
  if (level != kSandbox) return MixData::SetPlants(level);
  // The sandbox then keeps its 3000 sun but gets no plants from here.
  if (isAutoEve) return;
  for (int column = 0; column < kSandboxSide; ++column) {
    for (int row = 0; row < kSandboxSide; ++row) SetEvePlants(column, row);
  }
}
