// Spends each wave's budget on the zombies that the level allows.

#include "app/game_app.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "board/type_mgr.h"
#include "levels/init_zombie_list.h"
#include "side/custom_block_mgr.h"

namespace {

using enum ZombieType;

// One number shared by a group of kinds. It serves both as the weight of a draw and as the cost of
// a zombie.
struct Rating {
  int value;
  List<ZombieType> kinds;
};

/// How often each is drawn. A kind that is not here comes only as a leader or in the last wave.
const Rating zombieWeights[] = {
    {4000, {NormalZombie}},
    {3000, {ConeZombie, PaperZombie, PolevaulterZombie}},
    {2000, {BucketZombie, DoorZombie, WallNutZombie, CherryNutZombie}},
    {1500,
     {SnorkleZombie, Dolphinrider, FootballZombie, BalloonZombie, JackboxZombie, MinerZombie, DrownZombie, PogoZombie,
      LadderZombie}},
    {1000,
     {SnowDolphinrider, BucketNutZombie, TallIceNutZombie, TallNutFootballZombie, IronBallonZombie, IronBallonZombie2,
      SuperJackboxZombie, SuperPogoZombie, BungiZombie}},
    {750, {DancePolZombie, ElitePaperZombie, DollSilver, DollGold, DollDiamond, NewYearZombie, SnowZombie}},
    {1000, {DriverZombie, CatapultZombie}},
    {750,
     {SubmarineZombie, SuperDriver, KirovZombie, CherryCatapultZombie, Gargantuar, IronGargantuar, MachineNutZombie}},
    {500, {VantrelZombie, CherryPaperZombie, IronRedGargantuar, RedGargantuar, SuperGargantuar}},
    {1000, {PeaShooterZombie}},
    {750, {DolphinPeaZombie, CherryShooterZombie, SuperCherryShooterZombie, GatlingFootballZombie, SquashZombie}},
    {500, {IronPeaZombie, IronPeaDoorZombie, JalaSquashZombie, SnowGunZombie}},
    {1000, {RandomZombie}},
    {500, {RandomPlusZombie}},
    {300, {DiamondRandomZombie}},
    {1000,
     {QuickVantrelZombie, SuperSubmarine, VantrelDriver, FootballDrown, CherryPaperZ95, BlackFootball, SuperKirov,
      QingZombie, JackboxJumpZombie, SuperMachineNutZombie, ObsidianImpZombie, DolphinGatlingZombie, DrownpultZombie}},
};

/// What each takes from a wave's budget; any other takes 1.
const Rating kCosts[] = {
    {2, {ConeZombie, PolevaulterZombie, PaperZombie, BalloonZombie}},
    {3, {SnorkleZombie, Dolphinrider, JackboxZombie, CherryShooterZombie}},
    {4,
     {BucketZombie, DoorZombie, FootballZombie, DollSilver, SnowDolphinrider, MinerZombie, PogoZombie,
      SuperCherryShooterZombie, WallNutZombie, DolphinPeaZombie, SquashZombie}},
    {5, {DrownZombie,         DollGold,
         IronBallonZombie,    SuperJackboxZombie,
         LadderZombie,        BungiZombie,
         SnowZombie,          RandomZombie,
         BucketNutZombie,     CherryNutZombie,
         IronPeaZombie,       TallIceNutZombie,
         IronPeaDoorZombie,   IronBallonZombie2,
         SuperSubmarine,      VantrelDriver,
         FootballDrown,       CherryPaperZ95,
         BlackFootball,       SuperKirov,
         QuickVantrelZombie,  QingZombie,
         JackboxJumpZombie,   SuperMachineNutZombie,
         ObsidianImpZombie,   DolphinGatlingZombie,
         DiamondRandomZombie, DrownpultZombie}},
    {6, {DancePolZombie, ElitePaperZombie, DollDiamond, SuperPogoZombie}},
    {7, {SubmarineZombie, DriverZombie, SuperDriver, KirovZombie, CatapultZombie, RandomPlusZombie}},
    {8,
     {Gargantuar, RedGargantuar, IronGargantuar, IronRedGargantuar, MachineNutZombie, NewYearZombie, SnowGunZombie,
      CherryPaperZombie, JalaSquashZombie}},
    {10,
     {VantrelZombie, SuperGargantuar, TallNutFootballZombie, CherryCatapultZombie, GatlingFootballZombie,
      UltimateGargantuar, UltimateFootballDrown, UltimateMachineNutZombie, UltimateFootballZombie, UltimateKirovZombie,
      UltimateVantrelDriver, UltimatePaperZombie, UltimateJackboxZombie}},
};

/// In the order in which a huge wave takes them, each with its first wave where every leader is allowed.
constexpr std::pair<ZombieType, int> kLeaders[] = {
    {UltimateJackboxZombie, 100}, {UltimatePaperZombie, 90},      {UltimateGargantuar, 80},
    {UltimateKirovZombie, 70},    {UltimateVantrelDriver, 60},    {UltimateFootballDrown, 50},
    {UltimateFootballZombie, 40}, {UltimateMachineNutZombie, 30},
};

constexpr int kWavesPerFlag = 10;
// Ends the search when the limits refuse everything that the level allows.
constexpr int kMostRedraws = 1000;
constexpr int kEndless = INT_MAX;

// Keeps leaders out of AddOneOfEach, since they come through UltimateBoss.
bool IsLeader(ZombieType kind) { return std::ranges::count(kLeaders, kind, &std::pair<ZombieType, int>::first) > 0; }

// The first group that holds the kind decides: BucketZombie costs 4, NormalZombie is in none and
// costs 1. The result is at least 1, so each draw in FillWave brings the budget closer to its end.
int CostOf(ZombieType kind) {
  for (const auto& [cost, kinds] : kCosts) {
    if (kinds.Contains(kind)) return cost;
  }
  return 1;
}

/// What comes in place of a zombie that the budget cannot pay for.
ZombieType Filler() {
  const int level = GameAPP::theBoardLevel;
  // Level numbers overlap between board types, so the number is read as a challenge only on a
  // challenge board.
  if (GameAPP::theBoardType == LevelType::Challenge) {
    using enum ChallengeLevel;
    const ChallengeLevel challenge{level};
    if (OneOf(challenge, SuperCherryShooter2, SuperChomper2, FlagPlantZombie)) return PeaShooterZombie;
    if (OneOf(challenge, FlagRandomZombie, FlagRandomAll, SuperPresent, UltimatePresent, FlagExchange2, FlagConvey,
              ImitaterRandom, ImitaterRandom2, DisMix, RandomMix, RandomMix2, UltimateRandom, HappyRandom,
              OppositeRandom, UltimateRandom2)) {
      return RandomZombie;
    }
  }
  if (GameAPP::IsLevel(ChallengeLevel::BungiBattle)) return BungiZombie;
  if (GameAPP::IsLevel(SurvivalLevel::EndlessSuperRandom)) return RandomPlusZombie;
  return GameAPP::theBoardType == LevelType::TravelAdvanture ? FootballDrown : NormalZombie;
}

int Multiplier(const Board& board) {
  constexpr Table<int, 4> kByDifficulty{{1, 3, 5, 7}};
  // Difficulties 0 to 3 give 1, 3, 5 and 7; any other value gives 10.
  int multiplier = kByDifficulty.InRange(GameAPP::difficulty) ? kByDifficulty[GameAPP::difficulty] : 10;
  // Zero means that the board sets no factor of its own.
  if (board.moreMultiplier != 0) multiplier = ToInt(board.moreMultiplier * static_cast<float>(multiplier));
  // Difficulty 2 on a big map gives 5 * 2 = 10, but stays at 5 in tower defence.
  if (board.boardTag.isBigMap && !board.boardTag.isTowerDefence) multiplier = SaturatingMultiply(multiplier, 2);
  return board.boardTag.isMidMap ? ToInt(multiplier * 1.5) : multiplier;
}

// The number of rows of zombieList that a wave may use. AddZombieToList and IsFull both rely on
// it, so they agree on which slot is the last.
int SlotsPerWave() {
  const BoardTag& tag = Board::Instance->boardTag;
  if (tag.isBigMap || Lawnf::TravelDebuff(Debuff::BiggerWaves)) return InitZombieList::kMostPerWave;
  return tag.isMidMap ? 75 : 50;
}

// Looking at the last slot is enough, because AddZombieToList takes the first free one and so
// fills a wave without gaps.
bool IsFull(int wave) { return InitZombieList::zombieList[SlotsPerWave() - 1][wave] != Nothing; }

}  // namespace

