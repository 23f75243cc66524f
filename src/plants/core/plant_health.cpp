// How a plant is hurt, healed, killed and crushed.

#include "app/ui_mgr.h"
#include "board/magnet_system.h"
#include "input/grid_item.h"
#include "plants/attack/potato_mine.h"
#include "plants/core/plant_kit.h"

namespace {

using enum PlantType;

// Divides a refund into suns; see LeaveRemains.
constexpr int kSunValue = 25;
constexpr int kCrushDamageToSpikes = 50;
constexpr float kFlatScale = 0.3f, kFlatSeconds = 3;

/// A plant that takes a hit for another, and how many times over.
struct Guard {
  // Empty when nobody steps in.
  Ref<Plant> plant;
  int factor = 1;
};

template <class... Kinds>
Ref<Plant> FirstOnCell(const Board& board, int column, int row, Kinds... kinds) {
  // Lets FindGuard scan around a plant at the edge without indexing outside the board.
  if (!board.HasCell(column, row)) return {};
  return board.boxInfos[column][row].plants.FirstWhere(
      [&](Ref<Plant> plant) { return OneOf(plant->thePlantType, kinds...); });
}

// The first match wins: with the buff, a tall nut in the same row at most one column away; then a
// machine nut in the surrounding 3 by 3 cells; then the head of the ObsidianJalapeno chain,
// wherever it stands. The scans include the plant's own cell, so a guard can find itself.
Guard FindGuard(const Board& board, int column, int row) {
  if (Lawnf::TravelUltimate(UltimateBuff::TallNut_guard)) {
    for (int x = column - 1; x <= column + 1; ++x) {
      if (const auto nut = FirstOnCell(board, x, row, UltimateTallNut, UltimatePotatoNut)) return {nut};
    }
  }
  for (int x = column - 1; x <= column + 1; ++x) {
    for (int y = row - 1; y <= row + 1; ++y) {
      const auto nut = FirstOnCell(board, x, y, MachineNut, SuperMachineNut);
      // A MachineNut pays double: a hit of 20 on its neighbour reaches it as 40.
      if (nut) return {nut, nut->thePlantType == MachineNut ? 2 : 1};
    }
  }
  return {board.plantHead.FirstWhere([](Ref<Plant> head) { return head->thePlantType == ObsidianJalapeno; })};
}

void DestroyColliders(Node& node) {
  for (const auto collider : node.GetAllInTree<Collider>()) Destroy(collider);
}

}  // namespace

// The shield is tested for the plant that was hit, before a guard is sought. Health is not clamped
// at zero here, and the subtraction saturates so that huge damage cannot wrap round.
void Plant::TakeDamage(int damage, DamageType damageType) {
  if (damageType == DamageType::JackboxExplode && ShieldedFromJackbox()) return;
  if (Instead(damage)) return;
  thePlantHealth = SaturatingSubtract(thePlantHealth, GetDamage(damage));
  UpdateHealthText();
}

// The plant itself is on the cell's list, so a shielding pumpkin also protects itself. The two
// ultimate pumpkins have no shield of their own and need a lender among the plants MagnetSystem
// returns for them.
bool Plant::ShieldedFromJackbox() const {
  const auto lendsShield = [](Ref<Plant> plant) { return OneOf(plant->thePlantType, IFVPumpkin, JackboxPumpkin); };
  for (const auto plant : CellPlants()) {
    if (lendsShield(plant) || plant->thePlantType == BigPumpkin) return true;
    const bool borrows = OneOf(plant->thePlantType, UltimatePumpkin, CherryUltimatePumpkin);
    if (borrows && MagnetSystem::GetPlants(plant).FirstWhere(lendsShield)) return true;
  }
  return false;
}

// Halving comes before tripling, and integer division makes the order count: 25 becomes 12 and
// then 36, whereas the reverse would give 37. The result is at least 1, so even a hit of 0 costs a
// point.
int Plant::GetDamage(int damage) {
  if (damage >= 1 && isConnected && Lawnf::TravelAdvanced(AdvancedBuff::Connect)) damage = std::max(1, damage / 2);
  if (timers[PlantTimer::MoreDamage] > 0) damage = SaturatingMultiply(damage, 3);
  return std::max(1, damage);
}

