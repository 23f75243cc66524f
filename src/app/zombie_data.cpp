/*
 * Fills the table of starting stats that `ZombieData::Of` reads, with one entry per zombie kind,
 * indexed by the kind's enum number. `InitZombieData` stores the first list and then calls
 * `PlantZombie` and `TravelZombie` for the other two, all through `Store`. It has to run before
 * the first lookup, because until then each entry is zero and a zombie would start with no health.
 */
#include "app/zombie_data.h"

using enum ZombieType;

// The numbers are matched by position, in the order of the fields of `ZombieData_`. ConeZombie's
// {50, 270, 370, 0} means a bite of 50, a body of 270, worn armour of 370 and no shield. Swapping
// the last two still compiles, but turns the armour into a shield.
struct ZombieData::Row {
  ZombieType type;
  ZombieData_ stats;  // bite, body, worn armour, held shield
};

// The index is not checked here, unlike in `Of`, so each kind listed must be below
// `kZombieTypeSlots`. A kind listed twice keeps its last row.
void ZombieData::Store(std::initializer_list<Row> rows) {
  for (const auto& [type, stats] : rows) zombieData[static_cast<size_t>(type)] = stats;
}

// Running it again just writes the same values, so any changes to the stats belong in the lists.
void ZombieData::InitZombieData() {
  // Armour and shield come on top of the body: BucketZombie has 270 + 1100 = 1370 in all,
  // DoorZombie the same total with the 1100 held instead of worn.
  Store({
      {NormalZombie, {50, 270, 0, 0}},
      {ConeZombie, {50, 270, 370, 0}},
      {PolevaulterZombie, {50, 720, 0, 0}},
      {BucketZombie, {50, 270, 1100, 0}},
      {PaperZombie, {50, 270, 0, 200}},
      {DancePolZombie, {50, 720, 0, 0}},
      {DancePolZombie2, {50, 270, 0, 0}},
      {DoorZombie, {50, 270, 0, 1100}},
      {FootballZombie, {50, 270, 1400, 0}},
      {VantrelZombie, {50, 720, 0, 0}},
      {ZombieDuck, {50, 270, 0, 0}},
      {ConeZombieDuck, {50, 270, 370, 0}},
      {BucketZombieDuck, {50, 270, 1100, 0}},
      {SubmarineZombie, {500, 1350, 0, 0}},
      {ElitePaperZombie, {400, 720, 0, 1100}},
      {DriverZombie, {500, 1350, 0, 0}},
      {SnorkleZombie, {50, 270, 0, 0}},
      {SuperDriver, {500, 2700, 0, 0}},
      {Dolphinrider, {50, 720, 0, 0}},
      {DrownZombie, {50, 720, 0, 0}},
      {DollDiamond, {50, 2000, 4400, 0}},
      {DollGold, {50, 2000, 2200, 0}},
      {DollSilver, {50, 2000, 1100, 0}},
      {JackboxZombie, {50, 720, 0, 0}},
      {BalloonZombie, {50, 270, 20, 0}},
      {KirovZombie, {500, 1350, 0, 0}},
      {SnowDolphinrider, {50, 720, 0, 0}},
      {MinerZombie, {50, 720, 0, 0}},
      {IronBallonZombie, {50, 270, 500, 0}},
      {SuperJackboxZombie, {50, 720, 370, 0}},
      {CatapultZombie, {500, 850, 0, 0}},
      {PogoZombie, {50, 720, 0, 0}},
      {LadderZombie, {50, 720, 0, 720}},
      {SuperPogoZombie, {50, 270, 2200, 0}},
      {Gargantuar, {50, 3000, 0, 0}},
      {RedGargantuar, {50, 6000, 0, 0}},
      {ImpZombie, {50, 270, 0, 0}},
      {IronGargantuar, {50, 3000, 0, 0}},
      {IronRedGargantuar, {50, 6000, 0, 0}},
      {MachineNutZombie, {50, 1350, 0, 0}},
      {SilverZombie, {50, 200, 0, 0}},
      {GoldZombie, {50, 300, 0, 0}},
      {SuperGargantuar, {50, 8000, 24000, 0}},
      {ZombieBoss, {50, 60000, 0, 0}},
      {BungiZombie, {50, 720, 0, 0}},
      {ZombieBoss2, {50, 60000, 0, 0}},
      {SnowZombie, {50, 1350, 0, 0}},
      {NewYearZombie, {50, 8888, 8888, 0}},
      {SnowGunZombie, {50, 720, 0, 0}},
  });
  // These lists are stored last, so a kind repeated in one of them would replace its row from the
  // list above.
  PlantZombie();
  TravelZombie();
}

