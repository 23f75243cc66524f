// Fusing a kind with what a cell holds, and the rules that forbid it.

#include <map>

#include "input/in_game_text.h"
#include "modes/travel_mgr.h"
#include "plants/core/mix_data.h"
#include "plants/core/plant_kit.h"

namespace {

using enum PlantType;

// Turns a card and a standing plant into a new plant. CheckMix walks the candidates of the cell,
// looks up a recipe for each, and lets MixFail veto it by level, unlock or ground. Only then do
// the parents die and PlaceResult calls SetPlant, after which the result gets its parents, suns
// and blast. Small puffs under a ScaredyShroom or FumeShroom card leave this path for SpreadPuff.
// The vetoes must come before the parents die, because nothing here brings them back.
constexpr float kMineArmingSeconds = 15;

// A lock opens once its level is completed, and also while that level is being played.
const std::map<PlantType, ChallengeLevel> kChallengeLocks = {
    {SuperCherryShooter, ChallengeLevel::SuperCherryShooter},
    {SuperChomper, ChallengeLevel::SuperChomper},
    {SuperHypno, ChallengeLevel::SuperHypno},
    {SuperFume, ChallengeLevel::SuperFume},
    {SuperTorch, ChallengeLevel::SuperTorch},
    {SuperKelp, ChallengeLevel::SuperKelp},
    {SuperStar, ChallengeLevel::SuperStar},
    {SuperPumpkin, ChallengeLevel::SuperPumpkin},
    {SuperMelon, ChallengeLevel::SuperMelon},
    {SuperUmbrella, ChallengeLevel::SuperUmbrella},
};

/// The weak ultimates, each with the level of the travel adventure that must be completed first.
const std::map<PlantType, std::optional<int>> kAdventureLocks = {
    {DoomGatling, {}},    {SuperSunNut, 1},      {SnowGatlingPuff, 2}, {HypnoEmperor, 3},   {SuperHypnoDoom, 4},
    {AshThreePeater, 5},  {SuperThreePeater, 5}, {ObsidianSpike, 6},   {CattailLour, 7},    {IFVPumpkin, 8},
    {EmeraldUmbrella, 9}, {GoldThreeTorch, 10},  {SolarPot, 11},       {LaserUmbrella, 12},
};

// Several kinds may share one unlock, so opening it frees them together.
const std::map<PlantType, TravelUnlock> kUnlockLocks = {
    {UltimateChomper, TravelUnlock::UltimateChomper},
    {GarlicUltimateChomper, TravelUnlock::UltimateChomper},
    {UltimateGatling, TravelUnlock::UltimateGatling},
    {UltimateFume, TravelUnlock::UltimateFume},
    {UltimateCactus, TravelUnlock::UltimateFume},
    {UltimateTorch, TravelUnlock::UltimateTorch},
    {UltimateStar, TravelUnlock::UltimateStar},
    {UltimateBlover, TravelUnlock::UltimateStar},
    {UltimateGloom, TravelUnlock::UltimateGloom},
    {UltimateMelon, TravelUnlock::UltimateMelon},
    {UltimateCannon, TravelUnlock::UltimateCannon},
    {UltimateTallNut, TravelUnlock::UltimateTallNut},
    {UltimatePotatoNut, TravelUnlock::UltimateTallNut},
    {UltimateHypno, TravelUnlock::UltimateHypno},
    {UltimateBigGatling, TravelUnlock::UltimateBigGatling},
    {SolarCabbage, TravelUnlock::SolarCabbage},
    {UltimatePumpkin, TravelUnlock::UltimatePumpkin},
    {CherryUltimatePumpkin, TravelUnlock::UltimatePumpkin},
};

const std::map<PlantType, AdvancedBuff> kBuffLocks = {
    {HypnoQueen, AdvancedBuff::HypnoEmperor_faster},       {GatlingDoomScaredy, AdvancedBuff::DoomGatling_noRest},
    {ObsidianWallNut, AdvancedBuff::ObsidianSpike_damage}, {SunGatlingPuff, AdvancedBuff::IcicleShatter},
    {RedEmeraldUmbrella, AdvancedBuff::EmeraldAutoSkill},  {GoldHypnoDoom, AdvancedBuff::NoCraters},
};

/// Shows the reason, if there is one, and says whether there is.
bool Refuse(std::string_view reason, float seconds) {
  // An empty reason means no objection and leaves the message line alone.
  if (!reason.empty()) InGameText::Show(reason, seconds);
  return !reason.empty();
}

/// Why an ultimate kind cannot be made; empty if it can.
std::string_view TravelRefusal(PlantType kind) {
  const Ref<TravelMgr> travel = TravelMgr::Instance;
  const BoardTag& tag = Board::Instance->boardTag;
  // A temporary unlock overrides every other rule below.
  if (travel && travel->ulockTemp.contains(kind)) return {};
  // Only kinds from the ultimate start ID up to, but not including, PeaSunFlower can be refused
  // here.
  if (static_cast<int>(kind) < GameAPP::ultimatePlantStartID || kind >= PeaSunFlower) return {};
  if (tag.enableAllTravelPlant) return {};
  if (!tag.enableTravelPlant) return "该配方仅旅行生存系列可用";

  if (const auto lock = kAdventureLocks.find(kind); lock != kAdventureLocks.end()) {
    // An entry without a level, such as DoomGatling, skips this test and needs only the choice
    // below.
    if (lock->second && !GameAPP::travelLevelCompleted.contains(*lock->second)) return "推进旅行冒险解锁";
    // On a travel board the kind must be among the chosen weak ultimates. Elsewhere no choice is
    // asked for.
    return !tag.isTravel || (travel && travel->weakUltimates.Contains(kind)) ? "" : "未选取此植物";
  }
  // A kind in neither table is not locked. The contains() tests come first because at() throws on
  // a missing key.
  const bool locked = (kUnlockLocks.contains(kind) && !(travel && travel->unlockPlant[kUnlockLocks.at(kind)])) ||
                      (kBuffLocks.contains(kind) && !Lawnf::TravelAdvanced(kBuffLocks.at(kind)));
  return locked ? "该配方需要抽取" : "";
}

bool LevelForbidsFusion() {
  using enum ChallengeLevel;
  // The level number is compared with challenge levels only once the board is known to be a
  // challenge.
  return GameAPP::theBoardType == LevelType::Challenge &&
         OneOf(static_cast<ChallengeLevel>(GameAPP::theBoardLevel), Shooting, FlagShooting, Shooting2, FlagShooting2,
               Shooting3, FlagShooting3, ShootingAll, NewGarden, Shooting4, Shooting5);
}

std::string_view GroundRefusal(BoxType ground, PlantType kind) {
  const bool water = ground == BoxType::Water;
  if (water && (CreatePlant::OnHardLand(kind) || TypeMgr::IsPot(kind))) return "不能在水上融合！";
  if (ground == BoxType::Roof && TypeMgr::IsCaltrop(kind)) return "不能在这里融合！";
  return !water && TypeMgr::IsWaterPlant(kind) ? "不能在陆地上融合！" : "";
}

/// The plants of the cell that may fuse: first the occupants, then their pot, then their pumpkin.
RefList<Plant> Candidates(int column, int row) {
  if (Lawnf::GetCertainPlant(column, row, Present)) return {};
  RefList<Plant> plants = Lawnf::Get1x1Plants(column, row).Where([](Ref<Plant> plant) {
    return !plant->dieMeansLose && plant->disappearTime <= 0;
  });
  // Pairs compare left to right and false sorts before true: occupants are (false, false), a pot
  // (false, true), a pumpkin (true, false). A stable sort keeps plants of equal rank in their
  // order.
  std::ranges::stable_sort(plants.Slots(), {}, [](Ref<Plant> plant) {
    return std::pair{plant->plantTag.pumpkinPlant, plant->plantTag.potPlant};
  });
  return plants;
}

/// Puts the result where its parent stood. In the random modes it may not fit, and then becomes a card.
Ref<Plant> PlaceResult(Ref<Plant> parent, PlantType result) {
  // The parent is already dead here, but its cell, board and ground point are still read.
  const int column = parent->thePlantColumn, row = parent->thePlantRow;
  const BoardTag& tag = parent->board->boardTag;
  if (result == CattailLour) CreatePlant::SetPlant(column, row, LilyPad);
  // The free set skips the cell test, so a pot or pumpkin left in the cell cannot turn this into
  // another fusion.
  if (!tag.isRandomMix && !tag.isRandomMix2) return CreatePlant::SetPlant(column, row, result, {.isFreeSet = true});

  const PlantType kind = tag.isRandomMix ? MixData::GetRandomNumberInNumbers(Lawnf::GetRandomPlant()) : result;
  // This one does go through the cell test. If the kind is refused and cannot fuse either, it
  // drops as a card and the caller gets none.
  const Ref<Plant> placed = CreatePlant::SetPlant(column, row, kind);
  if (!placed) Lawnf::SetDroppedCard(parent->Ground(), kind);
  return placed;
}

int SunsReturned(PlantType parent, PlantType result) {
  // The two shares add up: a Pot parent and a MelonPot result give 1 + 6 = 7.
  return (parent == SeaShroom ? 2 : parent == Pot ? 1 : 0) + (result == SunCabbage ? 4 : result == MelonPot ? 6 : 0);
}

/// Where the new puffs go, counted from the cell, when one, two or three were there.
using Spread = Table<List<Cell>, 3>;

Ref<Plant> GrowFromPuffs(int column, int row, PlantType shroom, int puffNum, const Spread& spread) {
  // The shroom takes the middle cell before the puffs are spread around it.
  const Ref<Plant> grown = CreatePlant::SetPlant(column, row, shroom, {.isFreeSet = true});
  if (spread.InRange(puffNum - 1)) {
    // A count outside the table spreads none. Each puff is set by the ordinary rules, so one aimed
    // off the board is lost, and one aimed at an occupied cell may fuse there.
    for (const Cell step : spread[puffNum - 1]) CreatePlant::SetPlant(column + step.column, row + step.row, SmallPuff);
  }
  AchievementManager::UnlockAchievement(Achievement::Puff);
  return grown;
}

}  // namespace

