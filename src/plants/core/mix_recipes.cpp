/*
 * Fills `MixData::data` with the two-plant recipes, written as rows that read "result, placed,
 * order, standing". Each method passes its rows to `Add`, which turns them into one or two table
 * entries. Entries are only ever written here, so the table has to be cleared before the first
 * method runs. When two rows name the same pair in the same direction, the one added later wins.
 * `SubInit` has to stay behind the step that derives the parents, while the other methods must
 * come before it.
 */
#include "plants/core/mix_data.h"

namespace {

using enum PlantType;

// Left unscoped so that the tables can write `With` and `On` bare, like the plant names.
enum Order {
  With,  // either may be placed on the other
  On,    // only the first on the second
};

// The fields follow the reading order of a row, and `Add` unpacks them by position. Changing their
// order here means changing the binding there and all the tables, and a swap of two plant fields
// would still compile.
struct Recipe {
  PlantType result;
  PlantType placed;
  Order order;
  PlantType standing;
};

// Writes into the shared table and checks nothing: a duplicate silently replaces the earlier
// result, and `Set` throws if a standing or placed kind lies outside the table.
void Add(std::initializer_list<Recipe> recipes) {
  for (const auto& [result, placed, order, standing] : recipes) {
    // The row says what is placed first, but `Set` wants the standing plant first, hence the swap.
    // {PeaPuff, Peashooter, On, SmallPuff} becomes the entry for a Peashooter placed on a
    // SmallPuff, and the reverse pair stays empty.
    MixData::data.Set(standing, placed, result);
    // Adds the mirrored entry, so {SunNut, SunFlower, With, WallNut} works whichever plant stood
    // there first. If both plants are the same kind, this writes the same entry again, which
    // changes nothing.
    if (order == With) MixData::data.Set(placed, standing, result);
  }
}

}  // namespace

// Most rows build on results of the other lists. The order of the calls does not matter for that,
// because a row names kinds and never looks one up: AshThreePeater needs a DarkThreePeater, whose
// own recipe is only added later by `FirstMix`.
void MixData::InitTravel() {
  // The seven SnowGatlingPuff rows are the ways to bring four shooters and one ice together on a
  // puff. DoubleSnow counts as two with ice, so it goes on DoublePuff for 2 + 2; IcePuff counts as
  // one with ice and takes a SplitPea for 1 + 3. They use `On` because the puff has to be the one
  // standing.
  Add({
      {HypnoEmperor, HypnoShroom, With, HypnoShroom},
      {UltimateGatling, SuperCherryShooter, With, CherryGatling},
      {UltimateTorch, SuperTorch, With, JalaSquash},
      {UltimateChomper, SuperChomper, With, CherryChomper},
      {UltimateFume, IceHypno, With, SuperFume},
      {SuperSunNut, WallNut, With, SunNut},
      {ObsidianSpike, IceSpikeRock, With, FireSpikeRock},
      {DoomGatling, DoomShroom, With, GatlingPea},
      {SnowGatlingPuff, SnowGatling, On, SmallPuff},
      {SnowGatlingPuff, SnowSplit, On, PeaPuff},
      {SnowGatlingPuff, DoubleSnow, On, DoublePuff},
      {SnowGatlingPuff, SplitPea, On, IcePuff},
      {SnowGatlingPuff, GatlingPea, On, SmallIceShroom},
      {SnowGatlingPuff, IceShroom, On, GatlingPuff},
      {SnowGatlingPuff, SnowPeaShooter, On, SplitPuff},
      {UltimateStar, MagnetCactus, With, SuperStar},
      {UltimateGloom, SuperFume, With, IceGloom},
      {UltimatePumpkin, MagnetBlover, On, SuperPumpkin},
      {UltimateTallNut, TallIceNut, With, TallFireNut},
      {UltimateMelon, GarlicMelon, With, SuperMelon},
      {UltimateCannon, IceDoom, On, IceCannon},
      {EmeraldUmbrella, CabbageUmbrella, With, SuperUmbrella},
      {AshThreePeater, Jalapeno, With, DarkThreePeater},
      {SuperThreePeater, Jalapeno, With, AshThreePeater},
      {UltimateHypno, SuperHypno, With, HypnoMagnet},
      {UltimateBigGatling, ObsidianJalapeno, On, BigGatling},
      {SuperHypnoDoom, DoomShroom, With, HypnoDoom},
      {GoldThreeTorch, ThreeTorch, With, GoldMagnet},
      {SolarCabbage, SunCabbage, With, GoldCabbage},
      {IFVPumpkin, Magnetshroom, On, MagnetPumpkin},
      {SolarPot, SunFlower, On, GoldPot},
      {LaserUmbrella, LanternCactus, With, LanternUmbrella},
  });
}