void InitZombieList::InitZombie(LevelType theLevelType, int theLevelNumber, SceneType sceneType, int theSurvivalRound) {
  // Has to come first, as it clears the `allow` table that the calls below are to fill.
  InitList();
  multiplier = Multiplier(*Board::Instance);
  if (theSurvivalRound != 0) {
    SurvivalZombieTypeSpawn(theLevelNumber, theSurvivalRound, sceneType);
  } else {
    SetAllowZombieTypeSpawn(theLevelType, theLevelNumber);
  }

  // The default for a board type without a case below, and for adventure levels outside the table
  // of InitAdvWave.
  theMaxWave = kWavesPerFlag;
  switch (theLevelType) {
    case LevelType::Advanture: InitAdvWave(theLevelNumber); break;
    case LevelType::Challenge: InitChallengeWave(theLevelNumber); break;
    case LevelType::Survival: InitSurvivalWave(theLevelNumber); break;
    case LevelType::Explore: InitExplorWave(theLevelNumber); break;
    case LevelType::TravelAdvanture: InitTravelAdvWave(theLevelNumber); break;
    default: break;
  }
  Board::Instance->theMaxWave = theMaxWave;

  // Each earlier survival round counts as ten waves, so round 3 starts from 20. The 1.0 makes the
  // sum a double, which keeps a very high round from overflowing an int here.
  const int wavesBefore = theLevelType == LevelType::Survival ? ToInt(kWavesPerFlag * (theSurvivalRound - 1.0)) : 0;
  // Set anew for each level, since DrawZombie may have switched it off in the last one.
  limitsActive = true;
  for (int wave = 1; wave <= theMaxWave; ++wave) {
    // Wave 5 of survival round 3 with a multiplier of 5 has a base of 5 * (5 + 20) = 125. The
    // saturating steps keep late endless rounds from wrapping to a negative budget.
    FillWave(wave, SaturatingMultiply(multiplier, SaturatingAdd(wave, wavesBefore)));
  }
  // Runs after the last wave has been filled, so these zombies get only the slots that are still
  // free.
  if (theMaxWave > 0) AddOneOfEach(theMaxWave);
  // Below any cost, so an AddZombieToList without a new budget would give the filler.
  zombiePoint = -1;
}

