#pragma once

#include "app/prelude.h"
#include "zombies/core/zombie_type.h"

struct CustomBlockData;

/// Draws up a level's waves.
class InitZombieList {
 public:
  static constexpr int kMostPerWave = 100;
  static constexpr int kMostWaves = 100;

  /// Indexed [slot][wave]. Waves count from 1, and a wave's zombies end at its first `Nothing`.
  static inline Table<Table<ZombieType, kMostWaves + 1>, kMostPerWave> zombieList;
  /// Each kind that comes, once, padded with `Nothing`.
  static inline Table<ZombieType, 64> zombieTypeList;
  static inline Table<bool, kZombieTypeSlots> allow;
  static inline int theMaxWave = 0;
  static inline int multiplier = 1;

  /// The board must be configured for the level first.
  static void InitZombie(LevelType theLevelType, int theLevelNumber, SceneType sceneType = SceneType::Day,
                         int theSurvivalRound = 0);
  /// Empties the three tables.
  static void InitList();
  static void SetAllowZombieTypeSpawn(LevelType theLevelType, int theLevelNumber);
  static void SurvivalZombieTypeSpawn(int theLevelNumber, int theRound, SceneType sceneType);
  /// A weighted draw among the allowed kinds.
  static ZombieType PickZombie();
  /// Returns what it cost of the wave's budget.
  static int AddZombieToList(ZombieType zombieType, int wave);
  /// A level that the player has made, or none: its length, held to what the table has room for.
  static int CustomWaveCount(const CustomBlockData* level);
  /// Its kinds, leaving out those that this game does not know.
  static void AllowCustomZombies(const CustomBlockData* level);

 private:
  static inline int zombiePoint = 0;       // left of the wave's budget
  static inline bool limitsActive = true;  // until a level's kinds have all been refused for too long

  static void FillWave(int wave, int baseBudget);
  static void AddOneOfEach(int wave);
  /// A weighted draw among the kinds that are not too strong for that wave.
  static ZombieType DrawZombie(int wave);
  static bool IsRefused(ZombieType kind, int wave);
  /// True when the kind is NOT in the list yet.
  static bool ContainsType(ZombieType type, const Table<ZombieType, 64>& list);

  static void InitAdvWave(int theLevelNumber);
  static void InitChallengeWave(int theLevelNumber);
  static void InitSurvivalWave(int theLevelNumber);
  static void InitExplorWave(int theLevelNumber);
  static void InitTravelAdvWave(int theLevelNumber);

  // True when the kind is refused for that wave.
  static bool ShootingLimit(ZombieType theZombieType, int wave);
  static bool TowerLimit(ZombieType theZombieType, int wave);
  static bool WheatProtectionLimit(ZombieType theZombieType, int wave);

  static void UltimateBoss(int currentWave);
  static void TryAddBoss(ZombieType zombieType, int currentWave, int minWave);
};
