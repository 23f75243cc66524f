// The pointer's steps: what it carries, the ghost in the cell, and the plants that light up.

#include "input/mouse.h"

#include "app/game_app.h"
#include "board/board.h"
#include "board/create_zombie.h"
#include "board/lawnf.h"
#include "board/type_mgr.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/pointer.h"
#include "input/card_ui.h"
#include "input/in_game_text.h"
#include "input/tools.h"
#include "modes/ize_card.h"
#include "plants/core/create_plant.h"
#include "plants/core/mix_data.h"
#include "plants/core/plant.h"
#include "plants/defence/cob_cannon.h"
#include "plants/defence/pot.h"
#include "side/garden_plant.h"
#include "zombies/core/zombie.h"

namespace {

constexpr float kLit = 2.4f;
constexpr float kCarriedDepth = -3;
constexpr Color kGhost{1, 1, 1, 0.5f};
// A ghost with no valid cell is parked here rather than destroyed, so it need not be rebuilt when
// the pointer moves on.
constexpr Vec2 kOutOfSight{100, 100};

/// A plant's picture, held by its middle rather than by its feet.
Ref<Node> MakePlantPreview(Template picture, Ref<Node> parent, Color color, SortingLayer layer) {
  const auto holder = Node::Create("Preview", parent);
  // HoldsPreview goes by this tag to tell a carried picture from a tool.
  holder->tag = "Preview";
  holder->SetPosition(Pointer::WorldPosition());
  picture.Copy({.parent = holder})->SetLocalPosition({0, -0.4f});
  for (const auto sprite : holder->GetAllInTree<SpriteRenderer>()) {
    sprite->color = color;
    sprite->sortingLayer = layer;
    sprite->sortingOrder = 30000;
  }
  return holder;
}

bool PointerCanTake(Ref<Plant> plant, Ref<Collider> hit) {
  if (plant->IsDoomed() || OneOf(plant->thePlantType, PlantType::BigSunNut, PlantType::BigWallNut)) return false;
  // A pumpkin counts only when its own pointer collider is hit, which leaves the plant inside it
  // within reach.
  if (plant->plantTag.pumpkinPlant) return hit == plant->mouseCollider;
  if (plant->plantTag.flyingPlant) return !Board::Instance->boardTag.isShooting;
  const auto pot = plant.As<Pot>();
  if (!plant->plantTag.potPlant || !pot || !pot->carry) return true;
  // A pot that carries a plant normally gives way to it. A silver one can still be picked while a
  // bean is held.
  return plant->thePlantType == PlantType::SilverPot && Mouse::Instance->mouseItemType == MouseItemType::Bean;
}

// Null counts as not at rest, so Swap needs no null test of its own.
bool IsAtRest(Ref<Plant> plant) {
  return plant && !plant->IsDoomed() && !plant->falling && !plant->waitingDestory && plant->moveTime <= 0;
}

}  // namespace

void Mouse::Created() { Instance = this; }

void Mouse::FirstFrame() { board = Board::Instance; }

void Mouse::Frame() {
  CarryItem();
  // The cell has to be current before the ghost is placed and before the clicks below are handled.
  UpdateCell();
  UpdatePreview();

  // The click that closes a menu is not also one on the lawn behind it.
  if (Input::ButtonDown()) pressedOnMenu_ = !GameAPP::InGame();
  // Carrying and the ghost go on outside play, but clicks on the lawn stop here.
  if (!GameAPP::InGame()) return;
  if (board->boardTag.isMatchThree) SwapUpdate();
  if (Input::ButtonUp() && !pressedOnMenu_) LeftEvent();
  if (Input::ButtonDown(MouseButton::Right)) RightEvent();
}

void Mouse::PhysicsStep() {
  // This pass resets the plants' brightness, and the garden loop does the same for its own. The
  // tool's target is lit last, or these resets would wipe its light.
  LightFusionPartners();
  if (board->boardTag.isGardenBattle) {
    for (const auto plant : board->gardenPlants) plant->SetBrightness(1);
  }
  if (theItemOnMouse && !HoldsPreview()) LightToolTarget();
}

bool Mouse::HoldsPreview() const { return theItemOnMouse && theItemOnMouse->tag == Name("Preview"); }

void Mouse::CarryItem() {
  if (!theItemOnMouse) return;
  const bool isShovel = static_cast<bool>(theItemOnMouse->Get<ShovelMgr>());
  const Vec2 grip = isShovel ? Vec2{0.35f, 0.35f} : theItemOnMouse->Get<HammerMgr>() ? Vec2{-0.2f, 0.2f} : Vec2{};
  theItemOnMouse->SetPosition(Pointer::WorldPosition() + grip);
  theItemOnMouse->SetDepth(isShovel ? 0 : kCarriedDepth);
}

