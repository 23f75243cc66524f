// Which zombies each level may send.

#include "app/level_ids.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "levels/init_zombie_list.h"
#include "side/custom_block_mgr.h"

namespace {

using enum ZombieType;
using Kinds = List<ZombieType>;

/// The sets and draws are allowed first, then the kinds, and last those of `without` are struck out.
struct Roster {
  // Functions that run in list order, each changing the shared flags. Most allow kinds, but
  // `RoofHard` takes one away, so its place after the draw matters. A draw may be listed more than
  // once: `{LandHard, LandHard}` draws twice, each time from the full pool, so the two results can
  // overlap.
  List<void (*)()> sets;
  // A kind in both lists ends up not allowed, because `without` is applied after `kinds`. Striking
  // out a kind that was never allowed does no harm, so a roster can name kinds that its draws
  // might or might not have brought in.
  Kinds kinds, without;
};

// One row of a table, shared by each number in `numbers`. What a number means depends on the
// table: a level for most of them, a round for the travel run.
struct LevelRoster {
  List<int> numbers;
  Roster roster;
};

// Only sets flags and never clears them, so calls add up and a kind named twice is the same as a
// kind named once.
void AllowZombies(const Kinds& zombieTypes) {
  for (const ZombieType kind : zombieTypes) InitZombieList::allow[kind] = true;
}

// Adds to whatever is already allowed, since nothing here clears the table first. The order of the
// three steps is what gives `without` the last word, and it also strikes kinds that an earlier
// roster allowed. `AllowTravelGroups` depends on that when it removes `VantrelDriver` after its
// groups have been applied.
void Allow(const Roster& roster) {
  for (const auto set : roster.sets) set();
  AllowZombies(roster.kinds);
  for (const ZombieType kind : roster.without) InitZombieList::allow[kind] = false;
}

/// False if the table has no row for that number.
bool AllowListed(std::span<const LevelRoster> table, int number) {
  // The first row that contains the number wins, so a number repeated in a later row would have no
  // effect there. For example, challenge 79 matches the row `{71, 79}`.
  const auto row = std::ranges::find_if(table, [&](const LevelRoster& row) { return row.numbers.Contains(number); });
  if (row != table.end()) Allow(row->roster);
  // The result lets a caller choose its own fallback. Adventure and challenge levels use it; the
  // other callers ignore it, and for them a number without a row changes no flag.
  return row != table.end();
}

// The plain trio, which also serves as the fallback for an adventure number without a row and for
// a custom map without data. The first round of an ordinary survival level uses it too.
void AllowNormal() { AllowZombies({NormalZombie, ConeZombie, BucketZombie}); }
[[maybe_unused]] void AllowDayNormal() {
  AllowZombies({NormalZombie, ConeZombie, PolevaulterZombie, BucketZombie, PaperZombie, PeaShooterZombie,
                CherryShooterZombie, WallNutZombie});
}
// A fixed set of twelve kinds, with nothing drawn at random. Together with `AllowNight` it is the
// fallback for challenges without a row; seven kinds are in both sets, so the pair allows
// eighteen.
void AllowDay() {
  AllowZombies({NormalZombie, ConeZombie, PolevaulterZombie, PaperZombie, BucketZombie, CherryPaperZombie,
                BucketNutZombie, IronPeaZombie, PeaShooterZombie, CherryShooterZombie, CherryNutZombie, WallNutZombie});
}
// Seven kinds, all of which `AllowNight` has too. Challenges 19 and 22 use this shorter set and
// name their tougher additions in `kinds`.
void AllowNightNormal() {
  AllowZombies(
      {NormalZombie, ConeZombie, PolevaulterZombie, BucketZombie, DoorZombie, FootballZombie, TallIceNutZombie});
}
void AllowNight() {
  AllowZombies({NormalZombie, ConeZombie, PolevaulterZombie, PeaShooterZombie, WallNutZombie, BucketZombie,
                FootballZombie, DoorZombie, DancePolZombie, VantrelZombie, CherryPaperZombie, TallIceNutZombie,
                TallNutFootballZombie});
}
// Has no `NormalZombie`, `ConeZombie` or `BucketZombie`, so a level that uses this set alone sends
// none of the basic kinds. It isn't a subset of `AllowNight`: `IronPeaZombie` and
// `BucketNutZombie` are only here.
void AllowEliteNight() {
  AllowZombies({CherryPaperZombie, IronPeaZombie, BucketNutZombie, TallNutFootballZombie, TallIceNutZombie,
                DancePolZombie, VantrelZombie});
}
// Like the elite night set, it leaves out the three kinds of `AllowNormal`. A level that wants
// them beside these must add them in its `kinds`.
void AllowPlantZombie() {
  AllowZombies({PeaShooterZombie, CherryShooterZombie, WallNutZombie, CherryPaperZombie, BucketNutZombie,
                CherryNutZombie, IronPeaZombie, TallNutFootballZombie, TallIceNutZombie});
}
// Allows all ten kinds at once, where `TravelLand` draws five from a list of its own. The two
// differ: `SuperMachineNutZombie` is not in this set, so challenges 88 and 105 name it themselves,
// while `SuperSubmarine` and `QuickVantrelZombie` are here but not in the land list. Rosters that
// don't want the submarine strike it out through `without`.
void AllowAllTravel() {
  AllowZombies({SuperSubmarine, VantrelDriver, FootballDrown, CherryPaperZ95, BlackFootball, SuperKirov,
                QuickVantrelZombie, QingZombie, JackboxJumpZombie, DrownpultZombie});
}

// Takes a kind away although it is used as a set. It must come after `LandHard` in a roster, as in
// challenge 60, because that draw can allow `MinerZombie` and would bring it back if it ran
// second.
void RoofHard() { InitZombieList::allow[MinerZombie] = false; }

// The pool of 21 kinds for `LandNormal`. `NormalZombie` is not in it, so a level that relies on
// this draw alone doesn't allow that kind. A kind should appear once: the draw picks positions, so
// a second entry would double its chance and could use up two of the five picks on one kind.
const Kinds zombieInLandNormal = {
    ConeZombie,     BucketZombie,        DoorZombie,    PaperZombie,     PolevaulterZombie, PeaShooterZombie,
    FootballZombie, CherryShooterZombie, WallNutZombie, CherryNutZombie, DriverZombie,      TallIceNutZombie,
    IronPeaZombie,  BucketNutZombie,     JackboxZombie, BalloonZombie,   MinerZombie,       PogoZombie,
    CatapultZombie, LadderZombie,        BungiZombie};
// The pool of 36 kinds for `LandHard`. It has neither `NormalZombie` nor `ConeZombie`, so a roster
// such as challenge 68 names both in `kinds`. Adding a kind here reaches every roster that lists
// `LandHard`, including those whose `without` was written to keep certain kinds out, so check
// those lists as well.
const Kinds zombieInLandHard = {
    BucketZombie,      FootballZombie,   CherryShooterZombie, WallNutZombie,        CherryNutZombie,
    DrownZombie,       DancePolZombie,   DriverZombie,        SuperDriver,          TallIceNutZombie,
    IronPeaZombie,     BucketNutZombie,  CherryPaperZombie,   ElitePaperZombie,     TallNutFootballZombie,
    VantrelZombie,     DollDiamond,      JackboxZombie,       BalloonZombie,        KirovZombie,
    MinerZombie,       IronBallonZombie, IronBallonZombie2,   SuperJackboxZombie,   PogoZombie,
    CatapultZombie,    Gargantuar,       RedGargantuar,       CherryCatapultZombie, IronGargantuar,
    IronRedGargantuar, MachineNutZombie, SuperPogoZombie,     LadderZombie,         BungiZombie,
    SnowGunZombie};
// The land pool plus `SnorkleZombie`, `Dolphinrider` and `DolphinPeaZombie`, 24 kinds in all. The
// lists are separate, so a kind added to the land pool doesn't appear here by itself. A draw may
// well contain no water kind, since all entries have the same chance.
const Kinds zombieInPoolNormal = {
    ConeZombie,     BucketZombie,        DoorZombie,     PaperZombie,     PolevaulterZombie, PeaShooterZombie,
    FootballZombie, CherryShooterZombie, WallNutZombie,  CherryNutZombie, DriverZombie,      TallIceNutZombie,
    IronPeaZombie,  BucketNutZombie,     SnorkleZombie,  Dolphinrider,    JackboxZombie,     BalloonZombie,
    MinerZombie,    PogoZombie,          CatapultZombie, LadderZombie,    DolphinPeaZombie,  BungiZombie};
// The 36 kinds of the hard land pool plus five for water: `SnorkleZombie`, `Dolphinrider`,
// `SubmarineZombie`, `SnowDolphinrider` and `DolphinPeaZombie`. As with the normal pools, a change
// to one list must be made in the other if both are to keep matching.
const Kinds zombieInPoolHard = {
    BucketZombie,        FootballZombie,    SnorkleZombie,         Dolphinrider,     SubmarineZombie,
    CherryShooterZombie, WallNutZombie,     CherryNutZombie,       DrownZombie,      DancePolZombie,
    DriverZombie,        SuperDriver,       TallIceNutZombie,      IronPeaZombie,    BucketNutZombie,
    CherryPaperZombie,   ElitePaperZombie,  TallNutFootballZombie, VantrelZombie,    DollDiamond,
    JackboxZombie,       BalloonZombie,     KirovZombie,           MinerZombie,      SnowDolphinrider,
    IronBallonZombie,    IronBallonZombie2, SuperJackboxZombie,    PogoZombie,       CatapultZombie,
    Gargantuar,          RedGargantuar,     CherryCatapultZombie,  IronGargantuar,   IronRedGargantuar,
    MachineNutZombie,    LadderZombie,      SuperPogoZombie,       DolphinPeaZombie, BungiZombie,
    SnowGunZombie};
const Kinds zombieInTravel_water = {SuperSubmarine,        VantrelDriver,  FootballDrown, CherryPaperZ95,
                                    BlackFootball,         SuperKirov,     QingZombie,    JackboxJumpZombie,
                                    SuperMachineNutZombie, DrownpultZombie};
// The nine kinds that `TravelLand` draws from. `VantrelDriver` can be drawn and then struck out by
// the roster, as in rounds 16, 17, 19 and 20 of the travel run, which leaves four of the five
// kinds drawn.
const Kinds zombieInTravel_land = {VantrelDriver, FootballDrown,     CherryPaperZ95,        BlackFootball,  SuperKirov,
                                   QingZombie,    JackboxJumpZombie, SuperMachineNutZombie, DrownpultZombie};

// Draws `count` different kinds. `pool` is taken by value because the loop removes each pick from
// it; a reference would eat into the shared list and leave fewer kinds for the next level. From a
// pool of 21 and a count of 5, the picks are made among 21, 20, 19, 18 and 17 entries. A kind that
// is already allowed can still be drawn, so fewer than `count` flags may actually change.
void AllowSomeOf(Kinds pool, int count) {
  // The test for an empty pool ends the loop early when `count` exceeds the pool's size, and it
  // keeps `Random::Below` from being asked for a number below zero entries.
  for (; count > 0 && !pool.empty(); --count) {
    const int index = Random::Below(pool.size());
    InitZombieList::allow[pool[index]] = true;
    // Removing the pick is what makes the kinds of one draw distinct. It has to follow the use of
    // `pool[index]`, because afterwards that position holds another entry or none.
    pool.RemoveAt(index);
  }
}

void LandNormal() { AllowSomeOf(zombieInLandNormal, 5); }
// The number of kinds is itself random, and it is drawn anew on each call. If a roster lists this
// twice and the calls draw 7 and 9 kinds, the level gets from 9 to 16 of them, depending on how
// far the two draws overlap.
void LandHard() { AllowSomeOf(zombieInLandHard, Random::Int(7, 10)); }
void PoolNormal() { AllowSomeOf(zombieInPoolNormal, 5); }
// Works as `LandHard` does, but on the pool list. Challenge 49 lists it three times, which raises
// the share of the 41 kinds that the level can see without ever allowing one twice.
void PoolHard() { AllowSomeOf(zombieInPoolHard, Random::Int(7, 10)); }
// Always asks for five of nine kinds, so two calls with this draw share at least one kind.
void TravelLand() { AllowSomeOf(zombieInTravel_land, 5); }
[[maybe_unused]] void TravelWater() { AllowSomeOf(zombieInTravel_water, 3); }

// Has a row for each level from 1 to 45, some of them shared, such as 2, 10, 19, 28 and 37. The
// rows list fixed kinds with no draws, so a level allows the same kinds each time. A number
// outside the table, such as 46, gets the three kinds of `AllowNormal`.
const LevelRoster kAdventure[] = {
    {{1}, {.kinds = {NormalZombie}}},
    {{2, 10, 19, 28, 37}, {.kinds = {NormalZombie, ConeZombie}}},
    {{3, 39}, {.kinds = {NormalZombie, ConeZombie, BucketZombie}}},
    {{4}, {.kinds = {NormalZombie, ConeZombie, PolevaulterZombie}}},
    {{5}, {.kinds = {NormalZombie, ConeZombie, BucketZombie, PeaShooterZombie}}},
    {{6}, {.kinds = {NormalZombie, ConeZombie, BucketZombie, DollDiamond}}},
    {{7}, {.kinds = {NormalZombie, ConeZombie, BucketZombie, DollDiamond, CherryPaperZombie}}},
    {{8}, {.kinds = {BucketNutZombie, BucketZombie, IronPeaZombie, DoorZombie}}},
    {{9},
     {.kinds = {NormalZombie, ConeZombie, PolevaulterZombie, BucketNutZombie, DollDiamond, CherryPaperZombie,
                CherryNutZombie, BucketZombie}}},
    {{11}, {.kinds = {NormalZombie, ConeZombie, DoorZombie}}},
    {{12}, {.kinds = {NormalZombie, ConeZombie, PaperZombie, FootballZombie}}},
    {{13}, {.kinds = {NormalZombie, ConeZombie, PaperZombie, FootballZombie, PolevaulterZombie}}},
    {{14}, {.kinds = {NormalZombie, ConeZombie, BucketZombie, PaperZombie, FootballZombie, PolevaulterZombie}}},
    {{15}, {.kinds = {NormalZombie, ConeZombie, BucketZombie, PaperZombie, FootballZombie, DancePolZombie}}},
    {{16},
     {.kinds = {NormalZombie, ConeZombie, BucketZombie, PaperZombie, FootballZombie, DancePolZombie, VantrelZombie}}},
    {{17},
     {.kinds = {NormalZombie, ConeZombie, BucketZombie, PaperZombie, TallNutFootballZombie, DancePolZombie,
                VantrelZombie}}},
    {{18},
     {.kinds = {NormalZombie, ConeZombie, BucketZombie, PaperZombie, TallNutFootballZombie, DollDiamond,
                TallIceNutZombie, DoorZombie, FootballZombie}}},
    {{20}, {.kinds = {NormalZombie, ConeZombie, FootballZombie}}},
    {{21}, {.kinds = {NormalZombie, ConeZombie, BucketZombie, SnorkleZombie}}},
    {{22}, {.kinds = {NormalZombie, ConeZombie, PolevaulterZombie, PaperZombie, SubmarineZombie}}},
    {{23}, {.kinds = {NormalZombie, ConeZombie, BucketZombie, PaperZombie, SubmarineZombie, DriverZombie}}},
    {{24}, {.kinds = {NormalZombie, ConeZombie, BucketZombie, DoorZombie, SubmarineZombie, SuperDriver}}},
    {{25}, {.kinds = {NormalZombie, ConeZombie, BucketZombie, DoorZombie, SubmarineZombie, SuperDriver, DrownZombie}}},
    {{26},
     {.kinds = {NormalZombie, ConeZombie, BucketZombie, DriverZombie, SubmarineZombie, SuperDriver, DrownZombie}}},
    {{27},
     {.kinds = {NormalZombie, ConeZombie, Dolphinrider, DriverZombie, SubmarineZombie, ElitePaperZombie, DrownZombie,
                SuperDriver, SnorkleZombie}}},
    {{29}, {.kinds = {NormalZombie, ConeZombie, JackboxZombie}}},
    {{30}, {.kinds = {NormalZombie, ConeZombie, BalloonZombie, PaperZombie}}},
    {{31}, {.kinds = {NormalZombie, ConeZombie, BalloonZombie, PaperZombie, DoorZombie}}},
    {{32}, {.kinds = {NormalZombie, ConeZombie, KirovZombie, JackboxZombie, BucketZombie}}},
    {{33}, {.kinds = {NormalZombie, ConeZombie, PolevaulterZombie, JackboxZombie, MinerZombie, BalloonZombie}}},
    {{34}, {.kinds = {NormalZombie, ConeZombie, JackboxZombie, SnowDolphinrider, BalloonZombie, MinerZombie}}},
    {{35},
     {.kinds = {KirovZombie, NormalZombie, ConeZombie, DoorZombie, SuperJackboxZombie, BucketNutZombie, BucketZombie}}},
    {{36},
     {.kinds = {NormalZombie, ConeZombie, JackboxZombie, SnowDolphinrider, BalloonZombie, BucketZombie, MinerZombie,
                IronBallonZombie, SuperJackboxZombie, KirovZombie}}},
    {{38}, {.kinds = {NormalZombie, ConeZombie, PogoZombie}}},
    {{40}, {.kinds = {NormalZombie, ConeZombie, BucketZombie, DoorZombie, LadderZombie, BucketNutZombie}}},
    {{41}, {.kinds = {NormalZombie, ConeZombie, BungiZombie, CatapultZombie, MachineNutZombie}}},
    {{42}, {.kinds = {NormalZombie, ConeZombie, BucketZombie, SuperPogoZombie, CatapultZombie}}},
    {{43}, {.kinds = {NormalZombie, ConeZombie, BucketZombie, Gargantuar, BucketNutZombie}}},
    {{44}, {.kinds = {NormalZombie, ConeZombie, BucketZombie, IronGargantuar, CherryCatapultZombie, PogoZombie}}},
    {{45},
     {.kinds = {NormalZombie, ConeZombie, PogoZombie, LadderZombie, CatapultZombie, CherryCatapultZombie, Gargantuar,
                IronGargantuar, SuperPogoZombie, MachineNutZombie, BungiZombie}}},
};

// Covers levels 1 to 12 with fixed kinds. There is no fallback: `SetAllowZombieTypeSpawn` ignores
// the result of the lookup, so a level 13 would allow nothing until it gets a row here.
const LevelRoster kExplore[] = {
    {{1},
     {.kinds = {NormalZombie, ConeZombie, BucketZombie, IronPeaDoorZombie, FootballZombie, TallNutFootballZombie,
                CherryPaperZombie, DrownZombie, DoorZombie, DollDiamond, LadderZombie}}},
    {{2},
     {.kinds = {NormalZombie, ConeZombie, BucketZombie, DriverZombie, MinerZombie, JackboxZombie, FootballZombie,
                IronPeaDoorZombie, PeaShooterZombie, CherryShooterZombie, SuperCherryShooterZombie, IronPeaZombie}}},
    {{3},
     {.kinds = {NormalZombie, ConeZombie, JackboxZombie, SuperJackboxZombie, CherryPaperZombie,
                SuperCherryShooterZombie, KirovZombie, DollDiamond}}},
    {{4},
     {.kinds = {PeaShooterZombie, CherryShooterZombie, DoorZombie, PaperZombie, VantrelZombie, TallNutFootballZombie,
                ElitePaperZombie}}},
    {{5},
     {.kinds = {PeaShooterZombie, SuperJackboxZombie, DoorZombie, ConeZombie, TallIceNutZombie, BucketZombie,
                LadderZombie}}},
    {{6},
     {.kinds = {NormalZombie, ConeZombie, BucketZombie, Gargantuar, IronGargantuar, RedGargantuar, IronRedGargantuar,
                DollDiamond, TallNutFootballZombie}}},
    {{7},
     {.kinds = {Gargantuar, RedGargantuar, DollDiamond, TallIceNutZombie, BucketNutZombie, BucketZombie,
                VantrelZombie}}},
    {{8},
     {.kinds = {NormalZombie, ConeZombie, BucketNutZombie, BucketZombie, FootballZombie, TallNutFootballZombie,
                IronGargantuar, IronRedGargantuar, SuperJackboxZombie}}},
    {{9},
     {.kinds = {Gargantuar, RedGargantuar, DriverZombie, SuperDriver, CatapultZombie, CherryCatapultZombie,
                ElitePaperZombie, LadderZombie, TallNutFootballZombie}}},
    {{10},
     {.kinds = {JalapenoZombie, JackboxZombie, SuperJackboxZombie, CherryPaperZombie, DollDiamond,
                TallNutFootballZombie, NewYearZombie, SuperDriver}}},
    {{11}, {.kinds = {NormalZombie, ConeZombie, ElitePaperZombie, DriverZombie, SuperDriver}}},
    {{12},
     {.kinds = {NormalZombie, ConeZombie, SnorkleZombie, Dolphinrider, BucketZombie, SubmarineZombie, DoorZombie,
                PaperZombie, PolevaulterZombie}}},
};

// Covers levels 1 to 13, again without a fallback, so a new level needs its own row. Many rows
// have no basic kinds at all; level 2, for instance, allows exactly the five kinds that it names.
const LevelRoster kTravelAdventure[] = {
    {{1},
     {.kinds = {IronRedGargantuar, RedGargantuar, VantrelZombie, TallNutFootballZombie, SuperPogoZombie,
                ElitePaperZombie, SuperJackboxZombie, CherryCatapultZombie, DriverZombie}}},
    {{2}, {.kinds = {CherryPaperZ95, ElitePaperZombie, GatlingFootballZombie, IronPeaDoorZombie, IronPeaZombie}}},
    {{3}, {.kinds = {VantrelZombie, QuickVantrelZombie, TallNutFootballZombie, SuperJackboxZombie, DollDiamond}}},
    {{4}, {.kinds = {MinerZombie, BlackFootball, RedGargantuar, SnowGunZombie, UltimateFootballZombie, SnowZombie}}},
    {{5},
     {.kinds = {UltimatePaperZombie, CherryPaperZ95, QuickVantrelZombie, RedGargantuar, Gargantuar, ElitePaperZombie,
                TallNutFootballZombie, BlackFootball}}},
    {{6}, {.kinds = {SuperSubmarine, GatlingFootballZombie, DriverZombie, VantrelDriver, SuperDriver}}},
    {{7}, {.kinds = {UltimateVantrelDriver, QuickVantrelZombie, VantrelDriver, SnorkleZombie, SnowDolphinrider}}},
    {{8}, {.kinds = {JackboxJumpZombie, QingZombie, MinerZombie, IronBallonZombie, IronBallonZombie2}}},
    {{9}, {.kinds = {KirovZombie, SuperKirov, BlackFootball, DolphinGatlingZombie, SnowDolphinrider, MinerZombie}}},
    {{10},
     {.kinds = {DrownpultZombie, FootballDrown, UltimateFootballDrown, UltimateMachineNutZombie, BlackFootball,
                RedGargantuar, BungiZombie, CherryCatapultZombie}}},
    {{11},
     {.kinds = {UltimateGargantuar, JalapenoZombie, SquashZombie, GatlingFootballZombie, BlackFootball,
                QuickVantrelZombie, MachineNutZombie, SuperMachineNutZombie}}},
    {{12},
     {.kinds = {KirovZombie, SuperKirov, BlackFootball, QingZombie, JackboxJumpZombie, BalloonZombie, IronBallonZombie,
                IronBallonZombie2}}},
    {{13},
     {.kinds = {KirovZombie, SuperKirov, UltimateKirovZombie, FootballDrown, CherryPaperZ95, GatlingFootballZombie,
                IronBallonZombie, IronBallonZombie2}}},
};

// Mixes fixed lists with random draws. In row 40 two `LandHard` draws run first, then four kinds
// are added, and last the flying kinds, the miner and the shooters are struck out, whether or not
// a draw allowed them. When adding a draw to a row, extend its `without` with whatever the level
// can't take. Of the numbers from 1 to 122 only 53 has no row; unless it is the custom map, it
// gets the day and night sets.
const LevelRoster kChallenges[] = {
    {{1, 2, 3, 4}, {.sets = {LandHard}}},
    {{5}, {.sets = {PoolHard}}},
    {{6}, {.sets = {PoolHard}, .kinds = {CherryPaperZ95, SuperSubmarine, FootballDrown, VantrelDriver}}},
    {{7},
     {.kinds = {NormalZombie, ConeZombie, PolevaulterZombie, BucketZombie, PaperZombie, PeaShooterZombie,
                CherryShooterZombie, WallNutZombie, CherryPaperZombie}}},
    {{8, 11, 14}, {.sets = {AllowPlantZombie}}},
    {{9, 12, 13}, {.sets = {AllowDay}}},
    {{10},
     {.kinds = {NormalZombie, ConeZombie, PolevaulterZombie, BucketZombie, PaperZombie, PeaShooterZombie,
                CherryShooterZombie, WallNutZombie, DollDiamond}}},
    {{15, 63, 102, 103, 115, 122}, {.sets = {AllowDay, AllowNight}}},
    {{16, 17}, {.kinds = {RandomZombie, RandomPlusZombie}}},
    {{18, 21, 24, 25, 26}, {.sets = {AllowNight}}},
    {{19}, {.sets = {AllowNightNormal}, .kinds = {TallNutFootballZombie}}},
    {{20, 23, 27}, {.sets = {AllowEliteNight}}},
    {{22}, {.sets = {AllowNightNormal}, .kinds = {TallNutFootballZombie, VantrelZombie}}},
    {{28}, {.kinds = {PolevaulterZombie, DancePolZombie, VantrelZombie}}},
    {{29}, {.sets = {AllowNightNormal}}},
    {{30}, {.kinds = {PaperZombie, CherryPaperZombie, ElitePaperZombie}}},
    {{31},
     {.kinds = {BucketZombie, BucketNutZombie, FootballZombie, TallIceNutZombie, TallNutFootballZombie,
                ElitePaperZombie}}},
    {{32}, {.kinds = {SubmarineZombie, NormalZombie, ConeZombie, BucketZombie, SnorkleZombie, Dolphinrider}}},
    {{33},
     {.kinds = {NormalZombie, ConeZombie, BucketZombie, SnorkleZombie, FootballZombie, SubmarineZombie,
                ElitePaperZombie, DriverZombie, SuperDriver, DrownZombie, Dolphinrider}}},
    {{34}, {.kinds = {DriverZombie, SuperDriver, SubmarineZombie}}},
    {{35, 36},
     {.kinds = {NormalZombie, ConeZombie, BucketZombie, DoorZombie, PaperZombie, ElitePaperZombie, FootballZombie,
                TallNutFootballZombie, DrownZombie, DriverZombie, SuperDriver, BucketNutZombie, TallIceNutZombie,
                CherryNutZombie}}},
    {{37}, {.kinds = {DollSilver, DollDiamond, DollGold}}},
    {{38},
     {.kinds = {DollDiamond, TallNutFootballZombie, DriverZombie, SuperDriver, CherryPaperZombie, ElitePaperZombie,
                DrownZombie, TallIceNutZombie, CherryShooterZombie, VantrelZombie}}},
    {{39, 48, 69, 80, 93, 95, 96, 109, 110, 114, 119},
     {.kinds = {RandomZombie, RandomPlusZombie, DiamondRandomZombie}}},
    {{40, 41},
     {.sets = {LandHard, LandHard},
      .kinds = {CherryPaperZ95, BlackFootball, FootballDrown, VantrelDriver},
      .without = {PeaShooterZombie, CherryShooterZombie, IronPeaZombie, SuperCherryShooterZombie, KirovZombie,
                  BalloonZombie, IronBallonZombie, IronBallonZombie2, MinerZombie}}},
    {{42, 43}, {.sets = {PoolHard, PoolHard}}},
    {{44}, {.kinds = {BalloonZombie, KirovZombie, IronBallonZombie, IronBallonZombie2}}},
    {{45}, {.sets = {PoolHard}, .kinds = {BlackFootball, SuperSubmarine, VantrelDriver, FootballDrown, SuperKirov}}},
    {{46}, {.sets = {PoolHard}, .kinds = {CherryPaperZ95, BlackFootball, SuperSubmarine, FootballDrown}}},
    {{47, 66}, {.sets = {LandHard, LandHard, LandHard}}},
    {{49}, {.sets = {PoolHard, PoolHard, PoolHard}}},
    {{50},
     {.kinds = {NormalZombie, ConeZombie, BucketZombie, ElitePaperZombie, FootballZombie, TallNutFootballZombie,
                SuperDriver, TallIceNutZombie, JackboxZombie, IronBallonZombie, KirovZombie, BalloonZombie,
                PeaShooterZombie, CherryShooterZombie, DrownZombie, DollDiamond}}},
    {{51}, {.sets = {PoolHard}, .kinds = {BlackFootball, SuperSubmarine, FootballDrown, SuperKirov}}},
    {{52}, {.kinds = {NormalZombie}}},
    {{54},
     {.kinds = {MinerZombie, SnowDolphinrider, DriverZombie, SuperJackboxZombie, TallNutFootballZombie, Dolphinrider,
                ConeZombie, PaperZombie, KirovZombie, CherryPaperZombie}}},
    {{55},
     {.kinds = {ElitePaperZombie, SnowDolphinrider, VantrelZombie, SuperJackboxZombie, IronBallonZombie, Dolphinrider,
                ConeZombie, DoorZombie, KirovZombie}}},
    {{56},
     {.kinds = {SuperJackboxZombie, NormalZombie, ConeZombie, BucketZombie, ElitePaperZombie, FootballZombie,
                TallNutFootballZombie, SuperDriver, TallIceNutZombie, JackboxZombie, IronBallonZombie, KirovZombie,
                BalloonZombie, DrownZombie, DollDiamond, DoorZombie, PaperZombie, DriverZombie}}},
    {{57},
     {.kinds = {NormalZombie, ConeZombie, JackboxZombie, SnowDolphinrider, BalloonZombie, BucketZombie, MinerZombie,
                IronBallonZombie, SuperJackboxZombie, KirovZombie}}},
    {{58},
     {.kinds = {KirovZombie, CherryPaperZombie, SuperCherryShooterZombie, JackboxZombie, SuperJackboxZombie,
                CherryCatapultZombie}}},
    {{59}, {.kinds = {PogoZombie, SuperPogoZombie}}},
    {{60},
     {.sets = {LandHard, RoofHard},
      .kinds = {BlackFootball, CherryPaperZ95, VantrelDriver, FootballDrown},
      .without = {BalloonZombie, IronBallonZombie, IronBallonZombie2}}},
    {{61},
     {.kinds = {PolevaulterZombie, IronPeaZombie, CherryPaperZombie, FootballZombie, DriverZombie, JackboxZombie,
                Gargantuar, PogoZombie}}},
    {{62}, {.kinds = {Gargantuar, IronGargantuar, IronRedGargantuar, RedGargantuar}}},
    {{64},
     {.sets = {LandHard, LandHard, LandHard},
      .kinds = {QuickVantrelZombie, BlackFootball, FootballDrown, CherryPaperZ95},
      .without = {BalloonZombie, IronBallonZombie, IronBallonZombie2, KirovZombie}}},
    {{65},
     {.kinds = {RedGargantuar, IronRedGargantuar, SuperDriver, VantrelZombie, CherryPaperZombie, ElitePaperZombie,
                SuperJackboxZombie, TallNutFootballZombie, IronPeaZombie, NormalZombie, ConeZombie, DriverZombie,
                MachineNutZombie}}},
    {{67},
     {.kinds = {BucketZombie, BucketNutZombie, FootballZombie, TallNutFootballZombie, ElitePaperZombie, ConeZombie,
                JackboxZombie, SuperJackboxZombie, IronPeaZombie, DollDiamond, PaperZombie, DriverZombie,
                CherryCatapultZombie, SuperPogoZombie}}},
    {{68},
     {.sets = {LandHard, LandHard, LandHard},
      .kinds = {NormalZombie, ConeZombie},
      .without = {KirovZombie, BalloonZombie, IronBallonZombie, IronBallonZombie2}}},
    {{70}, {.sets = {LandHard, AllowAllTravel}, .without = {MinerZombie, SuperKirov, SuperSubmarine}}},
    {{71, 79},
     {.sets = {LandHard, AllowAllTravel},
      .without = {MinerZombie, SuperKirov, SuperSubmarine, BalloonZombie, IronBallonZombie, IronBallonZombie2,
                  KirovZombie}}},
    {{72, 73},
     {.sets = {LandHard, LandHard},
      .kinds = {CherryPaperZ95, QuickVantrelZombie, JackboxJumpZombie, QingZombie, SuperMachineNutZombie},
      .without = {PeaShooterZombie, CherryShooterZombie, IronPeaZombie, SuperCherryShooterZombie, KirovZombie,
                  BalloonZombie, IronBallonZombie, IronBallonZombie2, MinerZombie}}},
    {{74},
     {.kinds = {NormalZombie, ConeZombie, PogoZombie, LadderZombie, CatapultZombie, CherryCatapultZombie, Gargantuar,
                IronRedGargantuar, SuperPogoZombie, SuperJackboxZombie}}},
    {{75},
     {.kinds = {NormalZombie, ConeZombie, VantrelZombie, LadderZombie, CatapultZombie, CherryCatapultZombie, Gargantuar,
                IronRedGargantuar, SuperPogoZombie, MachineNutZombie, ElitePaperZombie}}},
    {{76},
     {.sets = {LandHard, LandHard},
      .kinds = {CherryPaperZ95, BlackFootball, FootballDrown, SuperGargantuar},
      .without = {MinerZombie, BalloonZombie, IronBallonZombie, IronBallonZombie2, KirovZombie, CatapultZombie,
                  CherryCatapultZombie, DriverZombie, SuperDriver, IronGargantuar, IronRedGargantuar}}},
    {{77}, {.kinds = {ZombieBoss}}},
    {{78},
     {.kinds = {PeaShooterZombie, IronPeaZombie, CherryPaperZombie, CherryShooterZombie, SuperCherryShooterZombie,
                WallNutZombie, BucketNutZombie, TallNutFootballZombie}}},
    {{81}, {.kinds = {NormalZombie,          ConeZombie,        BucketZombie,     ElitePaperZombie,    FootballZombie,
                      TallNutFootballZombie, SuperDriver,       TallIceNutZombie, JackboxZombie,       IronGargantuar,
                      KirovZombie,           IronRedGargantuar, IronPeaZombie,    CherryShooterZombie, DrownZombie,
                      DollDiamond,           PogoZombie,        LadderZombie,     PolevaulterZombie,   PaperZombie,
                      MachineNutZombie}}},
    {{82}, {.sets = {AllowNight}, .kinds = {IronPeaZombie}}},
    {{83},
     {.kinds = {NormalZombie,          ConeZombie,        BucketZombie,         ElitePaperZombie,    FootballZombie,
                TallNutFootballZombie, SuperDriver,       TallIceNutZombie,     JackboxZombie,       IronGargantuar,
                KirovZombie,           IronRedGargantuar, IronPeaZombie,        CherryShooterZombie, DrownZombie,
                DollDiamond,           PaperZombie,       CherryCatapultZombie, FootballDrown,       CherryPaperZ95,
                BlackFootball}}},
    {{84, 85},
     {.sets = {LandHard, LandHard},
      .kinds = {CherryPaperZ95, FootballDrown, SuperKirov, UltimateGargantuar, VantrelDriver, BlackFootball,
                JackboxJumpZombie},
      .without = {PeaShooterZombie, CherryShooterZombie, IronPeaZombie, SuperCherryShooterZombie, KirovZombie,
                  BalloonZombie, IronBallonZombie, IronBallonZombie2, MinerZombie}}},
    {{86},
     {.kinds = {UltimateGargantuar, ElitePaperZombie, DancePolZombie, CherryPaperZombie, SuperJackboxZombie,
                MinerZombie, KirovZombie, IronBallonZombie, SuperPogoZombie, TallIceNutZombie, IronRedGargantuar}}},
    {{87},
     {.kinds = {NormalZombie, ConeZombie, PogoZombie, LadderZombie, CatapultZombie, CherryCatapultZombie, Gargantuar,
                RedGargantuar, IronRedGargantuar, IronGargantuar, SuperPogoZombie, MachineNutZombie}}},
    {{88},
     {.sets = {LandHard, LandHard, AllowAllTravel},
      .kinds = {SuperMachineNutZombie, UltimateGargantuar},
      .without = {KirovZombie, BalloonZombie, IronBallonZombie, IronBallonZombie2, SuperSubmarine}}},
    {{89},
     {.kinds = {NormalZombie, ConeZombie, PaperZombie, CherryPaperZ95, CherryPaperZombie, ElitePaperZombie,
                VantrelZombie, QuickVantrelZombie, VantrelDriver}}},
    {{90},
     {.kinds = {NormalZombie, ConeZombie, SubmarineZombie, SuperSubmarine, FootballDrown, DrownZombie, BlackFootball,
                TallNutFootballZombie, DriverZombie, VantrelDriver, SuperDriver}}},
    {{91},
     {.kinds = {NormalZombie, ConeZombie, KirovZombie, SuperKirov, IronBallonZombie, SnowDolphinrider, DolphinPeaZombie,
                DolphinGatlingZombie, JackboxJumpZombie, JackboxZombie, SuperJackboxZombie}}},
    {{92},
     {.kinds = {NormalZombie, ConeZombie, MachineNutZombie, SuperMachineNutZombie, SuperPogoZombie, LadderZombie,
                IronRedGargantuar, RedGargantuar, UltimateGargantuar, JackboxJumpZombie, QingZombie}}},
    {{94},
     {.sets = {LandHard, AllowAllTravel},
      .kinds = {TallNutFootballZombie, BucketNutZombie, FootballZombie, BucketZombie},
      .without = {MinerZombie, SuperKirov, CherryPaperZ95, QuickVantrelZombie, SuperSubmarine, BalloonZombie,
                  IronBallonZombie2, IronBallonZombie, KirovZombie}}},
    {{97},
     {.kinds = {NormalZombie,          ConeZombie,        BucketZombie,         ElitePaperZombie,    FootballZombie,
                TallNutFootballZombie, SuperDriver,       TallIceNutZombie,     JackboxZombie,       IronGargantuar,
                KirovZombie,           IronRedGargantuar, IronPeaZombie,        CherryShooterZombie, DrownZombie,
                DollDiamond,           PaperZombie,       CherryCatapultZombie, FootballDrown,       CherryPaperZ95,
                BlackFootball,         SuperPogoZombie,   JackboxJumpZombie}}},
    {{98}, {.kinds = {NormalZombie,      ConeZombie,     BucketZombie,    DoorZombie,        PaperZombie,
                      PolevaulterZombie, FootballZombie, DriverZombie,    VantrelZombie,     JackboxZombie,
                      PogoZombie,        LadderZombie,   Gargantuar,      RedGargantuar,     BlackFootball,
                      VantrelDriver,     FootballDrown,  DrownpultZombie, JackboxJumpZombie, CherryPaperZ95}}},
    {{99}, {.kinds = {BungiZombie}}},
    {{100},
     {.kinds = {NormalZombie, ConeZombie, BucketZombie, DoorZombie, FootballZombie, PaperZombie, TallNutFootballZombie,
                VantrelZombie}}},
    {{101},
     {.sets = {PoolHard, AllowAllTravel},
      .without = {BalloonZombie, IronBallonZombie, IronBallonZombie2, KirovZombie, SuperKirov, CherryPaperZ95}}},
    {{104}, {.sets = {LandHard, LandHard, AllowAllTravel}, .without = {SuperSubmarine, BungiZombie}}},
    {{105}, {.sets = {AllowAllTravel}, .kinds = {SuperMachineNutZombie, BungiZombie, MinerZombie, LadderZombie}}},
    {{106}, {.sets = {AllowAllTravel}, .kinds = {UltimateGargantuar}, .without = {SuperSubmarine}}},
    {{107},
     {.kinds = {NormalZombie, ConeZombie, BucketZombie, DoorZombie, PaperZombie, JackboxZombie, MinerZombie,
                BalloonZombie}}},
    {{108},
     {.sets = {LandHard, AllowAllTravel},
      .without = {SuperSubmarine, BalloonZombie, IronBallonZombie, IronBallonZombie2, KirovZombie, SuperKirov}}},
    {{111},
     {.sets = {LandHard, LandHard}, .without = {BalloonZombie, IronBallonZombie, IronBallonZombie2, KirovZombie}}},
    {{112, 120},
     {.kinds = {RandomZombie, RandomPlusZombie, DiamondRandomZombie, UltimateGargantuar, UltimateFootballDrown,
                UltimateFootballZombie, UltimateMachineNutZombie, UltimateKirovZombie, UltimateVantrelDriver,
                UltimatePaperZombie, UltimateJackboxZombie}}},
    {{113}, {.kinds = {BucketNutZombie,  FootballZombie,    TallNutFootballZombie, BucketZombie,
                       NormalZombie,     ConeZombie,        CatapultZombie,        Gargantuar,
                       IronGargantuar,   IronRedGargantuar, GatlingFootballZombie, IronPeaDoorZombie,
                       JalaSquashZombie, SquashZombie,      JackboxJumpZombie,     CherryPaperZ95,
                       VantrelDriver,    FootballDrown,     UltimateFootballDrown, UltimateFootballZombie,
                       BlackFootball}}},
    {{116},
     {.sets = {LandHard, LandHard},
      .kinds = {ElitePaperZombie},
      .without = {BalloonZombie, IronBallonZombie, IronBallonZombie2, KirovZombie, SuperPogoZombie, BungiZombie,
                  CatapultZombie, CherryCatapultZombie}}},
    {{117, 118},
     {.kinds = {ElitePaperZombie, RedGargantuar, SuperPogoZombie, LadderZombie, FootballZombie, TallNutFootballZombie,
                CherryCatapultZombie, VantrelZombie, DriverZombie}}},
    {{121},
     {.kinds = {IronPeaDoorZombie, IronPeaZombie, DolphinGatlingZombie, CherryPaperZ95, CherryPaperZombie,
                SubmarineZombie, SuperSubmarine, SnorkleZombie, SuperPogoZombie, BungiZombie, CatapultZombie,
                CherryCatapultZombie, RedGargantuar, IronRedGargantuar, TallNutFootballZombie, GatlingFootballZombie,
                UltimateKirovZombie, UltimateVantrelDriver, UltimatePaperZombie}}},
};

/// By round.
const LevelRoster kTravelRun[] = {
    {{1}, {.kinds = {NormalZombie, ConeZombie, BucketZombie, SuperMachineNutZombie}}},
    {{2}, {.kinds = {NormalZombie, ConeZombie, BucketZombie, BucketNutZombie, DollDiamond, CherryPaperZ95}}},
    {{3}, {.kinds = {ConeZombie, BucketZombie, BucketNutZombie, DollDiamond, CherryPaperZ95, FootballDrown}}},
    {{4}, {.kinds = {DoorZombie, PaperZombie, DancePolZombie, FootballZombie, VantrelZombie}}},
    {{5}, {.kinds = {DoorZombie, PaperZombie, DancePolZombie, FootballZombie, VantrelZombie, QuickVantrelZombie}}},
    {{6}, {.kinds = {PaperZombie, DancePolZombie, FootballZombie, VantrelZombie, QuickVantrelZombie, BlackFootball}}},
    {{7}, {.kinds = {SubmarineZombie, SnorkleZombie, Dolphinrider, DriverZombie, ElitePaperZombie, SuperSubmarine}}},
    {{8}, {.kinds = {SubmarineZombie, Dolphinrider, DriverZombie, ElitePaperZombie, VantrelDriver, SuperSubmarine}}},
    {{9}, {.kinds = {Dolphinrider, DriverZombie, ElitePaperZombie, VantrelDriver, FootballDrown, SuperSubmarine}}},
    {{10},
     {.kinds = {KirovZombie, IronBallonZombie, SuperJackboxZombie, SnorkleZombie, MinerZombie, JackboxJumpZombie}}},
    {{11},
     {.kinds = {IronBallonZombie, SuperJackboxZombie, SnorkleZombie, MinerZombie, JackboxJumpZombie, SuperKirov}}},
    {{12},
     {.kinds = {IronBallonZombie, SnorkleZombie, MinerZombie, JackboxJumpZombie, SuperKirov, DolphinGatlingZombie}}},
    {{13}, {.kinds = {Gargantuar, BungiZombie, IronRedGargantuar, CherryCatapultZombie, SuperPogoZombie, QingZombie}}},
    {{14},
     {.kinds = {Gargantuar, IronGargantuar, IronRedGargantuar, CherryCatapultZombie, BungiZombie, QingZombie,
                JackboxJumpZombie}}},
    {{15, 18, 21},
     {.sets = {AllowAllTravel}, .kinds = {UltimateGargantuar}, .without = {SuperSubmarine, VantrelDriver}}},
    {{16, 17, 19, 20}, {.sets = {LandHard, TravelLand}, .without = {SuperSubmarine, VantrelDriver}}},
};

// The position of a group is its meaning: `AllowTravelGroups` uses 0 for the first round, 1 for
// the second, and draws from 2 to 9 for later ones. Inserting or removing a group shifts those
// after it, so the constants in that method must be changed along with the table.
const Roster kTravelLandGroups[] = {
    {.kinds = {NormalZombie, ConeZombie, BucketZombie, DoorZombie, SuperMachineNutZombie}},
    {.kinds = {BucketZombie, FootballZombie, DriverZombie, ElitePaperZombie, SuperJackboxZombie, RedGargantuar,
               CherryCatapultZombie, SuperPogoZombie, CherryPaperZombie}},
    {.kinds = {PaperZombie, CherryPaperZ95, CherryPaperZombie, ElitePaperZombie, FootballZombie, BlackFootball,
               TallNutFootballZombie, DollDiamond}},
    {.kinds = {VantrelZombie, QuickVantrelZombie, DancePolZombie, PolevaulterZombie, DrownZombie, FootballDrown}},
    {.kinds = {DriverZombie, VantrelDriver, SuperDriver, MachineNutZombie, SuperMachineNutZombie, CherryPaperZ95}},
    {.kinds = {SuperCherryShooterZombie, CherryPaperZ95, CherryPaperZombie, CherryCatapultZombie, KirovZombie,
               SuperKirov, JackboxJumpZombie, JackboxZombie, SuperJackboxZombie, QingZombie}},
    {.kinds = {KirovZombie, SuperKirov, BalloonZombie, IronBallonZombie, MinerZombie, QingZombie, FootballDrown,
               BlackFootball}},
    {.kinds = {VantrelZombie, QuickVantrelZombie, SuperPogoZombie, JackboxJumpZombie, QingZombie, MachineNutZombie,
               SuperMachineNutZombie, LadderZombie}},
    {.kinds = {Gargantuar, IronGargantuar, IronRedGargantuar, RedGargantuar, DriverZombie, VantrelDriver, SuperDriver,
               CherryPaperZ95, JackboxJumpZombie}},
    {.kinds = {CherryCatapultZombie, IronBallonZombie, KirovZombie, SuperJackboxZombie, MinerZombie, BlackFootball,
               VantrelDriver, CherryPaperZ95, FootballDrown}},
    {.sets = {AllowAllTravel}, .without = {SuperSubmarine}},
    {.sets = {AllowAllTravel}},
};

// Only applied on top of a land group, and only in the two pool scenes. The caller draws 0 or 1,
// so a third group would never come up until that range is widened.
const Roster kTravelWaterGroups[] = {
    {.kinds = {SubmarineZombie, SuperSubmarine}},
    {.kinds = {SnorkleZombie, SnowDolphinrider, DolphinPeaZombie, Dolphinrider, DolphinGatlingZombie}},
};

void AdvantureZombieTypeSpawn(int theLevelNumber) {
  // A level without a row still gets zombies through `AllowNormal`, so it isn't left with an empty
  // selection.
  if (!AllowListed(kAdventure, theLevelNumber)) AllowNormal();
}

// Sends the custom map to its own data and every other challenge to the table. The custom map is
// tested first, so a row in `kChallenges` with its number would never be read.
void ChallengeSpawner(int theLevelNumber) {
  if (theLevelNumber != static_cast<int>(ChallengeLevel::CustomMap)) {
    // A challenge without a row gets the union of both sets, built here as a temporary roster. It
    // runs through the same `Allow` as the table rows do.
    if (!AllowListed(kChallenges, theLevelNumber)) Allow({.sets = {AllowDay, AllowNight}});
    return;
  }
  const auto custom = CustomBlockMgr::GetBlockData();
  // Turns an empty result into a null pointer, which `AllowCustomZombies` answers with the plain
  // trio. The pointer is only borrowed, and `custom` outlives the call.
  InitZombieList::AllowCustomZombies(custom ? &*custom : nullptr);
}

// Doesn't check the index: `group` must lie from 0 to 11, the positions that the table has.
void TravelLandGroup(int group) { Allow(kTravelLandGroups[group]); }
// As above, but only 0 and 1 are valid here.
void TravelWaterGroup(int group) { Allow(kTravelWaterGroups[group]); }

/// The run in which cards can be picked at any time draws its rounds from the groups.
void AllowTravelGroups(int theRound, SceneType sceneType) {
  // The first two are positions in `kTravelLandGroups`, while the third is a round number. The two
  // kinds of number must not be mixed up when one of them changes.
  constexpr int kFirstDrawn = 2, kLastDrawn = 9, kFirstFinalRound = 15;
  // Round 2 takes group 1, and round 1, like any lower number, takes group 0. Both return at once,
  // so the scene makes no difference yet and the draws below start with round 3.
  if (theRound <= 2) return TravelLandGroup(theRound == 2 ? 1 : 0);
  if (theRound >= kFirstFinalRound) {
    TravelLandGroup(kLastDrawn);
    return AllowZombies({UltimateGargantuar});
  }
  // Kept in a variable because the roof scene needs it again, to avoid drawing the same group
  // twice.
  const int group = Random::Int(kFirstDrawn, kLastDrawn);
  TravelLandGroup(group);
  // The water kinds come in addition to the land group, so a pool round can send both. In other
  // scenes no water group is drawn, though a land group may still name a kind such as `SuperKirov`
  // that needs no water group.
  if (OneOf(sceneType, SceneType::Pool, SceneType::NightPool)) TravelWaterGroup(Random::Int(0, 1));
  if (sceneType == SceneType::Travel_roof) {
    // The range is one shorter than for the first draw, since one group is already taken. The next
    // line closes the gap by moving results at or above `group` up by one. With `group` = 5, a 4
    // stays 4, a 5 becomes 6 and an 8 becomes 9, so 5 can't come up again and the other seven
    // groups have equal chances.
    const int other = Random::Int(kFirstDrawn, kLastDrawn - 1);
    TravelLandGroup(other < group ? other : other + 1);
    // Has to come after both groups. Groups 4, 8 and 9 allow `VantrelDriver`, and this strikes it
    // out again whichever draw brought it in; placed before them, it would have no effect.
    // `SuperMachineNutZombie` is allowed on the roof whatever the draws were.
    Allow({.kinds = {SuperMachineNutZombie}, .without = {VantrelDriver}});
  }
}

// Chooses between the drawn groups of `Travel2` and the table by round. The `Travel2` branch
// returns at once, so the debuffs read below have no influence on that run.
void SetTravelZombie(SurvivalLevel theLevel, int theRound, SceneType sceneType) {
  if (theLevel == SurvivalLevel::Travel2) return AllowTravelGroups(theRound, sceneType);
  // The table has rounds 1 to 21. A later round matches no row, and then only the debuffs below
  // can add a kind.
  AllowListed(kTravelRun, theRound);
  // Must follow the table. The rows from round 15 on list `VantrelDriver` in `without`, so if this
  // ran first, they would strike it out and the debuff would do nothing in those rounds.
  if (Lawnf::TravelDebuff(Debuff::VantrelDriver_always)) AllowZombies({VantrelDriver});
  // Only rounds 3, 6, 9 and so on go further, so in rounds 4 and 5 the leaders below are not
  // added, even with their debuffs active.
  if (theRound % 3 != 0) return;
  // Pairs each debuff with the kind that it unlocks. A new leader needs only a new pair here,
  // since the loop treats them all alike.
  constexpr std::pair<Debuff, ZombieType> kLeaders[] = {
      {Debuff::UltimateFootballDrown, UltimateFootballDrown}, {Debuff::UltimateMachineNut, UltimateMachineNutZombie},
      {Debuff::UltimateFootball, UltimateFootballZombie},     {Debuff::UltimateKirov, UltimateKirovZombie},
      {Debuff::UltimateVantrelDriver, UltimateVantrelDriver}, {Debuff::UltimatePaper, UltimatePaperZombie},
      {Debuff::UltimateJackbox, UltimateJackboxZombie},
  };
  for (const auto& [debuff, leader] : kLeaders) {
    // The debuffs are tested one by one and the loop doesn't stop at a match, so with two of them
    // active the round allows two leaders.
    if (Lawnf::TravelDebuff(debuff)) AllowZombies({leader});
  }
}

// Picks the draw by the level's scene and difficulty. The hard land draw is the last resort, so a
// level that none of the three tests names, even a number without an enumerator, gets that one.
void AllowSurvivalDraw(SurvivalLevel level) {
  using enum SurvivalLevel;
  if (OneOf(level, DayNormal, NightNormal, RoofNormal)) return LandNormal();
  // The `using enum` above makes the bare name `PoolNormal` mean the survival level inside this
  // function. The leading `::` looks past it and finds the drawing function; without it, the line
  // would try to call an enumerator and not compile. The same goes for `PoolHard` below.
  if (OneOf(level, PoolNormal, FogNormal)) return ::PoolNormal();
  // The endless levels share the hard draw, so in the pool and fog scenes endless and hard differ
  // in nothing that is decided here.
  if (OneOf(level, PoolHard, PoolEndless, FogHard, FogEndless)) return ::PoolHard();
  LandHard();
}

}  // namespace

