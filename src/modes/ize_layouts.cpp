// The defenders of the play-as-zombie levels: drawn from each level's pools, or, on the roof, laid out by hand.

#include "board/board.h"
#include "plants/attack/potato_mine.h"
#include "plants/core/create_plant.h"
#include "plants/core/mix_data.h"
#include "plants/core/plant.h"

namespace {

using enum PlantType;
using Pool = std::vector<PlantType>;

// The three ranges of levels are 2 to 12 for the lawn, 13 to 24 for the pool, and 25 and 26 for
// the roof. Each range has its own table with one entry for each level, indexed by the level less
// the first of its range. A level added or removed must therefore move these bounds, the
// subtractions and the tables together.
constexpr int kSide = 5, kLastLawn = 12, kLastPool = 24, kLastRoof = 26;

struct LawnLevel {
  PlantType firstColumn = Nothing;  // or drawn like the others
  // Entries may repeat, as DoubleShooer does in level 2, and each copy is an entry of its own in
  // the draw, so dropping a duplicate changes what the level is drawn from.
  Pool land;
};

const LawnLevel& LawnLevelOf(int level) {
  static const LawnLevel kLevels[] = {
      {Nothing, {DoubleShooer, GatlingPea, Peashooter, SnowPeaShooter, DoubleShooer, IronPea}},
      {DoubleCherry, {CherryChomper, NutChomper, PeaChomper, PotatoChomper, SnowPeaShooter, DoubleShooer}},
      {SuperChomper, {PotatoChomper, PotatoMine, PeaMine, Chomper, CherryChomper}},
      {Nothing, {NutChomper, CherryNut, IronNut, PeaNut, WallNut, SnowPeaShooter}},
      {Nothing,
       {Cherryshooter, DoubleCherry, CherryGatling, CherryNut, PotatoNut, SuperChomper, SnowPeaShooter, IronNut,
        IronPea, CherryChomper}},
      {Nothing, {PuffNut, HypnoPuff, DoublePuff, PeaPuff, SmallPuff, SmallIceShroom}},
      {Nothing, {FumeShroom, HypnoFume, IceFumeShroom, ScaredFume, SmallPuff, PeaPuff}},
      {Nothing, {HypnoPuff, HypnoShroom, IceHypno, ScaredyHypno, FumeShroom, PuffNut, PeaPuff}},
      {Nothing, {ScaredFume, ScaredyHypno, ScaredyShroom, SuperHypno, IceScaredyShroom, FumeShroom, PeaPuff}},
      {Nothing, {IcePuff, IceHypno, IceFumeShroom, SmallIceShroom, TallIceNut, IceScaredyShroom}},
      {Nothing,
       {IceFumeShroom, IceScaredyShroom, SuperFume, SuperHypno, HypnoFume, ScaredyHypno, PuffDoom, ScaredyDoom, PuffNut,
        SuperHypno, IcePuff, DoublePuff, ScaredFume, TallNutFootball}},
  };
  // There is no range check here: the caller must pass 2 to 12. Level 7 reads entry 5, the first
  // of the pools made of small puffs.
  return kLevels[level - 2];
}

struct PoolLevel {
  Pool land, water, lily;  // an empty lily pool is the land pool
};

const PoolLevel& PoolLevelOf(int level) {
  static const PoolLevel kLevels[] = {
      {{SuperCherryShooter, GatlingPea, SnowPeaShooter, Caltrop, GatlingPea, ThreeSquash},
       {LilyPad, Tanglekelp, Threekelp},
       {SuperCherryShooter, GatlingPea, SnowPeaShooter, GatlingPea}},
      {{ThreePeater, ThreeTorch, ThreeSpike, ThreeSquash},
       {LilyPad, Threekelp},
       {ThreePeater, ThreeTorch, ThreeSquash}},
      {{Squash, JalaSquash, SquashSpike, Chomper, CherryChomper, WallNut},
       {LilyPad},
       {Squash, JalaSquash, Chomper, WallNut}},
      {{TorchSpike, JalaSpike, SquashSpike, ThreeSpike, SpikeRock, WallNut},
       {LilyPad, Jalakelp, Tanglekelp},
       {GloomShroom, WallNut}},
      {{GatlingPea, CherryGatling, ThreePeater, SuperTorch, ThreeTorch, JalaTorch, TorchSpike},
       {LilyPad, Squashkelp},
       {GatlingPea, CherryGatling, SuperTorch, ThreeTorch, JalaTorch}},
      {{ThreeSquash, TallFireNut, SuperTorch, DarkThreePeater, SpikeRock, SquashSpike, ThreePeater, JalaSpike,
        CherryChomper, IronPea, ThreeTorch},
       {LilyPad, CattailPlant, Tanglekelp, Threekelp, KelpTorch},
       {ThreeSquash, SuperTorch, DarkThreePeater, ThreePeater, TallFireNut, CherryChomper, IronPea, ThreeTorch}},
      {{Cactus, Plantern, LanternCactus, ScaredyShroom, SnowSplit, ThreePeater, MagnetCactus},
       {LilyPad, SeaCactus, SeaShroom},
       {}},
      {{Cactus, Plantern, LanternCactus, ScaredyShroom, ThreePeater, MagnetCactus, StarFruit, LanternStar},
       {LilyPad, SeaCactus, SeaShroom, SeaMagnet},
       {StarFruit, LanternStar, Cactus, Plantern, LanternCactus, ScaredyShroom, ThreePeater, MagnetCactus}},
      {{StarFruit, IronStar, CacstusStar, JackboxStar, PickaxeStar, StarBlover, SplitPea, CherrySplit, SnowSplit},
       {LilyPad, LilyPad, LilyPad, SeaStarfruit},
       {}},
      {{Magnetshroom, LanternMagnet, MagnetCactus, JackboxStar, PickaxeStar, SuperStar},
       {LilyPad, LilyPad, LilyPad},
       {Magnetshroom, LanternMagnet, MagnetCactus, JackboxStar, PickaxeStar}},
      {{TallNut, Magnetshroom, SplitPea, Chomper, ThreePeater, StarFruit, Peashooter, DoubleSnow, CacstusStar},
       {LilyPad, LilyPad, LilyPad},
       {}},
      {{TallNutFootball, Magnetshroom, CherryGatling, SuperFume, SuperHypno, SuperStar, MagnetCactus, SuperPumpkin},
       {LilyPad},
       {}},
  };
  // Valid for 13 to 24 only: level 13 reads entry 0 and level 24 entry 11.
  return kLevels[level - 13];
}

struct Placement {
  PlantType kind;
  // The column comes first here, while the roof's grid is indexed by row first. {Cabbagepult, 3,
  // 4} goes to column 3 of row 4, where the grid has already put a SuperMelon.
  int column, row;
};

struct RoofLevel {
  PlantType grid[kSide][kSide];  // by row, then column
  std::vector<Placement> extras;
};

const RoofLevel& RoofLevelOf(int level) {
  static const RoofLevel kLevels[] = {
      {{{CornCabbage, CornCabbage, CornCabbage, CherryChomper, TallIceNut},
        {LanternMagnet, GarlicUmbrella, WinterMelon, WinterMelon, WinterMelon},
        {IceGloom, Plantern, GoldGarlic, CherryChomper, CornUmbrella},
        {WinterMelon, CabbageUmbrella, TallIceNut, CornUmbrella, GarlicUmbrella},
        {SuperMelon, CornUmbrella, TallFireNut, SuperMelon, IronPea}},
       {{Cornpult, 0, 0},
        {Cornpult, 1, 0},
        {Cornpult, 2, 0},
        {Cabbagepult, 0, 4},
        {Cabbagepult, 3, 4},
        {Umbrellaleaf, 1, 4},
        {Pumpkin, 0, 1}}},
      {{{GarlicUmbrella, GarlicCorn, CornUmbrella, Magnetshroom, TallIceNut},
        {CabbageMelon, Melonpult, Cabbagepult, CabbageUmbrella, Cabbagepult},
        {JalaSquash, JalaSquash, WinterMelon, CherryChomper, SnowGatling},
        {Cornpult, CornCabbage, SnowSplit, CherryMagnet, SnowGatling},
        {Squash, CornUmbrella, Garlic, WinterMelon, SuperMelon}},
       {{Garlic, 2, 4}, {Garlic, 0, 1}}},
  };
  // Valid for 25 and 26 only, as entries 0 and 1.
  return kLevels[level - 25];
}

Ref<Plant> Put(int column, int row, PlantType kind, bool free) {
  return CreatePlant::SetPlant(column, row, kind, {.isFreeSet = free, .withEffect = true});
}

void LayLawn(int level) {
  const LawnLevel& layout = LawnLevelOf(level);
  // From level 7 on, a cell whose draw is a puff gets three of them. The kind is drawn once for
  // the cell, so the three are alike.
  const bool puffsFill = level >= 7;
  for (int column = 0; column < kSide; ++column) {
    for (int row = 0; row < kSide; ++row) {
      // Level 3 has DoubleCherry down the whole of column 0 and level 4 SuperChomper; a level
      // whose first column is Nothing draws that column from the pool too.
      const bool fixed = column == 0 && layout.firstColumn != Nothing;
      const PlantType kind = fixed ? layout.firstColumn : MixData::GetRandomNumberInNumbers(layout.land);
      const int times = puffsFill && CreatePlant::IsPuff(kind) ? 3 : 1;
      for (int time = 0; time < times; ++time) {
        const auto plant = Put(column, row, kind, false);
        // The mines of level 4 start with their countdown already at zero. The leading :: picks
        // the class, since the enumerator PotatoMine of the same name is also in scope here.
        if (const auto mine = plant.As<::PotatoMine>(); mine && level == 4) mine->attributeCountdown = 0;
      }
    }
  }
}

void LayPool(int level) {
  const PoolLevel& layout = PoolLevelOf(level);
  // Levels 19, 21, 23 and 24 leave the lily pool empty and so draw from the land pool. The others
  // name their own, as level 13 does to keep Caltrop off the pads.
  const Pool& lily = layout.lily.empty() ? layout.land : layout.lily;
  // Land plants, and those on lily pads, are set free from level 16 on, but the water plants only
  // from level 18. In levels 16 and 17 the two flags differ.
  const bool landFree = level >= 16, waterFree = level >= 18;
  // The rows come from the board rather than from kSide, which here bounds the columns alone.
  const int rows = Board::Instance->rowNum;
  for (int column = 0; column < kSide; ++column) {
    for (int row = 0; row < rows; ++row) {
      if (!Board::Instance->IsWaterRow(row)) {
        Put(column, row, MixData::GetRandomNumberInNumbers(layout.land), landFree);
        continue;
      }
      const PlantType kind = MixData::GetRandomNumberInNumbers(layout.water);
      Put(column, row, kind, waterFree);
      // A pad takes a second plant from the lily pool, so the pad has to be placed first. Any
      // other water plant has the cell to itself.
      if (kind == LilyPad) Put(column, row, MixData::GetRandomNumberInNumbers(lily), landFree);
    }
  }
}

void LayRoof(int level) {
  const RoofLevel& layout = RoofLevelOf(level);
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      // The pot goes down before the plant that is to stand in it. Pots and extras are not set
      // free, while the plants of the grid are.
      Put(column, row, Pot, false);
      Put(column, row, layout.grid[row][column], true);
    }
  }
  // The extras come after the whole grid because they go into cells that it has already filled.
  for (const Placement& extra : layout.extras) Put(extra.column, extra.row, extra.kind, false);
}

}  // namespace

// Does nothing without a board, for level 1 and below, and for levels above 26. The bounds are
// tested in rising order, so each test relies on the one before it to have ruled out the lower
// levels, which keeps every table index in range.
void MixData::SetPlants(int level) {
  if (!Board::Instance || level < 2) return;
  if (level <= kLastLawn) return LayLawn(level);
  if (level <= kLastPool) return LayPool(level);
  if (level <= kLastRoof) LayRoof(level);
}