void Mouse::UpdateCell() {
  const Vec2 point = Pointer::WorldPosition();
  mouseX = point.x;
  mouseY = point.y;
  theMouseColumn = GetColumnFromX(mouseX);
  theMouseRow = GetRowFromY(mouseX, mouseY);
  theBoxXofMouse = GetBoxXFromColumn(theMouseColumn);
  theBoxYofMouse = GetBoxYFromRow(theMouseRow);
  // The slope follows the middle of the box, not the pointer, so the height stays the same across
  // a whole cell.
  if (board->boardTag.isRoof && mouseX < kRoofRidge) theBoxYofMouse += kRoofSlope * theBoxXofMouse - 0.5f;
}

void Mouse::UpdatePreview() {
  // The field is emptied as the ghost goes, so the next carried plant gets a new one.
  if (!HoldsPreview()) return Destroy(std::exchange(preview, nullptr));
  // Only plant ghosts are made here on demand. A zombie's ghost already exists, made by
  // CreateZombieOnMouse.
  if (!preview && thePlantTypeOnMouse != PlantType::Nothing) {
    preview = MakePlantPreview(GameAPP::prePlantPrefab[thePlantTypeOnMouse], node, kGhost, FrontLayer(Row::Particle));
  }
  if (preview) preview->SetPosition(PreviewPlace().value_or(kOutOfSight));
}

// Empty means that the ghost has nowhere to stand: the pointer is at or above the bank's edge, or
// the plant may not go in this cell.
std::optional<Vec2> Mouse::PreviewPlace() const {
  if (mouseY >= kBankEdge) return {};
  if (mouseItemType == MouseItemType::Zombie_preview) {
    // In this mode a zombie's ghost goes no further left than kFirstZombieColumn, even with the
    // pointer beyond it. One moved by glove, or a BungiZombie, follows the pointer's column.
    const bool heldBack = board->isIZ && !theZombieOnGlove && theZombieTypeOnMouse != ZombieType::BungiZombie;
    return CellGround(heldBack ? std::max(theMouseColumn, kFirstZombieColumn) : theMouseColumn, theMouseRow);
  }
  if (!CreatePlant::CheckBox(theMouseColumn, theMouseRow, thePlantTypeOnMouse)) return {};
  // The offsets add up: a plant over a pot stands at 0.8 above the box's height, and a pot in an
  // empty cell at 0.4. Left of the roof's ridge, a plant over a pot stands at 0.97.
  float y = theBoxYofMouse + 0.7f;
  if (board->boxInfos[theMouseColumn][theMouseRow].potNum >= 1) y += 0.1f;
  if (TypeMgr::IsPot(thePlantTypeOnMouse)) {
    y -= 0.3f;
  } else if (board->boardTag.isRoof && mouseX < kRoofRidge) {
    y += 0.17f;
  }
  return Vec2{theBoxXofMouse, y};
}

void Mouse::LightFusionPartners() {
  const bool offering = thePlantTypeOnMouse != PlantType::Nothing && !board->isIZ;
  for (const auto plant : board->plantArray) {
    // Worked out afresh on each step, so a plant stops glowing by itself once the carried kind
    // changes or is put down.
    plant->alwaysLightUp = offering && MixData::data.Find(plant->thePlantType, thePlantTypeOnMouse);
    // A flashing plant keeps the brightness its flash gave it, unless it is a partner for the
    // carried plant.
    if (!plant->alwaysLightUp && plant->isFlashing) continue;
    const float brightness = plant->alwaysLightUp ? kLit : 1;
    if (plant->brightness != brightness) plant->SetBrightness(brightness);
  }
}

void Mouse::LightToolTarget() {
  // Pots rank last here, so the plant in a pot lights up rather than the pot. Garden plants are
  // tried only when no plant on the lawn is found.
  if (const auto plant = FrontPlant(true)) {
    plant->SetBrightness(kLit);
    plant->alwaysLightUp = true;
  } else if (board->boardTag.isGardenBattle) {
    for (const auto waiting : Physics::AtPoint<GardenPlant>(Point())) waiting->SetBrightness(kLit);
  }
}

RefList<Plant> Mouse::GetPlantsOnMouse(const RefList<Collider>& hits) {
  RefList<Plant> plants;
  for (const auto hit : hits) {
    const auto plant = hit->Get<Plant>();
    // The collider goes along with the plant because a pumpkin is judged by which of its colliders
    // was hit.
    if (plant && PointerCanTake(plant, hit)) plants.Add(plant);
  }
  return plants;
}

RefList<Zombie> Mouse::GetZombiesOnMouse(const RefList<Collider>& hits) {
  RefList<Zombie> zombies;
  for (const auto hit : hits) {
    const auto zombie = hit->Get<Zombie>();
    if (zombie && !OneOf(zombie->theZombieType, ZombieType::ZombieBoss, ZombieType::ZombieBoss2)) zombies.Add(zombie);
  }
  return zombies;
}

