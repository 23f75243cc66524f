/*
 * Answers, for each kind of resource, which asset path belongs to which id. Sounds, music, items,
 * sprites and grid items are written out in full; particles and bullets lie in one folder each and
 * give only their file names; plant and zombie paths are built from the enumerators' names, with
 * tables for the files that are named otherwise. Each public function keeps its list in a local
 * static, which is filled on the first call and then stays as it is. The functions can be called
 * in any order, and none of them checks that a file exists.
 */
#include "app/resource_paths.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// Pairs an id with the last part of its path. It has two uses: as an entry of the exception tables
// that StemOf searches, and as an entry of the lists that InFolder puts a folder in front of.
template <class Id>
struct FileStem {
  Id id;
  // Only a view, so the text must outlive it, as the string literals used here do. StemOf and
  // InFolder copy it into a std::string before they hand it on.
  std::string_view stem;
};

// The kinds whose files are not named like their enumerators.
constexpr FileStem<ZombieType> kZombieStems[] = {
    {ZombieType::NormalZombie, "Zombie"},
    {ZombieType::DancePolZombie, "DancePolevaulterZombie"},
    {ZombieType::DancePolZombie2, "DancePolevaulter2Zombie"},
    {ZombieType::ZombieDuck, "DuckZombie"},
    {ZombieType::ConeZombieDuck, "DuckConeZombie"},
    {ZombieType::BucketZombieDuck, "DuckBucketZombie"},
    {ZombieType::SuperDriver, "SuperDriverZombie"},
    {ZombieType::Dolphinrider, "DolphinriderZombie"},
    {ZombieType::DollDiamond, "DollDiamondZombie"},
    {ZombieType::DollGold, "DollGoldZombie"},
    {ZombieType::DollSilver, "DollSilverZombie"},
    {ZombieType::KirovZombie, "AirshipZombie"},
    {ZombieType::SnowDolphinrider, "SnowDolphinriderZombie"},
    {ZombieType::IronBallonZombie, "IronBalloonZombie"},
    {ZombieType::IronRedGargantuar, "RedIronGargantuar"},
    {ZombieType::SuperCherryShooterZombie, "SuperCherryZombie"},
    {ZombieType::IronBallonZombie2, "IronBalloonZombie2"},
    {ZombieType::SuperSubmarine, "SuperSubmarineZombie"},
    {ZombieType::VantrelDriver, "VantrelDriverZombie"},
    {ZombieType::FootballDrown, "FootballDrownZombie"},
    {ZombieType::CherryPaperZ95, "EliteCherryPaperZombie"},
    {ZombieType::BlackFootball, "BlackFootballZombie"},
    {ZombieType::SuperKirov, "KirovZombie"},
    {ZombieType::SuperBombThrower, "BombThrowerZombie"},
    {ZombieType::LandSubmarine, "LandSubmarineZombie"},
    {ZombieType::UltimateKirovZombie, "MachineSpiderZombie"},
};

// Only the differences are listed; a plant that is not here uses its enumerator's name. Some
// entries change just a capital, as Sunflower does, and others the whole word: the file of
// UltimateFume is called FinalFume. A stem carries neither Prefab nor Preview, which PlantPath
// adds, so one entry serves both assets of its plant. It has no influence on the folder, and none
// at all on a kind that has a case of its own in PlantPath.
constexpr FileStem<PlantType> kPlantStems[] = {
    {PlantType::SunFlower, "Sunflower"},
    {PlantType::Blower, "Blover"},
    {PlantType::StarFruit, "Starfruit"},
    {PlantType::CattailGirl, "Cattail"},
    {PlantType::UltimateGatling, "SuperCherryGatling"},
    {PlantType::UltimateChomper, "SuperCherryChomper"},
    {PlantType::UltimateFume, "FinalFume"},
    {PlantType::UltimateGloom, "IceDoomGloom"},
    {PlantType::UltimateTallNut, "SuperTallNut"},
    {PlantType::CherryUltimatePumpkin, "UltimatePumpkin"},
    {PlantType::UltimatePotatoNut, "ObsidianPotatoNut"},
    {PlantType::GatlingDoomScaredy, "SuperDoomScaredy"},
    {PlantType::PeaNut, "NutShooter"},
    {PlantType::PeaPuff, "PeaSmallPuff"},
    {PlantType::DoubleShooer, "DoubleShooter"},
    {PlantType::SuperFume, "IceDoomFume"},
    {PlantType::Jalakelp, "Jalatang"},
    {PlantType::Squashkelp, "Squashtang"},
    {PlantType::Threekelp, "Threetang"},
    {PlantType::SpikeRock, "Spikerock"},
    {PlantType::TorchSpike, "FireSpike"},
    {PlantType::IceSpikeRock, "IceSpikerock"},
    {PlantType::FireSpikeRock, "FireSpikerock"},
    {PlantType::SeaCactus, "SeaCurtus"},
    {PlantType::SeaSunShroom, "SunSeaShroom"},
    {PlantType::CacstusStar, "CactusStar"},
    {PlantType::BlowerPumpkin, "BloverPumpkin"},
    {PlantType::PickaxeStar, "PiackaxeStar"},
    {PlantType::IronFume, "BucketFume"},
    {PlantType::BigGatling, "BigGatlingPea"},
    {PlantType::GarlicFume, "Garlicfume"},
    {PlantType::BigSeaShroom, "SuperSeaShroom"},
    {PlantType::Twinshulk, "TwinShulk"},
    {PlantType::LanternUmbrella, "LanternUmbrellaleaf"},
    {PlantType::CactusUmbrella, "CactusUmbrellaleaf"},
};

// Gives the file name of a kind without folder or suffix. The table is taken as a reference to an
// array, because a plain pointer would lose the length N that the search and std::end need.
template <class Id, size_t N>
std::string StemOf(Id id, const FileStem<Id> (&exceptions)[N]) {
  // Compares the id of each entry in turn, so if a kind were listed twice, its first entry would
  // count.
  const auto found = std::ranges::find(exceptions, id, &FileStem<Id>::id);
  // Not being in the table is the normal case and no error: SunFlower becomes Sunflower through
  // its entry, while PeaSunFlower has none and keeps its capital F. A new kind needs an entry only
  // when its file is named differently.
  return found != std::end(exceptions) ? std::string(found->stem) : engine::EnumName(id);
}

