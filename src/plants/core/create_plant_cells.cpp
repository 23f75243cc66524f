// Which cells take which kinds.

#include "input/grid_item.h"
#include "plants/core/mix_data.h"
#include "plants/core/plant_kit.h"

namespace {

using enum PlantType;

// Decides whether a kind may stand in a cell as it is. CheckBox goes from rules for the whole
// cell, such as ice and obstacles, to the rule of the particular kind, and ends at the first that
// applies. Kinds without a rule of their own fall through to GroundTakes. A refusal is not final:
// SetPlant answers it by trying a fusion. Two-cell plants are judged half by half in
// FindNeedPlants, which fusion also uses to find both parents. Nothing here changes the board.
constexpr int kPuffsInCell = 3;

const BoxInfo& CellAt(int column, int row) { return Board::Instance->boxInfos[column][row]; }
BoxType GroundAt(int column, int row) { return Board::Instance->boxType[column][row]; }

template <class Test>
bool AnyOnCell(int column, int row, Test test) {
  return static_cast<bool>(CellAt(column, row).plants.FirstWhere(test));
}

bool IsDouble(Ref<Plant> plant) { return plant->plantTag.doubleBoxPlant; }

// A two-cell plant is listed only in its left cell, so the cell to the right has to look at its
// left neighbour: one in column 3 blocks column 4. The test of `column > 0` keeps column 0 from
// reading column -1. Ladders do not block.
bool IsObstructed(int column, int row) {
  const auto blocks = [&](Ref<GridItem> item) {
    return item->theItemColumn == column && item->theItemRow == row && item->theItemType != GridItemType::Ladder;
  };
  return Board::Instance->griditemArray.FirstWhere(blocks) || (column > 0 && AnyOnCell(column - 1, row, IsDouble));
}

/// The rule for a kind that has none of its own.
bool GroundTakes(int column, int row, PlantType kind) {
  const BoxType ground = GroundAt(column, row);
  if (TypeMgr::IsWaterPlant(kind)) {
    // A water kind floats by itself, so even a lily pad in the cell is in its way. Only flying
    // plants are not.
    return ground == BoxType::Water &&
           !AnyOnCell(column, row, [](Ref<Plant> plant) { return !plant->plantTag.flyingPlant; });
  }
  const bool digsIn = CreatePlant::OnHardLand(kind);
  // Other kinds need a lily on water, and those that dig in cannot use one.
  if (ground == BoxType::Water && (digsIn || CellAt(column, row).lilyNum == 0)) return false;
  // Dirt takes only nuts and the kinds that dig in.
  if (ground == BoxType::Dirt && !digsIn && !TypeMgr::IsNut(kind)) return false;
  return !AnyOnCell(column, row, [](Ref<Plant> plant) { return !plant->SharesCell(); });
}

/// One half of a two-cell plant fits there. `partner` receives the plant of the needed kind that stands on it.
bool HalfFits(int column, int row, PlantType needed, bool waterKind, Ref<Plant>& partner) {
  const BoxType ground = GroundAt(column, row);
  const BoxInfo& cell = CellAt(column, row);
  const bool water = ground == BoxType::Water;
  if (ground == BoxType::Dirt || (waterKind && !water)) return false;
  for (const auto plant : cell.plants) {
    if (plant->thePlantType == needed) {
      // A half can fit without a partner, which then stays none. A caller that needs both plants
      // must test them.
      partner = plant;
    } else if (!plant->plantTag.flyingPlant && !(water ? plant->isLily : plant->plantTag.potPlant)) {
      return false;
    }
  }
  // Both sides must agree: a water kind needs a cell without a lily, a land kind needs one with a
  // lily.
  if (water) return waterKind == (cell.lilyNum == 0);
  return ground != BoxType::Roof || cell.potNum != 0;
}

bool FusesWithBaseKind(Ref<Plant> plant) {
  for (int kind = 0; kind < GameAPP::基础卡数量; ++kind) {
    if (MixData::data.Find(plant->thePlantType, static_cast<PlantType>(kind))) return true;
  }
  return false;
}

}  // namespace

