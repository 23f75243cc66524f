/*
 * Checks which zombies InitZombieList draws for a level and how many waves it makes of them. The
 * tables are filled by EmptyLevel, by InitZombie, or in smaller steps by InitList and the calls
 * that allow kinds, and the tests then read them. Tables and settings are global, so difficulty,
 * playthrough and seed are set before the call that draws, and InitList comes before a fresh set
 * of allowed kinds. The sweep over the levels measures the result against DesignedWaves and
 * DesignedFiller, which restate the design here.
 */
#include "app/game_app.h"
#include "board/board.h"
#include "board/type_mgr.h"
#include "levels/init_zombie_list.h"
#include "side/custom_block_mgr.h"
#include "support/game.h"

namespace {

using enum ZombieType;
using testing::Contains;
using testing::Each;
using testing::Not;

// The table is indexed by slot first and wave second, so a wave is a column of it. Nothing marks
// an unused slot. A kind drawn twice is returned twice, which makes the size the number of
// zombies.
std::vector<ZombieType> Wave(int wave) {
  std::vector<ZombieType> kinds;
  for (const auto& slot : InitZombieList::zombieList) {
    if (slot[wave] != Nothing) kinds.push_back(slot[wave]);
  }
  return kinds;
}

struct Levels {
  LevelType type;
  int last;
};

/// The length of each level as the design gives it.
int DesignedWaves(LevelType type, int level) {
  using enum LevelType;
  const auto in = [level](std::initializer_list<int> levels) { return std::ranges::count(levels, level) > 0; };
  switch (type) {
    case Advanture: {
      // One entry per adventure level, 45 in all, in tens of waves, so level must lie in 1 to 45.
      // Level 45 has a 4: 40 waves, and 50 from the second playthrough on.
      constexpr int kFlags[] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 1, 1, 1, 2, 2, 2, 3, 3, 3, 1, 1, 2, 2, 3,
                                3, 4, 4, 4, 1, 1, 2, 2, 3, 3, 4, 4, 4, 1, 1, 2, 2, 3, 3, 4, 4, 4};
      return 10 * kFlags[level - 1] + (GameAPP::advantureZhouMu > 1 ? 10 : 0);
    }
    case Challenge:
      if (in({7, 8, 10, 11, 19, 20, 22, 23, 86})) return 30;
      if (in({13, 14, 15, 16, 17, 18, 26, 27, 33, 39,  41,  48,  57,  68,  69,  73,  80,
              81, 83, 85, 87, 88, 93, 95, 96, 97, 104, 105, 109, 110, 112, 114, 119, 120})) {
        return 100;
      }
      if (in({43, 47, 49, 64, 98})) return 50;
      // The condition takes in the whole ||, so level 122 gets 20 like the listed levels; what no
      // list names gets 40.
      return in({29, 30, 37, 52, 53, 59, 63, 77, 99, 102, 103, 115, 116}) || level > 121 ? 20 : 40;
    case Survival: return in({4, 5, 6, 7, 8, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21}) ? 20 : 10;
    case Explore: return in({1, 3}) ? 40 : level == 9 ? 30 : 20;
    case TravelAdvanture: return in({4, 5, 7, 9, 10, 11}) ? 30 : 20;
    default: return 10;
  }
}

/// What comes when a wave's budget cannot pay for what was drawn.
ZombieType DesignedFiller(LevelType type, int level) {
  const auto in = [level](std::initializer_list<int> levels) { return std::ranges::count(levels, level) > 0; };
  if (type == LevelType::TravelAdvanture) return FootballDrown;
  if (type == LevelType::Survival) return level == 15 ? RandomPlusZombie : NormalZombie;
  if (type != LevelType::Challenge) return NormalZombie;
  if (in({8, 11, 14})) return PeaShooterZombie;
  if (in({16, 17, 39, 48, 69, 80, 93, 95, 96, 109, 110, 112, 114, 119, 120})) return RandomZombie;
  return level == 99 ? BungiZombie : NormalZombie;
}

