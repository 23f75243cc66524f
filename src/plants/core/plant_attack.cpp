// How a plant finds its target and fires, and what makes it stronger: links, levels and items.

#include "app/plant_data.h"
#include "input/bucket.h"
#include "input/in_game_text.h"
#include "plants/core/plant_kit.h"
#include "side/custom_plant_manager.h"

namespace {

using enum PlantType;

/// In the middle of a leap, under the ground or high above it.
bool OutOfReach(ZombieStatus status) {
  using enum ZombieStatus;
  // Flying and swimming zombies are not listed, since whether those can be hit depends on the
  // attacker; the callers test for them.
  return OneOf(status, Pol_jump, Dolphinrider_jump, Miner_digging, Imp_fly, Polo_bigJump, Boss, Bungi_wating,
               Bungi_down, Bungi_up);
}

// Custom kinds have their own table; one without an entry there falls back to the damage of one
// pea.
int BaseDamage(PlantType kind) {
  if (!TypeMgr::IsCustomPlant(kind)) return PlantDataLoader::Of(kind).attackDamage;
  const auto custom = CustomPlantManager::GetPlantData(kind);
  return custom ? custom->theAttackDamage : GameStrategy::OnePeaDamage;
}

// What a level gives: a factor on the data table's health, an addend to the damage factor of 1,
// and an icon.
struct Rank {
  int healthFactor = 1;
  float damageAdder = 0;
  std::optional<ItemType> badge;
};
constexpr int kTopLevel = 3;
// Indexed by level. For a base damage of 20 the adders 4, 9 and 14 make 100, 200 and 300, if
// nothing else adds to it.
constexpr Table<Rank, kTopLevel + 1> kRanks{
    {{}, {1, 4, ItemType::EliteIcon}, {3, 9, ItemType::EpicIcon}, {5, 14, ItemType::UltimateIcon}}};

struct ItemRecipe {
  PlantType plant;
  BucketType item;
  PlantType result;
};
// Both plant and item must match. A result can be the start of another recipe: MagnetFume with a
// Bucket becomes IronFume, which with a Helmet becomes HelmetFume.
constexpr ItemRecipe kItemRecipes[] = {
    {Peashooter, BucketType::Bucket, IronPea},
    {WallNut, BucketType::Bucket, IronNut},
    {WallNut, BucketType::Machine, MachineNut},
    {WallNut, BucketType::SuperMachine, SuperMachineNut},
    {PeaPuff, BucketType::Bucket, IronPuff},
    {TallNut, BucketType::Helmet, TallNutFootball},
    {MagnetPumpkin, BucketType::Bucket, IronPumpkin},
    {MagnetPumpkin, BucketType::Jackbox, JackboxPumpkin},
    {MagnetPumpkin, BucketType::Pickaxe, PickaxePumpkin},
    {MagnetStar, BucketType::Bucket, IronStar},
    {MagnetStar, BucketType::Jackbox, JackboxStar},
    {MagnetStar, BucketType::Pickaxe, PickaxeStar},
    {MagnetFume, BucketType::Bucket, IronFume},
    {IronFume, BucketType::Helmet, HelmetFume},
};

/// The health that an item with no recipe gives it; 0 if it refuses the item.
int RepairByItem(const Plant& plant) {
  constexpr int kRepair = 500;
  const PlantType kind = plant.thePlantType;
  if (kind == SuperMachineNut) return plant.thePlantMaxHealth;
  // These two refuse an item at full health, so it isn't wasted; the metal kinds below take it
  // even then. Which item it is plays no part.
  if (OneOf(kind, MagnetPumpkin, MagnetStar)) return plant.thePlantHealth < plant.thePlantMaxHealth ? kRepair : 0;
  const bool metal =
      OneOf(kind, IronFume, IFVPumpkin, IronPea, TallNutFootball, IronNut, JackboxStar, PickaxeStar, IronStar,
            IronPumpkin, JackboxPumpkin, PickaxePumpkin, MachineNut, IronPuff, HelmetFume, BigPumpkin);
  return metal ? kRepair : 0;
}

}  // namespace

void Plant::PlantShootUpdate() {
  thePlantAttackCountDown -= Clock::Delta();
  if (thePlantAttackCountDown >= 0) return;
  // Restarted before the search, so a plant that finds nothing looks again only after another
  // interval, not on the next frame.
  thePlantAttackCountDown = thePlantAttackInterval * GameAPP::Error_Value();
  if (Shootable()) anim->SetTrigger("shoot");
}