// The order of the tests matters. Flying kinds leave before obstacles and ground are looked at,
// but not before the ice. Pots leave before the roof test, which demands a pot that is already
// there.
bool CreatePlant::CheckBox(int theBoxColumn, int theBoxRow, PlantType theSeedType) {
  const int column = theBoxColumn, row = theBoxRow;
  const PlantType kind = theSeedType;
  // Ice closes the columns whose x lies beyond its edge in this row.
  if (Mouse::GetBoxXFromColumn(column) > Board::Instance->iceRoadX[row]) return false;
  if (OnlyPuffsAllowed() && !IsPuff(kind)) return false;
  if (TypeMgr::FlyingPlants(kind)) return CheckFlying(column, row);
  if (IsObstructed(column, row)) return false;
  // It goes around a two-cell plant, so one must be listed in this cell, without a big pumpkin
  // yet.
  if (kind == BigPumpkin) return AnyOnCell(column, row, IsDouble) && !Lawnf::GetCertainPlant(column, row, BigPumpkin);
  if (TypeMgr::IsPot(kind)) return PotCheck(column, row);
  if (GroundAt(column, row) == BoxType::Roof) {
    if (TypeMgr::IsCaltrop(kind) || TypeMgr::IsWaterPlant(kind) || CellAt(column, row).potNum < 1) return false;
  }
  if (kind == MixBomb) return MixBombCheck(column, row);
  if (kind == Imitater) return true;
  if (kind == Present) return PresentCheck(column, row);
  // Such a kind can be set down only while the glove holds a plant, that is, when one is being
  // moved.
  if (TypeMgr::IsSpecialPlant(kind) && !(Mouse::Instance && Mouse::Instance->thePlantOnGlove)) return false;
  if (TypeMgr::DoubleBoxPlants(kind)) return DoubleBoxCheck(column, row, kind);
  if (TypeMgr::IsPumpkin(kind)) return PumpkinCheck(column, row);
  if (IsPuff(kind)) return CheckPuff(column, row);
  return GroundTakes(column, row, kind);
}

bool CreatePlant::OnlyPuffsAllowed() {
  return GameAPP::IsLevel(ChallengeLevel::PuffTime) || GameAPP::IsLevel(ChallengeLevel::PuffTime2);
}

bool CreatePlant::CheckFlying(int column, int row) {
  return !AnyOnCell(column, row, [](Ref<Plant> plant) { return plant->plantTag.flyingPlant; });
}

bool CreatePlant::PotCheck(int column, int row) {
  return !OneOf(GroundAt(column, row), BoxType::Water, BoxType::Dirt) && CellAt(column, row).potNum <= 0;
}

// It may join a plant that does not share its cell, but only where at least one such plant has a
// recipe with a basic card.
bool CreatePlant::PresentCheck(int column, int row) {
  const auto occupants = CellAt(column, row).plants.Where([](Ref<Plant> plant) { return !plant->SharesCell(); });
  return occupants.empty() || occupants.FirstWhere(FusesWithBaseKind);
}

bool CreatePlant::MixBombCheck(int column, int row) {
  return AnyOnCell(column, row, [](Ref<Plant> plant) {
    return OneOf(plant->thePlantType, Chomper, ThreePeater, SeaShroom, Magnetshroom, Cornpult);
  });
}

// On water a pumpkin needs something that floats beneath it. Two-cell plants are refused here
// because BigPumpkin is the one that fits them.
bool CreatePlant::PumpkinCheck(int column, int row) {
  const auto excludes = [](Ref<Plant> plant) { return plant->plantTag.pumpkinPlant || IsDouble(plant); };
  const auto floats = [](Ref<Plant> plant) {
    return OneOf(plant->thePlantType, LilyPad, CattailGirl, CattailPlant, IceCattail, FireCattail);
  };
  return !AnyOnCell(column, row, excludes) &&
         (GroundAt(column, row) != BoxType::Water || AnyOnCell(column, row, floats));
}

bool CreatePlant::CheckPuff(int column, int row) {
  const BoxInfo& cell = CellAt(column, row);
  int puffs = 0;
  for (const auto plant : cell.plants) {
    if (IsPuff(plant->thePlantType)) {
      ++puffs;
    } else if (!plant->SharesCell()) {
      return false;
    }
  }
  const BoxType ground = GroundAt(column, row);
  if (ground == BoxType::Dirt || (ground == BoxType::Water && cell.lilyNum == 0)) return false;
  // Three places exist, so a third puff is taken and a fourth refused.
  return puffs < kPuffsInCell;
}

bool CreatePlant::DoubleBoxCheck(int column, int row, PlantType kind) {
  // With Nothing as the needed kind no partner is looked for, only room for both halves.
  return FindNeedPlants(column, row, Nothing, kind).has_value();
}

std::optional<std::pair<Ref<Plant>, Ref<Plant>>> CreatePlant::FindNeedPlants(int theColumn, int theRow,
                                                                             PlantType needTheSeedType,
                                                                             PlantType theCurrentPlantType) {
  // The given column is the left half, so the last column never fits.
  if (!Board::Instance->HasCell(theColumn + 1, theRow)) return {};
  // Both halves must have the same number of pots. One potted and one bare cell are refused.
  if (CellAt(theColumn, theRow).potNum != CellAt(theColumn + 1, theRow).potNum) return {};
  const bool waterKind = TypeMgr::IsWaterPlant(theCurrentPlantType);
  Ref<Plant> left, right;
  if (!HalfFits(theColumn, theRow, needTheSeedType, waterKind, left) ||
      !HalfFits(theColumn + 1, theRow, needTheSeedType, waterKind, right)) {
    return {};
  }
  return std::pair{left, right};
}
