// Questions about the grid, aim, and small services on zombies and nodes.

#include "board/lawnf.h"

#include "app/game_app.h"
#include "board/board.h"
#include "board/create_zombie.h"
#include "board/screen_effects.h"
#include "board/type_mgr.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "input/grid_item.h"
#include "input/mouse.h"
#include "plants/core/plant.h"
#include "zombies/core/zombie.h"

namespace {

constexpr float kLobGravity = 1.5f * Physics::kGravity;
constexpr float kZombieBlastRadius = 2;
constexpr float kJackboxKingHeal = 3200;
// Counts the plant itself, so two equal neighbours in one line are enough.
constexpr int kShortestRun = 3;
constexpr int kLastSlopedColumn = 4;

// Returns the cell's live list, or a shared empty one for a cell off the board. Callers that may
// change the cell while they walk it need a copy.
const RefList<Plant>& PlantsIn(int column, int row) {
  static const RefList<Plant> none;
  const Board& board = *Board::Instance;
  return board.HasCell(column, row) ? board.boxInfos[column][row].plants : none;
}

void AddAll(RefList<Plant>& list, const RefList<Plant>& more) {
  for (const auto plant : more) list.Add(plant);
}

/// The plants of the same kind in line with it, in those two directions.
RefList<Plant> InLineWith(Ref<Plant> plant, std::initializer_list<Ref<Plant> (Plant::*)() const> directions) {
  RefList<Plant> line;
  for (const auto step : directions) {
    // Stops at the end of the line, on coming back to the start, or at a plant already listed, so
    // neighbours that form a ring cannot keep it running.
    for (auto next = (*plant.*step)(); next && next != plant && !line.Contains(next); next = (*next.*step)())
      line.Add(next);
  }
  return line;
}

/// A cell far off the board counts as the nearest one on it.
int RandomNear(int centre, int range, int count) {
  // Both ends are clamped, so with 9 columns a centre of 8 and a range of 2 give 6 to 8, and a
  // centre of 20 gives 8 alone. The count must be at least 1, because std::clamp needs its low
  // bound not above its high one.
  return Random::Int(std::clamp(centre - range, 0, count - 1), std::clamp(centre + range, 0, count - 1));
}

bool IsVase(Ref<GridItem> item) {
  return OneOf(item->theItemType, GridItemType::ScaryPot, GridItemType::ScaryPot_plant, GridItemType::ScaryPot_zombie);
}

void CatchInEnemyBlast(Ref<Zombie> zombie) {
  using enum ZombieType;
  if (zombie->isMindControlled) {
    zombie->Charred();
  } else if (Lawnf::TravelDebuff(Debuff::JackboxJump_spreads) && !zombie->beforeDying && !zombie->IsDying() &&
             OneOf(zombie->theZombieType, JackboxZombie, SuperJackboxZombie)) {
    // The successor comes first, so that the lawn is never taken for cleared.
    CreateZombie::SetZombie(zombie->theZombieRow, JackboxJumpZombie, zombie->Ground().x);
    zombie->Die(ZombieDeath::Removed);
  }
  if (zombie->theZombieType != UltimateJackboxZombie) return;
  // The gain stops at the maximum: 1000 of 4000 becomes 4000, not 4200.
  zombie->theHealth = std::min<float>(zombie->theHealth + kJackboxKingHeal, zombie->theMaxHealth);
  zombie->UpdateHealthText();
}

void PlaceEffect(Particle effect, Vec2 position) {
  // An effect without a template is passed over.
  if (const Template source = GameAPP::particlePrefab[effect]) source.Copy({Board::Instance->node, position});
}

}  // namespace

Ref<Plant> Lawnf::GetPlant(int theColumn, int theRow) { return PlantsIn(theColumn, theRow).First(); }

Ref<Plant> Lawnf::GetCertainPlant(int theColumn, int theRow, PlantType thePlantType) {
  return PlantsIn(theColumn, theRow).FirstWhere([=](Ref<Plant> plant) { return plant->thePlantType == thePlantType; });
}

RefList<Plant> Lawnf::Get1x1Plants(int theColumn, int theRow) {
  // This is a copy, so dropping the empty entries leaves the cell's own list as it was.
  RefList<Plant> plants = PlantsIn(theColumn, theRow);
  plants.RemoveEmpty();
  return plants;
}

