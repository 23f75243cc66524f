// The road by which a plant enters the board or moves to another cell.

#include "app/plant_data.h"
#include "board/magnet_system.h"
#include "engine/ui/text.h"
#include "input/in_game_text.h"
#include "plants/core/plant_kit.h"
#include "side/custom_plant_manager.h"

namespace {

using enum PlantType;

// Puts a new plant on the board, or moves a standing one, through one fixed sequence in SetPlant.
// A cell that refuses the kind sends the call on to fusion, and CheckMix then places its result
// through SetPlant again. Otherwise a template is copied, or the moved plant is detached from its
// old cell, and both go on through the same steps: identity, position, cell list, sorting.
// Starting numbers, countdowns and board totals are given to new plants alone, so a moved plant
// keeps its own. The helpers rely on SetPlant having written type, column and row before they run.
constexpr Vec2 kOffstage{-10, 0};
// Indexed by `puffPlace`. Place 0 stands highest and is the one that goes into the PlantLow part
// of the row. CheckPuff admits as many puffs as there are entries here, so the two numbers must
// change together.
constexpr Table<Vec2, 3> kPuffPlaces{{{0, 0.35f}, {0.25f, -0.1f}, {-0.25f, -0.1f}}};

/// The kind itself, or a peashooter for one that cannot be made.
PlantType Makeable(PlantType kind) {
  // The range test comes first because the kind is used as an index right after it.
  if (GameAPP::plantPrefab.InRange(kind) && GameAPP::plantPrefab[kind]) return kind;
  Log::Error("不存在该类型的植物{}", EnumName(kind));
  if (InGameText::Instance) InGameText::Instance->EnableText("错误：尝试生成不存在的植物！用豌豆代替", 3);
  return Peashooter;
}

void PlayPlantingSound(PlantType kind, bool onWater) {
  if (kind == CattailGirl) return GameAPP::PlayOneOf(Sound::CattailPlant, Sound::CattailPlant2);
  GameAPP::PlaySound(onWater ? Sound::PlantWater2 : Sound::Plant);
}

// Base numbers come from the data table for a built-in kind, or from CustomPlantManager for a
// custom one. When the manager returns false, the fixed values below stand in. The travel bonus
// comes last, so it applies whichever source was used.
void GiveNumbers(Ref<Plant> plant) {
  if (!TypeMgr::IsCustomPlant(plant->thePlantType)) {
    const auto& row = PlantDataLoader::Of(plant->thePlantType);
    plant->attackDamage = row.attackDamage;
    plant->thePlantAttackInterval = row.攻击间隔;
    plant->thePlantProduceInterval = row.生产间隔;
    plant->thePlantHealth = plant->thePlantMaxHealth = row.最大生命值;
  } else if (!CustomPlantManager::SetCustomPlant(plant)) {
    plant->attackDamage = GameStrategy::OnePeaDamage;
    plant->thePlantAttackInterval = 1.5f;
    plant->thePlantHealth = plant->thePlantMaxHealth = 300;
  }
  if (Lawnf::TravelAdvanced(AdvancedBuff::PlantDamage)) {
    plant->AdjustDamage(PlantDamageAdder::TravelNormalBuff, 0.2f, plant->thePlantType);
  }
}

/// Lets a part sort by itself rather than with its plant.
Ref<SortingGroup> SortApart(Ref<Node> part) {
  const auto group = part->GetOrAdd<SortingGroup>();
  group->sortAtRoot = true;
  return group;
}

Row RowPartOf(const Plant& plant) {
  if (plant.plantTag.pumpkinPlant) return Row::PumpkinFront;
  if (plant.plantTag.flyingPlant) return Row::Fly;
  return TypeMgr::IsPuff(plant.thePlantType) && plant.puffPlace == 0 ? Row::PlantLow : Row::Plant;
}

}  // namespace