bool Plant::Instead(int theDamage) {
  const auto [guard, factor] = FindGuard(*board, thePlantColumn, thePlantRow);
  // A guard that finds itself takes the hit in person; without this test it would call itself
  // endlessly.
  if (!guard || guard == this) return false;
  // This goes through the guard's own TakeDamage, which looks for a guard again, so a hit can be
  // handed on further with the factors multiplying.
  guard->TakeDamage(SaturatingMultiply(theDamage, factor));
  guard->FlashOnce();
  return true;
}

void Plant::Recover(int health) {
  if (timers[PlantTimer::RecoverLess] > 0) return;
  const Ref<Zombie> thief = board->zombieHead.FirstWhere(
      [](Ref<Zombie> head) { return head->theZombieType == ZombieType::UltimateFootballZombie; });
  // While such a zombie is present the plant gains nothing, and the zombie is hurt by a tenth
  // instead: 300 gives 30, and 5 gives the minimum of 1.
  if (thief) return thief->TakeDamage(DmgType::Normal, std::max(1, health / 10));
  thePlantHealth = SaturatingAdd(thePlantHealth, health);
  LimHealth();
  Emit(Particle::Health, {0, 0.7f});
  UpdateHealthText();
  ReplaceSprite();
}

void Plant::LimHealth() { thePlantHealth = std::min(thePlantHealth, thePlantMaxHealth); }

void Plant::Die(DieReason reason) {
  // Flatten sets the same flag, so a plant dies once, whichever way comes first.
  if (std::exchange(dying, true)) return;
  LeaveGlove();
  if (reason == DieReason::Default) GiveSunInIZ();
  if (const auto ladder = GetLadder()) ladder->Die();
  // Comes before DieEvent, so the event finds the cell and the chain already without this plant.
  // The coordinates stay valid for the steps below.
  RemoveFromList();
  DieEvent(reason);
  MagnetSystem::MagnetSystemUpdate();
  CountInCell(-1);
  Lawnf::ConnectPlant(thePlantColumn);
  if (dieMeansLose && reason != DieReason::ByLevelUp) UIMgr::EnterLoseMenu();
  LeaveRemains(reason);

  if (reason != DieReason::BySteal) return Destroy(node);
  // The thief carries off the bare figure.
  Destroy(anim);
  Destroy(shadow);
  DestroyColliders(*node);
  // Removes just the plant component; the node lives on for the thief.
  Destroy(this);
}

void Plant::LeaveRemains(DieReason reason) {
  if (board->boardTag.isMatchThree) {
    // A plant can die in mid-fall, and Supply must not stack newcomers above it.
    board->fallingPlants[thePlantColumn].Remove(this);
    if (!OneOf(reason, DieReason::ByLevelUp, DieReason::ByMatchThree)) {
      GridItem::SetGridItem(thePlantColumn, thePlantRow, GridItemType::CraterNight);
    }
  }
  if (reason == DieReason::ByMix) {
    const int refund = board->boardTag.isHappyRandom ? Lawnf::GetUpgradedPlantCost(thePlantType, theLevel) : 0;
    // Whole suns only: a refund of 60 gives 60 / 25 = 2, and the remaining 10 are lost.
    for (int i = 0; i < refund / kSunValue; ++i) {
      CreateItem::SetCoin(thePlantColumn, thePlantRow, ItemType::NormalSun, {.freeSet = true});
    }
    return;
  }
  // A BigPumpkin stops here, so its own death, called for below, drops no second card.
  if (!plantTag.doubleBoxPlant || thePlantType == BigPumpkin) return;
  if (const auto pumpkin = GetPumpkin(); pumpkin && pumpkin->thePlantType == BigPumpkin) {
    pumpkin->Die();
    Lawnf::SetDroppedCard(Ground(), BigPumpkin);
  }
}

