/*
 * Resolves one blast, from either side, in a single pass on the first frame. FirstFrame settles
 * the damage and the bomb type, then takes one of two paths. Explode heals blast-eating plants and
 * chars or wounds hostile zombies; ZombieExplode hurts the struck plant and its neighbours, then
 * wounds charmed zombies in range. Both share Wound, and most row checks go through Reaches, which
 * compares with bombRow.
 */
#include "plants/attack/bomb_cherry.h"

#include "app/game_app.h"
#include "board/aoe_damage.h"
#include "board/board.h"
#include "board/create_item.h"
#include "board/lawnf.h"
#include "board/magnet_system.h"
#include "board/type_mgr.h"
#include "engine/physics/physics.h"
#include "input/grid_item.h"
#include "plants/core/plant.h"
#include "side/achievement_manager.h"
#include "zombies/core/zombie.h"

namespace {

constexpr float kRadius = 2, kShotRadius = 1.5f;
constexpr int kHealing = 1000, kSmallHealing = 100, kHealingFromZombie = 200;
constexpr int kBalancedDamage = 80;
constexpr int kSunsForAchievement = 10, kKillsForAchievement = 5;
constexpr int kHardestDifficulty = 5;

// Used in three ways: such plants heal from a friendly blast, heal from a zombie's, and, when they
// are the pumpkin around another plant, keep a zombie's blast off it.
bool FeedsOnBlasts(PlantType type) {
  using enum PlantType;
  return OneOf(type, UltimateChomper, CherryUltimatePumpkin, CherryNut, CherryPumpkin, BigPumpkin);
}

// A zombie's blast passes these by completely, with no damage, healing or flash.
bool EscapesBlasts(PlantType type) {
  return TypeMgr::IsCaltrop(type) || TypeMgr::FlyingPlants(type) ||
         OneOf(type, PlantType::LilyPad, PlantType::GarlicUltimateChomper, PlantType::PickaxeStar);
}

bool IsIronclad(PlantType type) {
  using enum PlantType;
  return OneOf(type, IFVPumpkin, IronPea, TallNutFootball, IronNut, IronStar, IronPumpkin, MachineNut, SuperMachineNut,
               IronPuff, IronFume, HelmetFume);
}

bool LinkedToIronPumpkin(Ref<Plant> plant) {
  return static_cast<bool>(MagnetSystem::GetPlants(plant).FirstWhere(
      [](Ref<Plant> member) { return OneOf(member->thePlantType, PlantType::IFVPumpkin, PlantType::IronPumpkin); }));
}

/// It takes a zombie's cherry alone, and shelters all around it.
bool SmothersBlast(Ref<Plant> plant) {
  // Nut plants give shelter at every difficulty except 5; the other kinds listed do so at any.
  return (plant->plantTag.nutPlant && GameAPP::difficulty != kHardestDifficulty) || plant->plantTag.pumpkinPlant ||
         TypeMgr::BigNut(plant->thePlantType) || plant->thePlantType == PlantType::CherryJalapeno;
}

}  // namespace

void BombCherry::Created() { board = Board::Instance; }

void BombCherry::FirstFrame() {
  if (!board) return;
  // This must come before the switch to Cherry below, because it tests for Shot. It also covers a
  // zombie's shot, whose explodeDamage is spent on charmed zombies.
  if (bombType == BombType::Shot && Lawnf::TravelUltimate(UltimateBuff::Gatling_damage)) {
    explodeDamage = SaturatingMultiply(explodeDamage, 3);
  }
  // Returning here keeps a zombie's shot from being turned into a full cherry by the player's
  // buff.
  if (isFromZombie) return ZombieExplode(node->Position(), kShotRadius);
  if (bombType == BombType::Shot && Lawnf::TravelAdvanced(AdvancedBuff::TrueCherryBomb)) bombType = BombType::Cherry;
  // bombType is read after the switch, so a converted shot gets the wider radius of 2 as well as
  // the cherry's effects.
  Explode(node->Position(), bombType == BombType::Shot ? kShotRadius : kRadius);
}