// Builds full paths for files that share a folder. The folder must end in a slash, since the stem
// is appended as it is: Particle/Prefabs/ and Dirt give Particle/Prefabs/Dirt. Callers have to
// name Id themselves, because it cannot be deduced from a braced list of pairs.
template <class Id>
std::vector<ResourcePath<Id>> InFolder(std::string_view folder, std::initializer_list<FileStem<Id>> files) {
  std::vector<ResourcePath<Id>> paths;
  // Each file gets its own copy of the folder to append to, as a string_view cannot be extended.
  // The paths keep the order of the list, and an id given twice would yield two entries.
  for (const auto& [id, stem] : files) paths.push_back({id, std::string(folder).append(stem)});
  return paths;
}

// Chooses the folder, closing slash included, by where the kind stands in PlantType. Below IceBean
// a plant has a folder of its own; from there on the kinds share folders by range. The value given
// to a new plant therefore also decides where its files are looked for.
std::string PlantFolder(PlantType type) {
  // It shares its stem with the plain ultimate pumpkin.
  if (type == PlantType::CherryUltimatePumpkin) return "Plants/Pumpkin/CherryUltimatePumpkin/";
  // These tests are only lower bounds and the first that holds wins, so their order is part of the
  // rule. PeaSunFlower itself passes here and does not reach the next line. Were a smaller bound
  // tested first, it would also take the kinds meant for the larger ones.
  if (type >= PlantType::PeaSunFlower) return "Plants/_Mixer/";
  // Reached only by kinds below PeaSunFlower, so this range runs from HypnoEmperor up to the one
  // before PeaSunFlower.
  if (type >= PlantType::HypnoEmperor) return "Plants/Travel/";
  // In the same way this covers IceBean and what follows it, but stops short of HypnoEmperor.
  if (type >= PlantType::IceBean) return "Plants/UniquePlants/";
  // Takes the enumerator's name and not the stem. For a plant of this range that is listed in
  // kPlantStems, folder and file are thus spelled differently: the folder follows the enumerator,
  // the file follows the table.
  return "Plants/" + engine::EnumName(type) + "/";
}

// Selects which of a plant's two files a path is for. By the general rule both lie in the same
// folder and differ only in the suffix, Prefab for Template and Preview for Preview.
enum class PlantAsset { Template, Preview };

/// Empty for a kind that has no such asset.
std::string PlantPath(PlantType type, PlantAsset asset) {
  using enum PlantType;
  const bool preview = asset == PlantAsset::Preview;
  // The cases hold the kinds that have no asset or whose path the general rule would not produce.
  // Any other kind, including one added later, gets a path from the default case, whether or not
  // such a file exists; a kind without files must be added to the empty cases.
  switch (type) {
    // These five kinds have neither a template nor a preview. The empty text is the sign by which
    // AllPlantPaths leaves them out of both lists.
    case Nothing:
    case MagnetBox:
    case MagnetInterface:
    case Pit:
    case Refrash: return "";
    // The folder and the preview are written with a capital S, the template and the enumerator
    // with a small one. One stem could not give both spellings, so both paths stand here in full.
    case Peashooter: return preview ? "Plants/PeaShooter/PeaShooterPreview" : "Plants/PeaShooter/PeashooterPrefab";
    // The one kind with a preview but no template, so it is in PlantPreviewPaths and not in
    // PlantPaths. Its preview path differs from that of Peashooter by a single capital, and making
    // the two alike would let both kinds load the same asset.
    case CustomPeashooter: return preview ? "Plants/PeaShooter/PeashooterPreview" : "";
    // Here the 2 comes after the suffix, where the general rule cannot put it, and the folder is
    // Present, not the name of the enumerator.
    case PresentZombie: return preview ? "Plants/Present/PresentPreview2" : "Plants/Present/PresentPrefab2";
    // Joins folder, stem and suffix. For CherryUltimatePumpkin the template is
    // Plants/Pumpkin/CherryUltimatePumpkin/UltimatePumpkinPrefab, and the preview ends in
    // UltimatePumpkinPreview instead. The parentheses around the choice of suffix are needed, as +
    // binds more tightly than the conditional operator.
    default: return PlantFolder(type) + StemOf(type, kPlantStems) + (preview ? "Preview" : "Prefab");
  }
}

// Lists the plants that have the wanted asset, in the order in which EnumValues yields them. The
// two lists differ in length, because CustomPeashooter is only among the previews. The same
// position in both can therefore mean different plants, and they have to be matched by id.
std::vector<ResourcePath<PlantType>> AllPlantPaths(PlantAsset asset) {
  std::vector<ResourcePath<PlantType>> paths;
  // Walks the enumerators and not a hand-kept list, so a plant added to PlantType is picked up
  // without a change here.
  for (PlantType type : engine::EnumValues<PlantType>()) {
    // An empty path adds no entry, which spares the user of the list a test for it. The test has
    // to come before the move, since a string that has been moved from says nothing reliable about
    // its former content.
    if (std::string path = PlantPath(type, asset); !path.empty()) paths.push_back({type, std::move(path)});
  }
  return paths;
}

// Zombies share one folder and have no suffix, so the stem alone tells them apart: NormalZombie
// gives Zombies/_Prefab/Zombie, and ConeZombieDuck gives Zombies/_Prefab/DuckConeZombie.
std::vector<ResourcePath<ZombieType>> AllZombiePaths() {
  std::vector<ResourcePath<ZombieType>> paths;
  for (ZombieType type : engine::EnumValues<ZombieType>()) {
    // Nothing is the only kind left out. Two entries of the table depend on each other: the file
    // of SuperKirov is KirovZombie, and the kind called KirovZombie uses AirshipZombie. Without
    // the second entry both kinds would load the same file.
    if (type != ZombieType::Nothing) paths.push_back({type, "Zombies/_Prefab/" + StemOf(type, kZombieStems)});
  }
  return paths;
}

}  // namespace