// Works on a list taken before anything dies. A candidate without a usable recipe is passed over
// for the next. The loop ends at the first result that is not a puff. When puffs are changed it
// goes on through the cell, and the last result is returned.
Ref<Plant> CreatePlant::CheckMix(int theColumn, int theRow, PlantType theUsedType) {
  Ref<Plant> fused;
  for (const auto parent : Candidates(theColumn, theRow)) {
    // An earlier round of this loop may already have doomed this plant.
    if (parent->dying) continue;
    const PlantType kind = parent->thePlantType;
    if (kind == SmallPuff && OneOf(theUsedType, ScaredyShroom, FumeShroom)) {
      return SpreadPuff(theColumn, theRow, theUsedType);
    }
    const auto recipe = MixData::data.Find(kind, theUsedType);
    // The veto looks at the ordinary recipe even in the second random mode, which draws its result
    // from another table.
    if (!recipe || MixFail(theColumn, theRow, *recipe)) continue;
    const PlantType result = Board::Instance->boardTag.isRandomMix2
                                 ? MixData::randomData.Find(kind, theUsedType).value_or(Peashooter)
                                 : *recipe;
    // Nothing has died when this fails, so the cell stays as it was.
    if (!UseUpParents(parent, theUsedType, result)) return {};
    const Ref<Plant> placed = PlaceResult(parent, result);
    if (!placed) continue;

    fused = placed;
    fused->firstParent = kind;
    fused->secondParent = theUsedType;
    fused->Drop(ItemType::NormalSun, SunsReturned(kind, result));
    // These three are the blast themselves.
    if (!OneOf(result, IceDoom, SuperHypnoDoom, SunBomb)) MixEvent(theUsedType, fused, theRow);
    if (TypeMgr::IsPotatoMine(result) && result != PotatoChomper) {
      // A mine made from a mine keeps the countdown of its parent, so one with 4 seconds left
      // still has 4. Any other parent starts the full 15.
      fused->attributeCountdown = TypeMgr::IsPotatoMine(kind) ? parent->attributeCountdown : kMineArmingSeconds;
    }
    // One card changes all the puffs of a cell.
    if (!IsPuff(result)) break;
  }
  return fused;
}