// The tables outlive a level, so the zombies and permissions of the last one have to be wiped.
void InitZombieList::InitList() {
  for (auto& slot : zombieList) slot.Fill(Nothing);
  zombieTypeList.Fill(Nothing);
  allow.Fill(false);
}

void InitZombieList::FillWave(int wave, int baseBudget) {
  // A base of 125 becomes 250 on a column board and 41 elsewhere. The lower bound of 1 gives even
  // a base of 1 or 2 one zombie.
  zombiePoint = Board::Instance->boardTag.isColumn ? SaturatingMultiply(baseBudget, 2) : std::max(baseBudget / 3, 1);
  if (wave % kWavesPerFlag == 0) {
    zombiePoint = SaturatingMultiply(zombiePoint, 2);
    // After the doubling, so that leaders are measured against the full budget, and before the
    // draws, so that they get the first slots. Their cost is not subtracted, so they come on top
    // of what is drawn.
    UltimateBoss(wave);
  }
  // What is drawn for a full wave would only be dropped, and a late endless round has a budget of millions.
  while (zombiePoint >= 1 && !IsFull(wave)) zombiePoint -= AddZombieToList(DrawZombie(wave), wave);
}

void InitZombieList::AddOneOfEach(int wave) {
  for (int number = 0; number < allow.size(); ++number) {
    const auto kind = static_cast<ZombieType>(number);
    // Renewed for each kind and above the highest cost of 10, so no kind is swapped for the filler
    // here.
    zombiePoint = 20;
    if (allow[kind] && !IsLeader(kind)) AddZombieToList(kind, wave);
  }
}

ZombieType InitZombieList::DrawZombie(int wave) {
  for (int draw = 0; draw < kMostRedraws; ++draw) {
    ZombieType kind = PickZombie();
    // With 40 waves the bound is 12, so waves 1 to 11 get the lesser kind instead. The swap comes
    // before the check, so the limits judge what will really appear.
    if (kind == DiamondRandomZombie && wave < theMaxWave * 3 / 10 && !Board::Instance->boardTag.isEndless) {
      kind = RandomPlusZombie;
    }
    if (!IsRefused(kind, wave)) return kind;
  }
  Log::Warning("僵尸种类异常，取消出怪限制");
  // The last pick is returned without a check, so the wave gets a zombie even when the limits
  // would refuse it.
  limitsActive = false;
  return PickZombie();
}

// True means draw again. The first rule that fits the board decides alone, so a shooting board
// that is also tower defence follows ShootingLimit.
bool InitZombieList::IsRefused(ZombieType kind, int wave) {
  const Board& board = *Board::Instance;
  // Dropped limits count on custom boards only; other boards keep theirs.
  if (!limitsActive && board.boardTag.isCustom) return false;
  if (board.boardTag.isShooting || board.boardTag.isSingle) return ShootingLimit(kind, wave);
  if (board.boardTag.isTowerDefence) return TowerLimit(kind, wave);
  if (board.boardGame == BoardGame::WheatProtection) return WheatProtectionLimit(kind, wave);
  // Elsewhere elites wait until wave 10, except at difficulty 5.
  return wave < 10 && GameAPP::difficulty != 5 && TypeMgr::EliteZombie(kind);
}