// Has no entry for CustomPeashooter or for the kinds without assets, so a search by PlantType can
// come back with nothing.
ResourcePaths<PlantType> PlantPaths() {
  // Building the list looks up the name of nearly every plant, so it is done on the first call and
  // the result kept. The language makes sure that a local static is initialised once, even when
  // several threads arrive together.
  static const auto paths = AllPlantPaths(PlantAsset::Template);
  return paths;
}

// Contains every plant of PlantPaths and CustomPeashooter as well. A plant with a preview
// therefore does not always have a template to go with it.
ResourcePaths<PlantType> PlantPreviewPaths() {
  // A static of its own, separate from the one in PlantPaths: filling one list does not fill the
  // other.
  static const auto paths = AllPlantPaths(PlantAsset::Preview);
  return paths;
}

// Every kind but Nothing has an entry, since a zombie that is missing from the name table falls
// back to its own name.
ResourcePaths<ZombieType> ZombiePaths() {
  static const auto paths = AllZombiePaths();
  return paths;
}

// There is one entry for each Sound, in the order of the values, but the unused values 36 and 88
// make position and value drift apart. Siren, value 35, is at position 35; LightFill, value 37, is
// at 36; Laser, value 128, is at 126. An entry has to be found by its id and not by using the
// value as an index.
ResourcePaths<Sound> SoundPaths() {
  using enum Sound;
  // Two ids may load one file: Coin and Coin2 share coin, and PlantWater and PlantWater2 share
  // plant_water, so choosing between them at random makes no audible difference in the clip.
  // WinMusic counts as a sound although its file lies in the Music folder. The texts are the paths
  // themselves, so a spelling such as BottonAndPutDown or KirovReproting cannot be changed here
  // unless the asset is renamed with it.
  static const ResourcePath<Sound> paths[] = {
      {Splat, "Sound/BulletHit/splat"},
      {Splat2, "Sound/BulletHit/splat2"},
      {Splat3, "Sound/BulletHit/splat3"},
      {Throw, "Sound/PlantShoot/throw"},
      {Throw2, "Sound/PlantShoot/throw2"},
      {ZombieFalling, "Sound/ZombieDie/zombie_falling_1"},
      {ZombieFalling2, "Sound/ZombieDie/zombie_falling_2"},
      {LimbsPop, "Sound/ZombieDie/limbs_pop"},
      {Chomp, "Sound/ZombieEat/chomp"},
      {Chomp2, "Sound/ZombieEat/chomp2"},
      {ChompSoft, "Sound/ZombieEat/chompsoft"},
      {Gulp, "Sound/ZombieEat/gulp"},
      {PlasticHit, "Sound/BulletHit/plastichit"},
      {PlasticHit2, "Sound/BulletHit/plastichit2"},
      {ShieldHit, "Sound/BulletHit/shieldhit"},
      {ShieldHit2, "Sound/BulletHit/shieldhit2"},
      {Points, "Sound/CollectItem/points"},
      {Coin, "Sound/CollectItem/coin"},
      {Coin2, "Sound/CollectItem/coin"},
      {Tap, "Sound/BottonAndPutDown/tap"},
      {Tap2, "Sound/BottonAndPutDown/tap2"},
      {Shovel, "Sound/BottonAndPutDown/shovel"},
      {Plant, "Sound/PlacePlant/plant"},
      {Plant2, "Sound/PlacePlant/plant2"},
      {PlantWater, "Sound/PlacePlant/plant_water"},
      {SeedLift, "Sound/PlacePlant/seedlift"},
      {Buzzer, "Sound/ClickFail/buzzer"},
      {Bleep, "Sound/BottonAndPutDown/bleep"},
      {GraveButton, "Sound/BottonAndPutDown/gravebutton"},
      {ButtonClick, "Sound/BottonAndPutDown/buttonclick"},
      {Pause, "Sound/BottonAndPutDown/pause"},
      {ReadySetPlant, "Sound/TextSound/readysetplant"},
      {HugeWave, "Sound/TextSound/hugewave"},
      {FinalWave, "Sound/TextSound/finalwave"},
      {Awooga, "Sound/TextSound/awooga"},
      {Siren, "Sound/TextSound/siren"},
      {LightFill, "Sound/Award/lightfill"},
      {RollIn, "Sound/BottonAndPutDown/roll_in"},
      {ReverseExplosion, "Sound/Bomb/reverse_explosion"},
      {CherryBomb, "Sound/Bomb/cherrybomb"},
      {DoomShroom, "Sound/Bomb/doomshroom"},
      {Jalapeno, "Sound/Bomb/jalapeno"},
      {Explosion, "Sound/Bomb/explosion"},
      {NewspaperRip, "Sound/Zombie/newspaper_rip"},
      {NewspaperRarrgh, "Sound/Zombie/newspaper_rarrgh"},
      {NewspaperRarrgh2, "Sound/Zombie/newspaper_rarrgh2"},
      {PotatoMine, "Sound/Bomb/potato_mine"},
      {DirtRise, "Sound/plant/dirt_rise"},
      {BigChomp, "Sound/plant/bigchomp"},
      {GrassStep, "Sound/Zombie/grassstep"},
      {PoleVault, "Sound/Zombie/polevault"},
      {LoseMusic, "Sound/lose/losemusic"},
      {Bowling, "Sound/plant/bowling"},
      {BowlingImpact, "Sound/plant/bowlingimpact"},
      {BowlingImpact2, "Sound/plant/bowlingimpact2"},
      {PlantGrow, "Sound/plant/plantgrow"},
      {Puff, "Sound/plant/puff"},
      {Fume, "Sound/plant/fume"},
      {Ignite, "Sound/fire/ignite"},
      {Ignite2, "Sound/fire/ignite2"},
      {FirePea, "Sound/fire/firepea"},
      {Floop, "Sound/plant/floop"},
      {MindControlled, "Sound/plant/mindcontrolled"},
      {Bonk, "Sound/Zombie/bonk"},
      {Fertilizer, "Sound/Item/fertilizer"},
      {Prize, "Sound/Item/prize"},
      {Frozen, "Sound/Zombie/frozen"},
      {SnowPeaSparkles, "Sound/plant/snow_pea_sparkles"},
      {Dancer, "Sound/Zombie/dancer"},
      {SmallDoom, "Sound/Bomb/SmallDoom"},
      {PlantWater2, "Sound/PlacePlant/plant_water"},
      {SquashHmm, "Sound/plant/squash_hmm"},
      {SquashHmm2, "Sound/plant/squash_hmm2"},
      {GargantuarThump, "Sound/plant/gargantuar_thump"},
      {ZombieSplash, "Sound/Zombie/zombiesplash"},
      {IceMachine, "Sound/Zombie/zamboni"},
      {BalloonPop, "Sound/Zombie/balloon_pop"},
      {DolphinAppears, "Sound/Zombie/dolphin_appears"},
      {DolphinBeforeJumping, "Sound/Zombie/dolphin_before_jumping"},
      {CattailHit, "Sound/Girl/Cattail_hit"},
      {CattailPlant, "Sound/Girl/Cattail_Plant1"},
      {CattailPlant2, "Sound/Girl/Cattail_Plant2"},
      {MagnetShroom, "Sound/plant/magnetshroom"},
      {WinMusic, "Music/winmusic"},
      {Plantern, "Sound/plant/plantern"},
      {BalloonInflate, "Sound/Zombie/ballooninflate"},
      {Blover, "Sound/plant/blover"},
      {JackInTheBox, "Sound/Zombie/jackinthebox"},
      {JackSurprise, "Sound/Zombie/jack_surprise"},
      {JackSurprise2, "Sound/Zombie/jack_surprise2"},
      {AirshipReporting, "Sound/Zombie/KirovReproting"},
      {Swing, "Sound/Item/swing"},
      {WakeUp, "Sound/plant/wakeup"},
      {Portal, "Sound/plant/portal"},
      {Lightning, "Sound/Lighting/Lighting"},
      {MoneyFalls, "Sound/plant/moneyfalls"},
      {KernelPult, "Sound/BulletHit/kernelpult"},
      {KernelPult2, "Sound/BulletHit/kernelpult2"},
      {Butter, "Sound/BulletHit/butter"},
      {Basketball, "Sound/Zombie/basketball"},
      {Yuck, "Sound/ZombieEat/yuck"},
      {Yuck2, "Sound/ZombieEat/yuck2"},
      {MelonImpact, "Sound/BulletHit/melonimpact"},
      {MelonImpact2, "Sound/BulletHit/melonimpact2"},
      {Boing, "Sound/Zombie/boing"},
      {CobLaunch, "Sound/plant/coblaunch"},
      {Shoop, "Sound/plant/shoop"},
      {PogoZombie, "Sound/plant/pogo_zombie"},
      {Imp, "Sound/Zombie/imp"},
      {Imp2, "Sound/Zombie/imp2"},
      {GargantuarDeath, "Sound/Zombie/gargantudeath"},
      {Watering, "Sound/plant/watering"},
      {Ceramic, "Sound/BottonAndPutDown/ceramic"},
      {BugSpray, "Sound/Item/bugspray"},
      {Phonograph, "Sound/Item/phonograph"},
      {Chime, "Sound/Item/chime"},
      {Hydraulic, "Sound/Zombie/hydraulic"},
      {HydraulicShort, "Sound/Zombie/hydraulic_short"},
      {RvThrow, "Sound/Zombie/RVthrow"},
      {BossBoulderAttack, "Sound/Zombie/bossboulderattack"},
      {BungeeScream, "Sound/Zombie/bungee_scream"},
      {BungeeScream2, "Sound/Zombie/bungee_scream2"},
      {BungeeScream3, "Sound/Zombie/bungee_scream3"},
      {Diamond, "Sound/Award/diamond"},
      {VaseBreaking, "Sound/Item/vase_breaking"},
      {LaserCharge, "Sound/plant/laser_charge"},
      {Laser, "Sound/plant/laser"},
  };
  // The array is static, so its entries still exist after the return, which matters wherever the
  // result refers to them instead of copying them.
  return paths;
}

