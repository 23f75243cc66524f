// What lies on the lawn to be carried to a plant: zombies' equipment, and fertiliser.

#include "input/bucket.h"

#include "app/game_app.h"
#include "board/board.h"
#include "board/create_item.h"
#include "board/lawnf.h"
#include "board/type_mgr.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "input/mouse.h"
#include "plants/core/create_plant.h"
#include "plants/core/plant.h"
#include "side/achievement_manager.h"

namespace {

/// A place outside the limits comes back to one unit inside them.
float PullInside(float value, float low, float high) { return value < low ? low + 1 : value > high ? high - 1 : value; }

/// False when there is no plant of the kind.
bool ShareHealth(PlantType kind, int health) {
  const auto plants = Board::Instance->plantArray.Where([&](Ref<Plant> plant) { return plant->thePlantType == kind; });
  // Whole numbers: 8000 among three plants gives 2666 to each. With no plants the loop does not
  // run, so nothing is divided by zero.
  for (const auto plant : plants) plant->Recover(health / plants.size());
  return !plants.empty();
}

/// Leaves out a two-cell plant that only reaches into the cell.
RefList<Plant> PlantsRootedAt(int column, int row) {
  return Board::Instance->plantArray.Where(
      [&](Ref<Plant> plant) { return plant->thePlantColumn == column && plant->thePlantRow == row; });
}

}  // namespace

void Bucket::FirstFrame() {
  startPosition = node->Position();
  velocity = {Random::Float(-1.5f, 1.5f), verticalSpeed};
  m = Mouse::Instance;
  const auto board = Board::Instance;
  // Falling and ageing both read the board, so without one the item switches itself off.
  if (!board) return SetEnabled(false);
  ++board->theTotalNumOfCoin;
  for (const auto sprite : node->GetAllInTree<SpriteRenderer>()) sprite->sortingOrder += CreateItem::LatestOrder();
  node->SetPosition({PullInside(startPosition.x, board->boardMinX, board->boardMaxX),
                     PullInside(startPosition.y, board->boardMinY, board->boardMaxY)});
  node->SetDepth(0);
}

void Bucket::Frame() {
  Fall();
  if (!disappear || Board::Instance->boardTag.isTutor) return;
  existTime += Clock::Delta();
  // The exchange sets `isFlash` on the first pass, so that only one `Flash` is started.
  if (existTime > 4 && !std::exchange(isFlash, true)) Start(Flash());
  // The time runs on while the item is held. One that is let go after 8 seconds is gone at its
  // next frame, unless it was used up before.
  if (existTime > 8 && !IsHeld()) Die();
}

bool Bucket::IsHeld() const { return m && m->theItemOnMouse == node; }

void Bucket::Fall() {
  if (isLand) return;
  velocity.y -= gravity * Clock::Delta();
  node->Move(velocity * Clock::Delta());
  const float y = node->Position().y, lowest = Board::Instance->boardMinY + 2;
  // It lands once it is a unit below where it started, or at `lowest`, whichever comes first. Only
  // `lowest` is enforced exactly; at the other limit it rests where that frame's step took it.
  if (y >= startPosition.y - 1 && y >= lowest) return;
  isLand = true;
  node->SetY(std::max(y, lowest));
  // From here on `startPosition` is the resting place, to which `PutDown` returns the item.
  startPosition = node->Position();
}

Sequence Bucket::Flash() {
  const auto sprite = node->Get<SpriteRenderer>();
  float shade = 1;
  bool darkening = true;
  while (sprite) {
    if (!IsHeld()) {
      // The step grows with age, so the flashing quickens: about 0.03 a physics step at 4 seconds
      // and 0.06 at 8. The shade swings between about 0.5 and 0.9, and stands still while the item
      // is held.
      shade += (darkening ? -2 : 2) * existTime / 255;
      if (darkening ? shade < 0.5f : shade > 0.9f) darkening = !darkening;
      sprite->color = {shade, shade, shade};
    }
    co_await NextPhysicsStep();
  }
}