// Stops at the first success, so the cells of the neighbouring rows are scanned only when no
// zombie or boss was found.
bool Plant::Shootable() { return SearchZombie() || SearchBoss() || SearchGoldMagnet(); }

// The bounds are strict: a zombie level with the plant, or exactly at the limit of its view,
// doesn't count. Rows are left to the caller.
bool Plant::IsAhead(Ref<Zombie> zombie, float reach) const {
  const float x = zombie->Ground().x, own = Ground().x;
  return x > own && x < vision && x < own + reach;
}

// Takes the first match in the order of zombieArray, which need not be the nearest. The caller's
// test runs first, before the checks on view and state.
Ref<Zombie> Plant::FindTarget(const std::function<bool(Ref<Zombie>)>& test) {
  return board->zombieArray.FirstWhere(
      [&](Ref<Zombie> zombie) { return test(zombie) && zombie->Ground().x < vision && SearchUniqueZombie(zombie); });
}

Ref<Zombie> Plant::SearchZombie() {
  return FindTarget([this](Ref<Zombie> zombie) { return zombie->theZombieRow == thePlantRow && IsAhead(zombie); });
}

// A boss counts from any row and at any distance, and skips SearchUniqueZombie. It is passed over
// only while its status is Boss.
Ref<Zombie> Plant::SearchBoss() {
  return board->zombieArray.FirstWhere([](Ref<Zombie> zombie) {
    return OneOf(zombie->theZombieType, ZombieType::ZombieBoss, ZombieType::ZombieBoss2) &&
           zombie->theStatus != ZombieStatus::Boss;
  });
}

bool Plant::SearchUniqueZombie(Ref<Zombie> zombie) {
  if (!zombie || zombie->isMindControlled || zombie->IsDying() || OutOfReach(zombie->theStatus)) return false;
  const bool flying = zombie->theStatus == ZombieStatus::Flying;
  const bool submerged = zombie->theStatus == ZombieStatus::Snokle_inWater;
  // These kinds can take a submerged zombie, but not a flying one or one already marked
  // beforeDying.
  if (OneOf(thePlantType, Squash, Squalour, Squashkelp, JalaSquash, FireSquash) || TypeMgr::IsTangkelp(thePlantType)) {
    return !zombie->beforeDying && !flying;
  }
  // The reverse of the group above: flying zombies can be hit, submerged ones can't.
  if (OneOf(thePlantType, Cactus, EndoFlameGirl, SeaCactus)) return !submerged;
  if (thePlantType == PeaNut) return !flying;
  // Needs a collider on its target; when there is one, the common rule below still applies.
  if (thePlantType == CherryMagnet && !zombie->col) return false;
  return !submerged && !flying;
}

// Takes no account of the attacker's kind and, unlike SearchUniqueZombie, doesn't ask whether the
// zombie is dying.
bool Plant::AttackLandZombie(Ref<Zombie> zombie) {
  return zombie && !zombie->isMindControlled && !OutOfReach(zombie->theStatus) &&
         !OneOf(zombie->theStatus, ZombieStatus::Snokle_inWater, ZombieStatus::Flying);
}

bool Plant::SearchGoldMagnet() {
  const auto attracts = [](Ref<Plant> plant) { return plant->theStatus == PlantStatus::GoldMagnet_attrack; };
  for (const int row : {thePlantRow + 1, thePlantRow - 1}) {
    // HasCell also fails for a row off the board, so on an edge row the loop for the missing
    // neighbour ends at once.
    for (int column = 0; board->HasCell(column, row); ++column) {
      if (board->boxInfos[column][row].plants.FirstWhere(attracts)) return true;
    }
  }
  return false;
}

Ref<Bullet> Plant::Fire(const Shot& shot) const {
  const Ref<Bullet> bullet = CreateBullet::SetBullet(shot.from, shot.row.value_or(thePlantRow), shot.type, shot.way);
  bullet->theBulletDamage = shot.damage.value_or(attackDamage);
  // An empty sound equals no value and fails the next test too, so the shot is silent.
  if (shot.sound == Sound::Throw) {
    GameAPP::PlayOneOf(Sound::Throw, Sound::Throw2);
  } else if (shot.sound) {
    GameAPP::PlaySound(*shot.sound);
  }
  return bullet;
}

// Only tests the cooldown and doesn't start it. The caller must set flashCountDown itself, as
// SuperSkill does, or the skill can be used again at once.
bool Plant::BeginSuperSkill() {
  if (flashCountDown > 0) return false;
  Emit(Particle::SuperKillEffect, {0, 0.75f});
  Recover(thePlantMaxHealth);
  GameAPP::PlaySound(Sound::Prize);
  return true;
}