bool CreatePlant::UseUpParents(Ref<Plant> parent, PlantType theUsedType, PlantType result) {
  if (theUsedType != PlantType::CobCannon) {
    parent->Die(DieReason::ByMix);
    return true;
  }
  // The cannon takes two plants of the parent's kind side by side, with the parent in the left
  // cell. Both must be found before either dies.
  const auto pair = FindNeedPlants(parent->thePlantColumn, parent->thePlantRow, parent->thePlantType, result);
  if (!pair || !pair->first || !pair->second) return false;
  pair->first->Die(DieReason::ByMix);
  pair->second->Die(DieReason::ByMix);
  return true;
}

// Asked while the parents still stand, so they count in the tests of the cell. Most refusals show
// a message, but the last two are silent.
bool CreatePlant::MixFail(int theBoxColumn, int theBoxRow, PlantType newPlantType) {
  constexpr float kSeconds = 7;
  const Ref<Board> board = Board::Instance;
  // Boards with `isIZ` set ignore both kinds of lock, but not the level and ground rules below.
  if (!board->isIZ && Lim(newPlantType)) return Refuse("通关挑战模式解锁配方", kSeconds);
  if (!board->isIZ && LimTravel(newPlantType)) return true;
  if (LevelForbidsFusion()) return Refuse("这一关不能融合！", kSeconds);
  if (OnlyPuffsAllowed() && !IsPuff(newPlantType)) return Refuse("只能融合小喷菇！", kSeconds);
  if (Refuse(GroundRefusal(board->boxType[theBoxColumn][theBoxRow], newPlantType), kSeconds)) return true;

  const auto crowdsCattail = [](Ref<Plant> plant) {
    return !plant->plantTag.pumpkinPlant && !plant->isLily && !plant->plantTag.flyingPlant;
  };
  const RefList<Plant>& plants = board->boxInfos[theBoxColumn][theBoxRow].plants;
  // Only a lily, a pumpkin or a flying plant may be in the cell, so a pot or another occupant
  // prevents this result.
  if (newPlantType == CattailPlant && plants.FirstWhere(crowdsCattail)) return true;
  return TypeMgr::FlyingPlants(newPlantType) && !CheckFlying(theBoxColumn, theBoxRow);
}