// Upgrades in which the placed plant is also the result, so the standing plant is used up as its
// base.
void MixData::SpecialPlant() {
  // All are `On`. With the mirrored entry, a WallNut placed on a finished TallNut would fuse into
  // another TallNut and be wasted; as it is, that pair has no entry.
  Add({
      {TallNut, TallNut, On, WallNut},
      {SpikeRock, SpikeRock, On, Caltrop},
      {CattailPlant, CattailPlant, On, LilyPad},
      {GloomShroom, GloomShroom, On, FumeShroom},
      {CobCannon, CobCannon, On, Cornpult},
  });
}

// Rows with SeaShroom or Pumpkin are one-way, with these two as the standing plant. The pairs of
// ordinary land plants are `With`.
void MixData::FogPlant() {
  // SuperStar is made of Plantern, StarFruit and Magnetshroom, and has three rows so that any two
  // may be fused first. SuperPumpkin has just two, since the Pumpkin must already stand: Cactus
  // and Blower go on it one after the other, in either order. A CactusBlover placed on a Pumpkin
  // matches nothing.
  Add({
      {SeaCactus, Cactus, On, SeaShroom},           {SeaSunShroom, SunFlower, On, SeaShroom},
      {SeaLantern, Plantern, On, SeaShroom},        {LanternCactus, Plantern, With, Cactus},
      {LanternBlover, Plantern, With, Blower},      {LanternStar, Plantern, With, StarFruit},
      {CactusBlover, Cactus, With, Blower},         {SeaStarfruit, StarFruit, On, SeaShroom},
      {StarBlover, Blower, With, StarFruit},        {CacstusStar, Cactus, With, StarFruit},
      {SeaBlover, Blower, On, SeaShroom},           {LanternPumpkin, Plantern, On, Pumpkin},
      {CactusPumpkin, Cactus, On, Pumpkin},         {StarPumpkin, StarFruit, On, Pumpkin},
      {BlowerPumpkin, Blower, On, Pumpkin},         {MagnetPumpkin, Magnetshroom, On, Pumpkin},
      {MagnetStar, StarFruit, With, Magnetshroom},  {LanternMagnet, Plantern, With, Magnetshroom},
      {SeaMagnet, Magnetshroom, On, SeaShroom},     {MagnetBlover, Blower, With, Magnetshroom},
      {MagnetCactus, Cactus, With, Magnetshroom},   {SuperStar, Plantern, With, MagnetStar},
      {SuperStar, StarFruit, With, LanternMagnet},  {SuperStar, Magnetshroom, With, LanternStar},
      {SuperPumpkin, Blower, On, CactusPumpkin},    {SuperPumpkin, Cactus, On, BlowerPumpkin},
      {SunMagnet, SunFlower, With, Magnetshroom},   {HypnoMagnet, HypnoShroom, With, Magnetshroom},
      {MagnetFume, FumeShroom, With, Magnetshroom}, {CherryPumpkin, CherryBomb, On, Pumpkin},
  });
}

// Pot and CobCannon are the standing plants in their rows, which are therefore `On`; the pairs
// without them work both ways.
void MixData::RoofPlant() {
  // SuperMelon takes Cabbagepult, Cornpult and Melonpult, with one row for each choice of the last
  // ingredient. Leaving one out would strand the player who fused the other two first. The cannons
  // form a chain across lists: a CobCannon placed on a Cornpult, then IceShroom for IceCannon,
  // then IceDoom for UltimateCannon.
  Add({
      {SunCabbage, SunFlower, With, Cabbagepult},
      {CabbagePot, Cabbagepult, On, Pot},
      {CornCabbage, Cabbagepult, With, Cornpult},
      {CornPot, Cornpult, On, Pot},
      {CornUmbrella, Cornpult, With, Umbrellaleaf},
      {WinterMelon, IceShroom, With, Melonpult},
      {GarlicCorn, Cornpult, With, Garlic},
      {GarlicCabbage, Cabbagepult, With, Garlic},
      {GarlicMelon, Garlic, With, Melonpult},
      {CornMelon, Cornpult, With, Melonpult},
      {FireCannon, Jalapeno, On, CobCannon},
      {IceCannon, IceShroom, On, CobCannon},
      {CabbageMelon, Cabbagepult, With, Melonpult},
      {MelonPot, Melonpult, On, Pot},
      {SuperMelon, Cabbagepult, With, CornMelon},
      {SuperMelon, Cornpult, With, CabbageMelon},
      {SuperMelon, Melonpult, With, CornCabbage},
      {GarlicUmbrella, Garlic, With, Umbrellaleaf},
      {CabbageUmbrella, Cabbagepult, With, Umbrellaleaf},
      {GarlicPot, Garlic, On, Pot},
      {MelonUmbrella, Umbrellaleaf, With, Melonpult},
      {UmbrellaPot, Umbrellaleaf, On, Pot},
      {SilverCabbage, Cabbagepult, With, Marigold},
      {SilverPot, Marigold, On, Pot},
      {SilverCorn, Cornpult, With, Marigold},
      {TwinMarigold, Marigold, With, Marigold},
      {SilverMelon, Marigold, With, Melonpult},
      {SilverUmbrella, Umbrellaleaf, With, Marigold},
      {SilverGarlic, Garlic, With, Marigold},
      {SuperUmbrella, Garlic, With, GoldUmbrella},
      {SuperUmbrella, Umbrellaleaf, With, GoldGarlic},
      {FireMelon, Jalapeno, With, Melonpult},
      {GoldMagnet, Magnetshroom, With, Marigold},
      {CherryMagnet, CherryBomb, With, Magnetshroom},
      {SunPot, SunFlower, On, Pot},
  });
}

