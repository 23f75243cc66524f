// The challenges on which a card is a rule rather than a plant: the shooting galleries, whose cards upgrade every plant
// of their kind along a chain, the billiards cards, the single plant and the match-three board.

#include "app/game_app.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "input/card_ui.h"
#include "input/grid_item.h"
#include "input/in_game_ui_mgr.h"
#include "input/mouse.h"
#include "modes/travel_mgr.h"
#include "plants/core/create_plant.h"
#include "plants/core/plant.h"
#include "side/billiard_manager.h"

namespace {

using enum PlantType;

/// What an upgrade writes into every plant it makes. Speeds are of the animation.
struct Tweak {
  // An empty optional leaves the value the plant was created with, so a step names only what it
  // changes.
  std::optional<float> interval, produceInterval;
  std::optional<int> damage, health;
  float speedAdd = 0, speedTimes = 1;

  // The speed is added to first and multiplied after: a plant of speed 1 with an add of 0.5 and a
  // factor of 2 ends at 3, not 2.5. A health tweak writes the maximum together with the current
  // value, so the new plant starts at full health.
  void Apply(Plant& plant) const {
    if (interval) plant.thePlantAttackInterval = *interval;
    if (produceInterval) plant.thePlantProduceInterval = *produceInterval;
    if (damage) plant.attackDamage = *damage;
    if (health) plant.thePlantHealth = plant.thePlantMaxHealth = *health;
    plant.thePlantSpeed = (plant.thePlantSpeed + speedAdd) * speedTimes;
  }
};

// Shorthand for the tables below. The second number is added to the speed and the third multiplies
// it, so a bare Interval(1) leaves the speed alone.
Tweak Interval(float seconds, float add = 0, float times = 1) {
  return {.interval = seconds, .speedAdd = add, .speedTimes = times};
}
Tweak Health(int health) { return {.health = health}; }
// The interval comes second and may be left out: Damage(30) changes the damage and nothing else,
// while Damage(120, 0.5f) also sets the attack interval.
Tweak Damage(int damage, std::optional<float> interval = {}, float add = 0, float times = 1) {
  return {.interval = interval, .damage = damage, .speedAdd = add, .speedTimes = times};
}

// One click on a card. Plants of kind card become made, the card takes the kind made, and its
// picture and price move on to next. A chain is therefore written as overlapping rows: the made of
// one row is the card of the following row, and its next is that row's made. To insert a kind in
// the middle of a chain, change the rows around it as well. Nothing as next leaves the picture and
// the price as they are.
struct Step {
  PlantType card, made, next;
  Tweak tweak = {};
};

// A card kind may have one step at most in a set, because the lookup stops at the first match. The
// last kind of a chain has no step and stands in finals instead, so that its card is still known
// and can bring the chain back once its plants are gone.
struct RuleSet {
  List<PlantType> finals;  // a card of these upgrades nothing
  List<Step> steps;
};

// Worked through for the torches: a TorchWood card turns every TorchWood into a JalaTorch, then
// shows ThreeTorch at 300. The next click pays those 300, makes ThreeTorch and shows SuperTorch at
// 500. A step without a tweak leaves the new plants with their own values.
const RuleSet kShooting1 = {
    {UltimateGatling, UltimateTorch, UltimateChomper, UltimateStar, UltimateGloom},
    {
        {Peashooter, DoubleShooer, SplitPea, Interval(1)},
        {DoubleShooer, SplitPea, GatlingPea, Interval(0.75f, 0.5f)},
        {SplitPea, GatlingPea, CherryGatling, Interval(0.5f, 1.5f)},
        {GatlingPea, CherryGatling, SuperCherryShooter, Interval(0.5f, 1.5f)},
        {CherryGatling, SuperCherryShooter, UltimateGatling, Interval(0.5f, 0.5f)},
        {SuperCherryShooter, UltimateGatling, Nothing, Interval(0.5f, 1.5f)},
        {Chomper, NutChomper, SuperChomper},
        {NutChomper, SuperChomper, UltimateChomper},
        {SuperChomper, UltimateChomper, Nothing},
        {ScaredyShroom, FumeShroom, IceFumeShroom, Interval(1)},
        {FumeShroom, IceFumeShroom, SuperFume, Interval(0.75f, 1)},
        {IceFumeShroom, SuperFume, UltimateFume, Interval(1)},
        {SuperFume, UltimateFume, UltimateGloom, Interval(1, 0, 2)},
        {UltimateFume, UltimateGloom, Nothing, Interval(1, 0, 2)},
        {TorchWood, JalaTorch, ThreeTorch},
        {JalaTorch, ThreeTorch, SuperTorch},
        {ThreeTorch, SuperTorch, UltimateTorch},
        {SuperTorch, UltimateTorch, Nothing},
        {StarFruit, LanternStar, SuperStar, Interval(1)},
        {LanternStar, SuperStar, UltimateStar, Interval(0.75f)},
        {SuperStar, UltimateStar, Nothing, Damage(120, 0.5f)},
    },
};

// Tweaks don't add up along a chain, since each step creates new plants and writes only its own
// values. The UltimateTallNut gets 100000 health from its own row, whatever was left of the 16000
// of the TallIceNut before it.
const RuleSet kShooting2 = {
    {SnowGatlingPuff, UltimateTallNut, UltimateMelon, UltimateCannon, EmeraldUmbrella},
    {
        {WallNut, TallNut, TallIceNut},
        {TallNut, TallIceNut, UltimateTallNut, Health(16000)},
        {TallIceNut, UltimateTallNut, Nothing, Health(100000)},
        {SmallPuff, IcePuff, SnowGatlingPuff, Interval(0.5f, 0, 3)},
        {IcePuff, SnowGatlingPuff, Nothing, Interval(0.2f, 0, 8)},
        {Cabbagepult, Melonpult, CornMelon, Interval(2)},
        {Melonpult, CornMelon, SuperMelon, Interval(1.5f)},
        {CornMelon, SuperMelon, UltimateMelon, Interval(0.75f, 0, 2)},
        {SuperMelon, UltimateMelon, Nothing, Interval(0.5f, 0, 3)},
        {Cornpult, CobCannon, IceCannon},
        {CobCannon, IceCannon, MelonCannon, Interval(12)},
        {IceCannon, MelonCannon, UltimateCannon, Interval(12)},
        {MelonCannon, UltimateCannon, Nothing, Interval(12)},
        {Umbrellaleaf, CabbageUmbrella, EmeraldUmbrella},
        {CabbageUmbrella, EmeraldUmbrella, Nothing, {.speedTimes = 3}},
    },
};

// This set shares no kind with the two above. A card also stays inside its chain when it is
// upgraded, so on the gallery that runs all three sets, one click matches a step in one of them at
// most. Keep the kinds apart when adding chains.
const RuleSet kShooting3 = {
    {SuperSunNut, ObsidianSpike, HypnoQueen, SuperThreePeater, CherryUltimatePumpkin},
    {
        {SunFlower, TwinFlower, SunNut, {.produceInterval = 10, .health = 6000}},
        {TwinFlower, SunNut, SuperSunNut, {.produceInterval = 1, .health = 6000}},
        {SunNut, SuperSunNut, Nothing, Health(12000)},
        {HypnoShroom, HypnoNut, HypnoEmperor},
        {HypnoNut, HypnoEmperor, HypnoQueen},
        {HypnoEmperor, HypnoQueen, Nothing},
        {ThreePeater, DarkThreePeater, ThreeSquash, Interval(0.75f, 0, 1.5f)},
        {DarkThreePeater, ThreeSquash, AshThreePeater, Interval(0.75f, 0, 1.5f)},
        {ThreeSquash, AshThreePeater, SuperThreePeater},
        {AshThreePeater, SuperThreePeater, Nothing, Interval(0.75f, 0, 1.5f)},
        {Caltrop, SquashSpike, IceSpikeRock, Interval(0.2f, 0, 5)},
        {SquashSpike, IceSpikeRock, ObsidianSpike, Damage(500, 0.3f, 0, 3)},
        {IceSpikeRock, ObsidianSpike, Nothing, Damage(2000, 0.3f, 0, 3)},
        {Pumpkin, CactusPumpkin, SuperPumpkin},
        {CactusPumpkin, SuperPumpkin, UltimatePumpkin, Health(8000)},
        {SuperPumpkin, UltimatePumpkin, CherryUltimatePumpkin, Health(16000)},
        {UltimatePumpkin, CherryUltimatePumpkin, Nothing, Health(16000)},
    },
};

// Some kinds of the first set return here with other steps: a DoubleShooer becomes a GatlingPea at
// once, without the SplitPea between them, and a ScaredyShroom leads to ScaredyHypno rather than
// FumeShroom. The sets can't be merged into one table for that reason.
const RuleSet kShooting4 = {
    {UltimateHypno, UltimateBigGatling, SuperHypnoDoom, GatlingDoomScaredy},
    {
        {Peashooter, DoubleShooer, GatlingPea, Damage(30)},
        {DoubleShooer, GatlingPea, SuperGatling, Damage(40)},
        {GatlingPea, SuperGatling, BigGatling, Damage(50)},
        {SuperGatling, BigGatling, UltimateBigGatling, Damage(60)},
        {BigGatling, UltimateBigGatling, Nothing, Damage(200)},
        {HypnoShroom, HypnoDoom, SuperHypnoDoom},
        {HypnoDoom, SuperHypnoDoom, Nothing},
        {ScaredyShroom, ScaredyHypno, IceScaredyShroom, Interval(0.2f)},
        {ScaredyHypno, IceScaredyShroom, ScaredyDoom, Damage(40, 0.2f)},
        {IceScaredyShroom, ScaredyDoom, GatlingDoomScaredy, Damage(80, 0.2f)},
        {ScaredyDoom, GatlingDoomScaredy, Nothing},
        {Magnetshroom, LanternMagnet, HypnoMagnet},
        {LanternMagnet, HypnoMagnet, UltimateHypno},
        {HypnoMagnet, UltimateHypno, Nothing},
    },
};

// The pair at the end of the fume chain has no final, so neither kind is listed above. With the
// newer prices the way to UltimateCactus costs 0 and the way back to UltimateFume costs 3000,
// because each click sets the price of the one that follows.
const RuleSet kShooting5 = {
    {ObsidianWallNut, SolarCabbage, LaserUmbrella},
    {
        {WallNut, CaltropNut, ObsidianWallNut, Health(8000)},
        {CaltropNut, ObsidianWallNut, Nothing},
        {FumeShroom, IceFumeShroom, SuperFume, Damage(80, 1)},
        {IceFumeShroom, SuperFume, UltimateFume, Damage(80, 1, 0.5f)},
        {SuperFume, UltimateFume, UltimateCactus},
        // These two turn into each other for as long as the player pays.
        {UltimateFume, UltimateCactus, UltimateFume},
        {UltimateCactus, UltimateFume, UltimateCactus},
        {Cabbagepult, GoldCabbage, SunCabbage, Damage(100, 0.75f, 0, 2)},
        {GoldCabbage, SunCabbage, SolarCabbage, Damage(100, 0.75f, 0, 2)},
        {SunCabbage, SolarCabbage, Nothing, Damage(500)},
        {Umbrellaleaf, LanternUmbrella, LaserUmbrella},
        {LanternUmbrella, LaserUmbrella, Nothing},
    },
};

/// True when the set knows the card.
bool RunRuleSet(Mouse& mouse, const RuleSet& rules, Ref<CardUI> card) {
  // The kind is copied because TurnPlantsToNewPlants rewrites it on the card while the step is
  // being carried out.
  const PlantType kind = card->thePlantType;
  if (const auto step = std::ranges::find(rules.steps, kind, &Step::card); step != rules.steps.end()) {
    // The list holds only plants made by this click. It is empty when the sun was short or when a
    // plant was brought back instead, and then no tweak is applied.
    for (const auto plant : mouse.TurnPlantsToNewPlants(card, step->made, step->next)) step->tweak.Apply(*plant);
    return true;
  }
  if (!rules.finals.Contains(kind)) return false;
  // A final card does something only when no plant of its kind is left. It then plants the first
  // kind of the chain and becomes the card of that kind, so the whole chain has to be climbed
  // again.
  if (Lawnf::GetPlantCount(kind) == 0) mouse.ResurrectionPlant(card);
  return true;
}

// The price of a kind is what the click that makes it costs, and it is written on the card one
// click earlier, when the kind becomes the next one. Turning ThreeTorch into SuperTorch sets the
// card to 1500 for UltimateTorch, and the following click pays it. A kind that isn't listed leaves
// the card's cost unchanged.
const std::map<PlantType, int> kPrices = {
    {AshThreePeater, 25},
    {SplitPea, 200},
    {Melonpult, 300},
    {GatlingPea, 300},
    {IceFumeShroom, 300},
    {ThreeTorch, 300},
    {SuperStar, 300},
    {SunNut, 500},
    {SuperChomper, 500},
    {CherryGatling, 500},
    {TallIceNut, 500},
    {SuperTorch, 500},
    {SuperPumpkin, 500},
    {IceCannon, 500},
    {ThreeSquash, 750},
    {HypnoEmperor, 1000},
    {UltimatePumpkin, 1000},
    {SuperCherryShooter, 1000},
    {SuperFume, 1000},
    {IceSpikeRock, 1000},
    {SuperMelon, 1000},
    {MelonCannon, 1000},
    {UltimateTorch, 1500},
    {UltimateFume, 1500},
    {ObsidianSpike, 1500},
    {EmeraldUmbrella, 1500},
    {UltimateGatling, 2000},
    {SuperSunNut, 2000},
    {CherryUltimatePumpkin, 2000},
    {UltimateTallNut, 2500},
    {HypnoQueen, 2500},
    {SuperThreePeater, 2500},
    {UltimateChomper, 3000},
    {SnowGatlingPuff, 3000},
    {UltimateStar, 3000},
    {UltimateGloom, 3000},
    {UltimateMelon, 3000},
    {UltimateCannon, 4000},
};

// Replaces the table above as a whole when the board is tagged newShooting; the two are never
// combined. The same kind can differ between them: SuperFume is 1000 there and 1500 here.
const std::map<PlantType, int> kNewPrices = {
    {UltimateCactus, 0},        {GatlingPea, 200},       {IceScaredyShroom, 200}, {ScaredyDoom, 300},
    {HypnoMagnet, 300},         {ScaredyHypno, 500},     {SunCabbage, 500},       {BigGatling, 500},
    {SuperGatling, 500},        {SuperHypnoDoom, 1500},  {SuperFume, 1500},       {UltimateHypno, 2000},
    {GatlingDoomScaredy, 2000}, {ObsidianWallNut, 2000}, {LaserUmbrella, 2000},   {UltimateBigGatling, 2500},
    {SolarCabbage, 2500},       {UltimateFume, 3000},
};

/// The first kind of each chain, for the cards that no plant of their kind is left of. Others start from a peashooter.
const std::map<PlantType, List<PlantType>> kBases = {
    {SunFlower, {SunFlower, SuperSunNut, SunNut, TwinFlower}},
    {WallNut, {WallNut, UltimateTallNut, TallNut, TallIceNut}},
    {Chomper, {Chomper, UltimateChomper, NutChomper, SuperChomper}},
    {SmallPuff, {SmallPuff, SnowGatlingPuff, IcePuff}},
    {HypnoShroom, {HypnoShroom, HypnoEmperor, HypnoQueen}},
    {ScaredyShroom, {FumeShroom, ScaredyShroom, UltimateFume, UltimateGloom, IceFumeShroom, SuperFume}},
    {ThreePeater, {ThreePeater, AshThreePeater, SuperThreePeater, ThreeSquash, DarkThreePeater}},
    {Caltrop, {Caltrop, ObsidianSpike, SquashSpike, IceSpikeRock}},
    {TorchWood, {TorchWood, UltimateTorch, SuperTorch, JalaTorch, ThreeTorch}},
    {StarFruit, {StarFruit, UltimateStar, LanternStar, SuperStar}},
    {Pumpkin, {Pumpkin, UltimatePumpkin, CherryUltimatePumpkin, CactusPumpkin, SuperPumpkin}},
    {Cabbagepult, {Cabbagepult, Melonpult, UltimateMelon, CornMelon, SuperMelon}},
    {Cornpult, {Cornpult, UltimateCannon, CobCannon, IceCannon, MelonCannon}},
    {Umbrellaleaf, {Umbrellaleaf, EmeraldUmbrella, CabbageUmbrella}},
};

// The chains are cut differently under the newShooting tag. FumeShroom starts a chain of its own
// here, whereas above it belongs to the one of ScaredyShroom, so a lost UltimateFume returns as a
// FumeShroom here and as a ScaredyShroom there.
const std::map<PlantType, List<PlantType>> kNewBases = {
    {WallNut, {WallNut, ObsidianWallNut, CaltropNut}},
    {FumeShroom, {FumeShroom, UltimateFume, UltimateCactus, IceFumeShroom, SuperFume}},
    {HypnoShroom, {HypnoShroom, SuperHypnoDoom, HypnoDoom}},
    {ScaredyShroom, {ScaredyShroom, GatlingDoomScaredy, ScaredyHypno, IceScaredyShroom, ScaredyDoom}},
    {Magnetshroom, {Magnetshroom, UltimateHypno, LanternMagnet, HypnoMagnet}},
    {Cabbagepult, {Cabbagepult, SolarCabbage, SunCabbage, GoldCabbage}},
    {Umbrellaleaf, {Umbrellaleaf, LaserUmbrella, LanternUmbrella}},
};

// Read from the board on each call, so a board must exist before prices or bases are looked up.
bool NewShooting() { return Board::Instance->boardTag.newShooting; }

// The key of each entry is also in its own list, so a card that is already at the start of its
// chain maps to itself: TorchWood gives TorchWood, and so does SuperTorch.
PlantType BaseOf(PlantType kind) {
  for (const auto& [base, kinds] : NewShooting() ? kNewBases : kBases) {
    if (kinds.Contains(kind)) return base;
  }
  return Peashooter;
}

constexpr int kResurrectionCost = 100;
const Vec2 kNewCardPlace = {5, 15};

/// Takes the sun if there is enough; otherwise buzzes.
bool Pay(Board& board, int cost) {
  // Sun equal to the cost is enough: 100 sun pays for 100 and leaves 0. Nothing is taken on
  // failure, so callers can simply stop.
  if (board.theSun < cost) {
    GameAPP::PlaySound(Sound::Buzzer);
    return false;
  }
  board.UseSun(cost);
  return true;
}

// Starts a travel manager if there is none, as the buffs are kept there. Flags are only ever
// switched on here, so calling it again with the same buffs changes nothing.
void SetTravelBuffs(std::initializer_list<UltimateBuff> ultimate, std::initializer_list<AdvancedBuff> advanced = {}) {
  const Ref<TravelMgr> travel = TravelMgr::Instance ? TravelMgr::Instance : TravelMgr::Begin();
  for (const auto buff : ultimate) travel->ultimateUpgrades[buff] = true;
  for (const auto buff : advanced) travel->advancedUpgrades[buff] = true;
}

// The cell is read before the old plant dies, and the new one is set only after that. The result
// may be empty, so callers check it before they write to it. Health, damage and flags of the old
// plant aren't carried over; whoever needs them must save them first.
Ref<Plant> Replace(Ref<Plant> old, PlantType kind) {
  const int column = old->thePlantColumn, row = old->thePlantRow;
  old->Die(DieReason::ByLevelUp);
  return CreatePlant::SetPlant(column, row, kind, {.isFreeSet = true});
}

/// Match-three: each plant falls through empty cells and pits as far as the next plant, then the columns refill.
void SettleMatchThree(Board& board) {
  constexpr float kSupplyHeight = 4, kSupplySpacing = 1.67f;
  // A cell can take a plant when it has neither a plant nor a pit. Row 0 is the top of the column
  // and higher rows lie below it.
  const auto open = [&board](int column, int row) {
    return !Lawnf::GetPlant(column, row) && board.boxInfos[column][row].pitNum == 0;
  };
  // A plant moves to one open cell per pass, so on five rows a lone plant at the top needs the
  // four passes to reach the bottom. Rows are taken from the bottom up, so a lower plant makes
  // room for the one above it within the same pass. The last column takes no part.
  for (int pass = 1; pass < board.rowNum; ++pass) {
    for (int row = board.rowNum - 2; row >= 0; --row) {
      for (int column = 0; column < board.columnNum - 1; ++column) {
        const Ref<Plant> plant = Lawnf::GetPlant(column, row);
        if (!plant) continue;
        // The search stops at the next plant but goes on past a pit: with a pit in row 1 and row 2
        // open, a plant in row 0 moves straight to row 2.
        for (int below = row + 1; below < board.rowNum && !Lawnf::GetPlant(column, below); ++below) {
          if (open(column, below)) {
            plant->MoveBox(column, below);
            break;
          }
        }
      }
    }
  }
  for (int column = 0; column < board.columnNum - 1; ++column) {
    RefList<Plant>& queue = board.fallingPlants[column];
    // Plants that are gone must leave the queue first, since the height of its last entry is read
    // below.
    queue.RemoveEmpty();
    // Filled from the bottom up, so the first plant of the queue has the lowest cell and those
    // after it start higher. They fall in order without passing one another.
    for (int row = board.rowNum - 1; row >= 0; --row) {
      if (!open(column, row)) continue;
      const Ref<Plant> plant =
          CreatePlant::SetPlant(column, row, board.GetMatchThreePlant(), {.isFreeSet = true, .withEffect = false});
      if (!plant) continue;
      // The first plant starts at the supply height. Each later one starts 1.67 above where the
      // one before it is now, even if that one was queued by an earlier refill and is still
      // falling.
      plant->AdjustPositionY(queue.empty() ? kSupplyHeight : queue[queue.size() - 1]->Ground().y + kSupplySpacing);
      plant->falling = true;
      queue.Add(plant);
    }
  }
}

}  // namespace