RefList<Plant> Lawnf::Get3x3Plants(int theColumn, int theRow) {
  RefList<Plant> plants;
  for (int column = theColumn - 1; column <= theColumn + 1; ++column) {
    // Cells off the board add nothing, so around the corner cell (0, 0) only four cells count.
    for (int row = theRow - 1; row <= theRow + 1; ++row) AddAll(plants, PlantsIn(column, row));
  }
  return plants;
}

RefList<Plant> Lawnf::GetAllPlants() {
  RefList<Plant> plants = Board::Instance->plantArray;
  plants.RemoveEmpty();
  return plants;
}

Ref<Plant> Lawnf::FirstOfKind(PlantType thePlantType) {
  return Board::Instance->plantHead.FirstWhere([=](Ref<Plant> head) { return head->thePlantType == thePlantType; });
}

int Lawnf::GetPlantCount(PlantType theSeedType) {
  int count = 0;
  // Walks the kind's chain through its next links rather than searching the whole board.
  for (auto plant = FirstOfKind(theSeedType); plant; plant = plant->next) ++count;
  return count;
}

int Lawnf::GetScaryPotNum() { return Board::Instance->griditemArray.Where(IsVase).size(); }

Cell Lawnf::GetRandomBox() {
  return {Random::Below(Board::Instance->columnNum), Random::Below(Board::Instance->rowNum)};
}

Vec2 Lawnf::GetRandomGrid(int column, int row, int& Row, int columnRange, int rowRange) {
  const int chosen = RandomNear(column, columnRange, Board::Instance->columnNum);
  // Only the row is handed back as an index; the chosen column can be told only from the x
  // returned.
  Row = RandomNear(row, rowRange, Board::Instance->rowNum);
  return {Mouse::GetBoxXFromColumn(chosen), Mouse::GetBoxYFromRow(Row)};
}

RefList<Plant> Lawnf::GetMatchThreeConnect(Ref<Plant> plant) {
  RefList<Plant> run;
  for (const auto& line : {InLineWith(plant, {&Plant::SameLeft, &Plant::SameRight}),
                           InLineWith(plant, {&Plant::SameUpper, &Plant::SameLower})}) {
    // Each direction is judged by itself. One equal plant beside and one above make an L of three,
    // yet neither line reaches three and the result stays empty.
    if (line.size() + 1 < kShortestRun) continue;
    // The plant goes in once and first, even when both its row and its column qualify.
    if (run.empty()) run.Add(plant);
    AddAll(run, line);
  }
  return run;
}

void Lawnf::ExchangePlant(Ref<Plant> plant1, Ref<Plant> plant2) {
  if (!plant1 || !plant2) return;
  // Finds the cell from the plant's own column and row. Both plants must therefore leave their
  // lists before the swap and join again after it, or the wrong lists would be changed. The nodes
  // themselves are not moved here.
  const auto cellOf = [](Ref<Plant> plant) -> RefList<Plant>& {
    return Board::Instance->boxInfos[plant->thePlantColumn][plant->thePlantRow].plants;
  };
  cellOf(plant1).Remove(plant1);
  cellOf(plant2).Remove(plant2);
  std::swap(plant1->thePlantColumn, plant2->thePlantColumn);
  std::swap(plant1->thePlantRow, plant2->thePlantRow);
  cellOf(plant2).Add(plant2);
  cellOf(plant1).Add(plant1);
}

void Lawnf::ConnectPlant(int column) {
  const int rows = Board::Instance->rowNum;
  for (int row = 0; row < rows; ++row) {
    for (const auto plant : PlantsIn(column, row)) {
      // Old links go first over the whole column, so that the pairing below starts afresh and does
      // not keep links to plants that have moved or gone.
      if (plant->isConnected) plant->DisConnected();
    }
  }
  // Goes from the top and leaves out the last row, which has nothing below it. A plant whose
  // isConnected is already set starts no further pair.
  for (int row = 0; row < rows - 1; ++row) {
    for (const auto plant : PlantsIn(column, row)) {
      const Ref<Plant> lower = plant->isConnected ? nullptr : plant->SameLower();
      if (!lower) continue;
      plant->Connected(lower);
      lower->Connected(plant);
    }
  }
}