// IronPeaDoorZombie is the one row here with both layers: 1350 + 1100 + 1100 = 3550 in all.
void ZombieData::PlantZombie() {
  Store({
      {PeaShooterZombie, {50, 270, 0, 0}},         {CherryShooterZombie, {50, 500, 0, 0}},
      {SuperCherryShooterZombie, {50, 500, 0, 0}}, {WallNutZombie, {50, 270, 1100, 0}},
      {CherryPaperZombie, {50, 1500, 0, 200}},     {RandomZombie, {50, 270, 370, 0}},
      {BucketNutZombie, {50, 270, 2200, 0}},       {CherryNutZombie, {50, 270, 1100, 0}},
      {IronPeaZombie, {50, 1350, 0, 0}},           {TallNutFootballZombie, {50, 270, 4400, 0}},
      {RandomPlusZombie, {50, 270, 720, 0}},       {TallIceNutZombie, {50, 270, 2200, 0}},
      {CherryCatapultZombie, {50, 1350, 0, 0}},    {DolphinPeaZombie, {50, 720, 0, 0}},
      {IronPeaDoorZombie, {50, 1350, 1100, 1100}}, {SquashZombie, {50, 500, 0, 0}},
      {JalaSquashZombie, {50, 1500, 0, 0}},        {JalapenoZombie, {50, 500, 0, 0}},
      {GatlingFootballZombie, {50, 270, 1400, 0}}, {IronBallonZombie2, {50, 1350, 500, 0}},
  });
}

// Equal totals can be split differently. UltimateFootballDrown has 8000 of body under 24000 of
// armour, while UltimateVantrelDriver has the same 32000 all in its body.
void ZombieData::TravelZombie() {
  Store({
      {SuperSubmarine, {500, 3000, 0, 0}},
      {VantrelDriver, {500, 12000, 0, 0}},
      {FootballDrown, {50, 270, 7500, 0}},
      {CherryPaperZ95, {400, 1500, 0, 1500}},
      {BlackFootball, {100, 3000, 12000, 0}},
      {SuperKirov, {50, 3000, 0, 0}},
      {SuperBombThrower, {50, 500, 0, 0}},
      {QuickVantrelZombie, {50, 3000, 0, 0}},
      {QingZombie, {500, 3000, 0, 0}},
      {JackboxJumpZombie, {50, 720, 4400, 0}},
      {SuperMachineNutZombie, {50, 1350, 0, 0}},
      {LandSubmarine, {50, 3000, 0, 0}},
      {UltimateGargantuar, {50, 8000, 24000, 0}},
      {ObsidianImpZombie, {200, 1500, 0, 0}},
      {DolphinGatlingZombie, {50, 1500, 0, 0}},
      {DiamondRandomZombie, {50, 20000, 1100, 0}},
      {DrownpultZombie, {50, 1350, 4400, 0}},
      {SuperDancePolZombie, {50, 3000, 0, 0}},
      {UltimateFootballDrown, {50, 8000, 24000, 0}},
      {UltimateMachineNutZombie, {50, 12000, 0, 0}},
      {UltimateFootballZombie, {200, 8000, 24000, 0}},
      {UltimateKirovZombie, {50, 12000, 0, 0}},
      {UltimateVantrelDriver, {50, 32000, 0, 0}},
      {UltimatePaperZombie, {50, 1500, 12000, 1500}},
      {UltimateJackboxZombie, {50, 32000, 0, 0}},
  });
}
