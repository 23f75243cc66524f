/*
 * Holds what one travel run has been granted as tables of flags and applies whatever a grant does
 * at once. Begin swaps in a fresh run and Created publishes it as Instance, which the menus and
 * the shop go through. The granting methods write the flags; GetAdvancedBuffPool reads them back,
 * together with weakUltimates, to work out what may still be offered. So weakUltimates has to be
 * filled before the first pool is drawn, or the buffs tied to a plant stay out of it.
 */
#include "modes/travel_mgr.h"

#include "app/game_app.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "plants/core/plant.h"
#include "plants/defence/pumpkins.h"

namespace {

using enum AdvancedBuff;

constexpr float kPlantDamageBonus = 0.2f;
constexpr int kWindfall = 3000;

constexpr PlantType allWeakUltimatePlants[] = {
    PlantType::DoomGatling,      PlantType::SuperSunNut,   PlantType::HypnoEmperor,    PlantType::SuperHypnoDoom,
    PlantType::SuperThreePeater, PlantType::ObsidianSpike, PlantType::CattailLour,     PlantType::EmeraldUmbrella,
    PlantType::GoldThreeTorch,   PlantType::SolarPot,      PlantType::SnowGatlingPuff, PlantType::IFVPumpkin,
    PlantType::LaserUmbrella};

/// The two buffs that are offered only in runs that use the plant.
struct OwnBuffs {
  PlantType plant;
  AdvancedBuff x, y;
};
constexpr OwnBuffs normalUltimatePlant[] = {
    {PlantType::HypnoEmperor, HypnoEmperor_faster, HypnoEmperor_stronger},
    {PlantType::DoomGatling, DoomGatling_noRest, DoomGatling_bigBullet},
    {PlantType::SuperSunNut, SuperSunNut_cost, SuperSunNut_health},
    {PlantType::ObsidianSpike, ObsidianSpike_damage, ObsidianSpike_health},
    {PlantType::SuperThreePeater, FiercerBurning, SuperFirePeaPierce},
    {PlantType::SnowGatlingPuff, IciclePierce, IcicleShatter},
    {PlantType::SolarPot, GoldPotCostCap, CoinsToSun},
    {PlantType::EmeraldUmbrella, EmeraldAutoSkill, EmeraldRelay},
    {PlantType::CattailLour, CattailLour_wingman, CattailLour_damage},
    {PlantType::SuperHypnoDoom, NoCraters, SuperHypnoDoom_army},
    {PlantType::GoldThreeTorch, GoldThreeTorch_rich, GoldThreeTorch_splash},
    {PlantType::LaserUmbrella, LaserUmbrella_shield, LaserUmbrella_ray},
};

// `counts` decides plant by plant, so one table yields both the buffs tied to this run's plants
// and those tied to any plant at all.
std::set<AdvancedBuff> OwnBuffsOf(auto counts) {
  std::set<AdvancedBuff> buffs;
  for (const auto& [plant, x, y] : normalUltimatePlant) {
    if (counts(plant)) buffs.insert({x, y});
  }
  return buffs;
}

/// The two buffs that join a pair of ultimates need all four buffs of that pair.
bool HasPrerequisites(const TravelMgr& run, AdvancedBuff buff) {
  using enum UltimateBuff;
  // The fold is true only when every listed flag is set; three of the four are not enough.
  const auto owns = [&](auto... needed) { return (run.ultimateUpgrades[needed] && ...); };
  if (buff == Legend) return owns(Chomper_execute, Chomper_titan, TallNut_temper, TallNut_guard);
  if (buff == StarAndSun) return owns(Star_faster, Star_damage, SolarCabbage_sunShots, SolarCabbage_damage);
  return true;
}

void LoseEveryOtherPlant() {
  // Pots and lilies are filtered out before the counting, so they neither die nor shift which
  // plants do.
  const RefList<Plant> plants =
      Lawnf::GetAllPlants().Where([](Ref<Plant> plant) { return !plant->plantTag.potPlant && !plant->isLily; });
  for (int i = plants.size() - 1; i >= 0; --i) {
    // Index 0 is even, so an odd count loses the larger half: of five plants 4, 2 and 0 die, and a
    // lone plant dies too.
    if (i % 2 == 0) plants[i]->Die();
  }
}

void GrowThirdMinion(Ref<Plant> plant) {
  if (const auto pumpkin = plant->node->Get<UltimatePumpkin>()) pumpkin->Supplement();
}

}  // namespace