// Elites may come from wave 10 and ultimates from wave 30.
bool InitZombieList::ShootingLimit(ZombieType theZombieType, int wave) {
  return (wave < 10 && TypeMgr::EliteZombie(theZombieType)) || (wave < 30 && TypeMgr::UltimateZombie(theZombieType));
}

// The same pattern with later bounds: elites from wave 20, ultimates from wave 70.
bool InitZombieList::TowerLimit(ZombieType theZombieType, int wave) {
  return (wave < 20 && TypeMgr::EliteZombie(theZombieType)) || (wave < 70 && TypeMgr::UltimateZombie(theZombieType));
}

bool InitZombieList::WheatProtectionLimit(ZombieType theZombieType, int wave) {
  // From wave 20 to 39 just the one kind is refused, and from wave 40 nothing is.
  return wave < 20 ? ShootingLimit(theZombieType, wave) : wave < 40 && theZombieType == QuickVantrelZombie;
}

// A weighted draw in two passes: the first adds up the weights of the allowed kinds, the second
// subtracts them from a random number until it is used up. With NormalZombie (4000) and ConeZombie
// (3000) allowed the sum is 7000; a draw of 5000 leaves 1000 after the first and falls below zero
// at the second, so ConeZombie is picked.
ZombieType InitZombieList::PickZombie() {
  int sum = 0;
  for (const auto& [weight, kinds] : zombieWeights) {
    for (const ZombieType kind : kinds) sum += allow[kind] ? weight : 0;
  }
  int left = Random::Int(1, sum);
  for (const auto& [weight, kinds] : zombieWeights) {
    for (const ZombieType kind : kinds) {
      // The test of `allow` has to come first, so that a kind left out of the sum is not
      // subtracted either.
      if (allow[kind] && (left -= weight) <= 0) return kind;
    }
  }
  // Reached when no kind with a weight is allowed, for example when only leaders are.
  return NormalZombie;
}

// True when the type is absent from the list, contrary to the name. AddZombieToList relies on this
// to record a kind once.
bool InitZombieList::ContainsType(ZombieType type, const Table<ZombieType, 64>& list) {
  return std::ranges::find(list, type) == list.end();
}

// Puts one zombie into the wave and returns its cost; the caller decides whether to subtract it
// from zombiePoint.
int InitZombieList::AddZombieToList(ZombieType zombieType, int wave) {
  const int cost = CostOf(zombieType);
  const ZombieType kind = zombiePoint < cost ? Filler() : zombieType;
  if (ContainsType(kind, zombieTypeList)) {
    const auto free = std::ranges::find(zombieTypeList, Nothing);
    // With all 64 places taken the kind goes unrecorded, but its zombie still joins the wave.
    if (free != zombieTypeList.end()) *free = kind;
  }

  for (int slot = 0, slots = SlotsPerWave(); slot < slots; ++slot) {
    if (zombieList[slot][wave] != Nothing) continue;
    zombieList[slot][wave] = kind;
    break;
  }
  // The cost of the requested kind, even if the filler came. With 3 points left, a Gargantuar for
  // 8 puts in a filler and brings FillWave to -5, which ends the wave.
  return cost;
}

void InitZombieList::UltimateBoss(int currentWave) {
  // On travel boards leaders may come from the first huge wave, wave 10; elsewhere from wave 30.
  if (currentWave < 30 && !Board::Instance->boardTag.isTravel) return;
  for (const auto& [leader, minWave] : kLeaders) TryAddBoss(leader, currentWave, minWave);
}

void InitZombieList::TryAddBoss(ZombieType zombieType, int currentWave, int minWave) {
  // The first wave matters only on an isUltimateSuperRandom board. There, wave 40 admits just
  // UltimateFootballZombie and UltimateMachineNutZombie, if allowed.
  if (allow[zombieType] && (!Board::Instance->boardTag.isUltimateSuperRandom || currentWave >= minWave)) {
    AddZombieToList(zombieType, currentWave);
  }
}