// True means that the click belongs to the challenge, whether or not it had an effect. Most
// galleries claim every card, while the billiards levels and the fifth gallery return false for a
// card their rules don't know. The enumerators brought in by the using line hide the methods of
// the same name, hence the Mouse:: before those calls.
bool Mouse::ClickCard(Ref<CardUI> card) {
  using enum ChallengeLevel;
  if (GameAPP::theBoardType != LevelType::Challenge || !card) return false;
  switch (static_cast<ChallengeLevel>(GameAPP::theBoardLevel)) {
    case Shooting:
    case FlagShooting: Shooting1(card); return true;
    case Shooting2:
    case FlagShooting2: Mouse::Shooting2(card); return true;
    case Shooting3:
    case FlagShooting3: Mouse::Shooting3(card); return true;
    case ShootingAll:
      Shooting1(card);
      Mouse::Shooting2(card);
      Mouse::Shooting3(card);
      return true;
    case ChallengeLevel::Single: Mouse::Single(card); return true;
    case MatchThree: MatchThree1(card); return true;
    case Shooting4: Mouse::Shooting4(card); return true;
    case BilliardBall2:
    case BilliardBall3: return Mouse::BilliardBall2(card);
    case Shooting5: return Mouse::Shooting5(card);
    default: return false;
  }
}

