/*
 * Sorts plant and zombie kinds into groups, by bit lookups in sets fixed at compile time or by a
 * plain comparison. Groups may overlap, and some queries build on others: a tall nut is also a
 * nut, and a boss is also a gargantuar. A change to one list can therefore alter the answers of
 * several queries. GetPlantTag gathers many of the plant answers into one tag; MagnetSystem, for
 * one, picks its plants by the magnetPlant flag. Nothing here changes shared state, so the queries
 * can be called in any order.
 */
#include "board/type_mgr.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace {

/// A set of kinds, built at compile time.
template <class Kind, int kSlots>
class KindSet {
 public:
  constexpr KindSet(std::initializer_list<Kind> kinds) {
    // Kind 70 sets bit 70 % 64 = 6 of word 70 / 64 = 1. The one being shifted must be 64 bits
    // wide, since a plain int could not reach the upper bits. Listing a kind twice does no harm,
    // and a kind beyond the last word stops a constexpr set from compiling.
    for (Kind kind : kinds) words_[Slot(kind) / kWordBits] |= uint64_t{1} << Slot(kind) % kWordBits;
  }

  constexpr bool Has(Kind kind) const {
    // The range test must come first, as it keeps the array from being read out of bounds. A
    // negative kind turns into a huge unsigned slot and so fails the same test.
    return Slot(kind) < kSlots && (words_[Slot(kind) / kWordBits] >> Slot(kind) % kWordBits & 1);
  }

 private:
  static constexpr unsigned kWordBits = 64;
  static constexpr unsigned Slot(Kind kind) { return static_cast<unsigned>(kind); }

  // The division drops any remainder, so kSlots has to be a multiple of 64. With 100 slots there
  // would be one word, and kind 70 would pass the test in Has without a word to look in.
  std::array<uint64_t, kSlots / kWordBits> words_{};
};

using PlantSet = KindSet<PlantType, kPlantTypeSlots>;
using ZombieSet = KindSet<ZombieType, kZombieTypeSlots>;

}  // namespace

// Flags are only ever added: one already set in the tag passed in survives even if the type's own
// list lacks it. The tag is taken by value, so the caller has to keep the result. BigNut,
// UmbrellaPlants, IsSpecialPlant and IsCustomPlant have no flag here and must be asked directly.
PlantTag TypeMgr::GetPlantTag(PlantType type, PlantTag tag) {
  tag.flyingPlant |= FlyingPlants(type);
  tag.waterPlant |= IsWaterPlant(type);
  tag.pumpkinPlant |= IsPumpkin(type);
  tag.lanternPlant |= IsPlantern(type);
  tag.smallLanternPlant |= IsSmallRangeLantern(type);
  tag.puffPlant |= IsPuff(type);
  tag.nutPlant |= IsNut(type);
  tag.tallNutPlant |= IsTallNut(type);
  tag.potatoPlant |= IsPotatoMine(type);
  tag.caltropPlant |= IsCaltrop(type);
  tag.tanglekelpPlant |= IsTangkelp(type);
  tag.magnetPlant |= IsMagnetPlants(type);
  tag.potPlant |= IsPot(type);
  tag.doubleBoxPlant |= DoubleBoxPlants(type);
  tag.spickRockPlant |= IsSpickRock(type);
  tag.icePlant |= IsIcePlant(type);
  tag.firePlant |= IsFirePlant(type);
  return tag;
}

bool TypeMgr::IsPotatoMine(PlantType type) {
  using enum PlantType;
  // PotatoNut is in the nut list too, so its tag carries both potatoPlant and nutPlant.
  static constexpr PlantSet kinds{PotatoMine, PeaMine, SunMine, PotatoNut, PotatoChomper};
  return kinds.Has(type);
}