Ref<Plant> CreatePlant::SetPlant(int newColumn, int newRow, PlantType theSeedType, const PlantingOptions& options) {
  // Tested before Makeable, which would turn a kind without a template into a peashooter.
  if (theSeedType == Nothing) return {};
  const PlantType kind = Makeable(theSeedType);
  const Ref<Board> board = Board::Instance;
  // Every later step indexes the grid by this cell, so it has to be ruled out here.
  if (!board->HasCell(newColumn, newRow)) return {};
  const Vec2 position = Lawnf::GetPlantPosition(newColumn, newRow, kind, options.puffV);
  // With `isFreeSet` neither the cell test nor the fusion behind it can happen. PlaceResult
  // depends on that to put down a fused plant beside whatever is left in the cell.
  if (!options.isFreeSet && !CheckBox(newColumn, newRow, kind)) {
    return FuseOnCell(newColumn, newRow, kind, options.movingPlant);
  }
  if (options.withEffect) PlayPlantingSound(kind, board->IsWater(newColumn, newRow));

  const bool isNew = !options.movingPlant;
  const Ref<Plant> plant = isNew
                               ? GameAPP::plantPrefab[kind].Copy({.parent = board->node, .at = kOffstage})->Get<Plant>()
                               : options.movingPlant;
  // LeaveCell reads the old column and row from the plant, so it must run before they are
  // overwritten below.
  if (!isNew) LeaveCell(plant, newColumn, newRow);
  plant->thePlantType = kind;
  plant->plantTag = TypeMgr::GetPlantTag(kind, plant->plantTag);
  plant->thePlantColumn = newColumn;
  plant->thePlantRow = newRow;
  plant->board = board;
  // Needs the type, column and row set above: a puff looks for a free place among the puffs of the
  // same cell.
  SetTransform(plant, position);
  if (isNew) {
    // The numbers must be in place before InitHealth, and before SetPlantAttributes derives
    // countdowns from the intervals.
    GiveNumbers(plant);
    plant->InitHealth();
  }

  // A rolling nut belongs to no cell.
  const bool rolls = OneOf(kind, BigSunNut, BigWallNut);
  if (!rolls) {
    board->boxInfos[newColumn][newRow].plants.Add(plant);
    Lawnf::ConnectPlant(newColumn);
  }
  // For a moved plant this balances the -1 that LeaveCell counted for the old cell.
  plant->CountInCell(1);
  if (isNew) {
    plant->OnCreate(newColumn, newRow);
    plant->Chain();
  }
  // Has to follow SetTransform, because the row part of a puff depends on the `puffPlace` chosen
  // there.
  SetLayer(plant, newColumn, newRow);
  if (isNew) SetPlantAttributes(plant);
  if (isNew && !rolls) AddToList(plant);
  MagnetSystem::MagnetSystemUpdate();
  if (isNew && !board->isIZ) UniqueEvent(kind, plant, newRow);
  if (options.withEffect) CreatePlantParticle(newColumn, newRow, position);
  return plant;
}

// The moved plant is used up only if the fusion succeeded. On failure it has not been touched and
// still stands in its old cell. The glove is emptied before the plant dies, so it does not go on
// holding a dead one.
Ref<Plant> CreatePlant::FuseOnCell(int column, int row, PlantType kind, Ref<Plant> movingPlant) {
  // Put back where it stands, a plant would fuse with itself.
  if (movingPlant && movingPlant->thePlantColumn == column && movingPlant->thePlantRow == row) return {};
  const Ref<Plant> fused = CheckMix(column, row, kind);
  if (fused && movingPlant) {
    if (Mouse::Instance) Mouse::Instance->thePlantOnGlove = nullptr;
    movingPlant->Die(DieReason::ByMix);
  }
  return fused;
}