// The paths are written by hand because the files do not strictly follow the enumerators: Loon is
// stored as loon, with a small first letter, and UltimateBattle as battle. The winning tune lies
// in the same folder but is not listed here, as it is played through Sound::WinMusic.
ResourcePaths<MusicType> MusicPaths() {
  using enum MusicType;
  // Two entries stand on each row, which has no meaning for the code. Nothing is derived from the
  // names, so a MusicType that is not listed has no path at all, unlike a plant or a zombie.
  static const ResourcePath<MusicType> paths[] = {
      {MainMenu, "Music/MainMenu"}, {SelectCard, "Music/SelectCard"},
      {Day, "Music/Day"},           {Day1, "Music/Day1"},
      {Night, "Music/Night"},       {Night1, "Music/Night1"},
      {Pool, "Music/Pool"},         {Pool1, "Music/Pool1"},
      {Fog, "Music/Fog"},           {Fog1, "Music/Fog1"},
      {Roof, "Music/Roof"},         {Roof1, "Music/Roof1"},
      {Loon, "Music/loon"},         {UltimateBattle, "Music/battle"},
      {IZE, "Music/IZE"},           {Roof2, "Music/Roof2"},
      {Garden, "Music/Garden"},     {Boss, "Music/Boss"},
      {Boss2, "Music/Boss2"},
  };
  return paths;
}