// Replaces every plant of the card's kind for a single payment, so five plants cost as much as
// one. Without such a plant it falls back on ResurrectionPlant. The returned list holds the new
// plants for the caller to adjust, and is empty if none were made.
RefList<Plant> Mouse::TurnPlantsToNewPlants(Ref<CardUI> card, PlantType newType, PlantType nextType) {
  const PlantType kind = card->thePlantType;
  // A few relatives count as the first kind of a chain: an IronPea is upgraded by a Peashooter
  // card, and the three other nuts by a WallNut card. Later kinds match only themselves.
  const RefList<Plant> old = Lawnf::GetAllPlants().Where([kind](Ref<Plant> plant) {
    const PlantType its = plant->thePlantType;
    return its == kind || (kind == WallNut && OneOf(its, TallNutFootball, IronNut, MachineNut)) ||
           (kind == Peashooter && its == IronPea);
  });
  RefList<Plant> made;
  if (old.empty()) {
    ResurrectionPlant(card);
    return made;
  }
  // On the gallery of every chain an earlier rule of the same click may have spent the sun.
  if (!Pay(*board, card->theSeedCost)) return made;
  for (const auto plant : old) {
    if (const auto next = Replace(plant, newType)) made.Add(next);
  }
  // The card takes the kind that now stands on the lawn, but shows the picture and price of the
  // one after it. What the player sees is what the next click will make.
  card->thePlantType = newType;
  if (nextType != Nothing) {
    ChangeCardSprite(nextType, card);
    ChangeCost(nextType, card);
  }
  return made;
}