// Adds the kinds for a level to the shared `allow` table. What happens to an unknown number
// depends on the type: adventure and challenge levels fall back to a standard set, while the
// explore and travel adventure tables leave the flags as they are. Survival rounds have a separate
// method, because they also need the round and the scene.
void InitZombieList::SetAllowZombieTypeSpawn(LevelType theLevelType, int theLevelNumber) {
  switch (theLevelType) {
    case LevelType::Advanture: AdvantureZombieTypeSpawn(theLevelNumber); break;
    case LevelType::Challenge: ChallengeSpawner(theLevelNumber); break;
    case LevelType::Explore: AllowListed(kExplore, theLevelNumber); break;
    case LevelType::TravelAdvanture: AllowListed(kTravelAdventure, theLevelNumber); break;
    // Any other level type leaves the flags untouched.
    default: break;
  }
}

// `level` may be null, which gives the plain trio. That differs from data with an empty list:
// there the loop runs zero times and no kind is allowed.
void InitZombieList::AllowCustomZombies(const CustomBlockData* level) {
  if (!level) return AllowNormal();
  for (const ZombieType kind : level->appearedZombieType) {
    const int number = static_cast<int>(kind);
    // The data may hold numbers that are no usable kind, so each one is tested before it serves as
    // an index. `Nothing` and unnamed values are skipped, and the range test keeps the write
    // inside `allow` even for a named value beyond its end. A skipped entry doesn't stop the loop,
    // so the valid kinds after it still count.
    if (kind != Nothing && IsNamed(kind) && number >= 0 && number < allow.size()) allow[kind] = true;
  }
}