// Position and value agree only as far as GarlicCloud, which is 78 in both. The next entry,
// FumeMagnet, has value 91 but position 79, and LanternCloud, value 100, closes the list of 89 at
// position 88.
ResourcePaths<Particle> ParticlePaths() {
  using enum Particle;
  // The stems are spelled out even where they equal the enumerator, because a good number do not:
  // NutParticle is NutPartical, PotatoParticle is PotaoParticle, SplatWhite is Splat_white and
  // MelonSplatKernel is MelonSplat_kernal. Tidying a stem here alone would make its id ask for a
  // different file. A new particle needs its line even when the names agree, as InFolder does not
  // consult the enumerators.
  static const auto paths =
      InFolder<Particle>("Particle/Prefabs/", {
                                                  {PeaSplat, "PeaSplat"},
                                                  {Dirt, "Dirt"},
                                                  {BombCloud, "BombCloud"},
                                                  {SunBombCloud, "SunBombCloud"},
                                                  {CherrySplat, "CherrySplat"},
                                                  {NutParticle, "NutPartical"},
                                                  {CherryNutParticle, "CherryNutPartical"},
                                                  {NutSplat, "NutSplat"},
                                                  {PotatoParticle, "PotaoParticle"},
                                                  {PotatoRise, "PotatoRise"},
                                                  {GreenCherrySplat, "GreenCherrySplat"},
                                                  {RandomCloud, "RandomCloud"},
                                                  {ZombieBlockSplat, "ZombieBlockSplat"},
                                                  {PurpleNutDust, "PurpleNutDust"},
                                                  {BombCloudSmall, "BombCloudSmall"},
                                                  {PotatoSplat, "PotatoSplat"},
                                                  {Health, "Health"},
                                                  {PuffSplat, "PuffSplat"},
                                                  {IronPeaSplat, "IronPeaSplat"},
                                                  {Fume, "Fume"},
                                                  {MindControl, "MindControl"},
                                                  {FumeColorful, "FumeColorful"},
                                                  {FumeColorful2, "FumeColorful2"},
                                                  {Star, "Star"},
                                                  {SnowPeaSplat, "SnowPeaSplat"},
                                                  {Doom, "Doom"},
                                                  {PuffBlackSplat, "PuffBlackSplat"},
                                                  {DoomSplat, "DoomSplat"},
                                                  {IceDoomSplat, "IceDoomSplat"},
                                                  {IceDoom, "IceDoom"},
                                                  {FumeIce, "FumeIce"},
                                                  {FumeDoom, "FumeDoom"},
                                                  {WaterSplats, "WaterSplats"},
                                                  {Fire, "Fire"},
                                                  {MachineExplode, "MachineExplode"},
                                                  {FireFree, "FireFree"},
                                                  {MachineExplodeRed, "MachineExplodeRed"},
                                                  {Gloom, "Gloom"},
                                                  {GloomFire, "GloomFire"},
                                                  {GloomIce, "GloomIce"},
                                                  {LanternShine, "LanternShine"},
                                                  {BombKirov, "BombKirov"},
                                                  {BombJackbox, "BombJackbox"},
                                                  {LanternLaser, "LanternLaser"},
                                                  {StarSplat, "StarSplat"},
                                                  {PickaxeStarSplat, "PickaxeStarSplat"},
                                                  {MagnetStarSplat, "MagnetStarSplat"},
                                                  {JackboxStarSplat, "JackboxStarSplat"},
                                                  {MagnetLight, "MagnetLight"},
                                                  {BombStarCloud, "BombStarCloud"},
                                                  {UltimateStarSplat, "UltimateStarSplat"},
                                                  {UltimateStarCloud, "UltimateStarCloud"},
                                                  {SuperGloom, "SuperGloom"},
                                                  {LightningArcExplosion, "LightningArcExplosion"},
                                                  {MachineExplodeBrown, "MachineExplodeBrown"},
                                                  {MelonSplat, "MelonSplat"},
                                                  {WinterMelonSplat, "WinterMelonSplat"},
                                                  {SplatWhite, "Splat_white"},
                                                  {SplatWhiteBig, "Splat_white_big"},
                                                  {CannonSplat, "CannonSplat"},
                                                  {MelonSplatKernel, "MelonSplat_kernal"},
                                                  {MelonSplatButter, "MelonSplat_butter"},
                                                  {PrizeSplat, "PrizeSplat"},
                                                  {BallFire, "BallFire"},
                                                  {BallIce, "BallIce"},
                                                  {BallChainSplat, "BallChainSplat"},
                                                  {CannonMelonSplat, "CannonMelonSplat"},
                                                  {SilverCoinSplat, "SilverCoinSplat"},
                                                  {SmallCannonSplat, "SmallCannonSplat"},
                                                  {SuperKillEffect, "SuperKillEffect"},
                                                  {MelonSplatSilver, "MelonSplat_silver"},
                                                  {MelonSplatGold, "MelonSplat_gold"},
                                                  {Flame, "Flame"},
                                                  {JalaedCloudSmall, "JalaedCloudSmall"},
                                                  {MelonSplatFire, "MelonSplat_fire"},
                                                  {BossExplosion, "BossExplosion"},
                                                  {SummonFireBall, "SummonFireBall"},
                                                  {SummonIceBall, "SummonIceBall"},
                                                  {GarlicCloud, "GarlicCloud"},
                                                  {FumeMagnet, "Fume_magnet"},
                                                  {FumeIron, "Fume_iron"},
                                                  {FumeHelmet, "Fume_helmet"},
                                                  {FumeGarlic, "Fume_garlic"},
                                                  {SteelPeaSplat, "SteelPeaSplat"},
                                                  {SplatSun, "Splat_sun"},
                                                  {IceBallExplode, "IceBallExplode"},
                                                  {DoomSolar, "Doom_solar"},
                                                  {ElectricSplat, "ElectricSplat"},
                                                  {LanternCloud, "LanternCloud"},
                                              });
  return paths;
}

