// A plant among its neighbours: its cell, its chain, and its moves from cell to cell.

#include "input/grid_item.h"
#include "plants/core/plant_kit.h"

namespace {

constexpr float kSnapDistance = 0.1f;
// Speed gained per second of falling: 0.5 s after MoveBox has zeroed fallSpeed, it is 13 * 0.5 =
// 6.5.
constexpr float kFallAcceleration = 13;
constexpr float kSupplyHeight = 4, kSupplySpacing = 1.67f;
constexpr float kSecondsToTip = 7.5f;

/// A plant can fall into it in match-three.
bool IsOpen(const Board& board, int column, int row) {
  // MoveBox takes a plant off its old cell's list at once, so that cell counts as open while the
  // figure is still on its way.
  return !Lawnf::GetPlant(column, row) && board.boxInfos[column][row].pitNum == 0;
}

}  // namespace

// This is the board's live list, not a copy: MoveBox and RemoveFromList change it, so don't kill
// or move plants while walking it.
const RefList<Plant>& Plant::CellPlants() const { return board->boxInfos[thePlantColumn][thePlantRow].plants; }

bool Plant::CellHolds(PlantType type) const {
  return static_cast<bool>(Lawnf::GetCertainPlant(thePlantColumn, thePlantRow, type));
}

Ref<GridItem> Plant::GetLadder() const {
  // Ladders are matched by coordinates alone, so this still works after the plant has left its
  // cell's list, as Flatten needs.
  return board->griditemArray.FirstWhere([this](Ref<GridItem> item) {
    return item->theItemType == GridItemType::Ladder && item->theItemColumn == thePlantColumn &&
           item->theItemRow == thePlantRow;
  });
}

Ref<Plant> Plant::GetPumpkin() const {
  const Ref<Plant> own = CellPlants().FirstWhere([](Ref<Plant> plant) { return plant->plantTag.pumpkinPlant; });
  if (own || thePlantColumn < 2) return own;
  // A BigPumpkin is also found from the cell to its right: a plant at column 5 with no pumpkin of
  // its own asks column 4.
  return Lawnf::GetCertainPlant(thePlantColumn - 1, thePlantRow, PlantType::BigPumpkin);
}

PlantType Plant::PotType() const {
  const Ref<Plant> pot = CellPlants().FirstWhere([](Ref<Plant> plant) { return plant->plantTag.potPlant; });
  return pot ? pot->thePlantType : PlantType::Nothing;
}

bool Plant::WithGoldPot() const { return CellHolds(PlantType::SolarPot) || CellHolds(PlantType::GoldPot); }

Ref<Plant> Plant::SameAt(int column, int row) const { return Lawnf::GetCertainPlant(column, row, thePlantType); }
// Rows count downwards, so the upper neighbour has the smaller row.
Ref<Plant> Plant::SameUpper() const { return SameAt(thePlantColumn, thePlantRow - 1); }
Ref<Plant> Plant::SameLower() const { return SameAt(thePlantColumn, thePlantRow + 1); }
Ref<Plant> Plant::SameLeft() const { return SameAt(thePlantColumn - 1, thePlantRow); }
Ref<Plant> Plant::SameRight() const { return SameAt(thePlantColumn + 1, thePlantRow); }

// It reads the plant's current coordinates, so a move must call it with -1 before they change and
// with 1 after.
void Plant::CountInCell(int change) {
  BoxInfo& cell = board->boxInfos[thePlantColumn][thePlantRow];
  if (plantTag.potPlant) cell.potNum += change;
  if (thePlantType == PlantType::LilyPad) cell.lilyNum += change;
}

// plantHead keeps one head per kind, and a newcomer goes in right behind it. Chaining A, B and C
// in turn gives A, C, B, with A still the head.
void Plant::Chain() {
  chained_ = true;
  pre = board->plantHead.FirstWhere([this](Ref<Plant> head) { return head->thePlantType == thePlantType; });
  if (!pre) return board->plantHead.Add(this);
  next = pre->next;
  if (next) next->pre = this;
  pre->next = this;
}

// Its own links stay, so that a walk along the chain can go on from a plant that it has just killed.
void Plant::Unchain() {
  // The flag makes a second call do nothing; the stale links kept here would otherwise be spliced
  // into the chain again.
  if (!std::exchange(chained_, false)) return;
  if (next) next->pre = pre;
  if (pre) {
    pre->next = next;
    return;
  }
  // A plant without pre is the head. Its successor, whose pre has just become null, takes over in
  // plantHead.
  board->plantHead.Remove(this);
  if (next) board->plantHead.Add(next);
}

void Plant::RemoveFromList() {
  board->boxInfos[thePlantColumn][thePlantRow].plants.Remove(this);
  if (board->plantArray.Vacate(this)) --board->theCurrentPlantCount;
  Unchain();
}

// While moveTime runs, the plant glides towards targetBox and cannot land. After that, Settle
// draws it to its own cell. Speed is added after the step, so a fall that starts from zero first
// moves on the following frame.
void Plant::PositionUpdate() {
  if (moveTime > 0) {
    if (CountDown(moveTime) && board->boardTag.isMatchThree) GameAPP::PlaySound(Sound::Floop);
    const Vec2 goal = Lawnf::GetPlantPosition(targetBox.column, targetBox.row, thePlantType);
    if (Distance(Ground(), goal) > kSnapDistance) {
      node->Move(MoveTowards(Ground(), goal, exchangeSpeed * Clock::Delta()) - Ground());
    }
  } else {
    Settle();
  }
  if (falling) fallSpeed += kFallAcceleration * Clock::Delta();
}