// Runs while the plant still carries its old column and row. SetPlant writes the new ones
// afterwards.
void CreatePlant::LeaveCell(Ref<Plant> plant, int newColumn, int newRow) {
  const int column = plant->thePlantColumn, row = plant->thePlantRow;
  plant->board->boxInfos[column][row].plants.Remove(plant);
  Lawnf::ConnectPlant(column);
  plant->OnMove(column, row, newColumn, newRow);
  // A big pumpkin around a two-cell plant moves along with it, by a nested SetPlant. Excluding
  // BigPumpkin here keeps that nested call from looking for a pumpkin again. It needs `isFreeSet`,
  // since CheckBox wants a two-cell plant in the new cell and this one is not listed there yet.
  if (plant->plantTag.doubleBoxPlant && plant->thePlantType != BigPumpkin) {
    if (const auto pumpkin = plant->GetPumpkin(); pumpkin && pumpkin->thePlantType == BigPumpkin) {
      SetPlant(newColumn, newRow, BigPumpkin, {.movingPlant = pumpkin, .isFreeSet = true});
    }
  }
  plant->CountInCell(-1);
}

// Moves by the difference to Ground(), so the plant's ground point lands on `position`, not its
// node origin. With the ground at (-10, -0.5) and a target of (3, 1), the node moves by (13, 1.5).
void CreatePlant::SetTransform(Ref<Plant> plant, Vec2 position) {
  plant->node->Move(position - plant->Ground());
  plant->startPos = plant->node->Position();
  SetPuffTransform(plant);
}

void CreatePlant::SetPuffTransform(Ref<Plant> plant) {
  if (!IsPuff(plant->thePlantType)) return;
  const auto taken = [&](int place) {
    return plant->board->plantArray.FirstWhere([&](Ref<Plant> other) {
      return IsPuff(other->thePlantType) && InTheSameBox(other, plant) && other->puffPlace == place;
    });
  };
  // Takes the lowest free place: with 0 and 1 occupied, the puff gets 2 and shifts by (-0.25,
  // -0.1). If none is free, `puffPlace` stays as it was.
  for (int place = 0; place < kPuffPlaces.size(); ++place) {
    if (taken(place)) continue;
    plant->puffPlace = place;
    break;
  }
  if (kPuffPlaces.InRange(plant->puffPlace)) {
    plant->node->Move(kPuffPlaces[plant->puffPlace]);
    SetPuffLayer(plant, plant->puffPlace == 0, plant->thePlantRow);
  }
  // Stored again because the shift above came after SetTransform had noted the position.
  plant->startPos = plant->node->Position();
}

void CreatePlant::SetPuffLayer(Ref<Plant> plant, bool isLower, int theRow) {
  for (const auto sprite : plant->node->GetAllInTree<SpriteRenderer>("Shadow")) {
    sprite->sortingLayer = RowLayer(isLower ? Row::PlantLow : Row::Plant, theRow);
  }
  // Three puffs stand at different heights on a pot or pad, so their shadows must show over it.
  SortApart(plant->shadow)->sortingLayer = RowLayer(Row::PlantLow, theRow);
}

void CreatePlant::SetLayer(Ref<Plant> plant, int theColumn, int theRow) {
  const int crowd = Lawnf::Get1x1Plants(theColumn, theRow).Count();
  // Each column to the right lowers the order by 100, and the crowd of the cell raises it. Column
  // 2 with 3 plants gives 9803, column 3 with 1 gives 9701, so the left column is drawn in front
  // within a layer. This holds while a crowd stays below 100.
  const int order = 10000 - 100 * theColumn + crowd;
  const auto group = plant->node->GetOrAdd<SortingGroup>();
  // A lily gets a negative order, -3 in a crowd of 1, far below the thousands used for other
  // plants. Lilies and pots keep the sorting layer they already have.
  if (plant->isLily) {
    group->sortingOrder = -crowd - 2;
  } else if (plant->plantTag.potPlant) {
    group->sortingOrder = order + 1;
  } else {
    group->sortingLayer = RowLayer(RowPartOf(*plant), theRow);
    group->sortingOrder = order;
  }
  if (!plant->isLily) SortApart(plant->shadow);
  // Only some kinds have this node. It needs a group of its own, or it would be sorted together
  // with the front of the plant.
  if (const auto back = plant->node->Find("pumpkin_back")) {
    const auto backGroup = SortApart(back);
    backGroup->sortingLayer = RowLayer(Row::PumpkinBack, theRow);
    backGroup->sortingOrder = order;
  }
  plant->baseLayer = group->sortingOrder;
  if (plant->healthText) plant->healthText->node->GetOrAdd<SortingGroup>()->sortingOrder = plant->baseLayer;
}