// The items come from many folders, so whole paths are given. The suns are under Items/Sun and the
// garden tools under Garden, while SuperBomb, ButterSplat, FireBall and IceBall are taken from
// folders of the zombies. Moving such a zombie folder therefore affects this list too.
ResourcePaths<ItemType> ItemPaths() {
  using enum ItemType;
  // The small coins load the same files as the normal ones, SilverCoin with SmallSilverCoin and
  // GoldCoin with SmallGoldCoin, so a path does not tell which of the two ids was meant. The suns,
  // by contrast, are four separate files, and two of them are easily confused: SmallSun loads
  // SmallSun, but LittleSun loads BulletSun.
  static const ResourcePath<ItemType> paths[] = {
      {NormalSun, "Items/Sun/Sun"},
      {BigSun, "Items/Sun/BigSun"},
      {SmallSun, "Items/Sun/SmallSun"},
      {KirovBomb, "Items/KirovBomb"},
      {Bucket, "Items/Bucket"},
      {Door, "Items/Door"},
      {Helmet, "Items/Helmet"},
      {Jackbox, "Items/Jackbox"},
      {Pickaxe, "Items/Pickaxe"},
      {DroppedCard, "Items/DroppedCard"},
      {BigStar, "Items/BigStar"},
      {BigSuperStar, "Items/BigSuperStar"},
      {BigUltimateStar, "Items/BigUltimateStar"},
      {LittleSun, "Items/Sun/BulletSun"},
      {SuperBomb, "Zombies/InTravel/SuperKirov/Superbomb/SuperBomb"},
      {ButterSplat, "Zombies/Cornpult_butter_splat"},
      {CannonTarget, "Items/CobCannon_target"},
      {Jumper, "Items/Jumper"},
      {BubbleWater, "Garden/BubbleWater"},
      {BubbleFertilizer, "Garden/BubbleFertize"},
      {BubbleBugSpray, "Garden/BubbleBugSpray"},
      {BubblePhonograph, "Garden/BubblePhonograph"},
      {GardenPot, "Garden/GardenPot"},
      {Fertilizer, "Garden/Fertize/Ferilize"},
      {WateringCan, "Garden/WaterCan/WateringCanGold"},
      {BugSpray, "Garden/BugSpray/BugSpray"},
      {Phonograph, "Garden/Phonograph/Phonograph"},
      {GardenPotPreview, "Garden/GardenPotPreview"},
      {SproutPotPrize, "Items/SproutPotPrize/SproutPotPrize"},
      {NormalCard, "Items/NormalCard"},
      {IronHead, "Items/IronHead"},
      {RedIronHead, "Items/RedIronHead"},
      {FireBall, "Zombies/_Image/FireBall"},
      {IceBall, "Zombies/_Image/IceBall"},
      {SilverCoin, "Items/Money/Silver"},
      {GoldCoin, "Items/Money/Gold"},
      {DiamondCoin, "Items/Money/Diamond"},
      {Bean, "Items/Bean"},
      {SmallSilverCoin, "Items/Money/Silver"},
      {SmallGoldCoin, "Items/Money/Gold"},
      {BeltCard, "Items/BeltCard"},
      {Machine, "Items/Machine"},
      {Ladder, "Items/Ladder"},
      {EliteIcon, "Items/LevelUp/EliteIcon"},
      {EpicIcon, "Items/LevelUp/EpicIcon"},
      {UltimateIcon, "Items/LevelUp/UltimateIcon"},
      {Solar, "Items/Solar"},
      {SolarStar, "Items/SolarStar"},
  };
  return paths;
}