void InitZombieList::InitAdvWave(int theLevelNumber) {
  // One world a row.
  constexpr Table<int, 45> kFlags{{
      1, 1, 1, 2, 2, 2, 3, 3, 3,  //
      1, 1, 1, 2, 2, 2, 3, 3, 3,  //
      1, 1, 2, 2, 3, 3, 4, 4, 4,  //
      1, 1, 2, 2, 3, 3, 4, 4, 4,  //
      1, 1, 2, 2, 3, 3, 4, 4, 4,
  }};
  // Levels count from 1 and the table from 0: level 9 reads entry 8, which is 3 flags or 30 waves.
  // A number outside the table keeps the 10 set by InitZombie.
  if (kFlags.InRange(theLevelNumber - 1)) theMaxWave = kFlags[theLevelNumber - 1] * kWavesPerFlag;
  if (GameAPP::advantureZhouMu > 1) theMaxWave += kWavesPerFlag;
}

void InitZombieList::InitChallengeWave(int theLevelNumber) {
  using enum ChallengeLevel;
  static const std::pair<int, List<ChallengeLevel>> kWaves[] = {
      {20,
       {PuffTime, PaperBattle, Doll, CustomMapEditor, PogoParty, BallChainGame, Boss, BungiBattle, ScaryPot, ScaryPot2,
        ScaryPot3, BilliardBall}},
      {30,
       {SuperCherryShooter, SuperCherryShooter2, SuperChomper, SuperChomper2, SuperHypno, SuperHypno2, SuperFume,
        SuperFume2, ObsidianImp}},
      {50, {Indestructible, BigMapDay, BigMapPool, WheatProtection, Single}},
      {100, {FlagDay,        FlagPlantZombie, FlagRandomPlant, FlagRandomZombie, FlagRandomAll,  FlagNight,
             FlagDream,      FlagElite,       FlagPool,        SuperPresent,     FlagShooting,   UltimatePresent,
             FlagFog,        FlagExchange,    FlagExchange2,   FlagShooting2,    FlagConvey,     TowerDefense4,
             TowerDefense5,  FlagShooting3,   FlagRoof,        ShootingAll,      ImitaterRandom, ImitaterRandom2,
             DisMix,         TowerDefense6,   NewGarden,       TravelAll,        RandomMix,      RandomMix2,
             UltimateRandom, HappyRandom,     OppositeRandom,  UltimateRandom2}},
  };
  const ChallengeLevel level{theLevelNumber};
  // A challenge that is not listed has forty waves; the vase duel after the last gallery, twenty.
  theMaxWave = theLevelNumber >= 1 && level <= Shooting5 ? 40 : 20;
  // A listed challenge replaces the default chosen just above.
  for (const auto& [waves, levels] : kWaves) {
    if (levels.Contains(level)) theMaxWave = waves;
  }
  // Comes last, so the wave count of the custom level overrides both the default and the table.
  if (level == CustomMap) {
    const auto custom = CustomBlockMgr::GetBlockData();
    theMaxWave = CustomWaveCount(custom ? &*custom : nullptr);
  }
}

int InitZombieList::CustomWaveCount(const CustomBlockData* level) {
  // Holds a level's own number between 1 and kMostWaves, so 0 becomes 1. Without data there are 20
  // waves.
  return level ? std::clamp(level->theMaxWave, 1, kMostWaves) : 20;
}

void InitZombieList::InitSurvivalWave(int theLevelNumber) {
  using enum SurvivalLevel;
  const auto level = static_cast<SurvivalLevel>(theLevelNumber);
  int rounds = 5;
  if (OneOf(level, Travel, Travel2, Travel3)) rounds = 21;
  if (level == Travel4) rounds = 22;
  if (OneOf(level, PoolEndless, EndlessTower, EndlessSuperRandom, DayEndless, NightEndless, FogEndless, RoofEndless)) {
    rounds = kEndless;
  }
  Board::Instance->theSurvivalMaxRound = rounds;
  // More than 5 rounds, which includes the endless levels, means 20 waves a round. A level of 5
  // rounds has 10, unless it is one of the hard ones.
  theMaxWave = rounds > 5 || OneOf(level, DayHard, NightHard, PoolHard, FogHard, RoofHard) ? 20 : 10;
}

void InitZombieList::InitExplorWave(int theLevelNumber) {
  using enum ExploreLevel;
  const ExploreLevel level{theLevelNumber};
  // Reads from left to right: 40 for the first two, 30 for CherryTorch, 20 for the rest.
  theMaxWave = OneOf(level, BigGatling, BigPumpkin) ? 40 : level == CherryTorch ? 30 : 20;
}

void InitZombieList::InitTravelAdvWave(int theLevelNumber) {
  using enum TravelAdvanture;
  const TravelAdvanture level{theLevelNumber};
  theMaxWave =
      OneOf(level, HypnoEmperor, SuperHypnoDoom, ObsidianSpike, IFVPumpkin, EmeraldUmbrella, GoldThreeTorch) ? 30 : 20;
}