class EveryLevel : public Game, public testing::WithParamInterface<Levels> {};

TEST_P(EveryLevel, FillsItsWavesWithAllowedKindsOrTheirStandIns) {
  constexpr int kDraws = 24, kDifficulties = 6;
  const auto [type, last] = GetParam();
  for (int level = 1; level <= last; ++level) {
    if (type == LevelType::Challenge && level == static_cast<int>(ChallengeLevel::BallChainGame)) continue;
    EmptyLevel(type, level);
    const ZombieType filler = DesignedFiller(type, level);
    for (int draw = 0; draw < kDraws; ++draw) {
      // Level 7, draw 5 gives 7005. As draws stay below 1000, two levels of one type share no
      // seed.
      Random::Seed(1000 * level + draw);
      // Playthroughs alternate in blocks of six draws, so each pairing of difficulty and
      // playthrough gets two seeds. For draw 20 the difficulty is 20 % 6 = 2, and 20 / 6 = 3 is
      // odd, so the playthrough is 2.
      GameAPP::difficulty = draw % kDifficulties;
      GameAPP::advantureZhouMu = 1 + draw / kDifficulties % 2;  // a later playthrough is longer
      const int round = type == LevelType::Survival ? draw + 1 : 0;
      SCOPED_TRACE(fmt::format("level {} difficulty {} round {} playthrough {}", level, GameAPP::difficulty, round,
                               GameAPP::advantureZhouMu));
      InitZombieList::InitZombie(type, level, TheBoard().sceneType, round);

      const int waves = TheBoard().theMaxWave;
      ASSERT_EQ(waves, DesignedWaves(type, level));
      ASSERT_EQ(InitZombieList::theMaxWave, waves);
      // If PickZombie returns the plain zombie although it is not allowed, nothing allowed could
      // be drawn. This extra draw stands after the waves have been filled, so it cannot change
      // them, and it is skipped where the plain zombie is allowed.
      const bool fallsBack = !InitZombieList::allow[NormalZombie] && InitZombieList::PickZombie() == NormalZombie;
      // Goes past the level's last wave to find leftovers: adventure 45 has 50 waves at draw 11
      // and 40 at draw 12, so waves 41 to 50 must have been emptied in between.
      for (int wave = 1; wave <= InitZombieList::kMostWaves; ++wave) {
        const auto kinds = Wave(wave);
        ASSERT_EQ(kinds.empty(), wave > waves) << "wave " << wave;
        for (const ZombieType kind : kinds) {
          // A diamond zombie comes as a lesser one early on; where no allowed kind can be drawn, the plain one comes.
          const bool standIn = kind == filler || (kind == NormalZombie && fallsBack) ||
                               (kind == RandomPlusZombie && InitZombieList::allow[DiamondRandomZombie]);
          ASSERT_TRUE(InitZombieList::allow[kind] || standIn) << EnumName(kind) << " in wave " << wave;
          ASSERT_EQ(std::ranges::count(InitZombieList::zombieTypeList, kind), 1) << EnumName(kind);
        }
      }
    }
  }
}

// The last argument names each case by its type alone, so a type may stand here once; a second
// entry would repeat the name.
INSTANTIATE_TEST_SUITE_P(Waves, EveryLevel,
                         testing::Values(Levels{LevelType::Advanture, 45}, Levels{LevelType::Challenge, 122},
                                         Levels{LevelType::Survival, 21}, Levels{LevelType::Explore, 12},
                                         Levels{LevelType::TravelAdvanture, 13}),
                         [](const auto& info) { return EnumName(info.param.type); });

using Waves = Game;