void Lawnf::ClearPlant(PlantType thePlantType) {
  // Works on the copy that GetAllPlants returns, so a death may change the board's array during
  // the loop.
  for (const auto plant : GetAllPlants()) {
    if (plant->thePlantType == thePlantType) plant->Die();
  }
}

Vec2 Lawnf::GetPlantPosition(int theColumn, int theRow, PlantType theSeedType, Vec2 pos) {
  constexpr float kStanding = 0.3f, kLift = 0.1f;
  // A position that is not practically zero overrides the cell and is lowered by 0.3. The default
  // {} means "use the cell", and so does a real position at the origin.
  if (pos.SquaredLength() >= 1e-10f) return {pos.x, pos.y - kStanding};
  const Board& board = *Board::Instance;
  Vec2 place = Mouse::CellGround(theColumn, theRow);
  if (board.boardTag.isRoof && theColumn <= kLastSlopedColumn && TypeMgr::DoubleBoxPlants(theSeedType))
    place.y += kLift;
  // A pot rests on the ground itself, so it returns before the standing height is added.
  if (TypeMgr::IsPot(theSeedType)) return place;
  const bool potted = board.HasCell(theColumn, theRow) && board.boxInfos[theColumn][theRow].potNum > 0;
  // The lifts add up: a DoubleBoxPlants kind in a potted cell of column 2 on a roof stands 0.1 +
  // 0.1 + 0.3 = 0.5 above the cell's ground, unless BigNut spares it the pot's lift.
  if (potted && !TypeMgr::BigNut(theSeedType)) place.y += kLift;
  return {place.x, place.y + kStanding};
}

Lob Lawnf::CalculateProjectileParameters(Vec2 A, float t1, Vec2 v1, float t2, Vec2 v2, float flightTime) {
  // The two sightings give the target's velocity: from x 5 at time 0 to x 4 at time 2 is -0.5.
  // Equal times would divide by zero, so the target then counts as standing still.
  return CalculateProjectileWithSpeed(A, t1 == t2 ? Vec2{} : (v2 - v1) / (t2 - t1), v2, flightTime);
}

Lob Lawnf::CalculateProjectileWithSpeed(Vec2 projetilePosition, Vec2 targetVelocity, Vec2 targetCurrentPosition,
                                        float flightTime) {
  // At least one fixed step, so that the divisions below stay finite for a flight time of zero or
  // less.
  const float t = std::max(flightTime, Clock::kFixedStep);
  const Vec2 straight = targetVelocity + (targetCurrentPosition - projetilePosition) / t;
  // In time t gravity pulls the shot down by g * t * t / 2, and the extra upward speed g * t / 2
  // makes up exactly that. For a still target 6 to the right at the same height and t = 2, the
  // launch is 3 across and g upward: it rises 2g, falls 2g and lands level.
  return {straight + Vec2{0, kLobGravity * t / 2}, kLobGravity};
}

void Lawnf::ZombieExplode(Vec2 position, bool isMindControlled, int theRow, DamageType damageType) {
  GameAPP::PlaySound(Sound::Explosion);
  ScreenShake::TriggerShake();
  PlaceEffect(Particle::BombJackbox, position);
  // The circle may touch colliders of rows further off, so the row is tested too: a blast in row 2
  // reaches rows 1 to 3.
  const auto inReach = [theRow](int row) { return std::abs(row - theRow) <= 1; };
  if (isMindControlled) {
    // Like every blast, one hit for each collider that it finds.
    for (const auto hit : Physics::OverlapCircle(position, kZombieBlastRadius, LayerMaskMgr::enemies)) {
      const auto zombie = hit->Get<Zombie>();
      if (zombie && inReach(zombie->theZombieRow) && !zombie->isMindControlled) zombie->Charred();
    }
    // A controlled zombie's blast ends here, so plants and vases are spared.
    return;
  }
  for (const auto hit : Physics::OverlapCircle(position, kZombieBlastRadius, LayerMaskMgr::struck)) {
    if (const auto plant = hit->Get<Plant>()) {
      // Caltrop plants are left out even when the circle finds them.
      if (inReach(plant->thePlantRow) && !plant->plantTag.caltropPlant)
        plant->TakeDamage(GameAPP::最大伤害, damageType);
    } else if (const auto zombie = hit->Get<Zombie>()) {
      if (inReach(zombie->theZombieRow)) CatchInEnemyBlast(zombie);
    } else if (const auto item = hit->Get<GridItem>()) {
      if (inReach(item->theItemRow) && IsVase(item) && !Board::Instance->boardTag.pvpScaryPot) item->OnHitted();
    }
  }
}