// The folder can be all that tells two pictures apart. Cone2 and RandomCone2 both end in
// Zombie_cone2, yet the first comes from Zombies/Image/reanim and the second from Zombies/Zombie,
// so shortening the paths to their file names would merge them.
ResourcePaths<SpriteId> SpritePaths() {
  using enum SpriteId;
  // The numbers in the ids are not a rule for the file names: WallNutCracked1 is crackedA,
  // BalloonArmStump is upperarm2 and PaperArmStump2 is paper_bone1. Stages of one picture are
  // often neighbours, as Cone2 and Cone3 are, but those of SuperDriver alternate between two
  // parts. Body damage 1 is 33, lower damage 1 is 34, body damage 2 is 35 and lower damage 2 is
  // 36, so the next stage of either part is two values on.
  static const ResourcePath<SpriteId> paths[] = {
      {ZombieArmStump, "Zombies/Image/reanim/Zombie_outerarm_upper2"},
      {Cone2, "Zombies/Image/reanim/Zombie_cone2"},
      {Cone3, "Zombies/Image/reanim/Zombie_cone3"},
      {Bucket2, "Zombies/Image/reanim/Zombie_bucket2"},
      {Bucket3, "Zombies/Image/reanim/Zombie_bucket3"},
      {PaperArmStump, "Zombies/PaperZombie/paper_bone"},
      {Paper2, "Zombies/PaperZombie/paper2"},
      {Paper3, "Zombies/PaperZombie/paper3"},
      {WallNutCracked1, "Plants/WallNut/crackedA"},
      {WallNutCracked2, "Plants/WallNut/crackedB"},
      {CherryPaper1, "Zombies/PlantZombie/Paper/CherryPaper1"},
      {CherryPaper2, "Zombies/PlantZombie/Paper/CherryPaper2"},
      {RandomCone2, "Zombies/Zombie/Zombie_cone2"},
      {RandomCone3, "Zombies/Zombie/Zombie_cone3"},
      {IronNut2, "Zombies/PlantZombie/ironNut2"},
      {IronNut3, "Zombies/PlantZombie/ironNut3"},
      {CherryNutCracked1, "Plants/_Mixer/CherryNut/crack1"},
      {CherryNutCracked2, "Plants/_Mixer/CherryNut/crack2"},
      {Door2, "Zombies/Door/Zombie_screendoor2"},
      {Door3, "Zombies/Door/Zombie_screendoor3"},
      {FootballHelmet2, "Zombies/Zombie_football/Zombie_football_helmet2"},
      {FootballHelmet3, "Zombies/Zombie_football/Zombie_football_helmet3"},
      {TallNutFootball2, "Zombies/Zombie_football/TallNutFootballZ/tnf2"},
      {TallNutFootball3, "Zombies/Zombie_football/TallNutFootballZ/tnf3"},
      {Gold2, "Zombies/Zombie/Gold2"},
      {Gold3, "Zombies/Zombie/Gold3"},
      {VantrelArmStump, "Zombies/Zombie_Vantrel/Zombie_Vantrel_outerarm_upper2"},
      {TallIceCracked1, "Zombies/PlantZombie/TallIceNutZ/TallIceCracked1"},
      {TallIceCracked2, "Zombies/PlantZombie/TallIceNutZ/TallIceCracked2"},
      {DriverPart1Damage1, "Zombies/Zombie_Driver/Zombie_zamboni_1_damage1"},
      {DriverPart1Damage2, "Zombies/Zombie_Driver/Zombie_zamboni_1_damage2"},
      {DriverPart2Damage1, "Zombies/Zombie_Driver/Zombie_zamboni_2_damage2"},
      {DriverPart2Damage2, "Zombies/Zombie_Driver/Zombie_zamboni_2_damage2"},
      {SuperDriverBodyDamage1, "Zombies/Zombie_Driver/SuperDriver/body_dmg1"},
      {SuperDriverLowerDamage1, "Zombies/Zombie_Driver/SuperDriver/lower_dmg1"},
      {SuperDriverBodyDamage2, "Zombies/Zombie_Driver/SuperDriver/body_dmg2"},
      {SuperDriverLowerDamage2, "Zombies/Zombie_Driver/SuperDriver/lower_dmg2"},
      {SuperDriverBelowDamage, "Zombies/Zombie_Driver/SuperDriver/below_dmg"},
      {PaperArmStump2, "Zombies/PaperZombie/paper_bone1"},
      {FireIronPea, "Bullet/BulletSpirtes/fireironpea"},
      {FootballDrownDamage1, "Zombies/InTravel/FootballDrown/dmg1"},
      {FootballDrownDamage2, "Zombies/InTravel/FootballDrown/dmg2"},
      {Book2, "Zombies/PaperZombie/book2"},
      {Book3, "Zombies/PaperZombie/book3"},
      {DiamondDoll2, "Zombies/Zombie/DiamondDoll2"},
      {DiamondDoll3, "Zombies/Zombie/DiamondDoll3"},
      {GoldDoll2, "Zombies/Zombie/GoldDoll2"},
      {GoldDoll3, "Zombies/Zombie/GoldDoll3"},
      {SilverDoll2, "Zombies/Zombie/SilverDoll2"},
      {SilverDoll3, "Zombies/Zombie/SilverDoll3"},
      {ColorfulPuff1, "Bullet/BulletSpirtes/ColorfulPuff1"},
      {ColorfulPuff2, "Bullet/BulletSpirtes/ColorfulPuff2"},
      {ColorfulPuff3, "Bullet/BulletSpirtes/ColorfulPuff3"},
      {ColorfulPuff4, "Bullet/BulletSpirtes/ColorfulPuff4"},
      {ColorfulPuff5, "Bullet/BulletSpirtes/ColorfulPuff5"},
      {ColorfulPuff6, "Bullet/BulletSpirtes/ColorfulPuff6"},
      {ColorfulPuff7, "Bullet/BulletSpirtes/ColorfulPuff7"},
      {BalloonArmStump, "Zombies/BalloonZombie/upperarm2"},
      {JackboxArmStump, "Zombies/jackbox/Zombie_jackbox_outerarm_lower2"},
      {SnowDolphinriderArm, "Zombies/Zombie_dolphinrider/SnowDolphinrider/arm"},
      {MinerArmStump, "Zombies/Zombie_digger/Zombie_digger_outerarm_upper2"},
      {BlackFootballHead1, "Zombies/InTravel/BlackFootball/head1"},
      {BlackFootballHead2, "Zombies/InTravel/BlackFootball/head2"},
      {Trophy, "Board/Award/trophy"},
      {SuperJackboxCone2, "Zombies/jackbox/SuperJackboxZombie/SuperJackbox_cone2"},
      {SuperJackboxCone3, "Zombies/jackbox/SuperJackboxZombie/SuperJackbox_cone3"},
      {GrossOutHead, "Zombies/grossouthead"},
  };
  return paths;
}

// CraterNight and CraterNight2 have separate values but load one asset, so they look the same when
// placed. Ladder is not the ladder of ItemPaths: on the grid it loads Image/Ladder/Ladder, as an
// item Items/Ladder.
ResourcePaths<GridItemType> GridItemPaths() {
  using enum GridItemType;
  // The three pots differ in their endings, and the case changes between id and file:
  // ScaryPot_plant loads Scary_Pot_Plant. On a file system that distinguishes capitals, a path
  // made from the enumerator would not match.
  static const ResourcePath<GridItemType> paths[] = {
      {CraterDay, "Image/crater/CraterDay"},
      {CraterNight, "Image/crater/CraterNight"},
      {CraterNight2, "Image/crater/CraterNight"},
      {Ladder, "Image/Ladder/Ladder"},
      {ScaryPot, "GridItem/Scary_Pot/Scary_Pot"},
      {ScaryPot_plant, "GridItem/Scary_Pot/Scary_Pot_Plant"},
      {ScaryPot_zombie, "GridItem/Scary_Pot/Scary_Pot_Zombie"},
  };
  return paths;
}