// Sets the flags for one survival round and needs a live `Board::Instance`, which it reads without
// a test. The travel tag is looked at first, so in a travel run the super random level and the
// early rounds below play no part. Otherwise the first two rounds are the same for all levels but
// `EndlessSuperRandom`, and the level only matters from round 3.
void InitZombieList::SurvivalZombieTypeSpawn(int theLevelNumber, int theRound, SceneType sceneType) {
  const auto level = static_cast<SurvivalLevel>(theLevelNumber);
  if (Board::Instance->boardTag.isTravel) return SetTravelZombie(level, theRound, sceneType);
  if (level == SurvivalLevel::EndlessSuperRandom) {
    // These three lines assign the result of a comparison instead of only setting true, so a flag
    // from an earlier round is taken back. Round 1 allows the first two kinds, rounds 2 to 5 all
    // three, and from round 6 `RandomZombie` is cleared and the other two remain.
    allow[RandomZombie] = theRound <= 5;
    allow[RandomPlusZombie] = true;
    allow[DiamondRandomZombie] = theRound >= 2;
  } else if (theRound == 1) {
    AllowNormal();
  } else if (theRound == 2) {
    AllowZombies({NormalZombie, ConeZombie});
    // Picks one whole trio, not single kinds, so the kinds of a round belong together. With the
    // two above, the round names five kinds; picking the third trio, for example, adds
    // `DoorZombie`, `BucketZombie` and `BucketNutZombie`.
    AllowZombies(Random::Pick<Kinds>({{PaperZombie, CherryPaperZombie, ElitePaperZombie},
                                      {PolevaulterZombie, DancePolZombie, VantrelZombie},
                                      {DoorZombie, BucketZombie, BucketNutZombie}}));
  } else {
    // Guarantees one kind whatever the draw brings. `BucketZombie` is in all four survival pools
    // too, so a normal level's draw of five gives six kinds in total, or five if the bucket is
    // among them.
    AllowZombies({BucketZombie});
    AllowSurvivalDraw(level);
  }
}