TEST_F(Waves, GrowWithTheirBudgetAndEndWithOneOfEachKind) {
  ToTitle();
  // Set before EmptyLevel, which already draws the waves.
  GameAPP::difficulty = 0;
  EmptyLevel(LevelType::Advanture, 1);
  std::vector<size_t> sizes;
  for (int wave = 1; wave <= 10; ++wave) sizes.push_back(Wave(wave).size());
  // The last wave has six from its budget and one more for the single kind that level 1 allows.
  EXPECT_THAT(sizes, testing::ElementsAre(1, 1, 1, 1, 1, 2, 2, 2, 3, 6 + 1));
}

TEST_F(Waves, HaveTheirLevelsLength) {
  using enum LevelType;
  struct Case {
    LevelType type;
    int level, playthrough, waves;
  };
  ToTitle();
  for (const auto [type, level, playthrough, waves] : {Case{Advanture, 3, 1, 10},
                                                       {Advanture, 24, 1, 30},
                                                       {Advanture, 45, 2, 50},
                                                       {Challenge, 1, 1, 40},
                                                       {Challenge, 13, 1, 100},
                                                       {Challenge, 122, 1, 20},
                                                       {Survival, 1, 1, 10},
                                                       {Survival, 7, 1, 20},
                                                       {Explore, 9, 1, 30}}) {
    GameAPP::advantureZhouMu = playthrough;
    EmptyLevel(type, level);
    EXPECT_EQ(TheBoard().theMaxWave, waves) << EnumName(type) << " " << level;
  }
}

TEST_F(Waves, HoldTheStrongKindsBackAtFirst) {
  EmptyLevel(LevelType::Advanture, 27);
  for (int wave = 1; wave <= 9; ++wave) EXPECT_THAT(Wave(wave), Each(Not(testing::Truly(TypeMgr::EliteZombie))));

  EmptyLevel(LevelType::Challenge, static_cast<int>(ChallengeLevel::UltimateRandom));
  // Two kinds with different starts: one is there at wave 30, the other is still missing then and
  // present at wave 40.
  EXPECT_THAT(Wave(30), Contains(UltimateMachineNutZombie));
  EXPECT_THAT(Wave(30), Not(Contains(UltimateFootballZombie)));
  EXPECT_THAT(Wave(40), Contains(UltimateFootballZombie));
}

TEST_F(Waves, OfAnAbsurdRoundAreMerelyFull) {
  EmptyLevel(LevelType::Survival, static_cast<int>(SurvivalLevel::DayEndless));
  // The largest int as a round must not overflow the budget into a small or negative one: wave 1
  // still comes out with 50 zombies.
  InitZombieList::InitZombie(LevelType::Survival, GameAPP::theBoardLevel, SceneType::Day, INT_MAX);
  EXPECT_EQ(Wave(1).size(), 50u);
}

TEST_F(Waves, OfAPlayersLevelKeepToTheTables) {
  struct Case {
    int waves, expected;
  };
  // The count is held between 1 and 100: 101 and 5000 come down to 100, while 0 and -3 go up to 1.
  // No level data at all gives 20.
  for (const auto [waves, expected] : {Case{20, 20}, {100, 100}, {101, 100}, {5000, 100}, {0, 1}, {-3, 1}}) {
    CustomBlockData level{.theMaxWave = waves};
    EXPECT_EQ(InitZombieList::CustomWaveCount(&level), expected) << waves;
  }
  EXPECT_EQ(InitZombieList::CustomWaveCount(nullptr), 20);

  EmptyLevel(LevelType::Challenge, 1);
  // Of the six entries just two may be taken; 150, -7, 4000 and Nothing have to leave no mark
  // among the allowed kinds.
  CustomBlockData level{.appearedZombieType = {ConeZombie, static_cast<ZombieType>(150), static_cast<ZombieType>(-7),
                                               static_cast<ZombieType>(4000), Nothing, Gargantuar}};
  // Clears what challenge 1 allowed, which would otherwise stand beside the custom kinds and spoil
  // the exact match.
  InitZombieList::InitList();
  InitZombieList::AllowCustomZombies(&level);
  std::vector<ZombieType> allowed;
  for (int number = 0; number < kZombieTypeSlots; ++number) {
    if (InitZombieList::allow[static_cast<ZombieType>(number)]) allowed.push_back(static_cast<ZombieType>(number));
  }
  EXPECT_THAT(allowed, testing::UnorderedElementsAre(ConeZombie, Gargantuar));

  InitZombieList::InitList();
  InitZombieList::AllowCustomZombies(nullptr);
  EXPECT_TRUE(InitZombieList::allow[NormalZombie] && InitZombieList::allow[ConeZombie] &&
              InitZombieList::allow[BucketZombie]);
}

