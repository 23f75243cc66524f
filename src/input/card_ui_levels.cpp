// Which of the chooser's cards a level allows, and at what price.

#include "app/game_app.h"
#include "board/board.h"
#include "input/card_ui.h"
#include "side/custom_block_mgr.h"

namespace {

using enum PlantType;
using Level = ChallengeLevel;

constexpr int kRandomPresentCost = 200;

struct Price {
  PlantType kind;
  int cost;
  /// With one, the card also starts ready.
  std::optional<float> cooldown = {};
};

struct CardRule {
  List<ChallengeLevel> levels;
  std::optional<SurvivalLevel> survival = {};
  List<PlantType> only = {};  // empty for no such limit
  List<PlantType> banned = {};
  List<PlantType> extraOnly = {};  // their ordinary card is banned
  bool noExtras = false;
  std::optional<int> cost = {};  // of the kinds that `prices` leaves out
  List<Price> prices = {};

  // Matching any one of the levels is enough. A row with an empty level list, like the one for
  // Travel2, holds through its survival level alone.
  bool Holds() const {
    return std::ranges::any_of(levels, [](Level level) { return GameAPP::IsLevel(level); }) ||
           (survival && GameAPP::IsLevel(*survival));
  }
  // A ban beats a place in `only`. The extra copy answers to noExtras and the ordinary card to
  // extraOnly: on Indestructible an ordinary SmallPuff is refused, while its extra copy may stay.
  bool Allows(PlantType kind, bool extra) const {
    if (banned.Contains(kind) || (extra ? noExtras : extraOnly.Contains(kind))) return false;
    return only.empty() || only.Contains(kind);
  }
};

/// The shooting games offer a few kinds, one card each and all at one price.
CardRule Shooting(List<ChallengeLevel> levels, List<PlantType> kinds, List<Price> prices = {}) {
  // The cost of 100 goes to each kind that `prices` does not name.
  return {.levels = levels, .only = kinds, .noExtras = true, .cost = 100, .prices = prices};
}

// LevelLim takes the first row that holds, so a level entered in two rows would follow the earlier
// one alone.
const List<CardRule> kRules = {
    {.levels = {Level::FlagRandomPlant, Level::FlagRandomAll}, .only = {Imitater, PresentZombie, Present}},
    {.levels = {Level::ScaredDream, Level::FlagDream}, .banned = {ScaredyShroom, Imitater}},
    {.levels = {Level::TowerDefense, Level::TowerDefense2, Level::TowerDefense3, Level::TowerDefense4,
                Level::TowerDefense5, Level::TowerDefense6},
     .survival = SurvivalLevel::EndlessTower,
     .banned = {SunFlower, HypnoShroom, PresentZombie, Wheat, Present}},
    {.levels = {Level::SuperPresent, Level::UltimatePresent, Level::OppositeRandom},
     .survival = SurvivalLevel::EndlessSuperRandom,
     .only = {Imitater, PresentZombie, Present},
     .prices = {{Present, kRandomPresentCost}}},
    {.levels = {Level::RandomTower}, .only = {Imitater, Present}, .prices = {{Present, kRandomPresentCost}}},
    {.levels = {Level::SeedRain},
     .only = {LilyPad, Plantern, Blower, Imitater},
     .noExtras = true,
     .prices = {{LilyPad, 25, 15}, {Plantern, 100, 50}, {Blower, 100, 50}}},
    {.levels = {Level::Indestructible},
     .banned = {SunFlower, PresentZombie, Wheat, EndoFlame, Present},
     .extraOnly = {SmallPuff, SeaShroom}},
    {.levels = {Level::Loon}, .only = {SunFlower, WallNut}},
    {.levels = {Level::RandomMix, Level::RandomMix2},
     .banned = {SmallPuff, LilyPad, Tanglekelp, Pumpkin, Pot, Present}},
    {.levels = {}, .survival = SurvivalLevel::Travel2, .banned = {PresentZombie}},
    Shooting({Level::Shooting, Level::FlagShooting}, {Peashooter, Chomper, ScaredyShroom, TorchWood, StarFruit}),
    Shooting({Level::Shooting2, Level::FlagShooting2}, {WallNut, SmallPuff, Cabbagepult, Cornpult, Umbrellaleaf}),
    Shooting({Level::Shooting3, Level::FlagShooting3}, {SunFlower, HypnoShroom, ThreePeater, Caltrop, Pumpkin}),
    Shooting({Level::ShootingAll},
             {Peashooter, SunFlower, WallNut, Chomper, SmallPuff, HypnoShroom, ScaredyShroom, ThreePeater, Caltrop,
              TorchWood, StarFruit, Pumpkin, Cabbagepult, Cornpult, Umbrellaleaf}),
    Shooting({Level::Shooting4}, {Peashooter, HypnoShroom, ScaredyShroom, Magnetshroom}),
    Shooting({Level::Shooting5}, {WallNut, FumeShroom, LilyPad, Cabbagepult, Umbrellaleaf}, {{LilyPad, 0}}),
};

}  // namespace

// False makes FirstFrame destroy the card. This runs before LevelLim, so a price set here can
// still be replaced by the level's row.
bool CardUI::ApplyKindRules() {
  const BoardTag& tag = Board::Instance->boardTag;
  if (OneOf(thePlantType, EndoFlameGirl, SniperPea)) {
    return tag.isTravel || tag.enableTravelPlant || tag.enableAllTravelPlant || Board::Instance->isIZ;
  }
  // This goes by the board's flag and not by the level's number. It replaces the whole price, so
  // an extra copy costs 200 as well, not 400.
  if (thePlantType == Present && tag.isSuperRandom) theSeedCost = kRandomPresentCost;
  return thePlantType != Imitater || !tag.isIndestructible;
}

bool CardUI::LevelLim() {
  // A custom map brings its own list of banned kinds and does not use the table of rules. Without
  // block data it allows every kind.
  if (GameAPP::IsLevel(Level::CustomMap)) {
    const auto level = CustomBlockMgr::GetBlockData();
    return !level || !level->disabledPlantType.Contains(thePlantType);
  }
  const auto rule = std::ranges::find_if(kRules, &CardRule::Holds);
  if (rule == kRules.end()) return true;
  if (!rule->Allows(thePlantType, isExtra)) return false;

  // The flat cost goes in first so that a named price can override it: on Shooting5 a LilyPad is
  // set to 100 here and to 0 just below. With no flat cost the card keeps the price it came with,
  // including the doubling of an extra copy.
  theSeedCost = rule->cost.value_or(theSeedCost);
  if (const auto price = std::ranges::find(rule->prices, thePlantType, &Price::kind); price != rule->prices.end()) {
    theSeedCost = price->cost;
    // CDUpdate takes a card as charged when CD equals fullCD, so both must be set together. On
    // SeedRain a LilyPad costs 25, starts ready and then needs 15 seconds after each use that
    // empties it.
    if (price->cooldown) CD = fullCD = *price->cooldown;
  }
  return true;
}
