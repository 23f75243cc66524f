// The board's share of match-three, the happy-random and single-plant games, the sandbox and wheat.

#include "app/game_app.h"
#include "app/plant_data.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "board/magnet_system.h"
#include "board/type_mgr.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "input/card_ui.h"
#include "input/in_game_text.h"
#include "input/in_game_ui_mgr.h"
#include "input/mouse.h"
#include "modes/single_buff_manager.h"
#include "plants/core/create_plant.h"
#include "plants/core/plant.h"
#include "plants/core/present.h"

namespace {

using enum PlantType;

// SetMatchThreePlant() fills columns 0 to 8 whatever columnNum says, while the number of rows
// follows rowNum.
constexpr int kMatchColumns = 9;
constexpr float kMatchDropHeight = 10;
constexpr float kTipInterval = 7.5f, kTipFlash = 3;
// After a check that finds no move, the refill comes 3 later and the next check 10 later, so the
// new plants have about 7 to fall before the board is judged again.
constexpr float kCheckAfterMove = 3, kCheckAfterRefill = 10, kRefillDelay = 3;

constexpr int kFirstHappySlot = 10, kHappySlots = 4;
constexpr float kHappyDealInterval = 90, kLateHappyDealInterval = 60;
constexpr int kLateHappyWave = 60;
constexpr float kHappyHealInterval = 10;
constexpr int kHappyHeal = 200;

constexpr float kPresentInterval = 60;
// The sandbox picks its rear ultimates below 1000 and wheat picks from 1000 up, so the two ranges
// do not overlap.
constexpr int kFirstFusion = 1000, kLastSandboxColumn = 4;

/// True in the frame in which the timer falls below 0.
bool RunsOut(float& timer) { return (timer -= Clock::Delta()) < 0; }

/// The run that swapping the two would make. They are back in their cells afterwards.
RefList<Plant> RunAfterSwap(Ref<Plant> plant, Ref<Plant> neighbour) {
  // The run around the first plant is preferred, and the second is asked only when there is none.
  // The neighbour is null when its cell is empty, hence the test before its run is looked up.
  Lawnf::ExchangePlant(plant, neighbour);
  RefList<Plant> run = Lawnf::GetMatchThreeConnect(plant);
  if (run.empty() && neighbour) run = Lawnf::GetMatchThreeConnect(neighbour);
  // The same call undoes the swap. It has to run on every path, so there is no early return above
  // it.
  Lawnf::ExchangePlant(plant, neighbour);
  return run;
}

void OpenPresent(Ref<Plant> present, Ref<Plant> finder) {
  constexpr int kFullHealth = -1;
  // Place and row are read before Die(), as the buff, the sound and the splat come after the
  // present is gone.
  const Vec2 place = present->Ground() + Vec2{0, 0.5f};
  const int row = present->thePlantRow;
  present->Die();
  // A roll of -1 is the full heal, and any other number is used directly as a BuffType.
  const int roll = Random::Int(kFullHealth, static_cast<int>(SingleBuffManager::BuffType::BigStar));
  if (roll == kFullHealth) {
    finder->Recover(finder->thePlantMaxHealth);
    InGameText::Show("植物血量已满", 5);
  } else {
    SingleBuffManager::AddNewBuff(SingleBuffManager::BuffType{roll}, place, row);
  }
  GameAPP::PlaySound(Sound::Prize);
  CreateParticle::SetParticle(Particle::PrizeSplat, place, row);
}

/// What the sandbox plants: ultimates in front, and lesser kinds behind them.
struct EveManager {
  static std::optional<PlantType> GetPlantType(int theColumn) {
    if (theColumn <= 2) {
      return Random::Pick({CherryGatling, SuperCherryShooter, SnowGatling, GatlingPuff, IronPuff,     SuperChomper,
                           SuperFume,     WinterMelon,        FireMelon,   SuperStar,   BigGatling,   SuperMelon,
                           SuperUmbrella, Hamburger,          SniperPea,   FireSniper,  SuperGatling, SuperSnowGatling,
                           HelmetFume,    SuperHypno,         HypnoNut,    FireCattail, IceCattail});
    }
    // From column 3 on, the choice is among the ultimates up to 999, less the kinds struck out
    // below. In column 4 two-cell plants go as well, since they would reach into column 5.
    List<PlantType> kinds = Lawnf::KindsWithTemplate(GameAPP::ultimatePlantStartID, kFirstFusion - 1);
    std::erase_if(kinds, [&](PlantType kind) {
      return OneOf(kind, UltimatePumpkin, UltimateFly, UltimateCannon, AshThreePeater, UltimateBlover,
                   CherryUltimatePumpkin, SuperHypnoDoom, GatlingDoomScaredy, IFVPumpkin, SolarPot, GoldHypnoDoom) ||
             (theColumn == kLastSandboxColumn && TypeMgr::DoubleBoxPlants(kind));
    });
    return kinds.empty() ? std::nullopt : std::optional(Random::Pick(kinds));
  }
};

void FillSandboxCell(int column, int row) {
  const auto reachesHere = [](Ref<Plant> plant) { return plant->plantTag.doubleBoxPlant; };
  // A two-cell plant in the column to the left already covers this cell. This only works if the
  // columns of a row are filled from left to right.
  if (Lawnf::Get1x1Plants(column - 1, row).FirstWhere(reachesHere)) return;
  const auto kind = EveManager::GetPlantType(column);
  if (!kind) return;
  // Puffs stand three to a cell, other kinds alone.
  for (int left = TypeMgr::IsPuff(*kind) ? 3 : 1; left > 0; --left) {
    const auto plant = CreatePlant::SetPlant(column, row, *kind, {.isFreeSet = true});
    if (!plant || kind != Hamburger) continue;
    // The stage is set before InitPlant() and the health is copied after it, so the plant starts
    // with whatever maximum holds at the end.
    plant->thePlantStage = 3;
    plant->InitPlant();
    plant->thePlantHealth = plant->thePlantMaxHealth;
  }
}

Ref<Plant> RipenWheat(int column, int row) {
  List<PlantType> kinds = Lawnf::KindsWithTemplate(kFirstFusion);
  std::erase_if(kinds, Board::WheatLimit);
  if (kinds.empty()) return {};
  const PlantType kind = Random::Pick(kinds);
  const auto plant = CreatePlant::SetPlant(column, row, kind);
  // Where the plant cannot stand, its card is dropped on the cell instead. The caller still gets
  // null, the same as when no kind was left to pick.
  if (!plant) Lawnf::SetDroppedCard(Mouse::CellGround(column, row), kind);
  return plant;
}

}  // namespace