// Every row is `On`, because the small plant has to stand already. Placing a SmallPuff on a
// Peashooter finds no entry, while the opposite order gives a PeaPuff.
void MixData::PuffMix() {
  // The pea rows add up shooters: Peashooter 1, DoubleShooer 2, SplitPea 3 and GatlingPea 4, with
  // PeaPuff, DoublePuff, SplitPuff and GatlingPuff as the totals 1 to 4. A DoubleShooer on a
  // PeaPuff is 1 + 2 and gives SplitPuff. Sums above 4 have no row, so a SplitPea on a DoublePuff
  // does not fuse. A new total needs a row for each way to reach it.
  Add({
      {SmallPuff, FumeShroom, On, SmallPuff},    {SmallPuff, ScaredyShroom, On, SmallPuff},
      {PeaPuff, Peashooter, On, SmallPuff},      {DoublePuff, DoubleShooer, On, SmallPuff},
      {DoublePuff, Peashooter, On, PeaPuff},     {PuffNut, WallNut, On, SmallPuff},
      {HypnoPuff, HypnoShroom, On, SmallPuff},   {SunShroom, SunFlower, On, SmallPuff},
      {IcePuff, SnowPeaShooter, On, SmallPuff},  {IcePuff, IceShroom, On, PeaPuff},
      {IcePuff, Peashooter, On, SmallIceShroom}, {SmallIceShroom, IceShroom, On, SmallPuff},
      {PuffDoom, DoomShroom, On, SmallPuff},     {GatlingPuff, GatlingPea, On, SmallPuff},
      {GatlingPuff, SplitPea, On, PeaPuff},      {GatlingPuff, DoubleShooer, On, DoublePuff},
      {GatlingPuff, Peashooter, On, SplitPuff},  {IronPuff, IronPea, On, SmallPuff},
      {SplitPuff, SplitPea, On, SmallPuff},      {SplitPuff, DoubleShooer, On, PeaPuff},
      {SplitPuff, Peashooter, On, DoublePuff},   {PotatoPuff, PotatoMine, On, SmallPuff},
  });
}