std::vector<ZombieType> Allowed() {
  std::vector<ZombieType> kinds;
  for (int number = 0; number < kZombieTypeSlots; ++number) {
    if (InitZombieList::allow[static_cast<ZombieType>(number)]) kinds.push_back(static_cast<ZombieType>(number));
  }
  return kinds;
}

TEST_F(Waves, AllowWhatEachLevelIsDesignedFor) {
  using enum LevelType;
  // A round of 0 asks by type and level, any other asks for a survival round. only is the exact
  // set: given as {} it is not checked, while {{}} is a set with nothing in it, so no kind may be
  // allowed. never lists kinds that must be missing whatever else is drawn.
  struct Case {
    LevelType type;
    int level, round;
    std::optional<std::vector<ZombieType>> only;
    std::vector<ZombieType> never;
  };
  // Adventure 46, explore 13 and travel adventure 14 lie one past the last level of the sweep: the
  // first still gets normal, cone and bucket zombies, the other two get nothing.
  const Case cases[] = {
      {Advanture, 1, 0, {{NormalZombie}}, {}},
      {Advanture, 8, 0, {{BucketZombie, DoorZombie, BucketNutZombie, IronPeaZombie}}, {}},
      {Advanture, 46, 0, {{NormalZombie, ConeZombie, BucketZombie}}, {}},
      {Challenge, 52, 0, {{NormalZombie}}, {}},
      {Challenge, 77, 0, {{ZombieBoss}}, {}},
      {Challenge, 99, 0, {{BungiZombie}}, {}},
      {Challenge, 40, 0, {}, {KirovZombie, BalloonZombie, IronBallonZombie, IronBallonZombie2, MinerZombie}},
      {Challenge, 41, 0, {}, {KirovZombie, BalloonZombie, IronBallonZombie, IronBallonZombie2, PeaShooterZombie}},
      {Challenge, 60, 0, {}, {MinerZombie, BalloonZombie, IronBallonZombie, IronBallonZombie2}},
      {Explore, 13, 0, {{}}, {}},
      {TravelAdvanture, 14, 0, {{}}, {}},
      {Survival, 1, 1, {{NormalZombie, ConeZombie, BucketZombie}}, {}},
      {Survival, 15, 1, {{RandomZombie, RandomPlusZombie}}, {}},
      {Survival, 15, 3, {{RandomZombie, RandomPlusZombie, DiamondRandomZombie}}, {}},
      {Survival, 15, 6, {{RandomPlusZombie, DiamondRandomZombie}}, {}},
  };
  EmptyLevel(Challenge, 1);
  for (const auto& [type, level, round, only, never] : cases) {
    for (int seed = 0; seed < 20; ++seed) {
      SCOPED_TRACE(fmt::format("{} {} round {} seed {}", EnumName(type), level, round, seed));
      Random::Seed(seed);
      InitZombieList::InitList();
      round ? InitZombieList::SurvivalZombieTypeSpawn(level, round, SceneType::Day)
            : InitZombieList::SetAllowZombieTypeSpawn(type, level);
      if (only) {
        EXPECT_THAT(Allowed(), testing::UnorderedElementsAreArray(*only));
      }
      for (const ZombieType kind : never) EXPECT_FALSE(InitZombieList::allow[kind]) << EnumName(kind);
    }
  }

  // A hard survival round adds seven to ten distinct kinds of one pool to the buckets.
  for (int seed = 0; seed < 20; ++seed) {
    Random::Seed(seed);
    InitZombieList::InitList();
    InitZombieList::SurvivalZombieTypeSpawn(static_cast<int>(SurvivalLevel::DayHard), 3, SceneType::Day);
    const auto kinds = Allowed();
    EXPECT_THAT(kinds, Contains(BucketZombie));
    // Seven leaves room for the bucket zombie being one of the drawn kinds; ten others beside it
    // make eleven.
    EXPECT_GE(kinds.size(), 7u);
    EXPECT_LE(kinds.size(), 11u);
    EXPECT_THAT(kinds, Not(Contains(NormalZombie)));
  }
}