bool TypeMgr::IsNut(PlantType type) {
  using enum PlantType;
  static constexpr PlantSet kinds{WallNut,         BigSunNut,    BigWallNut,      SuperSunNut, UltimatePotatoNut,
                                  ObsidianWallNut, CherryNut,    PeaNut,          SunNut,      PotatoNut,
                                  NutChomper,      SuperChomper, PuffNut,         IronNut,     CaltropNut,
                                  MachineNut,      HypnoNut,     SuperMachineNut, IceNut};
  // Tall nuts and pumpkins are left out of the list above and come in through their own queries.
  // TallNut misses in kinds, hits in IsTallNut, and so gets nutPlant as well as tallNutPlant. Code
  // that treats the three differently has to test the narrower groups first.
  return kinds.Has(type) || IsTallNut(type) || IsPumpkin(type);
}

bool TypeMgr::IsTallNut(PlantType type) {
  using enum PlantType;
  // A kind added here becomes a nut as well, with no entry needed in IsNut.
  static constexpr PlantSet kinds{Hamburger, UltimateChomper, UltimateTallNut, GarlicUltimateChomper,
                                  TallNut,   TallNutFootball, TallIceNut,      TallFireNut};
  return kinds.Has(type);
}

bool TypeMgr::BigNut(PlantType type) {
  using enum PlantType;
  // Both kinds are ordinary nuts to IsNut as well, but neither is in DoubleBoxPlants.
  static constexpr PlantSet kinds{BigSunNut, BigWallNut};
  return kinds.Has(type);
}

bool TypeMgr::IsPumpkin(PlantType type) {
  using enum PlantType;
  // Every pumpkin also counts as a nut, and some belong to further groups. BigPumpkin, for
  // example, ends up with pumpkinPlant, nutPlant, magnetPlant and doubleBoxPlant.
  static constexpr PlantSet kinds{Pumpkin,        UltimatePumpkin, CherryUltimatePumpkin, IFVPumpkin,    LanternPumpkin,
                                  CactusPumpkin,  StarPumpkin,     BlowerPumpkin,         MagnetPumpkin, IronPumpkin,
                                  JackboxPumpkin, PickaxePumpkin,  SuperPumpkin,          CherryPumpkin, BigPumpkin,
                                  PotatoPumpkin};
  return kinds.Has(type);
}

bool TypeMgr::IsCaltrop(PlantType type) {
  using enum PlantType;
  static constexpr PlantSet kinds{Caltrop, TorchSpike, JalaSpike, SquashSpike, ThreeSpike, FireCaltrop, IceCaltrop};
  // This works one way only: SpikeRock is a caltrop, but Caltrop is no spike rock. CaltropNut is
  // in neither list and counts as a nut.
  return kinds.Has(type) || IsSpickRock(type);
}

bool TypeMgr::IsSpickRock(PlantType type) {
  using enum PlantType;
  static constexpr PlantSet kinds{ObsidianSpike, SpikeRock, IceSpikeRock, FireSpikeRock};
  return kinds.Has(type);
}

bool TypeMgr::IsTangkelp(PlantType type) {
  using enum PlantType;
  // These kinds need no entry in the water list, because IsWaterPlant asks this query too.
  static constexpr PlantSet kinds{Tanglekelp, Jalakelp, Squashkelp, Threekelp, KelpTorch, SuperKelp, Firekelp};
  return kinds.Has(type);
}

bool TypeMgr::IsWaterPlant(PlantType type) {
  using enum PlantType;
  static constexpr PlantSet kinds{LilyPad,     SeaShroom, CattailGirl,  CattailPlant, IceCattail,
                                  FireCattail, SeaCactus, SeaSunShroom, SeaLantern,   SeaStarfruit,
                                  SeaBlover,   SeaMagnet, BigSeaShroom};
  return kinds.Has(type) || IsTangkelp(type);
}

bool TypeMgr::IsSmallRangeLantern(PlantType type) {
  using enum PlantType;
  // Shares no kind with IsPlantern, so GetPlantTag adds at most one of the two lantern flags. The
  // torches listed here are fire plants as well.
  static constexpr PlantSet kinds{TorchWood,     UltimateTorch, UltimateStar, GoldThreeTorch, SuperTorch,
                                  JalaTorch,     ThreeTorch,    KelpTorch,    SquashTorch,    TorchSpike,
                                  LanternCactus, LanternBlover, LanternStar,  LanternMagnet,  SuperStar,
                                  CherryTorch,   IceTorch};
  return kinds.Has(type);
}