// The largest list. A plant with several ingredients gets a row for each supported last step, and
// `ParentsOf` later reports just one of these pairs, whichever has the lowest numbers.
void MixData::FirstMix() {
  // The shooters add up here as well. CherryGatling is four of them and a CherryBomb: Peashooter
  // with CherrySplit is 1 + 3, Cherryshooter with SplitPea 1 + 3, DoubleCherry with DoubleShooer 2
  // + 2, and CherryBomb with GatlingPea 0 + 4. Rows are `On` where the base has to stand first, as
  // with Tanglekelp, or where an upgrade goes on an altered base: TallNut on IceNut gives the same
  // TallIceNut as IceShroom on TallNut.
  Add({
      {BigWallNut, WallNut, With, WallNut},
      {CattailLour, Squalour, With, CattailPlant},
      {PeaSunFlower, Peashooter, With, SunFlower},
      {Cherryshooter, Peashooter, With, CherryBomb},
      {SunBomb, SunFlower, With, CherryBomb},
      {CherryNut, CherryBomb, With, WallNut},
      {PeaNut, Peashooter, With, WallNut},
      {SuperCherryShooter, CherryBomb, With, Cherryshooter},
      {SunNut, SunFlower, With, WallNut},
      {PeaMine, Peashooter, With, PotatoMine},
      {DoubleCherry, Peashooter, With, Cherryshooter},
      {DoubleCherry, CherryBomb, With, DoubleShooer},
      {SunMine, SunFlower, With, PotatoMine},
      {PotatoNut, WallNut, With, PotatoMine},
      {PeaChomper, Peashooter, With, Chomper},
      {NutChomper, WallNut, With, Chomper},
      {SuperChomper, Peashooter, With, NutChomper},
      {SuperChomper, WallNut, With, PeaChomper},
      {SuperChomper, Chomper, With, PeaNut},
      {SunChomper, SunFlower, With, Chomper},
      {PotatoChomper, PotatoMine, With, Chomper},
      {CherryChomper, CherryBomb, With, Chomper},
      {CherryGatling, Peashooter, With, CherrySplit},
      {CherryGatling, CherryBomb, With, GatlingPea},
      {CherryGatling, Cherryshooter, With, SplitPea},
      {CherryGatling, DoubleCherry, With, DoubleShooer},
      {HypnoFume, FumeShroom, With, HypnoShroom},
      {ScaredyHypno, HypnoShroom, With, ScaredyShroom},
      {ScaredFume, FumeShroom, With, ScaredyShroom},
      {SuperHypno, FumeShroom, With, ScaredyHypno},
      {SuperHypno, HypnoShroom, With, ScaredFume},
      {SuperHypno, ScaredyShroom, With, HypnoFume},
      {DoubleShooer, Peashooter, With, Peashooter},
      {GatlingPea, Peashooter, With, SplitPea},
      {GatlingPea, DoubleShooer, With, DoubleShooer},
      {TwinFlower, SunFlower, With, SunFlower},
      {SnowPeaShooter, Peashooter, With, IceShroom},
      {IceFumeShroom, FumeShroom, With, IceShroom},
      {IceScaredyShroom, ScaredyShroom, With, IceShroom},
      {TallIceNut, IceShroom, On, TallNut},
      {TallIceNut, TallNut, On, IceNut},
      {IceDoom, IceShroom, With, DoomShroom},
      {IceHypno, HypnoShroom, With, IceShroom},
      {ScaredyDoom, ScaredyShroom, With, DoomShroom},
      {DoomFume, FumeShroom, With, DoomShroom},
      {HypnoDoom, HypnoShroom, With, DoomShroom},
      {SuperFume, FumeShroom, With, IceDoom},
      {SuperFume, IceShroom, With, DoomFume},
      {SuperFume, DoomShroom, With, IceFumeShroom},
      {ThreeSquash, Squash, With, ThreePeater},
      {CaltropNut, WallNut, With, Caltrop},
      {Jalakelp, Jalapeno, On, Tanglekelp},
      {Squashkelp, Squash, On, Tanglekelp},
      {Threekelp, ThreePeater, On, Tanglekelp},
      {SuperTorch, Jalapeno, With, JalaTorch},
      {JalaTorch, Jalapeno, With, TorchWood},
      {JalaSquash, Squash, With, Jalapeno},
      {ThreeTorch, ThreePeater, With, TorchWood},
      {KelpTorch, TorchWood, On, Tanglekelp},
      {DarkThreePeater, ThreePeater, With, Jalapeno},
      {SquashTorch, Squash, With, TorchWood},
      {TorchSpike, Caltrop, With, TorchWood},
      {JalaSpike, Jalapeno, With, Caltrop},
      {SquashSpike, Squash, With, Caltrop},
      {ThreeSpike, ThreePeater, With, Caltrop},
      {SuperKelp, ThreeSquash, On, Tanglekelp},
      {SuperKelp, ThreePeater, On, Squashkelp},
      {SuperKelp, Squash, On, Threekelp},
      {IceCattail, IceShroom, On, CattailPlant},
      {FireCattail, Jalapeno, On, CattailPlant},
      {FireGloom, Jalapeno, On, GloomShroom},
      {IceGloom, GloomShroom, On, IceFumeShroom},
      {IceGloom, IceShroom, On, GloomShroom},
      {TallFireNut, Jalapeno, On, TallNut},
      {IceSpikeRock, IceShroom, On, SpikeRock},
      {IceSpikeRock, SpikeRock, On, IceCaltrop},
      {FireSpikeRock, Jalapeno, On, SpikeRock},
      {FireSpikeRock, SpikeRock, On, JalaSpike},
      {SplitPea, Peashooter, With, DoubleShooer},
      {DoubleSnow, Peashooter, With, SnowPeaShooter},
      {DoubleSnow, IceShroom, With, DoubleShooer},
      {SnowGatling, Peashooter, With, SnowSplit},
      {SnowGatling, IceShroom, With, GatlingPea},
      {SnowGatling, DoubleShooer, With, DoubleSnow},
      {SnowGatling, SnowPeaShooter, With, SplitPea},
      {SnowSplit, Peashooter, With, DoubleSnow},
      {SnowSplit, IceShroom, With, SplitPea},
      {SnowSplit, DoubleShooer, With, SnowPeaShooter},
      {CherrySplit, Peashooter, With, DoubleCherry},
      {CherrySplit, CherryBomb, With, SplitPea},
      {CherrySplit, Cherryshooter, With, DoubleShooer},
      {HypnoNut, WallNut, With, HypnoShroom},
      {CherryMine, CherryBomb, With, PotatoMine},
      {JalaMine, PotatoMine, With, Jalapeno},
      {SuperSnowGatling, IceShroom, With, SuperGatling},
      {FireSniper, Jalapeno, With, SniperPea},
      {ScaredyPotato, PotatoMine, With, ScaredyShroom},
      {GarlicFume, FumeShroom, With, Garlic},
      {ObsidianJalapeno, IceShroom, With, Jalapeno},
      {HypnoBlover, HypnoShroom, With, Blower},
      {Twinshulk, Shulkflower, With, Shulkflower},
      {CherryTorch, CherryBomb, With, TorchWood},
      {CherryJalapeno, CherryBomb, With, Jalapeno},
      {IceCaltrop, IceShroom, With, Caltrop},
      {GarlicBlover, Blower, With, Garlic},
      {IceTorch, IceShroom, With, TorchWood},
      {StarPuff, StarFruit, On, SmallPuff},
      {LanternUmbrella, Plantern, With, Umbrellaleaf},
      {CactusUmbrella, Cactus, With, Umbrellaleaf},
      {SilverSunflower, SunFlower, With, Marigold},
      {IceNut, WallNut, With, IceShroom},
      {PotatoPumpkin, PotatoMine, On, Pumpkin},
      {DoomCactus, DoomShroom, With, Cactus},
      {DoomChomper, Chomper, With, DoomShroom},
  });
}