PlantType Board::GetMatchThreePlant() {
  static const std::vector<PlantType> chains[] = {
      {Peashooter, Cherryshooter, SuperCherryShooter},
      {Chomper, NutChomper, SuperChomper},
      {MagnetStar, SuperStar},
      {FumeShroom, IceFumeShroom, SuperFume},
      {Cornpult, CornMelon, SuperMelon},
      {Magnetshroom, LanternMagnet},
  };
  const auto chain = Random::Pick(chains);
  // Finds the first kind of the chain that has not been upgraded yet. The search stops short of
  // the last kind, so a chain with everything before it upgraded yields that last one and the
  // result can be dereferenced. With only Peashooter upgraded, the first chain gives
  // Cherryshooter.
  return *std::find_if(chain.begin(), chain.end() - 1,
                       [this](PlantType kind) { return !upgradedTypes.contains(kind); });
}

void Board::SetMatchThreePlant() {
  for (int column = 0; column < kMatchColumns; ++column) {
    for (int row = 0; row < rowNum; ++row) {
      const auto plant = CreatePlant::SetPlant(column, row, GetMatchThreePlant(), {.withEffect = false});
      if (!plant) continue;
      // The plant already belongs to its cell; only its node starts 10 higher and falls into
      // place.
      plant->node->Move({0, kMatchDropHeight});
      plant->falling = true;
    }
  }
}