// Uses the first row whose leftmost cell has no plant on the ground; a flying plant doesn't block
// it. If every row is taken, nothing happens. Sun is checked before planting but taken only after
// the plant was set, so a failed planting is free and leaves the card as it was.
void Mouse::ResurrectionPlant(Ref<CardUI> card) {
  const PlantType base = BaseOf(card->thePlantType);
  for (int row = 0; row < board->rowNum; ++row) {
    const auto grounded = [](Ref<Plant> plant) { return !plant->plantTag.flyingPlant; };
    if (Lawnf::Get1x1Plants(0, row).FirstWhere(grounded)) continue;
    if (board->theSun < kResurrectionCost) return GameAPP::PlaySound(Sound::Buzzer);
    if (!CreatePlant::SetPlant(0, row, base, {.isFreeSet = true})) return;
    ChangeCardSprite(base, card);
    board->UseSun(kResurrectionCost);
    // The next click on the card costs 100 again, whatever the price was before, and upgrades from
    // the start of the chain.
    card->theSeedCost = kResurrectionCost;
    card->thePlantType = base;
    return;
  }
}

void Mouse::ChangeCardSprite(PlantType type, Ref<CardUI> card) {
  if (const auto picture = card->node->Child(0)->Get<Image>()) CardUI::ShowPlant(picture, type);
}