// Runs after the parents and `randomData` are built, so its rows exist in `data` alone. For kinds
// that are results only here, such as HypnoQueen, SniperPea and SuperGatling, `ParentsOf` finds
// nothing.
void MixData::SubInit() {
  // The rows come in pairs that undo each other: CherryBomb on HypnoEmperor gives HypnoQueen, and
  // HypnoShroom on HypnoQueen gives HypnoEmperor again. A new form needs both rows, or the plant
  // cannot be turned back. They are all `On`, so the switch happens when the small ingredient is
  // placed on the standing form, never when the form is placed on the ingredient. SniperPea and
  // SuperGatling swap with the same ingredient, a Peashooter, in both directions.
  Add({
      {HypnoEmperor, HypnoShroom, On, HypnoQueen},
      {UltimateChomper, CherryBomb, On, GarlicUltimateChomper},
      {UltimateFume, FumeShroom, On, UltimateCactus},
      {ObsidianSpike, SpikeRock, On, ObsidianWallNut},
      {DoomGatling, Peashooter, On, GatlingDoomScaredy},
      {SnowGatlingPuff, IceShroom, On, SunGatlingPuff},
      {UltimateStar, StarFruit, On, UltimateBlover},
      {UltimatePumpkin, Cactus, On, CherryUltimatePumpkin},
      {UltimateTallNut, TallNut, On, UltimatePotatoNut},
      {EmeraldUmbrella, Cabbagepult, On, RedEmeraldUmbrella},
      {HypnoQueen, CherryBomb, On, HypnoEmperor},
      {UltimateBlover, Blower, On, UltimateStar},
      {GarlicUltimateChomper, Garlic, On, UltimateChomper},
      {CherryUltimatePumpkin, CherryBomb, On, UltimatePumpkin},
      {RedEmeraldUmbrella, Melonpult, On, EmeraldUmbrella},
      {UltimatePotatoNut, PotatoMine, On, UltimateTallNut},
      {SuperHypnoDoom, DoomShroom, On, GoldHypnoDoom},
      {SunGatlingPuff, SunFlower, On, SnowGatlingPuff},
      {GatlingDoomScaredy, ScaredyShroom, On, DoomGatling},
      {ObsidianWallNut, WallNut, On, ObsidianSpike},
      {UltimateCactus, Cactus, On, UltimateFume},
      {GoldHypnoDoom, Marigold, On, SuperHypnoDoom},
      {SniperPea, Peashooter, On, SuperGatling},
      {SuperGatling, Peashooter, On, SniperPea},
  });
}