void Board::RefrashMatchThreePlant() {
  for (const auto plant : Lawnf::GetAllPlants()) plant->Die(DieReason::ByMatchThree);
  SetMatchThreePlant();
}

void Board::MatchThreeUpdate() {
  // Both timers run down every frame, whether or not the other one is due.
  const bool checkDue = RunsOut(matchThreeTimer);
  bool tipDue = RunsOut(tipTime);
  if (tipDue) tipTime = kTipInterval;
  bool canMove = false;
  // A run can break up before it lands, and its plants must then be free to swap again.
  for (const auto plant : plantArray) plant->waitingDestory = false;
  // The marks were cleared in a loop of their own because a run also marks plants further on in
  // plantArray, and clearing them here would wipe those marks again.
  for (const auto plant : plantArray) {
    for (const auto matched : Lawnf::GetMatchThreeConnect(plant)) matched->waitingDestory = true;
    if ((tipDue || checkDue) && CheckMatch(plant, tipDue)) {
      canMove = true;
      // One tip at a time: once a run is lit, the remaining plants are searched only if a check is
      // due, and then without lighting anything.
      tipDue = false;
    }
  }
  if (!checkDue) return;
  matchThreeTimer = canMove ? kCheckAfterMove : kCheckAfterRefill;
  if (canMove) return;
  InGameText::Show("没有配对的植物了", 5);
  After(kRefillDelay, [this] { RefrashMatchThreePlant(); });
}

bool Board::CheckMatch(Ref<Plant> plant, bool tip) {
  const int column = plant->thePlantColumn, row = plant->thePlantRow;
  // Trying the next column and the next row is enough for a pair of plants, since the plant on the
  // other side tries the same swap from its own cell.
  for (const Cell other : {Cell{column + 1, row}, Cell{column, row + 1}}) {
    if (!HasCell(other.column, other.row)) continue;
    const RefList<Plant> run = RunAfterSwap(plant, Lawnf::GetPlant(other.column, other.row));
    if (run.empty()) continue;
    if (tip) HeighLightPlant(run);
    return true;
  }
  return false;
}

void Board::HeighLightPlant(const RefList<Plant>& plants) {
  for (const auto plant : plants) plant->flashCountDown = kTipFlash;
}

void Board::HappyRandomUpdate() {
  if (RunsOut(happyRecoverTimer)) {
    happyRecoverTimer = kHappyHealInterval;
    for (const auto plant : plantArray) {
      // Only plants of level 3 and above are healed.
      if (plant->theLevel > 2) plant->Recover(kHappyHeal);
    }
  }
  // Up to a progress of 0.3 the adder keeps its value; beyond that it is ten times the progress,
  // so 0.5 gives 5.
  if (WaveProgress() > 0.3f) zombieHealthAdder = 10 * WaveProgress();
  if (!RunsOut(happyRandomCardTimer)) return;
  // The flag is still unset at the first deal, so that one is followed by 90 even at a late wave.
  // Later deals take 60 from wave 60 on.
  happyRandomCardTimer = happyRandomCard && theWave >= kLateHappyWave ? kLateHappyDealInterval : kHappyDealInterval;
  happyRandomCard = true;
  RefreshHappyRandomCards();
}

void Board::RefreshHappyRandomCards() {
  for (int slot = kFirstHappySlot; slot < kFirstHappySlot + kHappySlots; ++slot) {
    // The slot is nulled before its card is destroyed, so the bank holds no dead card when the new
    // one is added. An empty slot gets a new card too.
    if (const auto card = std::exchange(InGameUIMgr::Instance->cardOnBank[slot], nullptr)) Destroy(card->node);
    GetHappyRandomCard();
  }
}