void Mouse::ChangeCost(PlantType type, Ref<CardUI> card) {
  const auto& prices = NewShooting() ? kNewPrices : kPrices;
  if (const auto price = prices.find(type); price != prices.end()) card->theSeedCost = price->second;
}

void Mouse::Shooting1(Ref<CardUI> card) { RunRuleSet(*this, kShooting1, card); }
void Mouse::Shooting2(Ref<CardUI> card) { RunRuleSet(*this, kShooting2, card); }
void Mouse::Shooting3(Ref<CardUI> card) { RunRuleSet(*this, kShooting3, card); }
void Mouse::Shooting4(Ref<CardUI> card) { RunRuleSet(*this, kShooting4, card); }
bool Mouse::Shooting5(Ref<CardUI> card) { return RunRuleSet(*this, kShooting5, card); }

bool Mouse::BilliardBall2(Ref<CardUI> card) {
  static const std::map<PlantType, ItemType> kStars = {
      {StarFruit, ItemType::BigStar}, {SuperStar, ItemType::BigSuperStar}, {UltimateStar, ItemType::BigUltimateStar}};
  if (const auto star = kStars.find(card->thePlantType); star != kStars.end()) {
    const Template big = GameAPP::itemPrefab[star->second];
    // The template is tested before the payment, so a missing one costs no sun. The click still
    // counts as handled.
    if (!big || !Pay(*board, card->theSeedCost)) return true;
    card->CD = 0;
    big.Copy({node, node->Position()});
    return true;
  }
  if (card->thePlantType != ObsidianWallNut) return false;
  // The cue grows once; a spent card costs nothing.
  const Ref<BilliardManager> table = BilliardManager::Instance;
  // The flag stops this card, and the level stops another card of the same kind once the cue has
  // grown. Both are tested before Pay, which would otherwise take the sun or buzz.
  if (card->disabled || !table || !table->billiardRod || table->billiardRod->level > 0) return true;
  if (!Pay(*board, card->theSeedCost)) return true;
  table->billiardRod->Upgrade();
  card->disabled = true;
  return true;
}