// There is no single pattern from which a bullet's file could be derived: Pea is ProjectilePea,
// Cherry is CherryBullet, Peanut is NutBullet and Puff is simply Puff. NormalTrack and Cactus both
// load CactusBullet, so these two cannot be told apart by the asset, only by their BulletType.
ResourcePaths<BulletType> BulletPaths() {
  using enum BulletType;
  // Several names are easy to mix up. FirePea_yellow, FirePea_orange and FirePea_red are the files
  // FirePea1, FirePea2 and FirePea3; the Track kinds of ice and fire use cactus files; and
  // Melon_cannon is found among the cannon files, as ProjectileCannon_melon. SmallSun loads
  // BulletSun from this folder, which is a different asset from the BulletSun that the item
  // LittleSun loads from Items/Sun.
  static const auto paths =
      InFolder<BulletType>("Bullet/Prefabs/", {
                                                  {Pea, "ProjectilePea"},
                                                  {Cherry, "CherryBullet"},
                                                  {Peanut, "NutBullet"},
                                                  {SuperCherry, "SuperCherryBullet"},
                                                  {ZombieBlock1, "zombieblock1"},
                                                  {ZombieBlock2, "zombieblock2"},
                                                  {ZombieBlock3, "zombieblock3"},
                                                  {Potato, "ProjectilePotato"},
                                                  {SmallSun, "BulletSun"},
                                                  {Puff, "Puff"},
                                                  {PuffPea, "PuffPea"},
                                                  {IronPea, "ProjectileIronPea"},
                                                  {ThreeSpike, "ThreeSpikeBullet"},
                                                  {Puff_randomColor, "PuffRandomColor"},
                                                  {Puff_love, "PuffLove"},
                                                  {SnowPea, "ProjectileSnowPea"},
                                                  {Puff_snowPea, "PuffSnowPea"},
                                                  {IceSpark, "ProjectileIcicle"},
                                                  {IceSpark_small, "ProjectileIcicleSmall"},
                                                  {FirePuffPeaOverlay, "FirePuffPea"},
                                                  {MagicTrack, "TrackBullet"},
                                                  {Puff_snow, "PuffSnow"},
                                                  {Puff_dark, "PuffBlack"},
                                                  {Doom, "DoomBullet"},
                                                  {IceDoom, "IceDoomBullet"},
                                                  {FirePea_yellow, "FirePea1"},
                                                  {FirePea_orange, "FirePea2"},
                                                  {FirePea_red, "FirePea3"},
                                                  {Squash, "SquashBullet"},
                                                  {Tangkelp, "TangkelpBullet"},
                                                  {Firekelp, "FirekelpBullet"},
                                                  {FireCherryOverlay, "FireCherry"},
                                                  {SquashKelp, "SquashKelpBullet"},
                                                  {NormalTrack, "CactusBullet"},
                                                  {IceTrack, "ProjectileIceCactus"},
                                                  {FireTrack, "ProjectileFireCactus"},
                                                  {CherrySquashBullet, "CherrySquashBullet"},
                                                  {Cactus, "CactusBullet"},
                                                  {LanternCactus, "LanternCactusBullet"},
                                                  {Star, "ProjectileStar"},
                                                  {LanternStar, "ProjectileLanternStar"},
                                                  {SeaStar, "ProjectileSeaStar"},
                                                  {CactusStar, "CactusStarBullet"},
                                                  {JackboxStar, "JackboxStarBullet"},
                                                  {PickaxeStar, "PickaxeStarBullet"},
                                                  {MagnetStar, "MagnetStarBullet"},
                                                  {IronStar, "IronStarBullet"},
                                                  {MagnetCactus, "MagnetCactusBullet"},
                                                  {SuperStar, "SuperStarBullet"},
                                                  {UltimateStar, "UltimateStarBullet"},
                                                  {SwordBullet, "SwordBullet"},
                                                  {Cabbage, "ProjectileCabbage"},
                                                  {SunCabbage, "SunCabbageBullet"},
                                                  {Kernal, "ProjectileKernal"},
                                                  {Butter, "ProjectileButter"},
                                                  {BigKernal, "BigKernalBullet"},
                                                  {BigButter, "BigButterBullet"},
                                                  {Basketball, "ProjectileBasketball"},
                                                  {MelonBullet, "MelonBullet"},
                                                  {WinterMelonBullet, "WinterMelonBullet"},
                                                  {GarlicKernal, "ProjectileKernal_garlic"},
                                                  {GarlicButter, "ProjectileButter_garlic"},
                                                  {GarlicCabbage, "ProjectileCabbage_garlic"},
                                                  {GarlicMelon, "MelonBullet_garlic"},
                                                  {CannonBullet, "ProjectileCannon"},
                                                  {Melon_corn, "MelonBullet_kernal"},
                                                  {Melon_butter, "MelonBullet_butter"},
                                                  {CannonBullet_fire, "ProjectileCannon_fire"},
                                                  {CannonBullet_ice, "ProjectileCannon_ice"},
                                                  {Melon_cabbage, "MelonBullet_cabbage"},
                                                  {Melon_super, "MelonBullet_super"},
                                                  {Melon_ultimate, "MelonBullet_ultimate"},
                                                  {Melon_cannon, "ProjectileCannon_melon"},
                                                  {Cabbage_silver, "ProjectileCabbage_silver"},
                                                  {Cabbage_gold, "ProjectileCabbage_gold"},
                                                  {Kernal_silver, "Kernal_silver"},
                                                  {Kernal_gold, "Kernal_gold"},
                                                  {Butter_silver, "Butter_silver"},
                                                  {Butter_gold, "Butter_gold"},
                                                  {ProjectileCannon_smallGold, "ProjectileCannon_smallGold"},
                                                  {Melon_silver, "MelonBullet_silver"},
                                                  {Melon_gold, "MelonBullet_gold"},
                                                  {GoldMelon_cannon, "ProjectileCannon_goldMelon"},
                                                  {Ultimate_cannon, "ProjectileCannon_ultimate"},
                                                  {Ultimate_kernal, "ProjectileKernal_ultimate"},
                                                  {Melon_fire, "MelonBullet_fire"},
                                                  {Super_fire_pea, "SuperFirePea"},
                                                  {UltimateFirePeaOverlay, "UltimateFirePea"},
                                                  {Bomb_garlic, "Bomb_garlic"},
                                                  {PuffPea_iron, "PuffPea_iron"},
                                                  {CactusBullet_lour, "CactusBullet_lour"},
                                                  {Puff_potato, "Puff_potato"},
                                                  {ProjectileSteelPea, "ProjectileSteelPea"},
                                                  {Shulk_leaf, "Shulk_leaf"},
                                                  {SunSpark, "SunSpark"},
                                                  {EndoSunBullet, "EndoSunBullet"},
                                                  {ExtremeSnowPea, "ExtremeSnowPea"},
                                                  {ProjectileSilver, "ProjectileSilver"},
                                                  {ProjectileGold, "ProjectileGold"},
                                                  {UltimateCactus, "UltimateCactusBullet"},
                                                  {SnowBall, "SnowBall"},
                                                  {Cactus_doom, "Cactus_doom"},
                                              });
  return paths;
}
