// What the shovel, the glove, the hammer, a cannon's mark and the bean do where they are clicked.

#include "app/game_app.h"
#include "board/board.h"
#include "board/create_item.h"
#include "board/lawnf.h"
#include "board/type_mgr.h"
#include "engine/physics/physics.h"
#include "engine/render/sorting_group.h"
#include "input/in_game_text.h"
#include "input/money.h"
#include "input/mouse.h"
#include "input/tools.h"
#include "plants/core/create_plant.h"
#include "plants/core/mix_data.h"
#include "plants/defence/cob_cannon.h"
#include "side/garden_plant.h"
#include "zombies/core/zombie.h"

namespace {

// The message in DisassemblePlant spells this price out, so the two must change together.
constexpr int kSplitPrice = 500;

/// `charged` is the share of the new cooldown that is already done. Some levels lift without showing a glove.
void RestartGlove(float fullCD, float charged = 0) {
  // With a fullCD of 30 and two thirds charged, CD starts at 20 and 10 remain. Without a glove
  // there is nothing to recharge.
  const auto glove = GloveMgr::Instance;
  if (!glove) return;
  glove->fullCD = fullCD;
  glove->CD = fullCD * charged;
}

// Moving one of these kinds leaves a third of the glove's usual cooldown to wait.
bool IsLight(PlantType kind) {
  return TypeMgr::IsPuff(kind) || kind == PlantType::LilyPad || TypeMgr::IsPot(kind) || TypeMgr::FlyingPlants(kind);
}

// The parents recorded on the plant itself come first. If either is Nothing, the pair is looked up
// by kind, and an empty answer means that the plant cannot be split.
std::optional<MixData::DisMixData> ParentsOf(Ref<Plant> plant) {
  if (OneOf(PlantType::Nothing, plant->firstParent, plant->secondParent))
    return MixData::ParentsOf(plant->thePlantType);
  return MixData::DisMixData{plant->firstParent, plant->secondParent};
}

// The garden slots are the three columns from -4 to -2, left of the lawn. They are searched column
// by column from row 0, and with five rows that makes 15 places. The result is empty when they are
// taken.
std::optional<Cell> FreeGardenSlot(const Board& board) {
  for (int column = -4; column <= -2; ++column) {
    for (int row = 0; row < board.rowNum; ++row) {
      const auto standsThere = [&](Ref<GardenPlant> plant) {
        return plant->thePlantColumn == column && plant->thePlantRow == row;
      };
      if (!board.gardenPlants.FirstWhere(standsThere)) return Cell{column, row};
    }
  }
  return {};
}

}  // namespace

// The shovel is kept in a local because clearing the pointer lets go of it. It goes back to its
// slot whether or not it hit something, and a plant whose death loses the level is spared.
void Mouse::TryToRemovePlant() {
  const auto shovel = theItemOnMouse->Get<ShovelMgr>();
  ClearItemOnMouse(false);
  const BoardTag& mode = board->boardTag;
  const auto plant = FrontPlant();
  if (plant && !plant->dieMeansLose) {
    // The garden copy is made while the plant still stands. PayBackSun runs after Die and reads
    // the kind, level and cell, so Die must leave those values readable.
    if (mode.isGardenBattle) ReturnPlantToGarden(plant);
    plant->Die(DieReason::ByShovel);
    if (mode.isHappyRandom) PayBackSun(plant);
    GameAPP::PlaySound(Sound::Plant2);
  } else if (!plant && mode.isGardenBattle) {
    for (const auto waiting : Physics::AtPoint<GardenPlant>(Point())) {
      waiting->Die();
      GameAPP::PlaySound(Sound::Plant2);
    }
  }
  shovel->PutDown();
}

void Mouse::PayBackSun(Ref<Plant> plant) {
  if (OneOf(plant->thePlantType, PlantType::UltimateFly, PlantType::CactusBlover)) return;
  // A cost of 175 gives 3 + 4 = 7 suns, as the fraction is dropped. Even a plant that costs
  // nothing pays back 4.
  const int suns = Lawnf::GetUpgradedPlantCost(plant->thePlantType, plant->theLevel) / 50 + 4;
  for (int i = 0; i < suns; ++i) {
    CreateItem::SetCoin(plant->thePlantColumn, plant->thePlantRow, ItemType::NormalSun, {.freeSet = true});
  }
}

void Mouse::ReturnPlantToGarden(Ref<Plant> plant) {
  const auto slot = FreeGardenSlot(*board);
  // With a full garden the plant gets no copy, and the shovel still removes it.
  if (!slot) return;
  const auto pot = CreatePlant::SetPlantInGarden(slot->column, slot->row, plant->thePlantType, node, false, false);
  const auto waiting = pot ? pot->Get<GardenPlant>() : nullptr;
  if (!waiting) return;
  // Levels 1 and 2 become growth stages. Level 3 is kept as stage 2 with love at 100, which
  // SetPlantLevel reads back as level 3 when the plant is lifted again.
  if (plant->theLevel > 0) waiting->growStage = std::min(plant->theLevel, 2);
  if (plant->theLevel == 3) waiting->love = 100;
  // LiftGardenPlant refuses the plant until this timer has reached 0.
  waiting->battleTimer = 30;
  board->gardenPlants.Add(waiting);
}