void Lawnf::SetZombieHealth(Ref<Zombie> zombie, float ratio) {
  // Scales the current values, so two calls with 0.5 leave a quarter.
  zombie->theHealth *= ratio;
  for (int* health : {&zombie->theMaxHealth, &zombie->theFirstArmorHealth, &zombie->theFirstArmorMaxHealth,
                      &zombie->theSecondArmorHealth, &zombie->theSecondArmorMaxHealth})
    *health = ToInt(*health * ratio);
}

bool Lawnf::ZombieWithIron(Ref<Zombie> zombie) {
  using enum ZombieType;
  using Worn = FirstArmorType;
  return OneOf(zombie->theFirstArmorType, Worn::Bucket, Worn::FootballHelmet, Worn::TallNutFootball, Worn::BucketNut) ||
         OneOf(zombie->theSecondArmorType, SecondArmorType::Door, SecondArmorType::Ladder) ||
         OneOf(zombie->theZombieType, SubmarineZombie, DriverZombie, SuperDriver, IronBallonZombie, IronGargantuar,
               IronRedGargantuar, MachineNutZombie, IronPeaZombie, IronBallonZombie2, SuperSubmarine, VantrelDriver,
               SuperMachineNutZombie, UltimateMachineNutZombie, UltimateKirovZombie, UltimateVantrelDriver);
}

Ref<Node> Lawnf::SetWaterSplat(Vec2 position, Vec2 scale, int row, std::optional<Vec2> dropsAt) {
  const auto splash = Place("Particle/Anim/Water/WaterSplashPrefab", {Board::Instance->node, position});
  splash->GetOrAdd<SortingGroup>()->sortingLayer = RowLayer(Row::Particle, row);
  splash->SetScale(scale);
  PlaceEffect(Particle::WaterSplats, dropsAt.value_or(position));
  return splash;
}

void Lawnf::SetAward(Vec2 position, bool killZombie) {
  constexpr float kMiddleOfView = 0.6f;
  const Ref<Board> board = Board::Instance;
  const Box view = Camera::Main()->ViewBox();
  // Keeps the trophy in the middle 60 percent of the view: with a view 10 wide centred on 0, a
  // death at x 7 puts it at 3.
  const Box middle = Box::Around(view.Center(), view.Size() * kMiddleOfView);
  const Vec2 place{std::clamp(position.x, middle.min.x, middle.max.x),
                   std::clamp(position.y, middle.min.y, middle.max.y)};
  Place("Board/Award/TrophyPrefab", {board->node, place});
  if (!killZombie) return;
  // Runs from the last slot down, so that a removal at the current slot does not shift those still
  // to come. Slots may be empty.
  for (int slot = board->zombieArray.size() - 1; slot >= 0; --slot) {
    if (const Ref<Zombie> zombie = board->zombieArray[slot]) zombie->Die();
  }
  board->allowSummonZombie = false;
}

RefList<Node> Lawnf::GetChilds(Ref<Node> root) {
  // The list grows while the loop walks it, which gives the root first and then the tree level by
  // level. This rests on RefList letting entries be added during the walk; a plain std::vector
  // would not.
  RefList<Node> nodes{root};
  for (const auto parent : nodes) {
    for (const auto child : parent->Children()) nodes.Add(child);
  }
  return nodes;
}

RefList<SpriteRenderer> Lawnf::GetSprites(Ref<Node> root) {
  RefList<SpriteRenderer> sprites;
  for (const auto part : GetChilds(root)) {
    if (const auto sprite = part->Get<SpriteRenderer>()) sprites.Add(sprite);
  }
  return sprites;
}

bool Lawnf::IsCurrentAnimationComplete(Ref<Animator> animator, int layer) {
  // The length test keeps a layer that plays no clip from counting as finished.
  return animator->NormalizedTime(layer) >= 1 && animator->CurrentLength(layer) > 0;
}