// An interval of zero means the plant has no such action, and its countdown is left alone. An
// attack interval of 1.5 starts between 0.3 and 1.2 seconds, so plants set down together do not
// fire in step. The first production comes after 4 to 7 seconds, whatever the interval.
void CreatePlant::SetPlantAttributes(Ref<Plant> plant) {
  plant->thePlantSpeed = Random::Float(0.9f, 1.1f);
  if (plant->thePlantAttackInterval != 0) {
    plant->thePlantAttackCountDown = plant->thePlantAttackInterval * Random::Float(0.2f, 0.8f);
  }
  if (plant->thePlantProduceInterval != 0) plant->thePlantProduceCountDown = Random::Float(4, 7);
}

// Only for new plants: a moved one is already in the array, and a second call would count it
// twice. The total stops at its maximum instead of wrapping.
void CreatePlant::AddToList(Ref<Plant> plant) {
  Board& board = *plant->board;
  board.plantArray.Put(plant);
  board.theTotalNumOfPlant = SaturatingAdd(board.theTotalNumOfPlant, 1);
  ++board.theCurrentPlantCount;
}

// Fused plants get here too, since PlaceResult puts them down as new ones.
void CreatePlant::UniqueEvent(PlantType theSeedType, Ref<Plant> plant, int theRow) {
  const Ref<Board> board = plant->board;
  const auto giveSuns = [&](int count) {
    for (int i = 0; i < count; ++i) CreateItem::SetCoin(plant->Ground() + Vec2{0, 0.5f}, ItemType::NormalSun);
  };
  switch (theSeedType) {
    case AshThreePeater: return AchievementManager::UnlockAchievement(Achievement::AshThreePeater);
    case SuperThreePeater:
      for (int row = 0; row < board->rowNum; ++row) board->CreateFireLine(row);
      return AchievementManager::UnlockAchievement(Achievement::SuperThreePeater);
    case DarkThreePeater:
      // Leaves before the achievement as well as before the fire.
      if (board->boardTag.isMatchThree) return;
      for (const int row : {theRow - 1, theRow + 1, theRow}) {
        // In the top or bottom row one neighbour is off the board: row 0 asks for row -1, which is
        // skipped.
        if (board->HasRow(row)) board->CreateFireLine(row);
      }
      return AchievementManager::UnlockAchievement(Achievement::DarkThreePeater);
    case PotatoChomper: return giveSuns(3);
    case PeaMine: return giveSuns(2);
    case SunMine: return giveSuns(1);
    default: return;
  }
}

void CreatePlant::CreatePlantParticle(int column, int row, Vec2 position) {
  const bool onWater = Board::Instance->IsWater(column, row);
  CreateParticle::SetParticle(onWater ? Particle::WaterSplats : Particle::Dirt, position, row);
}

// Covers a square of 2 * range + 1 cells a side, cut off at the edges of the board. Range 1
// reaches 9 cells, but 4 from a corner. A call with the negated level and the same range takes the
// light away again.
void CreatePlant::AdjustLightLevel(int boxX, int boxY, int level, int range) {
  const Ref<Board> board = Board::Instance;
  for (int column = boxX - range; column <= boxX + range; ++column) {
    for (int row = boxY - range; row <= boxY + range; ++row) {
      if (board->HasCell(column, row)) board->boxInfos[column][row].currentLightLevel += level;
    }
  }
}

bool CreatePlant::InTheSameBox(Ref<Plant> p1, Ref<Plant> p2) {
  return p1->thePlantRow == p2->thePlantRow && p1->thePlantColumn == p2->thePlantColumn;
}

bool CreatePlant::OnHardLand(PlantType theSeedType) {
  return TypeMgr::IsCaltrop(theSeedType) || TypeMgr::IsPotatoMine(theSeedType);
}

bool CreatePlant::IsPuff(PlantType theSeedType) { return TypeMgr::IsPuff(theSeedType); }