TEST_F(Waves, OfTravelRunRoundsComeFromTheirGroups) {
  EmptyLevel(LevelType::Survival, static_cast<int>(SurvivalLevel::Travel2));
  ASSERT_TRUE(TheBoard().boardTag.isTravel);
  for (int seed = 0; seed < 30; ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    Random::Seed(seed);
    InitZombieList::InitList();
    InitZombieList::SurvivalZombieTypeSpawn(static_cast<int>(SurvivalLevel::Travel2), 3, SceneType::Travel_roof);
    EXPECT_FALSE(InitZombieList::allow[VantrelDriver]);
    EXPECT_TRUE(InitZombieList::allow[SuperMachineNutZombie]);

    // Without this second InitList the kinds of round 3 would still be allowed in round 15.
    InitZombieList::InitList();
    InitZombieList::SurvivalZombieTypeSpawn(static_cast<int>(SurvivalLevel::Travel2), 15, SceneType::Day);
    EXPECT_TRUE(InitZombieList::allow[UltimateGargantuar]);
  }

  // Past the last designed round only the run's curses send anything, and the waves fall back to the plain zombie.
  EmptyLevel(LevelType::Survival, static_cast<int>(SurvivalLevel::Travel));
  // InitZombie and not the spawn call alone, because the waves have to be filled too: no kind is
  // allowed, yet they hold plain zombies.
  InitZombieList::InitZombie(LevelType::Survival, GameAPP::theBoardLevel, SceneType::Day, 22);
  EXPECT_THAT(Allowed(), testing::IsEmpty());
  for (int wave = 1; wave <= TheBoard().theMaxWave; ++wave) EXPECT_THAT(Wave(wave), Each(NormalZombie));
}

TEST_F(Waves, HoldTheDiamondBoxBackForTheFirstTenthAndBringTheBossOnlyAtTheEnd) {
  EmptyLevel(LevelType::Challenge, static_cast<int>(ChallengeLevel::SuperPresent));
  // The wave numbers below rest on this length: 1 to 29 stay without the diamond kind, and 100 has
  // to bring it.
  ASSERT_EQ(TheBoard().theMaxWave, 100);
  ASSERT_FALSE(TheBoard().boardTag.isEndless);
  for (int seed = 0; seed < 5; ++seed) {
    Random::Seed(seed);
    InitZombieList::InitZombie(LevelType::Challenge, GameAPP::theBoardLevel);
    for (int wave = 1; wave < 30; ++wave) EXPECT_THAT(Wave(wave), Not(Contains(DiamondRandomZombie))) << wave;
    EXPECT_THAT(Wave(100), Contains(DiamondRandomZombie));
  }

  GameAPP::difficulty = 0;  // a harder last wave is full before the kinds that come once each
  EmptyLevel(LevelType::Challenge, static_cast<int>(ChallengeLevel::Boss));
  for (int wave = 1; wave < TheBoard().theMaxWave; ++wave) EXPECT_THAT(Wave(wave), Each(NormalZombie)) << wave;
  // Exactly one: the boss may neither be missing nor be drawn a second time to fill the wave.
  EXPECT_EQ(std::ranges::count(Wave(TheBoard().theMaxWave), ZombieBoss), 1);
}

}  // namespace