void Bucket::Die() {
  const bool feeds =
      OneOf(itemType, BucketType::Bucket, BucketType::Helmet, BucketType::Machine, BucketType::SuperMachine);
  // `ShareHealth` both heals and reports whether it found a plant, so the MachineNuts get their
  // 1000 only when there is no SuperMachineNut to take the 8000.
  if (feeds && !ShareHealth(PlantType::SuperMachineNut, 8000)) ShareHealth(PlantType::MachineNut, 1000);
  Destroy(node);
}

void Bucket::SetPickable(bool pickable) { node->Get<Collider>()->SetEnabled(pickable); }

void Bucket::Pick() {
  // Ends a fall in mid-air. `startPosition` is then still the place where the item appeared, and
  // `PutDown` brings it back there.
  isLand = true;
  m = Mouse::Instance;
  m->theItemOnMouse = node;
  // The mouse carries one thing at a time, so a plant on the glove or a chosen plant kind gives
  // way to the item.
  m->thePlantOnGlove = nullptr;
  m->thePlantTypeOnMouse = PlantType::Nothing;
  SetPickable(false);
  for (const auto sprite : node->GetAllInTree<SpriteRenderer>()) sprite->sortingLayer = SortingLayer("up");
}

void Bucket::Use() {
  // The plants decide what the item does to them. It is passed along because nothing here removes
  // it after use.
  for (const auto plant : Lawnf::Get1x1Plants(m->theMouseColumn, m->theMouseRow)) plant->UseItem(itemType, this);
  SetPickable(true);
}

void Bucket::PutDown() {
  node->SetPosition(startPosition);
  node->SetDepth(0);
  SetPickable(true);
}

COMPONENT(Bucket, Component, FIELD(itemType), FIELD(disappear));

/// Mends an obsidian spike or a helmeted tall nut, and puts itself on a bare tall nut.
class Helmet : public Bucket {
 public:
  void Use() override {
    for (const auto plant : PlantsRootedAt(m->theMouseColumn, m->theMouseRow)) {
      if (GiveTo(plant)) Destroy(node);
    }
    SetPickable(true);
  }

 private:
  // True when the plant has taken the helmet, which is then used up.
  static bool GiveTo(Ref<Plant> plant) {
    switch (plant->thePlantType) {
      case PlantType::ObsidianSpike: plant->Recover(200); return true;
      case PlantType::TallNutFootball: plant->Recover(5000); return true;
      case PlantType::TallNut:
        plant->Die();
        CreatePlant::SetPlant(plant->thePlantColumn, plant->thePlantRow, PlantType::TallNutFootball);
        return true;
      default: return false;
    }
  }
};
COMPONENT(Helmet, Bucket);

/// Heals the plants of a cell, and grows some kinds into stronger ones.
class Fertilize : public Bucket {
 public:
  Ref<Plant> theTargetPlant;
  Ref<Animator> anim;
  bool isUsing = false;

  void Created() override {
    anim = node->Get<Animator>();
    gravity = 15;
  }
  void Frame() override {
    // Replaces the base `Frame`: no flashing, and no exception for `disappear` or the tutorial.
    // The 30 seconds stand still while the fertiliser is held or poured, and at their end it is
    // destroyed without `Die`, so no health is shared out.
    Fall();
    if (IsHeld() || isUsing) return;
    existTime += Clock::Delta();
    if (existTime > 30) Destroy(node);
  }
  void Pick() override {
    Bucket::Pick();
    anim->SetTrigger("idleToStatic");
  }
  void Use() override {
    SetPickable(true);
    // The first plant only decides where the pouring is shown; `Upgrade` treats all that are
    // rooted in its cell.
    theTargetPlant = PlantsRootedAt(m->theMouseColumn, m->theMouseRow).First();
    if (!theTargetPlant) return;
    node->SetPosition(theTargetPlant->Ground() + Vec2{0, 1.5f});
    anim->SetTrigger("staticToUse");
    // Stops the ageing, so that the fertiliser cannot expire before its clip reaches `Upgrade`.
    isUsing = true;
    GameAPP::PlaySound(Sound::Fertilizer);
  }
  /// The end of the pouring clip.
  void Upgrade() {
    Destroy(node);
    // The plant may have died during the clip. The fertiliser is spent all the same.
    if (!theTargetPlant) return;
    const BoardTag& mode = Board::Instance->boardTag;
    // The cell is searched again, since its plants may have changed since `Use`.
    for (const auto plant : PlantsRootedAt(theTargetPlant->thePlantColumn, theTargetPlant->thePlantRow)) {
      plant->Recover(plant->thePlantMaxHealth);
      // Only ever shortens the wait: 12 becomes 0.5, while 0.2 stays.
      plant->attributeCountdown = std::min(plant->attributeCountdown, kSoon);
      if (!mode.isShooting && !mode.isMatchThree) Grow(plant);
    }
  }