bool TypeMgr::IsPlantern(PlantType type) {
  using enum PlantType;
  static constexpr PlantSet kinds{Plantern, LaserUmbrella, SeaLantern, LanternPumpkin, LanternUmbrella};
  return kinds.Has(type);
}

bool TypeMgr::FlyingPlants(PlantType type) {
  using enum PlantType;
  // Only these kinds fly; another blover such as LanternBlover does not. IceBean gets icePlant
  // along with flyingPlant.
  static constexpr PlantSet kinds{IceBean, UltimateFly, CactusBlover};
  return kinds.Has(type);
}

bool TypeMgr::IsPuff(PlantType type) {
  using enum PlantType;
  // SunShroom belongs here despite its name, while SeaShroom is found only among the water plants.
  static constexpr PlantSet kinds{SmallPuff, SnowGatlingPuff, SunGatlingPuff, PeaPuff,        DoublePuff, PuffNut,
                                  HypnoPuff, SunShroom,       IcePuff,        SmallIceShroom, PuffDoom,   GatlingPuff,
                                  IronPuff,  SplitPuff,       PotatoPuff,     StarPuff};
  return kinds.Has(type);
}

bool TypeMgr::IsMagnetPlants(PlantType type) {
  using enum PlantType;
  // This list decides who can join a magnet network, since MagnetSystemUpdate filters the board's
  // plants by the flag it sets. A kind missing here gets no lines from that search and no
  // UpdateMagnetCount call from the update.
  static constexpr PlantSet kinds{Magnetshroom,
                                  MagnetBox,
                                  MagnetInterface,
                                  UltimateStar,
                                  UltimatePumpkin,
                                  UltimateBlover,
                                  CherryUltimatePumpkin,
                                  UltimateHypno,
                                  IFVPumpkin,
                                  MagnetPumpkin,
                                  MagnetStar,
                                  JackboxStar,
                                  PickaxeStar,
                                  IronStar,
                                  IronPumpkin,
                                  JackboxPumpkin,
                                  PickaxePumpkin,
                                  LanternMagnet,
                                  SeaMagnet,
                                  MagnetBlover,
                                  MagnetCactus,
                                  SuperStar,
                                  SunMagnet,
                                  HypnoMagnet,
                                  MagnetFume,
                                  IronFume,
                                  HelmetFume,
                                  CherryMagnet,
                                  BigPumpkin};
  return kinds.Has(type);
}

bool TypeMgr::IsPot(PlantType type) {
  using enum PlantType;
  // UmbrellaPot is a pot only; UmbrellaPlants does not list it.
  static constexpr PlantSet kinds{Pot,       SolarPot,    CabbagePot, CornPot, MelonPot,
                                  GarlicPot, UmbrellaPot, SilverPot,  GoldPot, SunPot};
  return kinds.Has(type);
}

bool TypeMgr::DoubleBoxPlants(PlantType type) {
  using enum PlantType;
  static constexpr PlantSet kinds{UltimateCannon, UltimateBigGatling, CobCannon,  FireCannon, IceCannon,
                                  MelonCannon,    BigGatling,         BigPumpkin, BigChomper, BigSeaShroom};
  return kinds.Has(type);
}

bool TypeMgr::IsIcePlant(PlantType type) {
  using enum PlantType;
  // IceTorch is the one kind in both this list and the fire list, so its tag carries icePlant and
  // firePlant together. Code that treats ice and fire as opposites has to settle which flag it
  // tests first.
  static constexpr PlantSet kinds{
      IceShroom, IceBean,          UltimateFume,  SnowGatlingPuff,  UltimateGloom, SuperThreePeater, SnowPeaShooter,
      IcePuff,   SmallIceShroom,   IceFumeShroom, IceScaredyShroom, TallIceNut,    IceDoom,          IceHypno,
      SuperFume, IceCattail,       IceGloom,      IceSpikeRock,     DoubleSnow,    SnowGatling,      SnowSplit,
      IceCannon, SuperSnowGatling, IceCaltrop,    IceTorch,         IceNut};
  return kinds.Has(type);
}