Ref<Plant> Mouse::FrontPlant(bool potsLast) const {
  const auto rank = [&](Ref<Plant> plant) {
    // Compared from left to right: not being a pot when pots come last, then being a pumpkin, then
    // the higher layer. Without potsLast the first part is equal for all and decides nothing. On a
    // tie, the earlier hit stays in front.
    return std::tuple(!(potsLast && plant->plantTag.potPlant), plant->plantTag.pumpkinPlant, plant->baseLayer);
  };
  Ref<Plant> front;
  for (const auto plant : GetPlantsOnMouse(Physics::OverlapPoint(Point()))) {
    if (!front || rank(plant) > rank(front)) front = plant;
  }
  return front;
}

void Mouse::CreatePlantOnMouse(PlantType theSeedType) {
  const Template picture =
      GameAPP::prePlantPrefab.InRange(theSeedType) ? GameAPP::prePlantPrefab[theSeedType] : Template();
  if (!picture) {
    InGameText::Show("错误：尝试生成不存在的种植预览！", 3);
    Log::Warning("尝试生成错误的种植预览");
    // The card must be put down before the clearing, which forgets it.
    if (theCardOnMouse) theCardOnMouse->PutDown();
    return ClearItemOnMouse(false);
  }
  // The old ghost may show another kind. UpdatePreview builds the next from thePlantTypeOnMouse,
  // which the caller has to set, as it is not set here.
  Destroy(std::exchange(preview, nullptr));
  theItemOnMouse = MakePlantPreview(picture, node, Colors::White, SortingLayer("up1"));
}

void Mouse::CreateZombieOnMouse(ZombieType theZombieType) {
  Destroy(preview);
  theItemOnMouse = CreateZombie::CreateZombiePreview(theZombieType, Colors::White, node, Pointer::WorldPosition());
  // Starts out of sight until UpdatePreview finds its cell. That needs mouseItemType to be
  // Zombie_preview, which is left to the caller.
  preview = CreateZombie::CreateZombiePreview(theZombieType, kGhost, node, kOutOfSight);
}

void Mouse::ClearItemOnMouse(bool clearItem) {
  // A tool is never thrown away: it finds its own way back to its slot.
  if (clearItem && theItemOnMouse && !theItemOnMouse->Get<BankTool>()) Destroy(theItemOnMouse);
  // Everything about the hold is reset together, whether or not the node was destroyed. The ghost
  // is left to the next UpdatePreview, which finds nothing held and removes it.
  thePlantTypeOnMouse = PlantType::Nothing;
  theZombieTypeOnMouse = ZombieType::Nothing;
  mouseItemType = MouseItemType::Nothing;
  theItemOnMouse = nullptr;
  theCardOnMouse = nullptr;
  theIZECardOnMouse = nullptr;
  thePlantOnGlove = nullptr;
  theZombieOnGlove = nullptr;
  theGardenPlantOnGlove = nullptr;
  cobCannon = nullptr;
}

void Mouse::SwapUpdate() {
  if (Input::ButtonDown() && !theItemOnMouse)
    dragged_ = FrontPlant() ? Lawnf::GetPlant(theMouseColumn, theMouseRow) : nullptr;
  // The frame of release still counts, so a quick drag that ends in the next cell is not lost.
  if (!Input::ButtonHeld() && !Input::ButtonUp()) dragged_ = nullptr;
  if (!dragged_) return;

  const int across = theMouseColumn - dragged_->thePlantColumn, down = theMouseRow - dragged_->thePlantRow;
  if (across == 0 && down == 0) return;
  // Emptying the field limits each drag to one swap, however far the pointer goes.
  const auto plant = std::exchange(dragged_, nullptr);
  // The longer direction wins and a tie goes sideways. A drag of two columns across and one row
  // down swaps with the neighbour one column over.
  const bool sideways = std::abs(across) >= std::abs(down);
  Swap(plant, Lawnf::GetPlant(plant->thePlantColumn + (sideways ? std::clamp(across, -1, 1) : 0),
                              plant->thePlantRow + (sideways ? 0 : std::clamp(down, -1, 1))));
}

void Mouse::Swap(Ref<Plant> plant, Ref<Plant> other) {
  if (!IsAtRest(plant) || !IsAtRest(other)) return;
  // The exchange is made first, because the search for connected plants has to see both in their
  // new cells.
  Lawnf::ExchangePlant(plant, other);
  // After an exchange that stands, each plant glides to its new cell by itself.
  if (!Lawnf::GetMatchThreeConnect(plant).empty() || !Lawnf::GetMatchThreeConnect(other).empty()) return;
  for (const auto refused : {plant, other}) {
    // The plants still hold each other's cells here, so each aims at its neighbour's place.
    // Undoing the exchange first would make each aim at its own.
    refused->targetBox = {refused->thePlantColumn, refused->thePlantRow};
    refused->moveTime = 0.25f;
  }
  Lawnf::ExchangePlant(plant, other);
}

COMPONENT(Mouse, Component);