void Plant::LeaveGlove() {
  const Ref<Mouse> mouse = Mouse::Instance;
  // Acts only if the glove holds this very plant; the cursor is then emptied so that it keeps no
  // reference to a dead one.
  if (!mouse || mouse->thePlantOnGlove != this) return;
  Destroy(std::exchange(mouse->theItemOnMouse, nullptr));
  mouse->thePlantTypeOnMouse = Nothing;
  mouse->thePlantOnGlove = nullptr;
}

void Plant::GiveSunInIZ() {
  if (!board->isIZ || board->isEveStarted || OneOf(thePlantType, PlantType::PotatoMine, Pot)) return;
  const int suns = thePlantType == SunFlower ? 8 : thePlantType == TwinFlower ? 12 : board->izDropCount;
  for (int i = 0; i < suns; ++i) {
    CreateItem::SetCoin(thePlantColumn, thePlantRow, ItemType::NormalSun, {.freeSet = true});
  }
}

void Plant::Crashed(int level, std::optional<Sound> soundID, Ref<Zombie> zombie) {
  // A second crush, or one on a plant already dying, does nothing.
  if (isCrashed || dying || plantTag.flyingPlant) return;
  isCrashed = true;
  const bool byBoss = zombie && OneOf(zombie->theZombieType, ZombieType::ZombieBoss, ZombieType::ZombieBoss2);

  // An instant plant goes off early, by the event that its own clip would have sent.
  switch (thePlantType) {
    case CherryBomb:
    case SunBomb:
    case Jalapeno: return SendEvent(*node, "AnimExplode");
    case DoomShroom:
    case SuperHypnoDoom:
    case IceDoom: SendEvent(*node, "AnimExplode"); return Die();
    case IceShroom: board->CreateFreeze(Ground()); return Die();
    // The enumerator is qualified because a class of the same name exists, which is also why the
    // class is written with `class ::` below.
    case PlantType::PotatoMine:
    case PeaMine:
    case SunMine:
      if (const auto mine = node->Get<class ::PotatoMine>(); mine && mine->isAready) return mine->Explode();
      // A mine that isn't ready is flattened like an ordinary plant.
      break;
    case CherryNut:
    case PotatoNut:
    case PotatoChomper:
    case SuperTorch:
    case JalaTorch: return Die();
    case Squash:
    case Tanglekelp:
    case Jalakelp:
    case Squashkelp:
    case Threekelp:
    case JalaSquash:
    case FireSquash:
    case SuperKelp:
      // Anything but a boss leaves these unharmed; a boss flattens them.
      if (!byBoss) return;
      break;
    case ObsidianSpike:
    case SpikeRock:
    case IceSpikeRock:
    case FireSpikeRock:
      if (!byBoss) return TakeDamage(kCrushDamageToSpikes);
      break;
    default: break;
  }
  Flatten(soundID);
}

void Plant::Flatten(std::optional<Sound> soundID) {
  // Must come before dying is set, or Die would return at once and leave the plant on the board.
  if (board->IsWater(thePlantColumn, thePlantRow)) return Die();
  // This is its death too: a blow later in the same frame must not take it off the board again.
  dying = true;
  GiveSunInIZ();
  Destroy(anim);
  node->SetScale({node->Scale().x, node->Scale().y * kFlatScale});
  // A plant in a pot lies 0.1 higher than the ground; the pot itself does not.
  const bool inPot = !plantTag.potPlant && board->boxInfos[thePlantColumn][thePlantRow].potNum > 0;
  AdjustPositionY(Mouse::GetLandY(Ground().x, thePlantRow) + (inPot ? 0.1f : 0));
  shadow->SetActive(false);

  LeaveGlove();
  RemoveFromList();
  Lawnf::ConnectPlant(thePlantColumn);
  MagnetSystem::MagnetSystemUpdate();
  CountInCell(-1);
  DestroyColliders(*node);
  node->GetOrAdd<SortingGroup>();
  if (soundID) GameAPP::PlaySound(*soundID, 0.3f);
  if (const auto ladder = GetLadder()) ladder->Die();
  if (dieMeansLose) UIMgr::EnterLoseMenu();
  DieEvent(DieReason::Default);
  // The flat figure stays for 3 seconds, while the plant component goes now.
  Destroy(node, kFlatSeconds);
  Destroy(this);
}