void Board::GetHappyRandomCard() {
  const PlantType kind = Lawnf::GetHappyRandomPlantType();
  const auto card = Lawnf::CreateCard(kind, {5, 15});
  InGameUIMgr::Instance->AddCardToBank(card, true);
  const int level = Lawnf::GetRandomPlantLevel();
  card->SetLevel(level);
  // A kind priced 100 at level 2 with an upgrade cost of 50 comes to 100 + 200 + 50 + 600 = 950.
  card->theSeedCost = PlantDataLoader::Of(kind).价格 + 100 * level + Lawnf::GetUpgradedPlantCost(kind, level) + 600;
}

void Board::ControledPlantUpdate() {
  static constexpr std::pair<Key, Cell> kSteps[] = {
      {Key::W, {0, -1}}, {Key::A, {-1, 0}}, {Key::S, {0, 1}}, {Key::D, {1, 0}}};
  for (const auto& [key, step] : kSteps) {
    if (!Input::KeyDown(key)) continue;
    MoveControlPlant(step);
    // One step per frame: with several keys down the first in the table wins, so W goes before A,
    // S and D.
    break;
  }
  if (!boardTag.isSingle) return;
  // The cell is searched every frame, not just after a step, so a present that appears under the
  // plant is opened as well.
  for (const auto plant : Lawnf::Get1x1Plants(controledPlant->thePlantColumn, controledPlant->thePlantRow)) {
    if (plant->thePlantType == PlantType::Present) OpenPresent(plant, controledPlant);
  }
}

void Board::MoveControlPlant(Cell step) {
  const Ref<Plant> plant = controledPlant;
  // A dead plant has left the cell lists, and must not come back into them.
  if (plant->dying || plant->GetLadder()) return;
  // These are references: changing them moves the plant itself, and the ConnectPlant() call at the
  // end gets the new column.
  int &column = plant->thePlantColumn, &row = plant->thePlantRow;
  Lawnf::ConnectPlant(column);
  // At the edge it stays, but it still goes to the back of its cell's list.
  boxInfos[column][row].plants.Remove(plant);
  if (HasCell(column + step.column, row + step.row)) {
    column += step.column;
    row += step.row;
  }
  boxInfos[column][row].plants.Add(plant);
  MagnetSystem::MagnetSystemUpdate();
  Lawnf::ConnectPlant(column);
}

void Board::SinglePresentUpdate() {
  if (!RunsOut(randomPresentTime)) return;
  randomPresentTime = kPresentInterval;
  CreateRandomPresent();
}

void Board::CreateRandomPresent() {
  List<Cell> free;
  for (int column = 0; column < columnNum; ++column) {
    for (int row = 0; row < rowNum; ++row) {
      if (!Lawnf::GetPlant(column, row)) free.push_back({column, row});
    }
  }
  // On a full board this turn is lost, and the next try comes after another whole interval.
  if (free.empty()) return;
  const Cell cell = Random::Pick(free);
  const auto present = CreatePlant::SetPlant(cell.column, cell.row, PlantType::Present, {.isFreeSet = true});
  if (!present) return;
  // Colliders are removed from the present and its child nodes. ControledPlantUpdate() finds it by
  // its cell, so it can still be opened.
  for (const auto collider : present->node->GetAllInTree<Collider>()) Destroy(collider);
  if (const auto box = present.As<::Present>()) box->buff = true;
  InGameText::Show("随机道具箱已刷新", 5);
}

// Only the wheat path returns its plant. The sandbox path returns null even when it has planted
// something.
Ref<Plant> Board::SetEvePlants(int theColumn, int theRow, bool fromWheat) {
  if (fromWheat) return RipenWheat(theColumn, theRow);
  FillSandboxCell(theColumn, theRow);
  return {};
}

// True means the kind is barred from wheat: RipenWheat() erases whatever this accepts.
bool Board::WheatLimit(PlantType plantType) {
  return TypeMgr::IsPuff(plantType) || TypeMgr::IsPot(plantType) || TypeMgr::FlyingPlants(plantType) ||
         TypeMgr::IsPumpkin(plantType) || TypeMgr::IsWaterPlant(plantType) ||
         OneOf(plantType, SniperPea, SuperMachineNut, SuperSnowGatling, FireSniper, SuperGatling);
}