// The glove is put away before anything is lifted, and the ghost then takes its place on the
// pointer. Some levels get here without a glove, hence the null tests. The cooldown starts when
// the plant is set down, not here.
void Mouse::TryToPickPlant() {
  const auto glove = GloveMgr::Instance;
  if (glove && glove->isPickUp) glove->PutDown();
  ClearItemOnMouse(false);
  if (board->boardTag.isMirror && theMouseRow >= kFirstMirroredRow) return InGameText::Show("无法抓取下半部分植物", 5);
  if (glove && glove->isZombie) return LiftZombie();
  if (const auto plant = FrontPlant()) return LiftPlant(plant);
  if (board->boardTag.isGardenBattle) LiftGardenPlant();
}

// The plant stays on the board while it is held: just a reference and a ghost go to the pointer.
// Putting the ghost back therefore needs no move.
void Mouse::LiftPlant(Ref<Plant> plant) {
  if (plant->GetLadder()) return InGameText::Show("无法抓取梯子下的植物", 5);
  if (plant->dieMeansLose && !board->boardTag.isSingle && !board->boardTag.newShooting) {
    return InGameText::Show("该模式不能移动需要保护的植物", 5);
  }
  thePlantOnGlove = plant;
  HoldLifted(plant->thePlantType);
}

void Mouse::LiftGardenPlant() {
  for (const auto plant : Physics::AtPoint<GardenPlant>(Point())) {
    // The limit is tested inside the loop, so its message appears when a garden plant was really
    // clicked. A resting plant tells its remaining time, and the search goes on to the next one
    // under the pointer.
    if (board->theCurrentPlantCount >= board->theLimPlantCount) {
      return InGameText::Show(
          fmt::format("作战植物已达上限{}/{}", board->theCurrentPlantCount, board->theLimPlantCount), 3);
    }
    if (plant->battleTimer == 0) {
      theGardenPlantOnGlove = plant;
      return HoldLifted(plant->thePlantType);
    }
    InGameText::Show(fmt::format("距离植物休息完毕还有{}秒", ToInt(plant->battleTimer)), 3);
  }
}

void Mouse::HoldLifted(PlantType kind) {
  thePlantTypeOnMouse = kind;
  CreatePlantOnMouse(kind);
  GameAPP::PlaySound(Sound::SeedLift);
}

void Mouse::LiftZombie() {
  for (const auto zombie : GetZombiesOnMouse(Physics::OverlapPoint(Point()))) {
    if (!zombie->sortingGroup) continue;
    // The zombie drawn in front wins, and on a tie the first one found stays. Those without a
    // sorting group are skipped, so DropZombie can rely on having one.
    if (!theZombieOnGlove || zombie->sortingGroup->sortingOrder > theZombieOnGlove->sortingGroup->sortingOrder) {
      theZombieOnGlove = zombie;
    }
  }
  if (!theZombieOnGlove) return;
  mouseItemType = MouseItemType::Zombie_preview;
  theZombieTypeOnMouse = theZombieOnGlove->theZombieType;
  CreateZombieOnMouse(theZombieTypeOnMouse);
}

void Mouse::TryToSetPlantByGlove() {
  if (CancelledAboveLawn()) return;
  const auto lifted = thePlantOnGlove;
  // A drop on the plant's own cell is caught before SetPlant, which would otherwise be asked to
  // move the plant onto itself.
  if (lifted && lifted->thePlantColumn == theMouseColumn && lifted->thePlantRow == theMouseRow) return DropOnOwnCell();

  // Fusing kills the lifted plant, which may empty the pointer.
  const PlantType kind = thePlantTypeOnMouse;
  const auto fromGarden = theGardenPlantOnGlove;
  const auto plant = CreatePlant::SetPlant(theMouseColumn, theMouseRow, kind, {.movingPlant = lifted});
  // A refused cell leaves the plant in hand and the glove's cooldown untouched.
  if (!plant) return;
  if (fromGarden) {
    // The level must be copied before the garden plant dies, because SetPlantLevel reads growth
    // and love from the plant on the glove.
    SetPlantLevel(plant);
    fromGarden->Die();
  } else {
    RestartGlove(Lawnf::GetGloveCD(), IsLight(kind) ? 2 / 3.f : 0);
  }
  ClearItemOnMouse(true);
}

// If the plant cannot be split it stays on the pointer, and the next click may set it down
// elsewhere.
void Mouse::DropOnOwnCell() {
  if (board->boardTag.isHappyRandom) {
    thePlantOnGlove->Upgrade(thePlantOnGlove->theLevel + 1);
  } else if (DisassemblePlant(thePlantOnGlove)) {
    ClearItemOnMouse(true);
  }
}