Ref<TravelMgr> TravelMgr::Begin() {
  Destroy(Instance);
  return GameAPP::gameAPP->Add<TravelMgr>();
}

void TravelMgr::Created() { Instance = this; }

void TravelMgr::FirstFrame() {
  // Endless runs take the whole list here. In the others weakUltimates is left alone, as
  // TravelStart::Confirm fills it with the picks.
  if (!Lawnf::TravelEndless()) return;
  weakUltimates = AllWeakUltimatePlants();
  weakUltimates.push_back(PlantType::AshThreePeater);
}

List<PlantType> TravelMgr::AllWeakUltimatePlants() {
  return List<PlantType>(std::begin(allWeakUltimatePlants), std::end(allWeakUltimatePlants));
}

void TravelMgr::UnlockPlantData(TravelUnlock choiceIndex) { unlockPlant[choiceIndex] = true; }

// Needs a board whatever the buff, since the round is noted first. The flag is set last, so the
// immediate effects run while the buff still reads as not owned.
void TravelMgr::UpgradeAdvancedPlantData(AdvancedBuff index) {
  const Ref<Board> board = Board::Instance;
  advancedUnlockRound[index] = board->theCurrentSurvivalRound;
  if (index == PlantDamage) {
    // A single sweep over the plants standing now; one planted later gets nothing from this loop.
    for (const auto plant : board->plantArray)
      plant->AdjustDamage(PlantDamageAdder::TravelNormalBuff, kPlantDamageBonus, plant->thePlantType);
  }
  if (index == BrightLawn) board->SetMaxLightLevel(Board::kBrightLawnLight);
  if (index == SunWindfall) board->GetSun(kWindfall, 2);
  advancedUpgrades[index] = true;
}

void TravelMgr::UpgradeUltimatePlantData(UltimateBuff index) {
  // Set before the sweep below, so whatever Supplement runs already sees the buff as owned.
  ultimateUpgrades[index] = true;
  if (index != UltimateBuff::Pumpkin_threeMinions) return;
  for (const auto plant : Lawnf::GetAllPlants()) GrowThirdMinion(plant);
}

void TravelMgr::DebuffData(Debuff index) {
  // Leaves a tenth: 500 sun becomes 50.
  if (index == Debuff::LoseSun) Board::Instance->theSun /= 10;
  if (index == Debuff::LoseHalfPlants) LoseEveryOtherPlant();
  debuff[index] = true;
}

List<AdvancedBuff> TravelMgr::GetAdvancedBuffPool() const {
  const auto chosen = GetUnlockedNormalUltimatePlantBuffID();
  const auto gated = GetAllNormalUltimatePlantBuffID();
  List<AdvancedBuff> pool;
  for (const AdvancedBuff buff : EnumValues<AdvancedBuff>()) {
    if (advancedUpgrades[buff] || !HasPrerequisites(*this, buff)) continue;
    // A buff tied to no plant passes freely. DoomGatling_bigBullet passes only if weakUltimates
    // holds DoomGatling.
    if (!gated.contains(buff) || chosen.contains(buff)) pool.push_back(buff);
  }
  return pool;
}

bool TravelMgr::IsNeverDealt(AdvancedBuff buff) {
  // GetAdvancedBuffPool does not consult this list, so the shop can still offer these.
  return OneOf(buff, RicherSun, FastGlove, Corruption, CardsInBattle, MoreRefreshes, GloveSplits, HolyCharmed,
               CattailLour_wingman, TrueCherryBomb, TrueDoom, Legend, Overload, PlantColumn, StarAndSun);
}

std::set<AdvancedBuff> TravelMgr::GetUnlockedNormalUltimatePlantBuffID() const {
  return OwnBuffsOf([this](PlantType plant) { return weakUltimates.Contains(plant); });
}

std::set<AdvancedBuff> TravelMgr::GetAllNormalUltimatePlantBuffID() {
  // A plant without a prefab ties up nothing: its two buffs then count as ordinary ones in the
  // pool.
  return OwnBuffsOf([](PlantType plant) { return static_cast<bool>(GameAPP::plantPrefab[plant]); });
}

COMPONENT(TravelMgr, Component);