bool TypeMgr::IsFirePlant(PlantType type) {
  using enum PlantType;
  static constexpr PlantSet kinds{
      Jalapeno,    TorchWood,  UltimateTorch, GoldThreeTorch,   Jalakelp,    SuperTorch,     JalaTorch,
      JalaSquash,  ThreeTorch, KelpTorch,     FireSquash,       SquashTorch, TorchSpike,     JalaSpike,
      FireCattail, FireGloom,  TallFireNut,   FireSpikeRock,    FireCannon,  FireMelon,      FireCaltrop,
      Firekelp,    JalaMine,   FireSniper,    ObsidianJalapeno, CherryTorch, CherryJalapeno, IceTorch};
  return kinds.Has(type);
}

bool TypeMgr::UmbrellaPlants(PlantType type) {
  using enum PlantType;
  // LaserUmbrella and LanternUmbrella are also in IsPlantern.
  static constexpr PlantSet kinds{Umbrellaleaf,   EmeraldUmbrella, RedEmeraldUmbrella, LaserUmbrella,  CornUmbrella,
                                  GarlicUmbrella, CabbageUmbrella, MelonUmbrella,      SilverUmbrella, GoldUmbrella,
                                  SuperUmbrella,  LanternUmbrella, CactusUmbrella};
  return kinds.Has(type);
}

bool TypeMgr::IsSpecialPlant(PlantType type) {
  using enum PlantType;
  // Exact kinds only: TallNut is special, but relatives such as TallIceNut are not.
  static constexpr PlantSet kinds{TallNut, SpikeRock, CattailPlant, GloomShroom, CobCannon};
  return kinds.Has(type);
}

bool TypeMgr::IsCustomPlant(PlantType type) { return type == PlantType::CustomPeashooter; }

bool TypeMgr::IsAirZombie(ZombieType type) {
  using enum ZombieType;
  // UltimateKirovZombie is absent here and is found through IsBossZombie.
  static constexpr ZombieSet kinds{BalloonZombie,     KirovZombie, IronBallonZombie,
                                   IronBallonZombie2, SuperKirov,  SuperBombThrower};
  return kinds.Has(type);
}

bool TypeMgr::WaterZombie(ZombieType type) {
  using enum ZombieType;
  // SubmarineZombie and SuperSubmarine are drivers too, so they answer true to both queries.
  // LandSubmarine is not a water zombie.
  static constexpr ZombieSet kinds{ZombieDuck,     ConeZombieDuck,      BucketZombieDuck, SubmarineZombie,
                                   SnorkleZombie,  Dolphinrider,        SnowDolphinrider, DolphinPeaZombie,
                                   SuperSubmarine, DolphinGatlingZombie};
  return kinds.Has(type);
}

bool TypeMgr::IsDriverZombie(ZombieType type) {
  using enum ZombieType;
  static constexpr ZombieSet kinds{SubmarineZombie,       DriverZombie,       SuperDriver,   CatapultZombie,
                                   CherryCatapultZombie,  SuperSubmarine,     VantrelDriver, DrownpultZombie,
                                   UltimateVantrelDriver, UltimatePaperZombie};
  return kinds.Has(type);
}

bool TypeMgr::IsGargantuar(ZombieType type) {
  using enum ZombieType;
  static constexpr ZombieSet kinds{Gargantuar, RedGargantuar, IronGargantuar, IronRedGargantuar, SuperGargantuar};
  // Every boss counts as a gargantuar, whatever its build: UltimatePaperZombie misses in kinds and
  // still answers true. Ask IsBossZombie first where the two need different treatment.
  return kinds.Has(type) || IsBossZombie(type);
}