// The conditions are checked before anything changes, so a false answer leaves the plant and the
// sun as they were. Levels with isDixMix need neither the buff nor the sun.
bool Mouse::DisassemblePlant(Ref<Plant> plant) {
  const bool free = board->boardTag.isDixMix;
  if (!free && !Lawnf::TravelAdvanced(AdvancedBuff::GloveSplits)) return false;
  const auto parents = ParentsOf(plant);
  if (!parents) return false;
  if (!free && board->theSun < kSplitPrice) {
    InGameText::Show("拆解需要500阳光", 5);
    return false;
  }

  const Vec2 place = plant->Ground() + Vec2{0, 0.5f};
  // A cannon whose parents are both Cornpult gives four cards; another plant gives one for each
  // parent.
  for (const PlantType parent : {parents->theFirstParent, parents->theSecondParent}) {
    // Each half of a cannon took two pults.
    if (plant->thePlantType == PlantType::CobCannon && parent == PlantType::Cornpult)
      Lawnf::SetDroppedCard(place, parent);
    Lawnf::SetDroppedCard(place, parent);
  }
  plant->Die(DieReason::ByMix);
  GameAPP::PlaySound(Sound::Plant2);
  if (!free) board->UseSun(kSplitPrice);
  // A free split recharges in 10, a paid one in 20.
  RestartGlove(free ? 10 : 20);
  return true;
}

// Needs a garden plant on the glove. Growth stage 0 leaves the new plant as it was created.
void Mouse::SetPlantLevel(Ref<Plant> plant) {
  const int level = theGardenPlantOnGlove->love >= 100 ? 3 : theGardenPlantOnGlove->growStage;
  if (level < 1 || level > 3) return;
  // Levels 1 and 2 both triple the health and differ in damage: 300 becomes 900, or 1500 at level
  // 3. Maximum and current health take the same factor, so their proportion holds.
  const int factor = level == 3 ? 5 : 3;
  plant->theLevel = level;
  plant->thePlantMaxHealth = SaturatingMultiply(plant->thePlantMaxHealth, factor);
  plant->thePlantHealth = SaturatingMultiply(plant->thePlantHealth, factor);
  if (level > 1) plant->AdjustDamage(PlantDamageAdder::Level, level - 1, plant->thePlantType);
  if (plant->levelIcon) return;
  constexpr Table<ItemType, 3> kIcons{ItemType::EliteIcon, ItemType::EpicIcon, ItemType::UltimateIcon};
  plant->levelIcon =
      GameAPP::itemPrefab[kIcons[level - 1]].Copy({.parent = plant->node, .at = plant->Ground() + Vec2{0.5f, 0}});
}

void Mouse::DropZombie() {
  const auto zombie = theZombieOnGlove;
  // A zombie moves between land and water only if its kind flies. Otherwise the click does nothing
  // and the zombie stays in hand.
  const bool sameGround = board->IsWaterRow(zombie->theZombieRow) == board->IsWaterRow(theMouseRow);
  if (!sameGround && !TypeMgr::IsAirZombie(zombie->theZombieType)) return;
  zombie->AdjustPosition(CellGround(theMouseColumn, theMouseRow));
  // Row and drawing layer must change along with the position, because mowers and portals compare
  // the row while the layer decides what hides the zombie.
  zombie->theZombieRow = theMouseRow;
  zombie->sortingGroup->sortingLayer = RowLayer(Row::Zombie, theMouseRow);
  ClearItemOnMouse(true);
  if (!board->boardTag.freeGloveZombie) RestartGlove(Lawnf::GetGloveCD() + (zombie->isMindControlled ? 5 : 20));
}

// The hammer is fetched first, since after clearing there is no held item to ask.
void Mouse::TryHammerZombie() {
  const auto hammer = theItemOnMouse->Get<HammerMgr>();
  ClearItemOnMouse(false);
  hammer->CrushZombie();
}

void Mouse::AimCannon(Ref<CobCannon> cannon) {
  cobCannon = cannon;
  theItemOnMouse = GameAPP::itemPrefab[ItemType::CannonTarget].Copy({.parent = node, .at = Point()});
  theItemOnMouse->name = "cannon";
}

void Mouse::FireCannon() {
  // The cannon may have died while the player was aiming. In that case, or on a click too far
  // left, nothing is fired, but the mark is still removed.
  if (cobCannon && !cobCannon->dying && mouseX > -6.5f) {
    cobCannon->target = Point();
    cobCannon->StartShoot();
  }
  ClearItemOnMouse(true);
}

void Mouse::ReinforcePlant() {
  // Before the bean is gone: only a bean reaches a silver pot under its plant.
  const auto plant = FrontPlant(true);
  // The bean leaves the pointer even when no plant was under it.
  ClearItemOnMouse(true);
  if (plant && Money::Instance) Money::Instance->ReinforcePlant(plant);
}
