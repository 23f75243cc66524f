#include "app/game_app.h"
#include "board/board.h"
#include "board/type_mgr.h"
#include "levels/init_zombie_list.h"
#include "support/game.h"

namespace {

using enum ZombieType;
using testing::Contains;
using testing::Each;
using testing::Not;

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

class EveryLevel : public Game, public testing::WithParamInterface<Levels> {};

TEST_P(EveryLevel, FillsItsWavesWithAllowedKindsOrTheirStandIns) {
  const auto [type, last] = GetParam();
  for (int level = 1; level <= last; ++level) {
    if (type == LevelType::Challenge && level == static_cast<int>(ChallengeLevel::BallChainGame)) continue;
    EmptyLevel(type, level);
    for (int draw = 0; draw < 24; ++draw) {
      GameAPP::difficulty = draw % 6;
      const int round = type == LevelType::Survival ? draw + 1 : 0;
      SCOPED_TRACE(fmt::format("level {} difficulty {} round {}", level, GameAPP::difficulty, round));
      InitZombieList::InitZombie(type, level, TheBoard().sceneType, round);

      const int waves = TheBoard().theMaxWave;
      ASSERT_TRUE(waves >= 10 && waves <= InitZombieList::kMostWaves && waves % 10 == 0);
      for (int wave = 1; wave <= InitZombieList::kMostWaves; ++wave) {
        const auto kinds = Wave(wave);
        ASSERT_EQ(kinds.empty(), wave > waves) << "wave " << wave;
        for (const ZombieType kind : kinds) {
          const bool standIn = OneOf(kind, NormalZombie, RandomPlusZombie, FootballDrown);
          ASSERT_TRUE(InitZombieList::allow[kind] || standIn) << EnumName(kind);
          ASSERT_EQ(std::ranges::count(InitZombieList::zombieTypeList, kind), 1) << EnumName(kind);
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Waves, EveryLevel,
                         testing::Values(Levels{LevelType::Advanture, 45}, Levels{LevelType::Challenge, 122},
                                         Levels{LevelType::Survival, 21}, Levels{LevelType::Explore, 12},
                                         Levels{LevelType::TravelAdvanture, 13}),
                         [](const auto& info) { return EnumName(info.param.type); });

using Waves = Game;

TEST_F(Waves, GrowWithTheirBudgetAndEndWithOneOfEachKind) {
  ToTitle();
  GameAPP::difficulty = 0;
  EmptyLevel(LevelType::Advanture, 1);
  std::vector<size_t> sizes;
  for (int wave = 1; wave <= 10; ++wave) sizes.push_back(Wave(wave).size());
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
  EXPECT_THAT(Wave(30), Contains(UltimateMachineNutZombie));
  EXPECT_THAT(Wave(30), Not(Contains(UltimateFootballZombie)));
  EXPECT_THAT(Wave(40), Contains(UltimateFootballZombie));
}

TEST_F(Waves, OfAnAbsurdRoundAreMerelyFull) {
  EmptyLevel(LevelType::Survival, static_cast<int>(SurvivalLevel::DayEndless));
  InitZombieList::InitZombie(LevelType::Survival, GameAPP::theBoardLevel, SceneType::Day, INT_MAX);
  EXPECT_EQ(Wave(1).size(), 50u);
}

}  // namespace