bool CreatePlant::Lim(PlantType theSeedType) {
  const auto lock = kChallengeLocks.find(theSeedType);
  return lock != kChallengeLocks.end() && !GameAPP::clgLevelCompleted[lock->second] && !GameAPP::IsLevel(lock->second);
}

bool CreatePlant::LimTravel(PlantType theSeedType) { return Refuse(TravelRefusal(theSeedType), 3); }

// Chosen by the card that was used, not by the result: a blast card still goes off when it fuses.
// The doom blast leaves no pit, since the new plant stands there.
void CreatePlant::MixEvent(PlantType theSeedType, Ref<Plant> result, int theRow) {
  const Ref<Board> board = result->board;
  const Vec2 heart = result->Ground() + Vec2{0, 0.5f};
  switch (theSeedType) {
    case CherryBomb: return board->CreateCherryExplode(heart, theRow);
    case IceShroom: return board->CreateFreeze(heart);
    case DoomShroom: return board->SetDoom(result->thePlantColumn, result->thePlantRow, {.setPit = false});
    case Jalapeno: return board->CreateFireLine(theRow);
    default: return;
  }
}

Ref<Plant> CreatePlant::SpreadPuff(int theColumn, int theRow, PlantType theUsedType) {
  const RefList<Plant> puffs =
      Lawnf::Get1x1Plants(theColumn, theRow).Where([](Ref<Plant> plant) { return !plant->SharesCell(); });
  // Another plant that does not share its cell stops the fusion before any puff has died.
  if (puffs.FirstWhere([](Ref<Plant> plant) { return plant->thePlantType != SmallPuff; })) return {};
  // Counted first, because the number of old puffs decides how many new ones are spread.
  const int count = puffs.Count();
  for (const auto puff : puffs) puff->Die();
  return theUsedType == FumeShroom ? PuffToFume(theColumn, theRow, count) : PuffToScaredy(theColumn, theRow, count);
}

// One, two or three old puffs become 1, 3 or 6 new ones, all to the right. From column 2, two old
// puffs put two in column 3 and one in column 4.
Ref<Plant> CreatePlant::PuffToFume(int column, int row, int puffNum) {
  static const Spread kForward{{
      {Cell{1, 0}},
      {{1, 0}, {1, 0}, {2, 0}},
      {{1, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 0}, {3, 0}},
  }};
  return GrowFromPuffs(column, row, FumeShroom, puffNum, kForward);
}

// The same 1, 3 or 6 puffs, but spread to the right and to the rows on either side. Three old
// puffs put two in each of those cells.
Ref<Plant> CreatePlant::PuffToScaredy(int column, int row, int puffNum) {
  static const Spread kAround{{
      {Cell{1, 0}},
      {{1, 0}, {0, 1}, {0, -1}},
      {{1, 0}, {1, 0}, {0, 1}, {0, -1}, {0, 1}, {0, -1}},
  }};
  return GrowFromPuffs(column, row, ScaredyShroom, puffNum, kAround);
}