void BombCherry::Explode(Vec2 position, float radius) {
  const Hits hits = Physics::OverlapCircle(position, radius);
  for (const Ref<Plant> plant : hits.Carrying<Plant>()) {
    // The circle can overlap rows further off, so the row is checked too: with bombRow 2, rows 1
    // to 3 qualify.
    if (!Reaches(plant->thePlantRow) || !FeedsOnBlasts(plant->thePlantType)) continue;
    plant->Recover(bombType == BombType::Cherry ? kHealing : kSmallHealing);
    plant->FlashOnce();
  }
  if (bombType == BombType::Cherry) {
    for (const Ref<GridItem> item : hits.Carrying<GridItem>()) {
      if (item->theItemType == GridItemType::Ladder && Reaches(item->theItemRow)) item->Die();
    }
  }

  int suns = 0;
  for (const Ref<Zombie> zombie : hits.Carrying<Zombie>()) {
    if (zombie->isMindControlled) continue;
    // CherryNutZombie goes to Wound whatever the bomb type, so it is not charred and yields no
    // sun.
    if (bombType == BombType::Shot || zombie->theZombieType == ZombieType::CherryNutZombie) {
      Wound(zombie);
    } else if (Reaches(zombie->theZombieRow)) {
      if (bombType == BombType::Sun) {
        // One sun for each zombie charred, dropped at the centre of the blast. The achievement
        // needs ten from a single blast.
        CreateItem::SetCoin(position, ItemType::NormalSun);
        ++suns;
      }
      zombie->Charred();
    }
  }
  if (suns >= kSunsForAchievement) AchievementManager::UnlockAchievement(Achievement::SunBomb);
}

void BombCherry::Wound(Ref<Zombie> zombie) const {
  if (zombie->theZombieType == ZombieType::CherryNutZombie) {
    // Half damage, with neither the row nor the land check that other zombies get: 301 would
    // become 150, as the division rounds down.
    zombie->TakeDamage(DmgType::Explode, explodeDamage / 2);
  } else if (Reaches(zombie->theZombieRow) && AoeDamage::InLandAoeRange(zombie->theStatus)) {
    zombie->TakeDamage(DmgType::Explode, explodeDamage);
  }
}

void BombCherry::ZombieExplode(Vec2 position, float radius) {
  if (targetPlant) {
    PlantTakeDamage(targetPlant);
    // A sheltering plant ends the whole blast: neither its neighbours nor the charmed zombies
    // nearby are touched.
    if (SmothersBlast(targetPlant)) return;
    BlastPlantsAround(targetPlant);
  }
  for (const Ref<Zombie> zombie : Physics::InCircle<Zombie>(position, radius, LayerMaskMgr::MindControlledZombie)) {
    if (zombie->isMindControlled) Wound(zombie);
  }
}

void BombCherry::BlastPlantsAround(Ref<Plant> target) {
  for (const Ref<Plant> plant : Lawnf::Get3x3Plants(target->thePlantColumn, target->thePlantRow)) {
    const int across = std::abs(plant->thePlantColumn - target->thePlantColumn);
    const int down = std::abs(plant->thePlantRow - target->thePlantRow);
    // A sum of 1 picks the four side neighbours and leaves out the diagonals and the target's own
    // cell, which was already hit. Around column 4, row 2 these are columns 3 and 5, plus rows 1
    // and 3 unless EveBalaced holds.
    if (across + down == 1 && (down == 0 || !Lawnf::EveBalaced())) PlantTakeDamage(plant);
  }
  if (killCount >= kKillsForAchievement) AchievementManager::UnlockAchievement(Achievement::CherryPaper);
}

// The order of the cases matters: immunity first, then healing, then the linked pumpkin, then
// shelter by a surrounding pumpkin, and plain damage last. The first match decides, so a plant
// that feeds on blasts is healed even inside a pumpkin.
void BombCherry::PlantTakeDamage(Ref<Plant> plant) {
  const PlantType type = plant->thePlantType;
  if (EscapesBlasts(type)) return;
  const int damage = Lawnf::EveBalaced() ? kBalancedDamage : GameStrategy::ZombieSuperCherryDamage;
  if (FeedsOnBlasts(type)) {
    plant->Recover(kHealingFromZombie);
  } else if (type == PlantType::UltimatePumpkin && LinkedToIronPumpkin(plant)) {
    plant->TakeDamage(damage / 2, DamageType::CherryExplode);
    return plant->FlashOnce();
  } else if (CherryPumpkin(plant)) {
    return;
  } else {
    // Under EveBalaced an ironclad plant takes 40 and others 80.
    plant->TakeDamage(IsIronclad(type) ? damage / 2 : damage, DamageType::CherryExplode);
  }
  // Read after the damage is dealt. The count gathers over the target and its neighbours, and
  // BlastPlantsAround checks it at the end.
  if (plant->thePlantHealth <= 0) ++killCount;
  plant->FlashOnce();
}

bool BombCherry::CherryPumpkin(Ref<Plant> plant) {
  const Ref<Plant> pumpkin = plant->GetPumpkin();
  return pumpkin && FeedsOnBlasts(pumpkin->thePlantType);
}

COMPONENT(BombCherry, Component, FIELD(bombType), FIELD(explodeDamage));