bool Plant::SuperSkill() {
  if (!BeginSuperSkill()) return false;
  anim->SetTrigger("super");
  // Serves as both the two-second pulse in FlashUpdate and the cooldown that BeginSuperSkill
  // checks.
  flashCountDown = 2;
  return true;
}

// Sets one slot and works the damage out afresh from the base, so repeated calls don't pile up.
// Base 20 with a level adder of 4 and a link of 0.5 gives 5.5 * 20 = 110. Any value written
// straight to attackDamage is lost here. The parameter hides the member of the same name, so the
// base is that of the kind passed in.
void Plant::AdjustDamage(PlantDamageAdder index, float value, PlantType thePlantType) {
  attackAdder[index] = value;
  float factor = 1;
  for (const float adder : attackAdder) factor += adder;
  attackDamage = ToInt(factor * BaseDamage(thePlantType));
}

void Plant::Connected(Ref<Plant> plant) {
  connectPlant = plant;
  isConnected = true;
  if (Lawnf::TravelAdvanced(AdvancedBuff::Connect)) AdjustDamage(PlantDamageAdder::Connect, 0.5f, thePlantType);
}

void Plant::DisConnected() {
  isConnected = false;
  connectPlant = nullptr;
  // Clears the slot whether or not the buff had filled it.
  AdjustDamage(PlantDamageAdder::Connect, 0, thePlantType);
}

void Plant::UpdateMagnetCount(int count) {
  constexpr int kGreatNetwork = 50;
  magnetCount = count;
  if (count >= kGreatNetwork) AchievementManager::UnlockAchievement(Achievement::MagnetShroom2);
}

// Refuses a level above 3, or a plant already at 3. A free upgrade skips the price, the sound and
// the splash, but is otherwise the same.
bool Plant::Upgrade(int targetLevel, bool free) {
  if (targetLevel > kTopLevel || theLevel >= kTopLevel) return false;
  if (!free) {
    const int cost = Lawnf::GetPlantUpgradeCost(thePlantType, targetLevel);
    // Checked before anything changes, so a refusal leaves both the plant and the sun as they
    // were.
    if (board->theSun < cost) {
      InGameText::Show(fmt::format("升级植物需要消耗{}阳光", cost), 3);
      return false;
    }
    board->UseSun(cost);
    GameAPP::PlaySound(Sound::Diamond);
    Emit(Particle::PrizeSplat, {0, 0.5f});
  }

  theLevel = targetLevel;
  const Rank& rank = kRanks[std::max(0, targetLevel)];
  const auto* row = PlantDataLoader::Find(thePlantType);
  // Multiplies the table's health, not the current maximum, so levels don't compound: 300 becomes
  // 900 at level 2 and 1500 at level 3. The product stops at the limit instead of overflowing. A
  // kind with no row keeps its maximum.
  if (row) thePlantMaxHealth = SaturatingMultiply(row->最大生命值, rank.healthFactor);
  thePlantHealth = thePlantMaxHealth;
  AdjustDamage(PlantDamageAdder::Level, rank.damageAdder, thePlantType);
  Recover(thePlantMaxHealth);
  if (rank.badge) {
    // The old badge goes first, so that only one is shown.
    Destroy(levelIcon);
    levelIcon = GameAPP::itemPrefab[*rank.badge].Copy({.parent = node, .at = Ground() + Vec2{0.5f, 0}});
    if (plantTag.puffPlant) levelIcon->SetScale(levelIcon->Scale() / 2);
  }
  // Comes last, so a kind's override sees the new level, health, damage and badge.
  UpgradeEvent(theLevel);
  return true;
}

// A recipe goes before a repair: a Bucket turns a Peashooter into an IronPea, but on an IronPea it
// restores 500 health. False means the item was refused and is still there.
bool Plant::UseItem(BucketType type, Ref<Bucket> bucket) {
  if (dying) return false;
  const auto recipe = std::ranges::find_if(
      kItemRecipes, [&](const ItemRecipe& known) { return known.plant == thePlantType && known.item == type; });
  if (recipe != std::end(kItemRecipes)) {
    Die();
    // Forced, since the cell may no longer take a new plant: ice may have reached it, or its pot may be gone.
    CreatePlant::SetPlant(thePlantColumn, thePlantRow, recipe->result, {.isFreeSet = true});
  } else if (const int repair = RepairByItem(*this); repair > 0) {
    Recover(repair);
  } else {
    return false;
  }
  // The type alone decides the effect, so a caller may pass no bucket; one that is given is used
  // up.
  if (bucket) Destroy(bucket->node);
  return true;
}