bool TypeMgr::BigZombie(ZombieType type) {
  using enum ZombieType;
  static constexpr ZombieSet kinds{MachineNutZombie, SuperMachineNutZombie};
  // Bosses arrive here through IsGargantuar. UltimateJackboxZombie misses in kinds and in
  // IsDriverZombie, then passes because IsGargantuar asks IsBossZombie.
  return kinds.Has(type) || IsDriverZombie(type) || IsGargantuar(type);
}

bool TypeMgr::IsBossZombie(ZombieType type) {
  using enum ZombieType;
  // Adding a kind here also changes IsGargantuar, BigZombie, NotRandomZombie, UselessHypnoZombie
  // and NotRandomBungiZombie, which all reach this list directly or through one another.
  static constexpr ZombieSet kinds{ZombieBoss,
                                   ZombieBoss2,
                                   UltimateGargantuar,
                                   UltimateFootballDrown,
                                   UltimateMachineNutZombie,
                                   UltimateFootballZombie,
                                   UltimateKirovZombie,
                                   UltimateVantrelDriver,
                                   UltimatePaperZombie,
                                   UltimateJackboxZombie};
  return kinds.Has(type);
}

bool TypeMgr::EliteZombie(ZombieType type) {
  using enum ZombieType;
  // The plain Gargantuar is not elite, though its red and iron forms are.
  static constexpr ZombieSet kinds{DancePolZombie,    VantrelZombie,   ElitePaperZombie, DollDiamond,
                                   KirovZombie,       RedGargantuar,   IronGargantuar,   IronRedGargantuar,
                                   CherryPaperZombie, BucketNutZombie, IronPeaZombie,    TallNutFootballZombie};
  return kinds.Has(type);
}

// Rests on the order of the enum: SuperSubmarine and every kind numbered after it count. A new
// kind with a higher number is included without any change here, so its place in ZombieType
// matters.
bool TypeMgr::UltimateZombie(ZombieType type) { return type >= ZombieType::SuperSubmarine; }

bool TypeMgr::NotRandomZombie(ZombieType type) {
  using enum ZombieType;
  static constexpr ZombieSet kinds{DollDiamond,       DollGold,     DollSilver,       BalloonZombie,   KirovZombie,
                                   IronBallonZombie,  SilverZombie, GoldZombie,       SuperGargantuar, JalaSquashZombie,
                                   IronBallonZombie2, SuperKirov,   SuperBombThrower, LandSubmarine};
  // The two queries below build on this one, so a kind added here is added to them as well.
  return kinds.Has(type) || IsBossZombie(type);
}

bool TypeMgr::UselessHypnoZombie(ZombieType type) {
  using enum ZombieType;
  static constexpr ZombieSet kinds{PolevaulterZombie, DancePolZombie,   DancePolZombie2, SnorkleZombie,
                                   Dolphinrider,      SnowDolphinrider, MinerZombie,     PogoZombie,
                                   SuperPogoZombie,   DolphinPeaZombie, FootballDrown};
  // The list holds only what NotRandomZombie does not already cover, so DollGold answers true
  // through that call.
  return kinds.Has(type) || NotRandomZombie(type);
}

bool TypeMgr::NotRandomBungiZombie(ZombieType type) {
  using enum ZombieType;
  static constexpr ZombieSet kinds{PolevaulterZombie, DancePolZombie,   DancePolZombie2, VantrelZombie,
                                   MinerZombie,       MachineNutZombie, BungiZombie,     SnowZombie,
                                   SnowGunZombie,     RandomZombie,     RandomPlusZombie};
  // The widest of the zombie groups. SnorkleZombie comes in through WaterZombie, CatapultZombie
  // through IsDriverZombie and RedGargantuar through IsGargantuar. Bosses are reached by more than
  // one of these calls, which makes no difference to the answer.
  return kinds.Has(type) || NotRandomZombie(type) || WaterZombie(type) || IsDriverZombie(type) || IsGargantuar(type);
}