 private:
  using enum PlantType;

  static constexpr float kSoon = 0.5f;
  static constexpr std::pair<PlantType, PlantType> kGrowths[] = {
      {WallNut, TallNut},         {FumeShroom, GloomShroom},  {LilyPad, CattailPlant},
      {Caltrop, SpikeRock},       {IceFumeShroom, IceGloom},  {DarkThreePeater, ThreePeater},
      {JalaSpike, FireSpikeRock}, {IceCaltrop, IceSpikeRock}, {IceNut, TallIceNut},
  };

  static bool CarriesPlant(Ref<Plant> pad) {
    // Pumpkins and flying plants do not count as carried. Slots can be empty, hence the test of
    // `other` itself.
    return std::ranges::any_of(Lawnf::Get1x1Plants(pad->thePlantColumn, pad->thePlantRow).Slots(),
                               [&](Ref<Plant> other) {
                                 return other && other != pad && !TypeMgr::IsPumpkin(other->thePlantType) &&
                                        !TypeMgr::FlyingPlants(other->thePlantType);
                               });
  }
  static void Grow(Ref<Plant> plant) {
    // Kind and place are copied first, because they are still needed once the plant has died.
    const PlantType kind = plant->thePlantType;
    const int column = plant->thePlantColumn, row = plant->thePlantRow;
    // Not in `kGrowths`, as here the old plant is not removed first and `isFreeSet` is not given.
    if (kind == Cornpult) CreatePlant::SetPlant(column, row, CobCannon);
    if (kind == DoomFume) plant->thePlantAttackCountDown = std::min(plant->thePlantAttackCountDown, kSoon);
    // A pad with another plant on it stays a pad; with nothing but a pumpkin it still grows.
    if (kind == LilyPad && CarriesPlant(plant)) return;
    for (const auto& [from, to] : kGrowths) {
      // `kind` keeps its first value and each kind is listed once on the left, so a plant grows by
      // one stage at most.
      if (from != kind) continue;
      plant->Die(DieReason::ByMix);
      CreatePlant::SetPlant(column, row, to, {.isFreeSet = true});
      if (to == CattailPlant) AchievementManager::UnlockAchievement(Achievement::CattailPlant);
    }
  }
};
COMPONENT(Fertilize, Bucket, EVENT(Upgrade));

/// Throws a fertiliser onto the lawn at every ninth call of its clip.
class GiveFertilize : public Component {
 public:
  int occurrences = 0;
  Vec2 pos{-7.5f, 4};

  static bool AvaliableToGive() { return GameAPP::advLevelCompleted[12]; }
  void AnimGive() {
    const auto board = Board::Instance;
    // The count comes last in the chain, so calls made while nothing may be given do not add to
    // it. Eight calls return here and the ninth goes on.
    if (!GameAPP::InGame() || !AvaliableToGive() || !board || !board->allowSummonZombie || ++occurrences < 9) return;
    occurrences = 0;
    Place("Items/Fertilize/Ferilize", {.parent = board->node, .at = pos});
    GameAPP::PlaySound(Sound::Prize);
  }
};
COMPONENT(GiveFertilize, Component, EVENT(AnimGive));