// Works on the one plant the player controls. Up to the GatlingPea the card climbs a chain as in
// the galleries; after that, the result depends on both the card and the kind the plant has now. A
// pair that isn't listed returns without touching the plant.
void Mouse::Single(Ref<CardUI> card) {
  const Ref<Plant> plant = board->controledPlant;
  if (!plant) return;
  const PlantType its = plant->thePlantType;
  // Saved now because Replace removes this plant, and some of the changes below must keep its
  // health.
  const int oldHealth = plant->thePlantHealth;
  struct Growth {
    PlantType made, next;
    int price, health, damage;
    float interval, speedAdd, speedTimes;
  };
  static const std::map<PlantType, Growth> kGrowth = {
      {Peashooter, {DoubleShooer, SplitPea, 850, 2000, 80, 0.4f, 0, 1.5f}},
      {DoubleShooer, {SplitPea, GatlingPea, 2000, 4000, 80, 0.4f, 1, 1}},
      {SplitPea, {GatlingPea, GatlingPea, 3500, 8000, 80, 0.4f, 1.5f, 1}},
  };

  Ref<Plant> made;
  const PlantType kind = card->thePlantType;
  if (const auto growth = kGrowth.find(kind); growth != kGrowth.end()) {
    const Growth& g = growth->second;
    const RefList<Plant> grown = TurnPlantsToNewPlants(card, g.made, g.next);
    if (grown.empty()) return;
    // Must come after TurnPlantsToNewPlants, which has just written the gallery price. After the
    // first upgrade that is 200 for a SplitPea, and the 850 here replaces it.
    card->theSeedCost = g.price;
    made = grown.First();
    made->thePlantHealth = made->thePlantMaxHealth = g.health;
    made->attackDamage = g.damage;
    made->thePlantAttackInterval = g.interval;
    made->thePlantSpeed = (made->thePlantSpeed + g.speedAdd) * g.speedTimes;
    if (kind == SplitPea) {
      AddNewCard(CherryBomb);
      AddNewCard(IceShroom);
    }
  } else {
    // For the cherry and snow forms. Coming from a GatlingPea the plant gets the full 16000, but
    // switching between the two forms passes the old health on: a CherryGatling at 9000 becomes a
    // SnowGatling at 9000 of 16000.
    const auto gatling = [&](PlantType result, int health) {
      made = Replace(plant, result);
      if (!made) return;
      made->thePlantHealth = health;
      made->thePlantMaxHealth = 16000;
      made->thePlantAttackInterval = 0.5f;
      made->thePlantSpeed += 1.5f;
      made->attackDamage = result == CherryGatling ? 300 : 100;
    };
    // For the forms with a maximum of 32000. The current health is kept, so only the maximum grows
    // and the change itself heals nothing.
    const auto strongest = [&](PlantType result, bool keepShooting) {
      made = Replace(plant, result);
      if (!made) return;
      made->thePlantHealth = oldHealth;
      made->thePlantMaxHealth = 32000;
      made->keepShooting = keepShooting;
    };
    switch (kind) {
      case GatlingPea:
        if (!OneOf(its, SnowGatling, CherryGatling)) return;
        made = Replace(plant, its == SnowGatling ? SuperSnowGatling : UltimateGatling);
        if (!made) return;
        made->thePlantHealth = made->thePlantMaxHealth = 32000;
        made->keepShooting = its == SnowGatling;
        if (its == CherryGatling) SetTravelBuffs({UltimateBuff::Gatling_damage, UltimateBuff::Gatling_faster});
        AddNewCard(DoomShroom);
        AddNewCard(BigGatling);
        break;
      case CherryBomb:
        if (its == GatlingPea)
          gatling(CherryGatling, 16000);
        else if (its == SnowGatling)
          gatling(CherryGatling, oldHealth);
        else if (OneOf(its, DoomGatling, BigGatling, SuperSnowGatling)) {
          strongest(UltimateGatling, false);
          SetTravelBuffs({UltimateBuff::Gatling_damage, UltimateBuff::Gatling_faster});
        } else
          return;
        break;
      case IceShroom:
        if (its == GatlingPea)
          gatling(SnowGatling, 16000);
        else if (its == CherryGatling)
          gatling(SnowGatling, oldHealth);
        else if (OneOf(its, UltimateGatling, DoomGatling, BigGatling))
          strongest(SuperSnowGatling, true);
        else
          return;
        break;
      case DoomShroom:
        if (!OneOf(its, UltimateGatling, BigGatling, SuperSnowGatling)) return;
        strongest(DoomGatling, false);
        if (!made) return;
        made->thePlantAttackInterval = 0.5f;
        made->thePlantSpeed += 1.5f;
        made->attackDamage = 600;
        card->fullCD = 0.5f;
        card->CD = 0;
        SetTravelBuffs({}, {AdvancedBuff::DoomGatling_noRest});
        break;
      case BigGatling:
        if (!OneOf(its, UltimateGatling, DoomGatling, SuperSnowGatling)) return;
        strongest(BigGatling, true);
        if (!made) return;
        made->attackDamage = 300;
        made->anim->Play("idle2");
        made->theStatus = PlantStatus::BigGatling_raised;
        card->CD = 0;
        card->fullCD = 0.5f;
        break;
      default: return;
    }
  }
  if (!made) return;
  // These belong to the plant object, and every change makes a new one. Both the flag and the
  // board's reference have to move to it, or the next click would start from the plant that was
  // replaced.
  made->dieMeansLose = true;
  board->controledPlant = made;
  made->attributeCountdown = 0;
}