void Plant::Settle() {
  const Vec2 goal = Lawnf::GetPlantPosition(thePlantColumn, thePlantRow, thePlantType);
  if (!falling && Near(goal)) return;
  // Never past the goal: at a low frame rate it would swing about it for ever.
  const Vec2 reached = MoveTowards(Ground(), goal, (falling ? fallSpeed : exchangeSpeed) * Clock::Delta());
  node->Move(reached - Ground());
  // Both tests are needed. MoveTowards can stop a falling plant exactly on the goal, where Near,
  // which asks for strictly below, is still false.
  if (reached != goal && !Near(goal)) return;

  CreatePlant::SetLayer(this, thePlantColumn, thePlantRow);
  // Supply stacks newcomers above the last plant in this queue, so a landed one has to leave it.
  if (std::exchange(falling, false)) board->fallingPlants[thePlantColumn].Remove(this);
  node->Move(goal - Ground());
  startPos = node->Position();
  if (!waitingDestory || dying) return;
  // The order matters: clearing opens cells, the plants above sink into them, and new ones fill
  // what is left. Supplying first would fill the holes before anything could sink.
  ClearInMatchThree();
  MoveRestPlantsInMatchThree();
  SupplyPlantsInMatchThree();
}

bool Plant::Near(Vec2 goal) const {
  if (falling) return Ground().y < goal.y;
  // The tolerance grows with game speed: at scale 3 it is 0.3, and at scale 1 or below it stays
  // 0.1.
  return Distance(Ground(), goal) <= kSnapDistance * std::max(1.f, Clock::Scale());
}

// Takes an absolute ground height, not an offset.
void Plant::AdjustPositionY(float y) { node->Move({0, y - Ground().y}); }

void Plant::AdjustY(float y) {
  if (std::abs(y - Ground().y) >= 0.01f) AdjustPositionY(y);
}

// Changes the cell at once but leaves the figure where it is; PositionUpdate then lets it fall.
// With a target off the board, the plant keeps its cell and just starts to fall.
void Plant::MoveBox(int theColumn, int theRow) {
  fallSpeed = 0;
  falling = true;
  if (!board->HasCell(theColumn, theRow)) return;
  board->boxInfos[thePlantColumn][thePlantRow].plants.Remove(this);
  CountInCell(-1);
  thePlantColumn = theColumn;
  thePlantRow = theRow;
  board->boxInfos[theColumn][theRow].plants.Add(this);
  CountInCell(1);
}

void Plant::ClearInMatchThree() {
  GameAPP::PlaySound(Sound::Diamond, 0.3f);
  const RefList<Plant> run = Lawnf::GetMatchThreeConnect(this);
  if (!run.empty()) {
    ++board->matchCount;
    ++board->combo;
    // The combo is already raised here: a run of 3 with combo going from 0 to 1 gives 3 + 1 - 3 =
    // 1, and a run of 4 at combo 2 gives 3.
    Drop(ItemType::NormalSun, run.Count() + board->combo - 3);
    if (board->matchCount >= board->maxMatchCount && !board->over) {
      board->over = true;
      Lawnf::SetAward({}, true);
    }
  }
  // The run is a list of its own, so the deaths can change the cells' lists during the walk.
  for (const auto plant : run) plant->Die(DieReason::ByMatchThree);
  // A landing that matched nothing also puts off the hint.
  board->tipTime = kSecondsToTip;
}

// The last column is left to the zombies.
void Plant::MoveRestPlantsInMatchThree() {
  const auto sink = [this](Ref<Plant> plant) {
    // Takes the nearest open row below, passing over pits and occupied cells.
    for (int row = plant->thePlantRow + 1; row < board->rowNum; ++row) {
      if (IsOpen(*board, plant->thePlantColumn, row)) return plant->MoveBox(plant->thePlantColumn, row);
    }
  };
  // Rows are visited upwards, so a plant that has sunk isn't met again in the same pass. With 5
  // rows, one at row 0 above four open cells needs all 4 passes to reach row 4.
  for (int pass = 1; pass < board->rowNum; ++pass) {
    for (int row = board->rowNum - 2; row >= 0; --row) {
      for (int column = 0; column < board->columnNum - 1; ++column) {
        if (const Ref<Plant> plant = Lawnf::GetPlant(column, row)) sink(plant);
      }
    }
  }
}

void Plant::SupplyPlantsInMatchThree() {
  for (int column = 0; column < board->columnNum - 1; ++column) {
    RefList<Plant>& queue = board->fallingPlants[column];
    queue.RemoveEmpty();
    // Filled from the bottom, so the lowest cell gets the lowest newcomer and none has to overtake
    // another.
    for (int row = board->rowNum - 1; row >= 0; --row) {
      if (!IsOpen(*board, column, row)) continue;
      const Ref<Plant> plant =
          CreatePlant::SetPlant(column, row, board->GetMatchThreePlant(), {.isFreeSet = true, .withEffect = false});
      if (!plant) continue;
      // With an empty queue, three open cells get plants at heights 4, 5.67 and 7.34. Otherwise
      // the stack goes on from where the last falling plant is now.
      plant->AdjustPositionY(queue.empty() ? kSupplyHeight : queue[queue.size() - 1]->Ground().y + kSupplySpacing);
      plant->falling = true;
      queue.Add(plant);
    }
  }
}