// A card here names the kind it will make, unlike a gallery card, which names the kind it
// replaces. The table gives the kind to replace and the one the card offers afterwards.
void Mouse::MatchThree1(Ref<CardUI> card) {
  struct Upgrade {
    PlantType base, next;
  };
  static const std::map<PlantType, Upgrade> kUpgrades = {
      {Cherryshooter, {Peashooter, SuperCherryShooter}},
      {SuperCherryShooter, {Cherryshooter, Nothing}},
      {NutChomper, {Chomper, SuperChomper}},
      {SuperChomper, {NutChomper, Nothing}},
      {IceFumeShroom, {FumeShroom, SuperFume}},
      {SuperFume, {IceFumeShroom, Nothing}},
      {LanternMagnet, {Magnetshroom, Nothing}},
      {SuperStar, {MagnetStar, Nothing}},
      {CornMelon, {Cornpult, SuperMelon}},
      {SuperMelon, {CornMelon, Nothing}},
  };
  const PlantType kind = card->thePlantType;
  if (kind == Pit) {
    board->combo = 0;
    const auto crater = board->griditemArray.FirstWhere([](Ref<GridItem> item) { return item->IsCrater(); });
    // Without a crater the card costs nothing, though the combo has already been reset. Only the
    // first crater found is filled, and the columns settle after it is gone.
    if (!crater) return;
    crater->Die();
    board->UseSun(card->theSeedCost);
    SettleMatchThree(*board);
    return;
  }
  if (kind == Refrash) {
    board->RefrashMatchThreePlant();
    board->tipTime = 7.5f;
    board->matchThreeTimer = 5;
    board->UseSun(card->theSeedCost);
    board->combo = 0;
    return;
  }
  const auto upgrade = kUpgrades.find(kind);
  if (upgrade == kUpgrades.end()) return;
  const auto [base, next] = upgrade->second;
  // TurnPlantsToNewPlants reads the kind to replace from the card, so the card carries the base
  // during the call. A Cherryshooter card becomes Peashooter, turns the peashooters into
  // Cherryshooters, and ends as SuperCherryShooter. After the last upgrade it is Nothing, which
  // has no entry, so further clicks do nothing.
  card->thePlantType = base;
  board->upgradedTypes.insert(base);
  TurnPlantsToNewPlants(card, kind, next);
  card->thePlantType = next;
}

void Mouse::AddNewCard(PlantType type) {
  const auto card = Lawnf::CreateCard(type, kNewCardPlace);
  if (!card) return;
  const Ref<InGameUIMgr> hud = InGameUIMgr::Instance;
  if (hud) hud->AddCardToBank(card, true);
  // A full bank has no room for it.
  if (!hud || std::ranges::find(hud->cardOnBank, card) == hud->cardOnBank.end()) return Destroy(card->node);
  card->theSeedCost = 0;
}
